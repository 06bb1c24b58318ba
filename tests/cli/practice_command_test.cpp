// nodra --practicar: whole practices driven from a pipe, as a class's script or a
// student at a terminal drives them: the questions, the replies, the score.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "assignment/assignment_window.h"
#include "distance/distance_window.h"
#include "flow/flow_window.h"
#include "support/fake_desktop.h"
#include "transport/transport_window.h"
#include "workspace/practice.h"

namespace nodra {
namespace {

namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

// The status starts at -1 and keeps that value unless the shell that ran nodra exited by itself,
// so a run that never finished cannot pass for exit 0, 1 or 2.
struct Outcome {
  int status = -1;
  std::string out, err;
  // A final newline adds no empty line, so back() is the last line printed, the one where the
  // tests look for the score. Output with nothing in it gives no lines at all, and back() needs at
  // least one.
  Lines lines() const {
    Lines lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

// Searching backwards from position 0 can only match at position 0, so the rest of a long line is
// not scanned.
bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// Each test works in two halves: windows driven in this process through the fake desktop save a
// problem file, then the built nodra binary practises on that file as a separate process. The two
// share nothing but the files in the fixture's folder.
class PracticeCommandTest : public ::testing::Test {
 protected:
  PracticeCommandTest() : app(desktop) {
    app.title = "Nodra";
    // The process id and the test's name together keep tests that run at the same time in separate
    // processes out of each other's files.
    folder = fs::temp_directory_path() / ("nodra-practice-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids come round again, so a folder left by an earlier run that was cut short may have
    // this very name; its files must not be read as this run's.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~PracticeCommandTest() override { fs::remove_all(folder); }

  std::string path(const std::string& name) const { return (folder / name).string(); }
  // A file that cannot be opened reads as an empty string, so a missing output shows up as a
  // failed comparison and not as an error here.
  static std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // nodra with `args`, no display, the lines of `input` through a pipe.
  Outcome practise(const std::string& args, const Lines& input) {
    const std::string answers = path("respuestas"), out = path("stdout"), err = path("stderr");
    {
      // The inner scope closes the stream, which writes out its buffer before cat opens the file.
      std::ofstream file(answers, std::ios::binary);
      for (const std::string& line : input) file << line << '\n';
    }
    // The shell reports the status of a pipeline's last command, so what comes back is nodra's
    // exit status even if it stops before cat has written everything. `args` goes in unquoted, to
    // let it hold several options; callers put single quotes around the file names in it.
    const std::string command = "cat '" + answers + "' | env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                                NODRA_BINARY_DIR "/app/exe/nodra' " + args + " >'" + out + "' 2>'" + err + "'";
    const int raw = std::system(command.c_str());
    Outcome run;
    // std::system returns a wait status, not an exit code. WIFEXITED speaks of the shell: a nodra
    // ended by a signal arrives here as an exit status above 128, not as -1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadAll(out);
    run.err = ReadAll(err);
    return run;
  }

  // Saves what `fill` typed into a new window of the kind as `name`; `practises`
  // tells whether its document, calculated, gives questions.
  template <class Window>
  std::string save(const std::string& name, const std::function<void(Window&)>& fill, bool* practises = nullptr) {
    Window& window = app.createForm<Window>();
    fill(window);
    // The answer has to be in place before the click, because saveClicked asks for the file name
    // while it runs.
    desktop.fileAnswers = {path(name)};
    window.saveClicked();
    // The calculation comes after the save, so the file holds the problem as typed, and nodra has
    // to calculate it for itself.
    if (practises) {
      desktop.inputAnswers = {"1"};
      window.calculateClicked();
      *practises = window.document().practice() != nullptr;
    }
    return path(name);
  }

  // The steps' textbook network: A C B E, A C E, then A D B ← C E; one unit each.
  std::string flowFile(const char* firstLabel = "A") {
    // Each arc is {from, to, capacity}, while setCell takes the column first: the destination is
    // the column and the origin the row. Row 0 and column 0 hold the labels, so nodes count from
    // 1. The three paths of one unit add up to a flow of 3, which is also what C → E (2) and B → E
    // (1) let into E.
    return save<FlowWindow>("red.flu", [firstLabel](FlowWindow& w) {
      w.nodeCount.setText("5");
      const int arcs[][3] = {{1, 3, 2}, {1, 4, 3}, {2, 5, 1}, {3, 2, 3}, {3, 5, 2}, {4, 2, 3}};
      for (const auto& a : arcs) w.capacities.setCell(a[1], a[0], std::to_string(a[2]));
      const char* labels[] = {firstLabel, "B", "C", "D", "E"};
      for (int k = 1; k <= 5; ++k) {
        w.capacities.setCell(0, k, labels[k - 1]);
        w.capacities.setCell(k, 0, labels[k - 1]);
      }
    });
  }

  // Every question answered "mostrar", then the answers shown given back: the
  // first run scores nothing, the second everything, and both end with exit 0.
  void practiseWithShownAnswers(const std::string& args) {
    // 2000 replies are meant to outnumber the questions; if they ran out, the last question would
    // stay without a "Respuesta: " line and the count below would differ.
    const Outcome shown = practise(args, Lines(2000, "mostrar"));
    ASSERT_EQ(shown.status, 0) << shown.err;
    Lines answers;
    int questions = 0;
    for (const std::string& line : shown.lines()) {
      if (StartsWith(line, "Pregunta ")) ++questions;
      // The text after the prefix is given back untouched, so this also checks that nodra reads
      // answers in the form it prints them, arrows included.
      if (StartsWith(line, "Respuesta: ")) answers.push_back(line.substr(std::string("Respuesta: ").size()));
    }
    ASSERT_GT(questions, 0) << shown.out;
    // The second run pairs answers with questions by their order alone, so one missing answer
    // would shift all that follow.
    EXPECT_EQ(int(answers.size()), questions) << shown.out;
    EXPECT_EQ(shown.lines().back(), "Puntaje: 0 de " + std::to_string(questions)) << shown.out;

    const Outcome right = practise(args, answers);
    ASSERT_EQ(right.status, 0) << right.err;
    // With every answer right, only questions, "Correcto" lines and the score may appear; a hint,
    // a refusal or a shown answer fails here.
    for (const std::string& line : right.lines()) {
      if (!StartsWith(line, "Pregunta ") && !StartsWith(line, "Puntaje")) {
        EXPECT_TRUE(StartsWith(line, "Correcto")) << line;
      }
    }
    EXPECT_EQ(right.lines().back(), "Puntaje: " + std::to_string(questions) + " de " + std::to_string(questions))
        << right.out;
  }

  // `app` is built on `desktop`, so `desktop` must stay declared first: members are constructed in
  // this order and destroyed in reverse.
  ui::FakeDesktopServices desktop;
  ui::Application app;
  fs::path folder;
};

TEST_F(PracticeCommandTest, AFlowPracticeFromAPipe) {
  // Question 3 is given up with "mostrar" and earns no point. "1,0" then answers question 4, whose
  // amount is 1: A → C has 1 of its 2 units left after the first path. The refusal of A → C → E
  // further on shows that this answer was taken and that a path typed with arrows is understood.
  const std::string file = flowFile();
  const Outcome run = practise("--practicar '" + file + "'", {"A B E", "pista", "A C B E", "1", "A D B E", "mostrar",
                                                              "1,0", "A → C → E", "A D B C E", "1", "A B C D", "3"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const Lines lines = run.lines();
  const Lines expected{
      "Pregunta 1: ¿Por qué camino de A a E puede pasar todavía flujo? (los nodos en orden, del origen "
      "al destino, separados por espacios o por flechas)",
      "Incorrecto: no hay arco entre A y B.",
      "Pista: en la primera ronda el método etiqueta solo hacia adelante, por arcos con capacidad libre, el nodo de "
      "menor número primero; su camino empieza por A → C.",
      "Correcto. Es el camino que toma el método.",
      "Pregunta 2: ¿Cuánto flujo se envía por A → C → B → E? (un número, con coma o punto decimal)",
      "Correcto. El camino A → C → B → E lleva 1 más; el flujo acumulado es 1.",
      "Pregunta 3: ¿Por qué camino de A a E puede pasar todavía flujo? (los nodos en orden, del origen "
      "al destino, separados por espacios o por flechas)",
      "Incorrecto: el arco B → E no tiene capacidad libre: lleva 1, toda su capacidad.",
      "Respuesta: A → C → E",
      "Pregunta 4: ¿Cuánto flujo se envía por A → C → E? (un número, con coma o punto decimal)"};
  // The comparison below takes as many lines as `expected` has; with fewer in the output its end
  // iterator would lie past the end.
  ASSERT_GE(lines.size(), expected.size()) << run.out;
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + std::ptrdiff_t(expected.size())), expected);
  // In iteration 3 the arc A -> C is full; a wrong answer costs nothing but the try.
  EXPECT_NE(run.out.find("Incorrecto: el arco A → C no tiene capacidad libre"), std::string::npos) << run.out;
  EXPECT_EQ(lines.back(), "Puntaje: 6 de 8") << run.out;
}

TEST_F(PracticeCommandTest, TheEndOfTheInputEndsThePracticeWithItsScore) {
  const std::string file = flowFile();
  // The input ends after a hint, with question 3 still open. That question counts as asked but not
  // as answered, hence 2 of 3; with no input at all the first question has already been printed,
  // hence 0 of 1.
  const Outcome run = practise("--practicar '" + file + "'", {"A C B E", "1", "pista"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Lines lines = run.lines();
  // With too few lines the subtraction wraps round to a huge index, and at() throws instead of
  // reading outside the vector.
  EXPECT_TRUE(StartsWith(lines.at(lines.size() - 3), "Pregunta 3: ")) << run.out;
  EXPECT_TRUE(StartsWith(lines.at(lines.size() - 2), "Pista: ")) << run.out;
  EXPECT_EQ(lines.back(), "Puntaje: 2 de 3");
  EXPECT_EQ(practise("--practicar '" + file + "'", {}).lines().back(), "Puntaje: 0 de 1");
}

TEST_F(PracticeCommandTest, ShownAnswersGivenBackScoreEverythingForBothFlowMethods) {
  const std::string file = flowFile();
  practiseWithShownAnswers("--practicar '" + file + "'");
  practiseWithShownAnswers("--practicar '" + file + "' --metodo camino-mas-corto");
  // Edmonds and Karp take the shortest path first: A C E has two arcs.
  const Outcome shortest = practise("--practicar '" + file + "' --metodo camino-mas-corto", {"mostrar"});
  // The newline in the searched text ends the path at E, so a longer path with the same beginning
  // does not match.
  EXPECT_NE(shortest.out.find("Respuesta: A → C → E\n"), std::string::npos) << shortest.out;
}

TEST_F(PracticeCommandTest, MethodErrorsAndFilesThatCannotBeReadExitAsTheOtherModes) {
  const std::string file = flowFile();
  // Status 2 stands for a command line that cannot be obeyed, status 1 for a file that cannot be
  // used.
  const Outcome unknown = practise("--practicar '" + file + "' --metodo ninguno", {});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.err,
            "nodra: «ninguno» no es un método de los pasos de este problema; los métodos son: etiquetado, "
            "camino-mas-corto\n");
  EXPECT_EQ(unknown.out, "");
  // "etiquetado" is a valid method for this file, so only the combination with --resolver can be
  // the reason for the refusal.
  const Outcome elsewhere = practise("--resolver '" + file + "' --metodo etiquetado", {});
  EXPECT_EQ(elsewhere.status, 2);
  EXPECT_NE(elsewhere.err.find("La opción --metodo solo vale con --pasos, --practicar o --hoja."), std::string::npos)
      << elsewhere.err;
  EXPECT_EQ(practise("--pasos '" + file + "' --metodo camino-mas-corto", {}).status, 0);

  const Outcome missing = practise("--practicar '" + path("falta.flu") + "'", {});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "falta.flu: No se pudo leer el archivo\n");
  EXPECT_EQ(practise("--practicar", {}).status, 2);
}

TEST_F(PracticeCommandTest, LabelsNeverCommandTheTerminal) {
  // ESC ] 0 ; text BEL is the sequence by which a terminal sets its window title. The label
  // travels through the saved file, and its control bytes must come out as visible text: a
  // backslash, an x and two hex digits.
  const std::string file = flowFile("A\x1b]0;titulo\x07");
  const Outcome run = practise("--practicar '" + file + "'", {"mostrar"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find('\x07'), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("A\\x1b]0;titulo\\x07"), std::string::npos) << run.out;
}

// The other kinds, once their documents give questions: a whole practice of each
// from a pipe. A kind whose document gives none yet is refused with exit 1.
class OtherKindsTest : public PracticeCommandTest {
 protected:
  std::string assignmentFile(bool* practises) {
    // The window type is named because it cannot be deduced from a lambda passed as a
    // std::function.
    return save<AssignmentWindow>(
        "tareas.asg",
        [](AssignmentWindow& w) {
          w.taskCount.setText("3");
          w.serverCount.setText("3");
          const int costs[3][3] = {{4, 2, 8}, {4, 3, 7}, {3, 1, 6}};
          for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) w.costs.setCell(c + 1, r + 1, std::to_string(costs[r][c]));
        },
        practises);
  }
  std::string transportFile(bool* practises) {
    return save<TransportWindow>(
        "envios.trp",
        [](TransportWindow& w) {
          w.originCount.setText("3");
          // Each pair is {supply of origin k, demand of destination k}. The fourth supply is empty
          // because there are only three origins, and its cell is left alone. Both sides add up to
          // 75 (20 + 30 + 25 and 10 + 25 + 20 + 20), so the problem is balanced.
          const char* const amounts[][2] = {{"20", "10"}, {"30", "25"}, {"25", "20"}, {"", "20"}};
          for (int k = 0; k < 4; ++k) {
            if (*amounts[k][0]) w.costs.setCell(0, k + 2, amounts[k][0]);
            w.costs.setCell(k + 2, 0, amounts[k][1]);
          }
          const char* const costs[3][4] = {{"3", "2", "7", "6"}, {"7", "5", "2", "3"}, {"2", "5", "4", "5"}};
          for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 4; ++j) w.costs.setCell(j + 2, i + 2, costs[i][j]);
        },
        practises);
  }
  std::string distanceFile(bool* practises) {
    return save<DistanceWindow>(
        "rutas.dis",
        [](DistanceWindow& w) {
          w.matrixGroup.setItemIndex(1);  // not symmetric: every cell as typed
          w.nodeCount.setText("4");
          // Each link is {from, to, cost}, again with the destination as the column. The direct
          // way is not always the best: 1 to 2 costs 4, but 1 + 2 = 3 through node 3.
          const int links[][3] = {{1, 2, 4}, {1, 3, 1}, {3, 2, 2}, {2, 4, 5}, {3, 4, 8}, {4, 1, 3}};
          for (const auto& l : links) w.costs.setCell(l[1], l[0], std::to_string(l[2]));
        },
        practises);
  }
  std::string fileOf(const std::string& kind, bool* practises) {
    if (kind == "asignación") return assignmentFile(practises);
    if (kind == "transporte") return transportFile(practises);
    return distanceFile(practises);
  }
};

TEST_F(OtherKindsTest, AWholePracticeOfEachKind) {
  for (const char* kind : {"asignación", "transporte", "distancia"}) {
    SCOPED_TRACE(kind);
    // Starting from false, the flag can only be true if save() really looked at the calculated
    // document.
    bool practises = false;
    const std::string file = fileOf(kind, &practises);
    ASSERT_TRUE(practises);
    practiseWithShownAnswers("--practicar '" + file + "'");
  }
}

// The transportation example from a pipe: a wrong amount, another entering cell than
// the method's and its loop, then every answer shown; by Vogel's start the same.
TEST_F(OtherKindsTest, TheTransportationExampleFromAPipe) {
  bool practises = false;
  const std::string file = transportFile(&practises);
  ASSERT_TRUE(practises);
  // The first amounts fill the table from its top left corner: 10, 10, 15, 15, 5, 20, costing 275.
  // The 20 is refused, since Dest 2 wants 25 and already has 10. Cell 3,2 improves by u3 + v2 − 5
  // = 5 + 2 − 5 = 2 a unit. Its loop takes from 2,2 (15) and 3,3 (5), so 5 units move, 3,3 leaves,
  // and the cost falls to 275 − 5 × 2 = 265.
  const Outcome run = practise("--practicar '" + file + "'",
                               {"10", "10", "20", "15", "15", "5", "20", "275", "u1=0 u2=3 u3=5 v1=3 v2=2 v3=-1 v4=0",
                                "no", "3,2", "3,2 + 2,2 - 2,3 + 3,3 -", "5", "3,3", "265"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Lines lines = run.lines();
  ASSERT_GE(lines.size(), 6u) << run.out;
  EXPECT_EQ(lines[0],
            "Pregunta 1: ¿Cuánto recibe la celda (Orig 1, Dest 1) en la solución inicial? (un número, como «20» o "
            "«12,5»)");
  EXPECT_NE(run.out.find("Incorrecto: es más de lo que a Dest 2 le falta recibir (15).\n"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("Correcto. El método elige (Orig 3, Dest 1), la de mayor u + v − G (6); la suya también "
                         "mejora (2). Se sigue desde (Orig 3, Dest 2).\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("Correcto. Costo total: 265.\n"), std::string::npos) << run.out;
  // The corrected 20 costs no point; the question missing from the score is the fifteenth, still
  // open when the input ends.
  EXPECT_EQ(lines.back(), "Puntaje: 14 de 15") << run.out;
  practiseWithShownAnswers("--practicar '" + file + "' --metodo vogel");
  const Outcome vogel = practise("--practicar '" + file + "' --metodo vogel", {"mostrar"});
  EXPECT_NE(vogel.out.find("Pregunta 1: ¿Cuánto recibe la celda "), std::string::npos) << vogel.out;
}

// Costs of 1E30 and 1E-30 have no common decimal scale within the exact
// arithmetic of the steps: the problem calculates, but has nothing to practise.
TEST_F(OtherKindsTest, AProblemWithoutQuestionsIsRefusedWithExitOne) {
  // Starting from true, the flag can only become false through save(), the reverse of the tests
  // that expect questions.
  bool practises = true;
  const std::string file = save<TransportWindow>(
      "escalas.trp",
      [](TransportWindow& w) {
        w.originCount.setText("2");
        w.destinationCount.setText("2");
        for (int k = 0; k < 2; ++k) {
          w.costs.setCell(0, k + 2, "10");
          w.costs.setCell(k + 2, 0, "10");
        }
        const char* const costs[2][2] = {{"1E30", "1E-30"}, {"2", "3"}};
        for (int i = 0; i < 2; ++i)
          for (int j = 0; j < 2; ++j) w.costs.setCell(j + 2, i + 2, costs[i][j]);
      },
      &practises);
  ASSERT_FALSE(practises);
  const Outcome run = practise("--practicar '" + file + "'", {"mostrar"});
  EXPECT_EQ(run.status, 1);
  // The refusal comes before any question: standard output stays empty and the reason goes to
  // standard error alone.
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("escalas.trp: los pasos de este problema no se pueden practicar: "), std::string::npos)
      << run.err;
}

}  // namespace
}  // namespace nodra
