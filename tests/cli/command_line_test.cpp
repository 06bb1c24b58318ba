// The nodra program run from a shell without a display: its modes, exit codes,
// messages and outputs, compared with what the windows write for the same files.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "app/problem_files.h"
#include "assignment/assignment_window.h"
#include "distance/distance_window.h"
#include "flow/flow_window.h"
#include "support/fake_desktop.h"
#include "support/pdf_words.h"
#include "transport/transport_window.h"
#include "workspace/steps_html.h"
#include "workspace/steps_text.h"
#include "workspace/windows1252.h"

namespace nodra {
namespace {

namespace fs = std::filesystem;

// A status of -1 means that the shell itself did not exit normally. `err` stays empty for runs on
// a terminal, where both outputs arrive as one stream in `out`.
struct Outcome {
  int status = -1;
  std::string out, err;
};

// The tests take the expected bytes from windows driven in this process through a fake desktop,
// and the actual bytes from the real program started by a shell. Both sides work on the same
// problem files in a folder of the test's own.
class CommandLineTest : public ::testing::Test {
 protected:
  // The process number and the test's name keep tests that run at the same time out of each
  // other's folders. The folder is removed before it is made, so nothing left by an interrupted
  // run under the same number can satisfy a check that a file exists.
  CommandLineTest() : app(desktop) {
    app.title = "Nodra";
    folder = fs::temp_directory_path() / ("nodra-cli-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~CommandLineTest() override { fs::remove_all(folder); }

  std::string path(const std::string& name) const { return (folder / name).string(); }
  // A file that cannot be opened reads as an empty string, not as an error, so a test that
  // compares two files read this way must first know that the expected one is not empty. Binary
  // mode keeps the carriage returns that several tests compare.
  static std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
  // before the next command starts.
  static void WriteAll(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }

  // The program with `args` writing to a terminal (a pseudo-terminal that passes
  // line ends as they are), its output caught.
  Outcome nodraOnATerminal(const std::string& args) {
    const std::string out = path("terminal");
    const std::string program =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" NODRA_BINARY_DIR "/app/exe/nodra' " + args;
    // `script` gives the program a pseudo-terminal: -q drops its own notices, -e passes on the
    // exit status of the command, and /dev/null takes its log. The command lies in double quotes
    // for the outer shell, so the single quotes around paths reach the inner one. Without `stty
    // -onlcr` the terminal would turn each line feed into a carriage return and a line feed, and
    // the comparison byte for byte would fail.
    const std::string command = "script -qec \"stty -onlcr; " + program + "\" /dev/null >'" + out + "' 2>&1";
    const int raw = std::system(command.c_str());
    Outcome run;
    // `std::system` returns a wait status, not the exit code: on Linux an exit with 2 arrives as
    // 512, and WEXITSTATUS takes the 2 out of it.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadAll(out);
    return run;
  }

  // The program with `args`, no display at all, its outputs caught; `env` adds
  // changes of the environment in env's own terms (-u NAME, NAME=VALUE).
  Outcome nodra(const std::string& args, const std::string& env = "") {
    const std::string out = path("stdout"), err = path("stderr");
    // `env` comes after the fixed -u options and before the program because env reads its options
    // first, then NAME=VALUE pairs, then the command. Thus both "-u XDG_RUNTIME_DIR" and
    // "XDG_RUNTIME_DIR='...'" work here. `args` goes to the shell as it is, so callers quote their
    // own paths.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + env +
                                " '" NODRA_BINARY_DIR "/app/exe/nodra' " + args + " >'" + out + "' 2>'" + err + "'";
    const int raw = std::system(command.c_str());
    Outcome run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // The two capture files have the same names in every run and the shell truncates them each
    // time, so they are read into the outcome before another run can start.
    run.out = ReadAll(out);
    run.err = ReadAll(err);
    return run;
  }

  // Saves what `fill` typed into a new window of the kind as `name`.
  template <class Window>
  std::string save(const std::string& name, const std::function<void(Window&)>& fill) {
    // Callers name the window type, as in save<FlowWindow>, because it cannot be deduced from a
    // lambda passed for a std::function. The cells are filled and the dialog's answer is set
    // before the click, which does the saving.
    Window& window = app.createForm<Window>();
    fill(window);
    desktop.fileAnswers = {path(name)};
    window.saveClicked();
    return path(name);
  }

  // The file opened in a window of its kind as a user does it: Abrir, then
  // Calculate where Abrir does not calculate; the origin dialog answers `origin`.
  ProblemWindow& openAsUser(const std::string& file, const std::string& origin = "1") {
    // The window is chosen from the file's name and the pointer is dereferenced at once, so `file`
    // must be of a kind the program has a window for.
    ProblemWindow& window = *CreateWindowForFile(app, file);
    desktop.fileAnswers = {file};
    // The origin is answered before either click, since the calculation that asks for it may run
    // inside Abrir or inside Calculate, depending on the kind.
    desktop.inputAnswers = {origin};
    window.openClicked();
    // One calculation per opening: a kind that calculates in Abrir is not calculated again, as
    // just one origin answer was given.
    if (!OpenCalculates(file)) window.calculateClicked();
    return window;
  }
  std::string exportOf(ProblemWindow& window) {
    // Each export goes to the same file and is returned as a string, so a caller may export
    // several windows in turn and compare the results later.
    const std::string target = path("ventana.txt");
    desktop.fileAnswers = {target};
    window.exportTextClicked();
    return ReadAll(target);
  }

  // One small problem of each kind.
  std::string flowFile() {
    return save<FlowWindow>("red.flu", [](FlowWindow& w) {
      w.nodeCount.setText("4");
      const int arcs[][3] = {{1, 2, 3}, {1, 3, 2}, {2, 4, 2}, {3, 4, 3}, {2, 3, 1}};
      // setCell takes the column first and the row second: the arc {1, 2, 3} puts 3 in column 2 of
      // row 1.
      for (const auto& a : arcs) w.capacities.setCell(a[1], a[0], std::to_string(a[2]));
    });
  }
  std::string assignmentFile(const char* name = "tareas.asg", bool forbidden = false) {
    // With `forbidden`, all nine cells hold "x", so no task can go to any server and the problem
    // has no assignment. The sizes stay the same, which leaves the forbidden cells as the reason
    // it is infeasible.
    return save<AssignmentWindow>(name, [forbidden](AssignmentWindow& w) {
      w.taskCount.setText("3");
      w.serverCount.setText("3");
      const int costs[3][3] = {{4, 2, 8}, {4, 3, 7}, {3, 1, 6}};
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) w.costs.setCell(c + 1, r + 1, forbidden ? "x" : std::to_string(costs[r][c]));
    });
  }
  std::string transportFile() {
    return save<TransportWindow>("envios.trp", [](TransportWindow& w) {
      w.originCount.setText("3");
      const char* const amounts[][2] = {{"20", "10"}, {"30", "25"}, {"25", "20"}, {"", "20"}};
      // The first number of a pair goes down column 0 and the second along row 0, both from index
      // 2, and the costs start at cell (2, 2). Three origins face four destinations, so the last
      // pair has an empty first text and its cell is skipped. Both sides add up to 75: 20+30+25
      // and 10+25+20+20.
      for (int k = 0; k < 4; ++k) {
        if (*amounts[k][0]) w.costs.setCell(0, k + 2, amounts[k][0]);
        w.costs.setCell(k + 2, 0, amounts[k][1]);
      }
      const char* const costs[3][4] = {{"3", "2", "7", "6"}, {"7", "5", "2", "3"}, {"2", "5", "4", "5"}};
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) w.costs.setCell(j + 2, i + 2, costs[i][j]);
    });
  }
  std::string distanceFile() {
    return save<DistanceWindow>("rutas.dis", [](DistanceWindow& w) {
      w.matrixGroup.setItemIndex(1);  // not symmetric: every cell as typed
      w.nodeCount.setText("4");
      // Each link is {row, column, length}, read from the row's node to the column's. From node 1
      // the way to 2 goes through 3, 1+2=3 instead of the direct 4. The link from 4 back to 1 lets
      // node 2 reach the others: 4 at 5, 1 at 8 and 3 at 9. So origins 1 and 2 have different
      // answers, which the test of --origen needs.
      const int links[][3] = {{1, 2, 4}, {1, 3, 1}, {3, 2, 2}, {2, 4, 5}, {3, 4, 8}, {4, 1, 3}};
      for (const auto& l : links) w.costs.setCell(l[1], l[0], std::to_string(l[2]));
    });
  }

  // `desktop` is declared before `app` because the constructor hands it to `app`: members are
  // built in this order and destroyed in the reverse one, so the desktop outlives the application
  // that uses it.
  ui::FakeDesktopServices desktop;
  ui::Application app;
  fs::path folder;
};

TEST_F(CommandLineTest, HelpAndVersionInSpanishUsageErrorsExitTwoWithTheUsage) {
  const Outcome help = nodra("--help");
  EXPECT_EQ(help.status, 0);
  for (const char* text : {"Uso: nodra [opciones] [ARCHIVO...]", "Opciones:", "Muestra esta ayuda.", "--pasos",
                           "--resolver", "--origen <N>", "-o, --salida <SALIDA>", "Argumentos:"})
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
  // "Displays" begins Qt's own English description of the help option; its absence shows that the
  // built-in text was replaced too, beyond the program's own options.
  EXPECT_EQ(help.out.find("Displays"), std::string::npos) << help.out;
  const Outcome version = nodra("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "nodra " NODRA_TEST_VERSION "\n");

  // The problem file is a valid one, so a refusal below can only come from the way the options are
  // combined. It goes into the commands without quotes, which needs a temporary folder whose path
  // has no blanks.
  const std::string file = flowFile();
  const struct {
    std::string args, message;
  } usage[] = {
      {"--desconocida", "Opción desconocida «desconocida»."},
      {"--pasos --resolver " + file, "--pasos y --resolver no se pueden usar a la vez."},
      {"--pasos", "Falta el nombre del archivo para --pasos."},
      {"--resolver", "Falta el nombre del archivo para --resolver."},
      {"--pasos " + file + " " + file, "--pasos lleva un solo archivo."},
      {"--resolver --html " + file, "La opción --html solo vale con --pasos."},
      {"-o salida.txt " + file, "La opción --salida solo vale con un modo"},
      {"--pasos -o", "Falta valor tras «-o»."},
  };
  for (const auto& u : usage) {
    const Outcome run = nodra(u.args);
    EXPECT_EQ(run.status, 2) << u.args;
    // rfind with position 0 matches only at the start of the text, so this reads "begins with".
    // The usage that follows the message is looked for separately.
    EXPECT_EQ(run.err.rfind("nodra: " + u.message, 0), 0u) << u.args << "\n" << run.err;
    EXPECT_NE(run.err.find("Uso: nodra"), std::string::npos) << u.args;
    EXPECT_EQ(run.out, "") << u.args;
  }
}

// Every option the usage lists is in the help page of the command line, each mode
// with its own order ("nodra --dibujo"); the options of --generar may be told on
// the page of the random problems, which the command line's page links to.
TEST_F(CommandLineTest, TheHelpPageOfTheCommandLineNamesEveryModeAndOption) {
  const std::string page = ReadAll(NODRA_SOURCE_DIR "/help/comandos.html");
  const std::string random = ReadAll(NODRA_SOURCE_DIR "/help/800.html");
  ASSERT_FALSE(page.empty());
  // The page of the random problems counts as help for the command line only while this link leads
  // to it, so the link is required before that page is searched.
  ASSERT_NE(page.find("href=\"800.html\""), std::string::npos);
  const Outcome help = nodra("--help");
  std::istringstream usage(help.out);
  int options = 0;
  for (std::string line; std::getline(usage, line);) {
    const std::size_t at = line.find("--");
    // An option's line starts two blanks in; a wrapped description further in.
    if (at == std::string::npos || line.find_first_not_of(' ') != 2) continue;
    // The name runs from the two dashes to the next blank or comma: "  -o, --salida <SALIDA>"
    // gives "--salida". When neither follows, find_first_of returns npos and substr takes the rest
    // of the line.
    const std::string name = line.substr(at, line.find_first_of(" ,", at) - at);
    ++options;
    // The words are looked for on the option's own line, so an option whose description breaks
    // before "Con --generar" has to be on the command line's page itself.
    const bool ownOfGenerate = line.find("Con --generar") != std::string::npos;
    // The closing tag is left out of the search, so an option shown together with its value inside
    // the same code element is found as well.
    EXPECT_TRUE(page.find("<code>" + name) != std::string::npos ||
                (ownOfGenerate && random.find("<code>" + name) != std::string::npos))
        << name << " is not in the help";
  }
  // Without this lower bound, a change in the layout of the usage could make the loop skip every
  // line and the test pass with nothing checked.
  EXPECT_GE(options, 20) << "the usage was not read:\n" << help.out;
  for (const char* mode : {"--pasos", "--practicar", "--resolver", "--dibujo", "--generar"})
    EXPECT_NE(page.find(std::string("<code>nodra ") + mode), std::string::npos) << mode;
}

TEST_F(CommandLineTest, AFileThatCannotBeWorkedOnExitsOneWithItsReason) {
  const std::string flow = flowFile();
  // 1e39 lies above the limit of about 1.7E38 that the expected message names, so the file can be
  // saved but working on it overflows.
  const std::string huge = save<FlowWindow>("enorme.flu", [](FlowWindow& w) { w.capacities.setCell(2, 1, "1e39"); });
  const std::string overflow =
      "enorme.flu: Desbordamiento de punto flotante: un número es demasiado grande (de unos "
      "1.7E38 o más)\n";
  // The two files fail for different reasons: this one has the ending of a known kind but contents
  // that cannot be read as a problem, while the .txt is refused because its kind is unknown.
  WriteAll(path("corto.flu"), "demasiado corto");
  WriteAll(path("notas.txt"), "no es un problema");
  const struct {
    std::string args, message;
  } cases[] = {
      {"--pasos '" + path("falta.flu") + "'", "falta.flu: No se pudo leer el archivo\n"},
      {"--resolver '" + path("corto.flu") + "'", "corto.flu: No se pudo leer el archivo\n"},
      {"--pasos '" + path("notas.txt") + "'", UnknownKindMessage("notas.txt") + "\n"},
      {"--resolver -o '" + path("no/hay/carpeta.txt") + "' '" + flow + "'",
       "No se pudo escribir " + path("no/hay/carpeta.txt")},
      // The run-time's messages in Spanish, and nothing of Qt's own in English.
      {"--resolver '" + huge + "'", overflow},
      {"--dibujo '" + huge + "' -o '" + path("enorme.svg") + "'", overflow},
  };
  for (const auto& c : cases) {
    const Outcome run = nodra(c.args);
    EXPECT_EQ(run.status, 1) << c.args;
    EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << c.args << "\n" << run.err;
    // A message that ends in a line feed is the whole of what the program may print. The one
    // without it, for the folder that does not exist, is only a beginning, and what follows it is
    // left open.
    if (c.message.back() == '\n') {
      EXPECT_EQ(run.err, c.message) << c.args;
    }
    EXPECT_EQ(run.out, "") << c.args;
  }
}

TEST_F(CommandLineTest, ResolverWritesByteForByteTheWindowsExportOfEachKind) {
  const std::string files[] = {flowFile(), assignmentFile(), transportFile(), distanceFile()};
  for (const std::string& file : files) {
    const std::string expected = exportOf(openAsUser(file));
    // ReadAll gives an empty string for a missing file, so without this check a failed export and
    // a silent program would count as equal.
    ASSERT_FALSE(expected.empty()) << file;
    const Outcome run = nodra("--resolver '" + file + "'");
    EXPECT_EQ(run.status, 0) << file << "\n" << run.err;
    EXPECT_EQ(run.out, expected) << file;
    EXPECT_EQ(run.err, "") << file;
    EXPECT_NE(expected.find("\r\n"), std::string::npos) << "the export's own line ends";
  }
}

TEST_F(CommandLineTest, ResolverOfSeveralFilesOneAfterAnotherOrOneFileEachInAFolderWorstStatus) {
  const std::string flow = flowFile(), transport = transportFile();
  // Every cell is forbidden here, which gives a problem that can be read and calculated but has no
  // solution, unlike the files that fail to open.
  const std::string infeasible = assignmentFile("prohibido.asg", true);
  const std::string flowExport = exportOf(openAsUser(flow));
  const std::string transportExport = exportOf(openAsUser(transport));
  ProblemWindow& refused = openAsUser(infeasible);
  EXPECT_EQ(desktop.messageTexts().back(), kInfeasibleMessage);
  const std::string infeasibleExport = exportOf(refused);

  const Outcome all = nodra("--resolver '" + flow + "' '" + transport + "' '" + infeasible + "'");
  EXPECT_EQ(all.status, 0) << "an infeasible problem still writes its export\n" << all.err;
  EXPECT_EQ(all.out, flowExport + transportExport + infeasibleExport);
  // The notice goes to the error output, so the standard output holds nothing but the three
  // exports, joined in the order of the arguments with nothing between them.
  EXPECT_EQ(all.err, "prohibido.asg: Este problema es infactible\n");

  // The folder must exist before the run, for it is what makes -o mean one file per problem. In
  // the last run of this test, -o names a file that does not exist, and the exports are joined in
  // it.
  fs::create_directories(path("informes"));
  const Outcome folder =
      nodra("--resolver -o '" + path("informes") + "' '" + flow + "' '" + path("falta.trp") + "' '" + transport + "'");
  // The missing file stands between two good ones: the individual results are 0, 1 and 0, the run
  // exits with 1, and the problem after the failure is still exported.
  EXPECT_EQ(folder.status, 1) << "the worst of them";
  EXPECT_EQ(folder.out, "");
  EXPECT_EQ(folder.err, "falta.trp: No se pudo leer el archivo\n");
  EXPECT_EQ(ReadAll(path("informes/red.txt")), flowExport);
  EXPECT_EQ(ReadAll(path("informes/envios.txt")), transportExport);
  EXPECT_FALSE(fs::exists(path("informes/falta.txt")));

  // Two problems of the same name: the second export is numbered.
  const std::string twin = path("red.trp");
  fs::copy_file(transport, twin);
  const Outcome twins = nodra("--resolver -o '" + path("informes") + "' '" + flow + "' '" + twin + "'");
  EXPECT_EQ(twins.status, 0) << twins.err;
  EXPECT_EQ(ReadAll(path("informes/red.txt")), flowExport);
  EXPECT_EQ(ReadAll(path("informes/red-2.txt")), transportExport);

  // The output is never one of the problems.
  const std::string before = ReadAll(flow);
  const Outcome over = nodra("--resolver -o '" + flow + "' '" + flow + "'");
  EXPECT_EQ(over.status, 2);
  EXPECT_EQ(over.err.rfind("nodra: La salida " + flow + " es uno de los archivos de problemas.", 0), 0u) << over.err;
  EXPECT_EQ(ReadAll(flow), before);

  const Outcome one = nodra("--resolver -o '" + path("juntos.txt") + "' '" + flow + "' '" + transport + "'");
  EXPECT_EQ(one.status, 0);
  EXPECT_EQ(ReadAll(path("juntos.txt")), flowExport + transportExport);
}

// A terminal reads UTF-8 with line feeds; a file or a pipe gets the export's own
// bytes; --codificacion chooses either anywhere.
TEST_F(CommandLineTest, ResolverWritesUtf8ToATerminalAndTheExportsBytesElsewhere) {
  const std::string file = distanceFile();
  const std::string bytes = exportOf(openAsUser(file));
  // The lengths differ by encoding and line ends. In Windows-1252 the title takes 14 bytes and
  // three CR LF pairs take 6, which makes 20. In UTF-8 the á takes two bytes, so the title has 15,
  // and three line feeds make 18.
  ASSERT_EQ(bytes.substr(0, 20), "Ruta m\xE1s corta\r\n\r\n\r\n");
  std::string utf8 = DecodeWindows1252(bytes);
  for (std::size_t at; (at = utf8.find("\r\n")) != std::string::npos;) utf8.replace(at, 2, "\n");
  ASSERT_EQ(utf8.substr(0, 18), "Ruta más corta\n\n\n");

  const std::string quoted = " '" + file + "'";
  const Outcome terminal = nodraOnATerminal("--resolver" + quoted);
  EXPECT_EQ(terminal.status, 0);
  EXPECT_EQ(terminal.out, utf8);
  // Here the carriage returns must come through the terminal unchanged, so that an explicit
  // encoding is seen to override what the terminal would get by default.
  const Outcome asExported = nodraOnATerminal("--resolver --codificacion windows-1252" + quoted);
  EXPECT_EQ(asExported.status, 0);
  EXPECT_EQ(asExported.out, bytes);

  EXPECT_EQ(nodra("--resolver" + quoted).out, bytes) << "redirected to a file";
  EXPECT_EQ(nodra("--resolver --codificacion utf-8" + quoted).out, utf8);
  // The name of the encoding is accepted in capitals too. The next run writes the other encoding
  // to the same file, so its check also shows that the earlier contents are replaced.
  ASSERT_EQ(nodra("--resolver --codificacion UTF-8 -o '" + path("informe.txt") + "'" + quoted).status, 0);
  EXPECT_EQ(ReadAll(path("informe.txt")), utf8);
  ASSERT_EQ(nodra("--resolver --codificacion windows-1252 -o '" + path("informe.txt") + "'" + quoted).status, 0);
  EXPECT_EQ(ReadAll(path("informe.txt")), bytes);

  const Outcome wrong = nodra("--resolver --codificacion latin1" + quoted);
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(wrong.err, "nodra: --codificacion debe ser utf-8 o windows-1252\n");
  const Outcome notHere = nodra("--pasos --codificacion utf-8" + quoted);
  EXPECT_EQ(notHere.status, 2);
  EXPECT_EQ(notHere.err.rfind("nodra: La opción --codificacion solo vale con --resolver.", 0), 0u) << notHere.err;
}

// -o SALIDA.pdf: the steps window's PDF, and the page of "Exportar PDF...", with
// text a reader can read.
TEST_F(CommandLineTest, PasosAndResolverWriteTheWindowsPdfWhenTheOutputIsAPdf) {
  const std::string file = flowFile();
  ProblemWindow& window = openAsUser(file);
  const StepsDocument document = window.stepsDocument();
  ASSERT_FALSE(document.empty());
  const std::string exported = DecodeWindows1252(exportOf(window));
  // `value` starts at the result's label and is cut at the first carriage return where the case is
  // built, leaving the one line with the number. If the label were absent, substr would throw on
  // npos and the test would fail here.
  const std::string value = exported.substr(exported.find("Flujo Máximo = "));

  struct Case {
    std::string args, pdf;
    std::vector<std::string> lines;  // texts the pages show, in order
  } cases[] = {
      {"--pasos -o '" + path("pasos.pdf") + "' '" + file + "'", path("pasos.pdf"), {}},
      {"--resolver -o '" + path("PAGINA.PDF") + "' '" + file + "'",
       path("PAGINA.PDF"),
       {"Flujo máximo en la red", "Matriz de datos:", value.substr(0, value.find('\r'))}},
  };
  // The step titles are known only once the window has calculated, so they are added to the first
  // case after the table is built; for this reason the table is not const.
  for (int k = 0; k < document.stepCount(); ++k) cases[0].lines.push_back(document.stepTitle(k));
  // Words apart by one blank, however the page or the text set them apart.
  auto words = [](const std::string& text) {
    std::istringstream read(text);
    std::string out, word;
    while (read >> word) out += (out.empty() ? "" : " ") + word;
    return out;
  };
  for (const Case& c : cases) {
    const Outcome run = nodra(c.args);
    ASSERT_EQ(run.status, 0) << c.args << "\n" << run.err;
    EXPECT_EQ(run.out, "");
    const std::string pdf = ReadAll(c.pdf);
    ASSERT_EQ(pdf.substr(0, 5), "%PDF-") << c.args;
    const std::string text = words(testing::PdfText(pdf));
    // `at` carries over from one text to the next, so finding them all proves their order as well
    // as their presence. Both sides pass through `words`, since a page may break a line where the
    // document has a blank.
    std::size_t at = 0;
    for (const std::string& line : c.lines) {
      at = text.find(words(line), at);
      ASSERT_NE(at, std::string::npos) << line << "\n" << text;
    }
    int count = 0, body = 0;
    for (const testing::PdfPage& page : testing::ReadPdfWords(pdf))
      for (const testing::PdfWord& word : page.words) {
        ++count;
        body += word.points() >= 9 && word.points() <= 12;
        EXPECT_GE(word.points(), 7.9) << word.text;  // the page numbers are the smallest
      }
    // More than three quarters of the words must be of 9 to 12 points: with 100 words, at least
    // 76. The comparison is strict, so a document without words fails too, as 0 is not greater
    // than 0.
    EXPECT_GT(body, count * 3 / 4) << c.args;
  }

  const struct {
    std::string args, message;
  } refused[] = {
      {"--pasos --html -o '" + path("x.pdf") + "' '" + file + "'", "nodra: --html escribe una página HTML"},
      {"--resolver -o '" + path("x.pdf") + "' '" + file + "' '" + file + "'",
       "nodra: con -o SALIDA.pdf, --resolver lleva un solo archivo\n"},
      {"--resolver --codificacion utf-8 -o '" + path("x.pdf") + "' '" + file + "'",
       "nodra: --codificacion vale para la exportación de texto, no para el documento PDF\n"},
  };
  for (const auto& r : refused) {
    const Outcome run = nodra(r.args);
    EXPECT_EQ(run.status, 2) << r.args;
    EXPECT_NE(run.err.find(r.message), std::string::npos) << run.err;  // after what Qt may say
    // The refused commands share this one output name, so a file made by any of them would show up
    // here.
    EXPECT_FALSE(fs::exists(path("x.pdf")));
  }
}

// The command a random problem's comment gives, copied from its text export (whose
// comment lines are joined in pairs) and run, makes the same problem file.
TEST_F(CommandLineTest, TheCommandInARandomProblemsExportMakesItAgain) {
  // The second seed is 2^64-1, the largest unsigned 64-bit number; it would not survive a trip
  // through a signed integer or a double, so the exported command must carry it digit by digit.
  for (const char* options : {"--generar transporte --filas 3 --columnas 4 --prohibidas 0.2 --cantidades 5 50 "
                              "--totales-iguales --semilla 17",
                              "--generar distancia --tamano 12 --no-simetrica --modelo viajante --decimales 2 "
                              "--semilla 18446744073709551615"}) {
    // "--generar " has ten characters, so options[10] is the first letter of the kind: 't' for
    // transporte, otherwise distancia. The ending has to fit the kind, or --generar refuses the
    // output.
    const std::string original = path(std::string("original.") + (options[10] == 't' ? "trp" : "dis"));
    ASSERT_EQ(nodra(std::string(options) + " -o '" + original + "'").status, 0) << options;
    const std::string exported = nodra("--resolver '" + original + "'").out;
    // From "nodra --generar" to the end of the comment: its lines put together.
    std::string command = exported.substr(exported.find("nodra --generar"));
    // The first empty line ends the comment. The line breaks left inside the command become
    // blanks, and the check for double blanks shows that no line carried one of its own at a
    // joint.
    command = command.substr(0, command.find("\r\n\r\n"));
    for (std::size_t at; (at = command.find("\r\n")) != std::string::npos;) command.replace(at, 2, " ");
    EXPECT_EQ(command.find("  "), std::string::npos) << command;
    const std::string copy = path(std::string("copia.") + (options[10] == 't' ? "trp" : "dis"));
    // The leading "nodra " is dropped because the helper puts the full path of the program there,
    // and -o is added to give the copy its own file.
    const Outcome again = nodra(command.substr(std::string("nodra ").size()) + " -o '" + copy + "'");
    ASSERT_EQ(again.status, 0) << command << "\n" << again.err;
    EXPECT_EQ(ReadAll(copy), ReadAll(original)) << command;
  }
}

TEST_F(CommandLineTest, OrigenAnswersTheOriginQuestionByNumberOrLabel) {
  const std::string file = distanceFile();
  const std::string fromB = exportOf(openAsUser(file, "2"));
  // The exports from the two origins must differ; otherwise a program that ignored --origen would
  // pass the comparisons below.
  EXPECT_NE(fromB, exportOf(openAsUser(file, "1")));
  for (const char* origin : {"2", "B"}) {
    const Outcome run = nodra(std::string("--resolver --origen ") + origin + " '" + file + "'");
    EXPECT_EQ(run.status, 0) << origin << run.err;
    EXPECT_EQ(run.out, fromB) << origin;
  }
  // The file has four nodes, so 9 is out of range. The status is 1 and not 2, as with other
  // failures that depend on the file's contents and not on the form of the command.
  const Outcome wrong = nodra("--resolver --origen 9 '" + file + "'");
  EXPECT_EQ(wrong.status, 1);
  EXPECT_EQ(wrong.err,
            "rutas.dis: Debe ingresar el número de fila correspondiente al nodo desde donde calcular las distancias\n");
  EXPECT_EQ(wrong.out, "");
}

TEST_F(CommandLineTest, PasosWritesTheWindowsStepsAsTextOrHtmlOrSaysTheyAreNotThereYet) {
  const std::string files[] = {flowFile(), assignmentFile(), transportFile(), distanceFile()};
  for (const std::string& file : files) {
    // The document is taken from a window that has already calculated, and the same writers turn
    // it into text and HTML, so the comparison covers the whole output and not selected phrases.
    const StepsDocument document = openAsUser(file).stepsDocument();
    const Outcome text = nodra("--pasos '" + file + "'");
    const Outcome html = nodra("--pasos --html -o '" + path("pasos.html") + "' '" + file + "'");
    if (document.empty()) {
      // A problem whose steps its window does not give yet.
      EXPECT_EQ(text.status, 1) << file;
      EXPECT_EQ(text.err, fs::path(file).filename().string() + ": " + document.message() + "\n");
      EXPECT_EQ(text.out, "");
      EXPECT_EQ(html.status, 1);
      EXPECT_FALSE(fs::exists(path("pasos.html")));
      continue;
    }
    EXPECT_EQ(text.status, 0) << file << text.err;
    EXPECT_EQ(text.out, WriteStepsText(document)) << file;
    EXPECT_EQ(text.out.find('\r'), std::string::npos) << "LF line ends";
    EXPECT_EQ(html.status, 0) << file << html.err;
    EXPECT_EQ(ReadAll(path("pasos.html")), WriteStepsHtml(document)) << file;
    // The next kind writes to the same name; a page left here would make its check for a missing
    // file fail, or hide that nothing was written.
    fs::remove(path("pasos.html"));
  }
  // A refusal: the window's own message, exit 1.
  const std::string file = save<FlowWindow>("grande.flu", [](FlowWindow& w) { w.nodeCount.setText("60"); });
  const Outcome refused = nodra("--pasos '" + file + "'");
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("grande.flu: "), std::string::npos) << refused.err;
  EXPECT_EQ(refused.out, "");
}

// Without a usable runtime folder of the session (cron, ssh, a container) Qt's
// platform start-up complains of it; a command-line run prints only its own messages.
TEST_F(CommandLineTest, EveryModeWithoutARuntimeFolderPrintsOnlyItsOwnMessages) {
  const std::string flow = flowFile();
  // Qt expects the runtime folder to be open to its owner alone. One folder meets this and the
  // other can also be read by the group and by others, the second way, besides a missing variable,
  // to set off the complaint.
  const fs::path usable = folder / "runtime", openToOthers = folder / "runtime-open";
  fs::create_directory(usable);
  fs::permissions(usable, fs::perms::owner_all);
  fs::create_directory(openToOthers);
  fs::permissions(openToOthers, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
  // A failure's own message, as a session with its runtime folder shows it.
  const std::string failing = "--dibujo '" + flow + "' -o '" + path("no/existe/red.svg") + "'";
  // This run fails on purpose in a session with a usable folder, which gives the reference text.
  // It must not be empty, or the comparison at the end of the loop would also accept a program
  // that hides its own errors.
  const Outcome expected = nodra(failing, "XDG_RUNTIME_DIR='" + usable.string() + "'");
  ASSERT_EQ(expected.status, 1);
  ASSERT_NE(expected.err, "");
  // The first element is spelled as a std::string because a braced list in a range-for needs
  // elements of a single type, and the second is already a string.
  for (const std::string& env :
       {std::string("-u XDG_RUNTIME_DIR"), "XDG_RUNTIME_DIR='" + openToOthers.string() + "'"}) {
    const std::string runs[] = {
        "--pasos '" + flow + "'",
        "--resolver '" + flow + "'",
        "--dibujo '" + flow + "' -o '" + path("red.svg") + "'",
        "--generar flujo --semilla 3 -o '" + path("otra.flu") + "'",
    };
    for (const std::string& args : runs) {
      const Outcome run = nodra(args, env);
      EXPECT_EQ(run.status, 0) << env << " " << args;
      EXPECT_EQ(run.err, "") << env << " " << args;
    }
    // Silence is right for the runs that succeed, but a real failure must still be reported, word
    // for word as in the reference run.
    const Outcome failed = nodra(failing, env);
    EXPECT_EQ(failed.status, 1) << env;
    EXPECT_EQ(failed.err, expected.err) << env;
  }
}

TEST_F(CommandLineTest, GenerateWritesTheSameRandomProblemForTheSameSeedAndRefusesBadOptions) {
  const std::string options =
      "--generar transporte --filas 3 --columnas 4 --prohibidas 0.2 --cantidades 5 50 --totales-iguales --semilla 17";
  Outcome first = nodra(options + " -o '" + path("a.trp") + "'");
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.err, "");
  Outcome again = nodra(options + " -o '" + path("b.trp") + "'");
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(ReadAll(path("a.trp")), ReadAll(path("b.trp")));
  // It opens as any saved problem, and its comment says how to make it again.
  ProblemWindow& window = openAsUser(path("a.trp"));
  // Lines of the comment count from 0. The expected text keeps its blank at the end, which is part
  // of the line as the window holds it.
  EXPECT_EQ(window.commentMemo.line(0), "Problema aleatorio: transporte. ");
  EXPECT_EQ(window.commentMemo.line(5), "--cantidades 5 50 --totales-iguales");
  // Three origins plus the two leading rows give 5, the same layout in which the hand-typed
  // transport problem starts its origins at row 2.
  EXPECT_EQ(window.dataGrid().rowCount(), 5);
  EXPECT_TRUE(desktop.messages.empty());

  // Six commands break a rule of the options and exit with 2 before writing, so their relative
  // output names leave nothing in the working folder. The last is well formed and fails only on
  // writing, with 1; its null message stands for a search for part of the text.
  struct Case {
    const char* args;
    int status;
    const char* message;
  } cases[] = {
      {"--generar flujo --tamano 51 -o red.flu", 2, "nodra: La cantidad de nodos debe ser un número entre 2 y 50\n"},
      {"--generar flujo --arcos 2 -o red.flu", 2, "nodra: La proporción de arcos debe ser un número entre 0 y 1\n"},
      {"--generar distancia --modelo atajo -o red.dis", 2, "nodra: El modelo debe ser rutas, arbol o viajante\n"},
      {"--generar asignacion --tamano 3 -o a.asg", 2, "nodra: La opción --tamano no vale con --generar asignacion\n"},
      {"--generar transporte --cantidades 5 -o t.trp", 2,
       "nodra: --cantidades lleva dos números: la menor y la mayor\n"},
      {"--generar flujo -o red.txt", 2, "nodra: El archivo de un problema de flujo debe terminar en .flu\n"},
      {"--generar flujo -o /nonexistent-folder/red.flu", 1, nullptr},
  };
  for (const Case& c : cases) {
    Outcome run = nodra(c.args);
    EXPECT_EQ(run.status, c.status) << c.args;
    if (c.message) {
      EXPECT_EQ(run.err, c.message) << c.args;
    } else {
      EXPECT_NE(run.err.find("No se pudo escribir el archivo"), std::string::npos) << run.err;
    }
  }
}

TEST_F(CommandLineTest, MetodoChoosesTheStepsMethodAndAnUnknownNameExitsTwoWithTheNames) {
  const std::string tree = save<DistanceWindow>("arbol.dis", [](DistanceWindow& w) {
    w.modelGroup.setItemIndex(1);  // Árbol de mínima expansión
    w.nodeCount.setText("4");
    // Each link is set in both directions. By length, Kruskal's method takes 1-2, then one of the
    // two links of length 2; the other closes the cycle 1-2-3 and is discarded before 3-4
    // completes the tree. So the words "se descarta" must appear whichever way the tie falls.
    const int links[][3] = {{1, 2, 1}, {2, 3, 2}, {1, 3, 2}, {3, 4, 3}, {1, 4, 7}, {2, 4, 9}};
    for (const auto& l : links) {
      w.costs.setCell(l[1], l[0], std::to_string(l[2]));
      w.costs.setCell(l[0], l[1], std::to_string(l[2]));
    }
  });
  const Outcome kruskal = nodra("--pasos '" + tree + "' --metodo kruskal");
  EXPECT_EQ(kruskal.status, 0) << kruskal.err;
  EXPECT_NE(kruskal.out.find("se descarta"), std::string::npos) << kruskal.out;
  // Naming prim gives the same text as naming no method, which fixes it as the default for a
  // spanning tree.
  EXPECT_EQ(nodra("--pasos '" + tree + "' --metodo prim").out, nodra("--pasos '" + tree + "'").out);
  const Outcome vogel = nodra("--pasos '" + transportFile() + "' --metodo vogel");
  EXPECT_EQ(vogel.status, 0) << vogel.err;
  // The line feeds on both sides require the title to be a line of its own, not part of a
  // sentence.
  EXPECT_NE(vogel.out.find("\nAsignación 1\n"), std::string::npos) << vogel.out;
  EXPECT_NE(vogel.out.find("\nSolución inicial (Vogel)\n"), std::string::npos) << vogel.out;
  // Most of these names are real methods of another kind of problem, so the check has to depend on
  // the file. Two of the files end in .dis and yet expect different lists, because the model saved
  // inside decides. "vogels" shows that a near match is refused too.
  const struct {
    std::string file, method, names;
  } unknown[] = {
      {tree, "vogel", "prim, kruskal"},
      {flowFile(), "kruskal", "etiquetado, camino-mas-corto"},
      {distanceFile(), "prim", "floyd, dijkstra"},
      {transportFile(), "vogels", "esquina-noroeste, costo-minimo, vogel, russell"},
  };
  for (const auto& c : unknown) {
    const Outcome run = nodra("--pasos '" + c.file + "' --metodo " + c.method);
    EXPECT_EQ(run.status, 2) << c.method;
    EXPECT_EQ(run.out, "") << c.method;
    EXPECT_EQ(run.err, "nodra: «" + c.method +
                           "» no es un método de los pasos de este problema; los métodos son: " + c.names + "\n");
  }
}

}  // namespace
}  // namespace nodra
