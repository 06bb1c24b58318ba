#pragma once
// The system calls a save makes, in one place, so that a test can make any one of
// them fail (a full disk, an I/O error) at any point of a save and see what the
// save leaves behind. Outside tests they are the plain POSIX calls.
//
//   FileCalls& calls = CurrentFileCalls();
//   if (calls.fsync(fd) != 0) ...               // errno as the call set it
//
//   ScopedFileCalls faulty(myFailingCalls);     // in a test, for one scope
#include <sys/stat.h>
#include <sys/types.h>

namespace nodra {

class FileCalls {
 public:
  virtual ~FileCalls() = default;
  virtual int open(const char* path, int flags, mode_t mode);
  virtual ssize_t write(int fd, const void* data, size_t size);
  virtual int fsync(int fd);
  virtual int close(int fd);
  virtual int rename(const char* from, const char* to);
  virtual int ftruncate(int fd, off_t length);
  virtual int unlink(const char* path);
};

// The calls saves use now: the plain ones unless a test installed others.
FileCalls& CurrentFileCalls();

// Installs `calls` for the lifetime of the object (tests only; not thread-safe).
class ScopedFileCalls {
 public:
  explicit ScopedFileCalls(FileCalls& calls);
  ~ScopedFileCalls();
  ScopedFileCalls(const ScopedFileCalls&) = delete;
  ScopedFileCalls& operator=(const ScopedFileCalls&) = delete;

 private:
  FileCalls* previous_;
};

}  // namespace nodra
