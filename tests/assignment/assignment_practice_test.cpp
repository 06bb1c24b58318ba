/*
 * Plays a student of the Hungarian method against the practice engine and checks the verdicts, the
 * explanations and the steps that the answers unlock. A cost grid goes through PracticeOf, which
 * reads the problem and its labels and builds an engine; a test then calls the engine's check
 * directly or hands the engine to a PracticeSession, which words the replies and keeps the score.
 * A wrong answer leaves the engine at its question, so Take replays right answers in order to
 * reach a later one. RandomStudent carries its own matrix from question to question, and where it
 * ends is compared with LEMON's optimum. The last tests take the reading of decimals and the
 * marking of zeros by themselves.
 */
#include "assignment/assignment_practice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "assignment/assignment_document.h"
#include "assignment/assignment_instances.h"
#include "assignment/assignment_steps.h"
#include "assignment/practice_reading.h"
#include "assignment/practice_zeros.h"
#include "workspace/practice.h"

namespace nodra::assignment {
namespace {

using testing::CostTable;
using testing::ParseTable;

// The labels are read for the n x n square, not for the servers x tasks of the problem: with 3
// servers and 2 tasks the questions also speak of a third, dummy column, which needs a name.
std::unique_ptr<PracticeEngine> PracticeOf(const CostTable& t, Objective objective) {
  const int n = std::max(t.servers, t.tasks);
  const AssignmentProblem problem = ReadAssignment(t.tasks, t.servers, objective, t.cellText()).problem;
  return MakeAssignmentPractice(problem, ReadAssignmentLabels(n, n, t.cellText()));
}

std::unique_ptr<PracticeEngine> PracticeOf(const std::string& grid, Objective objective = Objective::Minimize) {
  return PracticeOf(ParseTable(grid), objective);
}

// The textbook example: reductions 1 0 2 and 1 0 0, stars (1,2) and (3,1), one
// covering step (row 3 and column 2, h = 1), then (1,2), (2,1), (3,3) of cost 5.
constexpr const char* kThree = "4,1,3/2,0,5/3,2,2";

// Answers `answers` in turn, each expected right.
void Take(PracticeEngine& e, const std::vector<std::string>& answers) {
  // A failed ASSERT leaves only this helper, not the test that called it, so a test whose
  // preparation fails goes on and usually reports more failures after the first.
  for (const std::string& a : answers) {
    ASSERT_FALSE(e.finished());
    const AnswerCheck c = e.check(a);
    ASSERT_EQ(c.verdict, Verdict::Right) << e.question().text << " «" << a << "»: " << c.explanation;
  }
}

std::vector<std::string> Titles(const StepsDocument& d) {
  std::vector<std::string> titles;
  for (int k = 0; k < d.stepCount(); ++k) titles.push_back(d.stepTitle(k));
  return titles;
}

// Compares the whole text of a key line, so "Costo total: 5" is not satisfied by a line with a
// cost of 53.
bool HasKey(const Step& step, const std::string& line) {
  return std::any_of(step.blocks.begin(), step.blocks.end(),
                     [&](const StepBlock& b) { return b.kind == StepBlock::Kind::KeyLine && b.text == line; });
}

// The pointer refers into the blocks of `step`, so the caller must keep that Step alive in a
// variable while using it. Null when the step has no table.
const StepTable* LastTable(const Step& step) {
  const StepTable* last = nullptr;
  for (const StepBlock& b : step.blocks)
    if (b.kind == StepBlock::Kind::Table) last = &b.table;
  return last;
}

// The questions of the textbook example in order, and what each accepts in every
// form, what it refuses and why, and what it cannot read.
struct Case {
  std::string answer;
  Verdict verdict;
  std::string explanation;  // a part of it; "" to skip
};

// One question of the example, the way to reach it and the answers to try there. The size of
// `before` is the number of questions already answered.
struct QuestionCases {
  std::vector<std::string> before;  // right answers that lead to the question
  std::string questionPart;
  std::vector<Case> cases;
};

// Walks the matrix 2 0 2 / 1 0 5 / 0 0 0 left by the two reductions through one covering step.
// With row 3 and column 2 covered, the smallest uncovered element is the 1 in (Serv 2, Tarea 1),
// and the adjustment gives 1 0 1 / 0 0 4 / 0 1 0, whose zeros hold a full assignment of cost 1 + 2
// + 2 = 5.
TEST(AssignmentPractice, EachQuestionOfTheTextbookExampleInEveryForm) {
  // The same characters mean different things by question: "1,2" is the pair of row 1 and column 2
  // where zeros or pairs are asked, while "1,0" and "0,5" are decimals where a number is asked. In
  // the last two entries "1,2 2,1 3,3" answers the marking of zeros after the adjustment, and its
  // repetition answers the optimal assignment.
  const std::vector<QuestionCases> questions = {
      {{},
       "menor elemento de cada fila",
       {{"1 0 2", Verdict::Right, "Se resta a cada fila"},
        {"1; 0; 2", Verdict::Right, ""},
        {"Serv 3: 2; Serv 1: 1; Serv 2: 0", Verdict::Right, ""},
        {"S1 1 S2 0,0 S3 2", Verdict::Right, ""},
        {"1 0 3", Verdict::Wrong, "la fila Serv 3 tiene mínimo 2, no 3"},
        {"4 2 3", Verdict::Wrong, "la fila Serv 1 tiene mínimo 1, no 4, la fila Serv 2 tiene mínimo 0, no 2"},
        {"1 0", Verdict::Wrong, "hay 2 números y 3 filas"},
        {"Serv 1: 1; Serv 2: 0", Verdict::Wrong, "falta la fila Serv 3"},
        {"", Verdict::Unreadable, "no se entiende «»: se espera 3 números"},
        {"uno cero dos", Verdict::Unreadable, "no se entiende «uno cero dos»"},
        {"\xff\xfe\x01", Verdict::Unreadable, "no se entiende «???»"},
        {std::string(70, 'a') + "\xc3\xa1", Verdict::Unreadable, "«" + std::string(60, 'a') + "…»"},
        {std::string(5000, '9'), Verdict::Wrong, ""}}},
      {{"1 0 2"},
       "menor elemento de cada columna",
       {{"1 0 0", Verdict::Right, "cada fila y cada columna tiene un cero"},
        {"Tarea 1: 1, Tarea 2: 0, Tarea 3: 0", Verdict::Right, ""},
        {"2 1 0", Verdict::Wrong, "la columna Tarea 1 tiene mínimo 1, no 2"}}},
      {{"1 0 2", "1 0 0"},
       "qué ceros quedan marcados",
       {{"(Serv 1, Tarea 2); (Serv 3, Tarea 1)", Verdict::Right, "Quedan 2 ceros marcados de 3."},
        {"3,1 1,2", Verdict::Right, ""},
        {"S1 T2 y S3 T1", Verdict::Right, ""},
        {"fila Serv 1 columna Tarea 2; fila 3 columna 1", Verdict::Right, ""},
        {"(Serv 2, Tarea 2); (Serv 3, Tarea 3)", Verdict::Right,
         "El método marca (Serv 1, Tarea 2) y (Serv 3, Tarea 1), siempre en la línea con menos ceros libres; los "
         "suyos también son válidos"},
        {"1,1 3,3", Verdict::Wrong, "(Serv 1, Tarea 1) no es un cero: vale 2"},
        {"1,2 2,2", Verdict::Wrong, "(Serv 1, Tarea 2) y (Serv 2, Tarea 2) están en la misma columna, Tarea 2"},
        {"3,1 3,3", Verdict::Wrong, "están en la misma fila, Serv 3"},
        {"1,2", Verdict::Wrong, "el cero de (Serv 3, Tarea 1) quedó libre"},
        {"1,2 4,1", Verdict::Unreadable, "no se entiende «1,2 4,1»"}}},
      {{"1 0 2", "1 0 0", "1,2 3,1"},
       "menor número de líneas",
       {{"fila Serv 3; columna Tarea 2", Verdict::Right, "Son 2 líneas, menos que 3"},
        {"F3 C2", Verdict::Right, ""},
        {"C2 F3", Verdict::Right, ""},
        {"Serv 3, Tarea 2", Verdict::Right, ""},
        {"columna 2 y fila 3", Verdict::Right, ""},
        {"filas 3; columnas 2", Verdict::Right, ""},
        {"columna Tarea 2", Verdict::Wrong, "el cero de (Serv 3, Tarea 1) queda sin cubrir"},
        {"fila Serv 1; fila Serv 2; fila Serv 3", Verdict::Wrong,
         "estas 3 líneas cubren todos los ceros, pero bastan 2"},
        {"3 2", Verdict::Unreadable, "se espera filas y columnas"},
        {"fila", Verdict::Unreadable, ""}}},
      {{"1 0 2", "1 0 0", "1,2 3,1", "F3 C2"},
       "menor elemento que no cubre ninguna línea",
       {{"1", Verdict::Right, "El menor elemento no cubierto es 1, en (Serv 2, Tarea 1)."},
        {"1,0", Verdict::Right, ""},
        {"2", Verdict::Wrong, "el elemento no cubierto de (Serv 2, Tarea 1) es menor que 2"},
        {"0", Verdict::Wrong, "ningún elemento no cubierto vale 0"},
        {"0,5", Verdict::Wrong, "ningún elemento no cubierto vale 0.5"},
        {"1 2", Verdict::Unreadable, ""}}},
      {{"1 0 2", "1 0 0", "1,2 3,1", "F3 C2", "1"},
       "cómo queda la matriz",
       {{"1 0 1 / 0 0 4 / 0 1 0", Verdict::Right, "Los elementos no cubiertos bajan 1"},
        {"1 0 1 0 0 4 0 1 0", Verdict::Right, ""},
        {"1;0;1/0;0;4/0;1;0", Verdict::Right, ""},
        {"1 0 1 / 0 0 5 / 0 1 0", Verdict::Wrong, "(Serv 2, Tarea 3) vale 4, no 5 (no está cubierto: se le resta 1)"},
        {"1 0 1 / 0 0 4 / 0 0 0", Verdict::Wrong,
         "(Serv 3, Tarea 2) vale 1, no 0 (está cubierto por dos líneas: se le suma 1)"},
        {"2 0 1 / 0 0 4 / 0 1 1", Verdict::Wrong,
         "(Serv 1, Tarea 1) vale 1, no 2 (no está cubierto: se le resta 1) y "
         "(Serv 3, Tarea 3) vale 0, no 1 (está cubierto por una sola línea: "
         "no cambia)"},
        {"1 0 1", Verdict::Wrong, "hay 3 números y la matriz tiene 9 (3 × 3)"},
        // Only the cells that change: the uncovered ones and where the lines cross.
        {"(Serv 1, Tarea 1) = 1; (Serv 1, Tarea 3) = 1; (Serv 2, Tarea 1) = 0; (Serv 2, Tarea 3) = 4; "
         "(Serv 3, Tarea 2) = 1",
         Verdict::Right, ""},
        {"S1 T1 1 S1 T3 1 S2 T1 0 S2 T3 4 S3 T2 1 S3 T3 0", Verdict::Right, ""},  // and one that stays
        {"S1 T1 1 S1 T3 1 S2 T1 0 S2 T3 4", Verdict::Wrong,
         "falta (Serv 3, Tarea 2), que cambia (está cubierto por dos líneas: se le suma 1)"},
        {"S1 T1 1 S1 T3 1 S2 T1 0 S2 T3 4 S3 T2 1 S3 T1 5", Verdict::Wrong,
         "(Serv 3, Tarea 1) vale 0, no 5 (está cubierto por una sola línea: no cambia)"},
        {"S1 T1 1 S1 T1 2", Verdict::Wrong, "(Serv 1, Tarea 1) tiene dos valores"},
        {"la matriz", Verdict::Unreadable, ""}}},
      {{"1 0 2", "1 0 0", "1,2 3,1", "F3 C2", "1", "1 0 1 / 0 0 4 / 0 1 0", "1,2 2,1 3,3"},
       "asignación óptima",
       {{"Serv 1 Tarea 2; Serv 2 Tarea 1; Serv 3 Tarea 3", Verdict::Right, "Es la asignación de los ceros marcados."},
        {"(S3, T3) (S1, T2) (S2, T1)", Verdict::Right, ""},
        {"1,1 2,2 3,3", Verdict::Wrong, "esa asignación cuesta 6; hay otra que cuesta menos"},
        {"1,2 2,1", Verdict::Wrong, "falta asignar la fila Serv 3"},
        {"1,2 2,2 3,3", Verdict::Wrong, "la columna Tarea 2 está en dos parejas"},
        {"1,2 1,1 3,3", Verdict::Wrong, "la fila Serv 1 está en dos parejas"},
        {"", Verdict::Unreadable, "se espera las parejas fila-columna"}}},
      {{"1 0 2", "1 0 0", "1,2 3,1", "F3 C2", "1", "1 0 1 / 0 0 4 / 0 1 0", "1,2 2,1 3,3", "1,2 2,1 3,3"},
       "costo total",
       {{"5", Verdict::Right, "El costo total es 5."},
        {"5,00", Verdict::Right, ""},
        {"0", Verdict::Wrong, "0 no es el costo total"},
        {"cinco", Verdict::Unreadable, ""}}},
  };
  for (const QuestionCases& q : questions)
    for (const Case& c : q.cases) {
      // A new engine for each case: a right answer moves the engine to the next question, so a
      // shared one would put the following cases to the wrong question.
      std::unique_ptr<PracticeEngine> e = PracticeOf(kThree);
      ASSERT_TRUE(e);
      Take(*e, q.before);
      // Guards the call to question() below: the answers in `before` must not have ended the
      // practice already.
      ASSERT_FALSE(e->finished());
      EXPECT_NE(e->question().text.find(q.questionPart), std::string::npos) << e->question().text;
      const AnswerCheck check = e->check(c.answer);
      EXPECT_EQ(check.verdict, c.verdict) << q.questionPart << " «" << c.answer << "»: " << check.explanation;
      EXPECT_NE(check.explanation.find(c.explanation), std::string::npos)
          << q.questionPart << " «" << c.answer << "»: " << check.explanation;
    }
}

// Whatever arrives at any question, the engine answers it and stays at the question.
TEST(AssignmentPractice, AnyInputAtAnyQuestionIsAnsweredWithoutHarm) {
  // The seed is fixed, so a failure on the random bytes comes back on the next run.
  std::mt19937_64 rng(5);
  std::string noise(20000, ' ');
  // Bytes of any value, zeros and broken UTF-8 among them; the string holds its length, so a zero
  // byte does not cut it short.
  for (char& c : noise) c = char(rng() % 256);
  std::string manyCells;
  for (int k = 0; k < 5000; ++k) manyCells += "1,2 ";
  // Each input must be wrong or unreadable at all nine questions, since the loop below puts every
  // one to every question. The twelve zeros, for instance, fit neither the 3 minima nor the 9
  // cells of the matrix. An input added here must keep to that, or the engine would move on early.
  const std::vector<std::string> inputs = {"",
                                           "   ",
                                           noise,
                                           manyCells,
                                           "1e999999 1e-999999 -0",
                                           "∞ → ≤",
                                           "(((((",
                                           "fila fila columna",
                                           "Serv Serv Tarea",
                                           std::string(100000, '1'),
                                           "y y y",
                                           "0 0 0 0 0 0 0 0 0 0 0 0"};
  // The right answers to the nine questions in order, each given once the inputs above have been
  // refused there.
  const std::vector<std::string> right = {
      "1 0 2", "1 0 0", "1,2 3,1", "F3 C2", "1", "1 0 1 / 0 0 4 / 0 1 0", "1,2 2,1 3,3", "1,2 2,1 3,3", "5"};
  std::unique_ptr<PracticeEngine> e = PracticeOf(kThree);
  for (const std::string& next : right) {
    // A copy of the text, because it is compared after every check and used in the message once
    // the right answer has moved the engine on.
    const std::string asked = e->question().text;
    for (const std::string& input : inputs) {
      const AnswerCheck c = e->check(input);
      EXPECT_NE(c.verdict, Verdict::Right) << asked << " «" << input.substr(0, 30) << "»";
      EXPECT_FALSE(c.explanation.empty());
      // The same question text after each input shows that a refused answer does not advance the
      // practice.
      EXPECT_EQ(e->question().text, asked);
    }
    ASSERT_EQ(e->check(next).verdict, Verdict::Right) << asked;
  }
  EXPECT_TRUE(e->finished());
}

// The help page's example, line by line.
TEST(AssignmentPractice, TheHelpPagesSessionOnTheTextbookExample) {
  // The session takes over the engine, so from here on everything goes through the session.
  PracticeSession session(PracticeOf(kThree));
  // Ten lines for nine questions: "columna Tarea 2" is refused and the same question is answered
  // by the next line. The zeros chosen, (2,2) and (3,3), are not the method's, yet the fewest
  // lines are still row 3 and column 2, so the later answers do not change.
  const std::vector<std::pair<std::string, std::string>> lines = {
      {"1 0 2", "Correcto. Se resta a cada fila su menor elemento."},
      {"1 0 0", "Correcto. Se resta a cada columna su menor elemento: ahora cada fila y cada columna tiene un cero."},
      {"S2 T2; S3 T3",
       "Correcto. El método marca (Serv 1, Tarea 2) y (Serv 3, Tarea 1), siempre en la línea con menos ceros libres; "
       "los suyos también son válidos. Quedan 2 ceros marcados de 3."},
      {"columna Tarea 2", "Incorrecto: el cero de (Serv 3, Tarea 1) queda sin cubrir."},
      {"F3 C2", "Correcto. Son 2 líneas, menos que 3: todavía no hay una asignación con ceros."},
      {"1", "Correcto. El menor elemento no cubierto es 1, en (Serv 2, Tarea 1)."},
      {"1 0 1 / 0 0 4 / 0 1 0", "Correcto. Los elementos no cubiertos bajan 1 y aparece al menos un cero nuevo."},
      {"1,2 2,1 3,3",
       "Correcto. Quedan 3 ceros marcados de 3. Hay un cero marcado en cada fila y en cada columna: esa es una "
       "asignación óptima."},
      {"Serv 1 Tarea 2; Serv 2 Tarea 1; Serv 3 Tarea 3", "Correcto. Es la asignación de los ceros marcados."},
      {"5", "Correcto. El costo total es 5."},
  };
  // The whole reply is compared, so a change of wording or punctuation in an explanation fails
  // here.
  for (const auto& [line, reply] : lines) EXPECT_EQ(session.reply(line).text, reply) << line;
  EXPECT_TRUE(session.finished());
  // The refused line costs nothing: the question counts as right once it is answered correctly,
  // which makes 9 of 9 and not 9 of 10.
  EXPECT_EQ(session.score(), "Puntaje: 9 de 9");
  EXPECT_EQ(session.summary(), "Puntaje: 9 de 9\nNinguna pregunta necesitó Pista ni Mostrar.\n");
}

// The method's own answers drive every example to its end: each is accepted, the
// steps reached grow one question at a time and never show the end before it.
struct Example {
  // A problem written as for ParseTable, with what the end of its practice must show.
  std::string grid;
  Objective objective;
  // Each title must be among the steps at the end, at any place; an empty list asks for none.
  std::vector<std::string> lastTitles;  // the last steps at the end
  std::string totalLine;                // the key line of the total, "" when infeasible
};

TEST(AssignmentPractice, TheMethodsAnswersReachTheEndOfEveryExample) {
  // Beside plain squares the list has 3 servers for 2 tasks and the reverse, where a dummy line
  // fills the square; benefits to maximize (9 + 7 = 16); decimals (3.25 + 0.5 = 3.75); a grid that
  // needs an exchange along alternating paths; and one whose first server has no allowed pair, so
  // that it ends as infeasible.
  const std::vector<Example> examples = {
      {kThree, Objective::Minimize, {"Asignación óptima", "Precios duales"}, "Costo total: 5"},
      {"10,19,8,15/10,18,7,17/13,16,9,14/12,19,8,18", Objective::Minimize, {"Precios duales"}, "Costo total: 49"},
      {"9,2,7,8/6,4,3,7/5,8,1,8/7,6,9,4", Objective::Minimize, {"Paso 1: ceros marcados"}, "Costo total: 13"},
      {"0,0,0/0,0,0/0,0,0", Objective::Minimize, {}, "Costo total: 0"},
      {"1,2/3,4/5,6", Objective::Minimize, {}, "Costo total: 5"},
      {"2,3,1/4,1,2", Objective::Minimize, {}, "Costo total: 2"},
      {"5,9/7,3", Objective::Maximize, {}, "Beneficio total: 16"},
      {"1,x/x,1", Objective::Minimize, {}, "Costo total: 2"},
      {"12.5,3.25/0.5,7", Objective::Minimize, {}, "Costo total: 3.75"},
      {"0,0,2,0,0/2,0,0,2,1/0,2,0,2,1/0,2,0,2,2/1,2,2,1,1",
       Objective::Minimize,
       {"Paso 1: intercambio en caminos alternantes"},
       "Costo total: 1"},
      {"1,x,x/x,1,x/5,5,1", Objective::Maximize, {}, "Beneficio total: 3"},
      {"x,x/1,1", Objective::Minimize, {"Problema infactible"}, ""},
  };
  for (const Example& ex : examples) {
    SCOPED_TRACE(ex.grid);
    PracticeSession session(PracticeOf(ex.grid, ex.objective));
    ASSERT_FALSE(session.finished());
    // The number of steps before any answer, kept to see that later answers never take a step
    // away.
    int steps = session.engine()->stepsSoFar().stepCount();
    EXPECT_EQ(steps, 1);  // the costs only
    while (!session.finished()) {
      // Read before each answer: while questions remain, the titles must not give away that the
      // problem is solved or infeasible.
      const std::vector<std::string> titles = Titles(session.engine()->stepsSoFar());
      for (const char* end : {"Asignación óptima", "Precios duales", "Problema infactible"})
        EXPECT_EQ(std::count(titles.begin(), titles.end(), end), 0) << end;
      // Mostrar gives the method's answer and goes on to the next question, which is what moves
      // this loop to its end.
      const PracticeReply reply = session.show();
      ASSERT_EQ(reply.kind, PracticeReply::Kind::Shown) << reply.text;
      const int now = session.engine()->stepsSoFar().stepCount();
      // Not strictly greater, since an answer may add to the step already shown instead of opening
      // a new one.
      EXPECT_GE(now, steps);
      steps = now;
      // Ends the test if the practice keeps asking and never finishes.
      ASSERT_LT(session.askedCount(), 200);
    }
    // Answers that were shown earn nothing, while each question still counts in the second number.
    EXPECT_EQ(session.score(), "Puntaje: 0 de " + std::to_string(session.askedCount()));
    const StepsDocument done = session.engine()->stepsSoFar();
    const std::vector<std::string> titles = Titles(done);
    for (const std::string& t : ex.lastTitles) EXPECT_NE(std::find(titles.begin(), titles.end(), t), titles.end()) << t;
    if (!ex.totalLine.empty()) {
      ASSERT_EQ(titles.back(), "Precios duales");
      // The dual prices close the document of a solved problem, so the total stands in the step
      // before the last.
      EXPECT_TRUE(HasKey(done.step(done.stepCount() - 2), ex.totalLine));
      const Step prices = done.step(done.stepCount() - 1);
      ASSERT_FALSE(prices.blocks.empty());
      // The last line of the dual prices must conclude that the assignment is optimal.
      EXPECT_NE(prices.blocks.back().text.find("es óptima"), std::string::npos) << prices.blocks.back().text;
    } else {
      EXPECT_EQ(titles.back(), "Problema infactible");
    }
  }
}

TEST(AssignmentPractice, AnotherMinimalCoverIsTakenAndTheAdjustmentFollowsIt) {
  // Rows 3 and 4 compete for column 3: three stars, covers {F1, F2, C3} (the method's
  // labelling) and {F1, C2, C3}.
  const char* grid = "0,5,5,0/5,0,5,5/5,5,0,5/5,5,0,5";
  // Neither reduction changes this grid, as each row and column already has a zero. Row 4 has its
  // only zero in column 3, taken by row 3, so no more than three zeros can be marked.
  std::unique_ptr<PracticeEngine> e = PracticeOf(grid);
  Take(*e, {"0 0 0 0", "0 0 0 0", "1,1 2,2 3,3"});
  // Labelling starts at row 4, which has no star, goes to column 3 and from its star to row 3. The
  // lines are the rows left without a label, 1 and 2, and the labelled column 3.
  EXPECT_EQ(e->methodAnswer(), "filas Serv 1 y Serv 2; columna Tarea 3");
  // Row 1, column 2 and column 3 hold every zero as well, with the same three lines, so this cover
  // is equally minimal.
  const AnswerCheck other = e->check("fila Serv 1; columnas Tarea 2, Tarea 3");
  ASSERT_EQ(other.verdict, Verdict::Right) << other.explanation;
  EXPECT_NE(other.explanation.find("El método, que rotula filas y columnas, cubre con filas Serv 1 y Serv 2; columna "
                                   "Tarea 3; las suyas también cubren todos los ceros con 3 líneas"),
            std::string::npos)
      << other.explanation;
  // Under either cover the smallest uncovered element is 5; the two only part at the next
  // question.
  Take(*e, {"5"});
  // Uncovered: rows 2 to 4 in columns 1 and 4; covered twice: row 1 in columns 2 and 3.
  EXPECT_EQ(e->methodAnswer(), "0 10 10 0 / 0 0 5 0 / 0 5 0 0 / 0 5 0 0");
  // This is the matrix that the method's cover of rows 1 and 2 and column 3 would give, for
  // example 5 + 5 = 10 in row 2, column 3. It must be refused now, because the student's lines
  // were accepted and the adjustment has to follow them.
  EXPECT_EQ(e->check("0 5 10 0 / 5 0 10 5 / 0 0 0 0 / 0 0 0 0").verdict, Verdict::Wrong);
  Take(*e, {"0 10 10 0 / 0 0 5 0 / 0 5 0 0 / 0 5 0 0"});
  // The practice goes on from there to an optimum of cost 5.
  PracticeSession session(std::move(e));
  while (!session.finished()) ASSERT_EQ(session.show().kind, PracticeReply::Kind::Shown);
  // The accepted cover must also appear in the steps: they show the student's lines, not the
  // method's.
  const StepsDocument steps = session.engine()->stepsSoFar();
  const Step step1 = steps.step(3);
  EXPECT_EQ(step1.title, "Paso 1: cobertura y ajuste");
  EXPECT_TRUE(HasKey(step1, "Líneas de cobertura (3): fila Serv 1; columnas Tarea 2 y Tarea 3"));
  EXPECT_TRUE(HasKey(steps.step(steps.stepCount() - 2), "Costo total: 5"));
}

TEST(AssignmentPractice, MarksThatCanBeBetteredAreCompletedAlongAlternatingPaths) {
  // After the reductions the zeros allow five stars; greedy starring stops at four.
  const char* grid = "0,0,2,0,0/2,0,0,2,1/0,2,0,2,1/0,2,0,2,2/1,2,2,1,1";
  // Only row 5 has a minimum above 0: 1 2 2 1 1 becomes 0 1 1 0 0, and then each column has a
  // zero.
  std::unique_ptr<PracticeEngine> e = PracticeOf(grid);
  Take(*e, {"0 0 0 0 1", "0 0 0 0 0"});
  // A maximal set of three: no zero is free, yet five fit.
  const AnswerCheck three = e->check("1,2 3,1 5,4");
  EXPECT_EQ(three.verdict, Verdict::Wrong);  // (Serv 2, Tarea 3) is free
  EXPECT_NE(three.explanation.find("el cero de (Serv 2, Tarea 3) quedó libre"), std::string::npos);
  // Row 4 has zeros only in columns 1 and 3, both taken, so no zero is free and the marks are
  // accepted. A fifth fits after an exchange: mark (4,3), move row 2 from column 3 to column 2,
  // and row 1 from column 2 to column 5.
  const AnswerCheck four = e->check("1,2 2,3 3,1 5,4");
  ASSERT_EQ(four.verdict, Verdict::Right) << four.explanation;
  EXPECT_NE(four.explanation.find("Con ellos se pueden marcar más"), std::string::npos) << four.explanation;
  EXPECT_NE(four.explanation.find("quedan 5"), std::string::npos) << four.explanation;
  // Five stars: the assignment is asked next.
  EXPECT_NE(e->question().text.find("asignación óptima"), std::string::npos);
  // The exchange is shown as a step of its own, and no cover is asked for, since the completed
  // marks already give a full assignment.
  const StepsDocument steps = e->stepsSoFar();
  EXPECT_EQ(steps.stepTitle(steps.stepCount() - 1), "Paso 1: intercambio en caminos alternantes");
  // The total is 1 although all marked elements are 0 in the reduced matrix: it is counted with
  // the costs of the grid, where row 5 costs 1.
  Take(*e, {e->methodAnswer(), "1"});
  EXPECT_TRUE(e->finished());
}

TEST(AssignmentPractice, MistakesBeyondTheNamedOnesAreCountedAsErrors) {
  // Row minima 1, 3, 5, 7; four wrong: three named, the fourth counted, never read as a number.
  PracticeSession session(PracticeOf("1,2,3,4/3,4,5,6/5,6,7,8/7,8,9,10"));
  // Four numbers for four rows, so the answer is readable and each number is judged by itself. The
  // whole text is compared, including the singular "1 error".
  EXPECT_EQ(session.reply("0 0 0 0").text,
            "Incorrecto: la fila Serv 1 tiene mínimo 1, no 0, la fila Serv 2 tiene mínimo 3, no 0, la fila Serv 3 "
            "tiene mínimo 5, no 0 y 1 error más.");
}

TEST(AssignmentPractice, AnyOptimalAssignmentIsRightAndTheMarkedOneIsNamed) {
  // 3 servers, 2 tasks: (1,2), (2,1) and (1,1), (2,2) both cost 5.
  std::unique_ptr<PracticeEngine> e = PracticeOf("1,2/3,4/5,6");
  PracticeSession session(std::move(e));
  // Lets the method answer until the assignment is asked; the test is about that question only.
  while (session.question().text.find("asignación óptima") == std::string::npos)
    ASSERT_EQ(session.show().kind, PracticeReply::Kind::Shown);
  EXPECT_NE(session.question().form.find("las de una columna ficticia pueden omitirse"), std::string::npos);
  EXPECT_EQ(session.engine()->methodAnswer(), "(Serv 1, Tarea 2); (Serv 2, Tarea 1)");
  // 1 + 6 = 7, against 2 + 3 = 5 for the marked zeros.
  const PracticeReply wrong = session.reply("Serv 1 Tarea 1; Serv 3 Tarea 2");
  EXPECT_EQ(wrong.text, "Incorrecto: esa asignación cuesta 7; hay otra que cuesta menos.");
  // With more servers than tasks it is the tasks that must all be assigned, so the explanation
  // names the column left over and not the two servers without a task.
  const PracticeReply missing = session.reply("Serv 1 Tarea 1");
  EXPECT_EQ(missing.text, "Incorrecto: falta asignar la columna Tarea 2.");
  // 1 + 4 = 5, the same cost by other pairs. The third pair names the dummy column by its number,
  // which is allowed though not required.
  const PracticeReply other = session.reply("Serv 1 Tarea 1; Serv 2 Tarea 2; Serv 3 columna 3");
  EXPECT_EQ(other.text,
            "Correcto. La de los ceros marcados es (Serv 1, Tarea 2) y (Serv 2, Tarea 1); la suya da el mismo costo "
            "total: también es óptima.");
  EXPECT_EQ(session.reply("5").kind, PracticeReply::Kind::Right);
  const StepsDocument steps = session.engine()->stepsSoFar();
  const Step optimal = steps.step(steps.stepCount() - 2);
  EXPECT_TRUE(HasKey(optimal, "Costo total: 5"));
  // Points into the blocks of `optimal`, which stays alive to the end of the test. Of the tables
  // of that step, the one without a caption lists the chosen pairs.
  const StepTable* chosen = nullptr;
  for (const StepBlock& b : optimal.blocks)
    if (b.kind == StepBlock::Kind::Table && b.table.caption.empty()) chosen = &b.table;
  ASSERT_TRUE(chosen);
  // Row 0 and column 0 are headings, so this is the task of the first pair: Tarea 1 from the
  // student's answer, where the marked zeros would give Tarea 2.
  EXPECT_EQ(chosen->rows[1][1].text, "Tarea 1");  // the student's own pairs
}

TEST(AssignmentPractice, ForbiddenPairsLeadToTheSecondSolveOrToInfeasibility) {
  std::unique_ptr<PracticeEngine> e = PracticeOf("x,x/1,1");
  PracticeSession session(std::move(e));
  // Latched inside the loop: the second solve is over by the time the feasibility question comes,
  // so its titles must be noticed on the way.
  bool second = false;
  while (session.question().text.find("alguna asignación sin parejas prohibidas") == std::string::npos) {
    ASSERT_FALSE(session.finished());
    // rfind from position 0 finds the text only at the very start, which makes it a test for a
    // prefix.
    second = second || session.question().stepTitle.rfind("Segunda resolución: ", 0) == 0;
    ASSERT_EQ(session.show().kind, PracticeReply::Kind::Shown);
  }
  EXPECT_TRUE(second);
  EXPECT_EQ(session.question().stepTitle, "Factibilidad");
  // Neither the unreadable answer nor the wrong "sí" ends the question, so the three replies that
  // follow each other here belong to the same one.
  EXPECT_EQ(session.reply("quizá").text, "Incorrecto: no se entiende «quizá»: se espera «sí» o «no».");
  EXPECT_EQ(session.reply("sí").text, "Incorrecto: no la hay: la fila Serv 1 no tiene ninguna pareja permitida.");
  EXPECT_EQ(session.reply("no").text,
            "Correcto. No la hay: la fila Serv 1 no tiene ninguna pareja permitida. El problema es infactible.");
  EXPECT_TRUE(session.finished());
  const StepsDocument steps = session.engine()->stepsSoFar();
  EXPECT_EQ(steps.stepTitle(steps.stepCount() - 1), "Problema infactible");
  const std::vector<std::string> titles = Titles(steps);
  // The first solve and the second both stay in the document, under a step with this title.
  EXPECT_NE(std::find(titles.begin(), titles.end(), "Segunda resolución"), titles.end());
}

// Lines named "Y" (not the "y" of a list), labels that are numbers in another order:
// the method's answers stay readable and the student's forms mean what they say.
TEST(AssignmentPractice, LabelsOfAnyKindNameTheirLines) {
  // The labels 2, 3, 1 are the numbers of other rows, so they tell whether a name wins over a
  // position.
  for (const std::vector<std::string>& rowLabels :
       {std::vector<std::string>{"X", "Y", "Z"}, std::vector<std::string>{"2", "3", "1"}}) {
    CostTable t = ParseTable(kThree);
    // Column 0 of the grid holds the row headings, and row 0 the headings of the tasks.
    for (int i = 1; i <= 3; ++i) t.grid.set(0, i, rowLabels[std::size_t(i - 1)]);
    std::unique_ptr<PracticeEngine> e = PracticeOf(t, Objective::Minimize);
    Take(*e, {"1 0 2", "1 0 0"});
    const std::string second = rowLabels[1];
    // With the numeric labels this reads "(3, Tarea 2); (1, Tarea 3)" and means rows 2 and 3,
    // where both cells are 0. Taken as positions it would be rows 3 and 1, and (1,3) holds a 2, so
    // the answer would be wrong.
    EXPECT_EQ(e->check("(" + second + ", Tarea 2); (" + rowLabels[2] + ", Tarea 3)").verdict, Verdict::Right);
    // The third row carries the last label, so with the numeric labels "fila 1" is the row in
    // third place.
    EXPECT_EQ(e->methodAnswer(), "fila " + rowLabels[2] + "; columna Tarea 2");
    PracticeSession session(std::move(e));
    while (!session.finished()) ASSERT_EQ(session.show().kind, PracticeReply::Kind::Shown) << rowLabels[0];
  }
}

// A row label the scanner cannot take as a whole ("-2" reads as the number 2) and
// column labels that are other columns' numbers: neither the labels nor "fila 1
// columna 2" name the cells, the short forms do, and Mostrar goes on to the end.
TEST(AssignmentPractice, LabelsThatShadowLineNumbersStillGiveAReadableAnswer) {
  CostTable t = ParseTable(kThree);
  // The first two columns carry each other's number: the column headed "2" stands first and the
  // one headed "1" second.
  const std::vector<std::string> rows{"-2", "Serv 2", "Serv 3"}, columns{"2", "1", "Tarea 3"};
  for (int k = 1; k <= 3; ++k) {
    t.grid.set(0, k, rows[std::size_t(k - 1)]);
    t.grid.set(k, 0, columns[std::size_t(k - 1)]);
  }
  std::unique_ptr<PracticeEngine> e = PracticeOf(t, Objective::Minimize);
  Take(*e, {"1 0 2", "1 0 0"});
  // In this form the numbers are positions, whatever the headings say: F1 C2 is the first row and
  // the second column, headed "1".
  EXPECT_EQ(e->methodAnswer(), "F1 C2; F3 C1");
  PracticeSession session(std::move(e));
  while (!session.finished()) ASSERT_EQ(session.show().kind, PracticeReply::Kind::Shown) << session.prompt();
}

TEST(AssignmentPractice, TheDocumentGivesAPracticeOnlyForItsLastCalculate) {
  AssignmentDocument d;
  // Before any calculation there is no problem to practise, and the pointer is null.
  EXPECT_FALSE(d.practice());
  d.calculate({});
  std::unique_ptr<PracticeEngine> e = d.practice();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->question().stepTitle, "Reducción de filas");
  // A new document has five rows here, each with a smallest element of 0.
  EXPECT_EQ(e->methodAnswer(), "0 0 0 0 0");
  // A changed cell no longer agrees with the calculated result, so the practice is withdrawn until
  // the next calculation.
  d.editCell(1, 1, "3");
  EXPECT_FALSE(d.practice());
}

// Many digits after the point: the units do not fit, nothing to practise.
TEST(AssignmentPractice, CostsBeyondExactUnitsGiveNoPractice) {
  // The engine counts in whole units of the smallest decimal place in use. Ten places give no
  // engine at all, a null pointer that callers must test, while the two places of 1.25 below are
  // fine.
  EXPECT_FALSE(PracticeOf("0.0000000001,1/1,1"));
  EXPECT_TRUE(PracticeOf("0.5,1/1,1.25"));
}

// A student who does the method with choices of their own, drawn at random where
// the method allows more than one, and computes every number independently: each
// answer is taken, and the end is the optimum that LEMON finds.
class RandomStudent {
 public:
  // Copies the table and the numbers but keeps a reference to the generator, which must outlive
  // the student and is shared with the test that draws the problems.
  RandomStudent(const testing::RandomInstance& instance, std::mt19937_64& rng)
      : table_(instance.table), numeric_(instance.numeric), rng_(rng) {}

  // The answer to the question asked, from the student's own matrix.
  std::string answer(const PracticeEngine& e);

 private:
  // The size of the square, dummy lines included; 0 until readStart has filled the matrix.
  int n() const { return int(m_.size()); }
  static long long Units(const std::string& text);
  static std::string Decimal(long long units, bool comma);
  void readStart(const PracticeEngine& e);
  std::vector<std::pair<int, int>> zeros() const;

  CostTable table_;
  testing::NumericProblem numeric_;
  std::mt19937_64& rng_;
  // Filled at the question about row minima and changed by each later reduction and adjustment, so
  // the questions must be answered in order and once each.
  std::vector<std::vector<long long>> m_;  // in ten-thousandths
  // The student's lines, set when the cover is asked and read by the two questions after it. A 1
  // marks a covered line.
  std::vector<char> rowLine_, columnLine_;
  // The smallest uncovered element, kept from its question to the adjustment of the matrix.
  long long h_ = 0;
  // The task index of each server, from 0, dummies included. Set at the question about the
  // assignment and needed for the total.
  std::vector<int> assigned_;
};

// Ten-thousandths exactly: the tables show at most four decimals here.
long long RandomStudent::Units(const std::string& text) {
  const std::size_t point = text.find('.');
  std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  // Pads or cuts to four digits, so that "5" becomes 5000 and "05" becomes 0500: 12.5 gives 12 *
  // 10000 + 5000 = 125000.
  fraction.resize(4, '0');
  const long long whole = std::stoll(text.substr(0, point));
  // The sign comes from the text because the whole part can lose it: "-0.25" has the whole part 0
  // and must still give -2500.
  return whole * 10000 + (text[0] == '-' ? -1 : 1) * std::stoll(fraction);
}

// The reverse of Units for units of 0 or more; the digits after the point are built from a
// remainder that must not be negative.
std::string RandomStudent::Decimal(long long units, bool comma) {
  std::string text = std::to_string(units / 10000);
  long long fraction = units % 10000;
  if (fraction != 0) {
    // Adding 10000 and dropping the first digit keeps the leading zeros: 500 units give "10500",
    // then "0500", and without the zeros at the end "05", hence 0.05.
    std::string digits = std::to_string(fraction + 10000).substr(1);
    while (digits.back() == '0') digits.pop_back();
    text += (comma ? "," : ".") + digits;
  }
  return text;
}

// The matrix a solve starts from, as the steps so far show it last.
void RandomStudent::readStart(const PracticeEngine& e) {
  // Both the document and the step stay in variables here, because the table found below is only a
  // pointer into the step.
  const StepsDocument steps = e.stepsSoFar();
  const Step last = steps.step(steps.stepCount() - 1);
  const StepTable* t = LastTable(last);
  // ASSERT needs a function that returns nothing, which is why the matrix is filled in place and
  // not returned.
  ASSERT_TRUE(t);
  // The first row and the first column of the table are headings; the + 1 in the loop skips them.
  const int size = int(t->rows.size()) - 1;
  m_.assign(std::size_t(size), std::vector<long long>(std::size_t(size)));
  for (int i = 0; i < size; ++i)
    for (int j = 0; j < size; ++j)
      m_[std::size_t(i)][std::size_t(j)] = Units(t->rows[std::size_t(i + 1)][std::size_t(j + 1)].text);
}

// Pairs of row and column from 0, in reading order; the answers add 1 when they write them.
std::vector<std::pair<int, int>> RandomStudent::zeros() const {
  std::vector<std::pair<int, int>> z;
  for (int i = 0; i < n(); ++i)
    for (int j = 0; j < n(); ++j)
      if (m_[std::size_t(i)][std::size_t(j)] == 0) z.emplace_back(i, j);
  return z;
}

// Recognizes the question by a part of its text, so a change of wording in the engine must be
// followed here. Each branch also updates the matrix or the lines that later branches read, so
// asking twice for the same question would, for instance, adjust the matrix twice.
std::string RandomStudent::answer(const PracticeEngine& e) {
  const std::string q = e.question().text;
  // Drawn once for each answer, so that all numbers in it use the same decimal sign.
  const bool comma = rng_() % 2 == 0;
  std::string a;
  if (q.find("menor elemento de cada fila") != std::string::npos) {
    // Reads the starting matrix again whenever row minima are asked: a second solve begins with
    // other values than those the first one left.
    readStart(e);
    for (auto& row : m_) {
      const long long least = *std::min_element(row.begin(), row.end());
      for (long long& x : row) x -= least;
      a += Decimal(least, comma) + "  ";
    }
  } else if (q.find("menor elemento de cada columna") != std::string::npos) {
    // Works on the matrix already reduced by rows, and leaves a zero in each column.
    for (int j = 0; j < n(); ++j) {
      long long least = m_[0][std::size_t(j)];
      for (int i = 1; i < n(); ++i) least = std::min(least, m_[std::size_t(i)][std::size_t(j)]);
      for (int i = 0; i < n(); ++i) m_[std::size_t(i)][std::size_t(j)] -= least;
      a += "C" + std::to_string(j + 1) + ": " + Decimal(least, comma) + "; ";
    }
  } else if (q.find("qué ceros quedan marcados") != std::string::npos) {
    // Any maximal set: the zeros in a random order, each marked when its lines are free.
    std::vector<std::pair<int, int>> z = zeros();
    // The order decides which zeros get marked. The set ends up with no free zero but may be
    // smaller than the largest possible, which the engine accepts and completes by itself.
    std::shuffle(z.begin(), z.end(), rng_);
    std::vector<char> rowUsed(static_cast<std::size_t>(n())), columnUsed(static_cast<std::size_t>(n()));
    for (auto [i, j] : z) {
      if (rowUsed[std::size_t(i)] || columnUsed[std::size_t(j)]) continue;
      rowUsed[std::size_t(i)] = columnUsed[std::size_t(j)] = 1;
      a += std::to_string(i + 1) + "," + std::to_string(j + 1) + " ";
    }
  } else if (q.find("menor número de líneas") != std::string::npos) {
    // Every cover of all zeros, the fewest lines, one of them at random.
    const std::vector<std::pair<int, int>> z = zeros();
    // All covers of the smallest size found so far; one is picked from them at the end. It is
    // never empty then, because the set of all 2n lines covers everything.
    std::vector<unsigned> fewest;
    int best = 2 * n() + 1;
    // Each number is a set of lines: bits 0 to n - 1 are rows, bits n to 2n - 1 columns. For n =
    // 3, row 3 and column 2 are bits 2 and 4, the number 20. The problems here have n up to 5, so
    // at most 1024 sets; 2n must stay below the bits of an unsigned.
    for (unsigned set = 0; set < (1u << (2 * n())); ++set) {
      const int count = std::popcount(set);
      // Equal counts go on, as every cover of the smallest size is wanted, not only the first.
      if (count > best) continue;
      const bool covers = std::all_of(
          z.begin(), z.end(), [&](auto c) { return (set >> c.first & 1) != 0 || (set >> (n() + c.second) & 1) != 0; });
      if (!covers) continue;
      // A smaller cover makes the larger ones collected so far useless.
      if (count < best) fewest.clear(), best = count;
      fewest.push_back(set);
    }
    const unsigned set = fewest[rng_() % fewest.size()];
    rowLine_.assign(std::size_t(n()), 0);
    columnLine_.assign(std::size_t(n()), 0);
    for (int k = 0; k < n(); ++k) {
      // The comma joins both actions under the one condition, so the line is recorded and named
      // together.
      if (set >> k & 1) rowLine_[std::size_t(k)] = 1, a += "F" + std::to_string(k + 1) + " ";
      if (set >> (n() + k) & 1) columnLine_[std::size_t(k)] = 1, a += "columna " + std::to_string(k + 1) + "; ";
    }
  } else if (q.find("menor elemento que no cubre ninguna línea") != std::string::npos) {
    // -1 stands for no element yet. This works because the reduced matrix has no negative
    // elements, and a cover with fewer than n lines always leaves a cell free.
    h_ = -1;
    for (int i = 0; i < n(); ++i)
      for (int j = 0; j < n(); ++j)
        if (!rowLine_[std::size_t(i)] && !columnLine_[std::size_t(j)] &&
            (h_ < 0 || m_[std::size_t(i)][std::size_t(j)] < h_))
          h_ = m_[std::size_t(i)][std::size_t(j)];
    a = Decimal(h_, comma);
  } else if (q.find("cómo queda la matriz") != std::string::npos) {
    for (int i = 0; i < n(); ++i) {
      for (int j = 0; j < n(); ++j) {
        // A reference, so the new value stays in the matrix for the next round of marking as well
        // as in the answer.
        long long& x = m_[std::size_t(i)][std::size_t(j)];
        // Only two kinds of cells change: those under no line lose h and those where two lines
        // cross gain it. A cell under a single line keeps its value, so no element falls below 0.
        if (!rowLine_[std::size_t(i)] && !columnLine_[std::size_t(j)]) x -= h_;
        if (rowLine_[std::size_t(i)] && columnLine_[std::size_t(j)]) x += h_;
        a += Decimal(x, comma) + (comma ? "  " : " ");
      }
      a += "/ ";
    }
  } else if (q.find("asignación óptima") != std::string::npos) {
    // A perfect assignment on the zeros, any of them.
    std::vector<int> perm(static_cast<std::size_t>(n()));
    for (int k = 0; k < n(); ++k) perm[std::size_t(k)] = k;
    std::vector<std::vector<int>> all;
    do {
      bool onZeros = true;
      for (int i = 0; i < n(); ++i) {
        const int j = perm[std::size_t(i)];
        // Being zero is not enough, as a forbidden pair must be refused too. The bounds come first
        // because `numeric_` has no dummy lines: with 2 tasks, isForbidden(0, 2) would read the
        // entry of server 1 and task 0.
        onZeros = onZeros && m_[std::size_t(i)][std::size_t(j)] == 0 &&
                  !(i < numeric_.servers && j < numeric_.tasks && numeric_.isForbidden(i, j));
      }
      if (onZeros) all.push_back(perm);
    } while (std::next_permutation(perm.begin(), perm.end()));
    // EXPECT and a return, since ASSERT cannot stop a function that returns a string; the "?" then
    // fails as an answer in the test.
    EXPECT_FALSE(all.empty());
    if (all.empty()) return "?";
    // Remembered, because the total asked next must be that of the pairs given here.
    assigned_ = all[rng_() % all.size()];
    for (int i = 0; i < n(); ++i)
      if (i < table_.servers && assigned_[std::size_t(i)] < table_.tasks)
        a += "Serv " + std::to_string(i + 1) + " Tarea " + std::to_string(assigned_[std::size_t(i)] + 1) + "; ";
  } else if (q.find("total de la asignación") != std::string::npos) {
    // Added up from the texts of the original grid, not from the reduced matrix, so it is a
    // benefit when maximizing. Servers with a dummy task add nothing.
    long long total = 0;
    for (int i = 0; i < table_.servers; ++i)
      if (assigned_[std::size_t(i)] < table_.tasks) total += Units(table_.at(i, assigned_[std::size_t(i)]));
    a = Decimal(total, comma);
  } else if (q.find("alguna asignación sin parejas prohibidas") != std::string::npos) {
    // Always "no": the reply is then right only if the problem really has no allowed assignment,
    // and the test compares that with LEMON.
    a = "no";
  }
  return a;
}

// The student shares no calculation with the engine beyond the starting matrix it reads from the
// steps. As both the problems and the choices come from one generator, a change in the choices of
// one round changes all later rounds.
TEST(AssignmentPractice, RandomChoicesOfTheStudentEndAtTheOptimum) {
  std::mt19937_64 rng(31);
  int alternatives = 0;
  for (int round = 0; round < 120; ++round) {
    // Sizes from 2 to 5 keep the student's searches over all covers and all assignments short.
    const int servers = 2 + int(rng() % 4), tasks = 2 + int(rng() % 4);
    const Objective objective = rng() % 3 == 0 ? Objective::Maximize : Objective::Minimize;
    // Small integers from 0 to 2 produce many zeros and ties, and so more than one valid answer.
    // Every fourth round also forbids about 30% of the pairs.
    testing::InstanceShape shape{servers, tasks, objective, testing::ValueKind::SmallIntegers,
                                 round % 4 == 0 ? 0.3 : 0.0};
    if (round % 5 == 1) shape.values = testing::ValueKind::Decimals;
    const testing::RandomInstance instance = testing::MakeInstance(shape, rng);
    SCOPED_TRACE("round " + std::to_string(round));
    std::unique_ptr<PracticeEngine> engine = PracticeOf(instance.table, objective);
    ASSERT_TRUE(engine);
    PracticeSession session(std::move(engine));
    RandomStudent student(instance, rng);
    bool infeasible = false;
    while (!session.finished()) {
      const std::string a = student.answer(*session.engine());
      // Only the feasibility question is answered with "no", so the word tells how the practice
      // ended.
      if (a == "no") infeasible = true;
      const PracticeReply reply = session.reply(a);
      // With these words the engine accepts an answer and names its own, different one: other
      // zeros, another cover or another assignment.
      for (const char* named : {"El método marca", "El método, que rotula", "La de los ceros marcados es"})
        alternatives += int(reply.text.find(named) != std::string::npos);
      ASSERT_EQ(reply.kind, PracticeReply::Kind::Right) << session.question().text << " «" << a << "»: " << reply.text;
      ASSERT_LT(session.askedCount(), 400);
    }
    EXPECT_EQ(session.rightCount(), session.askedCount());
    const std::optional<long double> optimum = testing::LemonOptimum(instance.numeric);
    EXPECT_EQ(infeasible, !optimum.has_value());
    // An infeasible problem has no total to compare.
    if (!optimum) continue;
    const StepsDocument steps = session.engine()->stepsSoFar();
    const Step last = steps.step(steps.stepCount() - 2);
    char expected[64];
    // Two decimals are exact, since the random values are whole hundredths.
    std::snprintf(expected, sizeof expected, "%.2Lf", *optimum);
    // The steps show no trailing zeros, so 16.00 must become 16 and 10.50 become 10.5. The point
    // is always there and stops the loop, which keeps the zeros of a whole part such as 100.
    std::string text = expected;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    EXPECT_TRUE(HasKey(last, (objective == Objective::Maximize ? "Beneficio total: " : "Costo total: ") + text))
        << text;
  }
  EXPECT_GT(alternatives, 40);  // the students did choose otherwise than the method
}

// Followed with the method's own answers, the practice draws the lines and finds the
// smallest elements of the steps window's steps, covering step by covering step.
TEST(AssignmentPractice, TheMethodsAnswersRetraceTheStepsWindow) {
  std::mt19937_64 rng(7);
  int compared = 0;
  for (int round = 0; round < 150; ++round) {
    // Sizes from 2 to 7; no search over covers is done here, so they can be larger than for the
    // random student.
    const int servers = 2 + int(rng() % 6), tasks = 2 + int(rng() % 6);
    const Objective objective = rng() % 2 == 0 ? Objective::Maximize : Objective::Minimize;
    const testing::RandomInstance instance = testing::MakeInstance(
        {servers, tasks, objective, round % 2 ? testing::ValueKind::Decimals : testing::ValueKind::SmallIntegers,
         round % 3 == 0 ? 0.25 : 0.0},
        rng);
    const int n = std::max(servers, tasks);
    const CellText cell = instance.table.cellText();
    const AssignmentProblem problem = ReadAssignment(tasks, servers, objective, cell).problem;
    const AssignmentLabels labels = ReadAssignmentLabels(n, n, cell);
    const StepsDocument window = BuildAssignmentSteps(problem, labels);
    const std::vector<std::string> windowTitles = Titles(window);
    // Problems whose steps contain an exchange of marks are left out of the comparison; the count
    // at the end makes sure that enough others remain.
    if (std::any_of(windowTitles.begin(), windowTitles.end(),
                    [](const std::string& t) { return t.find("intercambio") != std::string::npos; }))
      continue;
    std::unique_ptr<PracticeEngine> e = MakeAssignmentPractice(problem, labels);
    ASSERT_TRUE(e);
    while (!e->finished()) ASSERT_EQ(e->check(e->methodAnswer()).verdict, Verdict::Right);
    // Picks the key lines that tell the course of a solve: the covers, the smallest uncovered
    // elements and the total. Titles, tables and other text may differ between the two documents.
    const auto keys = [](const StepsDocument& d) {
      std::vector<std::string> lines;
      for (int k = 0; k < d.stepCount(); ++k)
        for (const StepBlock& b : d.step(k).blocks)
          if (b.kind == StepBlock::Kind::KeyLine &&
              (b.text.rfind("Líneas de cobertura", 0) == 0 || b.text.rfind("Menor elemento no cubierto", 0) == 0 ||
               b.text.rfind("Costo total", 0) == 0 || b.text.rfind("Beneficio total", 0) == 0))
            lines.push_back(b.text);
      return lines;
    };
    // Compares the lists as a whole, so the same lines must come in the same order and number.
    EXPECT_EQ(keys(e->stepsSoFar()), keys(window)) << "round " << round;
    ++compared;
  }
  // Without this the test would pass even if nearly all of the 150 problems were skipped.
  EXPECT_GT(compared, 100);
}

TEST(PracticeReading, DecimalsAsWholeUnits) {
  // Units are the number times ten to the power of `decimals`: 12.5 is 1250 with two places. There
  // is no rounding, so 0.05 with one place has no value. Neither has the number of 18 digits,
  // although it would fit in 64 bits: the accepted range is narrower than the type.
  const struct {
    const char* canonical;
    int decimals;
    std::optional<std::int64_t> units;
  } cases[] = {{"12.5", 2, 1250},
               {"12.5", 1, 125},
               {"0.05", 1, std::nullopt},
               {"-3", 0, -3},
               {"0", 3, 0},
               {"7", 0, 7},
               {"0.5", 0, std::nullopt},
               {"123456789012345678", 0, std::nullopt},
               {"1.25", 9, 1250000000}};
  for (const auto& c : cases) EXPECT_EQ(ToUnits(c.canonical, c.decimals), c.units) << c.canonical << " " << c.decimals;
}

TEST(PracticeZeros, CompletionAndLabellingOnTheStalledExample) {
  // The zeros after the reductions of the example where greedy starring stalls.
  const std::vector<std::string> rows = {"0,0,2,0,0", "2,0,0,2,1", "0,2,0,2,1", "0,2,0,2,2", "0,1,1,0,0"};
  const int n = 5;
  UnitMatrix m(n + 1, n + 1, 0);
  // Each element is a single digit followed by a comma, so the one for column j stands at position
  // 2(j - 1): column 3 is at position 4.
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) m(i, j) = rows[std::size_t(i - 1)][std::size_t(2 * (j - 1))] - '0';
  Stars stars = MethodStars(n, m);
  EXPECT_EQ(StarCount(stars), 4);
  // Every column is labelled: the lines are no cover of fewest lines.
  const CoverLines stalled = LabellingLines(n, m, stars);
  EXPECT_EQ(std::count(stalled.columns.begin(), stalled.columns.end(), 1), n);
  // Changes `stars` in place and returns the paths it exchanged; each path adds one star, so a
  // single one leads from four to five.
  const std::vector<ExchangePath> paths = CompleteStars(n, m, stars);
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(StarCount(stars), 5);
  // Entry i is the column of the star in row i. The exchange must leave every star on a zero.
  for (int i = 1; i <= n; ++i) EXPECT_EQ(m(i, stars[std::size_t(i)]), 0);
  // With the largest set of stars the number of lines agrees with it: five of each, which means a
  // full assignment.
  EXPECT_EQ(LabellingLines(n, m, stars).count(), 5);
}

}  // namespace
}  // namespace nodra::assignment
