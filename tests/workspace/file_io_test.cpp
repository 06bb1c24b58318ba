/*
 * Exercises saving and reading whole files through SaveFileAtomically and ReadFileBytes on real
 * files in a scratch folder. Most tests save once to set up an old file, change its mode, links,
 * limits or the installed FileCalls, save again, then compare bytes, inode, mode and folder
 * entries. A save normally replaces the file, leaving no temporary behind. It writes in place when
 * the file has a second hard link or its folder takes no new file. Tests that give up privileges
 * or lower a hard limit do so in a child process, because neither can be undone. The last tests
 * check the error texts.
 */
#include "workspace/file_io.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/failing_file_calls.h"
#include "tests/workspace/save_file_fixture.h"
#include "workspace/file_calls.h"
#include "workspace/run_time_error.h"

namespace nodra {
namespace {

namespace fs = std::filesystem;

using testing::SaveFile;

// Serves as both user and group number for the child process when the tests run as super-user.
constexpr uid_t kNobody = 65534;

TEST_F(SaveFile, CreatesAndReplacesFilesWithExactlyTheBytes) {
  const std::string file = path("red.flu");
  // The explicit length 6 keeps the zero byte and what follows it; built from the bare literal,
  // the string would end after "a".
  const std::string bytes("a\0b\r\n\xFF", 6);
  SaveFileAtomically(file, bytes);
  EXPECT_EQ(ReadFileBytes(file, 1000), bytes);
  // Five bytes over six, then none: a save that failed to drop the old length would leave a tail
  // of the earlier content.
  SaveFileAtomically(file, "corto");
  EXPECT_EQ(ReadFileBytes(file, 1000), "corto");
  SaveFileAtomically(file, "");
  EXPECT_EQ(ReadFileBytes(file, 1000), "");
  EXPECT_EQ(entries(), std::vector<std::string>{"red.flu"});  // no temporary file left
}

// Replacing a file means a new inode with a mode of its own, so 0640 has to be carried over from
// the old file. Through a symbolic link the target must be replaced; renaming over the link's own
// path would turn the link into a plain file.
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
  // The trailing slash and the empty path are separate cases because neither ends in a file name:
  // the first must still be reported as a folder, the second as a missing one.
  const std::vector<Case> cases = {
      {path("no-existe/red.flu"), "No se encontró la carpeta"},
      {path("archivo/red.flu"), "No se encontró la carpeta"},  // the parent is a file
      {path("carpeta"), "Es una carpeta, no un archivo"},
      {path("carpeta") + "/", "Es una carpeta, no un archivo"},
      {"", "No se encontró la carpeta"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(messageOfSave(c.target, "datos"), c.message);
  }
  // The refused saves must leave no trace: the folder is still there and empty, and the file used
  // as a parent keeps its one byte.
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
  // By default SIGXFSZ ends the process at the first write past the limit. Ignored, it lets the
  // write fail with EFBIG, which the save can report.
  auto* previousHandler = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Lowering just the soft limit lets the process raise it again afterwards. With 100 bytes
  // allowed and 1000 to write, the failure comes after part of the new content may already be on
  // disk.
  small.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The message is kept and checked after the limit and handler are restored, since the limit
  // covers whatever file the process writes, a test log included.
  const std::string message = messageOfSave(file, std::string(1000, 'n'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, previousHandler);

  EXPECT_EQ(message, IoErrorMessage(EFBIG));
  EXPECT_EQ(ReadFileBytes(file, 1000), "el problema anterior");
  EXPECT_EQ(entries(), std::vector<std::string>{"red.trp"});
}

// The limit cuts the content without an error: 4 of the ten bytes give "0123", and 0 gives an
// empty string. That empty string differs from nullopt, which stands for a missing file, a folder
// or a pipe.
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

struct stat StatOf(const std::string& file) {
  // Zeroed first, so a failed stat gives zeros instead of leftover memory.
  struct stat st {};
  ::stat(file.c_str(), &st);
  return st;
}

// A rename needs write permission on the folder, not on the file, so replacing would get past mode
// 0444 unless the save looks at the file itself. The refusal must also hold when the file is
// reached through a link.
TEST_F(SaveFile, AWriteProtectedFileIsRefusedAndLeftAsItWas) {
  const std::string file = path("protegido.flu");
  SaveFileAtomically(file, "el original");
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  const ino_t inode = StatOf(file).st_ino;
  EXPECT_EQ(messageOfSave(file, "otro"), "File access denied");
  fs::create_symlink(file, path("enlace.flu"));
  EXPECT_EQ(messageOfSave(path("enlace.flu"), "otro"), "File access denied");
  EXPECT_EQ(ReadFileBytes(file, 100), "el original");
  EXPECT_EQ(StatOf(file).st_mode & 07777, 0444u);
  // An unchanged inode shows the file was not swapped for a copy with the same bytes and mode.
  EXPECT_EQ(StatOf(file).st_ino, inode);
  EXPECT_EQ(entries(), (std::vector<std::string>{"enlace.flu", "protegido.flu"}));
}

// Creating files fails as in a folder without write permission; the file itself
// stays writable.
class NoNewFiles : public FileCalls {
 public:
  int open(const char* path, int flags, mode_t mode) override {
    // Opens without O_CREAT go through to the real call, so an existing file can still be opened
    // for writing in place.
    if (flags & O_CREAT) {
      errno = EACCES;
      return -1;
    }
    return FileCalls::open(path, flags, mode);
  }
};

TEST_F(SaveFile, InAFolderThatTakesNoNewFileTheFileIsWrittenInPlace) {
  const std::string file = path("red.dis");
  SaveFileAtomically(file, "un problema bastante largo");
  const ino_t inode = StatOf(file).st_ino;
  {
    // Declared before the scoped installation, so it outlives its use; the block ends before the
    // checks, which then read through the normal calls.
    NoNewFiles calls;
    ScopedFileCalls installed(calls);
    SaveFileAtomically(file, "corto");
    EXPECT_EQ(messageOfSave(path("nuevo.dis"), "x"), "File access denied") << "a new file cannot be made";
  }
  EXPECT_EQ(ReadFileBytes(file, 100), "corto");
  EXPECT_EQ(StatOf(file).st_ino, inode);
  EXPECT_EQ(entries(), std::vector<std::string>{"red.dis"});

  // The same in a folder really write-protected, where the permissions bind: the
  // super-user saves from a child process that has become another user.
  fs::create_directory(path("solo-lectura"));
  const std::string inside = path("solo-lectura/red.dis");
  SaveFileAtomically(inside, "antes");
  ASSERT_EQ(::chmod(path("solo-lectura").c_str(), 0555), 0);
  // Permission bits do not hold back the super-user, so without a change of user the 0555 folder
  // would accept a temporary and the in-place route would go untested.
  const bool root = ::geteuid() == 0;
  if (root) {
    // The other user must be able to pass through the scratch folder and own the file to write it;
    // the 0555 folder itself stays closed to new entries.
    ASSERT_EQ(::chmod(folder_.c_str(), 0755), 0);
    ASSERT_EQ(::chown(inside.c_str(), kNobody, kNobody), 0);
  }
  auto saveAsAnotherUser = [&] {
    // Groups go first and the user last, because after setuid the process may no longer change its
    // groups. Exit code 2 tells a failed switch from a failed save, which gives 1.
    if (root && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) std::_Exit(2);
    std::_Exit(messageOfSave(inside, "después") == "no error" ? 0 : 1);
  };
  // EXPECT_EXIT runs the lambda in a child process, so the test program keeps its own user.
  EXPECT_EXIT(saveAsAnotherUser(), ::testing::ExitedWithCode(0), "");
  ::chmod(path("solo-lectura").c_str(), 0755);
  EXPECT_EQ(ReadFileBytes(inside, 100), "después");
  EXPECT_EQ(entriesOf(path("solo-lectura")), std::vector<std::string>{"red.dis"});
}

TEST_F(SaveFile, ALinkToAFileNotYetMadeIsFollowedAndTheFileCreated) {
  fs::create_directory(path("datos"));
  fs::create_symlink("datos/red.trp", path("absoluto.trp"));  // relative to the link's folder
  fs::create_symlink(path("datos/otra.trp"), path("relativo.trp"));
  fs::create_symlink("absoluto.trp", path("cadena.trp"));  // a link to a link
  // Two links are followed here: cadena.trp leads to absoluto.trp, and that to datos/red.trp.
  // Stopping after one would replace the second link with a file.
  SaveFileAtomically(path("cadena.trp"), "uno");
  SaveFileAtomically(path("relativo.trp"), "dos");
  EXPECT_TRUE(fs::is_symlink(path("absoluto.trp")));
  EXPECT_TRUE(fs::is_symlink(path("relativo.trp")));
  EXPECT_TRUE(fs::is_symlink(path("cadena.trp")));
  EXPECT_EQ(ReadFileBytes(path("datos/red.trp"), 10), "uno");
  EXPECT_EQ(ReadFileBytes(path("datos/otra.trp"), 10), "dos");
  // A link to itself has no end to reach, so the save must give up with ELOOP instead of following
  // it for ever.
  fs::create_symlink("bucle", path("bucle"));
  EXPECT_EQ(messageOfSave(path("bucle"), "x"), IoErrorMessage(ELOOP));
}

// A rename would give the saved name a new inode and leave the second name on the old content.
// Equal inodes and the new text under copia.asg show that both names still share one file.
TEST_F(SaveFile, AFileWithMoreThanOneNameIsWrittenInPlaceForEveryName) {
  const std::string file = path("red.asg");
  SaveFileAtomically(file, "antes");
  fs::create_hard_link(file, path("copia.asg"));
  ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
  SaveFileAtomically(file, "después de guardar");
  EXPECT_EQ(ReadFileBytes(path("copia.asg"), 100), "después de guardar");
  EXPECT_EQ(StatOf(file).st_ino, StatOf(path("copia.asg")).st_ino);
  EXPECT_EQ(StatOf(file).st_mode & 07777, 0600u);
  EXPECT_EQ(entries(), (std::vector<std::string>{"copia.asg", "red.asg"}));
}

TEST_F(SaveFile, AReplacedFileKeepsItsGroup) {
  const std::string file = path("grupo.flu");
  SaveFileAtomically(file, "uno");
  // Another group the file may be given: any one for the super-user, else one of ours.
  gid_t other = StatOf(file).st_gid;
  if (::geteuid() == 0) {
    // A group number need not be listed in the system for the super-user to assign it.
    other = other + 1;
  } else {
    std::vector<gid_t> groups(std::size_t(::getgroups(0, nullptr)));
    ::getgroups(int(groups.size()), groups.data());
    for (gid_t g : groups)
      if (g != other) other = g;
  }
  // uid_t(-1) leaves the owner as it is. Where the group cannot be changed, the test is skipped,
  // since it would prove nothing.
  if (other == StatOf(file).st_gid || ::chown(file.c_str(), uid_t(-1), other) != 0)
    GTEST_SKIP() << "no second group to give the file";
  SaveFileAtomically(file, "dos");
  EXPECT_EQ(ReadFileBytes(file, 10), "dos");
  EXPECT_EQ(StatOf(file).st_gid, other);
}

TEST_F(SaveFile, TemporariesOfDeadProcessesGoAtTheNextSaveIntoTheirFolder) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  // Until it is waited for, an ended child still holds its process number and would count as
  // existing.
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);  // its number now names no process
  // The number after the prefix is the process that made the temporary. Only the dead child's file
  // may go: the parent and this process are running, and "x" is no process number.
  const std::string dead = ".nodra-save-" + std::to_string(child) + "-3.tmp";
  const std::string alive = ".nodra-save-" + std::to_string(::getppid()) + "-0.tmp";
  const std::string mine = ".nodra-save-" + std::to_string(::getpid()) + "-99.tmp";
  for (const std::string& name : {dead, alive, mine, std::string(".nodra-save-x-1.tmp"), std::string("red.flu")})
    std::ofstream(path(name)) << "restos";
  SaveFileAtomically(path("red.flu"), "nuevo");
  std::vector<std::string> kept{".nodra-save-x-1.tmp", alive, mine, "red.flu"};
  // The order of the parent's and this process's names depends on their numbers, so the expected
  // list is sorted to match entries().
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(entries(), kept);
}

TEST_F(SaveFile, AWriteBeyondTheFileSizeLimitFailsInsteadOfEndingTheProgram) {
  const std::string file = path("limite.trp");
  SaveFileAtomically(file, "el problema anterior");
  auto saveBeyondTheLimit = [&] {
    ::signal(SIGXFSZ, SIG_DFL);  // as a program starts
    struct rlimit small;
    // Lowering the hard limit as well cannot be undone without privilege, which is one reason this
    // runs in a child.
    small.rlim_cur = small.rlim_max = 100;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const std::string message = messageOfSave(file, std::string(1000, 'n'));
    const bool whole = ReadFileBytes(file, 1000) == "el problema anterior" && entries().size() == 1;
    // The exit code is all the parent sees, so message, old content and the lone folder entry are
    // folded into it. Death by the signal would not count as exit code 0.
    std::_Exit(message == IoErrorMessage(EFBIG) && whole ? 0 : 1);
  };
  EXPECT_EXIT(saveBeyondTheLimit(), ::testing::ExitedWithCode(0), "");
}

// A failure at every point of both ways of writing: the old file stays whole (the
// in-place way writes its old bytes back), no temporary remains, and the failure's
// message is the run-time's.
TEST_F(SaveFile, AFailureAtAnyPointLeavesTheOldFileWhole) {
  using testing::FileCall;
  const std::string old(100, 'o');
  // Eleven points, each run with two errors, make 22 cases. The occurrence picks which call of
  // that kind fails: the fifth write fails when part of the new content is already written.
  const struct {
    bool inPlace;
    FileCall call;
    int occurrence;
  } points[] = {
      {false, FileCall::CreateTemporary, 1},
      {false, FileCall::Write, 1},
      {false, FileCall::Write, 5},
      {false, FileCall::Fsync, 1},
      {false, FileCall::Close, 1},
      {false, FileCall::Rename, 1},
      {true, FileCall::Truncate, 1},
      {true, FileCall::Write, 1},
      {true, FileCall::Write, 5},
      {true, FileCall::Fsync, 1},
      {true, FileCall::Close, 1},
  };
  for (const auto& p : points)
    for (int error : {ENOSPC, EIO}) {
      SCOPED_TRACE(std::string(p.inPlace ? "in place, " : "replacing, ") + testing::FileCallName(p.call) + " " +
                   std::to_string(p.occurrence) + ", errno " + std::to_string(error));
      // Starting from an empty folder keeps a leftover of one case from affecting the next.
      fs::remove_all(folder_);
      fs::create_directory(folder_);
      const std::string file = path("red.flu");
      SaveFileAtomically(file, old);
      // The second name is what forces the in-place route.
      if (p.inPlace) fs::create_hard_link(file, path("otro-nombre.flu"));
      const std::vector<std::string> before = entries();

      testing::FailingFileCalls calls(p.call, error, p.occurrence);
      std::string message;
      {
        ScopedFileCalls installed(calls);
        // Sixty new bytes against a hundred old ones: an in-place file not fully restored would
        // differ in length or content.
        message = messageOfSave(file, std::string(60, 'n'));
      }
      // Tells a failure point that was not reached from one that was reached but reported wrongly.
      EXPECT_TRUE(calls.failed()) << "the save reached the failure point";
      EXPECT_EQ(message, error == ENOSPC ? "Disk full" : "Error de entrada o salida del disco");
      EXPECT_EQ(ReadFileBytes(file, 1000), old);
      EXPECT_EQ(entries(), before) << "no temporary remains";
    }
}

// The window's error box keeps the run-time's own two messages; the command line
// says the same in Spanish.
TEST(IoErrorMessage, TheWindowKeepsTheRunTimesMessagesAndTheCommandLineSpeaksSpanish) {
  EXPECT_EQ(RunTimeIoMessage(EACCES), "File access denied");
  EXPECT_EQ(RunTimeIoMessage(EPERM), "File access denied");
  EXPECT_EQ(RunTimeIoMessage(ENOSPC), "Disk full");
  // Errors without a run-time text of their own fall back to the Spanish message.
  EXPECT_EQ(RunTimeIoMessage(ELOOP), IoErrorMessage(ELOOP));
  EXPECT_EQ(CommandLineMessage(RunTimeError("Disk full", ENOSPC)), "Disco lleno");
  EXPECT_EQ(CommandLineMessage(RunTimeError("Floating point overflow")),
            "Desbordamiento de punto flotante: un número es demasiado grande (de unos 1.7E38 o más)");
  EXPECT_EQ(CommandLineMessage(std::string("File access denied")), "Acceso denegado al archivo");
  // Text that is not one of the run-time's messages passes through unchanged.
  EXPECT_EQ(CommandLineMessage(std::string("No se pudo leer el archivo")), "No se pudo leer el archivo");
}

TEST(IoErrorMessage, SaysInSpanishWhatFailedAndNeverShowsTheErrorsNumber) {
  EXPECT_EQ(IoErrorMessage(EACCES), "Acceso denegado al archivo");
  EXPECT_EQ(IoErrorMessage(EROFS), "El disco es de solo lectura");
  EXPECT_EQ(IoErrorMessage(ENOSPC), "Disco lleno");
  EXPECT_EQ(IoErrorMessage(ENOENT), "No se encontró la carpeta");
  EXPECT_EQ(IoErrorMessage(ELOOP), "Demasiados enlaces simbólicos encadenados (quizás un enlace que lleva a sí mismo)");
  EXPECT_EQ(IoErrorMessage(EFBIG), "El archivo supera el tamaño máximo permitido");
  // Runs over numbers with no text of their own too, where a C library fallback such as "Unknown
  // error 41" would show the number.
  for (int error = 1; error < 134; ++error) {
    const std::string message = IoErrorMessage(error);
    EXPECT_EQ(message.find_first_of("0123456789"), std::string::npos) << error << ": " << message;
    EXPECT_EQ(message.find("error "), std::string::npos) << error << ": " << message;
  }
}

}  // namespace
}  // namespace nodra
