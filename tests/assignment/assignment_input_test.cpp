/*
 * Checks how the assignment window's input is judged: what may stay in a cost cell while it is
 * edited, which sizes are accepted, and how a grid of texts becomes a problem with its labels.
 * Editing is tested both key by key, through Type, and with a whole text at once, because the two
 * can end differently. Reading depends on the size check, which has to come before any cell is
 * fetched.
 */
#include "assignment/assignment_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace nodra::assignment {
namespace {

// Types `typed` into cell (col, row) keystroke by keystroke, as the grid raises the
// edit event with the cell already holding the new text; returns the cell's text.
// (A lone leading blank is no number yet, so " 7" typed ends as "7".)
std::string Type(int col, int row, const std::string& typed) {
  std::string cell;
  for (char ch : typed) {
    cell += ch;
    // A replaced text is what the next key is added to. "1e5" goes "1", then "1e" is cleared to
    // "", then "5"; "1,5" goes "1", then "1," becomes "1.", then "1.5".
    if (CellEdit edit = EditCostCell(col, row, cell); edit.replace) cell = edit.text;
  }
  return cell;
}

// A refused key clears the cell, not just the last character: "7 " ends empty, and "-3" ends as
// "3" because the "-" is wiped before the 3 arrives.
TEST(CostCellRule, KeepsNumbersAndTheForbiddenMarkerOnly) {
  struct Case {
    const char* typed;
    const char* result;
  };
  const Case cases[] = {
      {"7", "7"},  {" 7", "7"}, {"12.5", "12.5"}, {".5", ".5"}, {"5.", "5."}, {"x", "x"},     {"X", ""},   {"-", ""},
      {"-3", "3"}, {"7 ", ""},  {"xx", ""},       {"1e", ""},   {"1e5", "5"}, {"1,5", "1.5"}, {"abc", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Type(2, 3, c.typed), c.result) << '"' << c.typed << '"';
}

// Judged whole, " 7" and "1e5" are numbers and stay, though typing them key by key loses the blank
// or the "1e".
TEST(CostCellRule, JudgesTheWholeTextAsStored) {
  // A pasted text is judged at once; a value beyond the stored range cannot be kept.
  struct Case {
    const char* value;
    bool replace;
  };
  // The pairs lie on either side of a limit: 1e38 fits and 1e39 does not, and -1e-3 is refused as
  // negative while the tiny -1e-40 is let through.
  const Case cases[] = {{" 7", false},    {"1e5", false},    {"1e38", false}, {"1e39", true},
                        {"1e-39", false}, {"-1e-40", false}, {"-1e-3", true}};
  for (const Case& c : cases) {
    const CellEdit edit = EditCostCell(1, 1, c.value);
    EXPECT_EQ(edit.replace, c.replace) << c.value;
    if (edit.replace) {
      EXPECT_EQ(edit.text, "");
    }
  }
}

// Row 0 and column 0 hold labels, and negative positions are left alone too. The text used here
// could not stay in a cost cell.
TEST(CostCellRule, LabelsAcceptAnyText) {
  for (auto [col, row] : std::vector<std::pair<int, int>>{{0, 0}, {0, 3}, {4, 0}, {-1, 2}, {2, -1}})
    EXPECT_FALSE(EditCostCell(col, row, "Tarea -X").replace) << col << "," << row;
}

TEST(AssignmentSizes, AcceptTwoToFiftyAndNameTheFirstFieldOutside) {
  struct Case {
    int tasks, servers;
    bool refused;
    // Compared by address, so it tells which of the two range constants was reported. It is null
    // for accepted sizes.
    const SizeRange* field;
    const char* message;
  };
  // The limits are tried from both sides: 2 and 50 pass, 1 and 51 do not. In {0, 60} both numbers
  // are wrong and the tasks are named, as they are checked first.
  const Case cases[] = {
      {2, 2, false, {}, ""},
      {50, 50, false, {}, ""},
      {51, 5, true, &kTaskRange, "El número de tareas debe ser un número entre 2 y 50"},
      {1, 5, true, &kTaskRange, "El número de tareas debe ser un número entre 2 y 50"},
      {5, 32767, true, &kServerRange, "El número de servidores debe ser un número entre 2 y 50"},
      {5, 0, true, &kServerRange, "El número de servidores debe ser un número entre 2 y 50"},
      {0, 60, true, &kTaskRange, "El número de tareas debe ser un número entre 2 y 50"},
  };
  for (const Case& c : cases) {
    const auto refusal = CheckAssignmentSizes(c.tasks, c.servers);
    ASSERT_EQ(refusal.has_value(), c.refused) << c.tasks << " x " << c.servers;
    if (!refusal) continue;
    EXPECT_EQ(refusal->range, c.field);
    EXPECT_EQ(refusal->message, c.message);
  }
}

// The callback records the highest index it is asked for, so a grid that was not read leaves
// `widest` at 0.
TEST(AssignmentReading, RefusesASizeAboveFiftyBeforeReadingTheGrid) {
  int widest = 0;
  const CellText counting = [&](int col, int row) -> std::string_view {
    widest = std::max({widest, col, row});
    return "0";
  };
  const AssignmentReading tooManyTasks = ReadAssignment(51, 5, Objective::Minimize, counting);
  ASSERT_TRUE(tooManyTasks.refusal);
  EXPECT_EQ(tooManyTasks.refusal->message, kTaskRange.message);
  const AssignmentReading tooManyServers = ReadAssignment(5, 32767, Objective::Maximize, counting);
  ASSERT_TRUE(tooManyServers.refusal);
  EXPECT_EQ(tooManyServers.refusal->range, &kServerRange);
  EXPECT_EQ(ReadAssignment(5, 1, Objective::Minimize, counting).refusal->range, &kServerRange);
  EXPECT_EQ(widest, 0) << "no cell is read for a refused size";
  const AssignmentReading whole = ReadAssignment(50, 50, Objective::Minimize, counting);
  EXPECT_FALSE(whole.refusal);
  // Reading a full 50 by 50 problem reaches index 50 and nothing beyond it, since index 0 is the
  // label row or column.
  EXPECT_EQ(widest, 50);
}

TEST(AssignmentReading, ReadsNumbersAndMarksEveryOtherCellForbidden) {
  const std::vector<std::vector<std::string>> grid = {
      {"", "A", "B", "C"}, {"S1", " 7", "x", ""}, {"S2", "2.5", "abc", "-3"}};
  // The explicit return type hands out the stored string itself. Without it the lambda would
  // return a temporary copy.
  const CellText cell = [&](int col, int row) -> const std::string& {
    return grid[std::size_t(row)][std::size_t(col)];
  };
  const AssignmentReading read = ReadAssignment(3, 2, Objective::Maximize, cell);
  ASSERT_FALSE(read.refusal);
  const AssignmentProblem& p = read.problem;
  EXPECT_EQ(p.objective, Objective::Maximize);
  // Values are addressed by server and then task, counted from 1, so (2,3) is the "-3" in the row
  // of S2.
  EXPECT_EQ(p.values(1, 1), 7);
  EXPECT_EQ(p.values(2, 1), 2.5L);
  EXPECT_EQ(p.values(2, 3), -3) << "a negative number from a file stays as it is";
  // The "x", the empty text and "abc" all become -1, the mark of a forbidden pair.
  for (auto [i, j] : std::vector<std::pair<int, int>>{{1, 2}, {1, 3}, {2, 2}}) EXPECT_EQ(p.values(i, j), -1);
  const AssignmentLabels labels = ReadAssignmentLabels(3, 2, cell);
  // Position 0 keeps the corner text, so a label has the same index as its task or server.
  EXPECT_EQ(labels.taskRow, (std::vector<std::string>{"", "A", "B", "C"}));
  EXPECT_EQ(labels.serverColumn, (std::vector<std::string>{"", "S1", "S2"}));
}

}  // namespace
}  // namespace nodra::assignment
