/*
 * Drives the distance window the way a user does, by typing into cells, choosing options and
 * clicking, then compares grid, result memo, messages and files with exact expected texts. Answers
 * to dialogs are queued on `desktop` before the click that opens them, and what the dialogs showed
 * is read back from it afterwards. Table tests create a fresh form for each case, but `desktop` is
 * shared by all the windows of a test, so they clear its messages before the step they check. Grid
 * cells are addressed as (column, row), with row 0 and column 0 holding the node labels.
 * `matrixGroup` index 0 is the symmetric mode and index 1 the non-symmetric one.
 */
#include "distance/distance_window.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "distance/distance_export.h"
#include "support/window_fixture.h"
#include "workspace/text_report.h"
#include "workspace/windows1252.h"

namespace nodra {
namespace {

using DistanceWindowTest = testing::WindowTest<DistanceWindow>;
using Lines = std::vector<std::string>;

// The tour report pads its unused memo lines with blanks rather than leaving them empty, and the
// memo is compared line by line, so the exact width matters.
const std::string kFiftyBlanks(50, ' ');

// The 55 lines of the result memo: the listed ones, every other one `fill`.
Lines ResultLines(const std::map<int, std::string>& listed, const std::string& fill = "") {
  // Starting from all 55 lines means a comparison also fails on a leftover or extra line, not just
  // on a wrong listed one. An index in `listed` must lie in 0..54, since it is not range-checked.
  Lines lines(55, fill);
  for (const auto& [index, text] : listed) lines[std::size_t(index)] = text;
  return lines;
}

// A cost typed from node `from` to node `to`: into row `from`, column `to`.
struct TypedLink {
  // Both count from 1, because index 0 is the label row or column.
  int from, to;
  const char* cost;
};

// Types the node count, then "x" into every cell off the diagonal when asked, then
// the links, as a student would.
void TypeNetwork(DistanceWindow& w, int n, bool forbidElsewhere, const std::vector<TypedLink>& links) {
  // The count goes first so that the grid already has its size when the cells are typed. The
  // caller must have chosen the matrix mode before this: in symmetric mode each typed cost is
  // mirrored, so listing a link once is enough, while in the other mode the opposite direction
  // keeps what it had.
  w.nodeCount.setText(std::to_string(n));
  if (forbidElsewhere)
    for (int r = 1; r <= n; ++r)
      for (int c = 1; c <= n; ++c)
        if (r != c) ui::TypeIntoCell(w.costs, c, r, "x");
  // The grid takes column before row, so the link's end comes first: {1, 3, "10"} is typed into
  // column 3 of row 1.
  for (const TypedLink& l : links) ui::TypeIntoCell(w.costs, l.to, l.from, l.cost);
}

// A ".dis" file written byte by byte: comment, model, symmetric flag, node count,
// then the cells column by column (ASCII texts).
struct DisFile {
  // The size is the sum of the fixed parts: 31 comment lines of 41 bytes (1271), the model, the
  // flag, 3 bytes of node count (1276 so far), then 51 columns of 51 cells of 21 bytes (54621).
  // The zero fill makes each text that is not written a text of length 0.
  std::string bytes = std::string(55897, '\0');
  // Stores a length byte followed by the characters. The replacement has the same length as what
  // it replaces, so later offsets never move. A text must fit its field (40 characters in a
  // comment line, 2 in the count, 20 in a cell), or it runs into the next one.
  void text(std::size_t at, const std::string& t) {
    bytes[at] = char(t.size());
    bytes.replace(at + 1, t.size(), t);
  }
  DisFile(std::uint8_t model, std::uint8_t symmetric, const std::string& count) {
    bytes[1271] = char(model);
    bytes[1272] = char(symmetric);
    text(1273, count);
  }
  void comment(int line, const std::string& t) { text(41 * std::size_t(line), t); }
  // A column takes 51 cells of 21 bytes, hence the step of 1071. Cell (2, 1) starts at 1276 + 2142
  // + 21 = 3439.
  void cell(int col, int row, const std::string& t) { text(1276 + 1071 * std::size_t(col) + 21 * std::size_t(row), t); }
  // Labels A.., "0" on the diagonal, `offDiagonal` elsewhere in the n x n block.
  void network(int n, const std::string& offDiagonal) {
    // Labels are single letters counted up from 'A', so `n` must stay at 26 or below to get
    // letters. Calls to `cell` meant to change single links have to come after this, because it
    // writes the whole block.
    for (int k = 1; k <= n; ++k) {
      cell(0, k, std::string(1, char('A' + k - 1)));
      cell(k, 0, std::string(1, char('A' + k - 1)));
      for (int j = 1; j <= n; ++j) cell(j, k, j == k ? "0" : offDiagonal);
    }
  }
};

// Each case types into one cell of a new window and then looks at that cell and its mirror. A
// refused key empties the cell and typing goes on from there: "-3" loses its minus and ends as
// "3", whereas the trailing blank of "2.5 " leaves nothing. Only the lower-case "x" is accepted as
// a letter in a cost. The diagonal stays "0", and labels are mirrored in both modes.
TEST_F(DistanceWindowTest, TypedCellsFollowTheRulesOfEachMatrixMode) {
  struct Case {
    bool symmetric;
    int col, row;
    const char* keys;
    const char* kept;    // the edited cell afterwards
    const char* mirror;  // cell (row, col) afterwards
  } cases[] = {
      {true, 2, 3, "5", "5", "5"},  {true, 2, 3, "x", "x", "x"},        {true, 2, 3, "-", "", ""},
      {true, 2, 3, "-3", "3", "3"}, {true, 2, 3, "X", "", ""},          {true, 2, 3, "2.5 ", "", ""},
      {true, 3, 3, "7", "0", "0"},  {true, 0, 3, "Sur", "Sur", "Sur"},  {true, 4, 1, "12.75", "12.75", "12.75"},
      {false, 2, 3, "5", "5", "0"}, {false, 2, 3, "x", "x", "0"},       {false, 2, 3, "-", "", "0"},
      {false, 3, 3, "7", "0", "0"}, {false, 0, 3, "Sur", "Sur", "Sur"}, {false, 3, 0, "Norte", "Norte", "Norte"},
  };
  for (const Case& c : cases) {
    auto& w = app.createForm<DistanceWindow>();
    // The mode is chosen before typing because it decides whether the keys also reach the mirror
    // cell. In non-symmetric mode the mirror keeps its initial "0".
    w.matrixGroup.setItemIndex(c.symmetric ? 0 : 1);
    ui::TypeIntoCell(w.costs, c.col, c.row, c.keys);
    EXPECT_EQ(w.costs.cell(c.col, c.row), c.kept) << c.symmetric << " " << c.keys;
    EXPECT_EQ(w.costs.cell(c.row, c.col), c.mirror) << c.symmetric << " " << c.keys;
  }
  ui::PasteIntoCell(window.costs, 2, 1, " 4");  // leading blanks are a number
  EXPECT_EQ(window.costs.cell(1, 2), " 4");
  window.editLabels.setChecked(true);
  // The corner belongs to no node, so it stays empty even while labels may be edited.
  ui::TypeIntoCell(window.costs, 0, 0, "Origen");
  EXPECT_EQ(window.costs.cell(0, 0), "");
}

// The lower half wins: (1, 2) holds "4" and (2, 1) holds "9", and after the switch both hold "4".
// The copy covers the whole 50-node grid and not just the visible part, so nodes that appear when
// the count grows are symmetric too.
TEST_F(DistanceWindowTest, SelectingSymmetricCopiesEveryCellBelowTheDiagonal) {
  window.matrixGroup.setItemIndex(1);
  window.costs.setCell(1, 2, "4");  // row 2, column 1: below the diagonal
  window.costs.setCell(2, 1, "9");
  window.costs.setCell(10, 45, "x");  // far outside the five nodes shown
  window.costs.setCell(45, 10, "3");
  window.matrixGroup.setItemIndex(0);
  EXPECT_EQ(window.costs.cell(2, 1), "4");
  EXPECT_EQ(window.costs.cell(1, 2), "4");
  EXPECT_EQ(window.costs.cell(45, 10), "x");
  // A value other than the copied "4" is needed here, or a copy made on the way back to the
  // non-symmetric mode could go unnoticed.
  window.costs.setCell(2, 1, "9");
  window.matrixGroup.setItemIndex(1);
  EXPECT_EQ(window.costs.cell(2, 1), "9") << "\"No Simétrica\" changes no cell";
}

// Runs each model on small networks whose results can be added up by hand. The tree of four nodes
// takes links 1 + 1 + 2 = 4, and the tour of five goes A-B-D-E-C-A for 2 + 4 + 1 + 5 + 9 = 21. In
// the forbidden case the way back from C to A is still "x", so the last stop is marked "**" and no
// cost line is written.
TEST_F(DistanceWindowTest, TheThreeModelsWriteTheirReportsIntoTheResultMemo) {
  // The decimals case depends on the precision of the costs. Rounded to single precision and added
  // without rounding again, 0.1 + 0.2 is about 0.3000000045, just under the direct link's
  // 0.3000000119, so the route through B wins. In plain doubles the sum comes out above 0.3 and
  // the direct link would win. Both print as 0.3, so only the route shows the difference.
  struct Case {
    const char* name;
    int model;
    bool symmetric;
    int n;
    bool forbidElsewhere;
    std::vector<TypedLink> links;
    Lines report;
  } cases[] = {
      {"RoutesThroughTheCheaperNode",
       0,
       false,
       3,
       true,
       {{1, 2, "2"}, {2, 3, "3"}, {1, 3, "10"}},
       ResultLines({{0, "Solución:"}, {1, "desde: A"}, {3, "A-B;  Costo total: 2"}, {4, "A-B-C;  Costo total: 5"}})},
      {"RoutesOfStoredDecimals",
       0,
       false,
       3,
       true,
       {{1, 2, "0.1"}, {2, 3, "0.2"}, {1, 3, "0.3"}},
       ResultLines(
           {{0, "Solución:"}, {1, "desde: A"}, {3, "A-B;  Costo total: 0.1"}, {4, "A-B-C;  Costo total: 0.3"}})},
      {"TreeOfFourNodes",
       1,
       true,
       4,
       false,
       {{1, 2, "1"}, {1, 3, "3"}, {1, 4, "4"}, {2, 3, "1"}, {2, 4, "5"}, {3, 4, "2"}},
       ResultLines({{0, "Longitud del árbol: 4"}, {2, "B-A"}, {3, "C-B"}, {4, "D-C"}})},
      {"TourOfFourNodes",
       2,
       true,
       4,
       false,
       {{1, 2, "3"}, {1, 3, "5"}, {1, 4, "4"}, {2, 3, "2"}, {2, 4, "6"}, {3, 4, "1"}},
       ResultLines({{0, "Solución óptima o cercana al óptimo:"},
                    {2, "A"},
                    {3, "B"},
                    {4, "C"},
                    {5, "D"},
                    {6, "A"},
                    {8, "Costo= 10"},
                    {54, ""}},
                   kFiftyBlanks)},
      {"TourOfFiveNodes",
       2,
       true,
       5,
       false,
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
       ResultLines({{0, "Solución óptima o cercana al óptimo:"},
                    {2, "A"},
                    {3, "B"},
                    {4, "D"},
                    {5, "E"},
                    {6, "C"},
                    {7, "A"},
                    {9, "Costo= 21"},
                    {54, ""}},
                   kFiftyBlanks)},
      {"TourThroughAForbiddenLink",
       2,
       true,
       3,
       true,
       {{1, 2, "1"}, {2, 3, "1"}},
       ResultLines({{0, "Solución óptima o cercana al óptimo:"},
                    {1, "Lo siento, no pude encontrar una solución satisfactoria"},
                    {2, "A"},
                    {3, "B"},
                    {4, "C"},
                    {5, "** A"},
                    {54, ""}},
                   kFiftyBlanks)},
  };
  for (const Case& c : cases) {
    auto& w = app.createForm<DistanceWindow>();
    // Must precede TypeNetwork: the tree and tour cases list each link once and rely on the
    // mirroring for the other half.
    w.matrixGroup.setItemIndex(c.symmetric ? 0 : 1);
    w.modelGroup.setItemIndex(c.model);
    TypeNetwork(w, c.n, c.forbidElsewhere, c.links);
    desktop.messages.clear();
    // An answer is queued for every model, though only model 0 uses it. The count of recorded
    // prompts after the loop, one for each of the two route cases, shows that the tree and the
    // tour did not ask.
    desktop.inputAnswers = {"1"};
    w.calculateButton.click();
    EXPECT_EQ(w.resultMemo.lines(), c.report) << c.name;
    EXPECT_TRUE(desktop.messages.empty()) << c.name;
  }
  ASSERT_EQ(desktop.inputs.size(), 2u) << "only the routes ask for an origin";
  EXPECT_EQ(desktop.inputs[0].caption, "Ingrese el origen");
  EXPECT_EQ(desktop.inputs[0].prompt, "Número de fila en la matriz de distancias:");
  EXPECT_EQ(desktop.inputs[0].value, "1");
}

// Fills the second window's memo with a marker text first, so a report written into the wrong
// window would show. The check then runs the other way round, with a tree in the second window
// while the routes must stay in the first.
TEST_F(DistanceWindowTest, EachWindowWritesItsReportIntoItsOwnResultMemo) {
  auto& other = app.createForm<DistanceWindow>();
  other.resultMemo.setLines(Lines(55, "informe de la otra ventana"));
  window.matrixGroup.setItemIndex(1);
  TypeNetwork(window, 3, true, {{1, 2, "2"}, {2, 3, "3"}, {1, 3, "10"}});
  desktop.inputAnswers = {"1"};
  window.calculateButton.click();
  const Lines routes =
      ResultLines({{0, "Solución:"}, {1, "desde: A"}, {3, "A-B;  Costo total: 2"}, {4, "A-B-C;  Costo total: 5"}});
  EXPECT_EQ(window.resultMemo.lines(), routes);
  EXPECT_EQ(other.resultMemo.lines(), Lines(55, "informe de la otra ventana"));

  other.modelGroup.setItemIndex(1);
  other.calculateItem.click();  // its own five nodes, every link 0
  // With every cost equal, ties keep the first node as the neighbour, so each node hangs from A
  // instead of forming a chain.
  EXPECT_EQ(other.resultMemo.lines(),
            ResultLines({{0, "Longitud del árbol: 0"}, {2, "B-A"}, {3, "C-A"}, {4, "D-A"}, {5, "E-A"}}));
  EXPECT_EQ(window.resultMemo.lines(), routes);
}

// The message does not stop the calculation: the window switches to symmetric, which copies the
// lower half upwards, and then solves. Link A-B therefore costs 1 and not 5, and the tree is 1 + 2
// = 3; had the upper half won, it would be 7.
TEST_F(DistanceWindowTest, TheTreeOfANonSymmetricMatrixSwitchesTheWindowToSymmetric) {
  window.matrixGroup.setItemIndex(1);
  window.modelGroup.setItemIndex(1);
  TypeNetwork(window, 3, false, {{1, 2, "5"}, {2, 1, "1"}, {1, 3, "2"}, {3, 1, "2"}, {2, 3, "7"}, {3, 2, "7"}});
  window.calculateItem.click();
  EXPECT_EQ(desktop.messageTexts(), Lines{"En el árbol de mínima expansión la matriz debe ser simétrica"});
  EXPECT_EQ(desktop.messages[0].caption, "Error");
  EXPECT_EQ(window.matrixGroup.itemIndex(), 0);
  EXPECT_EQ(window.costs.cell(2, 1), "1") << "the link below the diagonal wins";
  EXPECT_EQ(window.resultMemo.lines(), ResultLines({{0, "Longitud del árbol: 3"}, {2, "B-A"}, {3, "C-A"}}));
}

TEST_F(DistanceWindowTest, ACalculationGivesTheLabelsBackTheirHeadings) {
  window.nodeCount.setText("0");  // the grid lowers its fixed counts with its counts
  window.nodeCount.setText("3");
  // Makes sure the grid really lost its heading column, as otherwise the checks after the
  // calculation would pass without anything being restored.
  ASSERT_EQ(window.costs.fixedCols(), 0);
  window.modelGroup.setItemIndex(1);
  window.calculateButton.click();
  EXPECT_EQ(window.costs.fixedCols(), 1);
  EXPECT_EQ(window.costs.fixedRows(), 1);
  EXPECT_FALSE(window.editLabels.checked());
  EXPECT_EQ(window.resultMemo.line(0), "Longitud del árbol: 0");
}

// Every refusal must give exactly one message and clear the old report. The negative costs come
// from files because typing drops the minus sign. In the first file A-B-A costs 1 - 2 = -1; in the
// symmetric one a single link of -1 is enough, since going there and back costs -2. The cost 1e39
// is beyond the single-precision maximum of about 3.4e38.
TEST_F(DistanceWindowTest, RefusedCalculationsLeaveTheResultMemoEmpty) {
  struct Case {
    const char* name;
    std::optional<DisFile> file;  // opened first
    // A null pointer leaves the node count as it is.
    const char* nodes;            // then typed without leaving the field
    // An empty optional stands for a cancelled prompt, which is different from an answer the
    // window rejects, such as "2 ".
    std::optional<std::string> origin;
    const char* message;
    const char* caption = "Error";
  } cases[] = {
      {"NegativeCycleOfTwoLinks",
       [] {
         DisFile f(0, 0, "2");
         f.network(2, "");
         f.cell(2, 1, "1");
         f.cell(1, 2, "-2");
         return f;
       }(),
       nullptr, "1", "La red tiene un ciclo de costo negativo: no hay rutas más cortas"},
      {"NegativeSymmetricLink",
       [] {
         DisFile f(0, 1, "3");
         f.network(3, "4");
         f.cell(3, 2, "-1");
         f.cell(2, 3, "-1");
         return f;
       }(),
       nullptr, "1", "La red tiene un ciclo de costo negativo: no hay rutas más cortas"},
      {"OriginCancelled", std::nullopt, nullptr, std::nullopt,
       "Debe ingresar el número de fila correspondiente al nodo desde donde calcular las distancias"},
      {"OriginWithATrailingBlank", std::nullopt, nullptr, "2 ",
       "Debe ingresar el número de fila correspondiente al nodo desde donde calcular las distancias"},
      {"NodeCountStillAboveFifty", std::nullopt, "51", "1", "El número de nodos debe ser un número entre 2 y 50"},
      {"CostBeyondTheStoredRange",
       [] {
         DisFile f(2, 0, "3");
         f.network(3, "1");
         f.cell(3, 1, "1e39");
         return f;
       }(),
       nullptr, std::nullopt, "Floating point overflow", "Nodra"},
  };
  for (const Case& c : cases) {
    auto& w = app.createForm<DistanceWindow>();
    if (c.file) {
      WriteAll(path("red.dis"), c.file->bytes);
      desktop.fileAnswers = {path("red.dis")};
      w.openItem.click();
    }
    if (c.nodes) w.nodeCount.setText(c.nodes);
    // Set after opening the file, because opening also empties the memo. In this order only the
    // calculation can have cleared it.
    w.resultMemo.setLines(Lines(55, "informe anterior"));
    desktop.messages.clear();
    desktop.inputAnswers = {c.origin};
    w.calculateButton.click();
    EXPECT_EQ(desktop.messageTexts(), Lines{c.message}) << c.name;
    EXPECT_EQ(desktop.messages.at(0).caption, c.caption) << c.name;
    EXPECT_EQ(w.resultMemo.lines(), ResultLines({})) << c.name;
  }
}

// The refusal at calculation puts "5" back at once, with 6 rows for five nodes and the labels.
// Since the field is valid again, the check on leaving it finds nothing to report.
TEST_F(DistanceWindowTest, ANodeCountRefusedAtCalculateGoesBackToItsDefault) {
  window.nodeCount.setText("51");
  window.calculateButton.click();
  EXPECT_EQ(window.nodeCount.text(), "5");
  EXPECT_EQ(window.costs.rowCount(), 6);
  window.nodeCount.exit();  // leaving the field afterwards repeats no message
  EXPECT_EQ(desktop.messageTexts(), Lines{"El número de nodos debe ser un número entre 2 y 50"});
}

// Text that is not a number is left alone without a message and the grid keeps its size, while a
// number outside 2..50 is refused and replaced by "5". Up to five nodes the grid size follows the
// count, at 58 per column and 20 per row plus 20: two nodes give 3 x 58 = 174 by 80, five give 348
// by 140. The cases of 6 and 50 nodes both expect 348 by 120.
TEST_F(DistanceWindowTest, TheNodeCountIsCheckedWhenTheFieldIsEnteredAndLeft) {
  const char* const kMessage = "El número de nodos debe ser un número entre 2 y 50";
  struct Case {
    const char* typed;
    bool refused;
    const char* text;  // the field afterwards
    int counts;        // ColCount and RowCount
    int width, height;
  } cases[] = {
      {"abc", false, "abc", 6, 348, 140}, {"51", true, "5", 6, 348, 140},    {"1", true, "5", 6, 348, 140},
      {"0", true, "5", 6, 348, 140},      {"2", false, "2", 3, 174, 80},     {"5", false, "5", 6, 348, 140},
      {"6", false, "6", 7, 348, 120},     {"50", false, "50", 51, 348, 120},
  };
  for (const Case& c : cases) {
    auto& w = app.createForm<DistanceWindow>();
    desktop.messages.clear();
    w.nodeCount.enter();
    std::string typed;
    // Sets the growing prefix after every key, as typing does, so "51" passes through the valid
    // "5" before it becomes too large. The refusal is expected only once the field is left.
    for (char key : std::string(c.typed)) w.nodeCount.setText(typed += key);
    w.nodeCount.exit();
    EXPECT_EQ(desktop.messageTexts(), c.refused ? Lines{kMessage} : Lines{}) << c.typed;
    EXPECT_EQ(w.nodeCount.text(), c.text) << c.typed;
    EXPECT_EQ(w.costs.colCount(), c.counts) << c.typed;
    EXPECT_EQ(w.costs.rowCount(), c.counts) << c.typed;
    EXPECT_EQ(w.costs.width(), c.width) << c.typed;
    EXPECT_EQ(w.costs.height(), c.height) << c.typed;
  }
  desktop.messages.clear();
  window.nodeCount.setText("60");  // from a command, while the focus is elsewhere
  window.nodeCount.enter();
  EXPECT_EQ(desktop.messageTexts(), Lines{kMessage});
  EXPECT_EQ(desktop.messages[0].caption, "Error");
  EXPECT_EQ(window.costs.rowCount(), 6);
}

// New restores the cells, empties the comment and keeps label editing as in every
// problem window (the typed window suite); here, the size, the report and the choices.
TEST_F(DistanceWindowTest, NewRestoresTheSizeEmptiesTheReportAndKeepsTheModelAndMatrix) {
  window.matrixGroup.setItemIndex(1);
  window.modelGroup.setItemIndex(2);
  // Eight nodes change both the row count and the grid height, so restoring either one alone would
  // fail the checks below.
  window.nodeCount.setText("8");
  window.resultMemo.setLines(Lines(55, "informe"));
  desktop.messageAnswers = {ui::MessageResult::Discard};  // the changed problem: No guardar
  window.newItem.click();
  EXPECT_EQ(window.nodeCount.text(), "5");
  EXPECT_EQ(window.costs.rowCount(), 6);
  EXPECT_EQ(window.costs.height(), 140);
  EXPECT_EQ(window.resultMemo.lines(), ResultLines({}));
  EXPECT_EQ(window.matrixGroup.itemIndex(), 1);
  EXPECT_EQ(window.modelGroup.itemIndex(), 2);
}

// Compares the saved bytes at fixed offsets. Texts longer than their field are cut: the count
// "100" is stored as "10", and the 24 digits typed into a cell keep their first 20, with length
// byte 0x14. The cells of all 50 nodes are written whatever the count, which is why (50, 50) is
// checked even for five nodes.
TEST_F(DistanceWindowTest, SaveWritesTheFixedRecord) {
  struct Case {
    int model, matrix;
    const char* nodes;
    // The literals are split so that a following digit is not read as part of the hex escape, and
    // they carry explicit lengths because they contain zero bytes. The second byte is 1 for matrix
    // index 0, as the file stores a symmetric flag and not the index.
    std::string fields;  // bytes 1271..1275
  } cases[] = {
      {0, 0, "5",
       std::string("\x00\x01\x01"
                   "5",
                   4) +
           '\0'},
      {2, 1, "12",
       std::string("\x02\x00\x02"
                   "12",
                   5)},
      {1, 0, "100",
       std::string("\x01\x01\x02"
                   "10",
                   5)},
  };
  for (const Case& c : cases) {
    auto& w = app.createForm<DistanceWindow>();
    w.modelGroup.setItemIndex(c.model);
    w.matrixGroup.setItemIndex(c.matrix);
    w.nodeCount.setText(c.nodes);
    w.costs.setCell(3, 2, "123456789012345678901234");
    desktop.fileAnswers = {path("red")};
    w.saveItem.click();
    std::string bytes = ReadAll(path("red.dis"));
    ASSERT_EQ(bytes.size(), 55897u) << c.nodes;
    EXPECT_EQ(bytes.substr(1271, 5), c.fields) << c.nodes;
    // 0x25 is 37, the length of the default comment including its final blank.
    EXPECT_EQ(bytes.substr(0, 38), "\x25" + EncodeWindows1252("Dentro de los algorimos de distancia "));
    EXPECT_EQ(bytes.substr(1276 + 1071, 2),
              "\x01"
              "A")
        << "cell (1, 0)";
    EXPECT_EQ(bytes.substr(1276 + 3 * 1071 + 2 * 21, 21),
              "\x14"
              "12345678901234567890")
        << "cell (3, 2)";
    EXPECT_EQ(bytes.substr(1276 + 50 * 1071 + 50 * 21, 2),
              "\x01"
              "0")
        << "cell (50, 50)";
  }
  ASSERT_FALSE(desktop.fileDialogs.empty());
  EXPECT_EQ(desktop.fileDialogs[0].options.filter, "Distancias|*.dis");
}

// The order matters because switching to symmetric copies the lower half over the upper one. If
// the stored cells came first, the "3" in (1, 2) would overwrite the stored "8" in (2, 1).
TEST_F(DistanceWindowTest, OpenFillsTheWindowInItsOrder) {
  DisFile file(7, 5, "3");  // a model above 2 is the last; any non-zero flag is "Simétrica"
  file.comment(0, "Red de prueba");
  file.network(3, "2");
  file.cell(1, 2, "3");
  file.cell(2, 1, "8");  // stored not symmetric: the cells come after the switch
  WriteAll(path("red.dis"), file.bytes);

  // The window has to start non-symmetric, or opening a symmetric file would not change the mode
  // and no copy would run.
  window.matrixGroup.setItemIndex(1);
  window.costs.setCell(1, 2, "4");
  window.costs.setCell(2, 1, "9");
  window.resultMemo.setLines(Lines(55, "informe anterior"));
  Lines cell21;  // the texts cell (2, 1) took, in order
  // Connected after the cells are prepared, so it records only what opening does: "4" from the
  // mirror copy, then "8" from the file. It captures a local by reference and is disconnected as
  // soon as the file is open.
  std::size_t spy = window.costs.cellChanged.connect([&](int col, int row) {
    if (col == 2 && row == 1) cell21.push_back(window.costs.cell(2, 1));
  });
  desktop.fileAnswers = {path("red.dis")};
  desktop.messageAnswers = {ui::MessageResult::Discard};  // the changed problem: No guardar
  window.openItem.click();
  window.costs.cellChanged.disconnect(spy);

  EXPECT_EQ(cell21, (Lines{"4", "8"})) << "the symmetric switch runs on the grid before the stored cells";
  EXPECT_EQ(window.modelGroup.itemIndex(), 2);
  EXPECT_EQ(window.matrixGroup.itemIndex(), 0);
  EXPECT_EQ(window.nodeCount.text(), "3");
  EXPECT_EQ(window.costs.rowCount(), 4);
  EXPECT_EQ(window.costs.height(), 100);
  EXPECT_EQ(window.costs.cell(1, 2), "3");
  EXPECT_EQ(window.costs.cell(4, 4), "") << "cells beyond the stored network are stored empty";
  EXPECT_EQ(window.commentMemo.line(0), "Red de prueba");
  EXPECT_EQ(window.resultMemo.lines(), ResultLines({})) << "no line of the earlier report stays, past 30 neither";
  EXPECT_EQ(desktop.messageTexts(), Lines{"¿Guardar los cambios del problema de distancia en redes?"});
  EXPECT_EQ(desktop.fileDialogs[0].options.filter, "Distancias|*.dis|Todos los archivos|*.*");
  EXPECT_EQ(desktop.fileDialogs[0].options.defaultExt, "dis");
}

// Sizes, cells hidden by them, labels and comment are checked over the four windows
// (the typed window suite); here, the model, the matrix mode and a mirrored label.
TEST_F(DistanceWindowTest, SavedProblemsOpenInAnotherWindowWithTheirModelAndMatrix) {
  window.matrixGroup.setItemIndex(1);
  window.modelGroup.setItemIndex(1);
  ui::TypeIntoCell(window.costs, 0, 2, "Sur");
  desktop.fileAnswers = {path("red")};
  window.saveClicked();

  auto& other = app.createForm<DistanceWindow>();
  desktop.fileAnswers = {path("red.dis")};
  other.openClicked();
  EXPECT_EQ(other.matrixGroup.itemIndex(), 1);
  EXPECT_EQ(other.modelGroup.itemIndex(), 1);
  EXPECT_EQ(other.costs.cell(2, 0), "Sur");
}

// The export's text is checked in distance_export_test.cpp; here, that it is
// written from what the window shows: the model chosen now, the comment, the grid at
// its size, the matrix mode and the last report.
std::string ExportOf(DistanceWindow& w) {
  TextReport report;
  distance::WriteDistanceReport(
      report, {distance::DistanceModel(w.modelGroup.itemIndex()),
               w.commentMemo.lines(),
               {w.costs.colCount(), w.costs.rowCount(), [&w](int col, int row) { return w.costs.cell(col, row); }},
               w.matrixGroup.itemIndex() == 0,
               w.resultMemo.lines()});
  return report.bytes();
}

TEST_F(DistanceWindowTest, ExportWritesWhatTheWindowShows) {
  desktop.fileAnswers = {path("informe")};
  window.exportTextItem.click();
  EXPECT_EQ(ReadAll(path("informe.txt")), ExportOf(window));

  window.matrixGroup.setItemIndex(1);
  window.modelGroup.setItemIndex(0);
  TypeNetwork(window, 3, true, {{1, 2, "2"}, {2, 3, "3"}, {1, 3, "10"}});
  ui::TypeIntoCell(window.costs, 2, 3, "\b");
  desktop.inputAnswers = {"1"};
  window.calculateButton.click();
  // The report in the memo is still that of the routes, so the title and the results of this
  // export belong to different models.
  window.modelGroup.setItemIndex(2);  // the export names the model chosen now
  desktop.fileAnswers = {path("rutas.txt")};
  window.exportButton.click();
  EXPECT_EQ(window.resultMemo.line(1), "desde: A");
  const std::string exported = ReadAll(path("rutas.txt"));
  EXPECT_EQ(exported, ExportOf(window));
  EXPECT_EQ(exported.substr(0, 22), "Viajante de Comercio\r\n");
}

// The lines of an export after "Matriz Simétrica" and its empty line.
Lines ResultPartOf(const std::string& exported) {
  const std::string start = "Matriz Sim\xE9trica\r\n\r\n";
  Lines lines;
  for (std::size_t at = exported.find(start) + start.size(); at < exported.size();) {
    const std::size_t end = exported.find("\r\n", at);
    lines.push_back(exported.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// The report of a large network is exported whole: a tree of 40 nodes lists all
// its 39 links after its length, a tour of 30 nodes ends with its cost. The lines of
// blanks that pad the tour's memo are written up to line 30, as always, and
// beyond it only before the cost.
TEST_F(DistanceWindowTest, ExportHoldsTheWholeReportOfALargeNetwork) {
  window.matrixGroup.setItemIndex(0);
  window.modelGroup.setItemIndex(1);
  window.nodeCount.setText("40");
  // A chain of links of 1.5, nothing else.
  for (int i = 1; i <= 40; ++i)
    for (int j = 1; j <= 40; ++j)
      if (i != j) window.costs.setCell(j, i, std::abs(i - j) == 1 ? "1.5" : "x");
  // The chain leaves only one possible tree, 39 links of 1.5, which add up to 58.5.
  window.calculateButton.click();
  desktop.fileAnswers = {path("arbol.txt")};
  window.exportTextItem.click();
  Lines tree = ResultPartOf(ReadAll(path("arbol.txt")));
  ASSERT_EQ(tree.size(), 41u);
  EXPECT_EQ(tree.front(), "Longitud del \xE1rbol: 58.5");
  // The memo has an empty line between the length and the first link that the export leaves out,
  // so exported line k matches memo line k + 1.
  for (int k = 1; k <= 39; ++k) EXPECT_EQ(tree[std::size_t(k)], EncodeWindows1252(window.resultMemo.line(k + 1))) << k;
  EXPECT_EQ(tree.back(), "");

  window.modelGroup.setItemIndex(2);
  window.nodeCount.setText("30");
  for (int i = 1; i <= 30; ++i)
    for (int j = 1; j <= 30; ++j)
      if (i != j) window.costs.setCell(j, i, std::to_string(std::abs(i - j)));
  // With the cost of a link equal to the distance between its node numbers, going from 1 to 30 and
  // back costs at least 29 + 29 = 58, the expected total.
  window.calculateButton.click();
  desktop.fileAnswers = {path("viaje.txt")};
  window.exportTextItem.click();
  const Lines tour = ResultPartOf(ReadAll(path("viaje.txt")));
  // The title, the blanks of line 1, 31 tour lines, the blanks of line 33, the cost, the end.
  ASSERT_EQ(tour.size(), 36u);
  EXPECT_EQ(tour[0], "Soluci\xF3n \xF3ptima o cercana al \xF3ptimo:");
  EXPECT_EQ(tour[1], kFiftyBlanks);
  EXPECT_EQ(tour[2], "A");
  EXPECT_EQ(tour[32], "A");
  EXPECT_EQ(tour[33], kFiftyBlanks);
  EXPECT_EQ(tour[34], "Costo= 58");
  EXPECT_EQ(tour[35], "");
}

}  // namespace
}  // namespace nodra
