// The starts a course teaches besides the north-west corner (least cost, Vogel,
// Russell) as the steps show them: textbook examples worked by hand, step by step,
// and random problems whose start is checked against the rule written here anew,
// with the pivots that follow and the proof at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

#include "transport/decimal_run.h"
#include "transport/transport_diagram.h"
#include "transport/transport_document.h"
#include "transport/transport_steps.h"
#include "transport_desk.h"
#include "transport_instances.h"
#include "workspace/numbers.h"

namespace nodra::transport {
namespace {

using testing::ObjectiveOf;
using testing::TransportDesk;
using Lines = std::vector<std::string>;

// The record, the solver's result and trace, and the steps built from them stay together, so a
// test can read the document and also replay the trace with RunsForSteps and TableauAfter to check
// the numbers behind the text.
struct Solved {
  SolvedTransportProblem problem;
  TransportSolution solution;
  TransportTrace trace;
  StepsDocument document;
};

// Takes a filled desk through reading, solving and building the steps. The rule reaches only
// BuildTransportSteps, not the solver, so the solution does not depend on the start under test,
// and the tests use its value as the yardstick for the last step. The status check is an EXPECT
// because ASSERT cannot be used in a function that returns a value.
Solved Solve(TransportDesk& desk, bool maximise, StartRule rule) {
  TransportInput in = ReadTransport(desk.reader(), desk.costs.rowCount(), desk.costs.colCount(), ObjectiveOf(maximise));
  EXPECT_EQ(in.status, InputStatus::Ready);
  // The marks go back into the cost cells before RecordSolvedTransport reads the desk a second
  // time, so the record is taken from the marked table. Note that setCell takes the column first.
  for (const CellWrite& w : in.forbiddenMarks) desk.costs.setCell(w.col, w.row, w.text);
  Solved s;
  s.problem = RecordSolvedTransport(in.problem, desk.reader());
  // The trace is filled through the pointer during the solve, so this call has to come before
  // BuildTransportSteps, which reads it.
  s.solution = SolveTransport(in.problem, {}, &s.trace);
  s.document = BuildTransportSteps(s.problem, s.solution, s.trace, rule);
  return s;
}

// Takes the numbers as text, with "/" between the rows of costs. The desk lives only for this
// call; the tests work on the returned results.
Solved SolveTyped(const char* supplies, const char* demands, const char* costs, StartRule rule, bool maximise = false) {
  TransportDesk desk;
  desk.setProblem(supplies, demands, costs);
  return Solve(desk, maximise, rule);
}

// Position k of the result is step k. With a start shown by allocations, 0 is the table, 1 onwards
// are the allocations, and the start's summary comes after them.
Lines Titles(const StepsDocument& d) {
  Lines titles;
  for (int k = 0; k < d.stepCount(); ++k) titles.push_back(d.stepTitle(k));
  return titles;
}

// Keeps the key lines in the order of their blocks, so comparing the whole list also catches an
// extra, missing or misplaced line.
Lines Keys(const Step& step) {
  Lines lines;
  for (const StepBlock& b : step.blocks)
    if (b.kind == StepBlock::Kind::KeyLine) lines.push_back(b.text);
  return lines;
}

// Ends each sentence block with a newline, so a phrase searched for without one cannot match
// across the border of two blocks.
std::string Sentences(const Step& step) {
  std::string all;
  for (const StepBlock& b : step.blocks)
    if (b.kind == StepBlock::Kind::Sentence) all += b.text + "\n";
  return all;
}

// Returns a reference into `step`, so the step must outlive it; callers therefore hold the step in
// a named variable. `which` counts down only at table blocks, because the && skips the decrement
// for the others: 1 passes the first table and returns the second. When there is no such table,
// the static empty one keeps the reference valid.
const StepTable& TableOf(const Step& step, std::size_t which = 0) {
  for (const StepBlock& b : step.blocks)
    if (b.kind == StepBlock::Kind::Table && which-- == 0) return b.table;
  static const StepTable none;
  return none;
}

// A table's column `c` (from row 1 on) or row `r` (from column 1 on).
Lines Column(const StepTable& t, std::size_t c) {
  Lines out;
  // Skips the heading row, so entry 0 belongs to the first origin. The demand and penalty rows are
  // still at the end: a table of 6 rows gives 5 texts, which callers cut to the 3 origins.
  for (std::size_t r = 1; r < t.rows.size(); ++r) out.push_back(t.rows[r][c].text);
  return out;
}
Lines Row(const StepTable& t, std::size_t r) {
  Lines out;
  // Skips the row's label. A line of the allocation table still carries the texts under the supply
  // and penalty columns, hence the cut to 4 destinations by the callers.
  for (std::size_t c = 1; c < t.rows[r].size(); ++c) out.push_back(t.rows[r][c].text);
  return out;
}

// Reads what follows the first ": ", so "Costo total: 475" gives 475. The line must contain that
// separator.
Extended NumberAfterColon(const std::string& line) { return ParseNumber(line.substr(line.find(": ") + 2)).value; }

// A textbook example (supplies 15, 25, 10; demands 5, 15, 15, 15), worked by hand with
// the tie rules: Vogel's penalties of every open row and column at each allocation.
const char* const kSupplies = "15 25 10";
// Both sides add up to 50, so no dummy line is added and a start makes 3 + 4 - 1 = 6 allocations.
const char* const kDemands = "5 15 15 15";
const char* const kCosts = "10 2 20 11 / 12 7 9 20 / 4 14 16 18";

TEST(TransportStarts, VogelShowsThePenaltiesOfEveryOpenLineStepByStep) {
  const Solved s = SolveTyped(kSupplies, kDemands, kCosts, StartRule::Vogel);
  const StepsDocument& d = s.document;
  EXPECT_EQ(d.title(), "Problema de transporte (Vogel)");
  const Lines titles = Titles(d);
  // Stops the test before the iterator arithmetic below could run past the end. The ninth title
  // stands for at least one step after the start's summary at index 7.
  ASSERT_GE(titles.size(), 9u);
  EXPECT_EQ(Lines(titles.begin(), titles.begin() + 8),
            (Lines{"Tabla de transporte", "Asignación 1", "Asignación 2", "Asignación 3", "Asignación 4",
                   "Asignación 5", "Asignación 6", "Solución inicial (Vogel)"}));
  // Rows' penalties in the last column, columns' in the last row; a crossed-out line none.
  const struct {
    Lines rows, columns;
    // In order: the line with the largest penalty, its cheapest open cell, the amount given, and
    // what is crossed out.
    Lines keys;
  } expected[] = {
      {{"8", "2", "10"},
       {"6", "5", "7", "7"},
       {"Mayor penalización: Orig 3 (10)", "Menor costo de Orig 3: (Orig 3, Dest 1), G = 4",
        "Se asignan 5 a (Orig 3, Dest 1)", "Se tacha Dest 1"}},
      {{"9", "2", "2"},
       {"", "5", "7", "7"},
       {"Mayor penalización: Orig 1 (9)", "Menor costo de Orig 1: (Orig 1, Dest 2), G = 2",
        "Se asignan 15 a (Orig 1, Dest 2)", "Se tacha Orig 1"}},
      // D2 (least 7) and D3 (least 9) tie at 7: the smaller least cost wins.
      {{"", "2", "2"},
       {"", "7", "7", "2"},
       {"Mayor penalización: Dest 2 (7)", "Menor costo de Dest 2: (Orig 2, Dest 2), G = 7",
        "Se asigna 0 a (Orig 2, Dest 2)", "Se tacha Dest 2"}},
      {{"", "11", "2"},
       {"", "", "7", "2"},
       {"Mayor penalización: Orig 2 (11)", "Menor costo de Orig 2: (Orig 2, Dest 3), G = 9",
        "Se asignan 15 a (Orig 2, Dest 3)", "Se tacha Dest 3"}},
      // One open cell: its cost.
      {{"", "20", "18"},
       {"", "", "", "2"},
       {"Mayor penalización: Orig 2 (20)", "Menor costo de Orig 2: (Orig 2, Dest 4), G = 20",
        "Se asignan 10 a (Orig 2, Dest 4)", "Se tacha Orig 2"}},
      // Row and column tie at 18 with the same least cost: rows first.
      {{"", "", "18"},
       {"", "", "", "18"},
       {"Mayor penalización: Orig 3 (18)", "Menor costo de Orig 3: (Orig 3, Dest 4), G = 18",
        "Se asignan 5 a (Orig 3, Dest 4)", "Se tachan Orig 3 y Dest 4"}},
  };
  // Step 0 is the table, so allocation k + 1 is step 1 + k. For the first one, Orig 1 has costs 10
  // 2 20 11 and penalty 10 - 2 = 8, while Orig 3 has 4 14 16 18 and penalty 14 - 4 = 10, the
  // largest of all lines.
  for (int k = 0; k < 6; ++k) {
    const Step step = d.step(1 + k);
    const StepTable& t = TableOf(step);
    ASSERT_EQ(t.rows.size(), 6u) << k;  // heading, 3 origins, demand, penalties
    // Column 0 holds the labels, 1 to 4 the destinations and 5 the supply, which puts the row
    // penalties in column 6.
    Lines rows = Column(t, 6);
    rows.resize(3);
    EXPECT_EQ(rows, expected[k].rows) << "allocation " << k + 1;
    Lines columns = Row(t, 5);
    columns.resize(4);
    EXPECT_EQ(columns, expected[k].columns) << "allocation " << k + 1;
    EXPECT_EQ(Keys(step), expected[k].keys) << "allocation " << k + 1;
  }
  // The second allocation used up Orig 1 and Dest 2 together: the row goes, the column stays with 0.
  const Step second = d.step(2);
  // Crossing out just one line when both are used up is what keeps the count at m + n - 1. The
  // open column then takes an allocation of 0, here the third one, which is a basic cell like the
  // others.
  EXPECT_NE(Sentences(second).find("se tacha la fila, y Dest 2 queda abierta con 0"), std::string::npos);
  const Step thirdStep = d.step(3);
  const StepTable& third = TableOf(thirdStep);
  EXPECT_EQ(third.rows[1][2].role, CellRole::Basic);      // (Orig 1, Dest 2) holds its 15
  EXPECT_EQ(third.rows[1][3].role, CellRole::StruckOut);  // Orig 1 is crossed out
  EXPECT_EQ(third.rows[2][2].role, CellRole::Chosen);
  EXPECT_EQ(third.rows[4][2].text, "0") << "Dest 2's demand left";
  // Orig 2's penalty of 2 was not the one chosen, so its cell has no mark, unlike Dest 2's penalty
  // of 7 in the row below the demands.
  EXPECT_EQ(third.rows[2][6].role, CellRole::None);
  EXPECT_EQ(third.rows[5][2].role, CellRole::Highlight) << "the chosen line's penalty";

  const Step start = d.step(7);
  // 5·4 + 15·2 + 0·7 + 15·9 + 10·20 + 5·18 = 475.
  EXPECT_EQ(Keys(start), Lines{"Costo total: 475"});
  EXPECT_NE(Sentences(start).find("(Orig 2, Dest 2) es básica con cantidad 0"), std::string::npos);
  const Step last = d.step(d.stepCount() - 1);
  EXPECT_EQ(last.title, "Solución óptima");
  // The total after the pivots from Vogel's start has to equal what the solver found without
  // knowing that start.
  EXPECT_EQ(NumberAfterColon(Keys(last).at(0)), Extended(s.solution.value));
  EXPECT_NE(Sentences(last).find("la solución es óptima"), std::string::npos);
}

// The costs chosen rise through 2, 4, 7, 9, 18 and 20. The first allocation uses up Orig 1 and
// Dest 2 together; only the row goes, so Dest 2 returns in the third with an amount of 0.
TEST(TransportStarts, LeastCostTakesTheCheapestOpenRouteAndCrossesTheRowOnATie) {
  const Solved s = SolveTyped(kSupplies, kDemands, kCosts, StartRule::LeastCost);
  const StepsDocument& d = s.document;
  const Lines expected[] = {
      {"Menor costo: (Orig 1, Dest 2), G = 2", "Se asignan 15 a (Orig 1, Dest 2)", "Se tacha Orig 1"},
      {"Menor costo: (Orig 3, Dest 1), G = 4", "Se asignan 5 a (Orig 3, Dest 1)", "Se tacha Dest 1"},
      {"Menor costo: (Orig 2, Dest 2), G = 7", "Se asigna 0 a (Orig 2, Dest 2)", "Se tacha Dest 2"},
      {"Menor costo: (Orig 2, Dest 3), G = 9", "Se asignan 15 a (Orig 2, Dest 3)", "Se tacha Dest 3"},
      {"Menor costo: (Orig 3, Dest 4), G = 18", "Se asignan 5 a (Orig 3, Dest 4)", "Se tacha Orig 3"},
      {"Menor costo: (Orig 2, Dest 4), G = 20", "Se asignan 10 a (Orig 2, Dest 4)", "Se tachan Orig 2 y Dest 4"},
  };
  for (int k = 0; k < 6; ++k) EXPECT_EQ(Keys(d.step(1 + k)), expected[k]) << "allocation " << k + 1;
  EXPECT_EQ(d.stepTitle(7), "Solución inicial (costo mínimo)");
  // The same six cells receive the same amounts as with Vogel, only in another order, so the total
  // is again 475.
  EXPECT_EQ(Keys(d.step(7)), Lines{"Costo total: 475"});
  EXPECT_EQ(NumberAfterColon(Keys(d.step(d.stepCount() - 1)).at(0)), Extended(s.solution.value));
}

// The 3 x 4 example of the window (optimum 205), worked by hand: ū, v̄ and Δ.
TEST(TransportStarts, RussellShowsTheLargestCostsAndDelta) {
  // ū is the largest open cost of a row, v̄ that of a column, and Δ = cost - ū - v̄. For (Orig 2,
  // Dest 3) that is 2 - 7 - 7 = -12, the most negative of the first table.
  const Solved s = SolveTyped("20 30 25", "10 25 20 20", "3 2 7 6 / 7 5 2 3 / 2 5 4 5", StartRule::Russell);
  const StepsDocument& d = s.document;
  const Step first = d.step(1);
  const StepTable& costs = TableOf(first);
  Lines u = Column(costs, 6);
  u.resize(3);
  EXPECT_EQ(u, (Lines{"7", "7", "5"}));
  Lines v = Row(costs, 5);
  v.resize(4);
  EXPECT_EQ(v, (Lines{"7", "5", "7", "6"}));
  // The step has two tables: the costs with ū and v̄, then Δ. The second has no columns after the
  // destinations, so its rows are compared without a cut.
  const StepTable& delta = TableOf(first, 1);
  EXPECT_EQ(Row(delta, 1), (Lines{"-11", "-10", "-7", "-7"}));
  EXPECT_EQ(Row(delta, 2), (Lines{"-7", "-7", "-12", "-10"}));
  EXPECT_EQ(Row(delta, 3), (Lines{"-10", "-5", "-8", "-6"}));
  EXPECT_EQ(delta.rows[2][3].role, CellRole::Chosen);
  const Lines expected[] = {
      {"Δ más negativo: (Orig 2, Dest 3), Δ = -12", "Se asignan 20 a (Orig 2, Dest 3)", "Se tacha Dest 3"},
      // (Orig 1, Dest 1), (Orig 2, Dest 4) and (Orig 3, Dest 1) tie at -10: the lowest row.
      {"Δ más negativo: (Orig 1, Dest 1), Δ = -10", "Se asignan 10 a (Orig 1, Dest 1)", "Se tacha Dest 1"},
      {"Δ más negativo: (Orig 1, Dest 2), Δ = -9", "Se asignan 10 a (Orig 1, Dest 2)", "Se tacha Orig 1"},
      {"Δ más negativo: (Orig 2, Dest 4), Δ = -7", "Se asignan 10 a (Orig 2, Dest 4)", "Se tacha Orig 2"},
      {"Δ más negativo: (Orig 3, Dest 2), Δ = -5", "Se asignan 15 a (Orig 3, Dest 2)", "Se tacha Dest 2"},
      {"Δ más negativo: (Orig 3, Dest 4), Δ = -5", "Se asignan 10 a (Orig 3, Dest 4)", "Se tachan Orig 3 y Dest 4"},
  };
  for (int k = 0; k < 6; ++k) EXPECT_EQ(Keys(d.step(1 + k)), expected[k]) << "allocation " << k + 1;
  const Step third = d.step(3);
  Lines u3 = Column(TableOf(third), 6);
  u3.resize(3);
  // Dest 3 and Dest 1 are already crossed out, so Orig 1 is left with costs 2 and 6 and its ū
  // falls from 7 to 6. That gives Δ = 2 - 6 - 5 = -9 for (Orig 1, Dest 2).
  EXPECT_EQ(u3, (Lines{"6", "5", "5"})) << "ū over the open columns 2 and 4";
  // 20·2 + 10·3 + 10·2 + 10·3 + 15·5 + 10·5 = 245, which the pivots then bring down to 205.
  EXPECT_EQ(Keys(d.step(7)), Lines{"Costo total: 245"});
  const Step last = d.step(d.stepCount() - 1);
  EXPECT_EQ(Keys(last).at(0), "Costo total: 205");
  EXPECT_NE(Sentences(last).find("la solución es óptima"), std::string::npos);
}

// The rules written anew on whole numbers, for the table of random problems.
struct Reference {
  // Cell k receives amount k, in the order of allocation, with rows and columns counted from 1.
  std::vector<Route> cells;
  std::vector<std::int64_t> amounts;
};

// Computes the expected start in integers, so ties are exact. Amounts and costs use indices from
// 1, with entry 0 unused, and `a` and `b` are copies that the loop uses up. Supplies and demands
// must have equal totals: then each pass closes one line and the last pass two, which makes m + n
// - 1 allocations.
Reference ReferenceStart(StartRule rule, const std::vector<std::vector<std::int64_t>>& g, std::vector<std::int64_t> a,
                         std::vector<std::int64_t> b) {
  const int m = int(a.size()) - 1, n = int(b.size()) - 1;
  std::vector<bool> rowOut(std::size_t(m + 1)), colOut(std::size_t(n + 1));
  int rowsLeft = m, colsLeft = n;
  Reference ref;
  auto isOpen = [&](int i, int j) { return !rowOut[std::size_t(i)] && !colOut[std::size_t(j)]; };
  while (rowsLeft > 0 && colsLeft > 0) {
    // Row 0 means that no cell has been chosen yet, as real rows start at 1.
    int bi = 0, bj = 0;
    if (rule == StartRule::LeastCost) {
      // The strict comparison in a scan by rows leaves a tie with the lowest row, then the lowest
      // column.
      for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n; ++j)
          if (isOpen(i, j) && (bi == 0 || g[i][j] < g[bi][bj])) bi = i, bj = j;
    } else if (rule == StartRule::Russell) {
      // Empty means that no open cell was seen yet. Starting from 0 instead would give a wrong
      // maximum when maximising, where working costs are negative.
      std::vector<std::optional<std::int64_t>> ub(std::size_t(m + 1)), vb(std::size_t(n + 1));
      for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n; ++j)
          if (isOpen(i, j)) {
            ub[i] = std::max(ub[i].value_or(g[i][j]), g[i][j]);
            vb[j] = std::max(vb[j].value_or(g[i][j]), g[i][j]);
          }
      // Needs a pass of its own, because Δ uses the finished maxima of both the row and the
      // column. Ties again stay with the first cell in row order.
      std::optional<std::int64_t> best;
      for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n; ++j)
          if (isOpen(i, j) && (!best || g[i][j] - *ub[i] - *vb[j] < *best))
            best = g[i][j] - *ub[i] - *vb[j], bi = i, bj = j;
    } else {
      // Vogel: (penalty, least, is-column, index), the largest penalty, then the
      // smaller least cost, rows first, lowest index.
      struct Line {
        std::int64_t penalty, least;
        bool column;
        // `index` is the row or column itself, `at` the position of its cheapest open cell along
        // it.
        int index, at;
      };
      std::optional<Line> best;
      auto consider = [&](bool column, int index) {
        std::vector<std::pair<std::int64_t, int>> open;
        for (int k = 1; k <= (column ? m : n); ++k) {
          const int i = column ? k : index, j = column ? index : k;
          if (isOpen(i, j)) open.push_back({g[i][j], k});
        }
        if (open.empty()) return;
        // Sorts by cost alone, and being stable it keeps equal costs in rising position, so the
        // cheapest cell of a tied line is the one with the lowest index.
        std::stable_sort(open.begin(), open.end(), [](auto x, auto y) { return x.first < y.first; });
        // Costs 12 7 9 20 give least 7, penalty 9 - 7 = 2 and position 2. A line with one open
        // cell has no second cost to subtract from, so its penalty is that cell's cost.
        const Line line{open.size() == 1 ? open[0].first : open[1].first - open[0].first, open[0].first, column, index,
                        open[0].second};
        // A full tie does not replace the current best. As rows are offered before columns and
        // both in rising order, that is what makes a row win over a column and a lower index over
        // a higher one.
        const bool better =
            !best || line.penalty > best->penalty || (line.penalty == best->penalty && line.least < best->least);
        if (better) best = line;
      };
      for (int i = 1; i <= m; ++i)
        if (!rowOut[std::size_t(i)]) consider(false, i);
      for (int j = 1; j <= n; ++j)
        if (!colOut[std::size_t(j)]) consider(true, j);
      // For a column the line's own index is the destination and `at` the origin; for a row it is
      // the other way round.
      bi = best->column ? best->at : best->index;
      bj = best->column ? best->index : best->at;
    }
    // This may be 0, when the row or column was left open with nothing in it. The cell is still
    // recorded, because it counts as basic.
    const std::int64_t x = std::min(a[bi], b[bj]);
    a[bi] -= x, b[bj] -= x;
    ref.cells.push_back({bi, bj});
    ref.amounts.push_back(x);
    const bool rowDone = a[bi] == 0, colDone = b[bj] == 0;
    // In the last open row the column goes first. With 5 left in the row and demands 5 and 0,
    // closing the row would end the loop with the second column never allocated, one cell short of
    // m + n - 1. The row is closed only when no column is left.
    if (rowDone && colDone && rowsLeft == 1) {
      colOut[std::size_t(bj)] = true, --colsLeft;
      if (colsLeft == 0) rowOut[std::size_t(bi)] = true, --rowsLeft;
    } else if (rowDone) {
      rowOut[std::size_t(bi)] = true, --rowsLeft;
    } else {
      colOut[std::size_t(bj)] = true, --colsLeft;
    }
  }
  return ref;
}

TEST(TransportStarts, RandomProblemsStartByTheRuleAndEndAtTheWindowsOptimum) {
  std::mt19937_64 rng(3030);
  const StartRule rules[] = {StartRule::LeastCost, StartRule::Vogel, StartRule::Russell};
  int otherOptima = 0;
  for (int t = 0; t < 180; ++t) {
    testing::RandomShape shape = testing::RandomShapeOf(rng);
    // m runs from 2 to 7 and n from 2 to 8, so the 180 problems cover all 42 sizes; t = 20 gives 4
    // x 5. The objective stays as RandomShapeOf drew it.
    shape.m = 2 + t % 6, shape.n = 2 + (t / 6) % 7;
    shape.amounts = testing::AmountKind::SmallIntegers;
    shape.decimalCosts = t % 4 == 1;
    shape.forbiddenPercent = t % 5 == 2 ? 20 : 0;
    shape.balanced = t % 3 != 0;
    shape.costTop = t % 2 ? 6 : 30;  // few distinct costs: many ties
    const testing::RandomProblem random = testing::Generate(shape, rng);
    TransportDesk desk;
    testing::TypeInto(desk, random);
    const StartRule rule = rules[t % 3];
    const Solved s = Solve(desk, shape.maximise, rule);
    const std::string name = "problem " + std::to_string(t) + " rule " + StartRuleName(rule);
    const TransportProblem& q = s.problem.problem;
    // The balanced problem in whole numbers: thousandths of amounts, hundredths of
    // costs; working costs negated when maximising, a forbidden route 100 above the
    // largest (counting a forbidden route's own -1, negated, when maximising).
    std::vector<std::int64_t> a(std::size_t(q.m + 1)), b(std::size_t(q.n + 1));
    std::int64_t supplied = 0, demanded = 0;
    for (int i = 1; i <= shape.m; ++i) supplied += a[i] = random.supply[std::size_t(i - 1)];
    for (int j = 1; j <= shape.n; ++j) demanded += b[j] = random.demand[std::size_t(j - 1)];
    // A dummy origin supplies exactly what is missing, and a dummy destination takes exactly what
    // is left over, which gives ReferenceStart the equal totals it relies on.
    if (q.m > shape.m) a[std::size_t(q.m)] = demanded - supplied;
    if (q.n > shape.n) b[std::size_t(q.n)] = supplied - demanded;
    std::vector<std::vector<std::int64_t>> g(std::size_t(q.m + 1), std::vector<std::int64_t>(std::size_t(q.n + 1)));
    const int sign = shape.maximise ? -1 : 1;
    std::int64_t largest = shape.maximise && q.anyForbidden ? 100 : 0;
    for (int i = 1; i <= q.m; ++i)
      for (int j = 1; j <= q.n; ++j)
        if (random.cost[i][j]) largest = std::max(largest, sign * *random.cost[i][j]);
    // An empty cost marks a forbidden route. In hundredths, 10000 is the 100 added to the largest
    // cost: with a largest of 3000 the route counts as 13000, dearer than any permitted one.
    for (int i = 1; i <= q.m; ++i)
      for (int j = 1; j <= q.n; ++j) g[i][j] = random.cost[i][j] ? sign * *random.cost[i][j] : largest + 10000;
    const Reference ref = ReferenceStart(rule, g, a, b);

    const StepsRuns runs = RunsForSteps(q, s.trace, rule);
    ASSERT_TRUE(runs.decimal && !runs.ruleRefused) << name;
    const std::vector<StartAllocation>& made = runs.start.allocations;
    // The sizes are compared first, because the loop below uses the same index for both lists.
    ASSERT_EQ(made.size(), ref.cells.size()) << name;
    ASSERT_EQ(int(made.size()), q.m + q.n - 1) << name;
    std::int64_t total = 0;
    bool overForbidden = false;
    for (std::size_t k = 0; k < made.size(); ++k) {
      // Compares the order as well as the cells, so a tie broken differently fails here even if
      // the final plan were the same.
      ASSERT_EQ(made[k].cell, ref.cells[k]) << name << " allocation " << k + 1;
      ASSERT_NEAR(double(UnitsValue(made[k].amount, runs.start.scale)), double(ref.amounts[k]) / 1000, 1e-9)
          << name << " allocation " << k + 1;
      const auto [i, j] = ref.cells[k];
      // Uses the typed cost, not the negated working one, so the total is a benefit when
      // maximising. A zero amount on a forbidden route adds nothing; a positive one has no typed
      // cost to multiply, so the total is then not compared.
      if (random.cost[i][j])
        total += ref.amounts[k] * *random.cost[i][j];
      else
        overForbidden = overForbidden || ref.amounts[k] > 0;
    }
    // "Costo total: N" right after the start's last allocation.
    const Step start = s.document.step(int(made.size()) + 1);
    // The table is step 0 and the allocations follow it, so the summary is at made.size() + 1:
    // step 7 after 6 allocations.
    ASSERT_EQ(start.title, std::string("Solución inicial (") + StartRuleName(rule) + ")") << name;
    if (!overForbidden) {
      // Thousandths of amounts times hundredths of costs are units of 1/100000.
      EXPECT_NEAR(double(NumberAfterColon(Keys(start).at(0))), double(total) / 100000, 1e-9) << name;
    }
    // The proof at the end: the optimum is the window's, proven by potentials.
    const Step last = s.document.step(s.document.stepCount() - 1);
    if (s.solution.status == TransportStatus::Infeasible) {
      EXPECT_EQ(last.title, "Sin solución factible") << name;
      continue;
    }
    ASSERT_EQ(last.title, "Solución óptima") << name;
    // The tolerance grows with the value, as the two totals come from different computations:
    // about 1e-6 for a total of 1000.
    EXPECT_NEAR(double(NumberAfterColon(Keys(last).at(0))), double(s.solution.value.load()),
                1e-9 * (1 + std::fabs(double(s.solution.value.load()))))
        << name;
    EXPECT_NE(Sentences(last).find("la solución es óptima"), std::string::npos) << name << "\n" << Sentences(last);
    // Another optimum than the window's: said, with the window's total beside the steps'.
    const std::string said = Sentences(last);
    if (said.find("La ventana calcula desde la esquina noroeste y terminó en otra distribución óptima") !=
        std::string::npos) {
      ++otherOptima;
      EXPECT_NE(said.find(shape.maximise ? "del mismo beneficio total, " : "del mismo costo total, "),
                std::string::npos)
          << name << "\n"
          << said;
    }
  }
  // Without this, the check of the "otra distribución óptima" sentence could pass simply because
  // no problem ever reached it.
  EXPECT_GT(otherOptima, 0) << "the table holds problems with more than one optimum";
}

// Every start on degenerate data (equal amounts everywhere), both objectives, a dummy
// and forbidden routes: m + n - 1 allocations, pivots whose θ is the leaving amount,
// the optimum proven.
TEST(TransportStarts, DegenerateDummyAndForbiddenProblemsReachTheOptimum) {
  const struct {
    // An "x" in the costs is a forbidden route. In the third case supplies of 50 meet demands of
    // 30, so the dummy destination takes 20; in the fourth, 20 against 30 needs a dummy origin of
    // 10.
    const char *supplies, *demands, *costs;
    bool maximise;
  } cases[] = {
      {"10 10 10", "10 10 10", "1 2 3 / 2 1 3 / 3 3 1", false},
      {"10 10 10", "10 10 10", "1 2 3 / 2 1 3 / 3 3 1", true},
      {"30 20", "10 10 10", "4 x 2 / 3 1 x", false},         // a dummy destination, forbidden routes
      {"10 10", "15 15", "x 2 / 3 x", true},                 // a dummy origin, maximising
      {"2.5 1.25", "1.75 2", "0.1 0.25 / 0.3 0.05", false},  // decimals
  };
  for (const auto& c : cases)
    for (StartRule rule : {StartRule::LeastCost, StartRule::Vogel, StartRule::Russell}) {
      const Solved s = SolveTyped(c.supplies, c.demands, c.costs, rule, c.maximise);
      const std::string name = std::string(c.costs) + " " + StartRuleName(rule);
      const StepsRuns runs = RunsForSteps(s.problem.problem, s.trace, rule);
      ASSERT_TRUE(runs.decimal) << name;
      for (const MethodRun& run : runs.trace.runs)
        for (int k = 0; k < int(run.pivots.size()); ++k) {
          const PivotRecord& p = run.pivots[std::size_t(k)];
          // The tableau with the first k pivots made, which is the state pivot k starts from.
          const Tableau before = TableauAfter(s.problem, run, k);
          // θ has to be exactly what the leaving cell ships, since that cell must drop to 0. With
          // degenerate data this can be 0 on both sides.
          EXPECT_EQ(p.theta, before.amount(p.leaving.first, p.leaving.second)) << name;
          EXPECT_FALSE(before.basic(p.entering.first, p.entering.second)) << name;
        }
      const Step last = s.document.step(s.document.stepCount() - 1);
      if (s.solution.status == TransportStatus::Infeasible) {
        EXPECT_EQ(last.title, "Sin solución factible") << name;
        continue;
      }
      // The solver's value goes through FormatNumber and gets a ": " in front, so both sides are
      // read back from text by the same helper and can be compared exactly.
      EXPECT_EQ(NumberAfterColon(Keys(last).at(0)), NumberAfterColon(FormatNumber(s.solution.value).insert(0, ": ")))
          << name;
      EXPECT_NE(Sentences(last).find("la solución es óptima"), std::string::npos) << name << Sentences(last);
    }
}

// Every family of the speed table at 48 x 48 (large amounts, degenerate, equal
// amounts, 90 % forbidden, ...) by each start: m + n - 1 allocations, θ the leaving
// amount at every pivot, and the optimum the window's, proven.
TEST(TransportStarts, LargeAndDegenerateFamiliesAtFullSize) {
  std::mt19937_64 rng(4849);
  for (const testing::Family& f : testing::SpeedFamilies()) {
    // The problem is generated once for each family, outside the loop over the rules, so the three
    // starts work on the same data.
    const testing::RandomProblem random = testing::Generate(f.sizedAs(48, 48), rng);
    for (StartRule rule : {StartRule::LeastCost, StartRule::Vogel, StartRule::Russell}) {
      // A new desk for each rule, because Solve writes the forbidden marks into the cells.
      TransportDesk desk;
      testing::TypeInto(desk, random);
      const Solved s = Solve(desk, f.shape.maximise, rule);
      const std::string name = f.name + std::string(" ") + StartRuleName(rule);
      const StepsRuns runs = RunsForSteps(s.problem.problem, s.trace, rule);
      ASSERT_TRUE(runs.decimal && !runs.ruleRefused) << name;
      // 48 + 48 - 1 = 95 allocations, or 96 when balancing adds a dummy line.
      ASSERT_EQ(int(runs.start.allocations.size()), s.problem.problem.m + s.problem.problem.n - 1) << name;
      for (const MethodRun& run : runs.trace.runs)
        for (int k = 0; k < int(run.pivots.size()); ++k) {
          const PivotRecord& p = run.pivots[std::size_t(k)];
          ASSERT_EQ(p.theta, TableauAfter(s.problem, run, k).amount(p.leaving.first, p.leaving.second)) << name;
        }
      const Step last = s.document.step(s.document.stepCount() - 1);
      if (s.solution.status == TransportStatus::Infeasible) {
        EXPECT_EQ(last.title, "Sin solución factible") << name;
        continue;
      }
      EXPECT_NEAR(double(NumberAfterColon(Keys(last).at(0))), double(s.solution.value.load()),
                  1e-9 * (1 + std::fabs(double(s.solution.value.load()))))
          << name;
      EXPECT_NE(Sentences(last).find("la solución es óptima"), std::string::npos) << name;
    }
  }
}

// Numbers with no common decimal scale (1E30 beside 1E-30): the steps cannot follow
// another start exactly, say so, and show the corner's, as the window computes.
TEST(TransportStarts, WithoutACommonDecimalScaleTheStepsSayWhyAndShowTheCorner) {
  const Solved s = SolveTyped("10 20", "15 15", "1E30 1 / 1E-30 2", StartRule::Vogel);
  // Vogel was asked for, yet step 1 is already the summary of the corner start, with no allocation
  // steps before it; the reason is given in step 0.
  EXPECT_EQ(s.document.stepTitle(1), "Solución inicial (esquina noroeste)");
  EXPECT_NE(Sentences(s.document.step(0)).find("no caben en una escala decimal común"), std::string::npos);
  EXPECT_EQ(s.document.step(s.document.stepCount() - 1).title, "Solución óptima");
}

// The window lists the four starts; choosing one changes the steps and the diagram,
// never the result; an allocation's diagram draws the allocations so far and the
// route of the step.
TEST(TransportStarts, TheDocumentOffersEveryStartAndItsDiagramFollowsTheSteps) {
  TransportDocument d;
  ProblemSnapshot three = d.problem();
  // Sets the 3 origins of the example. The other fields keep the document's own values, and the
  // sizes are applied before any cell is typed.
  three.fields.at(0) = "3";
  d.setProblem(three);
  d.applySizes();
  const Lines supplies = testing::Words(kSupplies), demands = testing::Words(kDemands),
              costs = testing::Words("10 2 20 11 12 7 9 20 4 14 16 18");
  // The grid is addressed by column, then row: supplies go down column 0 from row 2, demands along
  // row 0 from column 2.
  for (int i = 0; i < 3; ++i) d.editCell(0, i + 2, supplies[std::size_t(i)]);
  for (int j = 0; j < 4; ++j) d.editCell(j + 2, 0, demands[std::size_t(j)]);
  // The costs are a flat list of 4 per origin, so (Orig 2, Dest 3) is entry 1·4 + 2 = 6, which is
  // 9.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) d.editCell(j + 2, i + 2, costs[std::size_t(i * 4 + j)]);
  ASSERT_TRUE(d.calculate({}).calculated);
  Lines names;
  for (const StepMethod& m : d.stepMethods()) names.push_back(m.name);
  EXPECT_EQ(names, (Lines{"esquina-noroeste", "costo-minimo", "vogel", "russell"}));
  // Taken before the start is changed, to be compared with the report after the steps and diagrams
  // have been asked for.
  const TextReport before = d.exportReport();
  d.setStepMethod("vogel");
  EXPECT_EQ(d.stepsDocument().stepTitle(1), "Asignación 1");
  // Allocation 2 gives 15 to (Orig 1, Dest 2) after 5 to (Orig 3, Dest 1).
  const NetworkDiagram second = d.networkDiagram(2);
  EXPECT_EQ(second.title, "Asignación 2");
  // Nodes count from 0 with the 3 origins first, so destination j is node 2 + j. Arcs of earlier
  // allocations have the Solution role; the route of the step itself is OnPath.
  std::vector<std::pair<int, int>> shipping, taken;
  for (const DiagramArc& arc : second.arcs) {
    if (arc.role == ArcRole::Solution) shipping.push_back({arc.from, arc.to});
    if (arc.role == ArcRole::OnPath) taken.push_back({arc.from, arc.to});
  }
  EXPECT_EQ(shipping, (std::vector<std::pair<int, int>>{{2, 3}}));  // origin 3 to destination 1
  EXPECT_EQ(taken, (std::vector<std::pair<int, int>>{{0, 4}}));     // origin 1 to destination 2
  // The start's summary and a pivot draw the tableau; the last step the solution.
  const StepsDocument steps = d.stepsDocument();
  EXPECT_EQ(d.networkDiagram(7).title, "Solución inicial (Vogel)");
  // Searching backwards from position 0 can match only at the start, so this tests for the prefix
  // without fixing the total.
  EXPECT_EQ(d.networkDiagram(steps.stepCount() - 1).title.rfind("Costo total: ", 0), 0u);
  EXPECT_EQ(d.exportReport().text(), before.text()) << "the result stays the window's";
  // Going back to the corner start must bring back its steps, where the summary comes right after
  // the table.
  d.setStepMethod("esquina-noroeste");
  EXPECT_EQ(d.stepsDocument().stepTitle(1), "Solución inicial (esquina noroeste)");
}

}  // namespace
}  // namespace nodra::transport
