// The practice of the transportation steps: every question on the textbook example
// with right, wrong and unreadable answers and the forms each accepts; the method's
// own answers giving exactly the steps document; the student's valid alternatives
// (another entering cell, another leaving cell of a tie) carried to a proved optimum
// on random problems; and the document that gives the practice.
#include "transport/transport_practice.h"

#include <gtest/gtest.h>

#include <random>

#include "transport/practice_reading.h"
#include "transport/transport_document.h"
#include "transport_desk.h"
#include "transport_instances.h"
#include "workspace/answer_scanner.h"
#include "workspace/numbers.h"

namespace nodra::transport {
namespace {

using testing::ObjectiveOf;
using testing::TransportDesk;

// What one Calculate leaves behind, as the practice and the steps need it. The pointers are shared
// because an engine may outlive the Solved it came from: the test of the "+3" label builds its
// session from a temporary one.
struct Solved {
  std::shared_ptr<SolvedTransportProblem> problem;
  std::shared_ptr<TransportSolution> solution;
  TransportTrace trace;
};

// Reads the grid, solves it and keeps the pivots in the trace, from which BuildTransportSteps
// later writes the expected document. The marks of forbidden routes go back into the grid before
// RecordSolvedTransport reads it, so the record is taken from the grid with its marks in place.
Solved Solve(TransportDesk& desk, bool maximise) {
  TransportInput in = ReadTransport(desk.reader(), desk.costs.rowCount(), desk.costs.colCount(), ObjectiveOf(maximise));
  EXPECT_EQ(in.status, InputStatus::Ready);
  for (const CellWrite& w : in.forbiddenMarks) desk.costs.setCell(w.col, w.row, w.text);
  Solved s;
  s.problem = std::make_shared<SolvedTransportProblem>(RecordSolvedTransport(in.problem, desk.reader()));
  s.solution = std::make_shared<TransportSolution>(SolveTransport(in.problem, {}, &s.trace));
  return s;
}

// Amounts are separated by spaces and cost rows by "/"; "x" is a forbidden route. Totals that
// differ are allowed, and the missing amount goes to a dummy row or column.
Solved SolveTyped(const char* supplies, const char* demands, const char* costs, bool maximise = false) {
  TransportDesk desk;
  desk.setProblem(supplies, demands, costs);
  return Solve(desk, maximise);
}

// The result can be null, when the numbers have no common decimal scale; a caller with random data
// must test it before use.
std::unique_ptr<PracticeEngine> PracticeOf(const Solved& s, StartRule rule = StartRule::NorthWestCorner) {
  return MakeTransportPractice(s.problem, s.solution, rule);
}

// Tests choose a rule with t % 4, so this list must keep at least four entries, and a fifth would
// not be reached that way.
const StartRule kRules[] = {StartRule::NorthWestCorner, StartRule::LeastCost, StartRule::Vogel, StartRule::Russell};

// The engine after `count` of the method's own answers.
std::unique_ptr<PracticeEngine> PracticeAt(const Solved& s, int count) {
  // Every call starts a new engine and answers from the first question, so what one case does to
  // its engine cannot reach the next. The count must stay below the number of questions the
  // problem asks, or there is no current question to answer.
  std::unique_ptr<PracticeEngine> e = PracticeOf(s);
  for (int k = 0; k < count; ++k) {
    const AnswerCheck c = e->check(e->methodAnswer());
    EXPECT_EQ(c.verdict, Verdict::Right) << "question " << k << ": " << c.explanation;
  }
  return e;
}

// Both totals are 75, so no dummy is added. The corner ships 10, 10, 15, 15, 5 and 20, which costs
// 30 + 20 + 75 + 30 + 20 + 100 = 275. The numbers expected in the tests below follow from these
// three lines.
const char* const kSupplies = "20 30 25";
const char* const kDemands = "10 25 20 20";
const char* const kCosts = "3 2 7 6 / 7 5 2 3 / 2 5 4 5";

// The textbook example's questions in order (minimising): the corner's six cells and
// its total, then the first iteration.
enum Question {
  // Each value is the number of answers that come before the question, which is what PracticeAt
  // takes. The corner has 3 + 4 − 1 = 6 cells, so the total is question 6 counted from 0; a
  // session counts from 1 and calls it question 7.
  kFirstAmount = 0,
  kStartTotal = 6,
  kPotentials = 7,
  kOptimal = 8,
  kEntering = 9,
  kLoop = 10,
  kTheta = 11,
  kLeaving = 12,
  kNewTotal = 13,
};

// Two steps are the same when titles, block kinds, texts, captions and every cell's text and role
// agree. Sizes are compared before anything is indexed, so tables of different shape give false
// instead of a read past the end.
bool Same(const Step& a, const Step& b) {
  if (a.title != b.title || a.blocks.size() != b.blocks.size()) return false;
  for (std::size_t k = 0; k < a.blocks.size(); ++k) {
    const StepBlock &x = a.blocks[k], &y = b.blocks[k];
    if (x.kind != y.kind || x.text != y.text || x.table.caption != y.table.caption) return false;
    if (x.table.rows.size() != y.table.rows.size()) return false;
    for (std::size_t r = 0; r < x.table.rows.size(); ++r) {
      if (x.table.rows[r].size() != y.table.rows[r].size()) return false;
      for (std::size_t c = 0; c < x.table.rows[r].size(); ++c)
        if (x.table.rows[r][c].text != y.table.rows[r][c].text || x.table.rows[r][c].role != y.table.rows[r][c].role)
          return false;
    }
  }
  return true;
}

// A line break closes every line, and tests search with it: "Costo total: 205\n" cannot be found
// inside a total such as 2050.
std::string Keys(const Step& step) {
  std::string keys;
  for (const StepBlock& b : step.blocks)
    if (b.kind == StepBlock::Kind::KeyLine) keys += b.text + "\n";
  return keys;
}

// Kept apart from the key lines, so that a test can tell explanatory prose from a stated result.
std::string Sentences(const Step& step) {
  std::string all;
  for (const StepBlock& b : step.blocks)
    if (b.kind == StepBlock::Kind::Sentence) all += b.text + "\n";
  return all;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(TransportPractice, TheTextbookExampleAsksEachQuestionInTheMethodsOrder) {
  const Solved s = SolveTyped(kSupplies, kDemands, kCosts);
  std::unique_ptr<PracticeEngine> e = PracticeOf(s);
  ASSERT_TRUE(e);
  const char* const amounts[] = {"10", "10", "15", "15", "5", "20"};
  const char* const cells[] = {"(Orig 1, Dest 1)", "(Orig 1, Dest 2)", "(Orig 2, Dest 2)",
                               "(Orig 2, Dest 3)", "(Orig 3, Dest 3)", "(Orig 3, Dest 4)"};
  // Each cell takes the lesser of what its origin has left and what its destination still lacks:
  // min(20, 10) = 10, then min(10, 25) = 10, then min(30, 15) = 15, and so on down to (3,4).
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(e->question().text, std::string("¿Cuánto recibe la celda ") + cells[k] + " en la solución inicial?");
    EXPECT_EQ(e->question().stepTitle, "Solución inicial (esquina noroeste)");
    EXPECT_EQ(e->methodAnswer(), amounts[k]);
    ASSERT_EQ(e->check(amounts[k]).verdict, Verdict::Right);
  }
  EXPECT_EQ(e->question().text, "¿Cuál es el costo total de la solución inicial?");
  EXPECT_EQ(e->check("275").explanation, "Costo total: 275.");
  EXPECT_EQ(e->question().stepTitle, "Iteración 1");
  // With u1 = 0 the basic cells give the rest in a chain: v1 = 3 and v2 = 2 from row 1, u2 = 5 − 2
  // = 3, v3 = 2 − 3 = −1, u3 = 4 + 1 = 5, v4 = 5 − 5 = 0.
  EXPECT_EQ(e->methodAnswer(), "u1=0 u2=3 u3=5; v1=3 v2=2 v3=-1 v4=0");
  ASSERT_EQ(e->check("u1=0 u2=3 u3=5; v1=3 v2=2 v3=-1 v4=0").verdict, Verdict::Right);
  EXPECT_EQ(e->question().text, "¿Es óptima la solución actual?");
  ASSERT_EQ(e->check("no").verdict, Verdict::Right);
  EXPECT_EQ(e->methodAnswer(), "(Orig 3, Dest 1)");
  // The gain of (3,1) is u3 + v1 − G = 5 + 3 − 2 = 6. Asking for the explanation also answers the
  // question, since a right check moves the engine on.
  EXPECT_EQ(e->check("3,1").explanation, "Entra (Orig 3, Dest 1): su u + v − G, 6, es el mayor.");
  EXPECT_EQ(e->methodAnswer(),
            "(Orig 3, Dest 1) +, (Orig 1, Dest 1) −, (Orig 1, Dest 2) +, (Orig 2, Dest 2) −, (Orig 2, Dest 3) +, "
            "(Orig 3, Dest 3) −");
  ASSERT_EQ(e->check(e->methodAnswer()).verdict, Verdict::Right);
  // The cells marked − hold 10, 15 and 5, so θ is 5 and (3,3) is the one emptied.
  EXPECT_EQ(e->methodAnswer(), "5");
  ASSERT_EQ(e->check("5").verdict, Verdict::Right);
  EXPECT_EQ(e->methodAnswer(), "(Orig 3, Dest 3)");
  EXPECT_EQ(e->check("Orig 3, Dest 3").explanation, "Sale (Orig 3, Dest 3).");
  EXPECT_EQ(e->question().text, "¿Cuál es el nuevo costo total?");
  // Each of the 5 units moved saves 6, so the total falls from 275 to 275 − 30 = 245.
  EXPECT_EQ(e->check("245").explanation, "Costo total: 245.");
  // Two more iterations, then the test that finds the plan optimal.
  int asked = 0;
  while (!e->finished()) {
    // The cap turns an engine that never finishes into a failure instead of a test that hangs.
    ASSERT_LT(++asked, 40);
    ASSERT_EQ(e->check(e->methodAnswer()).verdict, Verdict::Right) << e->question().text;
  }
  // A full iteration asks seven questions: potentials, optimality, entering cell, loop, θ, leaving
  // cell and new total. The closing test asks the first two alone, which gives 16 here and 30 for
  // the whole example.
  EXPECT_EQ(asked, 2 * 7 + 2);
}

// Each wrong answer must be met with its own reason, not a general refusal. For instance v4 = 1 is
// refused because (3,4) then adds up to 5 + 1 = 6 against a cost of 5, and cell (2,1) because 3 +
// 3 − 7 = −1.
TEST(TransportPractice, WrongAnswersSayWhatIsWrong) {
  const Solved s = SolveTyped(kSupplies, kDemands, kCosts);
  const struct {
    int question;
    const char* answer;
    const char* said;
  } cases[] = {
      {kFirstAmount, "20", "es más de lo que a Dest 1 le falta recibir (10)."},
      {kFirstAmount, "5",
       "la esquina noroeste da a (Orig 1, Dest 1) lo más que permiten lo que a Orig 1 le queda por "
       "enviar (20) y lo que a Dest 1 le falta recibir (10)."},
      {kFirstAmount, "-3", "una cantidad no puede ser negativa."},
      {kFirstAmount + 2, "35", "es más de lo que a Orig 2 le queda por enviar (30)."},
      {kFirstAmount + 2, "20", "es más de lo que a Dest 2 le falta recibir (15)."},
      {kStartTotal, "270", "no es el costo total"},
      {kPotentials, "u1=0 u2=3 u3=5 v1=3 v2=2 v3=-1 v4=1",
       "en la celda básica (Orig 3, Dest 4), u[Orig 3] + v[Dest 4] debe ser G = 5; con sus valores da 6."},
      {kPotentials, "u1=1 u2=3 u3=5 v1=3 v2=2 v3=-1 v4=0", "u[Orig 1] vale 0"},
      {kPotentials, "u1=0 u2=3 v1=3", "faltan u[Orig 3], v[Dest 2], v[Dest 3] y v[Dest 4]."},
      {kPotentials, "0 3 5 3 2 -1", "se esperaban 7 valores, u de cada origen y v de cada destino; hay 6."},
      {kPotentials, "u1=0 u2=3 u2=3 u3=5 v1=3 v2=2 v3=-1 v4=0", "u[Orig 2] aparece dos veces."},
      {kPotentials, "u1=0 u2=3 u3=5 v1=3 v2=2 v3=-1 v4=0.5", "v[Dest 4] no vale 0.5: los potenciales"},
      {kOptimal, "sí", "hay celdas no básicas con u + v − G positivo"},
      {kEntering, "2,1",
       "la celda (Orig 2, Dest 1) no mejora: su u + v − G es -1 (costo reducido G − u − v = 1); entra una celda "
       "con u + v − G positivo."},
      {kEntering, "2,4", "la celda (Orig 2, Dest 4) no mejora: su u + v − G es 0, de modo que no cambia el costo."},
      {kEntering, "1,1", "la celda (Orig 1, Dest 1) ya es básica."},
      {kLoop, "3,1 + 1,1 - 1,3 +", "la celda (Orig 1, Dest 3) no está en el ciclo: no es básica."},
      {kLoop, "3,1 + 1,1 - 3,4 +", "la celda (Orig 3, Dest 4) no está en el ciclo."},
      {kLoop, "1,1 - 1,2 + 2,2 + 2,3 + 3,3 -", "la celda (Orig 2, Dest 2) va con −: los signos se alternan"},
      {kLoop, "3,1 - 1,1 +", "la celda que entra, (Orig 3, Dest 1), va con +."},
      {kLoop, "1,1 - 1,2 + 2,2 -", "faltan celdas: el ciclo de (Orig 3, Dest 1) pasa por 5 celdas básicas."},
      {kLoop, "1,1 1,1 1,2 2,2 2,3 3,3", "la celda (Orig 1, Dest 1) aparece dos veces."},
      {kTheta, "10",
       "θ es la menor cantidad de las celdas − del ciclo, y otra celda − tiene menos que (Orig 1, Dest 1)."},
      {kTheta, "7", "θ es la menor cantidad en una celda − del ciclo."},
      {kLeaving, "1,2", "la celda (Orig 1, Dest 2) va con +: recibe θ, no puede salir."},
      {kLeaving, "1,1", "la celda (Orig 1, Dest 1) tiene 10, más que θ = 5: al restarle θ no llega a 0."},
      {kLeaving, "3,4", "la celda (Orig 3, Dest 4) no está en el ciclo."},
      {kLeaving, "3,1", "la celda (Orig 3, Dest 1) es la que entra."},
      {kNewTotal, "275", "no es el costo total"},
  };
  for (const auto& c : cases) {
    // A new engine is brought to the question for every case, so no answer is judged in the wake
    // of another.
    std::unique_ptr<PracticeEngine> e = PracticeAt(s, c.question);
    // The question is copied before the answer is given, to be compared with the one the engine
    // holds afterwards.
    const PracticeQuestion before = e->question();
    const AnswerCheck check = e->check(c.answer);
    EXPECT_EQ(check.verdict, Verdict::Wrong) << c.answer;
    EXPECT_TRUE(Has(check.explanation, c.said)) << c.answer << ": " << check.explanation;
    // A wrong answer leaves the question as it was.
    EXPECT_EQ(e->question().text, before.text) << c.answer;
    // The right answer must still be accepted after the wrong one, which shows that the state
    // behind the question, and not just its text, was left alone.
    EXPECT_EQ(e->check(e->methodAnswer()).verdict, Verdict::Right) << c.answer;
  }
}

// Numbers may use a point or a comma and have words around them. A plain list of potentials is
// read as every u, then every v; u1 may be left out since it is 0 by rule. A loop may come in any
// order, with or without signs, and without the entering cell.
TEST(TransportPractice, AnswersAreReadInEveryForm) {
  const Solved s = SolveTyped(kSupplies, kDemands, kCosts);
  const struct {
    int question;
    std::vector<const char*> answers;
  } cases[] = {
      {kFirstAmount, {"10", "10,0", " 10.00 ", "recibe 10"}},
      {kStartTotal, {"275", "Costo total: 275", "275,0", "costo total = 275"}},
      {kPotentials,
       {"u1=0 u2=3 u3=5 v1=3 v2=2 v3=-1 v4=0", "0 3 5 3 2 -1 0", "0 3 5; 3 2 -1 0", "u: 0 3 5; v: 3 2 −1 0",
        "u[Orig 2] = 3, u[Orig 3] = 5, v[Dest 1] = 3, v[Dest 2] = 2, v[Dest 3] = −1, v[Dest 4] = 0",
        "v1=3, v2=2, v3=-1, v4=0, u1=0, u2=3, u3=5", "U1 = 0; U2 = 3; U3 = 5; V1 = 3; V2 = 2; V3 = -1; V4 = 0",
        "u(O2)=3 u(O3)=5 v(D1)=3 v(D2)=2 v(D3)=-1,0 v(D4)=0"}},
      {kOptimal, {"no", "No", "n"}},
      {kEntering, {"Orig 3, Dest 1", "3,1", "O3 D1", "(3; 1)", "entra (Orig 3, Dest 1)", "fila 3 columna 1"}},
      {kLoop,
       {"(Orig 3, Dest 1) +, (Orig 1, Dest 1) −, (Orig 1, Dest 2) +, (Orig 2, Dest 2) −, (Orig 2, Dest 3) +, "
        "(Orig 3, Dest 3) −",
        "Ciclo: 3,1 +, 1,1 −, 1,2 +, 2,2 −, 2,3 +, 3,3 −", "2,2 - 3,3 - 1,1 - 2,3 + 1,2 +", "1,1 1,2 2,2 2,3 3,3",
        "+ 3,1 1,2 2,3; − 1,1 2,2 3,3", "+(1,2) -(1,1) +(2,3) -(3,3) -(2,2)",
        "O1 D1 (−) O1 D2 (+) O2 D2 (−) O2 D3 (+) O3 D3 (−)"}},
      {kTheta, {"5", "θ = 5", "5,0", "theta 5"}},
      {kLeaving, {"Orig 3, Dest 3", "3,3", "sale (Orig 3, Dest 3)", "O3-D3"}},
      {kNewTotal, {"245", "Costo total: 245", "nuevo costo total 245,00"}},
  };
  // Each form gets its own engine, because a right answer moves on to the next question and the
  // following form would be judged against that one.
  for (const auto& c : cases)
    for (const char* answer : c.answers) {
      std::unique_ptr<PracticeEngine> e = PracticeAt(s, c.question);
      const AnswerCheck check = e->check(answer);
      EXPECT_EQ(check.verdict, Verdict::Right) << answer << ": " << check.explanation;
    }
}

TEST(TransportPractice, UnreadableAnswersGiveTheFormAndNeverCrash) {
  const Solved s = SolveTyped(kSupplies, kDemands, kCosts);
  // A number of 30000 digits is far outside any floating-point range, and its length also tests
  // that the reply does not quote an answer in full.
  const std::string huge(30000, '7');
  // Bytes such as FF and FE never occur in UTF-8, so a reader that steps through characters must
  // cope with text that is not valid.
  const std::string binary("\x01\xff\xfe\x80\xc3", 5);
  // The same cell 3000 times, ending in a sign with nothing after it: it exercises both the
  // handling of repeats and the reading of a long list.
  const std::string loopOfNines = [] {
    std::string text;
    for (int k = 0; k < 3000; ++k) text += "1,1 + ";
    return text;
  }();
  // Every one of the 14 kinds of question receives every text. Some texts can be read as a wrong
  // answer for some questions, so the common demand is that none is right; the form is checked
  // just for those found unreadable.
  for (int question = 0; question <= kNewTotal; ++question)
    for (const std::string& answer :
         {std::string(""), std::string("   "), binary, huge, std::string("tres"), std::string("Orig 9, Dest 1"),
          std::string("u1="), std::string("+"), std::string("M M"), std::string("3,"), loopOfNines}) {
      std::unique_ptr<PracticeEngine> e = PracticeAt(s, question);
      const PracticeQuestion q = e->question();
      const AnswerCheck check = e->check(answer);
      ASSERT_NE(check.verdict, Verdict::Right) << question << ": «" << answer.substr(0, 40) << "»";
      if (check.verdict == Verdict::Unreadable) {
        // Finding the phrase at position 0 means that the explanation begins with it.
        EXPECT_EQ(check.explanation.rfind("no se entiende «", 0), 0u) << check.explanation;
        EXPECT_TRUE(Has(check.explanation, "»: " + q.form)) << check.explanation;
        // The bound holds for the answer of 30000 digits too, so the quotation has to be cut short
        // before it goes into the explanation.
        EXPECT_LT(check.explanation.size(), 200 + q.form.size()) << question;
      }
    }
  // Unreadable, not wrong: each question's own form.
  const struct {
    int question;
    const char* answer;
  } unreadable[] = {
      {kFirstAmount, "diez"}, {kPotentials, "u1=0 u2=tres"}, {kOptimal, "quizás"}, {kEntering, "3"}, {kLoop, "3,1 + 1"},
      {kTheta, "θ"},          {kLeaving, "Orig 3"},          {kNewTotal, "costo"}};
  // These are near misses: "3" names a row without a column, "3,1 + 1" breaks off inside its
  // second cell, and "θ" or "costo" carries no number. Calling them wrong would judge something
  // the student has not said.
  for (const auto& c : unreadable) {
    std::unique_ptr<PracticeEngine> e = PracticeAt(s, c.question);
    EXPECT_EQ(e->check(c.answer).verdict, Verdict::Unreadable) << c.answer;
  }
}

// Answers made of the pieces the readers look for, in any order: every one gets a
// verdict, an unreadable one the question's form.
TEST(TransportPractice, AnswersOfRandomPiecesGetAVerdict) {
  const Solved s = SolveTyped(kSupplies, kDemands, kCosts);
  const char* const pieces[] = {"1", "3", ",", ";", "+",   "-",    "−",  "M",  "u",     "v", "=", "Orig", "Dest",
                                " ", "θ", "(", ")", "2,5", "\xff", "sí", "no", "ciclo", "x", "0", "e9"};
  // A fixed seed makes a failing answer come back on the next run.
  std::mt19937_64 rng(3103);
  for (int t = 0; t < 1500; ++t) {
    std::string answer;
    // From 0 to 11 pieces are joined, so the empty answer is among those tried.
    for (int k = int(rng() % 12); k > 0; --k) answer += pieces[rng() % std::size(pieces)];
    std::unique_ptr<PracticeEngine> e = PracticeAt(s, int(rng() % (kNewTotal + 1)));
    // The form is taken before the check, because an answer that happens to be right would replace
    // the question.
    const std::string form = e->question().form;
    const AnswerCheck c = e->check(answer);
    if (c.verdict == Verdict::Unreadable) {
      EXPECT_TRUE(Has(c.explanation, "»: " + form)) << answer;
    } else {
      // Right is a possible verdict for a random answer and is let through; a wrong one must say
      // why.
      EXPECT_FALSE(c.verdict == Verdict::Wrong && c.explanation.empty()) << answer;
    }
  }
}

// The method's own answers, through a session, give exactly the steps document.
TEST(TransportPractice, TheMethodsAnswersGiveTheStepsDocument) {
  // Each row brings in something the plain example lacks. Supplies of 50 against demands of 30
  // need a dummy destination; equal amounts leave a basic cell at 0; a first column made of "x"
  // alone leaves Dest 1 without any route, so no plan exists.
  const struct {
    const char* name;
    const char *supplies, *demands, *costs;
    bool maximise;
  } cases[] = {
      {"textbook", kSupplies, kDemands, kCosts, false},
      {"textbook maximising", kSupplies, kDemands, kCosts, true},
      {"dummy destination", "30 20", "10 10 10", "4 6 3 / 5 2 7", false},
      {"dummy origin", "10 10", "15 15", "1 2 / 2 x", false},
      {"forbidden in the corner", "20 30 10 40 20 20", "30 40 10 30",
       "10 17 1 9 / 5 x 15 20 / 16 2 2 x / 12 x 7 x / 4 19 10 15 / x 20 x 16", false},
      {"decimals", "12.5 7.25 10", "9.75 10 10", "0.1 0.7 2.5 / 0.3 0.2 1.25 / 1.5 0.05 0.4", false},
      {"degenerate", "10 10", "10 10", "1 2 / 3 4", false},
      {"penalty too small: M", "10 10", "10 10", "x 1000 / 1000 0", false},
      {"infeasible", "10 10", "10 10", "x 1 / x 1", false},
      {"maximising with forbidden", "10 10 10", "5 5 10 10", "3 2 x 6 / 7 5 2 3 / 2 x 4 5", true},
  };
  for (const auto& c : cases)
    for (StartRule rule : kRules) {
      const Solved s = SolveTyped(c.supplies, c.demands, c.costs, c.maximise);
      // The expected document is built from the solver's trace, not from the practice, so the two
      // accounts of the method are compared with each other.
      const StepsDocument expected = BuildTransportSteps(*s.problem, *s.solution, s.trace, rule);
      PracticeSession session(PracticeOf(s, rule));
      ASSERT_FALSE(session.finished()) << c.name;
      int asked = 0;
      while (!session.finished()) {
        ASSERT_LT(++asked, 500) << c.name;
        // Never a step not yet reached, nor the solution before the end.
        const StepsDocument so = session.engine()->stepsSoFar();
        ASSERT_LE(so.stepCount(), expected.stepCount()) << c.name;
        for (int k = 0; k < so.stepCount(); ++k) {
          EXPECT_NE(so.stepTitle(k), expected.stepTitle(expected.stepCount() - 1)) << c.name;
          // The last step so far may be half answered and is left out of the comparison; the ones
          // before it are complete and must already equal the final document.
          if (k + 1 < so.stepCount()) {
            EXPECT_TRUE(Same(so.step(k), expected.step(k))) << c.name << " step " << k;
          }
        }
        const PracticeReply r = session.reply(session.engine()->methodAnswer());
        ASSERT_EQ(r.kind, PracticeReply::Kind::Right) << c.name << ": " << session.prompt() << " " << r.text;
      }
      // No hint was asked and nothing was shown, so every question counts: the score is the number
      // asked out of the same number.
      EXPECT_EQ(session.score(), "Puntaje: " + std::to_string(asked) + " de " + std::to_string(asked)) << c.name;
      const StepsDocument done = session.engine()->stepsSoFar();
      ASSERT_EQ(done.stepCount(), expected.stepCount()) << c.name;
      for (int k = 0; k < done.stepCount(); ++k)
        EXPECT_TRUE(Same(done.step(k), expected.step(k))) << c.name << " step " << k << "\n"
                                                          << Keys(done.step(k)) << "--\n"
                                                          << Keys(expected.step(k));
    }
}

// Random sizes and amounts take the engine through dummies, ties and forbidden routes that the
// chosen cases may not combine.
TEST(TransportPractice, TheMethodsAnswersFollowTheStepsOnRandomProblems) {
  using namespace testing;
  std::mt19937_64 rng(3102);
  for (int t = 0; t < 40; ++t) {
    RandomShape shape = RandomShapeOf(rng);
    // Both sizes are drawn again, from 2 to 10, because each pivot costs several questions and the
    // large shapes of RandomShapeOf would make a very long practice.
    shape.m = 2 + int(rng() % 9);
    shape.n = 2 + int(rng() % 9);
    // RandomShapeOf draws from the first five kinds and never gives Equal, so every fourth problem
    // is set to it by hand. The same remainder picks the rule, so those problems start from the
    // north-west corner.
    if (t % 4 == 0) shape.amounts = AmountKind::Equal;
    TransportDesk desk;
    TypeInto(desk, Generate(shape, rng));
    const Solved s = Solve(desk, shape.maximise);
    const std::string name = "problem " + std::to_string(t);
    const StartRule rule = kRules[t % 4];
    std::unique_ptr<PracticeEngine> e = PracticeOf(s, rule);
    if (!e) continue;  // numbers with no common decimal scale: the steps are the window's
    int asked = 0;
    while (!e->finished()) {
      // The cap is generous for a 10 by 10 problem and is there to end a practice that cycles.
      ASSERT_LT(++asked, 5000) << name;
      ASSERT_EQ(e->check(e->methodAnswer()).verdict, Verdict::Right) << name << ": " << e->question().text;
    }
    const StepsDocument expected = BuildTransportSteps(*s.problem, *s.solution, s.trace, rule);
    const StepsDocument done = e->stepsSoFar();
    ASSERT_EQ(done.stepCount(), expected.stepCount()) << name;
    for (int k = 0; k < done.stepCount(); ++k)
      ASSERT_TRUE(Same(done.step(k), expected.step(k))) << name << " step " << k;
  }
}

// With a decimal comma the answers shown and the steps so far write it as the steps do.
TEST(TransportPractice, TheUsersDecimalSymbolIsTheSteps) {
  // The symbol is a setting outside this test, so the point is put back at the end for the tests
  // that follow. The numbers are still typed with points here, which the reading accepts under
  // either symbol.
  SetDecimalSymbol(",");
  const Solved s = SolveTyped("12.5 7.25 10", "9.75 10 10", "0.1 0.7 2.5 / 0.3 0.2 1.25 / 1.5 0.05 0.4");
  std::unique_ptr<PracticeEngine> e = PracticeOf(s);
  // The corner gives min(12.5, 9.75) = 9.75, written with the comma.
  EXPECT_EQ(e->methodAnswer(), "9,75");
  // A whole total carries no symbol, so a single total cannot prove anything; at least one with
  // decimals has to turn up on the way.
  bool commaTotal = false;
  while (!e->finished()) {
    const std::string answer = e->methodAnswer();
    const AnswerCheck c = e->check(answer);
    ASSERT_EQ(c.verdict, Verdict::Right) << answer;
    commaTotal = commaTotal || (Has(c.explanation, "Costo total: ") && Has(c.explanation, ","));
  }
  EXPECT_TRUE(commaTotal);
  const StepsDocument expected = BuildTransportSteps(*s.problem, *s.solution, s.trace);
  const StepsDocument done = e->stepsSoFar();
  ASSERT_EQ(done.stepCount(), expected.stepCount());
  for (int k = 0; k < done.stepCount(); ++k) EXPECT_TRUE(Same(done.step(k), expected.step(k))) << k;
  SetDecimalSymbol(".");
}

// Cell (3,2) improves by 5 + 2 − 5 = 2, less than the 6 of (3,1), and is accepted all the same.
// Its loop gives from (2,2) with 15 and (3,3) with 5, so θ = 5 and the total becomes 275 − 5 × 2 =
// 265.
TEST(TransportPractice, AnotherEnteringCellIsRightAndTheMethodGoesOnFromIt) {
  const Solved s = SolveTyped(kSupplies, kDemands, kCosts);
  std::unique_ptr<PracticeEngine> e = PracticeAt(s, kEntering);
  const AnswerCheck c = e->check("Orig 3, Dest 2");
  ASSERT_EQ(c.verdict, Verdict::Right);
  EXPECT_EQ(c.explanation,
            "El método elige (Orig 3, Dest 1), la de mayor u + v − G (6); la suya también mejora (2). Se sigue desde "
            "(Orig 3, Dest 2).");
  EXPECT_EQ(e->question().text, "¿Qué celdas forman el ciclo de (Orig 3, Dest 2), con sus signos?");
  EXPECT_EQ(e->check("3,2 + 2,2 - 2,3 + 3,3 -").verdict, Verdict::Right);
  EXPECT_EQ(e->check("5").verdict, Verdict::Right);
  EXPECT_EQ(e->check("3,3").verdict, Verdict::Right);
  EXPECT_EQ(e->check("265").explanation, "Costo total: 265.");
  // Its step is in the steps so far, with the student's cell.
  const StepsDocument so = e->stepsSoFar();
  // The four are the table of the problem, the initial solution, the finished Iteración 1 and the
  // iteration now being asked.
  ASSERT_EQ(so.stepCount(), 4);
  EXPECT_EQ(so.stepTitle(2), "Iteración 1");
  EXPECT_TRUE(Has(Keys(so.step(2)), "Entra (Orig 3, Dest 2)\n")) << Keys(so.step(2));
  while (!e->finished()) ASSERT_EQ(e->check(e->methodAnswer()).verdict, Verdict::Right);
  // Another path must end at the same optimum, 205, with the proof of optimality stated.
  const StepsDocument end = e->stepsSoFar();
  const Step last = end.step(end.stepCount() - 1);
  EXPECT_EQ(last.title, "Solución óptima");
  EXPECT_TRUE(Has(Keys(last), "Costo total: 205\n")) << Keys(last);
  EXPECT_TRUE(Has(Sentences(last), "la solución es óptima")) << Sentences(last);
}

// A student who takes any right answer: at each entering and leaving question every
// cell is tried on a replay of the answers so far, and one of the right ones is taken.
class AlternativeStudent {
 public:
  // The Solved is held by reference and used again for every replay, so it must outlive the
  // student. The seed is the student's own, which keeps its choices from shifting the problems
  // drawn by the test.
  AlternativeStudent(const Solved& s, std::uint64_t seed, StartRule rule)
      : s_(s), rule_(rule), rng_(seed), engine_(PracticeOf(s, rule)) {}

  PracticeEngine& engine() { return *engine_; }

  // Answers the current question; false when an answer the engine gave was not right.
  bool answer() {
    const std::string q = engine_->question().text;
    // The two questions are known by their text. If the wording changed, the student would simply
    // follow the method, and the counts checked at the end of the test would stay at 0 and show
    // it.
    const bool entering = q == "¿Qué celda entra en la base?", leaving = q == "¿Qué celda sale de la base?";
    std::string chosen = engine_->methodAnswer();
    if (entering || leaving) {
      std::vector<std::string> right;
      const int m = s_.problem->problem.m, n = s_.problem->problem.n;
      for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n; ++j) {
          // Cells are named by row and column number, which works whatever the labels are and
          // includes a dummy line.
          const std::string cell = "fila " + std::to_string(i) + " columna " + std::to_string(j);
          // The trial runs on a replay because a right answer advances the engine; trying cells on
          // the real one would spend the question at the first accepted cell.
          std::unique_ptr<PracticeEngine> probe = Replay();
          if (probe->check(cell).verdict == Verdict::Right) right.push_back(cell);
        }
      // The method's own cell is among those tried, so an empty list means that the engine refuses
      // even that one.
      if (right.empty()) return false;
      const std::string pick = right[std::size_t(rng_() % right.size())];
      // The method answers with names and the student with numbers, so both are parsed before they
      // are compared. The test for an empty result comes first, since the next line dereferences
      // it.
      if (!ReadCell(engine_->methodAnswer(), Rows(), Cols()) ||
          *ReadCell(pick, Rows(), Cols()) != *ReadCell(engine_->methodAnswer(), Rows(), Cols()))
        ++(entering ? otherEntering : otherLeaving);
      chosen = pick;
    }
    const AnswerCheck c = engine_->check(chosen);
    // The history must hold exactly what the real engine was given, in order; an answer left out
    // would make later replays stop at another question.
    history_.push_back(chosen);
    return c.verdict == Verdict::Right;
  }

  // How often the cell taken was not the method's. The test adds these up to prove that real
  // alternatives were tried.
  int otherEntering = 0, otherLeaving = 0;

 private:
  // Entry 0 of the names is unused and is skipped here, so that the first label stands for row 1.
  // The second list holds the word allowed before a row number.
  LabelSet Rows() const { return {{s_.problem->originNames.begin() + 1, s_.problem->originNames.end()}, {"fila"}}; }
  LabelSet Cols() const {
    return {{s_.problem->destinationNames.begin() + 1, s_.problem->destinationNames.end()}, {"columna"}};
  }
  std::unique_ptr<PracticeEngine> Replay() const {
    // This relies on the engine being deterministic: the same problem, rule and answers lead to
    // the same question.
    std::unique_ptr<PracticeEngine> e = PracticeOf(s_, rule_);
    for (const std::string& a : history_) e->check(a);
    return e;
  }

  const Solved& s_;
  StartRule rule_;
  std::mt19937_64 rng_;
  std::unique_ptr<PracticeEngine> engine_;
  std::vector<std::string> history_;
};

// The number of a total line: "Costo total: 205" -> 205.
Extended TotalIn(const std::string& keys) {
  // "total: " has 7 characters, so the number starts at +7 and runs to the next blank or line
  // break. Without a total line the result is −1.
  const std::size_t at = keys.find("total: ");
  if (at == std::string::npos) return -1;
  return ParseNumber(keys.substr(at + 7, keys.find_first_of(" \n", at + 7) - at - 7)).value;
}

TEST(TransportPractice, TheStudentsAlternativesReachAProvedOptimum) {
  using namespace testing;
  std::mt19937_64 rng(3101);
  int otherEntering = 0, otherLeaving = 0;
  for (int t = 0; t < 60; ++t) {
    // Sizes run from 2 to 5, since the student replays the whole practice for every cell at each
    // entering and leaving question. The remainders of t mix objectives, amounts, balance and
    // forbidden routes at different periods, so they meet in many combinations.
    RandomShape shape;
    shape.m = 2 + int(rng() % 4);
    shape.n = 2 + int(rng() % 4);
    shape.maximise = t % 3 == 1;
    shape.amounts = t % 4 == 0 ? AmountKind::Equal : t % 4 == 1 ? AmountKind::SmallIntegers : AmountKind::Decimals;
    shape.balanced = t % 2 == 0;
    shape.forbiddenPercent = t % 5 == 0 ? 30 : 0;
    shape.decimalCosts = t % 3 == 2;
    const RandomProblem problem = Generate(shape, rng);
    TransportDesk desk;
    TypeInto(desk, problem);
    const Solved s = Solve(desk, shape.maximise);
    const std::string name = "problem " + std::to_string(t);
    AlternativeStudent student(s, 7 + std::uint64_t(t), kRules[t % 4]);
    int asked = 0;
    while (!student.engine().finished()) {
      ASSERT_LT(++asked, 2000) << name;
      // Each answer given was accepted on a replay, so a refusal here would mean that the engine
      // and its replay have parted.
      ASSERT_TRUE(student.answer()) << name << ": " << student.engine().question().text;
    }
    otherEntering += student.otherEntering;
    otherLeaving += student.otherLeaving;
    const StepsDocument end = student.engine().stepsSoFar();
    const Step last = end.step(end.stepCount() - 1);
    // The judge is LEMON, working from the generated integers; it knows nothing of the path the
    // student took.
    const std::optional<long double> optimum = LemonTransport(problem).run();
    if (!optimum) {
      EXPECT_EQ(last.title, "Sin solución factible") << name;
      continue;
    }
    EXPECT_EQ(last.title, "Solución óptima") << name;
    EXPECT_TRUE(Has(Sentences(last), "la solución es óptima")) << name << "\n" << Sentences(last);
    // The margin grows with the value, and the 1 keeps it from shrinking to nothing when the
    // optimum is 0.
    EXPECT_NEAR(double(TotalIn(Keys(last))), double(*optimum), 1e-6 * (1 + std::fabs(double(*optimum)))) << name << "\n"
                                                                                                         << Keys(last);
  }
  // Both kinds of alternative were taken.
  EXPECT_GT(otherEntering, 20);
  // Another leaving cell exists just where giving cells tie for θ, which is rarer than a second
  // improving cell, hence the lower bar.
  EXPECT_GT(otherLeaving, 0);
}

TEST(TransportPractice, AnyGivingCellOfATieForThetaMayLeave) {
  // The corner gives (1,1) 10, (1,2) 0 and (2,2) 10; (2,1) enters with the loop
  // (1,1) −, (1,2) +, (2,2) −: both giving cells hold 10.
  const Solved s = SolveTyped("10 10", "10 10", "5 1 / 1 5");
  for (const char* leaving : {"1,1", "2,2"}) {
    // Six answers come before the entering question: the 2 + 2 − 1 = 3 corner amounts, the total,
    // the potentials and the optimality test.
    std::unique_ptr<PracticeEngine> e = PracticeAt(s, 3 + 1 + 2);
    ASSERT_EQ(e->check("2,1").verdict, Verdict::Right);
    ASSERT_EQ(e->check("2,1 + 1,1 - 1,2 + 2,2 -").verdict, Verdict::Right);
    ASSERT_EQ(e->check("10").verdict, Verdict::Right);
    // Taken before the check, because afterwards the engine's answer belongs to the next question.
    const std::string method = e->methodAnswer();
    const AnswerCheck c = e->check(leaving);
    ASSERT_EQ(c.verdict, Verdict::Right) << leaving;
    // One branch is the method's own cell, where the reply tells of the other cell that stays
    // basic at 0; the other is the student's choice, where the reply names the cell the method
    // would take out.
    if (*ReadCell(leaving, {{"Orig 1", "Orig 2"}, {}}, {{"Dest 1", "Dest 2"}, {}}) ==
        *ReadCell(method, {{"Orig 1", "Orig 2"}, {}}, {{"Dest 1", "Dest 2"}, {}})) {
      EXPECT_TRUE(Has(c.explanation, "también llega a 0 y sigue básica con cantidad 0")) << c.explanation;
    } else {
      EXPECT_TRUE(Has(c.explanation, "El método saca " + method + ", la que decide su ε ínfimo")) << c.explanation;
    }
    // Whichever leaves, the total is the same: cell (2,1) gains 4 + 5 − 1 = 8 on each of 10 units,
    // so 100 falls to 20.
    EXPECT_EQ(e->check("20").verdict, Verdict::Right);
    while (!e->finished()) ASSERT_EQ(e->check(e->methodAnswer()).verdict, Verdict::Right) << e->question().text;
    const StepsDocument end = e->stepsSoFar();
    EXPECT_TRUE(Has(Keys(end.step(end.stepCount() - 1)), "Costo total: 20\n"));
  }
}

TEST(TransportPractice, AnotherStartAsksItsAllocationsInTheRulesOrder) {
  const Solved s = SolveTyped(kSupplies, kDemands, kCosts);
  std::unique_ptr<PracticeEngine> e = PracticeOf(s, StartRule::Vogel);
  // Vogel's first allocation: column 1's penalty 1, ..., row 2's 1; the largest
  // penalty gives its least-cost cell all it can.
  const PracticeQuestion first = e->question();
  EXPECT_EQ(first.stepTitle, "Asignación 1");
  const std::string amount = e->methodAnswer();
  // No supply or demand is above 30, so 1000 is too much whichever cell the rule has chosen.
  const AnswerCheck wrong = e->check("1000");
  EXPECT_EQ(wrong.verdict, Verdict::Wrong);
  EXPECT_TRUE(Has(wrong.explanation, "es más de lo que a")) << wrong.explanation;
  // The amount read before the wrong answer is still the right one after it.
  EXPECT_EQ(e->check(amount).verdict, Verdict::Right);
  EXPECT_EQ(e->question().stepTitle, "Asignación 2");
  EXPECT_TRUE(Has(e->hint(), "La celda que elige la regla de Vogel recibe")) << e->hint();
  // The steps so far: the table, the first allocation's step, the one being answered.
  const StepsDocument so = e->stepsSoFar();
  ASSERT_EQ(so.stepCount(), 3);
  EXPECT_EQ(so.stepTitle(1), "Asignación 1");
  EXPECT_TRUE(Has(Sentences(so.step(2)), "La regla de Vogel calcula la penalización")) << Sentences(so.step(2));
  // The rule asks its allocations one step at a time; the title of the initial solution appears
  // when they are done and the total is asked.
  while (e->question().stepTitle != "Solución inicial (Vogel)")
    ASSERT_EQ(e->check(e->methodAnswer()).verdict, Verdict::Right);
  EXPECT_EQ(e->question().text, "¿Cuál es el costo total de la solución inicial?");
}

// The words "pista" and "mostrar" are requests to the session, not answers, and a wrong answer
// leaves the same question open.
TEST(TransportPractice, ASessionKeepsTheScoreOfHintsAndShownAnswers) {
  const Solved s = SolveTyped(kSupplies, kDemands, kCosts);
  PracticeSession session(PracticeOf(s));
  EXPECT_EQ(session.prompt(),
            "Pregunta 1: ¿Cuánto recibe la celda (Orig 1, Dest 1) en la solución inicial? (un número, como «20» o "
            "«12,5»)");
  EXPECT_EQ(session.reply("pista").text,
            "Pista: La celda que elige la regla de la esquina noroeste recibe lo más que permiten lo que a Orig 1 le "
            "queda por enviar y lo que a Dest 1 le falta recibir.");
  EXPECT_EQ(session.reply("20").kind, PracticeReply::Kind::Wrong);
  EXPECT_EQ(session.reply("10").kind, PracticeReply::Kind::Right);
  EXPECT_EQ(session.reply("mostrar").text, "Respuesta: 10");
  while (!session.finished()) {
    EXPECT_FALSE(session.engine()->hint().empty()) << session.prompt();
    EXPECT_EQ(session.reply("mostrar").kind, PracticeReply::Kind::Shown) << session.prompt();
  }
  // Seven questions for the start, three iterations of seven and two for the last test make 30.
  // The first was answered right but needed a hint, and the others were shown, so none scores.
  EXPECT_EQ(session.score(), "Puntaje: 0 de 30");
  EXPECT_TRUE(Has(session.summary(),
                  "- Pregunta 1 (Solución inicial (esquina noroeste)): ¿Cuánto recibe la celda "
                  "(Orig 1, Dest 1) en la solución inicial? — Pista\n"))
      << session.summary();
}

// The textbook example through a session, with another entering cell in the first
// iteration: every answer right, a proved optimum of 205 at the end.
TEST(TransportPractice, ASessionGoesOnFromTheStudentsCell) {
  // The session numbers its questions from 1, so the entering question of the first iteration is
  // kEntering + 1 = 10. Later entering questions are answered by the method, which works from the
  // basis the student's cell produced.
  const Solved s = SolveTyped(kSupplies, kDemands, kCosts);
  PracticeSession session(PracticeOf(s));
  while (!session.finished()) {
    const bool entering = session.question().text == "¿Qué celda entra en la base?";
    const std::string answer =
        entering && session.questionNumber() == kEntering + 1 ? "O3 D2" : session.engine()->methodAnswer();
    ASSERT_EQ(session.reply(answer).kind, PracticeReply::Kind::Right) << session.prompt();
  }
  // The unusual cell costs nothing in the score: it counts as right like any other.
  EXPECT_EQ(session.rightCount(), session.askedCount());
  EXPECT_GT(session.askedCount(), 30);  // the student's cell takes more iterations than the method's three
  const StepsDocument end = session.engine()->stepsSoFar();
  EXPECT_TRUE(Has(Keys(end.step(2)), "Entra (Orig 3, Dest 2)\n"));
  EXPECT_TRUE(Has(Keys(end.step(end.stepCount() - 1)), "Costo total: 205\n"));
  EXPECT_EQ(session.summary(), "Puntaje: " + std::to_string(session.askedCount()) + " de " +
                                   std::to_string(session.askedCount()) +
                                   "\nNinguna pregunta necesitó Pista ni Mostrar.\n");
}

TEST(TransportPractice, TheStepsSoFarShowTheStepBeingAnswered) {
  const Solved s = SolveTyped(kSupplies, kDemands, kCosts);
  // After two amounts: the table with them, the other cells empty.
  StepsDocument so = PracticeAt(s, 2)->stepsSoFar();
  ASSERT_EQ(so.stepCount(), 2);
  // The step is copied out of the document, and the table pointer below points into this copy.
  Step now = so.step(1);
  EXPECT_EQ(now.title, "Solución inicial (esquina noroeste)");
  const StepTable* t = &now.blocks[1].table;
  // Row 0 and column 0 hold the headings, so [1][2] is (Orig 1, Dest 2), the second amount
  // answered, and [2][2] is the cell being asked, still empty.
  EXPECT_EQ(t->rows[1][2].text, "10");
  EXPECT_EQ(t->rows[1][2].role, CellRole::Basic);
  EXPECT_EQ(t->rows[2][2].text, "");
  // A document given out keeps what it showed while the practice goes on.
  std::unique_ptr<PracticeEngine> going = PracticeAt(s, kStartTotal);
  const StepsDocument kept = going->stepsSoFar();
  ASSERT_EQ(going->check("275").verdict, Verdict::Right);
  EXPECT_EQ(kept.stepCount(), 2);
  // The right total finishes the initial solution and opens Iteración 1, which makes the third
  // step, while the document taken before still has two.
  EXPECT_EQ(going->stepsSoFar().stepCount(), 3);
  EXPECT_EQ(Keys(going->stepsSoFar().step(1)), "Costo total: 275\n");
  // Choosing the loop: the potentials and u + v − G, the entering cell marked, no loop yet.
  so = PracticeAt(s, kLoop)->stepsSoFar();
  ASSERT_EQ(so.stepCount(), 3);
  now = so.step(2);
  EXPECT_EQ(now.title, "Iteración 1");
  // Set again because the assignment above replaced the blocks the old pointer referred to.
  t = &now.blocks[0].table;
  EXPECT_EQ(t->rows[3][1].text, "6 (+)");
  EXPECT_EQ(t->rows[3][1].role, CellRole::Entering);
  EXPECT_EQ(t->rows[1][1].role, CellRole::Basic);
  // Column 5 follows the heading and the four destinations, and holds the u of each row.
  EXPECT_EQ(t->rows[3][5].text, "5");  // u of Orig 3
  EXPECT_EQ(Keys(now), "Entra (Orig 3, Dest 1)\n");
  // The new total asked: the pivot made, its step not yet finished.
  so = PracticeAt(s, kNewTotal)->stepsSoFar();
  // The pivot is complete, but the total is still the open question, so the key lines stop at the
  // leaving cell and do not give it away.
  now = so.step(so.stepCount() - 1);
  EXPECT_EQ(Keys(now),
            "Entra (Orig 3, Dest 1)\nCiclo: (Orig 3, Dest 1) +, (Orig 1, Dest 1) −, (Orig 1, Dest 2) +, "
            "(Orig 2, Dest 2) −, (Orig 2, Dest 3) +, (Orig 3, Dest 3) −\nθ = 5\nSale (Orig 3, Dest 3)\n");
  EXPECT_EQ(now.blocks.back().table.caption, "Nueva tabla");
}

TEST(TransportPractice, TheMRunAsksForValuesWithM) {
  // At 1100 the forbidden cell looks cheap enough: u2 + v1 − G = −1000 + 1100 − 1000 = −900 for
  // (2,1), so the first run stops there. With M in its place the same cell gives M − 2000, which
  // is positive, and the plan must change.
  const Solved s = SolveTyped("10 10", "10 10", "x 1000 / 1000 0");
  std::unique_ptr<PracticeEngine> e = PracticeOf(s);
  while (!e->finished() && e->question().text != "¿Es óptima la solución actual?")
    ASSERT_EQ(e->check(e->methodAnswer()).verdict, Verdict::Right);
  // The corner ships 10 over the forbidden route at the penalty 1100; it is optimal so.
  const AnswerCheck optimal = e->check("sí");
  ASSERT_EQ(optimal.verdict, Verdict::Right) << optimal.explanation;
  EXPECT_TRUE(Has(optimal.explanation, "cuenta cada unidad por una ruta prohibida como M")) << optimal.explanation;
  EXPECT_TRUE(Has(e->question().form, "«M - 3»")) << e->question().form;
  // The basis is unchanged and (1,1) now costs M: u1 = 0 gives v1 = M, (1,2) gives v2 = 1000, and
  // (2,2), at cost 0, gives u2 = −1000.
  EXPECT_EQ(e->methodAnswer(), "u1=0 u2=-1000; v1=M v2=1000");
  for (const char* form : {"u1=0 u2=-1000; v1=1M v2=1000", "0, -1000, M, 1000", "u2 = -1000 v1=M + 0 v2=1000"}) {
    std::unique_ptr<PracticeEngine> again = PracticeOf(s);
    // The first run asks the same question in the same words, so the text alone is not enough;
    // with four steps so far the practice has reached the run with M.
    while (again->question().text != "¿Cuáles son los potenciales u y v de la solución actual?" ||
           again->stepsSoFar().stepCount() < 4)
      ASSERT_EQ(again->check(again->methodAnswer()).verdict, Verdict::Right);
    EXPECT_EQ(again->check(form).verdict, Verdict::Right) << form;
  }
  EXPECT_EQ(e->check("u1=0 u2=1000; v1=M v2=1000").verdict, Verdict::Wrong);
  // A plain number where M belongs is wrong, however large a penalty it may look like.
  EXPECT_EQ(e->check("u1=0 u2=-1000; v1=1000 v2=1000").verdict, Verdict::Wrong);
  while (!e->finished()) ASSERT_EQ(e->check(e->methodAnswer()).verdict, Verdict::Right) << e->question().text;
  const StepsDocument end = e->stepsSoFar();
  // Ten units by each of the two allowed routes at 1000 make 20000.
  EXPECT_TRUE(Has(Keys(end.step(end.stepCount() - 1)), "Costo total: 20000\n"));
}

// A value is kept as two texts, the multiple of M and the plain part, in one normal form: "12,50"
// becomes 12.5 and "-0" becomes 0. "M - 3" and "M-3" are one value, but "M -3" is refused, since
// in a list a blank separates values.
TEST(TransportPracticeReading, ValuesWithMAndListsOfThem) {
  const struct {
    const char* typed;
    std::optional<MValue> value;
  } cases[] = {
      {"M - 3", MValue{"1", "-3"}},
      {"-2M + 3,5", MValue{"-2", "3.5"}},
      {"3.5 − 2M", MValue{"-2", "3.5"}},
      {"M", MValue{"1", "0"}},
      {"−M", MValue{"-1", "0"}},
      {"2*M", MValue{"2", "0"}},
      {"M-3", MValue{"1", "-3"}},
      {"12,50", MValue{"0", "12.5"}},
      {" -0 ", MValue{"0", "0"}},
      {"M -3", std::nullopt},
      {"2 M", std::nullopt},
      {"MM", std::nullopt},
      {"m3", std::nullopt},
      {"3 + 4", std::nullopt},
      {"", std::nullopt},
      {"M + M", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadMValue(c.typed), c.value) << c.typed;
  const LabelSet rows{{"Orig 1", "Orig 2"}, {"o"}}, cols{{"Dest 1", "Dest 2"}, {"d"}};
  // Read as four values, 0, M−3, −M and 2.5: the first two fill u and the rest v, both counted
  // from 1. The comma in "2,5" is a decimal comma and not a separator.
  const PotentialsReading list = ReadPotentials("0 M-3; -M 2,5", rows, cols);
  ASSERT_TRUE(list.readable);
  EXPECT_EQ(list.listed, 4);
  EXPECT_EQ(list.u[2], (MValue{"1", "-3"}));
  EXPECT_EQ(list.v[1], (MValue{"-1", "0"}));
  EXPECT_EQ(list.v[2], (MValue{"0", "2.5"}));
  // An unknown letter or a stray word makes the whole answer unreadable, rather than being skipped
  // and the rest judged.
  EXPECT_FALSE(ReadPotentials("u1=0 x2=3", rows, cols).readable);
  EXPECT_FALSE(ReadPotentials("hola u1=0", rows, cols).readable);
  // A potential given twice is readable but reported by name, even when both values agree.
  EXPECT_EQ(ReadPotentials("u1=0 u1=0", rows, cols).repeated, "u[Orig 1]");
}

// Orig 2 labelled "+3" reads as a sign and the number 3: the loops through it are
// given by the lines' numbers, and Mostrar goes on to the end.
TEST(TransportPractice, ALabelThatReadsAsASignStillGivesAReadableLoop) {
  TransportDesk desk;
  desk.setProblem(kSupplies, kDemands, kCosts);
  // Column 1 holds the origins' names and origins start at row 2, so row 3 is the second origin.
  desk.costs.setCell(1, 3, "+3");
  PracticeSession session(PracticeOf(Solve(desk, false)));
  int numbered = 0;
  while (!session.finished()) {
    // Written with its label, the cell would read as a sign and a number, so the engine's answer
    // must switch to "fila 2, columna".
    if (Has(session.question().text, "ciclo") && Has(session.engine()->methodAnswer(), "fila 2, columna")) ++numbered;
    ASSERT_EQ(session.show().kind, PracticeReply::Kind::Shown) << session.prompt();
  }
  // Without this count the test would pass even if no loop ever went through the relabelled row.
  EXPECT_GT(numbered, 0);
}

TEST(TransportPractice, TheDocumentGivesThePracticeOfItsLastCalculate) {
  TransportDocument d;
  // Before the first Calculate there is nothing to practise, and the result is null.
  EXPECT_EQ(d.practice(), nullptr);
  // The new problem's grid, 4 x 4: supplies in column 0, demands in row 0.
  const char* const supplies[] = {"20", "30", "25", "25"};
  const char* const demands[] = {"10", "25", "20", "45"};
  for (int k = 0; k < 4; ++k) {
    d.editCell(0, k + 2, supplies[k]);
    d.editCell(k + 2, 0, demands[k]);
    // The formula gives costs from 1 to 7, so no route is forbidden, and both totals are 100, so
    // no dummy is added.
    for (int j = 0; j < 4; ++j) d.editCell(j + 2, k + 2, std::to_string(1 + (k * 3 + j * 5) % 7));
  }
  ASSERT_TRUE(d.calculate({}).calculated);
  std::unique_ptr<PracticeEngine> e = d.practice();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->question().text, "¿Cuánto recibe la celda (Orig 1, Dest 1) en la solución inicial?");
  EXPECT_EQ(e->question().stepTitle, "Solución inicial (esquina noroeste)");
  // The start chosen for the steps is the practice's.
  d.setStepMethod("vogel");
  // Choosing another start takes effect without a new Calculate, because the solved problem is the
  // same and just the opening allocations differ.
  EXPECT_EQ(d.practice()->question().stepTitle, "Asignación 1");
  d.editCell(2, 2, "9");
  // An edited cell makes the solved numbers differ from the grid, so the practice is withdrawn
  // until the next Calculate.
  EXPECT_EQ(d.practice(), nullptr);
}

}  // namespace
}  // namespace nodra::transport
