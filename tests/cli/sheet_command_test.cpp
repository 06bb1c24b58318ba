// nodra --hoja as a user runs it: a sheet, its key and the problem files written;
// options out of range exit 2 with their reason; an output that cannot be written
// exits 1 and leaves the file that was there as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/cli/nodra_process.h"

namespace nodra {
namespace {

namespace fs = std::filesystem;
using testing::FileBytes;
using testing::NodraRun;
using Args = std::vector<std::string>;

// Each test gets a fixture of its own, and with it an own temporary folder, so the files of one
// test can't satisfy the checks of another.
class SheetCommandTest : public ::testing::Test {
 protected:
  SheetCommandTest() {
    // mkdtemp puts the name it chose over the six X's in place, so the pattern has to be a
    // writable string and root is taken from it only after the call.
    std::string pattern = (fs::temp_directory_path() / "nodra-hoja-XXXXXX").string();
    if (::mkdtemp(pattern.data())) root = pattern;
  }
  ~SheetCommandTest() override {
    // Only the root folder's own bits are changed here; a test that closes a subfolder has to open
    // it again itself before the files inside can be removed.
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root);
  }
  std::string path(const std::string& name) const { return (root / name).string(); }
  NodraRun nodra(Args args) const { return testing::RunNodra(args, root); }

  fs::path root;
};

TEST_F(SheetCommandTest, WritesTheSheetTheKeyAndTheFilesThatGiveTheKeysAnswers) {
  // Two flow problems and one transportation problem are numbered in one run, which gives
  // ejercicio_01.flu, ejercicio_02.flu and ejercicio_03.trp. Seed and date are both given, so that
  // nothing in the sheet depends on the day or the run.
  const Args args = {
      "--hoja", "--tipos",      "flujo:2,transporte", "--semilla",   "11",          "--fecha",    "1 de marzo de 2027",
      "-o",     path("h.html"), "--soluciones",       path("c.pdf"), "--con-pasos", "--archivos", path("archivos")};
  const NodraRun run = nodra(args);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::string sheet = FileBytes(path("h.html"));
  for (const char* text : {"Ejercicio 1", "Ejercicio 3", "1 de marzo de 2027", "Halle el flujo máximo"})
    EXPECT_NE(sheet.find(text), std::string::npos) << text;
  // The key's content isn't read here; its first five bytes show that the .pdf ending chose the
  // format.
  EXPECT_EQ(FileBytes(path("c.pdf")).substr(0, 5), "%PDF-");
  for (const char* name : {"ejercicio_01.flu", "ejercicio_02.flu", "ejercicio_03.trp"})
    EXPECT_TRUE(fs::exists(root / "archivos" / name)) << name;
  // The same command again: the same sheet, byte for byte; the file opens in its window.
  ASSERT_EQ(nodra(args).status, 0);
  // The second run wrote over the same path, so the comparison is with the bytes read after the
  // first run.
  EXPECT_EQ(FileBytes(path("h.html")), sheet);
  // The exercise files are problems in their own right: the transportation one is read back and
  // solved by the same program.
  const NodraRun solved = nodra({"--resolver", path("archivos/ejercicio_03.trp")});
  ASSERT_EQ(solved.status, 0) << solved.err;
}

TEST_F(SheetCommandTest, OptionsOutOfRangeExitTwoWithTheirReason) {
  // Each row holds the arguments without an output and a piece of the reason expected, enough to
  // tell that this refusal and not another one ended the run.
  const struct {
    Args args;
    const char* reason;
  } cases[] = {
      {{"--hoja", "--tipos", "flujo,redes"}, "Los tipos de --tipos deben ser"},
      {{"--hoja", "--cantidad", "0"}, "--cantidad debe ser"},
      {{"--hoja", "--tamano", "99"}, "entre 2 y 50"},
      {{"--hoja", "--decimales", "3"}, "Los decimales deben ser 0, 1 o 2"},
      {{"--hoja", "--tipos", "asignacion", "--arcos", "0.2"}, "--arcos necesita flujo"},
      {{"--hoja", "--tipos", "flujo", "--metodo", "vogel"}, "«vogel» no es un método"},
      {{"--hoja", "--semilla", "x"}, "La semilla"},
      {{"--hoja", "--con-pasos"}, "--con-pasos necesita --soluciones"},
      {{"--hoja", "--soluciones", "c.txt"}, "se escriben en archivos .pdf o .html"},
      {{"--hoja", "--tipos", "flujo", "problema.flu"}, "--hoja no lleva archivos"},
  };
  for (const auto& c : cases) {
    Args args = c.args;
    // With an output added to every case, a missing -o can't be the reason for the exit status 2.
    args.insert(args.end(), {"-o", path("hoja.html")});
    const NodraRun run = nodra(args);
    EXPECT_EQ(run.status, 2) << c.reason;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    // A refusal has to come before the first write, so not even an empty sheet may be left.
    EXPECT_FALSE(fs::exists(path("hoja.html"))) << c.reason;
  }
  // The one case run without -o, where the missing output is itself the reason.
  const NodraRun noOutput = nodra({"--hoja"});
  EXPECT_EQ(noOutput.status, 2);
  EXPECT_NE(noOutput.err.find("Falta -o HOJA"), std::string::npos);
}

// Run as another user when the tests run as the super-user, whom permissions do not bind.
TEST_F(SheetCommandTest, AnOutputThatCannotBeWrittenExitsOneAndLeavesTheFileAsItWas) {
  // Stays empty for an ordinary user, and the command is then run directly.
  Args setpriv;
  if (::geteuid() == 0) {
    if (!fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "no setpriv to run as another user";
    setpriv = {"--reuid=65534", "--regid=65534", "--clear-groups"};
    // mkdtemp makes the folder with mode 0700, which would keep the other user from reaching
    // anything inside it; 0755 lets that user pass.
    ASSERT_EQ(::chmod(root.c_str(), 0755), 0);
  }
  fs::create_directory(root / "cerrada");
  fs::create_directory(root / "abierta");
  { std::ofstream(path("cerrada/hoja.pdf")) << "la hoja de ayer"; }
  // The old file is written before its folder is closed. Folder 0555 takes no new entries and file
  // 0444 no new bytes, so neither replacing nor overwriting it can work.
  ASSERT_EQ(::chmod(path("cerrada").c_str(), 0555), 0);
  ASSERT_EQ(::chmod(path("cerrada/hoja.pdf").c_str(), 0444), 0);
  ASSERT_EQ(::chmod(path("abierta").c_str(), 0777), 0);
  // The sheet is written before the key fails: it gets its old bytes back, or goes
  // when it is new.
  { std::ofstream(path("abierta/ayer.html")) << "la de ayer"; }
  ASSERT_EQ(::chmod(path("abierta/ayer.html").c_str(), 0666), 0);
  // Three ways to fail on the same closed file: as the sheet itself, as the key after a new sheet,
  // and as the key after a sheet that replaces an older one.
  for (const Args& outputs : {Args{"-o", path("cerrada/hoja.pdf")},
                              Args{"-o", path("abierta/hoja.html"), "--soluciones", path("cerrada/hoja.pdf")},
                              Args{"-o", path("abierta/ayer.html"), "--soluciones", path("cerrada/hoja.pdf")}}) {
    Args args = {"--hoja", "--tipos", "distancia", "--semilla", "2"};
    args.insert(args.end(), outputs.begin(), outputs.end());
    const NodraRun run = testing::RunNodra(args, root, {}, setpriv);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("No se pudo escribir " + path("cerrada/hoja.pdf")), std::string::npos) << run.err;
    EXPECT_EQ(FileBytes(path("cerrada/hoja.pdf")), "la hoja de ayer");
    // In the second case this sheet had no earlier version, so undoing the write means removing
    // it.
    EXPECT_FALSE(fs::exists(path("abierta/hoja.html")));
    EXPECT_EQ(FileBytes(path("abierta/ayer.html")), "la de ayer");
  }
  // Without write permission on this folder the destructor could not delete the file in it.
  fs::permissions(root / "cerrada", fs::perms::owner_all);
}

}  // namespace
}  // namespace nodra
