// The steps documents of the three models: the defined examples step by step, and
// property tables over random networks.
#include "distance/distance_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <regex>
#include <sstream>

#include "distance_instances.h"
#include "workspace/numbers.h"

namespace nodra::distance {
namespace {

using testing::Link;
using testing::Network;
using testing::TextGrid;

#if defined(__SANITIZE_ADDRESS__)
// Multiplies the two time limits of the fifty-node test: 100 ms for solving and listing becomes
// 1000 ms, 30 ms for a single step becomes 300 ms. The 5 MiB limit on the trace is not scaled.
constexpr double kSlowdown = 10;  // instrumented builds run several times slower
#else
constexpr double kSlowdown = 1;
#endif

// Reads the same grid three ways: numeric matrices for the solver, labels for the nodes, and the
// cost texts as typed, from which exact decimals can be shown. The braces fill the struct by
// position, so the values must stay in the order of its fields.
SolvedDistanceProblem Problem(int n, const TextGrid& grid, DistanceModel model, int origin = 1) {
  return {model, origin, true, testing::Read(n, grid), NodeLabels(n, grid.reader()), ReadCostTexts(n, grid.reader())};
}

// Runs the solver with a trace and builds the document from problem, solution and trace. The solve
// has to come first because it fills the trace, which is then moved into the document and must not
// be read afterwards.
StepsDocument Steps(const SolvedDistanceProblem& p) {
  DistanceTrace trace;
  DistanceSolution solution = SolveDistance(p.matrices, p.model, p.origin, &trace);
  return BuildDistanceSteps(p, solution, std::move(trace));
}

std::vector<std::string> Titles(const StepsDocument& doc) {
  std::vector<std::string> titles;
  for (int k = 0; k < doc.stepCount(); ++k) titles.push_back(doc.stepTitle(k));
  return titles;
}

// The key lines and sentences of step k, in order.
std::vector<std::string> Lines(const StepsDocument& doc, int k) {
  std::vector<std::string> lines;
  for (const StepBlock& b : doc.step(k).blocks)
    if (b.kind != StepBlock::Kind::Table) lines.push_back(b.text);
  return lines;
}

// Narrower than Lines(): sentences are left out as well as tables, so a test can pin the exact
// list of results without fixing the prose around them.
std::vector<std::string> KeyLines(const StepsDocument& doc, int k) {
  std::vector<std::string> lines;
  for (const StepBlock& b : doc.step(k).blocks)
    if (b.kind == StepBlock::Kind::KeyLine) lines.push_back(b.text);
  return lines;
}

// The cells of every table of step k that carry `role`, as "caption: row label, column label = text".
std::vector<std::string> CellsWith(const StepsDocument& doc, int k, CellRole role) {
  std::vector<std::string> cells;
  for (const StepBlock& b : doc.step(k).blocks) {
    if (b.kind != StepBlock::Kind::Table) continue;
    // Row 0 holds the column headers and column 0 the row labels, which is how "Distancias: A, C =
    // 5" is put together: rows[r][0] is "A", rows[0][c] is "C". Every row is expected to be no
    // wider than the header row, since rows[0][c] is read for each match.
    const auto& rows = b.table.rows;
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::size_t c = 0; c < rows[r].size(); ++c)
        if (rows[r][c].role == role)
          cells.push_back(b.table.caption + ": " + rows[r][0].text + ", " + rows[0][c].text + " = " + rows[r][c].text);
  }
  return cells;
}

// Matches a whole line exactly, not a part of one, and says nothing about its position. Tests that
// care about order compare the full vector or its back() instead.
bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Used as one-way links: A to C costs 10 directly but 2 + 3 = 5 through B, so exactly one distance
// improves and it does so in the pass for B.
const std::vector<Link> kRoutes{{1, 2, "2"}, {2, 3, "3"}, {1, 3, "10"}};
// Used both ways. From A the tree takes B (1), then C through B (1, not 3 from A), then D through
// C (2, not 4 or 5), for a length of 4.
const std::vector<Link> kTree{{1, 2, "1"}, {1, 3, "3"}, {1, 4, "4"}, {2, 3, "1"}, {2, 4, "5"}, {3, 4, "2"}};
// Used both ways. Nearest insertion from A brings in B, E, D and C, adding 4, 8, 2 and 7, which
// makes a tour of 21.
const std::vector<Link> kTour{{1, 2, "2"}, {1, 3, "9"}, {1, 4, "10"}, {1, 5, "7"}, {2, 3, "6"},
                              {2, 4, "4"}, {2, 5, "3"}, {3, 4, "8"},  {3, 5, "5"}, {4, 5, "1"}};
// Caption of the table of intermediate nodes. CellsWith() puts the caption before each cell, so
// the expected strings need it word for word.
const std::string kVia = "Nodo intermedio de cada ruta (-: el enlace directo)";

TEST(DistanceSteps, RoutesOfThreeNodesThroughB) {
  const StepsDocument doc = Steps(Problem(3, Network(3, kRoutes, false), DistanceModel::ShortestRoute));
  EXPECT_EQ(doc.title(), "Ruta más corta desde A");
  EXPECT_EQ(Titles(doc), (std::vector<std::string>{"Tabla inicial", "Nodo intermedio 1: A", "Nodo intermedio 2: B",
                                                   "Nodo intermedio 3: C", "Rutas desde A"}));
  // One entry per step, in step order. Only the pass for B marks cells, one in each table: the
  // shorter distance and the node it now goes through.
  const std::vector<std::vector<std::string>> improved{{}, {}, {"Distancias: A, C = 5", kVia + ": A, C = B"}, {}, {}};
  for (int k = 0; k < doc.stepCount(); ++k)
    EXPECT_EQ(CellsWith(doc, k, CellRole::Improved), improved[std::size_t(k)]) << doc.stepTitle(k);
  // Before B the route to C is the direct link; from B on, through B.
  EXPECT_EQ(doc.step(0).blocks[1].table.rows[1][3].text, "10");
  // There is no link from B back to A, so the cell reads ∞. Row and column numbers equal node
  // numbers here because index 0 is taken by the labels.
  EXPECT_EQ(doc.step(0).blocks[1].table.rows[2][1].text, "∞");
  // Still 5 after the pass for C: a later pass keeps what an earlier one improved.
  EXPECT_EQ(doc.step(3).blocks[1].table.rows[1][3].text, "5");
  // The routes come first, then one d[...] line per node, the origin included with 0. The random
  // test below relies on this same order.
  EXPECT_EQ(KeyLines(doc, 4), (std::vector<std::string>{"A → B (costo total 2)", "A → B → C (costo total 5)",
                                                        "d[A] = 0", "d[B] = 2", "d[C] = 5"}));
  EXPECT_EQ(Lines(doc, 4).back(),
            "Para cada enlace permitido i → j se cumple d[j] ≤ d[i] + costo(i, j): llegar a j pasando por i nunca es "
            "más barato que la distancia hallada, así que ninguna ruta puede acortarse.");
}

TEST(DistanceSteps, RoutesNameUnreachableNodesAndUnclearLabels) {
  // B has no link in; the labels of nodes 1 and 2 are the same and node 3 has none.
  TextGrid grid = Network(3, {{1, 3, "4"}, {3, 2, "x"}}, false);
  // Row k, column 0 is the label of node k. Two equal labels or an empty one could not tell the
  // nodes apart, so the document falls back to "nodo" and the number for these three.
  grid.set(1, 0, "P");
  grid.set(2, 0, "P");
  grid.set(3, 0, "");
  const StepsDocument doc = Steps(Problem(3, grid, DistanceModel::ShortestRoute, 3));
  EXPECT_EQ(doc.stepTitle(doc.stepCount() - 1), "Rutas desde nodo 3");
  EXPECT_EQ(KeyLines(doc, doc.stepCount() - 1),
            (std::vector<std::string>{"d[nodo 1] = sin ruta", "d[nodo 2] = sin ruta", "d[nodo 3] = 0"}));
  // Both other nodes are out of reach of node 3, so the step holds no route lines, and this
  // sentence says so in their place.
  EXPECT_TRUE(Contains(Lines(doc, doc.stepCount() - 1), "Desde el origen no se llega a ningún otro nodo."));
}

TEST(DistanceSteps, NegativeCycleStopsAtTheNegativeDiagonalAndShowsTheCycle) {
  const StepsDocument doc = Steps(
      Problem(3, Network(3, {{1, 2, "4"}, {1, 3, "9"}, {2, 1, "9"}, {2, 3, "1"}, {3, 2, "-3"}, {3, 1, "0"}}, false),
              DistanceModel::ShortestRoute));
  // There is no pass for C: the run ends at the first negative diagonal entry, and the step after
  // it shows the cycle instead of the routes.
  EXPECT_EQ(Titles(doc), (std::vector<std::string>{"Tabla inicial", "Nodo intermedio 1: A", "Nodo intermedio 2: B",
                                                   "Ciclo de costo negativo"}));
  // In the pass for B, going from C to B and back costs -3 + 1 = -2, less than the 0 of staying at
  // C. That negative diagonal entry proves the cycle.
  EXPECT_TRUE(Contains(KeyLines(doc, 2), "d[C, C] = -2 < 0"));
  EXPECT_EQ(KeyLines(doc, 3), (std::vector<std::string>{"Ciclo: B → C → B", "Costo del ciclo: -2"}));
}

TEST(DistanceSteps, TreeOfFourNodesWithItsCutProperty) {
  const StepsDocument doc = Steps(Problem(4, Network(4, kTree, true), DistanceModel::SpanningTree));
  EXPECT_EQ(Titles(doc), (std::vector<std::string>{"Inicio", "Paso 1: se agrega B-A (1)", "Paso 2: se agrega C-B (1)",
                                                   "Paso 3: se agrega D-C (2)", "Por qué el árbol es mínimo"}));
  // The title is not said again in the body.
  EXPECT_EQ(Lines(doc, 2), (std::vector<std::string>{"En el árbol: {A, B}.",
                                                     "Se agrega C-B, el enlace más barato entre {A, B} y {C, D}."}));
  // Each step lists every node outside the tree with its cheapest link; the one taken is chosen.
  EXPECT_EQ(CellsWith(doc, 2, CellRole::Chosen),
            (std::vector<std::string>{"Enlace más barato de cada nodo al árbol: C, Enlace = C-B",
                                      "Enlace más barato de cada nodo al árbol: C, Costo = 1"}));
  // With {A, B} in the tree, D is still outside: its link to A costs 4 and its link to B costs 5,
  // so D-A is listed although this step takes C.
  EXPECT_EQ(doc.step(2).blocks[1].table.rows.back()[1].text, "D-A");
  // The length is 1 + 1 + 2 = 4. Each link is then justified by the cut it crossed when it was
  // added, so the node sets grow from line to line.
  EXPECT_EQ(KeyLines(doc, 4),
            (std::vector<std::string>{"Longitud del árbol: 4", "B-A (1): el más barato entre {A} y {B, C, D}",
                                      "C-B (1): el más barato entre {A, B} y {C, D}",
                                      "D-C (2): el más barato entre {A, B, C} y {D}"}));
}

TEST(DistanceSteps, TreeCostsAreWrittenAsTyped) {
  const StepsDocument doc = Steps(Problem(2, Network(2, {{1, 2, "2.7"}}, true), DistanceModel::SpanningTree));
  EXPECT_EQ(doc.stepTitle(1), "Paso 1: se agrega B-A (2.7)");
  // The report writes the stored Real6 (2.70000000000073); the steps add the decimals as typed.
  EXPECT_EQ(KeyLines(doc, 2).front(), "Longitud del árbol: 2.7");
  // A sum with a remainder of its own: in binary doubles 0.1 + 0.2 gives 0.30000000000000004,
  // while the document must show 0.3. The link of 0.35 stays out of the tree.
  const StepsDocument three =
      Steps(Problem(3, Network(3, {{1, 2, "0.1"}, {2, 3, "0.2"}, {1, 3, "0.35"}}, true), DistanceModel::SpanningTree));
  EXPECT_EQ(KeyLines(three, 3).front(), "Longitud del árbol: 0.3");
}

TEST(DistanceSteps, DisconnectedNetworkShowsWhereTheTreeStopsAndTheParts) {
  const StepsDocument doc =
      Steps(Problem(5, Network(5, {{1, 2, "2"}, {3, 4, "3"}, {4, 5, "1"}}, true), DistanceModel::SpanningTree));
  // Five nodes still give four steps. Step 2 finds no allowed link out of {A, B} and crosses to C
  // by a forbidden one; from there the tree goes on with D-C (3) and E-D (1).
  EXPECT_EQ(Titles(doc), (std::vector<std::string>{
                             "Inicio", "Paso 1: se agrega B-A (2)", "Paso 2: ningún enlace permitido sale del árbol",
                             "Paso 3: se agrega D-C (3)", "Paso 4: se agrega E-D (1)", "La red no es conexa"}));
  EXPECT_EQ(Lines(doc, 2).back(),
            "Ningún enlace permitido une {A, B} con {C, D, E}: la red no es conexa. Para unir todos los nodos, el "
            "método toma el enlace prohibido C-A, que el informe marca \"** C-A\" y no suma.");
  EXPECT_EQ(KeyLines(doc, 5).front(), "Partes de la red: {A, B} y {C, D, E}");
}

TEST(DistanceSteps, TourOfFiveNodesStepByStepAndItsQuality) {
  const StepsDocument doc = Steps(Problem(5, Network(5, kTour, true), DistanceModel::SalesmanTour));
  // An insertion between i and j adds cost(i, k) + cost(k, j) - cost(i, j). For E between B and A
  // that is 3 + 7 - 2 = 8. In step 1 the tour is just A, so B costs 2 out and 2 back.
  EXPECT_EQ(Titles(doc), (std::vector<std::string>{
                             "Inicio", "Paso 1: se inserta B entre A y A (+4)", "Paso 2: se inserta E entre B y A (+8)",
                             "Paso 3: se inserta D entre B y E (+2)", "Paso 4: se inserta C entre E y A (+7)",
                             "Recorrido final", "Qué tan bueno es el recorrido"}));
  EXPECT_EQ(Lines(doc, 3), (std::vector<std::string>{"El nodo de afuera más cercano al recorrido es D, a 1 de E.",
                                                     "Recorrido: A → B → D → E → A"}));
  // D could go between A and B (10 + 4 - 2 = 12), B and E (4 + 1 - 3 = 2) or E and A (1 + 10 - 7 =
  // 4). The smallest increase is the chosen cell, even though D was picked for being close to E.
  EXPECT_EQ(CellsWith(doc, 3, CellRole::Chosen),
            (std::vector<std::string>{"Lo que agrega D en cada lugar: B y E, Aumento = +2"}));
  EXPECT_EQ(KeyLines(doc, 5), (std::vector<std::string>{"Recorrido: A → B → D → E → C → A", "Longitud: 21"}));
  const std::vector<std::string> quality = Lines(doc, 6);
  // The optimum is the found tour walked backwards. With costs equal in both directions the length
  // is again 21, and since the lower bound is 21 too, nothing shorter can exist.
  EXPECT_EQ(KeyLines(doc, 6), (std::vector<std::string>{"Cota inferior: 21", "Óptimo exacto: 21",
                                                        "Recorrido óptimo: A → C → E → D → B → A"}));
  EXPECT_EQ(quality.back(), "La solución es óptima.");
}

TEST(DistanceSteps, TourQualitySentences) {
  struct Case {
    const char* name;
    int n;
    std::vector<Link> links;
    std::vector<std::string> keys;
    std::string last;
  } cases[] = {
      {"AboveTheOptimum",
       5,
       {{1, 2, "5"},
        {1, 3, "15"},
        {1, 4, "9"},
        {1, 5, "10"},
        {2, 3, "1"},
        {2, 4, "16"},
        {2, 5, "1"},
        {3, 4, "8"},
        {3, 5, "10"},
        {4, 5, "8"}},
       {"Cota inferior: 29", "Óptimo exacto: 29", "Recorrido óptimo: A → E → B → C → D → A"},
       "La solución está un 10.3 % por encima del óptimo."},  // 32 against 29: 10.34 %
      {"ForbiddenLinkThatATourAvoids",
       5,
       {{1, 4, "13"}, {1, 5, "8"}, {2, 3, "7"}, {2, 4, "15"}, {3, 5, "14"}, {4, 5, "11"}},
       {"Cota inferior: 57", "Óptimo exacto: 57", "Recorrido óptimo: A → E → C → B → D → A"},
       "Hay recorridos que los evitan; el más corto es el recorrido óptimo de arriba."},
      {"NoTourAvoidsTheForbiddenLinks",
       3,
       {{1, 2, "1"}, {2, 3, "1"}},
       {},
       "Ningún recorrido los evita: con los enlaces permitidos no se puede recorrer todos los nodos."},
  };
  // In the second case A, B and C have two allowed links apiece, which forces the tour
  // A-E-C-B-D-A: 8 + 14 + 7 + 15 + 13 = 57. In the third, three nodes need the missing link
  // between A and C, so neither a bound nor an optimum is listed.
  for (const Case& c : cases) {
    const StepsDocument doc = Steps(Problem(c.n, Network(c.n, c.links, true), DistanceModel::SalesmanTour));
    const int last = doc.stepCount() - 1;
    EXPECT_EQ(KeyLines(doc, last), c.keys) << c.name;
    EXPECT_EQ(Lines(doc, last).back(), c.last) << c.name;
  }
  // The Held-Karp bound comes with the node penalties of its 1-tree, and the exact optimum with its table's size.
  const StepsDocument above = Steps(Problem(5, Network(5, cases[0].links, true), DistanceModel::SalesmanTour));
  const Step quality = above.step(above.stepCount() - 1);
  std::string prose;
  std::size_t penaltyRows = 0;
  for (const StepBlock& b : quality.blocks) {
    prose += b.text + "\n";
    if (b.kind == StepBlock::Kind::Table && b.table.caption.rfind("Penalización π", 0) == 0)
      penaltyRows = b.table.rows.size();
  }
  // Six rows are the header and one for each of the five nodes. A bound that needs no penalties
  // has no such table, and then the prose has to say so.
  EXPECT_TRUE(penaltyRows == 6 || prose.find("no hacen falta penalizaciones") != std::string::npos) << prose;
  // 64 is 4 · 2^4: for the four nodes other than the start, every subset of them combined with
  // each possible last node.
  EXPECT_NE(prose.find("Con 5 nodos la tabla tiene 64 entradas"), std::string::npos) << prose;
  const StepsDocument forbidden =
      Steps(Problem(3, Network(3, {{1, 2, "1"}, {2, 3, "1"}}, true), DistanceModel::SalesmanTour));
  // The step before the last holds the tour. Here the way back from C to A is forbidden, which the
  // ** before the A marks, and no "Longitud" line follows.
  EXPECT_EQ(KeyLines(forbidden, forbidden.stepCount() - 2), std::vector<std::string>{"Recorrido: A → B → C → ** A"});
}

// Random networks of 17 to 30 nodes, beyond the exact optimum: the percentage
// follows from the tour's length and the bound the document shows.
TEST(DistanceSteps, AboveSixteenNodesTheBoundAlonePlacesTheTour) {
  std::mt19937 rng(17);
  int sentences = 0;
  // The step of 13 visits just 17 and 30; with two kinds of network for each, that makes the 4
  // sentences counted at the end.
  for (int n = 17; n <= 30; n += 13) {
    for (bool symmetric : {true, false}) {
      testing::RandomNetworkShape shape{n, symmetric, false, 0.0};
      const StepsDocument doc = Steps(Problem(n, testing::RandomNetwork(shape, rng), DistanceModel::SalesmanTour));
      const std::vector<std::string> keys = KeyLines(doc, doc.stepCount() - 1);
      // A single key line means the bound stands alone: neither an exact optimum nor an optimal
      // tour is listed at these sizes.
      ASSERT_EQ(keys.size(), 1u) << n;
      ASSERT_EQ(keys[0].rfind("Cota inferior: ", 0), 0u) << keys[0];
      // 15 is the length of "Cota inferior: ", which the assertion above has just confirmed to be
      // there.
      const double bound = std::stod(keys[0].substr(15));
      const std::string lengthLine = KeyLines(doc, doc.stepCount() - 2).back();
      const double length = std::stod(lengthLine.substr(std::string("Longitud: ").size()));
      EXPECT_LE(bound, length) << n;
      std::ostringstream expected;
      // Rounds to tenths of a percent, halves up: a tour of 32 against a bound of 29 gives 103.4,
      // then 103, then 10.3. The stream drops a trailing zero, so a whole percentage appears as
      // "3", not "3.0".
      expected << "La solución está a lo sumo un " << std::floor((length - bound) / bound * 1000 + 0.5) / 10
               << " % por encima del óptimo.";
      EXPECT_EQ(Lines(doc, doc.stepCount() - 1).back(), expected.str()) << n;
      ++sentences;
    }
  }
  EXPECT_EQ(sentences, 4);
}

TEST(DistanceSteps, RandomRoutesMeetTheInequalitiesAndMatchTheirTotals) {
  std::mt19937 rng(3);
  for (int rep = 0; rep < 60; ++rep) {
    const int n = 2 + rep % 12;
    testing::RandomNetworkShape shape{n,
                                      rep % 3 == 0,
                                      rep % 2 == 1,
                                      0.35 * (rep % 3 != 2),
                                      0.1,
                                      rep % 4 == 0 ? testing::RandomNetworkShape::Negatives::Potentials
                                                   : testing::RandomNetworkShape::Negatives::None};
    const TextGrid grid = testing::RandomNetwork(shape, rng);
    const int origin = 1 + rep % n;
    const SolvedDistanceProblem p = Problem(n, grid, DistanceModel::ShortestRoute, origin);
    const AllPairsRoutes floyd = FloydRoutes(n, p.matrices.working);
    // Must hold before the distances are used: with a negative cycle there would be no shortest
    // distances for the inequalities to hold on.
    ASSERT_EQ(floyd.status, AllPairsRoutes::Status::Optimal) << rep;
    const std::string where = "#" + std::to_string(rep);
    // d[j] <= d[i] + cost(i, j) on every allowed link, up to the rounding of stored decimals.
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        const Extended c = p.matrices.working(i, j).load();
        const Extended di = floyd.distance(origin, i), dj = floyd.distance(origin, j);
        // A cost or distance at or above kRouteLimit stands for no link or no route. Such pairs
        // set no condition on j and are skipped.
        if (i == j || !(c < kRouteLimit) || !(di < kRouteLimit)) continue;
        // If i can be reached and the link from i to j is allowed, j must be reachable too.
        ASSERT_LT(dj, kRouteLimit) << where;
        // The tolerance grows with the size of the sum: at 99 it is 1e-7.
        EXPECT_LE(dj, di + c + 1e-9L * (1 + std::fabs(di + c))) << where << " " << i << "->" << j;
      }
    const StepsDocument doc = Steps(p);
    const std::vector<std::string> keys = KeyLines(doc, doc.stepCount() - 1);
    const DistanceSolution s = SolveDistance(p.matrices, p.model, origin);
    // Each total is the exact decimal sum of costs of at most two decimals: no binary remainder
    // ("1343.96", never "1343.96000000089"), within rounding of the report's own total.
    const std::regex decimal("-?[0-9]+(\\.[0-9]{1,2})?");
    // Checks the form as well as the value. A text such as "5.30000000000109" would pass the
    // numeric comparison, so the pattern has to reject it.
    auto exactNear = [&](const std::string& text, Extended total) {
      EXPECT_TRUE(std::regex_match(text, decimal)) << where << " " << text;
      EXPECT_NEAR(double(std::stold(text)), double(total), 1e-9 * (1 + std::fabs(double(total)))) << where;
    };
    // Route lines first, then n distance lines. The indexing below depends on this count, so a
    // mismatch ends the test here.
    ASSERT_EQ(keys.size(), s.routes.routes.size() + std::size_t(n)) << where;
    for (std::size_t r = 0; r < s.routes.routes.size(); ++r) {
      const Route& route = s.routes.routes[r];
      std::string chain;
      for (std::size_t k = 0; k < route.nodes.size(); ++k) chain += (k ? " → " : "") + grid.cell(route.nodes[k], 0);
      const std::string head = chain + " (costo total ";
      ASSERT_EQ(keys[r].rfind(head, 0), 0u) << where << " " << keys[r];
      // Takes what lies between the opening text and the final ")", which the -1 leaves out.
      exactNear(keys[r].substr(head.size(), keys[r].size() - head.size() - 1), route.total);
    }
    for (int j = 1; j <= n; ++j) {
      const std::string& line = keys[s.routes.routes.size() + std::size_t(j - 1)];
      const std::string head = "d[" + grid.cell(j, 0) + "] = ";
      ASSERT_EQ(line.rfind(head, 0), 0u) << where << " " << line;
      // Stays null for a node that no route ends at. That is either the origin, whose distance is
      // 0, or a node out of reach.
      const Route* reached = nullptr;
      for (const Route& r : s.routes.routes)
        if (r.node == j) reached = &r;
      if (reached)
        exactNear(line.substr(head.size()), reached->total);
      else
        EXPECT_EQ(line.substr(head.size()), j == origin ? "0" : "sin ruta") << where;
    }
  }
}

TEST(DistanceSteps, EveryPrimLinkIsTheCheapestAcrossItsCut) {
  std::mt19937 rng(4);
  for (int rep = 0; rep < 60; ++rep) {
    const int n = 2 + rep % 15;
    testing::RandomNetworkShape shape{n, true, rep % 2 == 1, 0.5 * (rep % 3 == 0), 0.1};
    const SolvedDistanceProblem p = Problem(n, testing::RandomNetwork(shape, rng), DistanceModel::SpanningTree);
    std::vector<PrimStep> trace;
    SpanningTree(p.matrices, &trace);
    // Holds for disconnected networks too, because a forbidden link is taken when no allowed one
    // leaves the tree.
    ASSERT_EQ(trace.size(), std::size_t(n - 1));
    std::vector<bool> inTree(std::size_t(n) + 1, false);
    // The tree grows from node 1, so the replay has to start with the same node.
    inTree[1] = true;
    for (const PrimStep& step : trace) {
      // Each traced link must join a node already in the tree to one still outside; otherwise it
      // would close a cycle or float free.
      ASSERT_TRUE(inTree[std::size_t(step.link.neighbour)]);
      ASSERT_FALSE(inTree[std::size_t(step.link.node)]);
      const Extended taken = p.matrices.working(step.link.neighbour, step.link.node).load();
      // Compares the link taken with every pair across the cut, by brute force and without using
      // the candidates in the trace. As forbidden links cost more than allowed ones, this also
      // shows that one is taken only when no allowed link crosses.
      for (int u = 1; u <= n; ++u)
        for (int v = 1; v <= n; ++v)
          if (inTree[std::size_t(u)] && !inTree[std::size_t(v)]) {
            EXPECT_LE(taken, p.matrices.working(u, v).load()) << "#" << rep << " " << u << "-" << v;
          }
      // Has to follow the scan. In the disconnected example D joins by a link of 3 and then opens
      // D-E at 1; with D marked too early, that cheaper link would count against the choice.
      inTree[std::size_t(step.link.node)] = true;
    }
  }
}

TEST(DistanceSteps, FiftyNodesStaySmallAndQuick) {
  std::mt19937 rng(50);
  for (DistanceModel model : {DistanceModel::ShortestRoute, DistanceModel::SpanningTree, DistanceModel::SalesmanTour}) {
    testing::RandomNetworkShape shape{50, model == DistanceModel::SpanningTree, true, 0.2};
    const SolvedDistanceProblem p = Problem(50, testing::RandomNetwork(shape, rng), model);
    DistanceTrace trace;
    const auto start = std::chrono::steady_clock::now();
    const DistanceSolution solution = SolveDistance(p.matrices, model, 1, &trace);
    std::size_t bytes = 0;
    // Counts capacity, not size, so reserved but unused memory is included. The sums must be taken
    // before the trace is moved into the document below.
    for (const auto& k : trace.floyd.improved) bytes += k.capacity() * sizeof(FloydImprovement);
    for (const auto& s : trace.prim) bytes += sizeof(s) + s.candidates.capacity() * sizeof(PrimStep::Candidate);
    for (const auto& s : trace.insertions) bytes += sizeof(s) + s.tourSoFar.capacity() * sizeof(int);
    EXPECT_LT(bytes, 5u << 20) << int(model);
    const StepsDocument doc = BuildDistanceSteps(p, solution, std::move(trace));
    const double listMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(listMs, 100 * kSlowdown) << int(model);
    double slowest = 0;
    // Samples the first step, the middle one and the last two, where the result and its
    // explanation are. Their times are taken apart from the build, and the slowest one has to meet
    // the limit.
    for (int k : {0, doc.stepCount() / 2, doc.stepCount() - 2, doc.stepCount() - 1}) {
      const auto t = std::chrono::steady_clock::now();
      Step step = doc.step(k);
      EXPECT_FALSE(step.blocks.empty());
      slowest =
          std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count());
    }
    EXPECT_LT(slowest, 30 * kSlowdown) << int(model);
  }
}

}  // namespace
}  // namespace nodra::distance
