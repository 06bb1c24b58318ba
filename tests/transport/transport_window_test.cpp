// The transportation window as a student uses it: typing under the cell rules, the
// size fields and their checks, Calculate into the solution grid and value, New, the
// grid's double click, ".trp" Save and Open with its Calculate, and the text export.
#include "transport/transport_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/layout_check.h"
#include "support/window_fixture.h"
#include "transport/transport_export.h"
#include "transport_desk.h"
#include "workspace/text_report.h"
#include "workspace/windows1252.h"

namespace nodra {
namespace {

using TransportWindowTest = testing::WindowTest<TransportWindow>;
using Lines = std::vector<std::string>;
using transport::testing::Words;

const char* const kOriginMessage = "El número de orígenes debe ser un número entre 2 y 50";
const char* const kDestinationMessage = "El número de destinos debe ser un número entre 2 y 50";
const char* const kMissingAmounts = "Falta ingresar demandas u ofertas";

// Calls f(col, row, text) for every cost of "3 2 7 6 / 7 5 2 3" (rows are origins,
// "_" an empty cell), at the grid cells of the routes.
template <class F>
void ForEachCost(const std::string& costs, F f) {
  int row = 2, col = 2;
  for (const std::string& w : Words(costs)) {
    if (w == "/") {
      ++row;
      col = 2;
      continue;
    }
    f(col++, row, w == "_" ? std::string() : w);
  }
}

// Types the sizes, the amounts (with label editing on, as they are headings) and the
// costs keystroke by keystroke; an empty cell is a backspace.
void TypeProblem(TransportWindow& w, const std::string& supplies, const std::string& demands,
                 const std::string& costs) {
  const Lines s = Words(supplies), d = Words(demands);
  for (ui::Edit* field : {&w.originCount, &w.destinationCount}) {
    field->enter();
    field->setText(std::to_string(field == &w.originCount ? s.size() : d.size()));
    field->exit();
  }
  w.editLabels.setChecked(true);
  auto type = [&w](int col, int row, const std::string& text) {
    ui::TypeIntoCell(w.costs, col, row, text.empty() ? "\b" : text);
  };
  for (std::size_t i = 0; i < s.size(); ++i) type(0, int(i) + 2, s[i]);
  for (std::size_t j = 0; j < d.size(); ++j) type(int(j) + 2, 0, d[j]);
  ForEachCost(costs, type);
}

// The shipments of the solution grid by rows as shown, "_" an empty cell.
std::string Shown(const ui::StringGrid& grid) {
  std::string text;
  for (int r = 1; r < grid.rowCount(); ++r) {
    if (r > 1) text += " / ";
    for (int c = 1; c < grid.colCount(); ++c) {
      if (c > 1) text += " ";
      text += grid.cell(c, r).empty() ? "_" : grid.cell(c, r);
    }
  }
  return text;
}

// A ".trp" file written byte by byte: comment, minimise flag, origin and destination
// counts, then the cells column by column (ASCII texts), with the default labels.
struct TrpFile {
  std::string bytes = std::string(55899, '\0');
  void text(std::size_t at, const std::string& t) {
    bytes[at] = char(t.size());
    bytes.replace(at + 1, t.size(), t);
  }
  TrpFile(std::uint8_t minimise, const std::string& origins, const std::string& destinations) {
    bytes[1271] = char(minimise);
    text(1272, origins);
    text(1275, destinations);
    cell(1, 0, "Demanda");
    cell(0, 1, "Oferta");
    for (int k = 2; k <= 50; ++k) {
      cell(1, k, "Orig " + std::to_string(k - 1));
      cell(k, 1, "Dest " + std::to_string(k - 1));
    }
  }
  void comment(int line, const std::string& t) { text(41 * std::size_t(line), t); }
  void cell(int col, int row, const std::string& t) { text(1278 + 1071 * std::size_t(col) + 21 * std::size_t(row), t); }
  void problem(const std::string& supplies, const std::string& demands, const std::string& costs) {
    const Lines s = Words(supplies), d = Words(demands);
    for (std::size_t i = 0; i < s.size(); ++i) cell(0, int(i) + 2, s[i]);
    for (std::size_t j = 0; j < d.size(); ++j) cell(int(j) + 2, 0, d[j]);
    ForEachCost(costs, [this](int col, int row, const std::string& t) { cell(col, row, t); });
  }
};

const char* const kExampleSupplies = "20 30 25";
const char* const kExampleDemands = "10 25 20 20";
const char* const kExampleCosts = "3 2 7 6 / 7 5 2 3 / 2 5 4 5";

TEST_F(TransportWindowTest, TypedCellsFollowTheRuleOfTheirClass) {
  struct Case {
    int col, row;
    const char* keys;
    const char* kept;
    bool paste = false;
  } cases[] = {
      // costs
      {2, 2, "5", "5"},
      {3, 4, "12.75", "12.75"},
      {2, 2, "7.", "7."},
      {2, 2, ".", "."},
      {2, 2, "x", "x"},
      {2, 2, "X", ""},
      {2, 2, "xx", ""},
      {2, 2, "-", ""},
      {2, 2, "-3", "3"},
      {2, 2, "abc", ""},
      {2, 2, "-3", "", true},
      // demands and supplies
      {3, 0, "25", "25"},
      {3, 0, "x", ""},
      {3, 0, "-1", "1"},
      {0, 3, "30", "30"},
      {0, 3, "x", ""},
      {0, 3, "1,5", "1.5"},  // a decimal comma is the point
      {0, 3, "1,5,", ""},    // a second one is no number: the cell is emptied
      // labels take any text
      {3, 1, "Lima", "Lima"},
      {1, 3, "-x", "-x"},
      {1, 3, "Orig Ñ", "Orig Ñ"},
  };
  for (const Case& c : cases) {
    auto& w = app.createForm<TransportWindow>();
    w.editLabels.setChecked(true);  // amounts and labels are headings otherwise
    if (c.paste)
      ui::PasteIntoCell(w.costs, c.col, c.row, c.keys);
    else
      ui::TypeIntoCell(w.costs, c.col, c.row, c.keys);
    EXPECT_EQ(w.costs.cell(c.col, c.row), c.kept) << c.col << "," << c.row << " " << c.keys;
  }
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(TransportWindowTest, EditingACornerCellRestoresAllFour) {
  for (auto [col, row] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
    auto& w = app.createForm<TransportWindow>();
    w.editLabels.setChecked(true);
    w.costs.setCell(0, 0, "a");
    w.costs.setCell(1, 1, "b");
    w.costs.setCell(1, 0, "c");
    w.costs.setCell(0, 1, "d");
    ui::TypeIntoCell(w.costs, col, row, "Ofe");
    EXPECT_EQ(w.costs.cell(0, 0), "") << col << "," << row;
    EXPECT_EQ(w.costs.cell(1, 1), "") << col << "," << row;
    EXPECT_EQ(w.costs.cell(1, 0), "Demanda") << col << "," << row;
    EXPECT_EQ(w.costs.cell(0, 1), "Oferta") << col << "," << row;
  }
}

TEST_F(TransportWindowTest, CalculateShowsTheShipmentsAndTheirValue) {
  struct Case {
    const char* name;
    bool maximise;
    const char* supplies;
    const char* demands;
    const char* costs;
    const char* shipments;
    const char* value;
    const char* lastOrigin;       // label in column 0 of the solution grid's last row
    const char* lastDestination;  // label in row 0 of its last column
  } cases[] = {
      {"Minimise", false, kExampleSupplies, kExampleDemands, kExampleCosts, "_ 20 _ _ / _ _ 20 10 / 10 5 _ 10",
       "     205", "Orig 3", "Dest 4"},
      {"Maximise", true, kExampleSupplies, kExampleDemands, kExampleCosts, "_ _ 20 _ / 10 20 _ _ / _ 5 _ 20",
       "     435", "Orig 3", "Dest 4"},
      {"DummyDestinationTakesTheUnsentSupply", false, "30 20", "10 10 10", "1 2 3 / 4 5 6", "10 10 10 _ / _ _ _ 20",
       "      60", "Orig 2", "Dest 4"},
      {"DummyOriginSuppliesTheUnmetDemand", false, "10 10", "15 15", "1 2 / 2 1", "10 _ / _ 10 / 5 5", "      20",
       "Orig 3", "Dest 2"},
      {"ValueWithDecimals", false, "5 5", "5 5", "0.5 1 / 1 0.25", "5 _ / _ 5", "    3.75", "Orig 2", "Dest 2"},
      // The penalty of a forbidden route (largest cost + 100) is cheaper than the
      // two routes of 200 that avoid it; the window still finds the feasible plan.
      {"MinimiseBeyondThePenalty", false, "10 10", "10 10", "x 200 / 200 0", "_ 10 / 10 _", "    4000", "Orig 2",
       "Dest 2"},
      {"MaximiseAgainstAForbiddenRoute", true, "10 10", "10 10", "x 10 / 10 200", "_ 10 / 10 _", "     200", "Orig 2",
       "Dest 2"},
      // Amounts beyond the reach of the perturbation in stored reals.
      {"LargeAmountsEnd", false, "200000 300000", "200000 300000", "1 2 / 3 4", "200000 _ / _ 300000", " 1400000",
       "Orig 2", "Dest 2"},
  };
  for (const Case& c : cases) {
    auto& w = app.createForm<TransportWindow>();
    if (c.maximise) w.maximize.click();
    TypeProblem(w, c.supplies, c.demands, c.costs);
    w.calculateButton.click();
    EXPECT_TRUE(desktop.messages.empty()) << c.name;
    EXPECT_EQ(Shown(w.solution), c.shipments) << c.name;
    EXPECT_EQ(w.value.caption(), c.value) << c.name;
    EXPECT_EQ(w.solution.cell(0, 1), "Orig 1") << c.name;
    EXPECT_EQ(w.solution.cell(1, 0), "Dest 1") << c.name;
    EXPECT_EQ(w.solution.cell(0, w.solution.rowCount() - 1), c.lastOrigin) << c.name;
    EXPECT_EQ(w.solution.cell(w.solution.colCount() - 1, 0), c.lastDestination) << c.name;
    EXPECT_EQ(w.solution.width(), w.costs.width()) << c.name;
    EXPECT_EQ(w.solution.height(), w.costs.height()) << c.name;
  }
}

TEST_F(TransportWindowTest, StepsShowTheLastCalculation) {
  auto& w = app.createForm<TransportWindow>();
  EXPECT_EQ(w.stepsDocument().message(), "Todavía no hay pasos que mostrar: calcule el problema primero.");
  TypeProblem(w, kExampleSupplies, kExampleDemands, kExampleCosts);
  w.calculateButton.click();
  w.costs.setCell(2, 2, "1");  // changed afterwards: the steps stay those calculated
  const StepsDocument steps = w.stepsDocument();
  ASSERT_EQ(steps.stepCount(), 6);
  EXPECT_EQ(steps.stepTitle(0), "Tabla de transporte");
  EXPECT_EQ(steps.step(5).blocks[1].text, "Costo total: 205");
  EXPECT_EQ(steps.step(0).blocks[0].table.rows[1][1].text, "3");

  w.costs.setCell(0, 2, "0");  // refused: no steps
  w.calculateButton.click();
  EXPECT_FALSE(w.stepsDocument().message().empty());
  w.costs.setCell(0, 2, "20");
  w.calculateButton.click();
  EXPECT_TRUE(w.stepsDocument().message().empty());
  desktop.messageAnswers = {ui::MessageResult::Discard};  // the changed problem: No guardar
  w.newItem.click();
  EXPECT_FALSE(w.stepsDocument().message().empty());
}

TEST_F(TransportWindowTest, TheDiagramFollowsTheGridThenShowsTheCalculation) {
  auto& w = app.createForm<TransportWindow>();
  TypeProblem(w, kExampleSupplies, kExampleDemands, kExampleCosts);
  NetworkDiagram typed = w.networkDiagram(-1);
  ASSERT_EQ(typed.nodes.size(), 7u);
  EXPECT_EQ(typed.arcs.size(), 12u);
  EXPECT_EQ(typed.arcs[0].text, "3");
  w.costs.setCell(2, 2, "x");  // a later change of the grid shows at once
  EXPECT_EQ(w.networkDiagram(-1).arcs.size(), 11u);
  w.costs.setCell(2, 2, "3");
  w.calculateButton.click();
  const NetworkDiagram solved = w.networkDiagram(-1);
  EXPECT_EQ(solved.title, "Costo total: 205");
  EXPECT_EQ(w.networkDiagram(2).title, "Iteración 1");
}

TEST_F(TransportWindowTest, MovingAnOriginRowCarriesItsSupplyLabelAndCosts) {
  auto& w = app.createForm<TransportWindow>();
  TypeProblem(w, kExampleSupplies, kExampleDemands, kExampleCosts);
  w.costs.moveRow(2, 4);
  const Lines rows[] = {
      {"30", "Orig 2", "7", "5", "2", "3"}, {"25", "Orig 3", "2", "5", "4", "5"}, {"20", "Orig 1", "3", "2", "7", "6"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 6; ++c) EXPECT_EQ(w.costs.cell(c, r + 2), rows[r][c]) << c << "," << r + 2;
  w.calculateButton.click();
  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_EQ(w.value.caption(), "     205") << "the same problem in another order";
  EXPECT_EQ(w.solution.cell(0, 1), "Orig 2");
  EXPECT_EQ(w.solution.cell(0, 3), "Orig 1");
}

TEST_F(TransportWindowTest, ADummyTakesItsLabelAndCostsFromTheCellsPastTheVisibleGrid) {
  // Typed while the grid still showed a third origin and a fourth destination.
  window.originCount.setText("3");
  window.editLabels.setChecked(true);
  ui::TypeIntoCell(window.costs, 5, 1, "Sin enviar");
  ui::TypeIntoCell(window.costs, 1, 4, "Faltante");
  ui::TypeIntoCell(window.costs, 2, 4, "9");
  ui::TypeIntoCell(window.costs, 3, 4, "0");

  TypeProblem(window, "30 20", "10 10 10", "1 2 3 / 4 5 6");
  window.calculateItem.click();  // Ctrl+C
  EXPECT_EQ(window.solution.colCount(), 5);
  EXPECT_EQ(window.solution.rowCount(), 3);
  EXPECT_EQ(window.solution.cell(4, 0), "Sin enviar");
  EXPECT_EQ(Shown(window.solution), "10 10 10 _ / _ _ _ 20");

  // Demand above supply: origin 3 ships at the costs of row 4, which make destination 2 its own.
  TypeProblem(window, "5 5", "10 15", "1 2 / 4 5");
  window.calculateButton.click();
  EXPECT_EQ(window.solution.rowCount(), 4);
  EXPECT_EQ(window.solution.cell(0, 3), "Faltante");
  EXPECT_EQ(Shown(window.solution), "5 _ / 5 _ / _ 15");
  EXPECT_EQ(window.value.caption(), "      25");
  EXPECT_EQ(window.costs.rowCount(), 4) << "the dummy never changes the grid";
  EXPECT_EQ(window.costs.cell(2, 4), "9");
}

TEST_F(TransportWindowTest, MissingAmountsAreReportedAndNothingChanges) {
  struct Case {
    const char* supplies;
    const char* demands;
  } cases[] = {{"0 20", "10 10"}, {"10 10", "20 _"}, {"10 x", "10 10"}, {"_ _", "_ _"}};
  for (const Case& c : cases) {
    auto& w = app.createForm<TransportWindow>();
    TypeProblem(w, "10 10", "10 10", "1 2 / 2 1");
    w.calculateButton.click();
    ASSERT_EQ(Shown(w.solution), "10 _ / _ 10");
    desktop.messages.clear();
    TypeProblem(w, c.supplies, c.demands, "1 _ / 2 1");
    w.calculateButton.click();
    ASSERT_EQ(desktop.messages.size(), 1u) << c.supplies << " | " << c.demands;
    EXPECT_EQ(desktop.messages[0].text, kMissingAmounts);
    EXPECT_EQ(desktop.messages[0].caption, "Error");
    EXPECT_EQ(desktop.messages[0].buttons, ui::MessageButtons::Ok);
    EXPECT_EQ(Shown(w.solution), "10 _ / _ 10");
    EXPECT_EQ(w.value.caption(), "      20");
    EXPECT_TRUE(w.editLabels.checked()) << "label editing stays on";
    EXPECT_EQ(w.costs.cell(3, 2), "") << "no cost is marked forbidden";
  }
}

TEST_F(TransportWindowTest, AnInfeasibleProblemIsReportedAndTheEarlierResultGoes) {
  TypeProblem(window, "10 10", "10 10", "1 2 / 2 1");
  window.calculateButton.click();
  ASSERT_EQ(window.value.caption(), "      20");
  TypeProblem(window, "10 10 5", "10 15", "x _ / 1 1 / x x");
  window.calculateButton.click();
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, "Este problema es infactible");
  EXPECT_EQ(desktop.messages[0].caption, "No hay solución");
  EXPECT_EQ(desktop.messages[0].buttons, ui::MessageButtons::Ok);
  EXPECT_EQ(desktop.messages[0].icon, ui::MessageIcon::None);
  EXPECT_EQ(window.costs.cell(3, 2), "x") << "an empty cost is a forbidden route";
  EXPECT_EQ(window.solution.colCount(), 3) << "sized before solving";
  EXPECT_EQ(window.solution.rowCount(), 4);
  // A problem without a solution shows none: the earlier result was of another problem.
  EXPECT_EQ(Shown(window.solution), "_ _ / _ _ / _ _") << "no earlier cell stays";
  EXPECT_EQ(window.solution.cell(1, 0), "") << "nor an earlier label";
  EXPECT_EQ(window.value.caption(), "");
  EXPECT_FALSE(window.resultsOutOfDate()) << "the infeasible problem is the one calculated";
  EXPECT_FALSE(window.editLabels.checked()) << "label editing ends whatever the outcome";
  EXPECT_EQ(window.costs.fixedCols(), 2);
  EXPECT_EQ(window.costs.fixedRows(), 2);
}

TEST_F(TransportWindowTest, SizesAreCheckedWhenTheFieldsAreLeft) {
  struct Case {
    bool origins;  // else destinations
    const char* typed;
    const char* message;
    const char* text;  // the field afterwards
    int count;         // RowCount for origins, ColCount for destinations
  } cases[] = {
      {true, "2", nullptr, "2", 4},
      {true, "48", nullptr, "48", 50},
      {true, "49", kOriginMessage, "4", 6},
      {true, "1", kOriginMessage, "4", 6},
      {true, "0", kOriginMessage, "4", 6},
      {true, "abc", nullptr, "abc", 6},
      {false, "2", nullptr, "2", 4},
      {false, "48", nullptr, "48", 50},
      {false, "49", kDestinationMessage, "4", 6},
      {false, "-1", kDestinationMessage, "4", 6},
      {false, "abc", nullptr, "abc", 6},
  };
  for (const Case& c : cases) {
    auto& w = app.createForm<TransportWindow>();
    ui::Edit& field = c.origins ? w.originCount : w.destinationCount;
    desktop.messages.clear();
    field.enter();
    std::string typed;
    for (char key : std::string(c.typed)) field.setText(typed += key);
    field.exit();
    EXPECT_EQ(desktop.messageTexts(), c.message ? Lines{c.message} : Lines{}) << c.typed;
    if (c.message) {
      EXPECT_EQ(desktop.messages.at(0).caption, "Error");
    }
    EXPECT_EQ(field.text(), c.text) << c.typed;
    EXPECT_EQ(c.origins ? w.costs.rowCount() : w.costs.colCount(), c.count) << c.typed;
    EXPECT_EQ(c.origins ? w.costs.colCount() : w.costs.rowCount(), 6) << c.typed;
    EXPECT_EQ(w.costs.width(), 352) << "the grid keeps its pixels";
    EXPECT_EQ(w.costs.height(), 144);
  }
}

TEST_F(TransportWindowTest, ScrollBarsComeAfterTheChecksAndStay) {
  auto leave = [](ui::Edit& field, const std::string& text) {
    field.enter();
    field.setText(text);
    field.exit();
  };
  EXPECT_EQ(window.costs.scrollBars(), ui::ScrollBars::None);
  window.destinationCount.setText("3");  // not left yet
  leave(window.originCount, "3");
  EXPECT_EQ(window.costs.scrollBars(), ui::ScrollBars::None) << "5 x 5 cells";
  leave(window.originCount, "4");
  EXPECT_EQ(window.costs.scrollBars(), ui::ScrollBars::Both) << "six rows";
  leave(window.originCount, "2");
  EXPECT_EQ(window.costs.scrollBars(), ui::ScrollBars::Both) << "never removed";

  auto& other = app.createForm<TransportWindow>();
  other.originCount.setText("3");
  leave(other.destinationCount, "2");
  EXPECT_EQ(other.costs.scrollBars(), ui::ScrollBars::Both) << "leaving the destinations, whatever the size";

  auto& refused = app.createForm<TransportWindow>();
  refused.destinationCount.setText("3");
  leave(refused.originCount, "1");
  EXPECT_EQ(refused.originCount.text(), "4");
  EXPECT_EQ(refused.costs.scrollBars(), ui::ScrollBars::Both) << "after the default came back";
}

TEST_F(TransportWindowTest, SizesStillOutsideTheRangeAreRefusedAtCalculate) {
  struct Case {
    const char* origins;
    const char* destinations;
    Lines messages;  // none: calculated with the counts the grid has
    const char* originsAfter;
    const char* destinationsAfter;
  } cases[] = {
      {"49", "2", {kOriginMessage}, "4", "2"},
      {"2", "60", {kDestinationMessage}, "2", "4"},
      {"49", "99", {kOriginMessage, kDestinationMessage}, "4", "4"},
      {"1", "2", {kOriginMessage}, "4", "2"},
      {"abc", "2", {}, "abc", "2"},  // a text that does not parse keeps the grid
  };
  for (const Case& c : cases) {
    auto& w = app.createForm<TransportWindow>();
    TypeProblem(w, "10 10", "10 10", "1 2 / 2 1");
    w.calculateButton.click();
    desktop.messages.clear();
    w.originCount.setText(c.origins);  // typed, the focus still in the field
    w.destinationCount.setText(c.destinations);
    w.costs.setCell(2, 2, "");  // a Calculate would mark it forbidden
    w.calculateButton.click();
    EXPECT_EQ(desktop.messageTexts(), c.messages) << c.origins << " " << c.destinations;
    for (const auto& m : desktop.messages) EXPECT_EQ(m.caption, "Error");
    EXPECT_EQ(w.originCount.text(), c.originsAfter);
    EXPECT_EQ(w.destinationCount.text(), c.destinationsAfter);
    if (c.messages.empty()) {
      EXPECT_EQ(Shown(w.solution), "_ 10 / 10 _");
      continue;
    }
    EXPECT_EQ(w.costs.cell(2, 2), "") << "nothing read";
    EXPECT_EQ(Shown(w.solution), "10 _ / _ 10");
    EXPECT_EQ(w.value.caption(), "      20");
    EXPECT_EQ(w.costs.rowCount(), std::stoi(c.originsAfter) + 2);
    EXPECT_EQ(w.costs.colCount(), std::stoi(c.destinationsAfter) + 2);
  }
}

// New restores the cells, empties the comment and keeps label editing as in every
// problem window (the typed window suite); here, the results, sizes and objective.
TEST_F(TransportWindowTest, NewEmptiesTheResultsRestoresTheSizesAndKeepsTheObjective) {
  window.maximize.click();
  TypeProblem(window, kExampleSupplies, kExampleDemands, kExampleCosts);
  window.calculateButton.click();
  ASSERT_EQ(window.value.caption(), "     435");
  window.solution.setCell(50, 50, "1");

  desktop.messageAnswers = {ui::MessageResult::Discard};  // the changed problem: No guardar
  window.newButton.click();
  EXPECT_EQ(window.value.caption(), "");
  for (int c = 0; c <= 50; ++c)
    for (int r = 0; r <= 50; ++r) ASSERT_EQ(window.solution.cell(c, r), "") << c << ", " << r;
  EXPECT_EQ(window.originCount.text(), "4");
  EXPECT_EQ(window.destinationCount.text(), "4");
  EXPECT_EQ(window.costs.colCount(), 6);
  EXPECT_EQ(window.costs.rowCount(), 6);
  EXPECT_TRUE(window.maximize.checked()) << "New keeps the objective";
}

TEST_F(TransportWindowTest, DoubleClickOnTheGridAsksThenRestoresTheDefaultsAsOneStep) {
  window.costs.setCell(40, 30, "7");  // beyond the grid's counts, as a larger size left it
  window.costs.setCell(1, 0, "");
  TypeProblem(window, "10 10", "10 10", "1 2 / 2 1");
  ui::TypeIntoCell(window.costs, 1, 2, "Rosario");
  const UndoHistory::State typed = window.problemState();
  const std::string undoBefore = window.undoItem.caption();

  // No (and a question closed without an answer) leaves everything as it was.
  for (ui::MessageResult answer : {ui::MessageResult::No, ui::MessageResult::Cancel}) {
    desktop.messageAnswers = {answer};
    window.costs.dblClick();
    EXPECT_EQ(*window.problemState(), *typed);
    EXPECT_EQ(window.undoItem.caption(), undoBefore) << "no step recorded";
  }
  ASSERT_EQ(desktop.messages.size(), 2u);
  EXPECT_EQ(desktop.messages[0].text, "¿Borrar todos los datos del problema?");
  EXPECT_EQ(desktop.messages[0].caption, "Nodra");
  EXPECT_EQ(desktop.messages[0].buttons, ui::MessageButtons::YesNo);
  EXPECT_EQ(desktop.messages[0].icon, ui::MessageIcon::Question);

  desktop.messageAnswers = {ui::MessageResult::Yes};
  window.costs.dblClick();
  const struct {
    int col, row;
    const char* text;
  } cells[] = {{1, 0, "Demanda"},  {0, 1, "Oferta"}, {1, 2, "Orig 1"}, {2, 1, "Dest 1"}, {0, 2, "0"},
               {2, 0, "0"},        {2, 2, "0"},      {3, 2, "0"},      {40, 30, "0"},    {1, 50, "Orig 49"},
               {50, 1, "Dest 49"}, {50, 50, "0"},    {0, 0, ""},       {1, 1, ""}};
  for (const auto& c : cells) EXPECT_EQ(window.costs.cell(c.col, c.row), c.text) << c.col << "," << c.row;
  EXPECT_EQ(window.originCount.text(), "2") << "the sizes stay";
  EXPECT_EQ(window.costs.rowCount(), 4);
  EXPECT_EQ(window.undoItem.caption(), "&Deshacer valores iniciales");
  window.undoItem.click();  // one step brings the whole problem back
  EXPECT_EQ(*window.problemState(), *typed);
}

TEST_F(TransportWindowTest, SaveWritesTheFixedRecord) {
  struct Case {
    bool maximise;
    const char* origins;
    const char* destinations;
    std::string fields;  // bytes 1271..1277
  } cases[] = {
      {false, "4", "4",
       std::string("\x01\x01"
                   "4\0\x01"
                   "4\0",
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
    auto& w = app.createForm<TransportWindow>();
    if (c.maximise) w.maximize.click();
    w.originCount.setText(c.origins);
    w.destinationCount.setText(c.destinations);
    ui::TypeIntoCell(w.costs, 2, 3, "7");
    w.costs.setCell(4, 2, "123456789012345678901234");
    desktop.fileAnswers = {path("problema")};
    w.saveItem.click();
    const std::string bytes = ReadAll(path("problema.trp"));
    ASSERT_EQ(bytes.size(), 55899u) << c.origins;
    EXPECT_EQ(bytes.substr(1271, 7), c.fields) << c.origins;
    EXPECT_EQ(bytes.substr(0, 33), "\x20" + EncodeWindows1252("En el problema de Transporte se "));
    EXPECT_EQ(bytes.substr(3483, 2),
              "\x01"
              "7")
        << "cell (2, 3)";
    EXPECT_EQ(bytes.substr(1278, 1), std::string(1, '\0')) << "the empty corner cell";
    EXPECT_EQ(bytes.substr(1278 + 1071, 8),
              "\x07"
              "Demanda")
        << "cell (1, 0)";
    EXPECT_EQ(bytes.substr(1278 + 21, 7),
              "\x06"
              "Oferta")
        << "cell (0, 1)";
    EXPECT_EQ(bytes.substr(1278 + 1071 + 2 * 21, 7),
              "\x06"
              "Orig 1")
        << "cell (1, 2)";
    EXPECT_EQ(bytes.substr(1278 + 4 * 1071 + 2 * 21, 21),
              "\x14"
              "12345678901234567890")
        << "cell (4, 2)";
    EXPECT_EQ(bytes.substr(1278 + 50 * 1071 + 50 * 21, 2),
              "\x01"
              "0")
        << "cell (50, 50)";
  }
  ASSERT_FALSE(desktop.fileDialogs.empty());
  EXPECT_EQ(desktop.fileDialogs[0].options.filter, "Transporte|*.trp|Todos los archivos|*.*");
  EXPECT_EQ(desktop.fileDialogs[0].options.defaultExt, "trp");
}

TEST_F(TransportWindowTest, OpenFillsTheWindowAndCalculatesAtOnce) {
  struct Case {
    const char* name;
    TrpFile file;
    const char* supplies;
    const char* demands;
    const char* costs;
    bool minimise;
    const char* shipments;
    const char* value;
    std::optional<std::string> message;
  } cases[] = {
      {"Minimise", TrpFile(1, "3", "4"), kExampleSupplies, kExampleDemands, kExampleCosts, true,
       "_ 20 _ _ / _ _ 20 10 / 10 5 _ 10", "     205", std::nullopt},
      {"Maximise", TrpFile(0, "3", "4"), kExampleSupplies, kExampleDemands, kExampleCosts, false,
       "_ _ 20 _ / 10 20 _ _ / _ 5 _ 20", "     435", std::nullopt},
      {"AnyNonZeroFlagMinimises", TrpFile(7, "2", "2"), "10 10", "10 10", "1 2 / 2 1", true, "10 _ / _ 10", "      20",
       std::nullopt},
      // A negative number, which typing cannot enter, is an ordinary cheap route, also
      // when some other route is forbidden.
      {"NegativeCostIsARoute", TrpFile(1, "2", "2"), "10 10", "10 10", "2 -5 / 0 2", true, "_ 10 / 10 _", "     -50",
       std::nullopt},
      {"NegativeCostBesideAForbiddenRoute", TrpFile(1, "2", "3"), "10 10", "10 5 5", "-5 1 x / 1 1 1", true,
       "10 _ _ / _ 5 5", "     -40", std::nullopt},
      {"MissingAmounts", TrpFile(1, "2", "2"), "10 0", "10 10", "1 2 / 2 1", true, "", "", kMissingAmounts},
      {"StoredSizeAboveFortyEight", TrpFile(1, "99", "2"), "10 10", "10 10", "1 2 / 2 1", true, "", "", kOriginMessage},
  };
  for (Case& c : cases) {
    auto& w = app.createForm<TransportWindow>();
    c.file.comment(0, "Problema guardado");
    c.file.problem(c.supplies, c.demands, c.costs);
    WriteAll(path("problema.trp"), c.file.bytes);
    if (c.minimise) w.maximize.click();
    w.editLabels.setChecked(true);
    desktop.messages.clear();
    desktop.fileAnswers = {path("problema.trp")};
    const bool asks = w.problemChanged();  // the objective chosen: No guardar
    if (asks) desktop.messageAnswers = {ui::MessageResult::Discard};
    w.openItem.click();
    if (asks) {
      ASSERT_FALSE(desktop.messages.empty()) << c.name;
      EXPECT_EQ(desktop.messages[0].buttons, ui::MessageButtons::SaveDiscardCancel) << c.name;
      desktop.messages.erase(desktop.messages.begin());
    }
    EXPECT_EQ(w.minimize.checked(), c.minimise) << c.name;
    EXPECT_NE(w.minimize.checked(), w.maximize.checked()) << c.name;
    EXPECT_EQ(w.commentMemo.line(0), "Problema guardado") << c.name << ": loaded, whether it calculates or not";
    EXPECT_EQ(desktop.messageTexts(), c.message ? Lines{*c.message} : Lines{}) << c.name;
    if (c.message) continue;
    EXPECT_EQ(Shown(w.solution), c.shipments) << c.name;
    EXPECT_EQ(w.value.caption(), c.value) << c.name;
    EXPECT_FALSE(w.editLabels.checked()) << c.name;
  }
  EXPECT_EQ(desktop.fileDialogs[0].options.filter, "Transporte|*.trp|Todos los archivos|*.*");
  EXPECT_EQ(desktop.fileDialogs[0].options.defaultExt, "trp");
}

// Sizes, cells hidden by them, labels and comment are checked over the four windows
// (the typed window suite); here, the objective and the Calculate at Open.
TEST_F(TransportWindowTest, SavedProblemsOpenInAnotherWindowWithTheirObjectiveAndSolution) {
  window.maximize.click();
  TypeProblem(window, "20 30", "25 25", "1 2 / 9 1");
  desktop.fileAnswers = {path("problema")};
  window.saveClicked();

  auto& other = app.createForm<TransportWindow>();
  desktop.fileAnswers = {path("problema.trp")};
  other.openClicked();
  EXPECT_TRUE(other.maximize.checked());
  EXPECT_EQ(Shown(other.solution), "_ 20 / 25 5");
  EXPECT_EQ(other.value.caption(), "     270");
}

// The export's text is checked in transport_export_test.cpp; here, that it is
// written from what the window shows: the comment, the objective as chosen now, both
// grids and the value, also when the objective changed after the calculation.
std::string ExportOf(TransportWindow& w) {
  auto reader = [](const ui::StringGrid& g) { return [&g](int c, int r) { return g.cell(c, r); }; };
  TextReport report;
  transport::WriteTransportReport(report, {w.commentMemo.lines(),
                                           w.maximize.checked() ? Objective::Maximize : Objective::Minimize,
                                           {w.costs.colCount(), w.costs.rowCount(), reader(w.costs)},
                                           {w.solution.colCount(), w.solution.rowCount(), reader(w.solution)},
                                           w.value.caption(),
                                           w.dummyNote.visible() ? w.dummyNote.text() : std::string()});
  return report.bytes();
}

TEST_F(TransportWindowTest, ExportWritesWhatTheWindowShows) {
  desktop.fileAnswers = {path("nuevo")};
  window.exportTextItem.click();
  EXPECT_EQ(ReadAll(path("nuevo.txt")), ExportOf(window));

  window.maximize.click();
  TypeProblem(window, kExampleSupplies, kExampleDemands, kExampleCosts);
  window.calculateButton.click();
  window.commentMemo.setLines({"Una línea"});
  window.minimize.click();  // chosen after the calculation
  desktop.fileAnswers = {path("informe.txt")};
  window.exportButton.click();
  EXPECT_EQ(window.value.caption(), "     435");
  EXPECT_EQ(ReadAll(path("informe.txt")), ExportOf(window));
}

// What a new window shows is a row of the design table; here, how its objective
// buttons behave.
TEST_F(TransportWindowTest, TheObjectiveButtonsExcludeEachOther) {
  window.maximize.click();
  EXPECT_FALSE(window.minimize.checked());
  window.minimize.click();
  EXPECT_FALSE(window.maximize.checked());
}

TEST_F(TransportWindowTest, ControlsStayApartInsideTheClientArea) {
  for (const char* size : {"2", "4", "48"}) {
    window.originCount.setText(size);
    window.destinationCount.setText(size);
    for (int k = 2; k <= 49; ++k) {
      window.costs.setCell(0, k, "1");
      window.costs.setCell(k, 0, "1");
    }
    window.calculateButton.click();
    ASSERT_TRUE(desktop.messages.empty()) << size;
    std::vector<const ui::Control*> controls;
    for (const ui::Component* c : window.children())
      if (auto* control = dynamic_cast<const ui::Control*>(c)) {
        EXPECT_GT(control->width(), 0) << control->name();
        EXPECT_GT(control->height(), 0) << control->name();
        controls.push_back(control);
      }
    testing::ExpectApartInsideTheClientArea(window, controls, std::string("at ") + size);
  }
  for (const ui::RadioButton* b : {&window.minimize, &window.maximize}) {
    EXPECT_LE(b->left() + b->width(), window.objectiveBox.width()) << b->name();
    EXPECT_LE(b->top() + b->height(), window.objectiveBox.height()) << b->name();
  }
  EXPECT_LE(window.minimize.left() + window.minimize.width(), window.maximize.left());
}

}  // namespace
}  // namespace nodra

namespace nodra {
namespace {

// A 3 x 4 problem that once had a fifth destination: the costs typed in that column
// stay in the grid, hidden, and the dummy destination the unequal totals need reads
// them. The plan pays them as the grid holds them (480; 440 with that column at 0,
// both checked with a min-cost flow by hand), and the results say where they come
// from, on the screen, in the export and in the command line's export alike.
TEST_F(TransportWindowTest, ADummyTakingHiddenCostsOtherThanZeroIsNamedUnderTheValue) {
  TypeProblem(window, "40 30 30", "20 25 15 20 10", "8 9 10 9 100 / 7 3 5 8 100 / 6 8 4 7 0");
  window.destinationCount.enter();
  window.destinationCount.setText("4");
  window.destinationCount.exit();
  window.calculateButton.click();
  ASSERT_TRUE(desktop.messages.empty()) << desktop.messages[0].text;
  const std::string said = "El destino ficticio toma sus costos de la columna oculta 6 (Dest 5): 100, 100, 0.";
  EXPECT_EQ(window.value.caption(), "     480");
  EXPECT_EQ(window.solution.cell(5, 0), "Dest 5") << "the dummy's column";
  EXPECT_EQ(window.solution.cell(5, 3), "20") << "the unsent supply where its cost is 0";
  EXPECT_TRUE(window.dummyNote.visible());
  EXPECT_EQ(window.dummyNote.lines(), Lines{said}) << "one line, wrapped on the screen only";

  desktop.fileAnswers = {path("oculta")};
  window.exportTextItem.click();
  const std::string exported = ReadAll(path("oculta.txt"));
  const std::string ending = "Valor:      480\r\n\r\n" + EncodeWindows1252(said) + "\r\n\r\n";
  ASSERT_GE(exported.size(), ending.size());
  EXPECT_EQ(exported.substr(exported.size() - ending.size()), ending);

  // The document alone (the command line's --resolver) says the same.
  desktop.fileAnswers = {path("oculta.trp")};
  window.saveItem.click();
  TransportDocument document;
  ASSERT_TRUE(document.open(path("oculta.trp")));
  EXPECT_EQ(document.exportReport().bytes(), exported);

  // The hidden column put back to 0: the usual dummy, nothing to say.
  window.destinationCount.setText("5");
  ui::TypeIntoCell(window.costs, 6, 2, "0");
  ui::TypeIntoCell(window.costs, 6, 3, "0");
  window.destinationCount.setText("4");
  window.calculateButton.click();
  EXPECT_EQ(window.value.caption(), "     440");
  EXPECT_FALSE(window.dummyNote.visible());
  desktop.fileAnswers = {path("cero")};
  window.exportTextItem.click();
  const std::string plain = ReadAll(path("cero.txt"));
  EXPECT_EQ(plain.substr(plain.size() - 19), "Valor:      440\r\n\r\n");

  // Abrir calculates the file, sentence included; its Undo takes the sentence away
  // with the rest of that file's results.
  desktop.fileAnswers = {path("oculta.trp")};
  desktop.messageAnswers = {ui::MessageResult::Discard};  // the changes since it was saved
  window.openItem.click();
  EXPECT_EQ(window.value.caption(), "     480");
  EXPECT_EQ(window.dummyNote.text(), said);
  EXPECT_TRUE(window.dummyNote.visible());
  window.undoItem.click();
  EXPECT_EQ(window.value.caption(), "");
  EXPECT_FALSE(window.dummyNote.visible());
}

}  // namespace
}  // namespace nodra
