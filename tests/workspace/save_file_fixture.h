/*
 * Gives tests of saving a folder of their own and ways to see what a save left there. SetUp must
 * have made the folder before path or entries is used, since both work from folder_.
 */
#pragma once
// A private folder for the writer's tests, removed after each test, and the
// message a save gives ("no error" when it succeeds).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "workspace/file_io.h"
#include "workspace/run_time_error.h"

namespace nodra::testing {

class SaveFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the name it chose over the X's, so the string must be writable and is read
    // only afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "nodra-file-io-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }
  std::vector<std::string> entries() const { return entriesOf(folder_); }
  static std::vector<std::string> entriesOf(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    // A directory is listed in no particular order; sorting lets tests compare the names with a
    // fixed list.
    std::sort(names.begin(), names.end());
    return names;
  }
  static std::string messageOfSave(const std::string& target, const std::string& bytes) {
    try {
      // Only a RunTimeError becomes text; another exception would fail the test.
      SaveFileAtomically(target, bytes);
    } catch (const RunTimeError& e) {
      return e.what();
    }
    return "no error";
  }

  std::filesystem::path folder_;
};

}  // namespace nodra::testing
