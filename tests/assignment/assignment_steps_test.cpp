/*
 * Checks the worked explanation of an assignment: its step titles, Spanish sentences, tables and
 * cell roles, from the cost matrix through the covering steps to the dual prices or the blocking
 * set. Hand-worked grids pin exact texts, while seeded random grids check properties that must
 * hold for any input, such as prices that prove optimality and decimals without rounding noise.
 * The helpers solve a grid, build its document and pull lines, tables and marked cells out of a
 * step. The last tests exercise the parts beneath the document: the trace of the method, the
 * blocking set and exact decimal arithmetic.
 */
#include "assignment/assignment_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "assignment/assignment_instances.h"
#include "assignment/assignment_solver.h"
#include "assignment/blocking_set.h"
#include "assignment/dual_prices.h"
#include "assignment/hungarian.h"
#include "workspace/numbers.h"

namespace nodra::assignment {
namespace {

using Lines = std::vector<std::string>;

// The document is built from the problem and the labels, without being handed the result, so
// comparing the two checks that the explanation and the solver agree.
struct Solved {
  AssignmentProblem problem;
  AssignmentResult result;
  StepsDocument document;
};

// Reads the grid as Calculate does (labels of the rows and columns 0..n) and builds
// the steps.
Solved Steps(const testing::CostTable& t, Objective objective, const CellText& cell) {
  // Labels are read up to the square size so that dummy rows and columns have names too: 2 servers
  // and 3 tasks give n = 3, and the steps speak of Serv 3.
  const int n = std::max(t.servers, t.tasks);
  Solved s;
  s.problem = ReadAssignment(t.tasks, t.servers, objective, cell).problem;
  s.result = SolveAssignment(s.problem);
  s.document = BuildAssignmentSteps(s.problem, ReadAssignmentLabels(n, n, cell));
  return s;
}

Solved Steps(const std::string& grid, Objective objective = Objective::Minimize) {
  const testing::CostTable t = testing::ParseTable(grid);
  return Steps(t, objective, t.cellText());
}

// Position k holds the title of step k, so an offset into this list can be used as a step number.
Lines Titles(const StepsDocument& d) {
  Lines titles;
  for (int k = 0; k < d.stepCount(); ++k) titles.push_back(d.stepTitle(k));
  return titles;
}

// The key lines and sentences of a step, in order.
Lines Texts(const Step& step) {
  Lines texts;
  for (const StepBlock& b : step.blocks)
    if (b.kind != StepBlock::Kind::Table) texts.push_back(b.text);
  return texts;
}

bool HasLine(const Step& step, const std::string& line) {
  const Lines texts = Texts(step);
  return std::find(texts.begin(), texts.end(), line) != texts.end();
}

// The data cells of the table captioned `caption`, "a,b/c,d", and the cells that
// have `role` as (row, column) from 1.
const StepTable* Table(const Step& step, const std::string& caption) {
  // The first match wins, and nullptr means no such table. The pointer leads into the step passed
  // in, so that step must outlive it; a temporary step serves only within the same expression.
  for (const StepBlock& b : step.blocks)
    if (b.kind == StepBlock::Kind::Table && b.table.caption == caption) return &b.table;
  return nullptr;
}

std::string Cells(const StepTable& t) {
  std::string text;
  // Starts at 1 to leave out the heading row and column. Extra rows or columns beside the matrix,
  // such as the amounts subtracted, are part of the text.
  for (std::size_t r = 1; r < t.rows.size(); ++r) {
    if (r > 1) text += "/";
    for (std::size_t c = 1; c < t.rows[r].size(); ++c) text += (c > 1 ? "," : "") + t.rows[r][c].text;
  }
  return text;
}

// Cells come out row by row, left to right, and the expected lists must follow that order.
std::vector<std::pair<int, int>> WithRole(const StepTable& t, CellRole role) {
  std::vector<std::pair<int, int>> cells;
  for (std::size_t r = 1; r < t.rows.size(); ++r)
    for (std::size_t c = 1; c < t.rows[r].size(); ++c)
      if (t.rows[r][c].role == role) cells.emplace_back(int(r), int(c));
  return cells;
}

// The u[...] and v[...] lines of a step.
Lines PriceLines(const Step& step) {
  Lines prices;
  for (const std::string& t : Texts(step))
    if (t.rfind("u[", 0) == 0 || t.rfind("v[", 0) == 0) prices.push_back(t);
  return prices;
}

// Worked by hand throughout. The row minima 1, 0, 2 and then the column minima 1, 0, 0 leave
// 2,0,2/1,0,5/0,0,0, whose zeros can be covered by two lines, so one adjustment is needed before
// three zeros can be starred.
TEST(AssignmentSteps, ThreeByThreeTakesOneCoveringStep) {
  const Solved s = Steps("4,1,3/2,0,5/3,2,2");
  const StepsDocument& d = s.document;
  EXPECT_EQ(Titles(d), (Lines{"Matriz de costos", "Reducción de filas", "Reducción de columnas",
                              "Paso 1: cobertura y ajuste", "Asignación óptima", "Precios duales"}));
  const Step rows = d.step(1);
  EXPECT_EQ(Cells(*Table(rows, "Matriz después de reducir las filas")), "3,0,2,1/2,0,5,0/1,0,0,2")
      << "the amount taken from each row beside it";
  const Step columns = d.step(2);
  EXPECT_EQ(Cells(*Table(columns, "Matriz después de reducir las columnas")), "2,0,2/1,0,5/0,0,0/1,0,0")
      << "the amount taken from each column below it";

  const Step cover = d.step(3);
  EXPECT_TRUE(HasLine(cover, "Ceros marcados (2): (Serv 1, Tarea 2), (Serv 3, Tarea 1)"));
  EXPECT_TRUE(HasLine(cover, "Ceros tachados (3): (Serv 2, Tarea 2), (Serv 3, Tarea 2), (Serv 3, Tarea 3)"));
  EXPECT_TRUE(HasLine(cover, "Líneas de cobertura (2): fila Serv 3; columna Tarea 2"));
  EXPECT_TRUE(HasLine(cover, "Menor elemento no cubierto: 1"));
  const StepTable& marked = *Table(cover, "Ceros marcados, tachados y líneas de cobertura");
  EXPECT_EQ(WithRole(marked, CellRole::Starred), (std::vector<std::pair<int, int>>{{1, 2}, {3, 1}}));
  // The uncovered elements are 2, 2, 1 and 5; the chosen one is the smallest, at row 2, column 1.
  EXPECT_EQ(WithRole(marked, CellRole::Chosen), (std::vector<std::pair<int, int>>{{2, 1}}));
  EXPECT_EQ(WithRole(marked, CellRole::Covered), (std::vector<std::pair<int, int>>{}))
      << "every covered element of this matrix is a marked zero";
  EXPECT_EQ(marked.rows[3][0].role, CellRole::Covered) << "the heading of the covered row Serv 3";
  EXPECT_EQ(marked.rows[0][2].role, CellRole::Covered) << "the heading of the covered column Tarea 2";
  EXPECT_EQ(marked.rows[1][0].role, CellRole::Heading);
  // The adjustment takes 1 from each uncovered element and adds 1 where the covered row and column
  // cross: (3, 2) goes from 0 to 1, while elements under one line stay.
  EXPECT_EQ(Cells(*Table(cover, "Matriz después del ajuste")), "1,0,1/0,0,4/0,1,0");

  const Step optimal = d.step(4);
  EXPECT_EQ(Cells(*Table(optimal, "")), "Tarea 2,1/Tarea 1,2/Tarea 3,2");
  EXPECT_TRUE(HasLine(optimal, "Costo total: 5"));
  // Read off the steps: row reductions 1, 0, 2 and column reductions 1, 0, 0; the
  // adjustment by 1 labelled the rows Serv 1 and Serv 2 and the column Tarea 2.
  EXPECT_TRUE(HasLine(cover, "Rotuladas (✓): filas Serv 1 y Serv 2; columna Tarea 2"));
  EXPECT_EQ(marked.rows[1][0].text, "Serv 1 ✓");
  EXPECT_EQ(marked.rows[0][2].text, "Tarea 2 ✓");
  const Lines prices = Texts(d.step(5));
  // Each price is the reduction plus the adjustment: a labelled row gains 1 and a labelled column
  // loses 1. So u = 1+1, 0+1, 2 and v = 1, 0-1, 0, which add up to the total 5.
  EXPECT_EQ(PriceLines(d.step(5)), (Lines{"u[Serv 1] = 2", "u[Serv 2] = 1", "u[Serv 3] = 2", "v[Tarea 1] = 1",
                                          "v[Tarea 2] = -1", "v[Tarea 3] = 0"}));
  const Step pricesStep = d.step(5);  // the table below lives in it
  const StepTable& working = *Table(pricesStep, "Precios de trabajo");
  // Per row or column: the reduction, the change made by covering step 1, and the resulting price.
  EXPECT_EQ(Cells(working), "1,1,2/0,1,1/2,0,2/1,0,1/0,-1,-1/0,0,0");
  EXPECT_NE(prices.back().find("u + v ≤ costo"), std::string::npos);
  EXPECT_NE(prices.back().find(", 5, "), std::string::npos) << "the sum of the prices is the total";
}

// The reductions add up to 32 + 14 = 46. Each adjustment raises that by its smallest element times
// (4 - number of lines): 1 * (4 - 3), then 2 * (4 - 3), which gives the total 49.
TEST(AssignmentSteps, FourByFourTakesTwoCoveringSteps) {
  const Solved s = Steps("10,19,8,15/10,18,7,17/13,16,9,14/12,19,8,18");
  const StepsDocument& d = s.document;
  // Three opening steps, two covering steps, the assignment and the prices; fatal because the
  // steps are fetched by number below.
  ASSERT_EQ(d.stepCount(), 7);
  const Step first = d.step(3), second = d.step(4);
  EXPECT_TRUE(HasLine(first, "Ceros marcados (3): (Serv 1, Tarea 1), (Serv 2, Tarea 3), (Serv 3, Tarea 2)"));
  EXPECT_TRUE(HasLine(first, "Líneas de cobertura (3): filas Serv 1 y Serv 3; columna Tarea 3"));
  EXPECT_TRUE(HasLine(first, "Menor elemento no cubierto: 1"));
  EXPECT_EQ(Cells(*Table(first, "Matriz después del ajuste")), "0,4,1,2/0,3,0,4/2,0,1,0/1,3,0,4");
  EXPECT_TRUE(HasLine(second, "Líneas de cobertura (3): fila Serv 3; columnas Tarea 1 y Tarea 3"));
  EXPECT_TRUE(HasLine(second, "Menor elemento no cubierto: 2"));
  const Step optimal = d.step(5);
  const StepTable& assignment = *Table(optimal, "Ceros marcados: la asignación");
  EXPECT_EQ(WithRole(assignment, CellRole::Starred),
            (std::vector<std::pair<int, int>>{{1, 4}, {2, 1}, {3, 2}, {4, 3}}));
  EXPECT_TRUE(HasLine(optimal, "Costo total: 49"));
}

// Four zeros are starred although five independent ones exist, so the step must rearrange the
// stars along a path rather than change the matrix.
TEST(AssignmentSteps, StalledStarringShowsItsExchangePathCellByCell) {
  const Solved s = Steps("0,0,2,0,0/2,0,0,2,1/0,2,0,2,1/0,2,0,2,2/1,2,2,1,1");
  const StepsDocument& d = s.document;
  ASSERT_EQ(d.stepTitle(3), "Paso 1: intercambio en caminos alternantes");
  const Step exchange = d.step(3);
  EXPECT_TRUE(HasLine(exchange,
                      "Ceros marcados (4): (Serv 1, Tarea 2), (Serv 2, Tarea 3), (Serv 3, Tarea 1), "
                      "(Serv 5, Tarea 4)"));
  // From the row without a star, crossed and starred zeros in turn, to the column
  // without one.
  EXPECT_TRUE(HasLine(exchange,
                      "Camino 1: (Serv 4, Tarea 3) → (Serv 2, Tarea 3) → (Serv 2, Tarea 2) → "
                      "(Serv 1, Tarea 2) → (Serv 1, Tarea 5)"));
  const StepTable& after = *Table(exchange, "Ceros después del intercambio");
  // Three crossed zeros on the path gain a star and two starred ones lose theirs, which takes the
  // count from 4 to 5.
  EXPECT_EQ(WithRole(after, CellRole::OnPath).size(), 5u);
  EXPECT_EQ(d.stepTitle(4), "Asignación óptima");
  EXPECT_TRUE(HasLine(d.step(4), "Costo total: 1"));
}

TEST(AssignmentSteps, CostMatrixSaysWhatThePreparationDoes) {
  struct Case {
    const char* grid;
    Objective objective;
    Lines sentencesWith;  // a fragment of some sentence each
    // Whether a separate work matrix is expected. In these cases it appears for a forbidden pair
    // or a maximisation, and dummy rows or columns alone do not call for one.
    bool workMatrix;
  } cases[] = {
      {"1,2,3/4,5,6", Objective::Minimize, {"se agrega 1 fila ficticia (Serv 3)"}, false},
      {"1,2/3,4/5,6", Objective::Minimize, {"se agrega 1 columna ficticia (Tarea 3)", "queda sin tarea"}, false},
      {"1,2/3,4/5,6/7,8", Objective::Minimize, {"se agregan 2 columnas ficticias (Tarea 3 y Tarea 4)"}, false},
      {"40,x/7,3", Objective::Minimize, {"recibe el costo M + 100 = 140, con M = 40"}, true},
      {"5,9/7,3", Objective::Maximize, {"M − b, con M = 9"}, true},
      {"0,1/x,0", Objective::Maximize, {"recibe el beneficio 0", "M − b, con M = 2"}, true},
  };
  for (const Case& c : cases) {
    const Step costs = Steps(c.grid, c.objective).document.step(0);
    const Lines texts = Texts(costs);
    for (const std::string& fragment : c.sentencesWith)
      EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                              [&](const std::string& t) { return t.find(fragment) != std::string::npos; }))
          << c.grid << ": " << fragment;
    EXPECT_EQ(Table(costs, "Matriz de trabajo") != nullptr, c.workMatrix) << c.grid;
  }
  const Step forbidden = Steps("40,x/7, 3").document.step(0);
  EXPECT_EQ(Cells(*Table(forbidden, "Costos")), "40,x/7,3");
  EXPECT_EQ(WithRole(*Table(forbidden, "Costos"), CellRole::Forbidden), (std::vector<std::pair<int, int>>{{1, 2}}));
  EXPECT_EQ(Cells(*Table(forbidden, "Matriz de trabajo")), "40,140/7,3");
}

TEST(AssignmentSteps, SecondSolveIsShownWhereItHappens) {
  // The fixed penalty of 100 lets the forbidden pair win (300 < 400).
  const Solved s = Steps("x,200/200,0");
  ASSERT_TRUE(s.result.penaltyRaised);
  const Lines titles = Titles(s.document);
  const auto second = std::find(titles.begin(), titles.end(), "Segunda resolución");
  // Fatal, because the iterator is dereferenced and turned into a step number below.
  ASSERT_NE(second, titles.end());
  EXPECT_EQ(*(second + 1), "Segunda resolución: Reducción de filas");
  EXPECT_EQ(titles.back(), "Precios duales");
  const Step step = s.document.step(int(second - titles.begin()));
  const Lines texts = Texts(step);
  EXPECT_NE(texts[0].find("usa la pareja prohibida (Serv 1, Tarea 1)"), std::string::npos) << texts[0];
  // The allowed costs run from 0 to 200, so the dominating penalty is 2 * 2 * 200 + 1 = 801.
  EXPECT_NE(texts[1].find("cuesta 801"), std::string::npos) << texts[1];
  EXPECT_TRUE(HasLine(s.document.step(s.document.stepCount() - 2), "Costo total: 400"));
}

// A set of rows blocks when together they may use fewer columns than there are rows, and likewise
// for columns. In the second grid, servers 1 and 2 share just the dummy task that pads the 4 x 3
// table. In the third, servers 2 to 4 have two tasks between them and would block as well, but the
// two columns are the set expected.
TEST(AssignmentSteps, InfeasibleProblemNamesItsBlockingRows) {
  struct Case {
    const char* grid;
    const char* blocking;
  } cases[] = {
      {"x,x/1,1", "Conjunto que bloquea: fila Serv 1"},
      {"x,x,x/x,x,x/1,1,1/1,2,3", "Conjunto que bloquea: filas Serv 1 y Serv 2"},
      // Two tasks only one server may take: the columns block.
      {"1,1,1,1/x,x,1,1/x,x,1,1/x,x,1,1", "Conjunto que bloquea: columnas Tarea 1 y Tarea 2"},
  };
  for (const Case& c : cases) {
    const Solved s = Steps(c.grid);
    ASSERT_EQ(s.result.status, AssignmentStatus::Infeasible) << c.grid;
    ASSERT_EQ(Titles(s.document).back(), "Problema infactible") << c.grid;
    EXPECT_TRUE(HasLine(s.document.step(s.document.stepCount() - 1), c.blocking)) << c.grid;
  }
}

TEST(AssignmentSteps, EmptyAndRepeatedLabelsAreNamedByTheirPlace) {
  const testing::CostTable t = testing::ParseTable("4,1,3/2,0,5/3,2,2");
  // The arguments are column, then row. The literals outlive the call, so a string_view on them
  // stays valid; the other cells are looked up in the table, which must live as long as the lambda
  // is used.
  const CellText cell = [&](int col, int row) -> std::string_view {
    if (row == 0 && col == 2) return "";     // an empty task label
    if (col == 0 && row >= 2) return "Ana";  // a label two servers share
    return t.grid.cell(col, row);
  };
  const Solved s = Steps(t, Objective::Minimize, cell);
  // An empty or shared label is replaced by its position, otherwise two prices would carry the
  // same name. The costs are those of the 3 x 3 example, so the numbers are too.
  EXPECT_EQ(PriceLines(s.document.step(s.document.stepCount() - 1)),
            (Lines{"u[Serv 1] = 2", "u[fila 2] = 1", "u[fila 3] = 2", "v[Tarea 1] = 1", "v[columna 2] = -1",
                   "v[Tarea 3] = 0"}));
}

// A decimal written by the document, in hundredths (the random costs have two
// decimals at most, so the prices have too).
long long Hundredths(const std::string& text) {
  // The value is digits times ten to the exponent, brought to exponent -2. Digits 125 with
  // exponent -1 become 1250. For exponents below -2 the surplus digits are dropped, and each of
  // them must be 0 or the test fails.
  const DecimalText d = ReadDecimalText(text);
  long long v = std::stoll(d.digits);
  for (long e = d.exponent; e < -2; ++e) {
    EXPECT_EQ(v % 10, 0) << text << " has more than two decimals";
    v /= 10;
  }
  for (long e = -2; e < d.exponent; ++e) v *= 10;
  return d.negative ? -v : v;
}

// Tests optimality through duality, in whole hundredths so that nothing is rounded. If u + v never
// exceeds the cost of an allowed pair and the prices add up to the assignment's total, no allowed
// assignment can cost less. For benefits the inequality turns round.
TEST(AssignmentSteps, DualPricesProveEveryRandomAssignmentOptimalInTheCostsAsTyped) {
  // The fixed seed gives the same instances on each run, so a reported round can be repeated.
  std::mt19937_64 rng(0xd0a1);
  int checked = 0;
  for (int round = 0; round < 300; ++round) {
    testing::InstanceShape shape;
    shape.servers = 2 + int(rng() % 9);
    shape.tasks = 2 + int(rng() % 9);
    shape.objective = round % 2 ? Objective::Maximize : Objective::Minimize;
    shape.values = round % 5 == 0 ? testing::ValueKind::SmallIntegers : testing::ValueKind::Decimals;
    shape.forbiddenShare = round % 3 == 0 ? 0 : 0.3;
    const testing::RandomInstance inst = testing::MakeInstance(shape, rng);
    const Solved s = Steps(inst.table, shape.objective, inst.table.cellText());
    SCOPED_TRACE("round " + std::to_string(round));
    // Forbidden pairs can make an instance infeasible, and then there are no prices to check; the
    // count at the end makes sure enough rounds get past this line.
    if (s.result.status != AssignmentStatus::Optimal) continue;
    const StepsDocument& d = s.document;
    ASSERT_EQ(d.stepTitle(d.stepCount() - 1), "Precios duales");
    const int n = s.result.n;
    std::map<std::string, long long> price;
    for (const std::string& line : Texts(d.step(d.stepCount() - 1))) {
      // Splits a line such as "u[Serv 1] = 2" into the key "u[Serv 1]" and the number after the
      // four characters "] = ". Sentences without that mark are passed over.
      const std::size_t eq = line.find("] = ");
      if (eq != std::string::npos) price[line.substr(0, eq + 1)] = Hundredths(line.substr(eq + 4));
    }
    // One price for each row and each column, dummies included. Two lines with the same name would
    // collapse in the map and show up here.
    ASSERT_EQ(price.size(), std::size_t(2 * n));
    auto cost = [&](int i, int j) -> long long {  // from 1; dummies 0
      if (i > shape.servers || j > shape.tasks) return 0;
      return std::llround(inst.numeric.at(i - 1, j - 1) * 100);
    };
    auto allowed = [&](int i, int j) {
      return i > shape.servers || j > shape.tasks || !inst.numeric.isForbidden(i - 1, j - 1);
    };
    long long sum = 0, total = 0;
    for (int i = 1; i <= n; ++i) {
      sum += price.at("u[Serv " + std::to_string(i) + "]") + price.at("v[Tarea " + std::to_string(i) + "]");
      total += cost(i, s.result.taskOf[std::size_t(i)]);
    }
    EXPECT_EQ(sum, total) << "the sum of the prices is the total";
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        // A forbidden pair puts no bound on its prices, so it is left out. Dummy pairs count as
        // allowed at cost 0.
        if (!allowed(i, j)) continue;
        const long long uv =
            price.at("u[Serv " + std::to_string(i) + "]") + price.at("v[Tarea " + std::to_string(j) + "]");
        // An assigned pair must meet its cost exactly; the others may leave a gap, on the side the
        // objective calls for.
        if (s.result.taskOf[std::size_t(i)] == j)
          ASSERT_EQ(uv, cost(i, j)) << "assigned pair " << i << "," << j;
        else if (shape.objective == Objective::Minimize)
          ASSERT_LE(uv, cost(i, j)) << "pair " << i << "," << j;
        else
          ASSERT_GE(uv, cost(i, j)) << "pair " << i << "," << j;
      }
    const Step optimal = d.step(d.stepCount() - 2);
    const std::string word = shape.objective == Objective::Minimize ? "Costo" : "Beneficio";
    const Lines texts = Texts(optimal);
    // The total is the last text of the step before the prices; the prefix, for example "Costo
    // total: ", is cut off before the number is read.
    EXPECT_EQ(Hundredths(texts.back().substr(word.size() + std::string(" total: ").size())), total);
    ++checked;
  }
  EXPECT_GT(checked, 200);
}

// The tab after each cell keeps digits of neighbouring cells from running together into a false
// match, and the line break after each block lets a search tell a final 0 from the start of 0.5.
std::string AllText(const StepsDocument& d) {
  std::string all;
  for (int k = 0; k < d.stepCount(); ++k)
    for (const StepBlock& b : d.step(k).blocks) {
      if (b.kind == StepBlock::Kind::Table) {
        for (const auto& row : b.table.rows)
          for (const StepCell& cell : row) all += cell.text + '\t';
      } else {
        all += b.text;
      }
      all += '\n';
    }
  return all;
}

// Traces of binary rounding in a printed decimal: 0.3 shown as 0.29999999 or 0.30000001, or a tiny
// remainder written with an exponent. Costs of at most 9 with two decimals do not give such runs
// by themselves.
bool HasBinaryNoise(const std::string& text) {
  for (const char* noise : {"99999", "00000", "E-", "E+"})
    if (text.find(noise) != std::string::npos) return true;
  return false;
}

// One- and two-decimal costs and benefits: every number of every step is the
// decimal it is, and no smallest uncovered element is 0.
TEST(AssignmentSteps, DecimalCostsGiveExactSteps) {
  std::mt19937_64 rng(2802);
  for (int round = 0; round < 200; ++round) {
    const int servers = 2 + int(rng() % 7), tasks = 2 + int(rng() % 7);
    // Even rounds use one decimal and minimise, odd rounds use two and maximise. The draw below is
    // a whole number from 0 to 9 * scale divided by scale, so costs lie between 0 and 9.
    const int decimals = 1 + round % 2, scale = decimals == 1 ? 10 : 100;
    std::string grid;
    for (int i = 0; i < servers; ++i) {
      if (i) grid += "/";
      for (int j = 0; j < tasks; ++j) {
        if (j) grid += ",";
        grid += round % 4 == 3 && rng() % 5 == 0 ? std::string("x")
                                                 : FormatNumber(Extended(rng() % (9 * scale + 1)) / scale);
      }
    }
    const Solved s = Steps(grid, round % 2 ? Objective::Maximize : Objective::Minimize);
    const std::string all = AllText(s.document);
    EXPECT_FALSE(HasBinaryNoise(all)) << grid << "\n" << all;
    // A smallest uncovered element of 0 would mean a zero was left outside the lines, typically
    // one blurred by rounding, and the adjustment would change nothing.
    EXPECT_EQ(all.find("Menor elemento no cubierto: 0\n"), std::string::npos) << grid;
    // Stops at the first failing grid instead of printing the full text of many documents.
    if (HasFailure()) return;
  }
}

// Costs i * j make the method take many covering steps: 1176 for n = 50. The test bounds the
// memory of the trace and checks that it still holds enough to rebuild the matrix.
TEST(AssignmentSteps, TraceOfTheLongestRunStaysSmall) {
  const int n = 50;
  Matrix<Real6> costs(n + 1, n + 1);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) costs(i, j) = Extended(i * j);
  HungarianTrace trace;
  HungarianMethod method(n, costs, &trace);
  method.run();
  ASSERT_EQ(trace.steps.size(), 1176u);
  // Adds the heap storage of the vectors to the size of the objects, by capacity rather than
  // length, because that is what stays allocated. The limit is 10 MiB, a little under 9 KB for
  // each step.
  std::size_t bytes = sizeof trace;
  auto zerosBytes = [](const StarredZeros& z) {
    return z.starOfRow.capacity() + z.crossedOfRow.capacity() * sizeof(LineSet) + sizeof z;
  };
  for (const CoveringStep& step : trace.steps) {
    bytes += sizeof step + zerosBytes(step.marks) + zerosBytes(step.completed);
    for (const ExchangePath& p : step.exchanges) bytes += sizeof p + p.capacity() * sizeof(p[0]);
  }
  EXPECT_LT(bytes, 10u << 20);
  // Replaying all 1176 steps from the original costs must end at the matrix the method itself
  // holds.
  EXPECT_EQ(ReplayHungarian(n, costs, trace, 1176), method.costs()) << "the last matrix rebuilt from the trace";
}

// Compares the search with brute force on small random grids, where about one pair in three is
// allowed. With n from 2 to 7 there are at most 7! = 5040 permutations to try.
TEST(BlockingSet, NoMemberCanBeDroppedAndItsPartnersAreTooFew) {
  std::mt19937_64 rng(7);
  int found = 0;
  for (int round = 0; round < 400; ++round) {
    const int n = 2 + int(rng() % 6);
    Matrix<unsigned char> allowed(n + 1, n + 1);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) allowed(i, j) = rng() % 3 == 0;
    const std::optional<BlockingSet> b = FindBlockingSet(n, allowed);
    // A perfect matching exists exactly when no blocking set does: try every permutation.
    std::vector<int> perm(static_cast<std::size_t>(n));
    // Ascending order matters: next_permutation reaches each arrangement only when started from
    // the sorted one, and returns false after the last.
    for (int k = 0; k < n; ++k) perm[std::size_t(k)] = k + 1;
    bool perfect = false;
    do {
      bool ok = true;
      for (int i = 1; i <= n && ok; ++i) ok = allowed(i, perm[std::size_t(i - 1)]) != 0;
      perfect = perfect || ok;
    } while (!perfect && std::next_permutation(perm.begin(), perm.end()));
    ASSERT_EQ(b.has_value(), !perfect) << "round " << round;
    if (!b) continue;
    ++found;
    // The members are rows or columns depending on ofRows, so the indices are swapped to keep the
    // row first.
    auto isAllowed = [&](int member, int other) { return b->ofRows ? allowed(member, other) : allowed(other, member); };
    // Counts the lines on the other side that at least one member may use, each once however many
    // members share it.
    auto partners = [&](const std::vector<int>& members) {
      int count = 0;
      for (int o = 1; o <= n; ++o)
        count += std::any_of(members.begin(), members.end(), [&](int m) { return isAllowed(m, o) != 0; });
      return count;
    };
    ASSERT_LT(partners(b->members), int(b->members.size())) << "round " << round;
    ASSERT_EQ(int(b->partners.size()), partners(b->members));
    // Without any one member, the rest must have enough partners again. For a set of one, the rest
    // is empty and 0 >= 0 holds.
    for (std::size_t k = 0; k < b->members.size(); ++k) {
      std::vector<int> rest = b->members;
      rest.erase(rest.begin() + std::ptrdiff_t(k));
      ASSERT_GE(partners(rest), int(rest.size())) << "round " << round << ": a member can be dropped";
    }
  }
  // Guards against a run in which hardly any grid was blocked and the checks above were skipped.
  EXPECT_GT(found, 50);
}

TEST(TypedDecimals, AreReadAsWrittenAndAddExactly) {
  struct Case {
    const char* text;
    // The plain decimal expected back: leading blanks and surplus zeros go, exponents are written
    // out, and an exponent may be hexadecimal after a dollar sign, so 1e$A is 1e10.
    const char* decimal;
  } cases[] = {{" 7", "7"},          {"0.1", "0.1"}, {".5", "0.5"},           {"5.", "5"},        {"1e5", "100000"},
               {"2.5E-3", "0.0025"}, {"-3", "-3"},   {"1e$A", "10000000000"}, {"007.250", "7.25"}};
  for (const Case& c : cases) {
    AssignmentProblem p;
    p.servers = p.tasks = 2;
    p.values = Matrix<Extended>(3, 3);
    p.texts = Matrix<std::string>(3, 3, "0");
    p.texts(1, 1) = c.text;
    // The number and its text are both set, so that the problem is consistent; the other cells
    // have the text "0".
    p.values(1, 1) = ParseNumber(c.text).value;
    const TypedCosts typed = ReadTypedCosts(p);
    if (std::string(c.decimal) == "-3") {
      EXPECT_FALSE(typed.allowed(1, 1)) << "a negative number is a forbidden pair";
      continue;
    }
    // The cost is held as a whole number of units at a power of ten kept in the scale; turning it
    // back into text must give the typed value without loss.
    EXPECT_EQ(typed.decimal(typed.units(1, 1)), c.decimal) << c.text;
  }
  // 0.1 + 0.2 is 0.3 exactly, unlike the stored reals.
  const BigInteger a = BigInteger::FromDigits("1"), b = BigInteger::FromDigits("2");
  TypedCosts tenths;
  // A scale of -1 counts in tenths, so 1 + 2 = 3 units print as 0.3, and 1 - 2 shows the sign and
  // the leading zero.
  tenths.scale = -1;
  EXPECT_EQ(tenths.decimal(a + b), "0.3");
  EXPECT_EQ(tenths.decimal(a - b), "-0.1");
  // Thirty digits are far beyond 64 bits, so the sums must carry and borrow across the parts of
  // the number. Subtracting it from 5 also crosses zero: the ending 890 becomes 885 with a minus
  // sign.
  const BigInteger big = BigInteger::FromDigits("123456789012345678901234567890");
  EXPECT_EQ((big + big - big).toString(), "123456789012345678901234567890");
  EXPECT_EQ((BigInteger(5) - big).toString(), "-123456789012345678901234567885");
  EXPECT_LT(-big, BigInteger(0));
}

}  // namespace
}  // namespace nodra::assignment
