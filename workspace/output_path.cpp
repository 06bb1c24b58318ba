#include "workspace/output_path.h"

#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <deque>
#include <vector>

#include "workspace/file_io.h"
#include "workspace/run_time_error.h"

namespace nodra {

namespace {

constexpr int kMostLinks = 40;  // the kernel's own limit on links followed by one lookup
constexpr long kProcFileSystem = 0x9fa0;

[[noreturn]] void ThrowIoError(int errnum) { throw RunTimeError(IoErrorMessage(errnum)); }

// A path made of parts without links, absolute or from the current folder.
class Walked {
 public:
  explicit Walked(bool absolute) : absolute_(absolute) {}
  void toRoot() {
    absolute_ = true;
    parts_.clear();
  }
  void enter(const std::string& part) { parts_.push_back(part); }
  // ".." of a folder reached without links is its real parent.
  void leave() {
    if (!parts_.empty() && parts_.back() != "..")
      parts_.pop_back();
    else if (!absolute_)
      parts_.push_back("..");
  }
  std::string string() const {
    std::string text = absolute_ ? "/" : "";
    for (std::size_t i = 0; i < parts_.size(); ++i) text += (i ? "/" : "") + parts_[i];
    return text.empty() ? "." : text;
  }
  std::string child(const std::string& part) const {
    const std::string here = string();
    return (here == "/" ? "" : here) + "/" + part;
  }

 private:
  bool absolute_;
  std::vector<std::string> parts_;
};

void PushPartsInFront(std::deque<std::string>& pending, const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = std::min(path.find('/', start), path.size());
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  pending.insert(pending.begin(), parts.begin(), parts.end());
}

// The kernel's rule for links in shared folders (fs.protected_symlinks): a link in
// a sticky, world-writable folder is followed only by its owner, or when it
// belongs to the folder's owner.
bool ProtectedLink(const struct stat& folder, const struct stat& link) {
  if ((folder.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH)) return false;
  return link.st_uid != ::geteuid() && link.st_uid != folder.st_uid;
}

bool OnProcFiles(const std::string& folder) {
  struct statfs fs;
  return ::statfs(folder.c_str(), &fs) == 0 && long(fs.f_type) == kProcFileSystem;
}

std::string LinkText(const std::string& link, const struct stat& st) {
  std::vector<char> text(std::size_t(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
  const ssize_t n = ::readlink(link.c_str(), text.data(), text.size());
  if (n < 0) ThrowIoError(errno);
  if (std::size_t(n) >= text.size()) ThrowIoError(ENAMETOOLONG);  // it grew meanwhile
  return std::string(text.data(), std::size_t(n));
}

}  // namespace

ResolvedOutput ResolveOutputPath(const std::string& path) {
  if (path.empty()) ThrowIoError(ENOENT);
  Walked walked(path.front() == '/');
  std::deque<std::string> pending;
  PushPartsInFront(pending, path);
  int links = 0;
  while (!pending.empty()) {
    const std::string part = pending.front();
    pending.pop_front();
    if (part == ".") continue;
    if (part == "..") {
      walked.leave();
      continue;
    }
    const std::string candidate = walked.child(part);
    struct stat st;
    if (::lstat(candidate.c_str(), &st) != 0) {
      // Only the last part may be missing: it is the file to make.
      if (errno == ENOENT && pending.empty()) return {candidate, false};
      ThrowIoError(errno);
    }
    if (S_ISLNK(st.st_mode)) {
      const std::string folder = walked.string();
      struct stat folderStat;
      if (::stat(folder.c_str(), &folderStat) == 0 && ProtectedLink(folderStat, st))
        throw RunTimeError("El enlace simbólico " + candidate +
                           " es de otro usuario y está en una carpeta compartida: no se sigue");
      if (OnProcFiles(folder)) return {path, true};
      if (++links > kMostLinks) ThrowIoError(ELOOP);
      const std::string text = LinkText(candidate, st);
      if (text.empty()) ThrowIoError(ENOENT);
      if (text.front() == '/') walked.toRoot();
      PushPartsInFront(pending, text);
      continue;
    }
    if (!S_ISDIR(st.st_mode) && !pending.empty()) ThrowIoError(ENOTDIR);
    walked.enter(part);
  }
  return {walked.string(), false};
}

}  // namespace nodra
