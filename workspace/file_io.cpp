#include "workspace/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "workspace/file_calls.h"
#include "workspace/run_time_error.h"

namespace nodra {

namespace {

[[noreturn]] void ThrowIoError(int errnum) { throw RunTimeError(IoErrorMessage(errnum)); }

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The file a save really writes: the end of a chain of links, whether or not that
// file exists yet (a link to a file still to be made is followed, not replaced).
std::string FollowLinks(std::string path) {
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::vector<char> target(std::size_t(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n < 0 || std::size_t(n) >= target.size()) return path;
    std::string next(target.data(), std::size_t(n));
    path = next.front() == '/' ? next : FolderOf(path) + "/" + next;
  }
  ThrowIoError(ELOOP);
}

// A file its owner protected against writing (no write permission at all), or one
// this process may not write: a rename must not go round the protection.
bool WriteProtected(const std::string& target, const struct stat& st) {
  return (st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0;
}

bool WriteAll(FileCalls& calls, int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = calls.write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(std::size_t(n));
  }
  return true;
}

constexpr const char* kTemporaryPrefix = ".nodra-save-";

// The process a temporary file of a save belongs to, from its name
// ".nodra-save-<pid>-<n>.tmp"; 0 for any other name.
pid_t OwnerOfTemporary(const std::string& name) {
  const std::size_t prefix = std::string_view(kTemporaryPrefix).size();
  if (name.compare(0, prefix, kTemporaryPrefix) != 0 || name.size() < prefix + 7) return 0;
  if (name.compare(name.size() - 4, 4, ".tmp") != 0) return 0;
  const std::string middle = name.substr(prefix, name.size() - prefix - 4);
  const std::size_t dash = middle.find('-');
  if (dash == 0 || dash == std::string::npos || dash + 1 == middle.size()) return 0;
  for (std::size_t i = 0; i < middle.size(); ++i)
    if (i != dash && (middle[i] < '0' || middle[i] > '9')) return 0;
  if (dash > 9) return 0;
  return pid_t(std::stol(middle.substr(0, dash)));
}

// Temporaries left in `folder` by saves of processes that ended part-way (killed,
// a power cut): nothing will ever rename them, so they go.
void RemoveStaleTemporaries(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const pid_t self = ::getpid();
  while (const dirent* entry = ::readdir(dir)) {
    const pid_t owner = OwnerOfTemporary(entry->d_name);
    if (owner <= 0 || owner == self) continue;
    if (::kill(owner, 0) == 0 || errno != ESRCH) continue;  // alive, or not ours to judge
    CurrentFileCalls().unlink((folder + "/" + entry->d_name).c_str());
  }
  ::closedir(dir);
}

// A new file of a unique name in `folder`, open for writing.
int CreateTemporaryFile(const std::string& folder, std::string& name) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = folder + "/" + kTemporaryPrefix + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
    const int fd = CurrentFileCalls().open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Puts `old` back into the open file, as far as the disk allows.
void WriteBack(FileCalls& calls, int fd, std::string_view old) {
  if (calls.ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0) return;
  if (WriteAll(calls, fd, old)) (void)calls.fsync(fd);
}

// Writes `bytes` over the file itself, keeping its inode: every hard link sees the
// new content, and a folder that allows no new file does not matter. On a failure
// the old bytes are written back and the failure is reported.
void WriteInPlace(const std::string& target, std::string_view bytes) {
  FileCalls& calls = CurrentFileCalls();
  const std::optional<std::string> old = ReadFileBytes(target, SIZE_MAX);
  const int fd = calls.open(target.c_str(), O_WRONLY | O_CLOEXEC, 0);
  if (fd < 0) ThrowIoError(errno);
  int failure = 0;
  if (calls.ftruncate(fd, 0) != 0 || !WriteAll(calls, fd, bytes) || calls.fsync(fd) != 0) failure = errno;
  if (failure != 0) {
    if (old) WriteBack(calls, fd, *old);
    calls.close(fd);
    ThrowIoError(failure);
  }
  if (calls.close(fd) != 0) {
    failure = errno;
    if (old) {
      const int again = calls.open(target.c_str(), O_WRONLY | O_CLOEXEC, 0);
      if (again >= 0) {
        WriteBack(calls, again, *old);
        calls.close(again);
      }
    }
    ThrowIoError(failure);
  }
}

// A write beyond the file-size limit must fail with its error (EFBIG) rather than
// end the program and leave a temporary behind. Set at every save: cheap, and it
// holds whatever set the signal since.
void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace

std::string IoErrorMessage(int errnum) {
  switch (errnum) {
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return "File access denied";
    case ENOSPC:
    case EDQUOT:
      return "Disk full";
    case ENOENT:  // when writing, a missing folder
    case ENOTDIR:
      return "Path not found";
    case EMFILE:
    case ENFILE:
      return "Too many open files";
    default:
      return "I/O error " + std::to_string(errnum);
  }
}

void SaveFileAtomically(const std::string& path, std::string_view bytes) {
  IgnoreFileSizeSignal();
  if (path.empty() || path.back() == '/') ThrowIoError(path.empty() ? ENOENT : EISDIR);
  const std::string target = FollowLinks(path);
  const std::string folder = FolderOf(target);

  struct stat existing;
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  const bool regular = exists && S_ISREG(existing.st_mode);
  if (exists && S_ISDIR(existing.st_mode)) ThrowIoError(EISDIR);
  if (regular && WriteProtected(target, existing)) ThrowIoError(EACCES);
  RemoveStaleTemporaries(folder);
  if (regular && existing.st_nlink > 1) return WriteInPlace(target, bytes);

  FileCalls& calls = CurrentFileCalls();
  std::string temporary;
  const int fd = CreateTemporaryFile(folder, temporary);
  if (fd < 0) {
    const int error = errno;
    // A folder that allows no new file may still allow writing the file itself.
    if (regular && (error == EACCES || error == EPERM)) return WriteInPlace(target, bytes);
    ThrowIoError(error);
  }

  int failure = 0;
  if (regular) {
    (void)::fchmod(fd, existing.st_mode & 07777);
    (void)::fchown(fd, uid_t(-1), existing.st_gid);  // the group where the owner may give it
  }
  if (!WriteAll(calls, fd, bytes) || calls.fsync(fd) != 0) failure = errno;
  if (calls.close(fd) != 0 && failure == 0) failure = errno;
  if (failure == 0 && calls.rename(temporary.c_str(), target.c_str()) != 0) failure = errno;
  if (failure != 0) {
    calls.unlink(temporary.c_str());
    ThrowIoError(failure);
  }

  // Make the new name durable too; the data already is, so a failure here is moot.
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    (void)::fsync(folderFd);
    ::close(folderFd);
  }
}

std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes) {
  // Not blocking: a named pipe or a device must not hang the window; only a
  // regular file holds a problem.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[65536];
  while (bytes.size() < maxBytes) {
    const std::size_t want = std::min(sizeof buffer, maxBytes - bytes.size());
    const ssize_t n = ::read(fd, buffer, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(buffer, std::size_t(n));
  }
  ::close(fd);
  return bytes;
}

}  // namespace nodra
