/*
 * Drives the flow window as a user would, through cells, buttons and menu items, and checks its
 * report, steps, diagram, message boxes and saved files. The fixture supplies the window and a
 * desktop that records the messages shown and answers file dialogs. Cells are addressed column
 * first, so the arc from node i to node j is typed at (j, i), while row 0 and column 0 hold the
 * labels. Calculate is what replaces the report and the steps; a refused or failed one leaves the
 * earlier report in place. Messages pile up on the desktop, so a test that counts them after an
 * earlier one must clear them or include it in the count.
 */
#include "flow/flow_window.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "flow/flow_export.h"
#include "support/window_fixture.h"
#include "workspace/steps_document.h"
#include "workspace/text_report.h"
#include "workspace/windows1252.h"

namespace nodra {
namespace {

using FlowWindowTest = testing::WindowTest<FlowWindow>;
using Lines = std::vector<std::string>;

TEST_F(FlowWindowTest, TypedCapacitiesAreCalculatedFromTheMenuShortcut) {
  window.nodeCount.setText("2");
  ui::TypeIntoCell(window.capacities, 2, 1, "7");
  window.calculateItem.click();  // Ctrl+C
  EXPECT_EQ(window.resultMemo.lines(), (Lines{"Flujo Máximo = 7", "De  A a B:   7"}));
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(FlowWindowTest, TheFiveNodeNetworkGetsItsTrueMaximum) {
  const struct {
    int from, to;
    const char* capacity;
  } arcs[] = {{1, 3, "2"}, {1, 4, "3"}, {2, 5, "1"}, {3, 2, "3"}, {3, 5, "2"}, {4, 2, "3"}};
  // The arcs are listed as from, to, and swapped here because the cell takes its column, the
  // target node, first. The size is not set, as a new window starts with five nodes.
  for (auto a : arcs) ui::TypeIntoCell(window.capacities, a.to, a.from, a.capacity);
  window.calculateButton.click();
  // C → B has a capacity but ends with no flow, so the report has no line for it.
  EXPECT_EQ(window.resultMemo.lines(), (Lines{"Flujo Máximo = 3", "De  A a C:   2", "De  A a D:   1", "De  B a E:   1",
                                              "De  C a E:   2", "De  D a B:   1"}));
}

TEST_F(FlowWindowTest, StepsAreThoseOfTheLastCalculateWithItsLabels) {
  // Before the first Calculate the document carries a message in place of steps.
  EXPECT_EQ(window.stepsDocument().message(), kCalculateFirstMessage);

  window.nodeCount.setText("2");
  window.editLabels.setChecked(true);
  ui::TypeIntoCell(window.capacities, 0, 1, "Sur");
  ui::TypeIntoCell(window.capacities, 2, 1, "7");
  window.calculateClicked();
  // Later edits do not change the steps of the calculation made.
  ui::TypeIntoCell(window.capacities, 2, 1, "9");
  // Asked for after the cell was changed to 9, yet it must still tell of the 7 that was
  // calculated.
  const StepsDocument doc = window.stepsDocument();
  ASSERT_EQ(doc.stepCount(), 3);
  EXPECT_EQ(doc.stepTitle(1), "Iteración 1: Sur → B");
  EXPECT_EQ(doc.step(1).blocks.back().text, "Flujo acumulado: 7");

  // A refused Calculate keeps the steps of the last one made.
  window.nodeCount.setText("60");
  window.calculateClicked();
  EXPECT_EQ(window.stepsDocument().stepTitle(1), "Iteración 1: Sur → B");
}

TEST_F(FlowWindowTest, TheDiagramIsTheNetworkAsTypedUntilACalculateSolvesIt) {
  window.nodeCount.setText("3");
  ui::TypeIntoCell(window.capacities, 2, 1, "4");
  ui::PasteIntoCell(window.capacities, 3, 2, "1e39");  // beyond Real6: no arc drawn, no error
  // Pasting 1e39 brings up an overflow message of its own. Clearing it lets the check below prove
  // that drawing the diagram adds none.
  desktop.messages.clear();
  // With -1 the diagram is of the whole network, as typed or as solved; a step's number, as in the
  // call with 1 below, asks for that step's diagram.
  NetworkDiagram typed = window.networkDiagram(-1);
  EXPECT_EQ(typed.title, "Capacidades (sin calcular)");
  ASSERT_EQ(typed.nodes.size(), 3u);
  ASSERT_EQ(typed.arcs.size(), 1u);
  EXPECT_EQ(typed.arcs[0].text, "4");
  EXPECT_TRUE(desktop.messages.empty());

  ui::TypeIntoCell(window.capacities, 3, 2, "3");
  window.calculateClicked();
  NetworkDiagram solved = window.networkDiagram(-1);
  EXPECT_EQ(solved.title, "Flujo máximo = 3");
  ASSERT_EQ(solved.arcs.size(), 2u);
  // Once solved, an arc reads flow/capacity. A → B carries 3 of 4 and so has room left; B → C is
  // full at 3 of 3 and forms the cut.
  EXPECT_EQ(solved.arcs[0].text, "3/4");
  EXPECT_EQ(solved.arcs[1].role, ArcRole::Cut);
  EXPECT_EQ(window.networkDiagram(1).title, "Iteración 1: flujo acumulado 3");

  // A change after the Calculate is drawn as typed again.
  ui::TypeIntoCell(window.capacities, 3, 1, "2");
  EXPECT_EQ(window.networkDiagram(-1).arcs.size(), 3u);
  EXPECT_EQ(window.networkDiagram(-1).title, "Capacidades (sin calcular)");
}

// With the shortest augmenting paths chosen, a step's diagram draws that method's path:
// A → D → E first, where the labelling takes A → B → C → E.
TEST_F(FlowWindowTest, TheDiagramFollowsTheStepsOfTheMethodChosen) {
  // Two routes lead from A to E, each with capacity 1 on every arc: A → B → C → E with three arcs
  // and A → D → E with two, so the two methods start with different paths.
  window.nodeCount.setText("5");
  for (auto [from, to] : {std::pair{1, 2}, {2, 3}, {3, 5}, {1, 4}, {4, 5}})
    ui::TypeIntoCell(window.capacities, to, from, "1");
  window.calculateClicked();
  auto onPath = [&](const NetworkDiagram& d) {
    std::vector<std::string> arcs;
    for (const DiagramArc& a : d.arcs)
      if (a.role == ArcRole::OnPath)
        arcs.push_back(d.nodes[std::size_t(a.from)].label + d.nodes[std::size_t(a.to)].label);
    // Sorted so that the comparison does not depend on the order in which the diagram lists its
    // arcs.
    std::sort(arcs.begin(), arcs.end());
    return arcs;
  };
  EXPECT_EQ(onPath(window.networkDiagram(1)), (std::vector<std::string>{"AB", "BC", "CE"}));
  // No new Calculate follows: choosing the method is enough to change both the steps and the
  // diagrams of the calculation already made.
  window.setStepMethod("camino-mas-corto");
  EXPECT_EQ(window.stepsDocument().stepTitle(1), "Iteración 1: A → D → E");
  EXPECT_EQ(onPath(window.networkDiagram(1)), (std::vector<std::string>{"AD", "DE"}));
}

TEST_F(FlowWindowTest, NodeCountsOutsideTwoToFiftyAreRefusedAtCalculate) {
  // 51 and 1 lie just outside the limits and "abc" is no number at all. 258 would pass as 2 if it
  // were cut down to one byte before the range check.
  for (const char* text : {"51", "1", "0", "abc", "258"}) {
    desktop.messages.clear();
    window.resultMemo.setLines({"previous report"});
    window.nodeCount.setText(text);
    window.calculateClicked();
    ASSERT_EQ(desktop.messages.size(), 1u) << text;
    EXPECT_EQ(desktop.messages[0].text, "El número de nodos debe ser un número entre 2 y 50");
    EXPECT_EQ(desktop.messages[0].caption, "Error");
    // A refused count is put back to the 5 in use, and the grid keeps its 6 rows, headings
    // included.
    EXPECT_EQ(window.nodeCount.text(), "5");
    EXPECT_EQ(window.capacities.rowCount(), 6);
    EXPECT_EQ(window.resultMemo.lines(), Lines{"previous report"});
  }
  // The upper limit itself is accepted, and a grid without capacities is a valid problem whose
  // maximum is 0.
  window.nodeCount.setText("50");
  window.calculateClicked();
  EXPECT_EQ(window.resultMemo.line(0), "Flujo Máximo = 0");
}

TEST_F(FlowWindowTest, EditedLabelsAppearInTheReport) {
  window.nodeCount.setText("2");
  window.editLabels.setChecked(true);
  ui::TypeIntoCell(window.capacities, 0, 1, "Sur");
  // Typing the row heading of node A also renames its column heading.
  EXPECT_EQ(window.capacities.cell(1, 0), "Sur");
  ui::TypeIntoCell(window.capacities, 2, 1, "0.1");
  window.calculateClicked();
  EXPECT_EQ(window.resultMemo.lines(), (Lines{"Flujo Máximo = 0.1", "De  Sur a B:   0.1"}));
}

TEST_F(FlowWindowTest, AnOverflowingCapacityEndsInTheStandardErrorBox) {
  window.editLabels.setChecked(true);
  window.resultMemo.setLines({"previous report"});
  ui::PasteIntoCell(window.capacities, 2, 1, "1e39");
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages.back().text, "Floating point overflow");
  EXPECT_EQ(desktop.messages.back().caption, "Nodra");
  EXPECT_EQ(desktop.messages.back().icon, ui::MessageIcon::Stop);
  // The message does not undo the paste: the text stays in the cell, so Calculate meets the same
  // overflow again.
  EXPECT_EQ(window.capacities.cell(2, 1), "1e39");

  // Calculate reads the cell before it writes any report: it ends there, the
  // previous report and label editing stay.
  window.calculateButton.click();
  ASSERT_EQ(desktop.messages.size(), 2u);
  EXPECT_EQ(desktop.messages.back().text, "Floating point overflow");
  EXPECT_EQ(window.resultMemo.lines(), Lines{"previous report"});
  EXPECT_TRUE(window.editLabels.checked());
}

// New restores the cells and empties the comment as in every problem window (the
// typed window suite); here, what the flow window keeps.
TEST_F(FlowWindowTest, NewKeepsTheSizeAndTheReport) {
  window.nodeCount.setText("8");
  window.resultMemo.setLines({"Flujo Máximo = 9"});
  window.newItem.click();
  EXPECT_EQ(window.nodeCount.text(), "8");
  // Eight nodes plus the heading column.
  EXPECT_EQ(window.capacities.colCount(), 9);
  EXPECT_EQ(window.resultMemo.lines(), Lines{"Flujo Máximo = 9"});
}

TEST_F(FlowWindowTest, ANewWindowSavesTheFixedRecord) {
  // The answer has no extension; the window adds .flu, as the file read back shows.
  desktop.fileAnswers = {path("nuevo")};
  window.saveItem.click();  // Ctrl+S
  std::string bytes = ReadAll(path("nuevo.flu"));
  ASSERT_EQ(bytes.size(), 55895u);
  // Text is stored as a length byte followed by its characters: here 1 and then the node count
  // "5".
  EXPECT_EQ(bytes[1271], char(1));
  EXPECT_EQ(bytes[1272], '5');
  // The literal is split because "\x01A" would be read as one hexadecimal escape instead of the
  // byte 1 and the letter A.
  EXPECT_EQ(bytes.substr(2345, 2),
            "\x01"
            "A");
  // The length byte 0x27 is 39, the number of characters in this first line. In Windows-1252 "á"
  // takes one byte, so the characters and the bytes agree.
  EXPECT_EQ(bytes.substr(41, 40), std::string("\x27") + EncodeWindows1252("El problema consiste en encontrar cuál "));
  ASSERT_EQ(desktop.fileDialogs.size(), 1u);
  EXPECT_EQ(desktop.fileDialogs[0].options.filter, "Flujo|*.flu");
}

// The export's text is checked in flow_export_test.cpp; here, that it is written
// from what the window shows: its comment, its grid at its size and its report.
TEST_F(FlowWindowTest, ExportWritesTheWindowsCommentGridAndReport) {
  window.nodeCount.setText("3");
  ui::TypeIntoCell(window.capacities, 3, 1, "7");
  window.commentMemo.setLines({"Red de prueba"});
  window.calculateButton.click();
  desktop.fileAnswers = {path("informe")};
  window.exportTextItem.click();
  // The expected bytes come from the same writer, fed with the window's live cells; 4 by 4 is
  // three nodes plus headings.
  TextReport report;
  flow::WriteMaxFlowExport(report, {{"Red de prueba"},
                                    {4, 4, [this](int col, int row) { return window.capacities.cell(col, row); }},
                                    window.resultMemo.lines()});
  // Makes sure there is a real report to compare, as two empty ones would match as well.
  EXPECT_EQ(window.resultMemo.line(0), "Flujo Máximo = 7");
  EXPECT_EQ(ReadAll(path("informe.txt")), report.bytes());
}

}  // namespace
}  // namespace nodra
