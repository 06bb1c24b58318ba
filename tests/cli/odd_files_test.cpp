// The program on files a careless or hostile user could give it, written byte by
// byte: an empty node count, costs near the top of the stored range, labels with
// control characters; every mode ends with its exit code and no crash.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "assignment/assignment_settings.h"
#include "distance/distance_settings.h"
#include "flow/flow_settings.h"
#include "transport/transport_settings.h"
#include "workspace/problem_record.h"

namespace nodra {
namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr double kSlowdown = 10;  // instrumented builds run several times slower
#else
constexpr double kSlowdown = 1;
#endif

struct Outcome {
  int status = -1;
  std::string out, err;
};

class OddFilesTest : public ::testing::Test {
 protected:
  OddFilesTest() {
    folder = fs::temp_directory_path() / ("nodra-odd-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~OddFilesTest() override { fs::remove_all(folder); }

  std::string path(const std::string& name) const { return (folder / name).string(); }
  static std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // The program with `args` and no display; a crash gives 128 + its signal, as the shell says.
  Outcome nodra(const std::string& args) {
    const std::string out = path("stdout"), err = path("stderr");
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" NODRA_BINARY_DIR
                                "/app/exe/nodra' " +
                                args + " >'" + out + "' 2>'" + err + "'";
    const int raw = std::system(command.c_str());
    Outcome run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadAll(out);
    run.err = ReadAll(err);
    return run;
  }

  std::string write(const std::string& name, const RecordLayout& layout, const ProblemRecord& record) {
    std::ofstream(path(name), std::ios::binary) << EncodeProblemRecord(layout, record);
    return "'" + path(name) + "'";
  }

  fs::path folder;
};

// A ".dis" of zeros but its model byte, 2 (salesman): the node count is empty.
TEST_F(OddFilesTest, ATourOfNoNodesIsNotDrawnAndItsStepsNameNoNode) {
  ProblemRecord record;
  record.bytes = {2, 0};
  const std::string file = write("vacio.dis", distance::kDistanceRecord, record);
  const Outcome draw = nodra("--dibujo " + file + " -o '" + path("red.svg") + "'");
  EXPECT_EQ(draw.status, 1) << draw.err;
  EXPECT_NE(draw.err.find("vacio.dis: La red no tiene nodos: no hay nada que dibujar"), std::string::npos) << draw.err;
  EXPECT_FALSE(fs::exists(path("red.svg")));
  const Outcome steps = nodra("--pasos " + file);
  EXPECT_EQ(steps.status, 0) << steps.err;
  EXPECT_NE(steps.out.find("La red no tiene nodos"), std::string::npos) << steps.out;
  EXPECT_EQ(steps.out.find("nodo 1"), std::string::npos) << steps.out;
  const Outcome solve = nodra("--resolver " + file);
  EXPECT_EQ(solve.status, 0) << solve.err;
  EXPECT_NE(solve.out.find("Costo= 0"), std::string::npos) << "the report of no nodes is kept";
}

// Supplies 15 12, demands 16 2 19, costs 0 5 1.7E38 / 1E38 0 5 (a dummy origin of
// 10 with costs 0): a reduced cost of the first tableau is -2.7E38, beyond what a
// stored real holds, which the method never stores.
TEST_F(OddFilesTest, StepsOfCostsNearTheTopOfTheStoredRangeShowEveryNumber) {
  ProblemRecord record;
  record.bytes = {1};
  record.texts = {"2", "3"};
  for (int c = 2; c <= 5; ++c)
    for (int r = 2; r <= 5; ++r) record.cells[std::size_t(c)][std::size_t(r)] = "0";
  const char* const supplies[] = {"15", "12"};
  const char* const demands[] = {"16", "2", "19"};
  const char* const costs[2][3] = {{"0", "5", "1.7E38"}, {"1E38", "0", "5"}};
  for (int i = 0; i < 2; ++i) record.cells[0][std::size_t(i + 2)] = supplies[i];
  for (int j = 0; j < 3; ++j) record.cells[std::size_t(j + 2)][0] = demands[j];
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j) record.cells[std::size_t(j + 2)][std::size_t(i + 2)] = costs[i][j];
  const std::string file = write("grandes.trp", transport::kTransportRecord, record);
  const Outcome solve = nodra("--resolver " + file);
  ASSERT_EQ(solve.status, 0) << solve.err;
  EXPECT_NE(solve.out.find("Valor:       50"), std::string::npos) << solve.out;
  for (const char* html : {"", "--html "}) {
    const Outcome steps = nodra(std::string("--pasos ") + html + file);
    EXPECT_EQ(steps.status, 0) << html << steps.err;
    EXPECT_NE(steps.out.find("-2.69999999999993E38"), std::string::npos) << html;
    EXPECT_NE(steps.out.find("Costo total: 50"), std::string::npos) << html;
    EXPECT_EQ(steps.out.find("no se puede mostrar"), std::string::npos) << html;
  }
}

// Labels holding ESC sequences and other control characters: what the program
// prints to a terminal shows them as escapes; a file written with -o keeps the
// export's bytes as the window writes them.
TEST_F(OddFilesTest, ControlCharactersOfLabelsNeverReachTheTerminal) {
  ProblemRecord record;
  record.texts = {"3"};
  const char* const labels[] = {"A\x1b[2J", "B\x07\x08", "C\rD"};
  for (int k = 1; k <= 3; ++k) record.cells[0][std::size_t(k)] = record.cells[std::size_t(k)][0] = labels[k - 1];
  record.cells[2][1] = "2";  // A -> B
  record.cells[3][2] = "1";  // B -> C
  const std::string file = write("red.flu", flow::kFlowRecord, record);
  auto controls = [](const std::string& text) {
    std::string found;
    for (std::size_t k = 0; k < text.size(); ++k) {
      const auto c = static_cast<unsigned char>(text[k]);
      const bool lineEnd = c == '\r' && k + 1 < text.size() && text[k + 1] == '\n';
      if ((c < 0x20 && c != '\t' && c != '\n' && !lineEnd) || c == 0x7f) found += std::to_string(c) + " ";
    }
    return found;
  };
  // HTML holds no ESC at all (U+FFFD in its place); a CR it holds is escaped too.
  for (const std::string mode : {"--resolver ", "--pasos ", "--pasos --html "}) {
    const Outcome run = nodra(mode + file);
    ASSERT_EQ(run.status, 0) << mode << run.err;
    EXPECT_EQ(controls(run.out), "") << mode;
    EXPECT_NE(run.out.find(mode == "--pasos --html " ? "A\uFFFD[2J" : "A\\x1b[2J"), std::string::npos) << mode;
    EXPECT_NE(run.out.find("C\\x0dD"), std::string::npos) << mode;
  }
  const Outcome bell = nodra("--pasos " + file);
  EXPECT_NE(bell.out.find("B\\x07\\x08"), std::string::npos);
  // Written to a file, the export is the window's, byte for byte.
  ASSERT_EQ(nodra("--resolver " + file + " -o '" + path("red.txt") + "'").status, 0);
  EXPECT_NE(ReadAll(path("red.txt")).find("A\x1b[2J"), std::string::npos);
  // A file's name in a message on standard error.
  const Outcome missing = nodra("--resolver '" + path("falta\x1b]0;x\x07.flu") + "'");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(controls(missing.err), "");
  EXPECT_NE(missing.err.find("falta\\x1b]0;x\\x07.flu"), std::string::npos) << missing.err;
}

// The steps of a 50 x 50 assignment of costs i * j (1,176 covering steps, 30 MB of
// text and 217 MB of HTML when written whole): long runs of coverings of one shape
// keep their first and last steps, and each page is written in under a second.
TEST_F(OddFilesTest, StepsOfTheLargestAssignmentStayUnderTwentyMegabytesAndASecond) {
  ProblemRecord record;
  record.bytes = {1};
  record.texts = {"50", "50"};
  for (int c = 1; c <= 50; ++c)
    for (int r = 1; r <= 50; ++r) record.cells[std::size_t(c)][std::size_t(r)] = std::to_string(r * c);
  const std::string file = write("grande.asg", assignment::kAssignmentRecord, record);
  for (const char* html : {"", "--html "}) {
    const auto start = std::chrono::steady_clock::now();
    const Outcome steps = nodra(std::string("--pasos ") + html + file);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(steps.status, 0) << steps.err;
    EXPECT_LT(steps.out.size(), 20u << 20) << html;
    EXPECT_LT(seconds, 1.0 * kSlowdown) << html;
    EXPECT_NE(steps.out.find("Paso 1: cobertura y ajuste"), std::string::npos) << html;
    EXPECT_NE(steps.out.find("Paso 1176: cobertura y ajuste"), std::string::npos) << html;
    EXPECT_NE(steps.out.find("pasos más de cobertura con 20 ceros marcados y 20 líneas de cobertura"),
              std::string::npos)
        << html;
    EXPECT_NE(steps.out.find("Asignación óptima"), std::string::npos) << html;
  }
}

}  // namespace
}  // namespace nodra
