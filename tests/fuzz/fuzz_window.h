#pragma once
// What the fuzz targets share: a headless problem window in a fresh application whose
// desktop is the scripted fake, file calls that skip fsync (the fuzzers write many
// files; durability is not what they look for), and a reader of the input's bytes.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "support/fake_desktop.h"
#include "ui/toolkit.h"
#include "workspace/file_calls.h"

namespace nodra::fuzz {

class NoSyncFileCalls : public FileCalls {
 public:
  int fsync(int) override { return 0; }
};

inline void SkipFsync() {
  static NoSyncFileCalls calls;
  static ScopedFileCalls installed(calls);
}

// A private folder for the files one fuzzing process writes and reads, removed when
// the process ends (a long run starts many processes).
inline std::string ScratchFile(const std::string& name) {
  struct Folder {
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("nodra-fuzz-" + std::to_string(::getpid()));
    Folder() { std::filesystem::create_directories(path); }
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  static const Folder folder;
  return (folder.path / name).string();
}

// Takes bytes from the front of the input; past its end, zeros and empty texts.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  int below(int n) { return n > 0 ? byte() % n : 0; }
  // A text of up to `max` bytes, its length first.
  std::string text(std::size_t max) {
    const std::size_t wanted = byte() % (max + 1);  // read first: it moves `at_`
    const std::size_t length = std::min(wanted, size_ - std::min(at_, size_));
    std::string t(reinterpret_cast<const char*>(data_ + at_), length);
    at_ += length;
    return t;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

}  // namespace nodra::fuzz
