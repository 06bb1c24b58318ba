// The optimality proof of a transportation plan in the costs as typed: potentials
// that close every basic route exactly, reduced costs of the right sign, and the
// totals of both sides equal to the decimal, whatever the stored reals round.
#include "transport/optimality_proof.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "transport_desk.h"
#include "workspace/math/typed_decimals.h"

namespace nodra::transport {
namespace {

using testing::ObjectiveOf;
using testing::TransportDesk;
using Lines = std::vector<std::string>;

struct Proved {
  SolvedTransportProblem problem;
  OptimalityProof proof;
};

Proved Prove(const char* supplies, const char* demands, const char* costs, bool maximise) {
  TransportDesk desk;
  desk.setProblem(supplies, demands, costs);
  TransportInput in = ReadTransport(desk.reader(), desk.costs.rowCount(), desk.costs.colCount(), ObjectiveOf(maximise));
  EXPECT_EQ(in.status, InputStatus::Ready);
  for (const CellWrite& w : in.forbiddenMarks) desk.costs.setCell(w.col, w.row, w.text);
  Proved p;
  p.problem = RecordSolvedTransport(in.problem, desk.reader());
  TransportTrace trace;
  const TransportSolution solution = SolveTransport(in.problem, {}, &trace);
  EXPECT_EQ(solution.status, TransportStatus::Optimal);
  const MethodRun& last = trace.runs.back();
  p.proof = ProveOptimality(p.problem, solution, TableauAfter(p.problem, last, int(last.pivots.size())));
  return p;
}

Lines Potentials(const OptimalityProof& proof) {
  Lines texts;
  for (std::size_t k = 1; k < proof.potential.size(); ++k)
    texts.push_back(TypedDecimals::TextAtScale(proof.potential[k], proof.scale));
  return texts;
}

TEST(OptimalityProof, ThePotentialsAndTotalsAreTheDecimalsAsTyped) {
  const struct {
    const char *supplies, *demands, *costs;
    bool maximise;
    Lines potentials;  // u, then v
    const char* total;
  } cases[] = {
      {"20 30 25", "10 25 20 20", "3 2 7 6 / 7 5 2 3 / 2 5 4 5", false, {"0", "1", "3", "-1", "2", "1", "2"}, "205"},
      // Tenths that no stored real holds: the sums still close exactly.
      {"0.3 0.7", "0.6 0.4", "0.1 0.2 / 0.3 0.7", false, {"0", "0.5", "-0.2", "0.2"}, "0.31"},
      // A bare point is 0 and a hexadecimal exponent counts, as the number syntax reads them.
      {"10 10", "10 10", "2e$1 . / 1E$1 5", false, {"0", "5", "5", "0"}, "100"},
      {"20 30 25", "10 25 20 20", "3 2 7 6 / 7 5 2 3 / 2 5 4 5", true, {"0", "-1", "-1", "8", "6", "7", "6"}, "435"},
      // 2^54 ships 2^54 x 1000 thousandths, more than a long long holds.
      {"18014398509481984 18014398509481984",
       "18014398509481984 18014398509481984",
       "1 9 / 9 1",
       false,
       {"0", "-8", "1", "9"},
       "36028797018963968"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.costs);
    const Proved p = Prove(c.supplies, c.demands, c.costs, c.maximise);
    ASSERT_TRUE(p.proof.exact);
    EXPECT_TRUE(p.proof.optimal);
    EXPECT_EQ(Potentials(p.proof), c.potentials);
    ASSERT_TRUE(p.proof.sumsKnown);
    EXPECT_EQ(p.proof.dualTotal, p.proof.planTotal);
    EXPECT_EQ(TypedDecimals::TextAtScale(p.proof.planTotal, 2 * p.proof.scale), c.total);
  }
}

TEST(OptimalityProof, ACostThatIsNoExactDecimalGivesNoProof) {
  // 31 significant digits: more than the exact reading keeps.
  const Proved p = Prove("5 5", "5 5", "1.000000000000000000000000000001 2 / 3 4", false);
  EXPECT_FALSE(p.proof.exact);
}

}  // namespace
}  // namespace nodra::transport
