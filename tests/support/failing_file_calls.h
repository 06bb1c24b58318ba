#pragma once
// File calls that fail on purpose: the n-th call of one kind fails with a chosen
// errno, and writes go out in small pieces so that a failing write can fall in the
// middle of a file. Every other call is the plain one.
//
//   FailingFileCalls calls(FileCall::Fsync, ENOSPC);
//   ScopedFileCalls installed(calls);
//   SaveFileAtomically(path, bytes);   // throws "Disco lleno"
#include <fcntl.h>

#include <cerrno>
#include <cstddef>

#include "workspace/file_calls.h"

namespace nodra::testing {

enum class FileCall { None, CreateTemporary, Write, Fsync, Close, Rename, Truncate };

inline const char* FileCallName(FileCall call) {
  switch (call) {
    case FileCall::None: return "none";
    case FileCall::CreateTemporary: return "create a temporary";
    case FileCall::Write: return "write";
    case FileCall::Fsync: return "fsync";
    case FileCall::Close: return "close";
    case FileCall::Rename: return "rename";
    case FileCall::Truncate: return "truncate";
  }
  return "?";
}

class FailingFileCalls : public FileCalls {
 public:
  FailingFileCalls(FileCall failing, int error, int occurrence = 1)
      : failing_(failing), error_(error), occurrence_(occurrence) {}

  int open(const char* path, int flags, mode_t mode) override {
    if ((flags & O_CREAT) && fails(FileCall::CreateTemporary)) return -1;
    return FileCalls::open(path, flags, mode);
  }
  ssize_t write(int fd, const void* data, size_t size) override {
    if (fails(FileCall::Write)) return -1;
    return FileCalls::write(fd, data, size < kPiece ? size : kPiece);
  }
  int fsync(int fd) override { return fails(FileCall::Fsync) ? -1 : FileCalls::fsync(fd); }
  int close(int fd) override {
    // A failing close still releases the descriptor, as close(2) does.
    if (fails(FileCall::Close)) {
      FileCalls::close(fd);
      return -1;
    }
    return FileCalls::close(fd);
  }
  int rename(const char* from, const char* to) override {
    return fails(FileCall::Rename) ? -1 : FileCalls::rename(from, to);
  }
  int ftruncate(int fd, off_t length) override {
    return fails(FileCall::Truncate) ? -1 : FileCalls::ftruncate(fd, length);
  }

  bool failed() const { return failed_; }

 private:
  static constexpr size_t kPiece = 7;

  bool fails(FileCall call) {
    if (call != failing_ || failed_ || ++seen_ < occurrence_) return false;
    failed_ = true;
    errno = error_;
    return true;
  }

  FileCall failing_;
  int error_;
  int occurrence_;
  int seen_ = 0;
  bool failed_ = false;
};

}  // namespace nodra::testing
