// The steps of the transportation method as the steps window shows them: the defined
// examples step by step, properties every document has over random problems
// (dummies, "x", both objectives, degenerate and large amounts), the exact method's
// continuation, and the reason an infeasible problem has no plan.
#include "transport/transport_steps.h"

#include <gtest/gtest.h>

#include <random>

#include "transport_desk.h"
#include "transport_instances.h"
#include "workspace/numbers.h"

namespace nodra::transport {
namespace {

using testing::ObjectiveOf;
using testing::TransportDesk;
using Lines = std::vector<std::string>;

// Keeps the four results of one solve together, because the checks rebuild tableaux from the
// problem and the trace and compare them with what the document prints.
struct Solved {
  SolvedTransportProblem problem;
  TransportSolution solution;
  TransportTrace trace;
  StepsDocument document;
};

// Takes the desk by reference, since it writes to the sheet and lets a test edit cells and solve
// the same desk again. The objective is not on the sheet, so it is passed separately. A problem
// that is not ready is reported by EXPECT_EQ, which does not stop the function.
Solved Solve(TransportDesk& desk, bool maximise) {
  TransportInput in = ReadTransport(desk.reader(), desk.costs.rowCount(), desk.costs.colCount(), ObjectiveOf(maximise));
  EXPECT_EQ(in.status, InputStatus::Ready);
  // The marks go into the cost sheet before RecordSolvedTransport reads it through the same
  // reader, so the recorded problem sees the sheet as marked. Note that setCell takes the column
  // first, then the row.
  for (const CellWrite& w : in.forbiddenMarks) desk.costs.setCell(w.col, w.row, w.text);
  Solved s;
  s.problem = RecordSolvedTransport(in.problem, desk.reader());
  // The trace is filled through the last argument while solving, so this call has to come before
  // BuildTransportSteps, which needs problem, solution and trace together.
  s.solution = SolveTransport(in.problem, {}, &s.trace);
  s.document = BuildTransportSteps(s.problem, s.solution, s.trace);
  return s;
}

// Solves on a desk that lives just for this call. The returned value is read after that desk is
// gone. Rows of the cost text are separated by "/", and "x" marks a forbidden route.
Solved SolveTyped(const char* supplies, const char* demands, const char* costs, bool maximise) {
  TransportDesk desk;
  desk.setProblem(supplies, demands, costs);
  return Solve(desk, maximise);
}

Lines Titles(const StepsDocument& d) {
  Lines titles;
  for (int k = 0; k < d.stepCount(); ++k) titles.push_back(d.stepTitle(k));
  return titles;
}

// Picks the texts of one block kind in document order, so a test can address key lines by index
// whatever sentences and tables stand between them.
Lines Blocks(const Step& step, StepBlock::Kind kind) {
  Lines lines;
  for (const StepBlock& b : step.blocks)
    if (b.kind == kind) lines.push_back(b.text);
  return lines;
}
Lines Keys(const Step& step) { return Blocks(step, StepBlock::Kind::KeyLine); }
// Joins the sentences with a line break after each, so a search for a phrase cannot match across
// two sentences by accident.
std::string Sentences(const Step& step) {
  std::string all;
  for (const std::string& s : Blocks(step, StepBlock::Kind::Sentence)) all += s + "\n";
  return all;
}

// Supplies and demands both add up to 75, so this example is balanced and its table has no dummy
// row or column.
const char* const kSupplies = "20 30 25";
const char* const kDemands = "10 25 20 20";
const char* const kCosts = "3 2 7 6 / 7 5 2 3 / 2 5 4 5";

// The corner plan ships 10, 10, 15, 15, 5 and 20 units at costs 3, 2, 5, 2, 4 and 5, which gives
// 275. Each pivot then saves θ times the entering cell's value: 5 × 6 leads to 245, 5 × 6 to 215
// and 5 × 2 to 205.
TEST(TransportSteps, MinimisingTheExampleReaches205InThreePivots) {
  Solved s = SolveTyped(kSupplies, kDemands, kCosts, false);
  const StepsDocument& d = s.document;
  EXPECT_EQ(Titles(d), (Lines{"Tabla de transporte", "Solución inicial (esquina noroeste)", "Iteración 1",
                              "Iteración 2", "Iteración 3", "Solución óptima"}));
  EXPECT_EQ(Keys(d.step(1)), Lines{"Costo total: 275"});
  EXPECT_EQ(Keys(d.step(2)),
            (Lines{"Entra (Orig 3, Dest 1)",
                   "Ciclo: (Orig 3, Dest 1) +, (Orig 1, Dest 1) −, (Orig 1, Dest 2) +, (Orig 2, Dest 2) −, "
                   "(Orig 2, Dest 3) +, (Orig 3, Dest 3) −",
                   "θ = 5", "Sale (Orig 3, Dest 3)", "Costo total: 245"}));
  EXPECT_EQ(Keys(d.step(3)),
            (Lines{"Entra (Orig 2, Dest 4)",
                   "Ciclo: (Orig 2, Dest 4) +, (Orig 3, Dest 4) −, (Orig 3, Dest 1) +, (Orig 1, Dest 1) −, "
                   "(Orig 1, Dest 2) +, (Orig 2, Dest 2) −",
                   "θ = 5", "Sale (Orig 1, Dest 1)", "Costo total: 215"}));
  EXPECT_EQ(Keys(d.step(4)), (Lines{"Entra (Orig 3, Dest 2)",
                                    "Ciclo: (Orig 3, Dest 2) +, (Orig 2, Dest 2) −, (Orig 2, Dest 4) +, "
                                    "(Orig 3, Dest 4) −",
                                    "θ = 5", "Sale (Orig 2, Dest 2)", "Costo total: 205"}));
  // Iteration 1's tableau: potentials in the margins, u + v − G in the other cells.
  const Step first = d.step(2);
  // This refers into the local copy of the step, so that copy must stay alive while the table is
  // read. Block 1 of an iteration is its tableau: a heading row, three origins and the row of v.
  const StepTable& t = first.blocks[1].table;
  ASSERT_EQ(t.rows.size(), 5u);
  auto texts = [&](std::size_t r) {
    Lines row;
    for (const StepCell& c : t.rows[r]) row.push_back(c.text);
    return row;
  };
  // Basic cells show their amount and the others u + v − G. Here route (Orig 1, Dest 3) gives 0 −
  // 1 − 7 = -8, and the last column holds u. In Orig 3's row, 6 is such a value, because that cell
  // is entering and not yet basic.
  EXPECT_EQ(texts(1), (Lines{"Orig 1", "10 (−)", "10 (+)", "-8", "-6", "0"}));
  EXPECT_EQ(texts(3), (Lines{"Orig 3", "6 (+)", "2", "5 (−)", "20", "5"}));
  EXPECT_EQ(texts(4), (Lines{"v", "3", "2", "-1", "0", ""}));
  EXPECT_EQ(t.rows[3][1].role, CellRole::Entering);
  EXPECT_EQ(t.rows[1][1].role, CellRole::LoopMinus);
  EXPECT_EQ(t.rows[1][2].role, CellRole::LoopPlus);
  EXPECT_EQ(t.rows[3][4].role, CellRole::Basic);

  const Step last = d.step(5);
  // These potentials reproduce the total by duality. Supplies times u give 0 + 30 + 75 = 105,
  // demands times v give -10 + 50 + 20 + 40 = 100, and together they make the 205 that the proof
  // sentence quotes. Route (Orig 3, Dest 3) has 4 − 3 − 1 = 0, hence the remark about it.
  EXPECT_EQ(Keys(last), (Lines{"Costo total: 205", "u[Orig 1] = 0", "u[Orig 2] = 1", "u[Orig 3] = 3", "v[Dest 1] = -1",
                               "v[Dest 2] = 2", "v[Dest 3] = 1", "v[Dest 4] = 2"}));
  const std::string proof = Sentences(last);
  EXPECT_NE(proof.find("c − u − v ≥ 0"), std::string::npos) << proof;
  EXPECT_NE(proof.find("da 205, igual al costo total"), std::string::npos) << proof;
  EXPECT_NE(proof.find("La ruta (Orig 3, Dest 3) no es básica y tiene costo reducido 0"), std::string::npos) << proof;
}

TEST(TransportSteps, MaximisingTheExampleReaches435) {
  Solved s = SolveTyped(kSupplies, kDemands, kCosts, true);
  const StepsDocument& d = s.document;
  // Seven steps are the table, the corner plan, four iterations and the optimum. This must be
  // fatal, because the steps are addressed by fixed index below.
  ASSERT_EQ(d.stepCount(), 7);
  const struct {
    const char* entering;
    const char* leaving;
    const char* total;
  } pivots[] = {{"Entra (Orig 1, Dest 3)", "Sale (Orig 1, Dest 2)", "Beneficio total: 355"},
                {"Entra (Orig 2, Dest 1)", "Sale (Orig 2, Dest 3)", "Beneficio total: 400"},
                {"Entra (Orig 3, Dest 2)", "Sale (Orig 3, Dest 3)", "Beneficio total: 435"},
                {"Entra (Orig 1, Dest 4)", "Sale (Orig 1, Dest 1)", "Beneficio total: 435"}};
  EXPECT_EQ(Keys(d.step(1)), Lines{"Beneficio total: 275"});
  // Iteration k + 1 is step 2 + k. Its five key lines are entering cell, cycle, θ, leaving cell
  // and total, so indices 0, 3 and 4 match the pivots table. The last pivot leaves the total at
  // 435.
  for (int k = 0; k < 4; ++k) {
    const Lines keys = Keys(d.step(2 + k));
    ASSERT_EQ(keys.size(), 5u);
    EXPECT_EQ(keys[0], pivots[k].entering) << k;
    EXPECT_EQ(keys[3], pivots[k].leaving) << k;
    EXPECT_EQ(keys[4], pivots[k].total) << k;
  }
  EXPECT_EQ(Keys(d.step(5))[2], "θ = 0");  // a degenerate pivot: the perturbation only
  const Step last = d.step(6);
  EXPECT_EQ(Keys(last), (Lines{"Beneficio total: 435", "u[Orig 1] = 0", "u[Orig 2] = -1", "u[Orig 3] = -1",
                               "v[Dest 1] = 8", "v[Dest 2] = 6", "v[Dest 3] = 7", "v[Dest 4] = 6"}));
  EXPECT_NE(Sentences(last).find("b − u − v ≤ 0"), std::string::npos);
}

// What every document must show: the loops close, θ is the leaving amount, the
// total never rises, and the final potentials prove the plan optimal.
void ExpectSoundSteps(const Solved& s, const std::string& name) {
  const SolvedTransportProblem& p = s.problem;
  const int m = p.problem.m, n = p.problem.n;
  const bool maximise = p.problem.objective == Objective::Maximize;
  // The pivots checked are those of the runs RunsForSteps returns, not those of the raw trace,
  // because the steps may count differently from the stored reals.
  const StepsRuns shown = RunsForSteps(p.problem, s.trace);
  for (const MethodRun& run : shown.trace.runs) {
    for (int k = 0; k < int(run.pivots.size()); ++k) {
      const PivotRecord& pivot = run.pivots[std::size_t(k)];
      // TableauAfter is asked for the state after k and after k + 1 pivots, so k = 0 gives the
      // run's starting plan and the pair brackets exactly one pivot.
      const Tableau before = TableauAfter(p, run, k), after = TableauAfter(p, run, k + 1);
      // The loop: from the entering cell along its column, then rows and columns in
      // turn, over basic cells, back to the entering cell's row.
      ASSERT_GE(pivot.loop.size(), 3u) << name;
      // The loop leaves out the entering cell. A closed cycle that alternates columns and rows has
      // an even number of cells, at least four, so the stored part is odd and at least three. The
      // first pivot of the minimising example stores five.
      ASSERT_EQ(pivot.loop.size() % 2, 1u) << name;
      Route at = pivot.entering;
      // Runs one position past the loop to test the closing move too. Even positions must keep the
      // destination and odd ones the origin: from (3,1) to (1,1) along column 1, then to (1,2)
      // along row 1. The size is odd, so the closing move is along a row.
      for (std::size_t c = 0; c <= pivot.loop.size(); ++c) {
        const Route next = c < pivot.loop.size() ? pivot.loop[c] : pivot.entering;
        if (c % 2 == 0) {
          ASSERT_EQ(next.second, at.second) << name << " pivot " << k << " step " << c;
        } else {
          ASSERT_EQ(next.first, at.first) << name << " pivot " << k << " step " << c;
        }
        // The closing position is the entering cell itself, which must not be basic before the
        // pivot, so it is left out of this check.
        if (c < pivot.loop.size()) {
          ASSERT_TRUE(before.basic(next.first, next.second)) << name;
        }
        at = next;
      }
      ASSERT_FALSE(before.basic(pivot.entering.first, pivot.entering.second)) << name;
      const Extended leaving = before.amount(pivot.leaving.first, pivot.leaving.second);
      // Stored runs and runs with a decimal scale must match exactly. The remaining runs get a
      // tolerance that grows with the amount, since a fixed one would be too strict for large
      // amounts.
      if (run.kind == MethodKind::Stored || run.decimalScale >= 0) {
        EXPECT_EQ(pivot.theta, leaving) << name << " pivot " << k;
      } else {
        EXPECT_NEAR(double(pivot.theta), double(leaving), 1e-9 * (1 + double(leaving))) << name << " pivot " << k;
      }
      // The working cost, minimised for both objectives, never rises.
      const Total t0 = TotalOf(p, run, before), t1 = TotalOf(p, run, after);
      ASSERT_LE(t1.forbidden, t0.forbidden) << name;
      // The working cost is compared only when the forbidden part is unchanged. A pivot that
      // lowers the forbidden part may raise the ordinary cost and still be progress.
      if (t1.forbidden == t0.forbidden) {
        const Extended w0 = t0.value + t0.penalty, w1 = t1.value + t1.penalty;
        if (run.decimalScale >= 0) {
          EXPECT_LE(w1, w0) << name << " pivot " << k;
        } else {
          EXPECT_LE(double(w1), double(w0) + 1e-9 * (1 + std::fabs(double(w0)))) << name << " pivot " << k;
        }
      }
    }
  }
  const Step last = s.document.step(s.document.stepCount() - 1);
  // An infeasible problem ends without a plan or potentials, so its closing title and sentence are
  // checked and the optimality proof below is skipped.
  if (s.solution.status == TransportStatus::Infeasible) {
    EXPECT_EQ(last.title, "Sin solución factible") << name;
    EXPECT_NE(Sentences(last).find("no tiene solución"), std::string::npos) << name;
    return;
  }
  EXPECT_EQ(last.title, "Solución óptima") << name;
  // u[...] and v[...] as printed: every allowed route has c - u - v of the optimal sign.
  const Lines keys = Keys(last);
  // The key lines are the total, then m lines of u, then n lines of v. The count must be right
  // before the loop indexes them.
  ASSERT_EQ(int(keys.size()), 1 + m + n) << name;
  // Laid out like the key lines: index 0 stays unused, u of origin i is at i, and v of destination
  // j is at m + j.
  std::vector<Extended> pot(std::size_t(m + n + 1));
  for (int k = 1; k <= m + n; ++k) {
    const std::string& line = keys[std::size_t(k)];
    ASSERT_EQ(line.substr(0, 2), k <= m ? "u[" : "v[") << name;
    // Reads the number back from the printed text after " = ", so the proof is tested on what the
    // user sees and not on internal potentials.
    pot[std::size_t(k)] = ParseNumber(line.substr(line.find(" = ") + 3)).value;
  }
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) {
      if (p.problem.forbidden(i, j)) continue;
      // Uses the cost or benefit as shown in the table, without changing its sign for maximising.
      // That is why the two objectives need opposite signs below.
      const Extended reduced = ParseNumber(p.costTexts(i, j)).value - pot[std::size_t(i)] - pot[std::size_t(m + j)];
      const double slack =
          1e-9 * (1 + std::fabs(double(pot[std::size_t(i)])) + std::fabs(double(pot[std::size_t(m + j)])));
      if (maximise) {
        ASSERT_LE(double(reduced), slack) << name << " route " << i << "," << j;
      } else {
        ASSERT_GE(double(reduced), -slack) << name << " route " << i << "," << j;
      }
      // A route that ships must have reduced cost 0. Together with the sign condition on the
      // allowed routes this is complementary slackness, which proves the plan optimal without
      // solving again.
      if (s.solution.thousandths(i, j) > 0) {
        ASSERT_NEAR(double(reduced), 0, slack) << name << " route " << i << "," << j;
      }
    }
  EXPECT_NE(Sentences(last).find("la solución es óptima"), std::string::npos) << name;
  EXPECT_NE(Sentences(last).find(", igual al"), std::string::npos) << name << "\n" << Sentences(last);
}

TEST(TransportSteps, RandomProblemsShowSoundSteps) {
  // The fixed seed makes the sequence of problems repeat, so the number in a failure message leads
  // back to the same problem.
  std::mt19937_64 rng(1414);
  for (int t = 0; t < 300; ++t) {
    testing::RandomShape shape = testing::RandomShapeOf(rng);
    // Two of every three problems get a small size, with m from 2 to 8 and n from 2 to 9. For t =
    // 100, m = 2 + 2 = 4 and n = 2 + 1 = 3. The others keep the random shape.
    if (t % 3) shape.m = 2 + t % 7, shape.n = 2 + (t / 3) % 8;  // mostly small: every pivot is checked
    const testing::RandomProblem random = testing::Generate(shape, rng);
    TransportDesk desk;
    testing::TypeInto(desk, random);
    const Solved s = Solve(desk, shape.maximise);
    ExpectSoundSteps(s, "random problem " + std::to_string(t));
    // A failed ASSERT inside ExpectSoundSteps returns from that helper alone, so the test itself
    // has to look for it and stop.
    if (HasFatalFailure()) return;
  }
}

// The steps count in exact decimals from the start, so where the window's stored reals
// fail they need no continuation; only a penalty too small to keep the plan off a
// forbidden route makes them start again with M.
TEST(TransportSteps, WhereStoredRealsFailTheStepsAreExactFromTheStart) {
  // In the first case the corner uses up row 1 and column 1 at once, which leaves a basic cell at
  // 0. In the second, both minus cells hold 200000 and tie for leaving. In the fourth, the penalty
  // is 200 + 100 = 300: 10 units over "x" cost 3000 against 4000 for the allowed plan, so the
  // penalised optimum still uses the forbidden route and M is needed.
  const struct {
    const char* name;
    const char *supplies, *demands, *costs;
    bool maximise;
    bool restartsWithM;
  } cases[] = {
      {"zero corner cell", "200000 300000", "200000 300000", "1 2 / 3 4", false, false},
      {"tie for leaving", "200000 300000", "300000 200000", "5 1 / 1 5", false, false},
      {"round-off entering", "10 20", "15 15", "0.1 0.7 / 0.3 0.2", false, false},
      {"penalty too small", "10 10", "10 10", "x 200 / 200 0", false, true},
      {"penalty too small, maximising", "10 10", "10 10", "x 10 / 10 200", true, true},
  };
  for (const auto& c : cases) {
    const Solved s = SolveTyped(c.supplies, c.demands, c.costs, c.maximise);
    const Lines titles = Titles(s.document);
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "El método sigue con números exactos"), 0) << c.name;
    const auto restart = std::find(titles.begin(), titles.end(), "Las rutas prohibidas cuestan M");
    // Fatal, so that the iterator is known to point at a title before it is turned into a step
    // index.
    ASSERT_EQ(restart != titles.end(), c.restartsWithM) << c.name;
    if (c.restartsWithM) {
      const std::string said = Sentences(s.document.step(int(restart - titles.begin())));
      // rfind with position 0 can match only at the start, so this demands that the step open with
      // this sentence.
      EXPECT_EQ(said.rfind("La distribución óptima con el costo de penalización todavía envía", 0), 0u) << said;
      EXPECT_NE(said.find("como M"), std::string::npos) << said;
    }
    ExpectSoundSteps(s, c.name);
  }
}

TEST(TransportSteps, LargeAndDegenerateFamiliesAtFullSize) {
  std::mt19937_64 rng(4848);
  std::size_t largestTrace = 0;
  for (const testing::Family& f : testing::SpeedFamilies()) {
    TransportDesk desk;
    testing::TypeInto(desk, testing::Generate(f.sizedAs(48, 48), rng));
    const Solved s = Solve(desk, f.shape.maximise);
    ExpectSoundSteps(s, f.name);
    // What the trace keeps: what changed per pivot, not tableaux.
    std::size_t bytes = sizeof(TransportTrace);
    // Adds up the records and the vectors they own. The vectors inside pivots count by capacity,
    // so spare room reserved per pivot is charged as well.
    for (const MethodRun& run : s.trace.runs) {
      bytes += sizeof(MethodRun) + run.start.size() * sizeof(BasicAmount) +
               run.lastPotentials.size() * sizeof(PotentialRecord);
      for (const PivotRecord& p : run.pivots)
        bytes +=
            sizeof(PivotRecord) + p.potentials.capacity() * sizeof(PotentialRecord) + p.loop.capacity() * sizeof(Route);
    }
    largestTrace = std::max(largestTrace, bytes);
  }
  // The limit of 10 MiB applies to the largest single trace, not to the sum over the families.
  EXPECT_LT(largestTrace, 10u << 20);
}

TEST(TransportSteps, TheDummyAndTheForbiddenRoutesAreExplained) {
  TransportDesk desk;
  // Supplies add up to 20 and demands to 30, so an origin Orig 3 offering 10 is added. Row 1 and
  // column 1 of the sheet hold labels, so its costs stand in row 4, and Dest 1 is column 2.
  desk.setProblem("10 10", "15 15", "1 2 / 2 x");
  desk.costs.setCell(2, 4, "100");  // the dummy origin's cost to destination 1
  const Solved s = Solve(desk, false);
  ASSERT_EQ(s.problem.problem.dummy, Dummy::Origin);
  const Step table = s.document.step(0);
  const std::string said = Sentences(table);
  EXPECT_NE(said.find("origen ficticio, Orig 3, que ofrece la diferencia, 10"), std::string::npos) << said;
  // The hidden row's 100, left from a larger size, is named where the dummy is.
  EXPECT_NE(said.find("El origen ficticio toma sus costos de la fila oculta 4 (Orig 3): 100, 0. Quedaron escritos en "
                      "esa fila cuando la matriz era más grande"),
            std::string::npos)
      << said;
  // The hidden 100 is the largest cost and counts towards the penalty, 100 + 100 = 200. Without it
  // the penalty would follow from the visible costs.
  EXPECT_NE(said.find("penalización, 200,"), std::string::npos) << said;
  const StepTable& t = table.blocks[0].table;
  EXPECT_EQ(t.rows[3][1].text, "100");
  EXPECT_EQ(t.rows[3][1].role, CellRole::Dummy);
  EXPECT_EQ(t.rows[2][2].role, CellRole::Forbidden);
  ExpectSoundSteps(s, "dummy origin");

  // A hidden row of zeros, the usual case: where the costs come from, no list.
  desk.costs.setCell(2, 4, "0");
  // Solves the same desk again with just this cell changed, so a different wording can come only
  // from the hidden row's contents.
  const std::string zeros = Sentences(Solve(desk, false).document.step(0));
  EXPECT_NE(zeros.find("Sus costos se leen de la fila que sigue a la última visible de la grilla"), std::string::npos)
      << zeros;
  EXPECT_EQ(zeros.find("oculta"), std::string::npos) << zeros;
}

// Gathers table cells as well as text blocks. The tab after each cell and the line break after
// each block keep neighbouring numbers apart, so two cells cannot join into a run of digits that
// neither contains.
std::string AllText(const StepsDocument& d) {
  std::string all;
  for (int k = 0; k < d.stepCount(); ++k) {
    const Step step = d.step(k);
    for (const StepBlock& b : step.blocks) {
      if (b.kind == StepBlock::Kind::Table) {
        for (const auto& row : b.table.rows)
          for (const StepCell& c : row) all += c.text + '\t';
      } else {
        all += b.text;
      }
      all += '\n';
    }
  }
  return all;
}

// A number with binary noise: a run of 9s or 0s after the point, or an exponent.
bool HasBinaryNoise(const std::string& text) {
  // The runs are looked for in the whole text, so a plain 200000 would match too. Callers need
  // data whose amounts and totals stay clear of such runs.
  for (const char* noise : {"99999", "00000", "E-", "E+"})
    if (text.find(noise) != std::string::npos) return true;
  return false;
}

TEST(TransportSteps, ForbiddenRoutesInTheCornerAreNamedAndPaidApart) {
  // Supplies exceed demands by 30, which a dummy destination takes. The allowed routes in the
  // corner plan cost 200 + 50 + 20 + 70 + 150 = 490, and the dummy's units add nothing.
  const Solved s = SolveTyped("20 30 10 40 20 20", "30 40 10 30",
                              "10 17 1 9 / 5 x 15 20 / 16 2 2 x / 12 x 7 x / 4 19 10 15 / x 20 x 16", false);
  const Step corner = s.document.step(1);
  // 20 + 10 + 20 units at the penalty 120 (the largest cost, 20, plus 100).
  EXPECT_EQ(Keys(corner), Lines{"Costo total: 490 + 6000 de penalización por 50 unidades en rutas prohibidas"});
  EXPECT_NE(Sentences(corner).find("envía mercadería por las rutas prohibidas (Orig 2, Dest 2), (Orig 4, Dest 2) y "
                                   "(Orig 4, Dest 4)"),
            std::string::npos)
      << Sentences(corner);
  // The forbidden cells that ship are drawn as forbidden, not as basic cells.
  const StepTable& t = corner.blocks[1].table;
  EXPECT_EQ(t.rows[2][2].text, "20");
  EXPECT_EQ(t.rows[2][2].role, CellRole::Forbidden);
  EXPECT_EQ(t.rows[1][1].role, CellRole::Basic);
  ExpectSoundSteps(s, "forbidden in the corner");
}

TEST(TransportSteps, ThePenaltyIsSaidInTheTermsOfTheObjective) {
  // The same table is solved for both objectives, so the differences in the sentences come from
  // the objective. When minimising, the penalty is 7 + 100 = 107.
  const Solved max = SolveTyped("10 10 10", "5 5 10 10", "3 2 x 6 / 7 5 2 3 / 2 x 4 5", true);
  const std::string said = Sentences(max.document.step(0));
  EXPECT_NE(said.find("costo de penalización G = 101, es decir, un beneficio de -101, menor que cualquier beneficio de "
                      "la tabla (el menor es 2)"),
            std::string::npos)
      << said;
  // The wording about exceeding the largest cost by 100 belongs to minimising and must not appear
  // here.
  EXPECT_EQ(said.find("supera en 100"), std::string::npos) << said;
  EXPECT_NE(said.find("G = -beneficio"), std::string::npos) << said;
  const Solved min = SolveTyped("10 10 10", "5 5 10 10", "3 2 x 6 / 7 5 2 3 / 2 x 4 5", false);
  EXPECT_NE(Sentences(min.document.step(0)).find("penalización, 107, que supera en 100 al mayor costo de la tabla (7)"),
            std::string::npos);
  EXPECT_NE(Sentences(min.document.step(0)).find("aquí G es el costo de la tabla"), std::string::npos);
}

// Decimal data: the steps find no number with binary noise, never pivot on a reduced
// cost that is 0 exactly, and claim another optimum only where θ moves something.
TEST(TransportSteps, DecimalDataGiveExactSteps) {
  std::mt19937_64 rng(2801);
  for (int t = 0; t < 120; ++t) {
    // Varies m from 2 to 6 and n from 2 to 7, and alternates one and two decimals. The costs are
    // drawn as whole units from 0 to 9.0 or 9.00.
    const int m = 2 + t % 5, n = 2 + (t / 5) % 6, decimals = 1 + t % 2;
    std::uniform_int_distribution<int> cost(0, 9 * (decimals == 1 ? 10 : 100)), amount(1, 200);
    std::string costs, supplies, demands;
    // Turns a whole number of units into text in tenths or hundredths: 37 becomes 3.7 or 0.37.
    // Drawing integers first keeps the typed data to the chosen decimals.
    auto decimal = [&](int units) {
      std::string text = FormatNumber(units / Extended(decimals == 1 ? 10 : 100));
      return text;
    };
    for (int i = 0; i < m; ++i) {
      // Forbidden routes appear only in every third problem, at about one cell in six.
      for (int j = 0; j < n; ++j) costs += (rng() % 6 == 0 && t % 3 == 0 ? std::string("x") : decimal(cost(rng))) + " ";
      if (i + 1 < m) costs += "/ ";
      // The factor 10 gives amounts one decimal fewer than the costs: with two decimals, a draw of
      // 37 is 370 hundredths, or 3.7. Supplies and demands are drawn independently, so their sums
      // may differ.
      supplies += decimal(amount(rng) * 10) + " ";
    }
    for (int j = 0; j < n; ++j) demands += decimal(amount(rng) * 10) + " ";
    const Solved s = SolveTyped(supplies.c_str(), demands.c_str(), costs.c_str(), t % 4 == 1);
    const std::string name = "decimal problem " + std::to_string(t) + ": " + costs;
    const std::string all = AllText(s.document);
    EXPECT_FALSE(HasBinaryNoise(all)) << name << "\n" << all;
    const StepsRuns shown = RunsForSteps(s.problem.problem, s.trace);
    EXPECT_TRUE(shown.decimal) << name;
    // An entering cell must improve strictly, either in its forbidden part or in its ordinary
    // reduced cost. A pivot on an exact 0 would fail here.
    for (const MethodRun& run : shown.trace.runs)
      for (const PivotRecord& pivot : run.pivots) EXPECT_TRUE(pivot.reducedForbidden > 0 || pivot.reduced > 0) << name;
    // Random "x" marks can leave a problem without a plan, so the soundness checks run just for
    // those solved to an optimum.
    if (s.solution.status == TransportStatus::Optimal) ExpectSoundSteps(s, name);
    if (HasFatalFailure()) return;
  }
}

TEST(TransportSteps, IssueCasesOfRoundOffAndDegeneracy) {
  // Two extra pivots on 3.6E-12 with stored reals; the exact steps stop at the optimum.
  TransportDesk desk;
  desk.setProblem("1998 311 107 678 116 101", "101 100 1979 100 552 479",
                  "2.1 0.5 4.0 x 8.1 4.8 / 1.5 2.2 0.9 1.4 1.2 x / 4.9 x 1.3 2.8 3.1 5.6 / "
                  "7.0 0.9 4.4 3.0 7.3 2.2 / 8.7 7.5 x 3.1 4.8 7.8 / 7.0 7.5 x 0.6 3.8 4.7");
  const Solved s = Solve(desk, false);
  const std::string all = AllText(s.document);
  EXPECT_FALSE(HasBinaryNoise(all)) << all;
  // Looks for the start of the 3.6E-12 reduced cost as a sentence would state it, in addition to
  // the general search for noise.
  EXPECT_EQ(all.find("vale 3.6"), std::string::npos);
  ExpectSoundSteps(s, "seed 1042");
  const Step last = s.document.step(s.document.stepCount() - 1);
  EXPECT_NE(Keys(last)[0].find("Costo total: 10735.6"), std::string::npos) << Keys(last)[0];
}

// A route of reduced cost 0 whose cycle passes a basic cell at 0 is no other optimum:
// entering it moves nothing (--generar transporte --filas 4 --columnas 7 --desde 1
// --hasta 5 --decimales 2 --cantidades 1 10 --semilla 1052).
TEST(TransportSteps, AZeroReducedCostWithThetaZeroIsNoOtherOptimum) {
  TransportDesk desk;
  // Supplies add up to 28 and demands to 39, so the Orig 5 named below is the dummy origin, which
  // offers 11.
  desk.setProblem("3 6 10 9", "3 5 9 9 3 8 2",
                  "3.81 3.94 4.52 1.95 4.26 3.07 2.88 / 2.12 4.83 4.90 4.32 1.91 2.15 1.31 / "
                  "2.86 3.56 3.39 3.63 4.21 2.16 1.34 / 4.98 3.55 2.88 4.51 4.31 2.88 2.88");
  const Solved s = Solve(desk, false);
  const std::string all = AllText(s.document);
  EXPECT_EQ(all.find("otra distribución óptima"), std::string::npos) << all;
  EXPECT_NE(all.find("La ruta (Orig 5, Dest 3) tiene costo reducido 0, pero su ciclo pasa por una celda básica con "
                     "cantidad 0, así que θ = 0: al hacerla entrar cambia solo la base, no la distribución."),
            std::string::npos)
      << all;
  // The document also has to explain a pivot with θ = 0, which changes the basis while the plan
  // and the total stay as they were.
  EXPECT_NE(all.find("cambia la base, pero no la distribución ni el total"), std::string::npos) << all;
  ExpectSoundSteps(s, "seed 1052");
}

TEST(TransportSteps, AnInfeasibleProblemNamesTheSmallestBlockingSet) {
  // Each case expects the smallest set that blocks a plan. In the second, Dest 1 and Dest 2
  // together also ask too much of Orig 3, but Dest 2 alone already does, 10 against 5. In the
  // last, each origin's 5 fits into the 8 of Dest 1, and only their joint 10 does not.
  const struct {
    const char *supplies, *demands, *costs;
    const char* said;
  } cases[] = {
      {"10 10", "10 10", "x 1 / x 1", "El destino Dest 1 pide 10, pero no tiene ninguna ruta permitida."},
      {"10 10 5", "5 10 10", "x x 1 / x x 1 / 1 1 1",
       "El destino Dest 2 pide 10, pero por rutas permitidas solo recibe de Orig 3, que ofrece 5."},
      {"10 10 5", "10 10 5", "x x 1 / x x 1 / 1 1 1",
       "El origen Orig 1 ofrece 10, pero por rutas permitidas solo llega a Dest 3, que pide 5."},
      // Neither origin alone is short of partners; together they are.
      {"5 5 10", "8 2 10", "1 x x / 1 x x / 1 1 1",
       "Los orígenes Orig 1 y Orig 2 ofrecen 10 en total, pero por rutas permitidas solo llegan a Dest 1, que pide 8."},
  };
  for (const auto& c : cases) {
    const Solved s = SolveTyped(c.supplies, c.demands, c.costs, false);
    ASSERT_EQ(s.solution.status, TransportStatus::Infeasible) << c.said;
    const Step last = s.document.step(s.document.stepCount() - 1);
    EXPECT_NE(Sentences(last).find(c.said), std::string::npos) << Sentences(last);
  }
}

TEST(TransportSteps, EmptyOrRepeatedLabelsAreNamedByPosition) {
  // Index 0 is a placeholder and stays empty, as names count from 1. An empty label gets its
  // position, and so does every holder of a repeated one, the first included. The unique "B" is
  // kept.
  EXPECT_EQ(StepNames({"", "A", "", "A", "B"}, "fila"), (Lines{"", "fila 1", "fila 2", "fila 3", "B"}));
  TransportDesk desk;
  desk.setProblem("10 10", "10 10", "1 2 / 2 1");
  // Column 1 holds the origins' labels and row 1 the destinations', so this empties the first
  // origin's name, and the next two lines give both destinations the same one.
  desk.costs.setCell(1, 2, "");
  desk.costs.setCell(2, 1, "Lima");
  desk.costs.setCell(3, 1, "Lima");
  const Solved s = Solve(desk, false);
  const Lines keys = Keys(s.document.step(s.document.stepCount() - 1));
  EXPECT_EQ(keys[1], "u[fila 1] = 0");
  // Compares just the 13 characters of the label, up to the space after the bracket, so the value
  // of the potential does not matter here.
  EXPECT_EQ(keys[3].substr(0, 13), "v[columna 1] ");
  EXPECT_EQ(keys[4].substr(0, 13), "v[columna 2] ");
}

}  // namespace
}  // namespace nodra::transport
