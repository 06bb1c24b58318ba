/*
 * Table tests for AcceptOrigin, which turns an optional text answer into a row number or nullopt.
 * The first table passes no label lookup, so only a number from 1 to n is taken; the second passes
 * one, and a text that is no row number in range is then compared with the labels.
 */
#include "distance/origin_question.h"

#include <gtest/gtest.h>

#include <vector>

namespace nodra::distance {
namespace {

TEST(AcceptOrigin, TakesARowNumberInIntegerSyntax) {
  struct Case {
    std::optional<std::string> answer;
    int n;
    std::optional<int> origin;
  } cases[] = {
      {"1", 3, 1},    {" 2", 3, 2},   {"3", 3, 3},  {"$2", 3, 2},  {std::nullopt, 3, {}}, {"", 3, {}},  {"2 ", 3, {}},
      {"2.0", 3, {}}, {"257", 3, {}}, {"0", 3, {}}, {"-1", 3, {}}, {"4", 3, {}},          {"1", 0, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(AcceptOrigin(c.answer, c.n), c.origin) << c.answer.value_or("<cancel>");
}

TEST(AcceptOrigin, TakesTheNodesLabelWhereTheTextIsNoRowNumberInRange) {
  // Slot 0 only pads, since rows count from 1. Answer "7" exceeds the 6 rows, so it falls through
  // to the label "7" of row 4.
  const std::vector<std::string> labels = {"", "A", "B", "C", "7", "Ñ", "B"};
  auto rowLabel = [&](int row) { return labels.at(std::size_t(row)); };
  struct Case {
    std::optional<std::string> answer;
    std::optional<int> origin;
  } cases[] = {
      {"C", 3}, {" C ", 3}, {"Ñ", 5},  {"B", 2},   // the first row labelled B
      {"4", 4}, {"7", 4},   {" 2", 2}, {"c", {}},  // a number in range is the row number
      {"", {}}, {" ", {}},  {"Z", {}}, {std::nullopt, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(AcceptOrigin(c.answer, 6, rowLabel), c.origin) << c.answer.value_or("<cancel>");
}

}  // namespace
}  // namespace nodra::distance
