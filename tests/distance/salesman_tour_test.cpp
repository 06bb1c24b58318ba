/*
 * Runs SalesmanTour on small networks and compares the text that TourReport makes of the result.
 * The parameterized test builds a grid, reads it into matrices, solves it and checks the whole
 * memo line by line, so stray text on an unused line fails too. Two further tests cover what the
 * table leaves out: how the cost line moves with the node count, and networks in which every link
 * is forbidden. Labels come from the same grid as the costs, so both must be read with the same n.
 */
#include "distance/salesman_tour.h"

#include <gtest/gtest.h>

#include "distance/distance_report.h"
#include "distance_instances.h"

namespace nodra::distance {
namespace {

using testing::Link;
using testing::Network;
using testing::TextGrid;

const std::string kBlanks(50, ' ');

struct TourCase {
  const char* name;
  int n;
  std::vector<Link> links;
  bool bothWays;
  TourResult::Status status;
  std::vector<std::string> tourLines;  // memo lines 2.. (node 1, the tour)
  // The default lets a case without a satisfactory tour leave this out; the test does not read it
  // then.
  std::string costLine = "";           // line n + 4
};

// GoogleTest finds this overload by argument type and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const TourCase& c, std::ostream* os) { *os << c.name; }

class SalesmanTourTest : public ::testing::TestWithParam<TourCase> {};

// Lines 1..53 are fifty blanks unless written; line 1 carries the apology, the
// cost line is line n + 4.
TEST_P(SalesmanTourTest, WritesTheTourAndItsCost) {
  const TourCase& c = GetParam();
  TextGrid grid = Network(c.n, c.links, c.bothWays);
  TourResult tour = SalesmanTour(testing::Read(c.n, grid));
  EXPECT_EQ(tour.status, c.status);
  ResultMemo memo = TourReport(tour, NodeLabels(c.n, grid.reader()));
  std::vector<std::string> expected(ResultMemo::kLineCount, "");
  // Lines past 53 stay empty strings, which differ from the blanks here. The blanks must be filled
  // in before the heading, tour and cost overwrite some of them.
  for (int i = 1; i <= 53; ++i) expected[std::size_t(i)] = kBlanks;
  expected[0] = "Solución óptima o cercana al óptimo:";
  for (std::size_t t = 0; t < c.tourLines.size(); ++t) expected[2 + t] = c.tourLines[t];
  if (c.status == TourResult::Status::NoSatisfactoryTour)
    expected[1] = kTourApologyLine;
  else
    expected[std::size_t(c.n) + 4] = c.costLine;
  for (int i = 0; i < ResultMemo::kLineCount; ++i) EXPECT_EQ(memo.line(i), expected[std::size_t(i)]) << i;
}

// FourNodes adds A-B 3, B-C 2, C-D 1 and D-A 4 to 10. FiveNodes adds 2, 4, 1, 5 and 9 to 21. In
// CostsInTheDirectionOfTravel the same ring driven backwards would cost 300, so reading a cost
// from column to row would show. The "** " mark stands before the node that is entered over a
// forbidden link.
INSTANTIATE_TEST_SUITE_P(
    Examples, SalesmanTourTest,
    ::testing::Values(TourCase{"FourNodes",
                               4,
                               {{1, 2, "3"}, {1, 3, "5"}, {1, 4, "4"}, {2, 3, "2"}, {2, 4, "6"}, {3, 4, "1"}},
                               true,
                               TourResult::Status::Tour,
                               {"A", "B", "C", "D", "A"},
                               "Costo= 10"},
                      TourCase{"FiveNodes",
                               5,
                               {{1, 2, "2"},
                                {1, 3, "9"},
                                {1, 4, "10"},
                                {1, 5, "7"},
                                {2, 3, "6"},
                                {2, 4, "4"},
                                {2, 5, "3"},
                                {3, 4, "8"},
                                {3, 5, "5"},
                                {4, 5, "1"}},
                               true,
                               TourResult::Status::Tour,
                               {"A", "B", "D", "E", "C", "A"},
                               "Costo= 21"},
                      TourCase{"ForbiddenLinkMarked",
                               3,
                               {{1, 2, "1"}, {2, 3, "1"}},
                               true,
                               TourResult::Status::NoSatisfactoryTour,
                               {"A", "B", "C", "** A"}},
                      TourCase{"CostsInTheDirectionOfTravel",
                               3,
                               {{1, 2, "1"}, {2, 3, "1"}, {3, 1, "1"}, {2, 1, "100"}, {3, 2, "100"}, {1, 3, "100"}},
                               false,
                               TourResult::Status::Tour,
                               {"A", "B", "C", "A"},
                               "Costo= 3"},
                      TourCase{"OneNode", 1, {}, false, TourResult::Status::Tour, {"A", "A"}, "Costo= 0"},
                      TourCase{"OneNodeWithForbiddenDiagonal",
                               1,
                               {{1, 1, "x"}},
                               false,
                               TourResult::Status::NoSatisfactoryTour,
                               {"A", "** A"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SalesmanTour, CostLinePositionFollowsTheNodeCount) {
  struct Case {
    int n;
    std::string line;
  } cases[] = {{50, "Costo= 50"}, {0, "Costo= 0"}};
  for (const Case& c : cases) {
    TextGrid grid = TextGrid::Nodes();
    for (int i = 1; i <= c.n; ++i)
      for (int j = 1; j <= c.n; ++j)
        if (i != j) grid.link(i, j, "1");
    TourResult tour = SalesmanTour(testing::Read(c.n, grid));
    ResultMemo memo = TourReport(tour, NodeLabels(c.n, grid.reader()));
    EXPECT_EQ(memo.line(c.n + 4), c.line) << c.n;
    EXPECT_EQ(memo.line(c.n + 3), kBlanks) << c.n;
    // The return to the start adds one entry, so even the empty network yields a tour of one
    // entry.
    EXPECT_EQ(tour.tourNodes.size(), std::size_t(c.n) + 1);
  }
}

TEST(SalesmanTour, ManyForbiddenLinksNeverOverflowTheTotal) {
  for (int n : {12, 50}) {
    TextGrid grid = Network(n, {}, true);  // every link forbidden
    TourResult tour;
    ASSERT_NO_THROW(tour = SalesmanTour(testing::Read(n, grid))) << n;
    EXPECT_EQ(tour.status, TourResult::Status::NoSatisfactoryTour);
    ResultMemo memo = TourReport(tour, NodeLabels(n, grid.reader()));
    EXPECT_EQ(memo.line(1), kTourApologyLine);
    for (int t = 0; t < n; ++t) EXPECT_EQ(memo.line(3 + t).substr(0, 3), "** ") << n << " " << t;
    EXPECT_EQ(memo.line(n + 4), n + 4 <= 53 ? kBlanks : "") << "no cost line";
  }
}

}  // namespace
}  // namespace nodra::distance
