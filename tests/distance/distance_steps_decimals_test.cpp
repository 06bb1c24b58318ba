// The distance steps on one- and two-decimal costs: every number a step shows is a
// decimal of the data's places (or a percentage to tenths), never a remainder of
// binary rounding, for the routes, the tree and the tour.
#include <gtest/gtest.h>

#include <random>
#include <regex>

#include "distance/distance_steps.h"
#include "distance_instances.h"
#include "workspace/steps_text.h"

namespace nodra::distance {
namespace {

std::string NoisyNumber(const std::string& text, int decimals) {
  const std::regex number("[0-9]+\\.([0-9]+)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
    if (int((*it)[1].str().find_last_not_of('0') + 1) > decimals) return it->str();  // "85.50" as typed is fine
  return "";
}

TEST(DistanceStepsDecimals, NoStepOfAnyModelShowsABinaryRemainder) {
  std::mt19937 rng(1042);
  for (DistanceModel model : {DistanceModel::ShortestRoute, DistanceModel::SpanningTree, DistanceModel::SalesmanTour})
    for (bool tenths : {true, false})
      for (int rep = 0; rep < 24; ++rep) {
        const int n = 3 + rep % 10;
        testing::RandomNetworkShape shape{n, rep % 2 == 0, true, 0.2 * (rep % 3 == 1), 0.1};
        shape.tenths = tenths;
        const testing::TextGrid grid = testing::RandomNetwork(shape, rng);
        const SolvedDistanceProblem p{model,
                                      1,
                                      shape.symmetric,
                                      testing::Read(n, grid),
                                      NodeLabels(n, grid.reader()),
                                      ReadCostTexts(n, grid.reader())};
        DistanceTrace trace;
        const DistanceSolution solution = SolveDistance(p.matrices, p.model, p.origin, &trace);
        const std::string text = WriteStepsText(BuildDistanceSteps(p, solution, std::move(trace)));
        // The tour's bound and its node penalties are shown to hundredths whenever the costs have decimals.
        std::string data;
        bool penalties = false;
        for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
          const std::string line = text.substr(at, end - at);
          if (line.rfind("Penalización π", 0) == 0)
            penalties = true;
          else if (line.find('\t') == std::string::npos)
            penalties = false;
          if (!penalties && line.rfind("Cota inferior: ", 0) != 0) data += line + "\n";
        }
        const std::string where = std::to_string(int(model)) + " #" + std::to_string(rep) + (tenths ? " tenths" : "");
        EXPECT_EQ(NoisyNumber(data, tenths ? 1 : 2), "") << where;
        EXPECT_EQ(NoisyNumber(text, 2), "") << where;
      }
}

}  // namespace
}  // namespace nodra::distance
