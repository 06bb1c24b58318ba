// nodra --dibujo without a display: the drawing of a calculated problem as SVG
// (with its labels and arc texts as text), PNG or PDF, and the exit codes of the
// other modes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "flow/flow_window.h"
#include "support/fake_desktop.h"

namespace nodra {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh fixture, so the folder is emptied and made before the test body and
// removed after it. Tests of one process share the folder's name, which works because they run one
// after another.
class DrawCommandTest : public ::testing::Test {
 protected:
  DrawCommandTest() {
    folder = fs::temp_directory_path() / ("nodra-dibujo-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~DrawCommandTest() override { fs::remove_all(folder); }

  std::string path(const std::string& name) const { return (folder / name).string(); }
  static std::string Contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Runs nodra with no display at all; its exit status, and standard error in `err`.
  int draw(const std::string& args, std::string* err = nullptr) {
    const std::string errFile = path("stderr");
    // The shell splits `args` as it stands, so callers put single quotes around each path; a path
    // holding a single quote would end its quoting early.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" NODRA_BINARY_DIR
                                "/app/exe/nodra' --dibujo " +
                                args + " >/dev/null 2>'" + errFile + "'";
    const int raw = std::system(command.c_str());
    if (err) *err = Contents(errFile);
    // The status is the shell's: a nodra killed by a signal normally shows as 128 plus the signal,
    // and -1 is left for a shell that did not exit normally.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

  // The five-node network whose maximum flow is 3.
  std::string flowFile() {
    ui::FakeDesktopServices desktop;
    ui::Application app(desktop);
    auto& w = app.createForm<FlowWindow>();
    // Each entry is from, to, capacity, and setCell takes the destination first: {1, 3, 2} becomes
    // setCell(3, 1, "2").
    const int arcs[][3] = {{1, 3, 2}, {1, 4, 1}, {2, 5, 1}, {3, 2, 1}, {3, 5, 3}, {4, 2, 1}};
    for (const auto& a : arcs) w.capacities.setCell(a[1], a[0], std::to_string(a[2]));
    // The file name is queued before saveClicked, which has no argument to take it from.
    desktop.fileAnswers = {path("red.flu")};
    w.saveClicked();
    return path("red.flu");
  }

  fs::path folder;
};

TEST_F(DrawCommandTest, WritesTheSolvedNetworkAsSvgPngOrPdf) {
  const std::string flow = flowFile();
  ASSERT_EQ(draw("'" + flow + "' -o '" + path("red.svg") + "'"), 0);
  const std::string svg = Contents(path("red.svg"));
  ASSERT_NE(svg.find("<svg"), std::string::npos);
  // The maximum of 3 needs all that leaves node 1 (2 + 1), so its arc to node 3 must be full:
  // "2/2". The angle brackets match a label only as an element's whole text.
  for (const char* text : {">A<", ">C<", ">E<", "2/2", "Flujo"}) EXPECT_NE(svg.find(text), std::string::npos) << text;
  ASSERT_EQ(draw("'" + flow + "' -o '" + path("red.png") + "'"), 0);
  EXPECT_EQ(Contents(path("red.png")).substr(0, 8), "\x89PNG\r\n\x1a\n");
  ASSERT_EQ(draw("'" + flow + "' -o '" + path("red.pdf") + "'"), 0);
  EXPECT_EQ(Contents(path("red.pdf")).substr(0, 5), "%PDF-");
  std::string err;
  // The folder no/existe is never made, so the network is solved but its drawing cannot be
  // written.
  EXPECT_EQ(draw("'" + flow + "' -o '" + path("no/existe/red.svg") + "'", &err), 1);
  EXPECT_NE(err.find("No se pudo escribir"), std::string::npos) << err;
}

TEST_F(DrawCommandTest, ExitCodesOfWhatCannotBeDrawn) {
  const std::string flow = flowFile();
  std::string err;
  // Status 2 marks a wrong command line, 1 a file that fails.
  EXPECT_EQ(draw("'" + flow + "'", &err), 2) << "no -o";
  EXPECT_NE(err.find(".svg, .png o .pdf"), std::string::npos) << err;
  EXPECT_EQ(draw("'" + flow + "' -o '" + path("red.bmp") + "'"), 2);
  EXPECT_EQ(draw("'" + path("falta.flu") + "' -o '" + path("x.svg") + "'", &err), 1);
  EXPECT_NE(err.find("No se pudo leer el archivo"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(path("x.svg")));
}

}  // namespace
}  // namespace nodra
