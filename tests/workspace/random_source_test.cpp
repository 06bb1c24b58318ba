/*
 * Checks the seeded draws and the random problems described with them. Amounts are held as whole
 * hundredths and shares as ten-thousandths, so reading, drawing and writing them can be compared
 * exactly. The last test follows the options into a problem's comment and through the export, and
 * expects the command that comes out to have the same words as the one built from the options.
 */
#include "workspace/random_source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>

#include "workspace/random_problem.h"
#include "workspace/text_report.h"

namespace nodra {
namespace {

// A seed noted in a problem's comment repeats its draws only while these outputs stay the same.
TEST(RandomSource, IsSplitMix64WhateverTheMachine) {
  // The published first outputs of SplitMix64 for the seed 0.
  RandomSource random(0);
  EXPECT_EQ(random.next(), 0xE220A8397B1DCDAFull);
  EXPECT_EQ(random.next(), 0x6E789E6AA1B965F4ull);
  EXPECT_EQ(random.next(), 0x06C45D188009454Full);
}

TEST(RandomSource, DrawsStayInTheirRangeAndReachEveryValue) {
  RandomSource random(12345);
  std::vector<int> seen(7, 0);
  // Both ends are included, so the draws less 3 index the seven counters from 0 to 6. About 1000
  // are expected in each; 800 leaves room for chance, and the fixed seed makes the result
  // repeatable.
  for (int k = 0; k < 7000; ++k) ++seen[std::size_t(random.between(3, 9) - 3)];
  for (int count : seen) EXPECT_GT(count, 800);
  int yes = 0;
  for (int k = 0; k < 10000; ++k) yes += random.chance(2500);
  EXPECT_NEAR(yes, 2500, 200);
  // The ends are certain, not just likely: 0 never happens and 10000 always does.
  EXPECT_FALSE(RandomSource(1).chance(0));
  EXPECT_TRUE(RandomSource(1).chance(10000));
  std::vector<int> order = random.permutation(10);
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(RandomProblemTexts, NumbersAndSharesAreReadExactly) {
  // An empty optional means the text is refused. The two readings have different limits: "12.5" is
  // 1250 hundredths but no share, being above 1, while "0.1234" is a share of 1234 but has too
  // many decimals for hundredths. A comma also serves as the decimal point, once.
  struct Case {
    const char* text;
    std::optional<std::int64_t> hundredths;
    std::optional<int> share;
  } cases[] = {
      {"12.5", 1250, {}},   {"0.25", 25, 2500}, {"1", 100, 10000},  {".5", 50, 5000},  {"3.", 300, {}},
      {"0.1234", {}, 1234}, {"1.001", {}, {}},  {"", {}, {}},       {"-1", {}, {}},    {"1,5", 150, {}},
      {"abc", {}, {}},      {"0", 0, 0},        {"1.", 100, 10000}, {"0,5", 50, 5000}, {"1,2.5", {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseHundredths(c.text), c.hundredths) << c.text;
    EXPECT_EQ(ParseShare(c.text), c.share) << c.text;
  }
  EXPECT_EQ(FormatHundredths(1250), "12.5");
  EXPECT_EQ(FormatHundredths(9900), "99");
  EXPECT_EQ(FormatHundredths(7), "0.07");
  EXPECT_EQ(FormatShare(2500), "0.25");
  EXPECT_EQ(FormatShare(10000), "1");
  // The largest 64-bit seed is read; one more is refused instead of wrapping round to 0.
  EXPECT_EQ(ParseSeed("18446744073709551615"), UINT64_MAX);
  EXPECT_EQ(ParseSeed("18446744073709551616"), std::nullopt);
  EXPECT_EQ(ParseWhole("12"), 12);
  EXPECT_EQ(ParseWhole("12.0"), std::nullopt);
  EXPECT_EQ(ParseWhole("12,"), std::nullopt);
}

TEST(RandomProblemTexts, DrawnNumbersHaveTheirDecimalsAndStayInRange) {
  RandomProblemOptions o = DefaultRandomProblemOptions(RandomProblemKind::Assignment);
  o.from = 150;  // 1.5
  o.to = 275;    // 2.75
  // The limits are narrowed to what the decimals can express: between 1.5 and 2.75 the only whole
  // number is 2, and with one decimal the last value is 2.7. Trailing zeros are kept, so two
  // decimals give 1.50.
  const char* expected[] = {"^[2]$", "^(1\\.[5-9]|2\\.[0-7])$", "^(1\\.[5-9][0-9]|2\\.([0-6][0-9]|7[0-5]))$"};
  for (int d = 0; d <= 2; ++d) {
    o.decimals = d;
    RandomSource random(d);
    for (int k = 0; k < 300; ++k) EXPECT_THAT(DrawNumber(random, o), ::testing::MatchesRegex(expected[d]));
  }
}

TEST(RandomProblemTexts, TheCommentSaysHowToMakeTheProblemAgain) {
  RandomProblemOptions o = DefaultRandomProblemOptions(RandomProblemKind::Transport);
  o.forbiddenShare = 2000;
  o.equalTotals = true;
  o.seed = 18446744073709551615ull;
  const std::vector<std::string> lines = RandomProblemComment(o);
  // Lines 0, 2, 4, ... end in a blank: the export joins each to the next.
  EXPECT_EQ(lines,
            (std::vector<std::string>{"Problema aleatorio: transporte. ",
                                      "Se hace otra vez con:", "nodra --generar transporte --filas 4 ",
                                      "--columnas 4 --desde 1 --hasta 99", "--decimales 0 --prohibidas 0.2 ",
                                      "--cantidades 1 100 --totales-iguales", "--semilla 18446744073709551615"}));
  // A problem record cuts each comment line to 40 characters, so a longer one would lose part of
  // the command.
  for (const std::string& line : lines) EXPECT_LE(line.size(), 40u) << line;

  // As the export writes the comment: the first pair makes one sentence, and the
  // command's lines, put together with blanks, are its words.
  TextReport report;
  WriteCommentBlock(report, lines);
  const std::string text = report.text();
  EXPECT_EQ(text.substr(0, text.find("\r\n")), "Problema aleatorio: transporte. Se hace otra vez con:");
  std::string command = text.substr(text.find("\r\n") + 2);
  for (std::size_t at; (at = command.find("\r\n")) != std::string::npos;) command.replace(at, 2, " ");
  std::vector<std::string> words = {"nodra"};
  for (const std::string& word : GenerateCommandWords(o)) words.push_back(word);
  std::istringstream read(command);
  EXPECT_EQ(std::vector<std::string>(std::istream_iterator<std::string>(read), {}), words) << command;
  // Splitting into words hides a doubled blank, so it is looked for separately.
  EXPECT_EQ(command.find("  "), std::string::npos) << command;
}

}  // namespace
}  // namespace nodra
