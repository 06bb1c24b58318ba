/*
 * Forwards each call to the system with its arguments and result unchanged, unless a replacement
 * object is installed through one process-wide pointer.
 */
#include "workspace/file_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace nodra {

namespace {
// Not owned; null selects the plain calls.
FileCalls* installed = nullptr;
}

int FileCalls::open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t FileCalls::write(int fd, const void* data, size_t size) { return ::write(fd, data, size); }
int FileCalls::fsync(int fd) { return ::fsync(fd); }
int FileCalls::close(int fd) { return ::close(fd); }
int FileCalls::rename(const char* from, const char* to) { return std::rename(from, to); }
int FileCalls::ftruncate(int fd, off_t length) { return ::ftruncate(fd, length); }
int FileCalls::unlink(const char* path) { return ::unlink(path); }

FileCalls& CurrentFileCalls() {
  static FileCalls plain;
  return installed ? *installed : plain;
}

// Saves the old pointer before overwriting it, so nested scopes, destroyed in reverse order, each
// bring back the calls of the scope around them.
ScopedFileCalls::ScopedFileCalls(FileCalls& calls) : previous_(installed) { installed = &calls; }
ScopedFileCalls::~ScopedFileCalls() { installed = previous_; }

}  // namespace nodra
