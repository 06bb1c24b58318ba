// What the command line's modes do to the file named by -o: every mode writes
// through the one writer, so a device or a named pipe is written as it is, a file
// is written whole or left as it was, no temporary folder is needed, the names of
// a folder's exports never collide, and a name is taken byte for byte.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/pipe_reader.h"
#include "tests/cli/nodra_process.h"

namespace nodra {
namespace {

namespace fs = std::filesystem;
using testing::FileBytes;
using testing::NodraRun;
using testing::PipeReader;
using Args = std::vector<std::string>;

std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct stat LinkStatOf(const std::string& file) {
  struct stat st {};
  ::lstat(file.c_str(), &st);
  return st;
}

class OutputFilesTest : public ::testing::Test {
 protected:
  OutputFilesTest() {
    std::string pattern = (fs::temp_directory_path() / "nodra-salidas-XXXXXX").string();
    if (::mkdtemp(pattern.data())) root = pattern;
    fs::create_directory(root / "captura");
  }
  ~OutputFilesTest() override {
    for (const auto& e : fs::recursive_directory_iterator(root))
      if (!e.is_symlink() && e.is_directory()) fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root);
  }

  std::string path(const std::string& name) const { return (root / name).string(); }
  std::string folder(const std::string& name) const {
    fs::create_directories(root / name);
    return path(name);
  }
  NodraRun nodra(const Args& args, const std::vector<std::string>& environment = {}) {
    return testing::RunNodra(args, root / "captura", environment);
  }
  // A random flow problem: the same seed gives the same problem.
  std::string flowFile(const std::string& name, int seed) {
    fs::create_directories((root / name).parent_path());
    const NodraRun made =
        nodra({"--generar", "flujo", "--tamano", "6", "--semilla", std::to_string(seed), "-o", path(name)});
    EXPECT_EQ(made.status, 0) << made.err;
    return path(name);
  }
  std::string exportOf(const std::string& file) { return nodra({"--resolver", file}).out; }

  fs::path root;
};

// Each mode with the extension its output takes.
struct ModeOutput {
  const char* what;
  Args args;
  std::string extension;
};

std::vector<ModeOutput> EveryMode(const std::string& flow) {
  return {{"--resolver", {"--resolver", flow}, "txt"},
          {"--pasos", {"--pasos", flow}, "txt"},
          {"--pasos --html", {"--pasos", "--html", flow}, "html"},
          {"--dibujo svg", {"--dibujo", flow}, "svg"},
          {"--dibujo png", {"--dibujo", flow}, "png"},
          {"--generar", {"--generar", "flujo", "--semilla", "7"}, "flu"}};
}

Args With(Args args, const std::string& output) {
  args.insert(args.end(), {"-o", output});
  return args;
}

TEST_F(OutputFilesTest, ADeviceOrANamedPipeIsWrittenAsItIsInEveryModeNeverReplaced) {
  const std::string flow = flowFile("red.flu", 1);
  const bool root = ::geteuid() == 0;
  for (const ModeOutput& mode : EveryMode(flow)) {
    SCOPED_TRACE(mode.what);
    const std::string regular = path("normal." + mode.extension);
    ASSERT_EQ(nodra(With(mode.args, regular)).status, 0);
    const std::string expected = FileBytes(regular);
    ASSERT_FALSE(expected.empty());

    // A pipe a program reads from: it receives what a file would hold (a PNG is
    // more than a pipe holds at once).
    const std::string fifo = folder("tubos") + "/tubo." + mode.extension;
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    {
      PipeReader reader(fifo);
      ASSERT_TRUE(reader.opened());
      const NodraRun run = nodra(With(mode.args, fifo));
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(reader.received(), expected);
    }
    EXPECT_TRUE(S_ISFIFO(LinkStatOf(fifo).st_mode));
    EXPECT_EQ(Entries(path("tubos")), std::vector<std::string>{"tubo." + mode.extension});
    fs::remove(fifo);

    if (!root) continue;
    // A device like /dev/null, made in the private folder.
    const std::string device = folder("carpeta") + "/null." + mode.extension;
    ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
    const NodraRun run = nodra(With(mode.args, device));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(S_ISCHR(LinkStatOf(device).st_mode));
    EXPECT_EQ(LinkStatOf(device).st_rdev, ::makedev(1, 3));
    EXPECT_EQ(Entries(path("carpeta")), std::vector<std::string>{"null." + mode.extension});
    fs::remove(device);
  }
  // A pipe nobody reads: refused at once, with a message.
  const std::string fifo = folder("tubos") + "/nadie.txt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const NodraRun alone = nodra({"--resolver", flow, "-o", fifo});
  EXPECT_EQ(alone.status, 1);
  EXPECT_EQ(alone.err,
            "No se pudo escribir " + fifo + ": Ningún programa lee de esa tubería (FIFO): no se escribió nada\n");
  if (!root) GTEST_SKIP() << "the device cases need the super-user (mknod)";
}

TEST_F(OutputFilesTest, ResolverToAFileWritesEveryExportOrLeavesTheFileAsItWas) {
  const std::string flow = flowFile("red.flu", 1), other = flowFile("otra.flu", 2);
  std::ofstream(path("corto.flu")) << "demasiado corto";
  std::ofstream(path("notas.txt")) << "no es un problema";
  const std::string report = path("informe.txt");
  const struct {
    const char* what;
    Args files;
  } failures[] = {
      {"a missing problem", {path("falta.flu")}},
      {"an unreadable problem", {path("corto.flu")}},
      {"a file of no known kind", {path("notas.txt")}},
      {"one problem solved, one missing", {flow, path("falta.flu")}},
  };
  for (const auto& f : failures) {
    SCOPED_TRACE(f.what);
    std::ofstream(report) << "el informe anterior";
    Args args{"--resolver"};
    args.insert(args.end(), f.files.begin(), f.files.end());
    const NodraRun run = nodra(With(args, report));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(FileBytes(report), "el informe anterior");
    EXPECT_NE(run.err.find("No se escribió " + report + ": no se pudieron resolver todos los problemas\n"),
              std::string::npos)
        << run.err;
  }
  const NodraRun both = nodra({"--resolver", flow, other, "-o", report});
  EXPECT_EQ(both.status, 0) << both.err;
  EXPECT_EQ(FileBytes(report), exportOf(flow) + exportOf(other));
}

TEST_F(OutputFilesTest, ResolverNeedsNoTemporaryFolderAndLeavesNothingThereWhenStopped) {
  const std::string flow = flowFile("red.flu", 1);
  const std::string expected = exportOf(flow);
  const NodraRun unusable = nodra({"--resolver", flow}, {"TMPDIR=/nonexistent-nodra-folder"});
  EXPECT_EQ(unusable.status, 0) << unusable.err;
  EXPECT_EQ(unusable.out, expected);
  const NodraRun toFile = nodra({"--resolver", flow, "-o", path("informe.txt")}, {"TMPDIR=" + path("no-existe")});
  EXPECT_EQ(toFile.status, 0) << toFile.err;
  EXPECT_EQ(FileBytes(path("informe.txt")), expected);

  // Stopped part-way, by a reader that went away (SIGPIPE) or by SIGTERM while its
  // output waits: the temporary folder stays as it was.
  const std::string temporary = folder("tmp");
  Args many{"--resolver"};
  for (int i = 0; i < 400; ++i) many.push_back(flow);  // more than a pipe holds
  const std::string err = path("captura/stderr");
  for (const int stop : {SIGPIPE, SIGTERM}) {
    SCOPED_TRACE(stop == SIGPIPE ? "SIGPIPE" : "SIGTERM");
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    if (stop == SIGPIPE) ::close(ends[0]);
    const pid_t pid = testing::StartNodra(many, {"TMPDIR=" + temporary}, ends[1], err);
    ASSERT_GT(pid, 0);
    ::close(ends[1]);
    if (stop == SIGTERM) {
      // Once exports arrive nodra is in the middle of its run: it writes more than
      // the pipe holds, and nobody reads it.
      int queued = 0;
      for (int wait = 0; wait < 2000 && queued < 16384; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ::ioctl(ends[0], FIONREAD, &queued);
      }
      EXPECT_GE(queued, 16384);
      ::kill(pid, SIGTERM);
    }
    const NodraRun run = testing::WaitForNodra(pid, err);
    EXPECT_EQ(run.signal, stop);
    if (stop == SIGTERM) ::close(ends[0]);
    EXPECT_TRUE(Entries(temporary).empty()) << Entries(temporary).front();
  }
}

TEST_F(OutputFilesTest, InAFolderNoTwoProblemsWriteOneExport) {
  const std::string a = flowFile("a/red.flu", 1), b = flowFile("b/red.flu", 2), c = flowFile("c/red.flu", 3);
  const std::string e = flowFile("e/red-2.flu", 4);
  ASSERT_EQ(nodra({"--generar", "transporte", "--semilla", "5", "-o", folder("d") + "/red.trp"}).status, 0);
  const std::string d = path("d/red.trp");
  const std::string reports = folder("informes");
  const NodraRun run = nodra({"--resolver", "-o", reports, a, b, c, e, d});
  EXPECT_EQ(run.status, 0) << run.err;
  // In the order of the files: the first of a name keeps it, the others are numbered.
  const struct {
    std::string problem, report;
  } expected[] = {{a, "red.txt"}, {b, "red-2.txt"}, {c, "red-3.txt"}, {e, "red-2-2.txt"}, {d, "red-4.txt"}};
  std::vector<std::string> names;
  for (const auto& x : expected) {
    EXPECT_EQ(FileBytes(reports + "/" + x.report), exportOf(x.problem)) << x.report;
    names.push_back(x.report);
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(Entries(reports), names);
  EXPECT_NE(exportOf(b), exportOf(c)) << "the problems differ, so a lost export would show";
}

TEST_F(OutputFilesTest, AnOutputNameIsTakenByteForByteAndAnEmptyOneIsAUsageError) {
  const std::string flow = flowFile("red.flu", 1);
  for (const ModeOutput& mode : EveryMode(flow)) {
    const NodraRun run = nodra(With(mode.args, ""));
    EXPECT_EQ(run.status, 2) << mode.what;
    EXPECT_EQ(run.err.rfind("nodra: El nombre de la salida (-o) está vacío.\n", 0), 0u) << mode.what << run.err;
  }
  // Names in another encoding than UTF-8 (Latin-1 "ñ", a stray byte).
  const std::string odd = folder("raros");
  const std::string latin = odd + "/ni\xF1o.txt", stray = odd + "/sal\xFF.txt";
  EXPECT_EQ(nodra({"--resolver", flow, "-o", latin}).status, 0);
  EXPECT_EQ(nodra({"--resolver", flow, "--salida=" + stray}).status, 0);
  EXPECT_EQ(Entries(odd), (std::vector<std::string>{"ni\xF1o.txt", "sal\xFF.txt"}));
  EXPECT_EQ(FileBytes(latin), exportOf(flow));
}

TEST_F(OutputFilesTest, AFailedWriteSaysWhyInSpanishWithoutNumbers) {
  const std::string flow = flowFile("red.flu", 1);
  fs::create_symlink("bucle.txt", path("bucle.txt"));
  std::ofstream(path("archivo")) << "x";
  const struct {
    std::string output, reason;
  } cases[] = {
      {path("bucle.txt"), "Demasiados enlaces simbólicos encadenados (quizás un enlace que lleva a sí mismo)"},
      {path("no/hay/carpeta.txt"), "No se encontró la carpeta"},
      {path("archivo/dentro.txt"), "No se encontró la carpeta"},
      {path("captura"), "Es una carpeta, no un archivo"},
  };
  for (const auto& c : cases) {
    const NodraRun run = nodra({"--pasos", flow, "-o", c.output});
    EXPECT_EQ(run.status, 1) << c.output;
    EXPECT_EQ(run.err, "No se pudo escribir " + c.output + ": " + c.reason + "\n");
  }
  EXPECT_TRUE(fs::is_symlink(path("bucle.txt")));
}

// The drawing goes through the same writer as everything else.
TEST_F(OutputFilesTest, TheDrawingKeepsWhatTheWriterKeeps) {
  const std::string flow = flowFile("red.flu", 1);
  ASSERT_EQ(nodra({"--dibujo", flow, "-o", path("normal.png")}).status, 0);
  const std::string expected = FileBytes(path("normal.png"));

  // Hard links: written in place, every name sees the new picture.
  std::ofstream(path("uno.png")) << "antes";
  fs::create_hard_link(path("uno.png"), path("dos.png"));
  EXPECT_EQ(nodra({"--dibujo", flow, "-o", path("uno.png")}).status, 0);
  EXPECT_EQ(FileBytes(path("dos.png")), expected);
  EXPECT_EQ(LinkStatOf(path("uno.png")).st_ino, LinkStatOf(path("dos.png")).st_ino);

  // A link to itself stays a link.
  fs::create_symlink("bucle.png", path("bucle.png"));
  const NodraRun loop = nodra({"--dibujo", flow, "-o", path("bucle.png")});
  EXPECT_EQ(loop.status, 1);
  EXPECT_NE(loop.err.find("Demasiados enlaces simbólicos"), std::string::npos) << loop.err;
  EXPECT_TRUE(fs::is_symlink(path("bucle.png")));

  // A write-protected file is refused, also for the super-user.
  std::ofstream(path("protegido.png")) << "antes";
  ASSERT_EQ(::chmod(path("protegido.png").c_str(), 0444), 0);
  const NodraRun locked = nodra({"--dibujo", flow, "-o", path("protegido.png")});
  EXPECT_EQ(locked.status, 1);
  EXPECT_EQ(locked.err, "No se pudo escribir " + path("protegido.png") + ": Acceso denegado al archivo\n");
  EXPECT_EQ(FileBytes(path("protegido.png")), "antes");
  EXPECT_EQ(LinkStatOf(path("protegido.png")).st_mode & 07777, 0444u);

  // Beyond the limit of file sizes: a message, not the end of the program by SIGXFSZ.
  std::ofstream(path("limite.png")) << "antes";
  struct rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct rlimit small = saved;
  small.rlim_cur = 4096;
  auto* previous = ::signal(SIGXFSZ, SIG_DFL);  // as a shell starts a program
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string err = path("captura/stderr");
  const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  const pid_t pid = testing::StartNodra({"--dibujo", flow, "-o", path("limite.png")}, {}, devNull, err);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, previous);
  ::close(devNull);
  const NodraRun limited = testing::WaitForNodra(pid, err);
  EXPECT_EQ(limited.signal, 0);
  EXPECT_EQ(limited.status, 1);
  EXPECT_NE(limited.err.find(": El archivo supera el tamaño máximo permitido\n"), std::string::npos) << limited.err;
  EXPECT_EQ(FileBytes(path("limite.png")), "antes");
}

// A folder the user may not write, holding a picture the user may: written in
// place. Run as another user, since permissions do not bind the super-user.
TEST_F(OutputFilesTest, TheDrawingIsWrittenInPlaceInAFolderThatTakesNoNewFile) {
  const std::string flow = flowFile("red.flu", 1);
  ASSERT_EQ(nodra({"--dibujo", flow, "-o", path("normal.svg")}).status, 0);
  const std::string locked = folder("solo-lectura");
  const std::string picture = locked + "/red.svg";
  std::ofstream(picture) << "antes";
  ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
  Args setpriv;
  if (::geteuid() == 0) {
    if (!fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "no setpriv to run as another user";
    ASSERT_EQ(::chown(picture.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(root.c_str(), 0755), 0);
    setpriv = {"--reuid=65534", "--regid=65534", "--clear-groups"};
  }
  const NodraRun run = testing::RunNodra({"--dibujo", flow, "-o", picture}, root / "captura", {}, setpriv);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(FileBytes(picture), FileBytes(path("normal.svg")));
  EXPECT_EQ(Entries(locked), std::vector<std::string>{"red.svg"});
}

// Each problem is let go before the next one opens: a run over many files takes
// the memory of one.
TEST_F(OutputFilesTest, ResolverMemoryStaysFlatOverManyFiles) {
  const std::string problem = path("grande.trp");  // a large window: its grids hold 40 x 40 cells
  ASSERT_EQ(
      nodra({"--generar", "transporte", "--filas", "40", "--columnas", "40", "--semilla", "3", "-o", problem}).status,
      0);
  // Built with AddressSanitizer, freed memory waits in a quarantine before it is
  // used again; without one the measure is the program's own.
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  const std::string options = "ASAN_OPTIONS=" + std::string(sanitizer ? sanitizer : "") + ":quarantine_size_mb=0";
  auto memoryFor = [&](int files) {
    Args args{"--resolver"};
    for (int i = 0; i < files; ++i) args.push_back(problem);
    const NodraRun run = nodra(args, {options});
    EXPECT_EQ(run.status, 0);
    return run.maxMemoryKb;
  };
  const long few = memoryFor(20), many = memoryFor(400);
  EXPECT_LT(many - few, 30 * 1024) << few << " KB for 20 files, " << many << " KB for 400";
}

}  // namespace
}  // namespace nodra
