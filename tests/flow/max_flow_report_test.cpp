// The whole road of a Calculate without the window: cell texts read as
// capacities, the solver, the report lines.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "flow/capacity_grid.h"
#include "flow/flow_report.h"
#include "flow/max_flow.h"
#include "workspace/run_time_error.h"

namespace nodra::flow {
namespace {

using testing::ArcText;
using testing::CapacityGrid;

std::vector<std::string> Calculate(const CapacityGrid& grid) {
  const MaxFlowResult result = SolveMaxFlow(grid.problem());
  return PresentMaxFlow(result, grid.labels()).resultLines;
}

struct ReportCase {
  const char* name;
  int n;
  std::vector<ArcText> arcs;
  std::vector<std::string> report;
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

class MaxFlowReport : public ::testing::TestWithParam<ReportCase> {};

TEST_P(MaxFlowReport, Lines) {
  const ReportCase& c = GetParam();
  EXPECT_EQ(Calculate(CapacityGrid(c.n, c.arcs)), c.report);
}

const ReportCase kReportCases[] = {
    {"TwoNodes", 2, {{'A', 'B', "7"}}, {"Flujo Máximo = 7", "De  A a B:   7"}},
    {"FourNodesEveryArcUsed",
     4,
     {{'A', 'B', "4"}, {'A', 'C', "2"}, {'B', 'C', "1"}, {'B', 'D', "2"}, {'C', 'D', "3"}},
     {"Flujo Máximo = 5", "De  A a B:   3", "De  A a C:   2", "De  B a C:   1", "De  B a D:   2", "De  C a D:   3"}},
    {"ArcIntoSourceNeverUsed",
     3,
     {{'A', 'B', "3"}, {'B', 'A', "2"}, {'B', 'C', "3"}},
     {"Flujo Máximo = 3", "De  A a B:   3", "De  B a C:   3"}},
    // Forward labelling alone stops at 2 here; the maximum needs B labelled back
    // along C -> B, which carries flow, so that C's flow can go on to E.
    {"NeedsBackwardLabelling",
     5,
     {{'A', 'C', "2"}, {'A', 'D', "3"}, {'B', 'E', "1"}, {'C', 'B', "3"}, {'C', 'E', "2"}, {'D', 'B', "3"}},
     {"Flujo Máximo = 3", "De  A a C:   2", "De  A a D:   1", "De  B a E:   1", "De  C a E:   2", "De  D a B:   1"}},
    // The hand method's own scan finds this maximum (A-C-B-D, not the shorter
    // A-C-D); its flows are kept.
    {"HandMethodMaximumKept",
     4,
     {{'A', 'C', "1"}, {'C', 'B', "1"}, {'B', 'D', "1"}, {'C', 'D', "1"}},
     {"Flujo Máximo = 1", "De  A a C:   1", "De  B a D:   1", "De  C a B:   1"}},
    // The scan sends 3 along C -> B and then 1 along B -> C: the report shows the
    // net 2 on C -> B, and B keeps its balance (1 + 2 in, 3 out).
    {"OpposingFlowsReportedNet",
     5,
     {{'A', 'C', "3"},
      {'A', 'D', "1"},
      {'B', 'C', "2"},
      {'B', 'E', "3"},
      {'C', 'B', "4"},
      {'C', 'E', "4"},
      {'D', 'B', "1"}},
     {"Flujo Máximo = 4", "De  A a C:   3", "De  A a D:   1", "De  B a E:   3", "De  C a B:   2", "De  C a E:   1",
      "De  D a B:   1"}},
    {"NoPathToSink", 3, {{'A', 'B', "5"}, {'C', 'B', "5"}}, {"Flujo Máximo = 0"}},
    {"DecimalShownAsTyped", 2, {{'A', 'B', "0.1"}}, {"Flujo Máximo = 0.1", "De  A a B:   0.1"}},
    // Decimal capacities give decimal flows: C -> B carries exactly 0.2, with no
    // binary remainder going on along C -> D.
    {"DecimalNoRemainderFlows",
     4,
     {{'A', 'B', "1.1"}, {'A', 'C', "0.2"}, {'A', 'D', "0.7"}, {'B', 'D', "1.3"}, {'C', 'B', "0.3"}, {'C', 'D', "1.3"}},
     {"Flujo Máximo = 2", "De  A a B:   1.1", "De  A a C:   0.2", "De  A a D:   0.7", "De  B a D:   1.3",
      "De  C a B:   0.2"}},
    // A full arc carries exactly its capacity (A -> C), never a rounding more. The
    // value is the decimal sum of the flows out of A, stored once: 1.1 + 2.7 is 3.8
    // (a running sum of stored reals gave 3.800000000003).
    {"DecimalFullArcEqualsCapacity",
     4,
     {{'A', 'B', "1.1"}, {'A', 'C', "2.7"}, {'B', 'C', "1.3"}, {'B', 'D', "1.3"}, {'C', 'B', "0.2"}, {'C', 'D', "2.7"}},
     {"Flujo Máximo = 3.8", "De  A a B:   1.1", "De  A a C:   2.7", "De  B a D:   1.3", "De  C a B:   0.2",
      "De  C a D:   2.5"}},
    // Capacities from a file may be negative, and the diagonal may hold a number.
    {"NegativeAndDiagonalNeverUsed",
     3,
     {{'A', 'B', "-5"}, {'B', 'C', "4"}, {'A', 'C', "1"}, {'B', 'B', "9"}, {'A', 'A', "9"}},
     {"Flujo Máximo = 1", "De  A a C:   1"}},
    {"UnreadableCellIsZero", 3, {{'A', 'B', "x"}, {'B', 'C', "4"}, {'A', 'C', "2 "}}, {"Flujo Máximo = 0"}},
    // Each path offers at most 1.7E37 from the source; a larger path is used again
    // until A -> B is full.
    {"CapacitiesAboveFlowInfinity",
     3,
     {{'A', 'B', "1E38"}, {'B', 'C', "1.2E38"}},
     {"Flujo Máximo = 1E38", "De  A a B:   1E38", "De  B a C:   1E38"}},
};

INSTANTIATE_TEST_SUITE_P(Examples, MaxFlowReport, ::testing::ValuesIn(kReportCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PresentMaxFlow, EditedLabelsAndLongLines) {
  CapacityGrid grid(2, {{'A', 'B', "7"}});
  grid.set(0, 1, "Origen");
  grid.set(2, 0, std::string(300, 'x'));
  const std::vector<std::string> lines = Calculate(grid);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].substr(0, 15), "De  Origen a xx");
  EXPECT_EQ(lines[1].size(), 255u);  // a built text, cut
}

TEST(PresentMaxFlow, ValueBeyondReal6IsARunTimeError) {
  // Two arcs of 1E38 into the sink: 2E38 cannot be stored as Real6.
  const CapacityGrid grid(3, {{'A', 'B', "1E38"}, {'B', 'C', "1E38"}, {'A', 'C', "1E38"}});
  try {
    Calculate(grid);
    FAIL() << "no error";
  } catch (const RunTimeError& e) {
    EXPECT_STREQ(e.what(), kFloatingPointOverflow);
  }
}

TEST(PresentMaxFlow, ThirtyFlowLines) {
  // Source to 15 middle nodes to the sink: 30 arcs carry flow, none is cut off.
  const int n = 17;
  CapacityGrid grid(n);
  for (int k = 2; k < n; ++k) {
    grid.set(k, 1, "1");
    grid.set(n, k, "1");
  }
  const std::vector<std::string> lines = Calculate(grid);
  ASSERT_EQ(lines.size(), 31u);
  EXPECT_EQ(lines[0], "Flujo Máximo = 15");
  EXPECT_EQ(lines[30], "De  O a P:   1");  // nodes 16 and 17: "Ñ" is node 15
}

}  // namespace
}  // namespace nodra::flow
