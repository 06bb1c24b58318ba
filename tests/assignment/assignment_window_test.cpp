/*
 * Drives the assignment problem window the way a student would, by typing, pasting, clicking and
 * answering file dialogs, then compares its grids, value caption, messages and saved bytes with
 * worked results. Cost tables are written as compact text with servers as rows; one helper types
 * such a text into the window and another reads a grid back in the same notation, so input and
 * result can be compared at sight. A byte-level file builder stands beside the window's own
 * saving, so opening is checked against a layout spelled out here. The simulated desktop takes its
 * dialog answers in advance and records the messages shown, so answers are set before the click
 * that needs them, and loops that compare messages clear them first.
 */
#include "assignment/assignment_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "assignment/assignment_export.h"
#include "assignment/assignment_instances.h"
#include "support/layout_check.h"
#include "support/window_fixture.h"
#include "workspace/text_report.h"
#include "workspace/windows1252.h"

namespace nodra {
namespace {

using AssignmentWindowTest = testing::WindowTest<AssignmentWindow>;
using Lines = std::vector<std::string>;

const char* const kTaskMessage = "El número de tareas debe ser un número entre 2 y 50";
const char* const kServerMessage = "El número de servidores debe ser un número entre 2 y 50";

// Types the sizes and then every cost of "4,1,3/2,0,5" (rows are servers) as a
// student would, keystroke by keystroke; an empty cost is a backspace.
void TypeProblem(AssignmentWindow& w, const std::string& costs) {
  const assignment::testing::CostTable table = assignment::testing::ParseTable(costs);
  // The sizes go in before the costs because they resize the grid; the cells typed into below must
  // already exist.
  w.taskCount.setText(std::to_string(table.tasks));
  w.serverCount.setText(std::to_string(table.servers));
  for (int i = 0; i < table.servers; ++i)
    for (int j = 0; j < table.tasks; ++j) {
      const std::string& cost = table.at(i, j);
      // The table is read as (server, task) but the grid is addressed as (column, row), hence the
      // swap. The +1 steps over the label row and label column.
      ui::TypeIntoCell(w.costs, j + 1, i + 1, cost.empty() ? "\b" : cost);
    }
}

// The data cells of a grid in the same notation, over its current counts.
std::string Shown(const ui::StringGrid& grid) {
  // Starts at row and column 1, so labels are left out. An empty 2 x 2 grid gives ",/,", which
  // still shows its size.
  std::string text;
  for (int r = 1; r < grid.rowCount(); ++r) {
    if (r > 1) text += "/";
    for (int c = 1; c < grid.colCount(); ++c) text += (c > 1 ? "," : "") + grid.cell(c, r);
  }
  return text;
}

// An ".asg" file written byte by byte: comment, minimise flag, task and server
// counts, then the cells column by column (ASCII texts), with the default labels.
struct AsgFile {
  // The size is the end of the last cell: 1278 bytes of header plus 51 columns of 1071 bytes, 1278
  // + 54621 = 55899. The zero fill makes unwritten texts empty, since their length byte is 0.
  std::string bytes = std::string(55899, '\0');
  // Stores a length byte followed by the characters. The text must fit its slot, 40 characters for
  // a comment line, 2 for a count and 20 for a cell, because a longer one would run into the next
  // field.
  void text(std::size_t at, const std::string& t) {
    bytes[at] = char(t.size());
    bytes.replace(at + 1, t.size(), t);
  }
  // Takes the counts as text, so a test can store sizes that the window refuses, such as "99".
  // Cost cells stay empty until costs() fills them.
  AsgFile(std::uint8_t minimise, const std::string& tasks, const std::string& servers) {
    bytes[1271] = char(minimise);
    text(1272, tasks);
    text(1275, servers);
    for (int k = 1; k <= 50; ++k) {
      cell(k, 0, "Tarea " + std::to_string(k));
      cell(0, k, "Serv " + std::to_string(k));
    }
  }
  // A comment line takes 41 bytes, a length byte and 40 characters; 31 of them fill the 1271 bytes
  // before the minimise flag.
  void comment(int line, const std::string& t) { text(41 * std::size_t(line), t); }
  // A cell takes 21 bytes and a column 51 cells, 51 * 21 = 1071. Cell (2, 1) therefore starts at
  // 1278 + 2142 + 21 = 3441.
  void cell(int col, int row, const std::string& t) { text(1278 + 1071 * std::size_t(col) + 21 * std::size_t(row), t); }
  // Writes the cost cells without touching the stored counts, so the counts given to the
  // constructor have to match the table unless a test wants them to differ.
  void costs(const std::string& table) {
    const assignment::testing::CostTable t = assignment::testing::ParseTable(table);
    for (int i = 0; i < t.servers; ++i)
      for (int j = 0; j < t.tasks; ++j) cell(j + 1, i + 1, t.at(i, j));
  }
};

// Typing is judged after each key and a text that is not acceptable so far empties the cell. "1e5"
// typed ends as "5" because "1e" was wiped, and "-3" ends as "3" because "-" was. Label cells, in
// row 0 or column 0, are not held to this rule.
TEST_F(AssignmentWindowTest, TypedCellsKeepOnlyNonNegativeNumbersAndX) {
  struct Case {
    int col, row;
    const char* keys;
    const char* kept;
    // A pasted text is judged once, as a whole, so "1e5" survives. "1e39", which is above the
    // largest single-precision number, is emptied even so.
    bool paste = false;
  } cases[] = {
      {2, 1, "5", "5"},           {2, 1, "12.75", "12.75"}, {2, 1, "x", "x"},  {2, 1, "X", ""},
      {2, 1, "xx", ""},           {2, 1, "-", ""},          {2, 1, "-3", "3"}, {2, 1, " 7", "7"},
      {2, 1, " 7", " 7", true},   {2, 1, "7 ", ""},         {2, 1, "1e", ""},  {2, 1, "1e5", "5"},
      {2, 1, "1e5", "1e5", true}, {2, 1, "1e39", "", true}, {2, 1, "abc", ""}, {0, 2, "Sur", "Sur"},
      {3, 0, "-x", "-x"},
  };
  for (const Case& c : cases) {
    // A window per case keeps the cells left by one case out of the next.
    auto& w = app.createForm<AssignmentWindow>();
    w.editLabels.setChecked(true);  // labels are typed into only while label editing is on
    if (c.paste) {
      ui::PasteIntoCell(w.costs, c.col, c.row, c.keys);
    } else {
      // A blank alone is not yet a number: typed first, it empties the cell.
      ui::TypeIntoCell(w.costs, c.col, c.row, c.keys);
    }
    EXPECT_EQ(w.costs.cell(c.col, c.row), c.kept) << c.keys << (c.paste ? " pasted" : " typed");
  }
  // Refused input empties the cell silently; checking after the loop covers the whole table of
  // cases.
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(AssignmentWindowTest, CalculateShowsTheAssignmentAndItsValue) {
  struct Case {
    const char* name;
    bool maximise;
    const char* costs;
    // A 1 marks an assigned pair, and a server left without a task has a row of zeros.
    // "1,2/3,4/5,6" has two best answers, 2 + 3 and 1 + 4, so its expected text also fixes which
    // of them is shown.
    const char* solution;
    // The value is right-aligned in eight characters. Whole totals carry no decimals, while 6.25 +
    // 6.25 is shown as 12.50.
    const char* value;
  } cases[] = {
      {"ThreeByThree", false, "4,1,3/2,0,5/3,2,2", "0,1,0/1,0,0/0,0,1", "       5"},
      {"TwoServersThreeTasks", false, "2,3,1/4,1,2", "0,0,1/0,1,0", "       2"},
      {"ThreeServersTwoTasks", false, "1,2/3,4/5,6", "0,1/1,0/0,0", "       5"},
      {"Maximise", true, "5,9/7,3", "0,1/1,0", "      16"},
      {"HalvesShowTwoDecimals", false, "6.25,9/9,6.25", "1,0/0,1", "   12.50"},
      {"ForbiddenOffTheDiagonal", false, "1,x/x,1", "1,0/0,1", "       2"},
      {"ForbiddenEmptyCell", false, "1,/,1", "1,0/0,1", "       2"},
      // The preparation's penalty (largest cost + 100) is cheaper than the feasible
      // pair of 200s; the window still finds it.
      {"MinimiseBeyondThePenalty", false, "x,200/200,0", "0,1/1,0", "     400"},
      // Maximising, the forbidden pair sits only one unit below a benefit of 0.
      {"MaximiseAgainstAForbiddenPair", true, "x,0/0,5", "0,1/1,0", "       0"},
  };
  for (const Case& c : cases) {
    auto& w = app.createForm<AssignmentWindow>();
    // A new window minimises, so the objective is touched just for the maximising cases.
    if (c.maximise) w.maximize.click();
    TypeProblem(w, c.costs);
    w.calculateButton.click();
    EXPECT_TRUE(desktop.messages.empty()) << c.name;
    EXPECT_EQ(Shown(w.solution), c.solution) << c.name;
    EXPECT_EQ(w.value.caption(), c.value) << c.name;
    EXPECT_EQ(w.solution.colCount(), w.costs.colCount()) << c.name;
    EXPECT_EQ(w.solution.rowCount(), w.costs.rowCount()) << c.name;
    // The result grid follows the cost grid in pixels as well as in counts, and takes over its
    // labels.
    EXPECT_EQ(w.solution.width(), w.costs.width()) << c.name;
    EXPECT_EQ(w.solution.height(), w.costs.height()) << c.name;
    EXPECT_EQ(w.solution.cell(1, 0), "Tarea 1") << c.name;
    EXPECT_EQ(w.solution.cell(0, 2), "Serv 2") << c.name;
  }
  // Two servers and three tasks: 3 rows, 4 columns, the grid's pixels of 3 tasks and 2 servers.
  auto& w = app.createForm<AssignmentWindow>();
  TypeProblem(w, "2,3,1/4,1,2");
  // The window is new, so the result checked below can come from nothing but the menu item.
  w.calculateItem.click();  // Ctrl+C
  EXPECT_EQ(w.solution.rowCount(), 3);
  EXPECT_EQ(w.solution.colCount(), 4);
  EXPECT_EQ(w.solution.width(), 4 * 58);
  // The height has room for one 20-pixel row more than the three rows of the grid, whereas the
  // width is exactly four columns of 58.
  EXPECT_EQ(w.solution.height(), 4 * 20);
}

TEST_F(AssignmentWindowTest, StepsAreThoseOfTheProblemLastCalculated) {
  TypeProblem(window, "2,3,1/4,1,2");
  window.calculateButton.click();
  // The cell held 2 when the problem was calculated. Steps built from the grid as it is now would
  // show 9.
  ui::TypeIntoCell(window.costs, 1, 1, "9");  // changed after the Calculate
  const StepsDocument steps = window.stepsDocument();
  // Must stop the test here, because the last step is addressed as stepCount() - 1 below.
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.stepTitle(0), "Matriz de costos");
  EXPECT_EQ(steps.stepTitle(steps.stepCount() - 1), "Precios duales");
  const Step costs = steps.step(0);
  // Row 0 and column 0 of the table hold the labels, so at(1).at(1) is the first cost. Two servers
  // against three tasks are squared with a third row, found at index 3.
  const StepTable& table = costs.blocks.at(1).table;
  EXPECT_EQ(table.rows.at(1).at(1).text, "2") << "the cost as it was calculated";
  EXPECT_EQ(table.rows.at(3).at(0).text, "Serv 3") << "the dummy row is named by its label cell";
  EXPECT_EQ(table.rows.at(3).at(1).role, CellRole::Dummy);
  // The dual prices are text blocks, one of them for the dummy server. Calling rfind with position
  // 0 tests the start of the text, so a block that mentions the label further on does not match.
  const Step prices = steps.step(steps.stepCount() - 1);
  // The prices of the problem calculated, the dummy row among them.
  const auto dummyPrice = std::find_if(prices.blocks.begin(), prices.blocks.end(),
                                       [](const StepBlock& b) { return b.text.rfind("u[Serv 3] = ", 0) == 0; });
  // Guards the dereference on the next line, which would be undefined if the search had ended
  // without a match.
  ASSERT_NE(dummyPrice, prices.blocks.end());
  EXPECT_EQ(dummyPrice->text, "u[Serv 3] = 0");
}

TEST_F(AssignmentWindowTest, TheNetworkIsTheGridBeforeACalculateAndItsSolutionAfter) {
  TypeProblem(window, "4,1,3/2,0,5/3,2,2");
  const NetworkDiagram typed = window.networkDiagram(-1);
  // Three servers and three tasks make six nodes. No Calculate has run yet, so this also shows
  // that typing the sizes was enough to resize the grid.
  ASSERT_EQ(typed.nodes.size(), 6u);
  EXPECT_TRUE(
      std::all_of(typed.arcs.begin(), typed.arcs.end(), [](const DiagramArc& a) { return a.role == ArcRole::Normal; }));
  window.calculateButton.click();
  // This cell is the cost 1 of server 1 and task 2, a pair of the optimal solution. Forbidding it
  // would change the answer if the diagram were drawn from the grid.
  ui::TypeIntoCell(window.costs, 2, 1, "x");  // changed after the Calculate
  const NetworkDiagram solved = window.networkDiagram(-1);
  EXPECT_EQ(solved.arcs.size(), 9u) << "the problem as calculated";
  // 1 + 2 + 2 = 5, the sum of the three arcs counted below as the solution.
  EXPECT_EQ(solved.title, "Costo total: 5");
  EXPECT_EQ(std::count_if(solved.arcs.begin(), solved.arcs.end(),
                          [](const DiagramArc& a) { return a.role == ArcRole::Solution; }),
            3);
  // A step index instead of -1 selects the diagram of that step, with the step's title in place of
  // the total.
  EXPECT_EQ(window.networkDiagram(3).title, "Paso 1: cobertura y ajuste");
}

TEST_F(AssignmentWindowTest, EditedLabelsReachTheSolution) {
  // Label cells accept typing only in this mode, so it has to be on before the names are typed
  // below.
  window.editLabels.setChecked(true);
  TypeProblem(window, "9,1/1,9");
  ui::TypeIntoCell(window.costs, 0, 0, "Quién");
  ui::TypeIntoCell(window.costs, 2, 0, "Pintar");
  ui::TypeIntoCell(window.costs, 0, 1, "Ana");
  window.calculateButton.click();
  EXPECT_EQ(window.solution.cell(0, 0), "Quién");
  EXPECT_EQ(window.solution.cell(2, 0), "Pintar");
  EXPECT_EQ(window.solution.cell(0, 1), "Ana");
  EXPECT_EQ(Shown(window.solution), "0,1/1,0");
}

// A solved problem comes first so that there is a value, cells, labels and a size that could
// wrongly stay behind.
TEST_F(AssignmentWindowTest, AnInfeasibleProblemIsReportedAndTheEarlierResultGoes) {
  TypeProblem(window, "2,3,1/4,1,2");
  window.calculateButton.click();
  ASSERT_EQ(window.value.caption(), "       2");
  // Switched on so that the checks at the end can see Calculate switch it off, even when there is
  // no solution.
  window.editLabels.setChecked(true);
  // Server 1 may do neither task, and with two servers for two tasks no one can be left out, so no
  // assignment exists.
  TypeProblem(window, "x,x/1,1");
  window.calculateButton.click();
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, "Este problema es infactible");
  EXPECT_EQ(desktop.messages[0].caption, "No hay solución");
  EXPECT_EQ(desktop.messages[0].buttons, ui::MessageButtons::Ok);
  EXPECT_EQ(desktop.messages[0].icon, ui::MessageIcon::None);
  // A problem without a solution shows none: the earlier result was of another problem.
  EXPECT_EQ(window.value.caption(), "");
  EXPECT_EQ(window.solution.colCount(), 3) << "the square's size, n + 1";
  EXPECT_EQ(window.solution.rowCount(), 3);
  EXPECT_EQ(Shown(window.solution), ",/,") << "no earlier cell stays";
  EXPECT_EQ(window.solution.cell(0, 1), "") << "nor an earlier label";
  // Counts and pixels part here: the grid has the 3 columns of the new problem but keeps the 232
  // pixels of the earlier one with three tasks.
  EXPECT_EQ(window.solution.width(), 4 * 58) << "the earlier size on the screen";
  EXPECT_FALSE(window.resultsOutOfDate()) << "the infeasible problem is the one calculated";
  EXPECT_FALSE(window.editLabels.checked()) << "label editing ends whatever the outcome";
  EXPECT_EQ(window.costs.fixedCols(), 1);
}

// Calculate checks both counts itself, since a click can arrive before the field has been left. A
// refused count goes back to 5 and the calculation is dropped.
TEST_F(AssignmentWindowTest, SizesStillOutsideTwoToFiftyAreRefusedAtCalculate) {
  struct Case {
    const char* tasks;
    const char* servers;
    const char* message;  // none: calculated with the counts the grid has
    // The refused field reads "5" afterwards. The other keeps its text even if it is out of range
    // too: with "0" and "60" the tasks are reported and the servers stay at 60, giving 61 rows.
    const char* tasksAfter;
    const char* serversAfter;
    int cols, rows;
  } cases[] = {
      {"51", "3", kTaskMessage, "5", "3", 6, 4},      {"3", "99", kServerMessage, "3", "5", 4, 6},
      {"0", "60", kTaskMessage, "5", "60", 6, 61},  // tasks first, one message
      {"1", "2", kTaskMessage, "5", "2", 6, 3},       {"-3", "2", kTaskMessage, "5", "2", 6, 3},
      {"2", "70000", kServerMessage, "2", "5", 3, 6},  // 70000 keeps its low 16 bits: 4464
      {"abc", "2", nullptr, "abc", "2", 3, 3},         // a text that does not parse keeps the grid
  };
  for (const Case& c : cases) {
    auto& w = app.createForm<AssignmentWindow>();
    // Gives a known earlier result, 2 + 2 = 4 against 1 + 9 = 10, which a refused Calculate must
    // leave in place.
    TypeProblem(w, "1,2/2,9");
    w.calculateButton.click();
    desktop.messages.clear();
    w.taskCount.setText(c.tasks);  // typed, the focus still in the field
    w.serverCount.setText(c.servers);
    w.calculateButton.click();
    EXPECT_EQ(desktop.messageTexts(), c.message ? Lines{c.message} : Lines{}) << c.tasks << " " << c.servers;
    if (c.message) {
      EXPECT_EQ(desktop.messages.at(0).caption, "Error");
      EXPECT_EQ(w.solution.colCount(), 3) << "nothing calculated";
    }
    // Holds for both outcomes: a refusal leaves the earlier result, and "abc" calculates the
    // unchanged 2 x 2 grid again with the same answer.
    EXPECT_EQ(Shown(w.solution), "0,1/1,0");
    EXPECT_EQ(w.value.caption(), "       4");
    EXPECT_EQ(w.taskCount.text(), c.tasksAfter);
    EXPECT_EQ(w.serverCount.text(), c.serversAfter);
    EXPECT_EQ(w.costs.colCount(), c.cols);
    EXPECT_EQ(w.costs.rowCount(), c.rows);
  }
}

TEST_F(AssignmentWindowTest, SizesAreCheckedWhenTheFieldsAreLeft) {
  struct Case {
    bool servers;  // else tasks
    const char* typed;
    const char* message;
    const char* text;  // the field afterwards
    int count;         // its count
    // Widths are 58 per column, labels included, and stop growing at six columns: 3 * 58 = 174 and
    // 6 * 58 = 348. Heights in the table rise from 80 for 2 servers to 160 for 6, then drop to 140
    // for 7.
    int pixels;        // width for tasks, height for servers
  } cases[] = {
      {false, "2", nullptr, "2", 3, 174},        {false, "5", nullptr, "5", 6, 348},
      {false, "6", nullptr, "6", 7, 348},        {false, "50", nullptr, "50", 51, 348},
      {false, "51", kTaskMessage, "5", 6, 348},  {false, "1", kTaskMessage, "5", 6, 348},
      {false, "abc", nullptr, "abc", 6, 348},    {true, "2", nullptr, "2", 3, 80},
      {true, "5", nullptr, "5", 6, 140},         {true, "6", nullptr, "6", 7, 160},
      {true, "7", nullptr, "7", 8, 140},         {true, "50", nullptr, "50", 51, 140},
      {true, "51", kServerMessage, "5", 6, 140}, {true, "0", kServerMessage, "5", 6, 140},
  };
  for (const Case& c : cases) {
    auto& w = app.createForm<AssignmentWindow>();
    ui::Edit& field = c.servers ? w.serverCount : w.taskCount;
    desktop.messages.clear();
    // Entering and leaving the field matter here, because the range check under test belongs to
    // leaving it.
    field.enter();
    std::string typed;
    // The text grows by one key at a time, so "51" passes through "5". The single message expected
    // below shows that the passing values are not reported.
    for (char key : std::string(c.typed)) field.setText(typed += key);
    field.exit();
    EXPECT_EQ(desktop.messageTexts(), c.message ? Lines{c.message} : Lines{}) << c.typed;
    if (c.message) {
      EXPECT_EQ(desktop.messages.at(0).caption, "Error");
    }
    EXPECT_EQ(field.text(), c.text) << c.typed;
    // For "abc" the count is still 6, that of the five tasks a new window starts with, while the
    // field keeps the unreadable text.
    EXPECT_EQ(c.servers ? w.costs.rowCount() : w.costs.colCount(), c.count) << c.typed;
    EXPECT_EQ(c.servers ? w.costs.height() : w.costs.width(), c.pixels) << c.typed;
  }
}

// New restores the cells, empties the comment and keeps label editing as in every
// problem window (the typed window suite); here, the results, sizes and objective.
TEST_F(AssignmentWindowTest, NewEmptiesTheResultsRestoresTheSizesAndKeepsTheObjective) {
  window.maximize.click();
  TypeProblem(window, "5,9,1/7,3,2");
  window.calculateButton.click();
  ASSERT_EQ(window.value.caption(), "      16");
  // The last cell lies far outside the 3 x 4 result on show, so New has to clear the hidden cells
  // too and not just the current counts.
  window.solution.setCell(50, 50, "1");

  desktop.messageAnswers = {ui::MessageResult::Discard};  // the changed problem: No guardar
  window.newItem.click();
  EXPECT_EQ(window.value.caption(), "");
  // Runs from 0 so that the labels of the result grid are covered as well.
  for (int c = 0; c <= 50; ++c)
    for (int r = 0; r <= 50; ++r) ASSERT_EQ(window.solution.cell(c, r), "") << c << ", " << r;
  EXPECT_EQ(window.taskCount.text(), "5");
  EXPECT_EQ(window.serverCount.text(), "5");
  EXPECT_EQ(window.costs.colCount(), 6);
  EXPECT_EQ(window.costs.rowCount(), 6);
  EXPECT_EQ(window.costs.width(), 348);
  EXPECT_EQ(window.costs.height(), 140);
  EXPECT_TRUE(window.maximize.checked()) << "New keeps the objective";
}

TEST_F(AssignmentWindowTest, SaveWritesTheFixedRecord) {
  struct Case {
    bool maximise;
    const char* tasks;
    const char* servers;
    // The flag is followed by each count as a length byte and two characters; "100" is cut to "10"
    // and "abc" to "ab". The explicit length 7 is needed because the literals contain zero bytes.
    // They are split because a hex escape would take the digit after it as part of its value.
    std::string fields;  // bytes 1271..1277
  } cases[] = {
      {false, "5", "5",
       std::string("\x01\x01"
                   "5\0\x01"
                   "5\0",
                   7)},
      {true, "12", "3",
       std::string("\x00\x02"
                   "12\x01"
                   "3\0",
                   7)},
      {false, "100", "abc",
       std::string("\x01\x02"
                   "10\x02"
                   "ab",
                   7)},
  };
  for (const Case& c : cases) {
    auto& w = app.createForm<AssignmentWindow>();
    if (c.maximise) w.maximize.click();
    // The fields are set without being left, and saving stores their text unchecked, which is how
    // "100" and "abc" reach the file.
    w.taskCount.setText(c.tasks);
    w.serverCount.setText(c.servers);
    // 24 characters, four more than a cell slot holds; the check below expects the first 20 behind
    // the length byte 0x14.
    w.costs.setCell(3, 2, "123456789012345678901234");
    // Given without an extension; the file is then read back as "problema.asg".
    desktop.fileAnswers = {path("problema")};
    w.saveItem.click();
    const std::string bytes = ReadAll(path("problema.asg"));
    ASSERT_EQ(bytes.size(), 55899u) << c.tasks;
    EXPECT_EQ(bytes.substr(1271, 7), c.fields) << c.tasks;
    // 0x26 is 38, the number of characters in the line. The count fits the one-byte "ó" of
    // Windows-1252; in UTF-8 the same text would take 39 bytes.
    EXPECT_EQ(bytes.substr(0, 39), "\x26" + EncodeWindows1252("El problema de Asignación consiste en "));
    EXPECT_EQ(bytes.substr(1278, 1), std::string(1, '\0')) << "the empty corner cell";
    EXPECT_EQ(bytes.substr(1278 + 1071, 8),
              "\x07"
              "Tarea 1")
        << "cell (1, 0)";
    EXPECT_EQ(bytes.substr(1278 + 21, 7),
              "\x06"
              "Serv 1")
        << "cell (0, 1)";
    EXPECT_EQ(bytes.substr(1278 + 3 * 1071 + 2 * 21, 21),
              "\x14"
              "12345678901234567890")
        << "cell (3, 2)";
    // This is the last slot of the record, 55878 + 21 = 55899. It lies beyond the counts on show,
    // so hidden cells are saved too, with their "0".
    EXPECT_EQ(bytes.substr(1278 + 50 * 1071 + 50 * 21, 2),
              "\x01"
              "0")
        << "cell (50, 50)";
  }
  ASSERT_FALSE(desktop.fileDialogs.empty());
  EXPECT_EQ(desktop.fileDialogs[0].options.filter, "Asignación|*.asg|Todos los archivos|*.*");
  EXPECT_EQ(desktop.fileDialogs[0].options.defaultExt, "asg");
}

TEST_F(AssignmentWindowTest, OpenFillsTheWindowAndCalculatesAtOnce) {
  struct Case {
    const char* name;
    AsgFile file;
    // In "-5,0/0,0" the diagonal would win with a total of -5 if the negative number counted. The
    // expected answer takes the other two pairs, with value 0.
    const char* costs;  // stored into the file's cells
    bool minimise;
    const char* solution;
    const char* value;
    // When set, the file loads but yields no result, and the checks of the solution and the value
    // are skipped.
    std::optional<std::string> message;
  } cases[] = {
      {"Maximise", AsgFile(0, "2", "2"), "5,9/7,3", false, "0,1/1,0", "      16", std::nullopt},
      {"AnyNonZeroFlagMinimises", AsgFile(7, "3", "2"), "2,3,1/4,1,2", true, "0,0,1/0,1,0", "       2", std::nullopt},
      // A negative number, which typing cannot enter, is a forbidden pair like "x".
      {"NegativeCostIsForbidden", AsgFile(1, "2", "2"), "-5,0/0,0", true, "0,1/1,0", "       0", std::nullopt},
      {"NegativeCostsOnly", AsgFile(1, "2", "2"), "-5,-1/0,0", true, "", "", kInfeasibleMessage},
      {"StoredSizeAboveFifty", AsgFile(1, "99", "2"), "1,2/3,4", true, "", "", kTaskMessage},
  };
  // Not const, because the comment and the costs are written into the case's own file before it is
  // saved to disk.
  for (Case& c : cases) {
    auto& w = app.createForm<AssignmentWindow>();
    c.file.comment(0, "Problema guardado");
    c.file.costs(c.costs);
    WriteAll(path("problema.asg"), c.file.bytes);
    // Puts the window on the objective opposite to the one in the file, so the check below passes
    // only if Open changed it.
    if (c.minimise) w.maximize.click();
    desktop.messages.clear();
    desktop.fileAnswers = {path("problema.asg")};
    const bool asks = w.problemChanged();  // the objective chosen: No guardar
    if (asks) desktop.messageAnswers = {ui::MessageResult::Discard};
    w.openItem.click();
    if (asks) {
      ASSERT_FALSE(desktop.messages.empty()) << c.name;
      EXPECT_EQ(desktop.messages[0].buttons, ui::MessageButtons::SaveDiscardCancel) << c.name;
      // Drops the question about saving, so that the comparison below sees just what opening the
      // file reported.
      desktop.messages.erase(desktop.messages.begin());
    }
    EXPECT_EQ(w.minimize.checked(), c.minimise) << c.name;
    EXPECT_NE(w.minimize.checked(), w.maximize.checked()) << c.name;
    EXPECT_EQ(w.commentMemo.line(0), "Problema guardado") << c.name << ": loaded, whether it calculates or not";
    EXPECT_EQ(desktop.messageTexts(), c.message ? Lines{*c.message} : Lines{}) << c.name;
    if (c.message) continue;
    EXPECT_EQ(Shown(w.solution), c.solution) << c.name;
    EXPECT_EQ(w.value.caption(), c.value) << c.name;
  }
  EXPECT_EQ(desktop.fileDialogs[0].options.filter, "Asignación|*.asg|Todos los archivos|*.*");
  EXPECT_EQ(desktop.fileDialogs[0].options.defaultExt, "asg");
}

// A file too short, of another kind or missing is refused as in every problem window
// (the typed window suite); a longer one is read up to the record's end.
TEST_F(AssignmentWindowTest, BytesBeyondTheRecordAreIgnored) {
  TypeProblem(window, "5,9/7,3");
  window.calculateButton.click();
  // Differs from the window's problem in objective, size and costs, so nothing checked below could
  // be left over from the first calculation, whose value was 5 + 3 = 8.
  AsgFile stored(0, "3", "2");
  stored.costs("1,2,3/4,5,9");
  // The extra bytes are not zero, so they would show if they were read as data.
  WriteAll(path("largo.asg"), stored.bytes + std::string(100, '\x07'));
  desktop.messages.clear();
  desktop.fileAnswers = {path("largo.asg")};
  desktop.messageAnswers = {ui::MessageResult::Discard};  // the changed problem: No guardar
  window.openItem.click();
  // The question about the changed problem is the sole message; the extra length is not reported.
  EXPECT_EQ(desktop.messageTexts(), Lines{"¿Guardar los cambios del problema de asignación?"});
  EXPECT_TRUE(window.maximize.checked());
  EXPECT_EQ(Shown(window.solution), "0,1,0/0,0,1");
  EXPECT_EQ(window.value.caption(), "      11");
}

// Sizes, cells hidden by them, labels and comment are checked over the four windows
// (the typed window suite); here, the objective and the Calculate at Open.
TEST_F(AssignmentWindowTest, SavedProblemsOpenInAnotherWindowWithTheirObjectiveAndSolution) {
  window.maximize.click();
  TypeProblem(window, "1,2,3/4,5,9");
  desktop.fileAnswers = {path("problema")};
  // Neither window gets a Calculate click in this test, so the solution checked at the end, 2 + 9
  // = 11, comes from opening the file.
  window.saveClicked();

  auto& other = app.createForm<AssignmentWindow>();
  desktop.fileAnswers = {path("problema.asg")};
  other.openClicked();
  EXPECT_TRUE(other.maximize.checked());
  EXPECT_EQ(Shown(other.solution), "0,1,0/0,0,1");
  EXPECT_EQ(other.value.caption(), "      11");
}

// The export's text is checked in assignment_export_test.cpp; here, that it is
// written from what the window shows: the comment, the objective as chosen now, both
// grids and the value, without calculating again.
std::string ExportOf(AssignmentWindow& w) {
  // The inner lambda refers to the grid itself and does not copy it, so the readers are valid only
  // while the window exists.
  auto reader = [](const ui::StringGrid& g) { return [&g](int c, int r) { return g.cell(c, r); }; };
  TextReport report;
  assignment::WriteAssignmentReport(report, {w.commentMemo.lines(),
                                             w.maximize.checked() ? Objective::Maximize : Objective::Minimize,
                                             {w.costs.colCount(), w.costs.rowCount(), reader(w.costs)},
                                             {w.solution.colCount(), w.solution.rowCount(), reader(w.solution)},
                                             w.value.caption()});
  return report.bytes();
}

TEST_F(AssignmentWindowTest, ExportWritesWhatTheWindowShows) {
  TypeProblem(window, "4,1,3/2,0,5/3,2,2");
  window.calculateButton.click();
  desktop.fileAnswers = {path("informe")};
  window.exportTextItem.click();
  // The expected bytes are built after the export from the same window, so the comparison relies
  // on nothing having changed in between.
  EXPECT_EQ(ReadAll(path("informe.txt")), ExportOf(window));

  TypeProblem(window, "5,9/7,3");
  window.calculateButton.click();
  window.maximize.click();  // chosen after the calculation
  // Together with the objective chosen above, this would give 9 + 7 = 16 if the export calculated
  // again. The caption has to stay at the earlier 5 + 3 = 8.
  ui::TypeIntoCell(window.costs, 1, 1, "8");
  window.commentMemo.setLines({"Una línea"});
  desktop.fileAnswers = {path("otro.txt")};
  window.exportButton.click();
  EXPECT_EQ(window.value.caption(), "       8") << "no new calculation";
  EXPECT_EQ(ReadAll(path("otro.txt")), ExportOf(window));
}

// What a new window shows is a row of the design table; here, how its objective
// buttons behave.
TEST_F(AssignmentWindowTest, TheObjectiveButtonsExcludeEachOther) {
  // Minimise is the starting choice, so maximise is clicked first; that way both clicks change
  // something.
  window.maximize.click();
  EXPECT_FALSE(window.minimize.checked());
  window.minimize.click();
  EXPECT_FALSE(window.maximize.checked());
}

TEST_F(AssignmentWindowTest, ControlsStayApartInsideTheClientAreaAtEverySize) {
  // The sizes include those around which the grid's pixels stop growing or shrink again: 5 and 6
  // tasks, and 5, 6 and 7 servers.
  for (int tasks : {2, 5, 6, 50})
    for (int servers : {2, 5, 6, 7, 50}) {
      window.taskCount.setText(std::to_string(tasks));
      window.serverCount.setText(std::to_string(servers));
      // Brings the result grid to the size of the cost grid, so that the layout is measured with
      // both at the size under test.
      window.calculateButton.click();
      ASSERT_EQ(window.solution.height(), window.costs.height());
      const auto controls = testing::PlacedControls(window);
      testing::ExpectApartInsideTheClientArea(window, controls,
                                              "at " + std::to_string(tasks) + " x " + std::to_string(servers));
    }
  for (const ui::RadioButton* b : {&window.minimize, &window.maximize}) {
    // The buttons' positions are relative to the box that holds them, so they are measured against
    // the box and not the window.
    EXPECT_LE(b->left() + b->width(), window.objectiveBox.width()) << b->name();
    EXPECT_LE(b->top() + b->height(), window.objectiveBox.height()) << b->name();
  }
  EXPECT_LE(window.minimize.left() + window.minimize.width(), window.maximize.left());
}

}  // namespace
}  // namespace nodra
