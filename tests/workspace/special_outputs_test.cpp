// Outputs that are not regular files: a device, a named pipe, a socket, a name of
// /proc. Each is written as it is or refused, never replaced by a file; devices
// are made in the test's private folder, never the system's own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "support/pipe_reader.h"
#include "tests/workspace/save_file_fixture.h"
#include "workspace/file_io.h"

namespace nodra {
namespace {

using testing::PipeReader;
using testing::SaveFile;

struct stat LinkStatOf(const std::string& file) {
  struct stat st {};
  ::lstat(file.c_str(), &st);
  return st;
}

TEST_F(SaveFile, ADeviceIsWrittenAsItIsAndNeverReplacedByAFile) {
  const std::string device = path("null");
  if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
    GTEST_SKIP() << "making a device needs the super-user";
  ASSERT_EQ(::symlink("null", path("enlace").c_str()), 0);
  const struct stat before = LinkStatOf(device);
  for (const std::string& name : {device, path("enlace")}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(messageOfSave(name, "lo que nadie guarda"), "no error");
    const struct stat after = LinkStatOf(device);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
  }
  EXPECT_TRUE(S_ISLNK(LinkStatOf(path("enlace")).st_mode));
  EXPECT_EQ(entries(), (std::vector<std::string>{"enlace", "null"})) << "no temporary";
}

TEST_F(SaveFile, ANamedPipeWithAReaderReceivesEveryByteAndStaysAPipe) {
  const std::string fifo = path("tubo.txt");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const ino_t inode = LinkStatOf(fifo).st_ino;
  // Larger than a pipe holds: the write waits for the reader, as a shell's does.
  std::string bytes;
  for (int i = 0; bytes.size() < 300000; ++i) bytes += std::to_string(i) + "\r\n";
  PipeReader reader(fifo);
  ASSERT_TRUE(reader.opened());
  EXPECT_EQ(messageOfSave(fifo, bytes), "no error");
  EXPECT_EQ(reader.received(), bytes);
  EXPECT_TRUE(S_ISFIFO(LinkStatOf(fifo).st_mode));
  EXPECT_EQ(LinkStatOf(fifo).st_ino, inode);
  EXPECT_EQ(entries(), std::vector<std::string>{"tubo.txt"});
}

TEST_F(SaveFile, APipeNobodyReadsOrThatLosesItsReaderFailsWithAMessageAndTheProgramGoesOn) {
  const std::string fifo = path("tubo.txt");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Nobody reads: refused at once instead of waiting for ever.
  EXPECT_EQ(messageOfSave(fifo, "datos"), "Ningún programa lee de esa tubería (FIFO): no se escribió nada");

  // The reader goes away after a few bytes: the write fails, no signal ends the
  // program, and none is left waiting for it.
  {
    PipeReader reader(fifo, 10);
    ASSERT_TRUE(reader.opened());
    EXPECT_EQ(messageOfSave(fifo, std::string(1 << 20, 'x')), IoErrorMessage(EPIPE));
  }
  sigset_t pending;
  ASSERT_EQ(::sigpending(&pending), 0);
  EXPECT_EQ(sigismember(&pending, SIGPIPE), 0);
  EXPECT_TRUE(S_ISFIFO(LinkStatOf(fifo).st_mode));
  EXPECT_EQ(entries(), std::vector<std::string>{"tubo.txt"});
}

TEST_F(SaveFile, ASocketIsRefusedAndLeftAsItIs) {
  const std::string name = path("toma");
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(name.size(), sizeof address.sun_path);
  name.copy(address.sun_path, name.size());
  ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  EXPECT_EQ(messageOfSave(name, "datos"), "Es un socket: no se puede escribir en él como en un archivo");
  EXPECT_TRUE(S_ISSOCK(LinkStatOf(name).st_mode));
  EXPECT_EQ(entries(), std::vector<std::string>{"toma"});
  ::close(listener);
}

// /dev/stdout and /proc/self/fd/N name an open file, not a path: the kernel opens
// them, and what it opens is written in place.
TEST_F(SaveFile, ANameOfProcIsOpenedByTheKernelAndWrittenInPlace) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const std::string bytes = "por la tubería";
  EXPECT_EQ(messageOfSave("/proc/self/fd/" + std::to_string(ends[1]), bytes), "no error");
  ::close(ends[1]);
  char received[64] = {};
  EXPECT_EQ(::read(ends[0], received, sizeof received), ssize_t(bytes.size()));
  EXPECT_EQ(std::string(received), bytes);
  ::close(ends[0]);

  const std::string file = path("salida.txt");
  SaveFileAtomically(file, "lo que había antes, más largo");
  const ino_t inode = LinkStatOf(file).st_ino;
  const int open = ::open(file.c_str(), O_RDONLY);
  ASSERT_GE(open, 0);
  EXPECT_EQ(messageOfSave("/dev/fd/" + std::to_string(open), "nuevo"), "no error");
  ::close(open);
  EXPECT_EQ(ReadFileBytes(file, 100), "nuevo");
  EXPECT_EQ(LinkStatOf(file).st_ino, inode);
  EXPECT_EQ(entries(), std::vector<std::string>{"salida.txt"});
}

}  // namespace
}  // namespace nodra
