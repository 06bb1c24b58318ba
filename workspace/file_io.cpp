#include "workspace/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "workspace/file_calls.h"
#include "workspace/output_path.h"
#include "workspace/run_time_error.h"

namespace nodra {

namespace {

[[noreturn]] void ThrowIoError(int errnum) { throw RunTimeError(RunTimeIoMessage(errnum), errnum); }

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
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

// How a file that already exists is opened for writing over it: through the path
// resolved without links (a link put there meanwhile is not followed), or, for a
// name only the kernel can follow (/dev/stdout), through that name. Never blocks:
// a named pipe with no reader fails at once instead of hanging the window.
int OpenExisting(const ResolvedOutput& target) {
  const int flags = O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC | (target.kernelFollows ? 0 : O_NOFOLLOW);
  return CurrentFileCalls().open(target.path.c_str(), flags, 0);
}

// The open file is still the one looked at before (no other file took its name).
bool SameFile(int fd, const struct stat& seen) {
  struct stat now;
  return ::fstat(fd, &now) == 0 && now.st_dev == seen.st_dev && now.st_ino == seen.st_ino;
}

[[noreturn]] void ThrowChangedMeanwhile() {
  throw RunTimeError("El archivo cambió mientras se guardaba: no se escribió nada; vuelva a intentarlo");
}

// Writes `bytes` over the file itself, keeping its inode: every hard link sees the
// new content, and a folder that allows no new file does not matter. On a failure
// the old bytes are written back and the failure is reported.
void WriteInPlace(const ResolvedOutput& target, const struct stat& existing, std::string_view bytes) {
  FileCalls& calls = CurrentFileCalls();
  const std::optional<std::string> old = ReadFileBytes(target.path, SIZE_MAX);
  const int fd = OpenExisting(target);
  if (fd < 0) ThrowIoError(errno);
  if (!SameFile(fd, existing)) {
    ::close(fd);
    ThrowChangedMeanwhile();
  }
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
      const int again = OpenExisting(target);
      if (again >= 0) {
        WriteBack(calls, again, *old);
        calls.close(again);
      }
    }
    ThrowIoError(failure);
  }
}

// While a pipe is written, a reader that goes away makes the write fail with EPIPE
// instead of ending the program: the signal is held, and the one this write raised
// is taken back before it is let through again.
class HeldBrokenPipeSignal {
 public:
  HeldBrokenPipeSignal() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
    pendingBefore_ = Pending();
  }
  ~HeldBrokenPipeSignal() {
    if (!pendingBefore_ && Pending()) {
      const struct timespec now {};
      ::sigtimedwait(&pipe_, nullptr, &now);
    }
    ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  HeldBrokenPipeSignal(const HeldBrokenPipeSignal&) = delete;
  HeldBrokenPipeSignal& operator=(const HeldBrokenPipeSignal&) = delete;

 private:
  static bool Pending() {
    sigset_t pending;
    return ::sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
  }
  sigset_t pipe_, previous_;
  bool pendingBefore_ = false;
};

// A device, a named pipe or a socket is never replaced by a file: it is opened and
// written as it is (a terminal, /dev/null, a pipe a program reads from). There is
// nothing to truncate, and no old bytes to put back.
void WriteToSpecialFile(const ResolvedOutput& target, const struct stat& existing, std::string_view bytes) {
  if (S_ISSOCK(existing.st_mode)) throw RunTimeError("Es un socket: no se puede escribir en él como en un archivo");
  FileCalls& calls = CurrentFileCalls();
  const int fd = OpenExisting(target);
  if (fd < 0) {
    if (errno == ENXIO && S_ISFIFO(existing.st_mode))
      throw RunTimeError("Ningún programa lee de esa tubería (FIFO): no se escribió nada");
    ThrowIoError(errno);
  }
  if (!SameFile(fd, existing)) {
    ::close(fd);
    ThrowChangedMeanwhile();
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);  // a full pipe waits for its reader
  int failure = 0;
  {
    HeldBrokenPipeSignal held;
    if (!WriteAll(calls, fd, bytes)) failure = errno;
  }
  if (failure == 0 && S_ISBLK(existing.st_mode) && calls.fsync(fd) != 0) failure = errno;
  if (calls.close(fd) != 0 && failure == 0 && errno != EINTR) failure = errno;
  if (failure != 0) ThrowIoError(failure);
}

// Creates `target` (a new file), or replaces the regular file `existing` at it
// through a temporary file in its folder.
void ReplaceThroughTemporary(const ResolvedOutput& target, const struct stat* existing, std::string_view bytes) {
  const std::string folder = FolderOf(target.path);
  RemoveStaleTemporaries(folder);
  if (existing && existing->st_nlink > 1) return WriteInPlace(target, *existing, bytes);

  FileCalls& calls = CurrentFileCalls();
  std::string temporary;
  const int fd = CreateTemporaryFile(folder, temporary);
  if (fd < 0) {
    const int error = errno;
    // A folder that allows no new file may still allow writing the file itself.
    if (existing && (error == EACCES || error == EPERM)) return WriteInPlace(target, *existing, bytes);
    ThrowIoError(error);
  }

  int failure = 0;
  if (existing) {
    (void)::fchmod(fd, existing->st_mode & 07777);
    (void)::fchown(fd, uid_t(-1), existing->st_gid);  // the group where the owner may give it
  }
  if (!WriteAll(calls, fd, bytes) || calls.fsync(fd) != 0) failure = errno;
  if (calls.close(fd) != 0 && failure == 0) failure = errno;
  if (failure == 0 && calls.rename(temporary.c_str(), target.path.c_str()) != 0) failure = errno;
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

// A write beyond the file-size limit must fail with its error (EFBIG) rather than
// end the program and leave a temporary behind. Set at every save: cheap, and it
// holds whatever set the signal since.
void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace

std::string IoErrorMessage(int errnum) {
  switch (errnum) {
    case EACCES:
    case EPERM: return "Acceso denegado al archivo";
    case EROFS: return "El disco es de solo lectura";
    case EISDIR: return "Es una carpeta, no un archivo";
    case ETXTBSY: return "El archivo es un programa en uso";
    case ENOSPC: return "Disco lleno";
    case EDQUOT: return "Se agotó la cuota de disco del usuario";
    case ENOENT:  // when writing, a missing folder
    case ENOTDIR: return "No se encontró la carpeta";
    case EMFILE:
    case ENFILE: return "Demasiados archivos abiertos";
    case ELOOP: return "Demasiados enlaces simbólicos encadenados (quizás un enlace que lleva a sí mismo)";
    case EFBIG: return "El archivo supera el tamaño máximo permitido";
    case ENAMETOOLONG: return "El nombre del archivo es demasiado largo";
    case ENXIO:
    case ENODEV: return "El dispositivo no está disponible";
    case EPIPE: return "El programa que leía lo escrito terminó antes del final";
    case EBUSY: return "El archivo o el dispositivo está ocupado";
    case EINVAL: return "Este disco no admite ese nombre o esa operación";
    case ENOMEM: return "No hay memoria suficiente";
    default: return "Error de entrada o salida del disco";
  }
}

void SaveFileAtomically(const std::string& path, std::string_view bytes) {
  IgnoreFileSizeSignal();
  if (path.empty() || path.back() == '/') ThrowIoError(path.empty() ? ENOENT : EISDIR);
  const ResolvedOutput target = ResolveOutputPath(path);

  struct stat existing;
  const int looked =
      target.kernelFollows ? ::stat(target.path.c_str(), &existing) : ::lstat(target.path.c_str(), &existing);
  if (looked != 0) {
    if (errno != ENOENT || target.kernelFollows) ThrowIoError(errno);
    return ReplaceThroughTemporary(target, nullptr, bytes);
  }
  if (S_ISLNK(existing.st_mode)) ThrowChangedMeanwhile();  // a link put there since it was resolved
  if (S_ISDIR(existing.st_mode)) ThrowIoError(EISDIR);
  if (!S_ISREG(existing.st_mode)) return WriteToSpecialFile(target, existing, bytes);
  if (WriteProtected(target.path, existing)) ThrowIoError(EACCES);
  // What the kernel opened for a name of /proc has no folder of its own to replace it in.
  if (target.kernelFollows) return WriteInPlace(target, existing, bytes);
  ReplaceThroughTemporary(target, &existing, bytes);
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

std::string RunTimeIoMessage(int errnum) {
  switch (errnum) {
    case EACCES:
    case EPERM: return "File access denied";
    case ENOSPC: return "Disk full";
    default: return IoErrorMessage(errnum);
  }
}

std::string CommandLineMessage(const std::exception& error) {
  if (const auto* runTime = dynamic_cast<const RunTimeError*>(&error); runTime && runTime->systemError() != 0)
    return IoErrorMessage(runTime->systemError());
  return CommandLineMessage(std::string(error.what()));
}

std::string CommandLineMessage(const std::string& message) {
  struct Spanish {
    const char* english;
    const char* spanish;
  };
  static const Spanish kMessages[] = {
      {kFloatingPointOverflow,
       "Desbordamiento de punto flotante: un número es demasiado grande (de unos 1.7E38 o más)"},
      {kInvalidFloatingPointOperation, "Operación de punto flotante no válida"},
      {"File access denied", "Acceso denegado al archivo"},
      {"Disk full", "Disco lleno"},
      {"Fixed column count must be less then column count", "La matriz tiene menos columnas que columnas de rótulos"},
      {"Fixed row count must be less then row count", "La matriz tiene menos filas que filas de rótulos"},
  };
  for (const Spanish& m : kMessages)
    if (message == m.english) return m.spanish;
  return message;
}

}  // namespace nodra
