#include "workspace/file_io.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "workspace/run_time_error.h"

namespace nodra {
namespace {

namespace fs = std::filesystem;

class SaveFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "nodra-file-io-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string messageOfSave(const std::string& target, const std::string& bytes) {
    try {
      SaveFileAtomically(target, bytes);
    } catch (const RunTimeError& e) {
      return e.what();
    }
    return "no error";
  }

  fs::path folder_;
};

TEST_F(SaveFile, CreatesAndReplacesFilesWithExactlyTheBytes) {
  const std::string file = path("red.flu");
  const std::string bytes("a\0b\r\n\xFF", 6);
  SaveFileAtomically(file, bytes);
  EXPECT_EQ(ReadFileBytes(file, 1000), bytes);
  SaveFileAtomically(file, "corto");
  EXPECT_EQ(ReadFileBytes(file, 1000), "corto");
  SaveFileAtomically(file, "");
  EXPECT_EQ(ReadFileBytes(file, 1000), "");
  EXPECT_EQ(entries(), std::vector<std::string>{"red.flu"});  // no temporary file left
}

TEST_F(SaveFile, ReplacedFileKeepsItsPermissionsAndLinksAreFollowed) {
  const std::string file = path("datos.txt");
  SaveFileAtomically(file, "uno");
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  SaveFileAtomically(file, "dos");
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  const std::string link = path("enlace.txt");
  fs::create_symlink(file, link);
  SaveFileAtomically(link, "tres");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFileBytes(file, 100), "tres");
}

TEST_F(SaveFile, FailuresThrowTheRunTimeMessage) {
  SaveFileAtomically(path("archivo"), "x");
  fs::create_directory(path("carpeta"));
  struct Case {
    std::string target;
    std::string message;
  };
  const std::vector<Case> cases = {
      {path("no-existe/red.flu"), "Path not found"},
      {path("archivo/red.flu"), "Path not found"},  // the parent is a file
      {path("carpeta"), "File access denied"},       // the target is a folder
      {path("carpeta") + "/", "File access denied"},
      {"", "Path not found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(messageOfSave(c.target, "datos"), c.message);
  }
  EXPECT_TRUE(fs::is_directory(path("carpeta")));
  EXPECT_TRUE(fs::is_empty(path("carpeta")));
  EXPECT_EQ(ReadFileBytes(path("archivo"), 10), "x");
  EXPECT_EQ(entries(), (std::vector<std::string>{"archivo", "carpeta"}));
}

TEST_F(SaveFile, AFailureWhileWritingLeavesThePreviousFileWhole) {
  const std::string file = path("red.trp");
  SaveFileAtomically(file, "el problema anterior");

  // Limit the size of files this process may write: the new content fails half-way.
  struct rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto* previousHandler = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string message = messageOfSave(file, std::string(1000, 'n'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, previousHandler);

  EXPECT_EQ(message, "I/O error " + std::to_string(EFBIG));
  EXPECT_EQ(ReadFileBytes(file, 1000), "el problema anterior");
  EXPECT_EQ(entries(), std::vector<std::string>{"red.trp"});
}

TEST_F(SaveFile, ReadsAtMostTheBytesAskedForAndNothingFromWhatIsNoFile) {
  const std::string file = path("red.asg");
  SaveFileAtomically(file, "0123456789");
  EXPECT_EQ(ReadFileBytes(file, 4), "0123");
  EXPECT_EQ(ReadFileBytes(file, 0), "");
  EXPECT_EQ(ReadFileBytes(file, 55899), "0123456789");
  EXPECT_EQ(ReadFileBytes(path("falta.asg"), 10), std::nullopt);
  EXPECT_EQ(ReadFileBytes(folder_.string(), 10), std::nullopt);
  // A named pipe with no writer would block an ordinary open for ever.
  ASSERT_EQ(::mkfifo(path("tubo.asg").c_str(), 0600), 0);
  EXPECT_EQ(ReadFileBytes(path("tubo.asg"), 10), std::nullopt);
}

TEST(IoErrorMessage, NamesTheCommonFailures) {
  EXPECT_EQ(IoErrorMessage(EACCES), "File access denied");
  EXPECT_EQ(IoErrorMessage(EROFS), "File access denied");
  EXPECT_EQ(IoErrorMessage(ENOSPC), "Disk full");
  EXPECT_EQ(IoErrorMessage(ENOENT), "Path not found");
  EXPECT_EQ(IoErrorMessage(EIO), "I/O error " + std::to_string(EIO));
}

}  // namespace
}  // namespace nodra
