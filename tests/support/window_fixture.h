/*
 * Gives each test a fresh application, one open window of the kind under test and an empty folder
 * of its own. Dialogs are answered by the scripted desktop, and the folder is removed before and
 * after the test, so files of a broken run do not leak into the next.
 */
#pragma once
// A problem window inside an application whose desktop is the scripted fake, with
// a private folder for the files a test saves and opens.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/fake_desktop.h"
#include "ui/toolkit.h"

namespace nodra::testing {

template <class Window>
class WindowTest : public ::testing::Test {
 protected:
  WindowTest() : app(desktop) {
    app.title = "Nodra";
    app.helpFile = "nodra.hlp";
    folder = std::filesystem::temp_directory_path() / ("nodra-test-" + std::to_string(::getpid()) + "-" +
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~WindowTest() override { std::filesystem::remove_all(folder); }

  std::string path(const std::string& name) const { return (folder / name).string(); }

  static std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void WriteAll(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }

  ui::FakeDesktopServices desktop;
  ui::Application app;
  // Members are built in the order declared: the desktop, the application on it, then this window.
  // The window therefore exists before the constructor body sets the title and help file.
  Window& window = app.createForm<Window>();
  std::filesystem::path folder;
};

}  // namespace nodra::testing
