#include <gtest/gtest.h>

#include "distance/origin_question.h"

namespace nodra::distance {
namespace {

TEST(AcceptOrigin, TakesARowNumberInIntegerSyntax) {
  struct Case {
    std::optional<std::string> answer;
    int n;
    std::optional<int> origin;
  } cases[] = {
      {"1", 3, 1},           {" 2", 3, 2},           {"3", 3, 3},           {"$2", 3, 2},
      {std::nullopt, 3, {}}, {"", 3, {}},            {"2 ", 3, {}},         {"2.0", 3, {}},
      {"257", 3, {}},        {"0", 3, {}},           {"-1", 3, {}},         {"4", 3, {}},
      {"1", 0, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(AcceptOrigin(c.answer, c.n), c.origin) << c.answer.value_or("<cancel>");
}

}  // namespace
}  // namespace nodra::distance
