/*
 * Checks the way from the texts of the capacity grid to a FlowProblem. CapacityCellEditRule acts
 * while a cell is edited and may rewrite that cell or copy a node label to its other place.
 * ParseNodeCount and ReadCapacities turn texts into a count and a matrix, and ReadFlow is tested
 * for the order of the two: a bad count is refused before a cell is read. Unreadable capacities
 * end as an empty cell or a zero, whereas a number too large for Real6 throws RunTimeError.
 */
#include "flow/flow_input.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "workspace/run_time_error.h"

namespace nodra::flow {
namespace {

// The text a cell ends with when `keys` are typed into it one by one, each
// keystroke followed by the edit rule.
std::string TypeInto(int col, int row, const std::string& keys) {
  std::string text;
  for (char key : keys) {
    text += key;
    // No cellText means that the text stands. Otherwise the next key is appended to the rewritten
    // text: "1e5" goes from "1" to "1e", which is emptied, and ends as "5".
    if (auto edit = CapacityCellEditRule(col, row, text); edit.cellText) text = *edit.cellText;
  }
  return text;
}

// Pasting puts the whole text into the cell at once: one run of the rule.
std::string PasteInto(int col, int row, const std::string& value) {
  const CapacityCellEdit edit = CapacityCellEditRule(col, row, value);
  return edit.cellText.value_or(value);
}

struct CellCase {
  const char* name;
  int col, row;
  std::string input;
  bool typed;  // keystroke by keystroke, or pasted
  std::string result;
};

TEST(CapacityCellEditRule, KeepsOnlyNonNegativeNumbers) {
  // Where column and row are equal a number becomes 0, while other text is emptied as in the rest
  // of the matrix. Row 0 holds labels, so "-Lima 1e" escapes the number check, but the corner is
  // kept empty.
  const CellCase cases[] = {
      {"MinusEmptiesAtOnce", 2, 1, "-", true, ""},
      {"MinusThenDigit", 2, 1, "-5", true, "5"},
      {"ExponentLetterEmpties", 2, 1, "1e", true, ""},
      {"TypedExponentRestartsAfterE", 2, 1, "1e5", true, "5"},
      {"PastedExponentKept", 2, 1, "1e5", false, "1e5"},
      {"TrailingPoint", 2, 1, "1.", true, "1."},
      {"LonePoint", 2, 1, ".", true, "."},
      {"Decimal", 3, 2, "2.7", true, "2.7"},
      {"TrailingBlankEmpties", 2, 1, "5 ", true, ""},
      {"LeadingBlankKept", 2, 1, " 5", false, " 5"},
      {"PastedNegative", 2, 1, "-3", false, ""},
      {"PastedText", 4, 3, "x", false, ""},
      {"DiagonalBecomesZero", 3, 3, "5", true, "0"},
      {"DiagonalDecimalBecomesZero", 2, 2, "0.5", false, "0"},
      {"DiagonalTextEmpties", 3, 3, "a", false, ""},
      {"CornerEmpties", 0, 0, "Z", false, ""},
      {"LabelKeptAsTyped", 2, 0, "-Lima 1e", true, "-Lima 1e"},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string result = c.typed ? TypeInto(c.col, c.row, c.input) : PasteInto(c.col, c.row, c.input);
    EXPECT_EQ(result, c.result);
    // What the rule leaves it leaves alone the next time.
    EXPECT_EQ(CapacityCellEditRule(c.col, c.row, result).cellText, std::nullopt);
  }
}

// Node k has its label at (k, 0) and at (0, k), so the copy swaps column and row: an edit at (3,
// 0) goes to (0, 3).
TEST(CapacityCellEditRule, LabelCopiedToTheSameNodesOtherLabel) {
  const CapacityCellEdit column = CapacityCellEditRule(3, 0, "Lima");
  ASSERT_TRUE(column.labelCopy);
  EXPECT_EQ(column.labelCopy->col, 0);
  EXPECT_EQ(column.labelCopy->row, 3);
  EXPECT_EQ(column.labelCopy->text, "Lima");
  // The copy concerns the other cell only; the edited label itself is not rewritten.
  EXPECT_EQ(column.cellText, std::nullopt);

  const CapacityCellEdit row = CapacityCellEditRule(0, 1, "Origen");
  ASSERT_TRUE(row.labelCopy);
  EXPECT_EQ(row.labelCopy->col, 1);
  EXPECT_EQ(row.labelCopy->row, 0);
  EXPECT_EQ(row.labelCopy->text, "Origen");

  // A capacity has no second place to keep in step, and swapping the corner's coordinates gives
  // the corner again.
  EXPECT_FALSE(CapacityCellEditRule(2, 1, "7").labelCopy);
  EXPECT_FALSE(CapacityCellEditRule(0, 0, "7").labelCopy);
}

TEST(CapacityCellEditRule, NumberBeyondReal6IsARunTimeError) {
  try {
    CapacityCellEditRule(2, 1, "2e38");
    // Reached only when the rule returns normally; without it the test would pass in silence if
    // nothing were thrown.
    FAIL() << "no error";
  } catch (const RunTimeError& e) {
    EXPECT_STREQ(e.what(), kFloatingPointOverflow);
  }
  // Together with 2e38 above this brackets the limit: 1.7e38 still fits and is left as typed.
  EXPECT_EQ(CapacityCellEditRule(2, 1, "1.7e38").cellText, std::nullopt);
}

TEST(ParseNodeCount, TwoToFifty) {
  const struct {
    const char* text;
    std::optional<int> n;
  } cases[] = {
      {"50", 50},
      {"2", 2},
      {" 7", 7},
      {"$A", 10},
      {"51", std::nullopt},
      {"1", std::nullopt},
      {"0", std::nullopt},
      {"-5", std::nullopt},
      {"abc", std::nullopt},
      {"258", std::nullopt},  // 2 in the low byte: refused before any narrowing
      {"65538", std::nullopt},
      {"7 ", std::nullopt},
      {"", std::nullopt},
  };
  // The quotes in the message make the empty text and the trailing blank of "7 " visible.
  for (const auto& c : cases) EXPECT_EQ(ParseNodeCount(c.text), c.n) << '"' << c.text << '"';
  EXPECT_STREQ(kNodeCountMessage, "El número de nodos debe ser un número entre 2 y 50");
}

TEST(ReadCapacities, CellOfRowIAndColumnJIsArcIToJ) {
  // The cell source takes the column first and the matrix takes the row first, so the "7" of cell
  // (2, 1) must land in c(1, 2).
  const auto cell = [](int col, int row) -> std::string_view {
    if (col == 2 && row == 1) return "7";
    if (col == 1 && row == 2) return "-5";  // read with its sign
    if (col == 3 && row == 1) return "abc";
    if (col == 3 && row == 2) return "2.5";
    if (col == 0 || row == 0) return "9";  // labels are not capacities
    return "";
  };
  const Matrix<Real6> c = ReadCapacities(3, cell);
  // Nodes count from 1, so three nodes need a 4 by 4 matrix. Index 0 stays zero although the
  // source answers "9" there.
  ASSERT_EQ(c.rows(), 4);
  ASSERT_EQ(c.cols(), 4);
  EXPECT_EQ(Extended(c(1, 2)), 7);
  EXPECT_EQ(Extended(c(2, 1)), -5);
  // Text that is not a number reads as 0 and does not stop the reading; the empty cell (3, 3)
  // gives 0 too.
  EXPECT_EQ(Extended(c(1, 3)), 0);
  EXPECT_EQ(Extended(c(2, 3)), 2.5L);
  EXPECT_EQ(Extended(c(3, 3)), 0);
  EXPECT_EQ(Extended(c(0, 1)), 0);

  EXPECT_THROW(ReadCapacities(2, [](int, int) { return std::string_view("1e39"); }), RunTimeError);
}

TEST(ReadFlow, ANodeCountOutsideTwoToFiftyIsRefusedBeforeAnyCellIsRead) {
  // A capacity beyond Real6 would end the reading; a refused count never gets there.
  const CellTexts overflowing = [](int, int) { return std::string_view("1e39"); };
  for (const char* text : {"51", "1", "abc", "258", ""}) {
    const FlowRead read = ReadFlow(overflowing, {text});
    EXPECT_FALSE(read.problem) << text;
    EXPECT_EQ(read.refusal.message, kNodeCountMessage) << text;
    EXPECT_EQ(read.refusal.resetText, "5") << text;
  }
  // With an accepted count the same cells do throw, which proves that the refusals above came
  // without reading them.
  EXPECT_THROW(ReadFlow(overflowing, {"2"}), RunTimeError);

  const CellTexts cells = [](int col, int row) { return std::string_view(col == 2 && row == 1 ? "7" : "0"); };
  const FlowRead read = ReadFlow(cells, {"2"});
  ASSERT_TRUE(read.problem);
  EXPECT_EQ(read.problem->n, 2);
  EXPECT_EQ(Extended(read.problem->capacity(1, 2)), 7);
  // Two nodes give three rows, because index 0 is kept here as well.
  EXPECT_EQ(read.problem->capacity.rows(), 3);
}

}  // namespace
}  // namespace nodra::flow
