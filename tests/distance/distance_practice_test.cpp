// The distance practice: every question on the defined examples with right, wrong,
// alternative and unreadable answers; whole practices through PracticeSession; the
// method's own answers following the steps of every method on random networks; and
// random ties judged against rules written here, each practice ending optimal by
// LEMON's answer.
#include "distance/distance_practice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "distance/distance_document.h"
#include "distance_instances.h"
#include "workspace/answer_scanner.h"
#include "workspace/new_problem.h"
#include "workspace/numbers.h"
#include "workspace/practice.h"

namespace nodra::distance {
namespace {

using testing::Link;
using testing::Network;
using testing::TextGrid;

// Going A → B → C costs 2 + 3 = 5 against 10 for the direct link, so B is the one intermediate
// node that improves anything. No link enters A and none leaves C.
const std::vector<Link> kRoutes{{1, 2, "2"}, {2, 3, "3"}, {1, 3, "10"}};
// A-B and B-C tie at cost 1, and with C-D at 2 they make the shortest tree, of length 4. The tie
// lets Kruskal's test begin with either of the two.
const std::vector<Link> kTree{{1, 2, "1"}, {1, 3, "3"}, {1, 4, "4"}, {2, 3, "1"}, {2, 4, "5"}, {3, 4, "2"}};
// A complete network of five nodes whose optimal tour is A → C → E → D → B → A, with 9 + 5 + 1 + 4
// + 2 = 21.
const std::vector<Link> kTour{{1, 2, "2"}, {1, 3, "9"}, {1, 4, "10"}, {1, 5, "7"}, {2, 3, "6"},
                              {2, 4, "4"}, {2, 5, "3"}, {3, 4, "8"},  {3, 5, "5"}, {4, 5, "1"}};
// 1 → 2 (4), 1 → 3 (1), 3 → 2 (2), 2 → 4 (5), 3 → 4 (8), 4 → 1 (3): Dijkstra fixes A 0, C 1, B 3, D 8.
const std::vector<Link> kDijkstra{{1, 2, "4"}, {1, 3, "1"}, {3, 2, "2"}, {2, 4, "5"}, {3, 4, "8"}, {4, 1, "3"}};

// Matrices, labels and cost texts are all read from the same grid, so the numbers an engine
// calculates with and the texts it shows describe one network.
std::shared_ptr<const SolvedDistanceProblem> Problem(int n, const TextGrid& grid, DistanceModel model, int origin = 1) {
  return std::make_shared<const SolvedDistanceProblem>(SolvedDistanceProblem{
      model, origin, true, testing::Read(n, grid), NodeLabels(n, grid.reader()), ReadCostTexts(n, grid.reader())});
}

std::unique_ptr<PracticeEngine> Practice(int n, const TextGrid& grid, DistanceModel model, const std::string& method,
                                         int origin = 1) {
  return MakeDistancePractice(Problem(n, grid, model, origin), method);
}

struct Answer {
  std::string text;
  Verdict verdict;
  std::string explanation;  // the whole explanation; empty: not compared
};

// Gives the answers in turn, each expected with its verdict (and explanation).
void ExpectAnswers(PracticeEngine& engine, const std::vector<Answer>& answers) {
  // The order of the list matters. A wrong or unreadable answer leaves the same question open,
  // while a right one moves the engine to the next, so the entries after an R are judged against a
  // new question.
  for (const Answer& a : answers) {
    ASSERT_FALSE(engine.finished()) << a.text;
    // Copied before check(), since a right answer moves the engine on and a failure message would
    // then show the wrong question.
    const std::string asked = engine.question().text;
    const AnswerCheck check = engine.check(a.text);
    EXPECT_EQ(check.verdict, a.verdict) << asked << " «" << a.text << "»: " << check.explanation;
    if (!a.explanation.empty()) {
      EXPECT_EQ(check.explanation, a.explanation) << asked << " «" << a.text << "»";
    }
    EXPECT_FALSE(check.explanation.empty()) << a.text;
  }
}

std::vector<std::string> Titles(const StepsDocument& doc) {
  std::vector<std::string> titles;
  for (int k = 0; k < doc.stepCount(); ++k) titles.push_back(doc.stepTitle(k));
  return titles;
}

std::vector<std::string> KeyLines(const Step& step) {
  std::vector<std::string> lines;
  for (const StepBlock& b : step.blocks)
    if (b.kind == StepBlock::Kind::KeyLine) lines.push_back(b.text);
  return lines;
}

// Answers every question with the method's own answer through a session; the replies.
std::vector<std::string> PractiseByTheMethod(PracticeSession& session) {
  // "mostrar" has the session show the method's own answer and go on to the next question. The
  // limit of 5000 replies ends a practice that would never finish, so that the caller's checks
  // fail instead of the test hanging.
  std::vector<std::string> replies;
  while (!session.finished() && replies.size() < 5000) replies.push_back(session.reply("mostrar").text);
  return replies;
}

constexpr Verdict R = Verdict::Right;
constexpr Verdict W = Verdict::Wrong;
constexpr Verdict U = Verdict::Unreadable;

TEST(DistancePractice, FloydAsksTheCellsEachIntermediateNodeImproves) {
  auto engine = Practice(3, Network(3, kRoutes, false), DistanceModel::ShortestRoute, "floyd");
  ASSERT_TRUE(engine);
  EXPECT_EQ(engine->question().text, "Nodo intermedio 1 (A): ¿qué distancias mejoran al pasar por A?");
  EXPECT_EQ(engine->question().stepTitle, "Nodo intermedio 1: A");
  EXPECT_EQ(engine->methodAnswer(), "ninguna");
  // Everything up to "Ninguna" is asked at node A and must leave that question open. "A-C" alone
  // is unreadable rather than wrong, because a cell without its new distance is not a full answer.
  // Upper or lower case makes no difference to "Ninguna".
  ExpectAnswers(*engine, {{"A-C 5", W, "A-C no cambia al pasar por A: esa ruta empieza o termina en A."},
                          {"B-C 4", W, "B-C no mejora: todavía no hay ruta de B a A."},
                          {"", U,
                           "no se entiende «»: se espera las celdas que mejoran con su nueva distancia, como «A-C 7; "
                           "B-D 9», o «ninguna»."},
                          {"A-C", U, ""},
                          {"A-Z 3", U,
                           "no se entiende «Z 3»: se espera las celdas que mejoran con su nueva distancia, como "
                           "«A-C 7; B-D 9», o «ninguna»."},
                          {"Ninguna", R, "Pasar por A no mejora ninguna distancia."}});
  EXPECT_EQ(engine->methodAnswer(), "A-C 5");
  // Node B is now the intermediate node, and d(A, B) + d(B, C) = 2 + 3 = 5 replaces 10. An
  // explanation can carry two parts: "C-A 5" is told both why that cell does not improve and that
  // one improving distance is still missing.
  ExpectAnswers(*engine, {{"ninguna", W, "falta 1 distancia que mejora."},
                          {"A-C 6", W, "A-C mejora, pero no a 6: revise d(A, B) + d(B, C)."},
                          {"A-C 5; A-B 1", W, "A-B no cambia al pasar por B: esa ruta empieza o termina en B."},
                          {"C-A 5", W, "C-A no mejora: todavía no hay ruta de C a B; falta 1 distancia que mejora."}});
  // Every form of the one right answer; each is checked on a fresh practice at node B.
  for (const std::string form : {"A-C 5", "a c 5", "1-3 5", "A → C: 5", "nodo 1, nodo 3 = 5,0", "A-C 5; A-C 5"}) {
    // A right answer moves the practice on, so the forms cannot share one engine. Node numbers,
    // arrows, a decimal comma and lower case all read as the same cell, and a cell given twice
    // counts once.
    auto fresh = Practice(3, Network(3, kRoutes, false), DistanceModel::ShortestRoute, "floyd");
    ASSERT_EQ(fresh->check("ninguna").verdict, R);
    const AnswerCheck check = fresh->check(form);
    EXPECT_EQ(check.verdict, R) << form << ": " << check.explanation;
    EXPECT_EQ(check.explanation, "Mejora A-C (5).") << form;
  }
  ExpectAnswers(*engine, {{"A-C 5", R, "Mejora A-C (5)."}, {"nada", R, "Pasar por C no mejora ninguna distancia."}});
  EXPECT_TRUE(engine->finished());
  const StepsDocument steps = engine->stepsSoFar();
  EXPECT_EQ(Titles(steps), (std::vector<std::string>{"Tabla inicial", "Nodo intermedio 1: A", "Nodo intermedio 2: B",
                                                     "Nodo intermedio 3: C", "Rutas desde A"}));
  // Step 4 is the last one, counting from 0. Its routes leave out the origin, but the distances
  // include it as d[A] = 0.
  EXPECT_EQ(KeyLines(steps.step(4)), (std::vector<std::string>{"A → B (costo total 2)", "A → B → C (costo total 5)",
                                                               "d[A] = 0", "d[B] = 2", "d[C] = 5"}));
}

TEST(DistancePractice, DecimalsAddUpExactlyAndReadWithAPointOrAComma) {
  // 0.1 + 0.2 is 0.3 exactly: the route through B is no shorter than the direct link.
  const TextGrid grid = Network(3, {{1, 2, "0.1"}, {2, 3, "0.2"}, {1, 3, "0.3"}}, false);
  auto floyd = Practice(3, grid, DistanceModel::ShortestRoute, "floyd");
  // The second entry is the question at node B. Only a strictly smaller sum is an improvement, and
  // 0.3 against 0.3 is not, so "ninguna" is right there. The comma in "A-C 0,3" is read even while
  // the explanations still print a point.
  ExpectAnswers(*floyd,
                {{"ninguna", R, ""},
                 {"A-C 0,3", W, "A-C no mejora: d(A, B) + d(B, C) = 0.1 + 0.2 = 0.3 no es menor que d(A, C) = 0.3."},
                 {"ninguna", R, ""}});
  // The decimal symbol is a setting outside any engine. The destructor resets it when the test
  // body ends, even after a failed assertion returns early, so the comma does not carry over into
  // later tests.
  struct CommaDecimals {
    CommaDecimals() { SetDecimalSymbol(","); }
    ~CommaDecimals() { SetDecimalSymbol(""); }
  } comma;
  auto dijkstra = Practice(3, grid, DistanceModel::ShortestRoute, "dijkstra");
  // With the comma set, explanations and the method's own answer print 0,1 and 0,3. An answer
  // typed with a point, such as "B 0.10", must still read as the same number.
  ExpectAnswers(*dijkstra,
                {{"A 0", R, "Se fija A con d = 0. Pasando por A bajan las etiquetas de B (d = 0,1) y C (d = 0,3)."},
                 {"B 0.10", R, ""}});
  EXPECT_EQ(dijkstra->methodAnswer(), "C 0,3");
  ExpectAnswers(*dijkstra, {{dijkstra->methodAnswer(), R, ""}});
}

TEST(DistancePractice, FloydWithSymmetricCostsNamesEachPairOnce) {
  auto engine = Practice(4, Network(4, kTree, true), DistanceModel::ShortestRoute, "floyd");
  // At B, A-C falls from 3 to 1 + 1 = 2. At C, B-D falls from 5 to 1 + 2 = 3, while A-D stays at 4
  // because 2 + 2 is no smaller. One improvement covers both directions, so the pair may be named
  // in either order, or both ways at once.
  ExpectAnswers(*engine, {{"ninguna", R, ""},
                          {"C-A 2", R, "Mejora A-C (2), en los dos sentidos."},
                          {"B-D 3; D-B 3", R, ""},
                          {"ninguna", R, ""}});
  EXPECT_TRUE(engine->finished());
  // Without the pairs: a cell and its mirror are two cells.
  auto directed =
      Practice(3, Network(3, {{1, 2, "1"}, {2, 3, "1"}, {3, 2, "1"}, {2, 1, "1"}, {1, 3, "5"}, {3, 1, "4"}}, false),
               DistanceModel::ShortestRoute, "floyd");
  // Directed costs: at B, A-C falls from 5 to 1 + 1 = 2 and C-A from 4 to 1 + 1 = 2. These are two
  // separate improvements, so naming only one of them leaves one missing.
  ASSERT_EQ(directed->check("ninguna").verdict, R);
  EXPECT_EQ(directed->methodAnswer(), "A-C 2; C-A 2");
  EXPECT_EQ(directed->check("A-C 2").explanation, "falta 1 distancia que mejora.");
}

TEST(DistancePractice, FloydStopsAtANegativeCycle) {
  auto engine =
      Practice(3, Network(3, {{1, 2, "4"}, {1, 3, "9"}, {2, 1, "9"}, {2, 3, "1"}, {3, 2, "-3"}, {3, 1, "0"}}, false),
               DistanceModel::ShortestRoute, "floyd");
  PracticeSession session(std::move(engine));
  const std::vector<std::string> replies = PractiseByTheMethod(session);
  // Node A improves nothing. At B the walk C → B → C costs -3 + 1 = -2, so the distance from C to
  // itself drops below 0 and the practice ends there. Node C is never asked about, which leaves
  // two replies instead of three.
  ASSERT_EQ(replies.size(), 2u);
  // An answer shown by "mostrar" counts as a question asked but earns no point.
  EXPECT_EQ(session.score(), "Puntaje: 0 de 2");
  const StepsDocument steps = session.engine()->stepsSoFar();
  EXPECT_EQ(steps.stepTitle(steps.stepCount() - 1), "Ciclo de costo negativo");
  EXPECT_EQ(KeyLines(steps.step(steps.stepCount() - 1)),
            (std::vector<std::string>{"Ciclo: B → C → B", "Costo del ciclo: -2"}));
  EXPECT_EQ(KeyLines(steps.step(2)), (std::vector<std::string>{"d[C, C] = -2 < 0"}));
}

TEST(DistancePractice, DijkstraFixesTheNodeOfLeastTemporaryLabel) {
  auto engine = Practice(4, Network(4, kDijkstra, false), DistanceModel::ShortestRoute, "dijkstra");
  EXPECT_EQ(engine->question().text, "Paso 1: ¿qué nodo se fija ahora, y con qué etiqueta?");
  EXPECT_EQ(engine->methodAnswer(), "A 0");
  // "B 4" is wrong twice for different reasons. Before A is fixed, B has no label at all;
  // afterwards its label really is 4, but C holds 1. A node given with one number too many, as in
  // "C 1 2", is unreadable, not wrong.
  ExpectAnswers(*engine,
                {{"B 4", W, "B todavía no tiene etiqueta: ningún nodo fijo tiene un enlace hacia él."},
                 {"A", U, "no se entiende «A»: se espera un nodo y su etiqueta, como «C 7»."},
                 {"A 0", R, "Se fija A con d = 0. Pasando por A bajan las etiquetas de B (d = 4) y C (d = 1)."},
                 {"B 4", W, "d(B) = 4 no es la menor etiqueta temporal: d(C) = 1."},
                 {"A 0", W, "A ya está fija (d = 0): se fija un nodo de etiqueta temporal."},
                 {"C 2", W, "C es un nodo que se fija ahora, pero su etiqueta no es 2."},
                 {"C 1 2", U, ""}});
  // Every accepted form of C with its label 1.
  for (const std::string form : {"C 1", "C, d = 1", "c con 1", "3 1", "nodo 3: 1,0", "C con d = 1"}) {
    // Each form needs a practice in which A has just been fixed, because a right answer for C
    // would move on to B.
    auto fresh = Practice(4, Network(4, kDijkstra, false), DistanceModel::ShortestRoute, "dijkstra");
    ASSERT_EQ(fresh->check("A 0").verdict, R);
    EXPECT_EQ(fresh->check(form).verdict, R) << form;
  }
  // Fixing C lowers B from 4 to 1 + 2 = 3 and gives D the label 1 + 8 = 9. Fixing B then lowers D
  // to 3 + 5 = 8, and that is the label D is fixed with.
  ExpectAnswers(*engine,
                {{"C 1", R, "Se fija C con d = 1. Pasando por C bajan las etiquetas de B (d = 3) y D (d = 9)."},
                 {"B 3", R, ""},
                 {"D 8", R, "Se fija D con d = 8. Pasar por D no baja ninguna etiqueta."}});
  EXPECT_TRUE(engine->finished());
  const StepsDocument steps = engine->stepsSoFar();
  EXPECT_EQ(Titles(steps), (std::vector<std::string>{"Etiquetas iniciales", "Paso 1: Se fija A con d = 0",
                                                     "Paso 2: Se fija C con d = 1", "Paso 3: Se fija B con d = 3",
                                                     "Paso 4: Se fija D con d = 8", "Rutas desde A"}));
  // The routes are rebuilt from the node that last lowered each label, so D's route goes through B
  // and then C, although C had given D its first label.
  EXPECT_EQ(KeyLines(steps.step(5)),
            (std::vector<std::string>{"d[B] = 3: A → C → B", "d[C] = 1: A → C", "d[D] = 8: A → C → B → D"}));
}

TEST(DistancePractice, DijkstraTakesATieAndGoesOnFromIt) {
  // B and C both at 2 after A; D is 3 through B and 5 through C.
  const TextGrid grid = Network(4, {{1, 2, "2"}, {1, 3, "2"}, {2, 4, "1"}, {3, 4, "3"}}, false);
  auto engine = Practice(4, grid, DistanceModel::ShortestRoute, "dijkstra");
  // Taking C first gives D a label of 2 + 3 = 5. B, still at 2, is now the least, and fixing it
  // lowers D to 3. The practice must continue from the student's choice, not from the one the
  // method would have made.
  ExpectAnswers(*engine,
                {{"A 0", R, ""},
                 {"C 2", R,
                  "El método elige B, el de número menor entre los de menor etiqueta temporal; C tiene la misma. Se "
                  "fija C con d = 2. Pasando por C baja la etiqueta de D (d = 5)."},
                 {"D 5", W, "d(D) = 5 no es la menor etiqueta temporal: d(B) = 2."},
                 {"B 2", R, "Se fija B con d = 2. Pasando por B baja la etiqueta de D (d = 3)."},
                 {"D 3", R, ""}});
  ASSERT_TRUE(engine->finished());
  const StepsDocument steps = engine->stepsSoFar();
  // Whichever of the tied nodes is fixed first, D ends with the same distance and the same route.
  EXPECT_EQ(KeyLines(steps.step(steps.stepCount() - 1)).back(), "d[D] = 3: A → B → D");
}

TEST(DistancePractice, DijkstraWithANegativeCostAsksFloydsQuestions) {
  // No cell is "x": a negative cost is kept only when every cell reads as a number.
  TextGrid grid = TextGrid::Nodes(3, "9");
  grid.link(1, 2, "4");
  grid.link(2, 3, "-1");
  grid.link(1, 3, "5");
  auto engine = Practice(3, grid, DistanceModel::ShortestRoute, "dijkstra");
  EXPECT_EQ(engine->question().stepTitle, "Nodo intermedio 1: A");
  // Asking for Dijkstra still gives an engine. Its first step names the negative cost that rules
  // the method out, and the questions that follow are Floyd's.
  EXPECT_EQ(engine->stepsSoFar().stepTitle(0), "Dijkstra no se aplica");
  EXPECT_EQ(KeyLines(engine->stepsSoFar().step(0)), (std::vector<std::string>{"Costo negativo: B → C (-1)"}));
  // At B, A-C falls from 5 to 4 - 1 = 3. At C, B-A falls from 9 to -1 + 9 = 8. A distance can thus
  // improve by way of a negative cost without any negative cycle.
  ExpectAnswers(*engine, {{"ninguna", R, ""}, {"A-C 3", R, ""}, {"B-A 8", R, ""}});
  EXPECT_TRUE(engine->finished());
}

TEST(DistancePractice, PrimAddsACheapestLinkBetweenTheTreeAndTheRest) {
  auto engine = Practice(4, Network(4, kTree, true), DistanceModel::SpanningTree, "prim");
  EXPECT_EQ(engine->question().text, "Paso 1: ¿qué enlace agrega Prim al árbol {A}?");
  // From A the links cost 1, 3 and 4, so only A-B is accepted. Wrong answers are told apart by
  // what is wrong: too dear, a node joined to itself, both ends outside the tree, or both already
  // in it. The explanation names the new node first, whatever order the answer used.
  ExpectAnswers(*engine, {{"C-A", W, "C-A (3) no es el más barato entre {A} y {B, C, D}: hay uno de costo 1."},
                          {"B-B", W, "un enlace une dos nodos distintos, y B-B no."},
                          {"C-D", W, "ni C ni D están en el árbol {A}: el enlace tiene que salir del árbol."},
                          {"ninguno", W, "sí hay enlaces permitidos entre {A} y {B, C, D}."},
                          {"B", U,
                           "no se entiende «B»: se espera un enlace, como «D-A» o «A-D», o «ninguno» si ningún "
                           "enlace permitido sirve."},
                          {"A-B", R, "Se agrega B-A (1), el enlace más barato entre {A} y {B, C, D}."},
                          {"A-B", W, "A y B ya están en el árbol: el enlace cerraría un ciclo."}});
  // After B-A, the link C-B is the only one of cost 1 leaving the tree. Its ends may come in
  // either order and by label or by number, because a link has no direction here.
  for (const std::string form : {"C-B", "B-C", "c b", "3 2", "nodo 3 - nodo 2", "C → B"}) {
    auto fresh = Practice(4, Network(4, kTree, true), DistanceModel::SpanningTree, "prim");
    ASSERT_EQ(fresh->check("B-A").verdict, R);
    EXPECT_EQ(fresh->check(form).verdict, R) << form;
  }
  ExpectAnswers(*engine, {{"B-C", R, ""}, {"D-C", R, ""}});
  ASSERT_TRUE(engine->finished());
  const StepsDocument steps = engine->stepsSoFar();
  EXPECT_EQ(Titles(steps), (std::vector<std::string>{"Inicio", "Paso 1: se agrega B-A (1)", "Paso 2: se agrega C-B (1)",
                                                     "Paso 3: se agrega D-C (2)", "Por qué el árbol es mínimo"}));
  // The last step backs every link with the cut it crossed when it was added, in the order of
  // adding. The costs 1 + 1 + 2 give the length of 4.
  EXPECT_EQ(KeyLines(steps.step(4)),
            (std::vector<std::string>{"Longitud del árbol: 4", "B-A (1): el más barato entre {A} y {B, C, D}",
                                      "C-B (1): el más barato entre {A, B} y {C, D}",
                                      "D-C (2): el más barato entre {A, B, C} y {D}"}));
}

TEST(DistancePractice, NodeÑIsNotNodeN) {
  // Nodes 14 and 15 are N and Ñ, which answers fold alike: A-Ñ costs 1, A-N 2.
  const TextGrid grid = Network(15, {{1, 15, "1"}, {1, 14, "2"}}, true);
  auto engine = Practice(15, grid, DistanceModel::SpanningTree, "prim");
  EXPECT_EQ(engine->methodAnswer(), "Ñ-A");
  // If the two letters were mixed up, "N-A" would pass as the link to Ñ. It must be judged as node
  // 14 with cost 2 and refused, while lower case "ñ-a" still finds node 15. The last answer shows
  // that N can be joined afterwards as a node of its own.
  ExpectAnswers(*engine, {{"N-A", W,
                           "N-A (2) no es el más barato entre {A} y {B, C, D, E, F, G, H, I, J, K, L, M, N, "
                           "Ñ}: hay uno de costo 1."},
                          {"ñ-a", R, ""},
                          {"A-N", R, ""}});
}

TEST(DistancePractice, PrimTakesATieAndSaysWhenNoAllowedLinkLeavesTheTree) {
  // A-B 2 and A-C 2: the method takes B first; C-A is as cheap.
  auto tie =
      Practice(3, Network(3, {{1, 2, "2"}, {1, 3, "2"}, {2, 3, "5"}}, true), DistanceModel::SpanningTree, "prim");
  // After C joins, B can be reached from A for 2 or from C for 5. "B-C" must therefore be refused
  // by its cost, measured from the tree the student built rather than from the tree the method
  // would have by now.
  ExpectAnswers(*tie, {{"A-C", R,
                        "El método elige B-A (a igual costo, el nodo de número menor y su vecino hallado primero); "
                        "C-A cuesta lo mismo. Se agrega C-A (2), el enlace más barato entre {A} y {B, C}."},
                       {"B-C", W, "B-C (5) no es el más barato entre {A, C} y {B}: hay uno de costo 2."},
                       {"B-A", R, ""}});
  EXPECT_TRUE(tie->finished());

  auto parts =
      Practice(5, Network(5, {{1, 2, "2"}, {3, 4, "3"}, {4, 5, "1"}}, true), DistanceModel::SpanningTree, "prim");
  // Nothing allowed leaves {A, B}, so "ninguno" is the right answer, and the engine itself then
  // joins C by the forbidden link. That puts C in the tree, which is why D-C at 3 and then E-D at
  // 1 can follow. "mostrar" is a command of the session; the engine sees it as an unreadable
  // answer.
  ExpectAnswers(*parts, {{"B-A", R, ""},
                         {"C-A", W, "el enlace C-A está prohibido."},
                         {"mostrar", U, ""},
                         {"ninguno", R,
                          "Ningún enlace permitido une {A, B} y {C, D, E}: la red no es conexa. Para unir todos los "
                          "nodos, el método toma el enlace prohibido C-A y sigue."},
                         {"D-C", R, ""},
                         {"E-D", R, ""}});
  ASSERT_TRUE(parts->finished());
  const StepsDocument steps = parts->stepsSoFar();
  EXPECT_EQ(steps.stepTitle(2), "Paso 2: ningún enlace permitido sale del árbol");
  // With a forbidden link in the tree there is no proof of shortest length to give, so the last
  // step lists the parts of the network.
  EXPECT_EQ(KeyLines(steps.step(steps.stepCount() - 1)),
            (std::vector<std::string>{"Partes de la red: {A, B} y {C, D, E}"}));
}

TEST(DistancePractice, KruskalAddsACheapestLinkThatClosesNoCycle) {
  auto engine = Practice(4, Network(4, kTree, true), DistanceModel::SpanningTree, "kruskal");
  EXPECT_EQ(engine->methodAnswer(), "A-B");
  // Both links of cost 1 are open at the start. After C-B, A-B is still the cheapest and joins A
  // to {B, C}. A-C at 3 then has both ends in one part, so it would close a cycle, and only C-D at
  // 2 is left to take in D.
  ExpectAnswers(*engine,
                {{"C-D", W, "C-D (2) no es el más barato de los que no forman ciclo: hay uno de costo 1."},
                 {"C-B", R,
                  "El método elige A-B (a igual costo, el de primer nodo menor y luego el de segundo nodo menor); "
                  "C-B también es de los más baratos que no forman ciclo. Se agrega C-B (1): une {B} con {C}."},
                 {"A-B", R, "Se agrega A-B (1): une {A} con {B, C}."},
                 {"A-C", W, "el enlace A-C forma un ciclo con A-B y B-C."},
                 {"ninguno", W, "todavía hay enlaces permitidos que unen dos partes distintas."},
                 {"D-C", R, ""}});
  ASSERT_TRUE(engine->finished());
  const StepsDocument steps = engine->stepsSoFar();
  EXPECT_EQ(Titles(steps), (std::vector<std::string>{"Inicio", "Paso 1: se agrega B-C (1)", "Paso 2: se agrega A-B (1)",
                                                     "Paso 3: se agrega C-D (2)", "Por qué el árbol es mínimo"}));
  EXPECT_EQ(KeyLines(steps.step(4)).front(), "Longitud del árbol: 4");
  // B-C closes a cycle before C-D is taken: the step that takes C-D says so.
  auto cycle = Practice(4, Network(4, {{1, 2, "1"}, {1, 3, "1"}, {2, 3, "1"}, {3, 4, "2"}}, true),
                        DistanceModel::SpanningTree, "kruskal");
  ExpectAnswers(
      *cycle,
      {{"A-B", R, ""}, {"A-C", R, ""}, {"B-C", W, "el enlace B-C forma un ciclo con B-A y A-C."}, {"C-D", R, ""}});
  // The refused answer B-C adds no step of its own. The link is recorded as dropped inside the
  // step that adds C-D, because it was cheaper (1 against 2) and had to be passed over first.
  EXPECT_EQ(KeyLines(cycle->stepsSoFar().step(3)).front(), "Se descarta B-C (1): formaría un ciclo");

  auto parts = Practice(5, Network(5, {{1, 2, "2"}, {3, 4, "3"}, {4, 5, "1"}, {1, 5, "x"}}, true),
                        DistanceModel::SpanningTree, "kruskal");
  // The links go in by cost: D-E at 1, A-B at 2, C-D at 3. A link written "x" is forbidden just
  // like one that was never listed. Unlike Prim, Kruskal takes no forbidden link to go on, so
  // "ninguno" ends the practice with two parts left.
  ExpectAnswers(*parts, {{"A-E", W, "el enlace A-E está prohibido."},
                         {"D-E", R, ""},
                         {"A-B", R, ""},
                         {"C-D", R, ""},
                         {"ninguno", R,
                          "Ningún enlace permitido une dos partes distintas: la red no es conexa y no tiene árbol de "
                          "expansión."}});
  ASSERT_TRUE(parts->finished());
  EXPECT_EQ(parts->stepsSoFar().stepTitle(parts->stepsSoFar().stepCount() - 1), "La red no es conexa");
}

TEST(DistancePractice, NearestInsertionOnTheTextbookTourWithItsTies) {
  // From A the others are at B 2, E 7, C 9 and D 10, so B goes in first, for 2 + 2 = 4. At that
  // step the tour has a single place, A → A, and the node alone is a full answer. From the second
  // step on the place must be given too, which makes a bare "E" unreadable.
  auto engine = Practice(5, Network(5, kTour, true), DistanceModel::SalesmanTour, "insercion-mas-cercana");
  EXPECT_EQ(engine->question().text, "Paso 1: el recorrido es A → A. ¿Qué nodo se inserta, y entre qué dos nodos?");
  // E costs 7 + 3 - 2 = 8 in either place. In A → E → B → A, D adds 10 + 1 - 7 = 4 between A and E
  // but only 1 + 4 - 3 = 2 between E and B. In A → E → D → B → A, C adds 9 + 5 - 7 = 7 between A
  // and E and 6 + 9 - 2 = 13 between B and A. The additions 4 + 8 + 2 + 7 give the length of 21.
  ExpectAnswers(
      *engine, {{"C", W, "C está a 9 del recorrido (desde A), pero hay un nodo de afuera más cercano a 2."},
                {"B", R, "Se inserta B entre A y A (+4)."},
                {"E", U, ""},
                {"B entre A y B", W, "B ya está en el recorrido."},
                {"C entre A y B", W, "C está a 6 del recorrido (desde B), pero hay un nodo de afuera más cercano a 3."},
                {"E entre A y C", W, "A y C no están seguidos en el recorrido A → B → A."},
                // E adds 8 between A and B and between B and A: the method puts it between B and A.
                {"E entre A y B", R,
                 "El método elige E entre B y A (a igual distancia, el que halla primero desde el nodo del "
                 "recorrido de número menor); la suya vale lo mismo. Se inserta E entre A y B (+8)."},
                {"D entre A y E", W, "insertar D entre A y E agrega +4, pero en otro lugar agrega +2."},
                {"d: e - b", R, "Se inserta D entre E y B (+2)."},
                {"C entre B y A", W, "insertar C entre B y A agrega +13, pero en otro lugar agrega +7."},
                {"C entre A y D", W, "A y D no están seguidos en el recorrido A → E → D → B → A."},
                {"C entre E y A", R, "Se inserta C entre A y E (+7)."},
                {"20", W, "el recorrido no mide 20: sume los costos de sus 5 enlaces."},
                {"veintiuno", U, ""},
                {"21", R, "El recorrido mide 21."}});
  ASSERT_TRUE(engine->finished());
  const StepsDocument steps = engine->stepsSoFar();
  EXPECT_EQ(steps.stepTitle(steps.stepCount() - 2), "Recorrido final");
  // The final tour is the last step but one, because the step that judges how good the tour is
  // comes after it.
  EXPECT_EQ(KeyLines(steps.step(steps.stepCount() - 2)),
            (std::vector<std::string>{"Recorrido: A → C → E → D → B → A", "Longitud: 21"}));
  const Step proof = steps.step(steps.stepCount() - 1);
  EXPECT_EQ(proof.title, "Qué tan bueno es el recorrido");
  EXPECT_EQ(proof.blocks.back().text, "La solución es óptima.");
}

TEST(DistancePractice, ATourThatNeedsAForbiddenLinkEndsWithoutItsLength) {
  // A-B 1, B-C 1 and "x" between A and C: C goes in on a forbidden link either way.
  auto engine =
      Practice(3, Network(3, {{1, 2, "1"}, {2, 3, "1"}}, true), DistanceModel::SalesmanTour, "insercion-mas-cercana");
  // B goes in first because C has no allowed link to A. Putting C between B and A uses B-C for 1
  // and the forbidden link back to A, so the tour has no length and the practice ends without
  // asking for one.
  ExpectAnswers(*engine, {{"B", R, ""}, {"C entre B y A", R, "Se inserta C entre B y A (enlace prohibido)."}});
  ASSERT_TRUE(engine->finished()) << "no length to ask";
  const StepsDocument steps = engine->stepsSoFar();
  // The "**" stands before the node that the forbidden link arrives at, here the return to A, and
  // the line with the length is left out.
  EXPECT_EQ(KeyLines(steps.step(steps.stepCount() - 2)), (std::vector<std::string>{"Recorrido: A → B → C → ** A"}));
  EXPECT_EQ(steps.stepTitle(steps.stepCount() - 1), "Qué tan bueno es el recorrido");
}

// The other tour methods, answered by the method through a session on the textbook tour.
TEST(DistancePractice, EveryTourMethodRunsToItsLengthAndItsProof) {
  // Cheapest insertion weighs what a node adds: D between A and B costs 10 + 4 - 2 = 12, against 7
  // + 3 - 2 = 8 for E. Farthest insertion measures each outside node from its nearest tour node
  // and takes the largest of those distances: with A and D in the tour, B is at 2, E at 1 and C at
  // 8, so C is next.
  struct Case {
    const char* method;
    std::vector<Answer> before;  // answers to the first questions
    // Left empty where the tour's length is not compared; the run must still end with an answer
    // and the closing step.
    std::string length;
  } cases[] = {
      {"insercion-mas-barata",
       {{"C", W, "el costo de A a C es 9, pero hay un nodo más cercano (2)."},
        {"A", W, "A ya está en el recorrido: se busca el nodo que lo acompaña."},
        {"B", R, "El recorrido empieza A → B → A."},
        {"D entre A y B", W, "insertar D entre A y B agrega +12, pero hay una inserción que agrega +8."}},
       "21"},
      {"insercion-mas-lejana",
       {{"B", W, "el costo de A a B es 2, pero hay un nodo más lejano (10)."},
        {"D", R, ""},
        {"B entre A y D", W, "B está a 2 del recorrido (desde A), pero hay un nodo de afuera más lejano a 8."}},
       ""},
      {"vecino-mas-cercano",
       {{"E", W, "de A a E cuesta 7, pero hay un nodo no visitado a 2."},
        {"A-B", R, "El recorrido va de A a B (2)."},
        {"A", W, "A ya está en el recorrido."}},
       ""},
      {"2-opt",
       {{"A-D y B-E", W, "A-D no es un enlace del recorrido."},
        {"A-B y C-E", W, "cambiar A-B y E-C por A-E y B-C no acorta el recorrido (+6)."}},
       "21"},
  };
  // In the 2-opt case, replacing A-B and E-C by A-E and B-C changes the length by 7 + 6 - 2 - 5 =
  // +6, so the exchange is readable and possible but does not shorten the tour.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    auto engine = Practice(5, Network(5, kTour, true), DistanceModel::SalesmanTour, c.method);
    ExpectAnswers(*engine, c.before);
    // The session takes over an engine that may already be part of the way through, and goes on
    // from its open question. The engine has moved into the session, so it is reached through
    // session.engine() from here on.
    PracticeSession session(std::move(engine));
    const std::vector<std::string> replies = PractiseByTheMethod(session);
    ASSERT_FALSE(replies.empty());
    EXPECT_EQ(replies.back().rfind("Respuesta: ", 0), 0u);
    if (!c.length.empty()) {
      EXPECT_EQ(replies.back(), "Respuesta: " + c.length);
    }
    const StepsDocument steps = session.engine()->stepsSoFar();
    EXPECT_EQ(steps.stepTitle(steps.stepCount() - 1), "Qué tan bueno es el recorrido");
  }
}

// Two nodes: the start of an insertion is the whole tour, and the length is asked
// next.
TEST(DistancePractice, WithTwoNodesTheStartIsTheWholeTour) {
  for (const char* method :
       {"insercion-mas-barata", "insercion-mas-lejana", "insercion-mas-cercana", "vecino-mas-cercano", "2-opt"}) {
    SCOPED_TRACE(method);
    // The one tour goes there and back over the same link, 8.5 + 8.5 = 17, so the five methods
    // must agree on it.
    PracticeSession session(Practice(2, Network(2, {{1, 2, "8.5"}}, true), DistanceModel::SalesmanTour, method));
    const std::vector<std::string> replies = PractiseByTheMethod(session);
    ASSERT_TRUE(session.finished());
    EXPECT_EQ(replies.back(), "Respuesta: 17");
  }
}

// A label the scanner cannot take back as its node ("-2" reads as the number 2, and
// node 3 is labelled "1"): the method's answers name node 1 "nodo 1", and Mostrar
// goes to the end of every method.
TEST(DistancePractice, LabelsThatDoNotReadBackAreNamedByNumberInTheMethodsAnswers) {
  const struct {
    DistanceModel model;
    const char* method;
    const std::vector<Link>* links;
    int n;
  } cases[] = {{DistanceModel::ShortestRoute, "floyd", &kDijkstra, 4},
               {DistanceModel::ShortestRoute, "dijkstra", &kDijkstra, 4},
               {DistanceModel::SpanningTree, "prim", &kTree, 4},
               {DistanceModel::SpanningTree, "kruskal", &kTree, 4},
               {DistanceModel::SalesmanTour, "insercion-mas-barata", &kTour, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    TextGrid grid = Network(c.n, *c.links, c.model != DistanceModel::ShortestRoute);
    // The label goes into both the row and the column heading, which this grid keeps equal. With
    // these two labels, a typed "1" would mean node 3 rather than node 1, and "-2" would not lead
    // back to node 1.
    for (const auto& [node, label] : {std::pair{1, "-2"}, std::pair{3, "1"}}) {
      grid.set(0, node, label);
      grid.set(node, 0, label);
    }
    PracticeSession session(Practice(c.n, grid, c.model, c.method));
    bool numbered = false;
    while (!session.finished() && session.askedCount() < 200) {
      // Read before the reply, because "mostrar" moves on to the next question. At least one
      // answer has to use the "nodo" form, or the test would pass without ever reaching the case
      // it is for.
      numbered = numbered || session.engine()->methodAnswer().find("nodo ") != std::string::npos;
      const PracticeReply reply = session.reply("mostrar");
      ASSERT_EQ(reply.kind, PracticeReply::Kind::Shown) << session.prompt() << ": " << reply.text;
    }
    EXPECT_TRUE(session.finished());
    EXPECT_TRUE(numbered);
  }
}

TEST(DistancePractice, TwoOptAsksTheExchangeOrNone) {
  // The first random network whose window tour 2-opt shortens.
  std::mt19937 rng(5);
  std::unique_ptr<PracticeEngine> engine;
  // A tour that 2-opt cannot shorten has "ninguno" as its first answer, and such a network is
  // skipped. If 200 draws give no other, the assertion after the loop reports it.
  for (int round = 0; round < 200 && !engine; ++round) {
    testing::RandomNetworkShape shape;
    shape.n = 7;
    const TextGrid grid = testing::RandomNetwork(shape, rng);
    auto candidate = Practice(7, grid, DistanceModel::SalesmanTour, "2-opt");
    if (candidate->methodAnswer() != "ninguno") engine = std::move(candidate);
  }
  ASSERT_TRUE(engine) << "no random tour of 7 nodes that 2-opt shortens";
  // The tour as the question shows it: "Paso 1: el recorrido es A → ... → A. ¿...?"
  const std::string asked = engine->question().text;
  // The nodes are taken from the question because the tour of a random network is not known
  // beforehand. The answers below are then built from positions in that tour instead of fixed
  // letters.
  const std::size_t from = asked.find("es ") + 3;
  const std::string tour = asked.substr(from, asked.find(". ") - from);
  AnswerScanner names(tour);
  LabelSet labels{{"A", "B", "C", "D", "E", "F", "G"}, {}};
  std::vector<std::string> t;
  while (!names.atEnd()) t.push_back(labels.labels.at(std::size_t(*names.reference(labels))));
  // Seven nodes and the return to the first make eight names, so t[0] and t[7] are the same node.
  ASSERT_EQ(t.size(), 8u);
  // The first answer pairs two neighbouring links, which share t[1]. The second names t[0]-t[2],
  // two places apart in a tour of seven and so not a link of it. "ninguno" is wrong because the
  // network was picked for having an improvement, and a single link is unreadable since an
  // exchange needs two.
  ExpectAnswers(
      *engine,
      {{t[0] + "-" + t[1] + " y " + t[1] + "-" + t[2], W,
        t[0] + "-" + t[1] + " y " + t[1] + "-" + t[2] + " comparten un nodo: cambiarlos no da otro recorrido."},
       {t[0] + "-" + t[2] + " y " + t[3] + "-" + t[4], W, t[0] + "-" + t[2] + " no es un enlace del recorrido."},
       {"ninguno", W, "todavía hay un cambio de dos enlaces que acorta el recorrido."},
       {t[0] + "-" + t[1], U, ""}});
  const AnswerCheck own = engine->check(engine->methodAnswer());
  ASSERT_EQ(own.verdict, R);
  EXPECT_EQ(own.explanation.rfind("Se cambian ", 0), 0u) << own.explanation;
  // The number of exchanges depends on the network, so the loop goes on until the closing
  // question. The guard ends it after 50 answers, and the check below then fails.
  for (int guard = 0; engine->question().stepTitle != "Recorrido final" && guard < 50; ++guard)
    ASSERT_EQ(engine->check(engine->methodAnswer()).verdict, R);
  EXPECT_EQ(engine->question().stepTitle, "Recorrido final");
  const StepsDocument steps = engine->stepsSoFar();
  EXPECT_EQ(steps.stepTitle(0), "Recorrido de partida");
  EXPECT_EQ(steps.stepTitle(1).rfind("Paso 1: se cambian ", 0), 0u) << steps.stepTitle(1);
}

// Drives a DistanceDocument as a student would: the grid typed, Calculate, the method chosen.
struct Calculated {
  DistanceDocument document;
  Calculated(int n, const TextGrid& grid, DistanceModel model, bool symmetric, const std::string& method) {
    // The problem is changed as a whole: a snapshot is taken, filled in and set back. The counts
    // are n + 1 because row 0 and column 0 hold the labels.
    ProblemSnapshot s = document.problem();
    s.fields = {std::to_string(n)};
    s.choices = {symmetric ? 0 : 1, int(model)};
    s.colCount = s.rowCount = n + 1;
    s.cells = PackCells(grid.inPlace());
    document.setProblem(s);
    // practice() gives nothing until a Calculate has run, and a change to the grid afterwards
    // makes it give nothing again. So the problem has to be complete before this call.
    document.calculate({});
    document.setStepMethod(method);
  }
};

TEST(DistancePractice, TheDocumentPractisesTheChosenMethodOfTheLastCalculate) {
  DistanceDocument fresh;
  EXPECT_EQ(fresh.practice(), nullptr) << "no Calculate yet";
  Calculated routes(3, Network(3, kRoutes, false), DistanceModel::ShortestRoute, false, "dijkstra");
  auto engine = routes.document.practice();
  ASSERT_TRUE(engine);
  EXPECT_EQ(engine->question().stepTitle, "Paso 1");
  // One edited cell is enough: the last Calculate no longer matches the grid, and no practice is
  // offered on its old result.
  routes.document.editCell(2, 1, "7");
  EXPECT_EQ(routes.document.practice(), nullptr) << "changed since the Calculate";
  Calculated one(1, Network(1, {}, false), DistanceModel::SpanningTree, true, "prim");
  EXPECT_EQ(one.document.practice(), nullptr) << "one node: nothing to practise";
}

// Answered by the method's own answers, every method's practice shows the steps the
// steps window shows (its titles; Kruskal's added links), on random whole-number networks.
TEST(DistancePractice, TheMethodsOwnAnswersFollowItsSteps) {
  std::mt19937 rng(31);
  const std::vector<std::pair<DistanceModel, std::string>> methods{
      {DistanceModel::ShortestRoute, "floyd"},
      {DistanceModel::ShortestRoute, "dijkstra"},
      {DistanceModel::SpanningTree, "prim"},
      {DistanceModel::SpanningTree, "kruskal"},
      {DistanceModel::SalesmanTour, "insercion-mas-cercana"},
      {DistanceModel::SalesmanTour, "vecino-mas-cercano"},
      {DistanceModel::SalesmanTour, "insercion-mas-barata"},
      {DistanceModel::SalesmanTour, "insercion-mas-lejana"},
      {DistanceModel::SalesmanTour, "2-opt"}};
  for (int round = 0; round < 24; ++round) {
    testing::RandomNetworkShape shape;
    // Sizes run from 3 to 10. Both the size and the symmetry follow the round, so symmetric
    // networks here have an odd number of nodes and directed ones an even number. The tree methods
    // therefore see only 3, 5, 7 and 9 nodes.
    shape.n = 3 + round % 8;
    shape.symmetric = round % 2 == 0;
    shape.zeroShare = round % 3 == 0 ? 0.3 : 0.0;
    const TextGrid grid = testing::RandomNetwork(shape, rng);
    for (const auto& [model, method] : methods) {
      if (model == DistanceModel::SpanningTree && !shape.symmetric) continue;
      SCOPED_TRACE(method + " n=" + std::to_string(shape.n) + " round " + std::to_string(round));
      Calculated c(shape.n, grid, model, shape.symmetric, method);
      // A new session is made for each method, on a document calculated anew from the same grid,
      // so what one method did cannot affect the next.
      PracticeSession session(c.document.practice());
      PractiseByTheMethod(session);
      ASSERT_TRUE(session.finished());
      const std::vector<std::string> mine = Titles(session.engine()->stepsSoFar());
      std::vector<std::string> theirs = Titles(c.document.stepsDocument());
      if (method == "kruskal") {
        // Kruskal's steps also number the links it drops; the practice asks only for those it adds.
        auto added = [](const std::vector<std::string>& titles) {
          // Dropped links take up step numbers in the steps window, so "Paso k" differs between
          // the two lists. Cutting each title at its colon leaves texts like ": se agrega C-D
          // (2)", which compare equal whatever the number.
          std::vector<std::string> links;
          for (const std::string& t : titles)
            if (t.find("se agrega") != std::string::npos) links.push_back(t.substr(t.find(':')));
          return links;
        };
        EXPECT_EQ(added(mine), added(theirs));
        // The closing step must agree too, whether it proves the tree shortest or says the network
        // is not connected.
        EXPECT_EQ(mine.back(), theirs.back());
        continue;
      }
      EXPECT_EQ(mine, theirs);
    }
  }
}

// A random network with many ties (costs 0..3, some forbidden): at each question every
// candidate answer is judged by the rule written here until one is right, and the
// practice goes on from it; the end is LEMON's optimum.
std::string CostOf(std::mt19937& rng) {
  // Five equally likely values, the last standing for a forbidden link. With only four costs, 0 to
  // 3, ties are frequent, and some of the smaller networks come out disconnected.
  std::uniform_int_distribution<int> cost(0, 4);
  const int c = cost(rng);
  return c == 4 ? "x" : std::to_string(c);
}

TextGrid TieGrid(int n, bool symmetric, std::mt19937& rng) {
  TextGrid grid = TextGrid::Nodes();
  // For a symmetric grid only the pairs with j > i are drawn, and each cost is written in both
  // directions. A directed grid draws the two directions separately.
  for (int i = 1; i <= n; ++i)
    for (int j = symmetric ? i + 1 : 1; j <= n; ++j) {
      if (i == j) continue;
      const std::string c = CostOf(rng);
      grid.link(i, j, c);
      if (symmetric) grid.link(j, i, c);
    }
  return grid;
}

std::string Name(int v) { return NodeLabel(v); }

TEST(DistancePractice, RandomTiesOfTheTreeMethodsAreJudgedByTheirRuleAndEndShortest) {
  std::mt19937 rng(7);
  for (int round = 0; round < 40; ++round) {
    const int n = 3 + round % 6;
    const TextGrid grid = TieGrid(n, true, rng);
    const testing::AllowedLinks links(n, grid);
    const bool kruskal = round % 2 == 1;
    SCOPED_TRACE(std::string(kruskal ? "kruskal" : "prim") + " round " + std::to_string(round));
    auto engine = Practice(n, grid, DistanceModel::SpanningTree, kruskal ? "kruskal" : "prim");
    std::vector<int> part(std::size_t(n) + 1);
    // For Kruskal the number names the part a node belongs to, and at the start every node is a
    // part of its own. Entry 0 is not a node and keeps the value 0, which no part uses.
    for (int v = 1; v <= n; ++v) part[std::size_t(v)] = kruskal ? v : (v == 1 ? 1 : 0);  // prim: 1 in the tree
    auto cost = [&](int a, int b) { return links.at(std::min(a, b), std::max(a, b)); };
    long double length = 0;
    bool connected = true;
    for (int guard = 0; !engine->finished() && guard < 100; ++guard) {
      // The cheapest link the rule takes: across the cut (Prim) or between two parts (Kruskal).
      std::optional<long double> least;
      for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b) {
          const bool crosses = kruskal ? part[std::size_t(a)] != part[std::size_t(b)]
                                       : (part[std::size_t(a)] == 1) != (part[std::size_t(b)] == 1);
          if (crosses && cost(a, b) && (!least || *cost(a, b) < *least)) least = *cost(a, b);
        }
      // The pair {0, 0} stands for "ninguno". The other candidates hold each link in both orders,
      // because either order has to be accepted.
      std::vector<std::pair<int, int>> candidates{{0, 0}};
      for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b)
          if (a != b) candidates.push_back({a, b});
      // Shuffling varies which of several tied links is met first and how many wrong answers come
      // before it, so the practice goes down paths the method itself would not take.
      std::shuffle(candidates.begin(), candidates.end(), rng);
      bool advanced = false;
      for (const auto& [a, b] : candidates) {
        const std::string answer = a == 0 ? "ninguno" : Name(a) + "-" + Name(b);
        // "ninguno" is right only when no allowed link crosses. A link is right when it crosses
        // and costs exactly the least, whichever of the tied ones it is.
        bool valid = a == 0 ? !least : false;
        if (a != 0) {
          const bool crosses = kruskal ? part[std::size_t(a)] != part[std::size_t(b)]
                                       : (part[std::size_t(a)] == 1) != (part[std::size_t(b)] == 1);
          valid = crosses && cost(a, b) && least && *cost(a, b) == *least;
        }
        const AnswerCheck check = engine->check(answer);
        // Wrong candidates are checked as well as right ones, and none of them may disturb the
        // open question: the loop goes on asking until the first valid answer.
        ASSERT_EQ(check.verdict == Verdict::Right, valid) << answer << ": " << check.explanation;
        if (!valid) continue;
        if (a == 0) {
          connected = false;
          // For Kruskal "ninguno" is the last answer. Leaving here with advanced still false ends
          // the outer loop too, and the practice must then be finished.
          if (kruskal) break;
          // The engine picks this link itself, so the test has to repeat the same choice to stay
          // in step with it. The forbidden link adds nothing to the length.
          int joined = 2;  // Prim takes the forbidden link of the lowest-numbered node outside
          while (part[std::size_t(joined)] == 1) ++joined;
          part[std::size_t(joined)] = 1;
        } else if (kruskal) {
          // Joining renumbers the part with the higher number: when a link joins parts 2 and 5,
          // every node of 5 moves to 2. Without this, a later link inside the joined part would
          // still seem to connect two parts.
          const int gone = std::max(part[std::size_t(a)], part[std::size_t(b)]);
          const int keep = std::min(part[std::size_t(a)], part[std::size_t(b)]);
          for (int& p : part)
            if (p == gone) p = keep;
          length += *least;
        } else {
          part[std::size_t(a)] = part[std::size_t(b)] = 1;
          length += *least;
        }
        advanced = true;
        break;
      }
      if (!advanced) break;
    }
    ASSERT_TRUE(engine->finished());
    const testing::LemonForest forest = testing::LemonSpanningForest(links);
    EXPECT_EQ(connected, forest.components == 1);
    if (!connected) continue;
    // The costs are whole numbers, so the sum is exact and can be compared without a tolerance.
    // Whichever ties were taken, the length has to be the optimum.
    EXPECT_EQ(length, forest.weight);
    const StepsDocument steps = engine->stepsSoFar();
    EXPECT_EQ(KeyLines(steps.step(steps.stepCount() - 1)).front(),
              "Longitud del árbol: " + FormatNumber(Extended(forest.weight)));
  }
}

TEST(DistancePractice, RandomTiesOfDijkstraAreJudgedByTheirRuleAndEndAtLemonsDistances) {
  std::mt19937 rng(11);
  for (int round = 0; round < 40; ++round) {
    const int n = 3 + round % 6;
    const TextGrid grid = TieGrid(n, round % 3 == 0, rng);
    const testing::AllowedLinks links(n, grid);
    // The origin changes with the round, so labels and routes are not tested from node 1 alone.
    const int origin = 1 + round % n;
    SCOPED_TRACE("round " + std::to_string(round));
    auto engine = Practice(n, grid, DistanceModel::ShortestRoute, "dijkstra", origin);
    // An empty label means no fixed node has a link to that node yet. That is different from a
    // label of 0, which is common here because links can cost 0.
    std::vector<std::optional<long double>> label(std::size_t(n) + 1);
    std::vector<bool> fixed(std::size_t(n) + 1, false);
    label[std::size_t(origin)] = 0;
    for (int guard = 0; !engine->finished() && guard < 100; ++guard) {
      std::optional<long double> least;
      for (int v = 1; v <= n; ++v)
        if (!fixed[std::size_t(v)] && label[std::size_t(v)] && (!least || *label[std::size_t(v)] < *least))
          least = label[std::size_t(v)];
      // While the practice is still asking, some unfixed node must have a label. If the nodes left
      // over cannot be reached, the engine has to finish by itself instead of asking about them.
      ASSERT_TRUE(least);
      std::vector<int> order;
      for (int v = 1; v <= n; ++v) order.push_back(v);
      std::shuffle(order.begin(), order.end(), rng);
      for (int v : order) {
        const bool valid = !fixed[std::size_t(v)] && label[std::size_t(v)] && *label[std::size_t(v)] == *least;
        // A node without a label is offered with 0 and a fixed node with its final label. Both
        // must be refused, even if that number happens to equal the least label.
        const std::string answer = Name(v) + " " + FormatNumber(Extended(label[std::size_t(v)].value_or(0)));
        const AnswerCheck check = engine->check(answer);
        ASSERT_EQ(check.verdict == Verdict::Right, valid) << answer << ": " << check.explanation;
        if (!valid) continue;
        fixed[std::size_t(v)] = true;
        // Fixing v may lower only labels that are still temporary. The new value is the least
        // label plus the link's cost, and an equal sum changes nothing. The next question is
        // judged by these labels, so they must follow the tied node that was really chosen.
        for (int w = 1; w <= n; ++w)
          if (!fixed[std::size_t(w)] && links.at(v, w) &&
              (!label[std::size_t(w)] || *least + *links.at(v, w) < *label[std::size_t(w)]))
            label[std::size_t(w)] = *least + *links.at(v, w);
        break;
      }
    }
    ASSERT_TRUE(engine->finished());
    const std::vector<std::optional<long double>> totals = testing::LemonRouteTotals(links, origin);
    const std::vector<std::string> lines = KeyLines(engine->stepsSoFar().step(engine->stepsSoFar().stepCount() - 1));
    std::size_t line = 0;
    for (int v = 1; v <= n; ++v) {
      if (v == origin) continue;
      // The closing step has one line for each node except the origin, in node order, and
      // unreachable nodes have a line too. The counter therefore moves with every node that is not
      // skipped.
      const std::string& text = lines.at(line++);
      const std::string expected = "d[" + Name(v) + "] = " +
                                   (totals[std::size_t(v)] ? FormatNumber(Extended(*totals[std::size_t(v)])) + ":"
                                                           : std::string("∞: no se alcanza"));
      // Only the beginning of the line is compared, up to the distance and its colon. The route
      // after it may differ from another equally short one, depending on which ties were taken.
      EXPECT_EQ(text.substr(0, expected.size()), expected);
    }
  }
}

// Whatever is typed, every question of every method answers without crashing, and
// nothing that is no answer is taken for a right one.
TEST(DistancePractice, AnyTextGetsAReplyAndJunkIsNeverRight) {
  // Long enough to show whether an explanation repeats the answer in full; the limit of 1000 bytes
  // checked below would then be broken.
  const std::string huge(200000, 'A');
  // Apart from odd wording, the list has bytes that are not valid UTF-8 and a number with a huge
  // exponent. The last entry is given its length of 2, because the string would otherwise end at
  // the zero byte and be empty.
  const std::vector<std::string> junk{"",
                                      "   ",
                                      "???",
                                      "\x01\xff\xfe\x80",
                                      huge,
                                      "A-",
                                      "1e999",
                                      "→→",
                                      "-",
                                      "A-B-C-D-E-F",
                                      "x",
                                      "pista pista",
                                      std::string("\0A", 2)};
  const std::vector<std::pair<DistanceModel, std::string>> methods{
      {DistanceModel::ShortestRoute, "floyd"},
      {DistanceModel::ShortestRoute, "dijkstra"},
      {DistanceModel::SpanningTree, "prim"},
      {DistanceModel::SpanningTree, "kruskal"},
      {DistanceModel::SalesmanTour, "insercion-mas-cercana"},
      {DistanceModel::SalesmanTour, "vecino-mas-cercano"},
      {DistanceModel::SalesmanTour, "insercion-mas-barata"},
      {DistanceModel::SalesmanTour, "insercion-mas-lejana"},
      {DistanceModel::SalesmanTour, "2-opt"}};
  for (const auto& [model, method] : methods) {
    SCOPED_TRACE(method);
    auto engine = Practice(5, Network(5, kTour, true), model, method);
    // The steps so far: the problem's first step alone at the start, one more per step
    // answered, never the proof before the end.
    const std::vector<std::string> proofs{"Rutas desde A", "Por qué el árbol es mínimo",
                                          "Qué tan bueno es el recorrido"};
    // Before any answer there is a single step, so the steps shown beside a question do not give
    // away what comes next.
    EXPECT_EQ(engine->stepsSoFar().stepCount(), 1);
    for (int question = 0; !engine->finished() && question < 40; ++question) {
      // Taken before the junk and the right answer, both to look for a proof shown too early and
      // to check afterwards that answering never makes the list of steps shorter.
      const std::vector<std::string> titles = Titles(engine->stepsSoFar());
      for (const std::string& proof : proofs) EXPECT_EQ(std::count(titles.begin(), titles.end(), proof), 0) << proof;
      for (const std::string& text : junk) {
        const AnswerCheck check = engine->check(text);
        EXPECT_NE(check.verdict, Verdict::Right) << "«" << text.substr(0, 20) << "»";
        EXPECT_FALSE(check.explanation.empty());
        if (check.verdict == Verdict::Unreadable) {
          EXPECT_EQ(check.explanation.rfind("no se entiende «", 0), 0u);
        }
        EXPECT_LT(check.explanation.size(), 1000u);
      }
      EXPECT_FALSE(engine->hint().empty());
      // After thirteen junk answers the method's own answer must still be right, which shows that
      // none of them changed the question or the state behind it.
      ASSERT_EQ(engine->check(engine->methodAnswer()).verdict, Verdict::Right) << engine->methodAnswer();
      EXPECT_GE(engine->stepsSoFar().stepCount(), int(titles.size()));
    }
    // Fails if 40 questions were not enough, the limit that keeps an endless practice from hanging
    // the test.
    EXPECT_TRUE(engine->finished());
    const std::vector<std::string> titles = Titles(engine->stepsSoFar());
    // This network is complete, so every method can reach its normal end, and one of the three
    // closing titles has to be present once the last question is answered.
    EXPECT_NE(std::find_first_of(titles.begin(), titles.end(), proofs.begin(), proofs.end()), titles.end());
  }
}

}  // namespace
}  // namespace nodra::distance
