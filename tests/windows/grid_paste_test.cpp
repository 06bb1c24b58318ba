// A block pasted into a problem window: the size fields grow to fit within their
// limits, every cell goes through the window's cell rule, a decimal comma becomes
// the grid's point where the user writes decimals with a comma, a message names
// what did not fit, and the whole paste is one undo step.
#include <gtest/gtest.h>

#include <string>

#include "flow/flow_window.h"
#include "support/window_fixture.h"
#include "transport/transport_window.h"
#include "workspace/block_paste.h"
#include "workspace/numbers.h"

namespace nodra {
namespace {

std::string Repeat(const std::string& cell, int times, char between) {
  std::string text;
  for (int i = 0; i < times; ++i) text += (i ? std::string(1, between) : std::string()) + cell;
  return text;
}

class FlowPasteTest : public testing::WindowTest<FlowWindow> {};

TEST_F(FlowPasteTest, ABlockGrowsTheNetworkAndEachCellFollowsTheCapacityRule) {
  ASSERT_EQ(window.nodeCount.text(), "5");
  const std::string before = window.capacities.cell(2, 1);
  // Six columns from column 1 need six nodes; a negative capacity, a letter and a
  // capacity on the diagonal are refused cell by cell as when typed.
  window.pasteBlock(1, 1, "0\t4\t-3\tx\t2.5\t9\n1\t7\t2\t3\t4\t5\n");
  EXPECT_EQ(window.nodeCount.text(), "6");
  EXPECT_EQ(window.capacities.colCount(), 7);
  const std::vector<std::string> row1 = {"0", "4", "", "", "2.5", "9"};
  const std::vector<std::string> row2 = {"1", "0", "2", "3", "4", "5"};
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(window.capacities.cell(c + 1, 1), row1[c]) << "column " << c + 1;
    EXPECT_EQ(window.capacities.cell(c + 1, 2), row2[c]) << "column " << c + 1;
  }
  EXPECT_EQ(std::make_pair(window.capacities.col(), window.capacities.row()), std::make_pair(1, 1));
  EXPECT_TRUE(desktop.messages.empty());

  // One step takes it all back: the size and every cell.
  EXPECT_EQ(window.undoItem.caption(), "&Deshacer pegado");
  window.undoClicked();
  EXPECT_EQ(window.nodeCount.text(), "5");
  EXPECT_EQ(window.capacities.colCount(), 6);
  EXPECT_EQ(window.capacities.cell(2, 1), before);
  window.redoClicked();
  EXPECT_EQ(window.capacities.cell(6, 1), "9");
}

TEST_F(FlowPasteTest, WhatLiesBeyondTheLargestNetworkIsLeftOutAndNamed) {
  window.pasteBlock(1, 1, Repeat("1", 52, '\t'));
  EXPECT_EQ(window.nodeCount.text(), "50");
  EXPECT_EQ(window.capacities.cell(50, 1), "1");
  EXPECT_EQ(window.capacities.cell(51, 1), "");
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text,
            "El bloque pegado no cabe entero en la matriz: quedaron fuera sus últimas 2 columnas.");
  EXPECT_EQ(desktop.messages[0].caption, "Pegar");
}

TEST_F(FlowPasteTest, ADecimalCommaBecomesThePointWhereTheUserWritesDecimalsWithAComma) {
  const std::string symbol = DecimalSymbol();
  SetDecimalSymbol(",");
  window.pasteBlock(2, 1, "2,5\t1.234,5\tx,1");
  SetDecimalSymbol(symbol);
  EXPECT_EQ(window.capacities.cell(2, 1), "2.5");
  EXPECT_EQ(window.capacities.cell(3, 1), "");  // not one decimal comma: the rule refuses it as typed
  EXPECT_EQ(window.capacities.cell(4, 1), "");
  EXPECT_EQ(PastedCellText("2,5", "."), "2,5");
}

class TransportPasteTest : public testing::WindowTest<TransportWindow> {};

TEST_F(TransportPasteTest, EachSizeFieldGrowsOnlyForItsOwnCountAndEnterWalksTheDataCells) {
  const std::string destinations = window.destinationCount.text();
  // Five rows from row 2 need seven grid rows: five origins; three columns fit.
  window.pasteBlock(2, 2, Repeat("3\t4\t5", 5, '\n'));
  EXPECT_EQ(window.originCount.text(), "5");
  EXPECT_EQ(window.destinationCount.text(), destinations);
  EXPECT_EQ(window.costs.cell(4, 6), "5");

  ui::StringGrid& grid = window.costs;
  grid.setCurrent(grid.colCount() - 1, 2);
  grid.moveToNextCell(false);
  EXPECT_EQ(std::make_pair(grid.col(), grid.row()), std::make_pair(grid.fixedCols(), 3));
  grid.moveToNextCell(true);
  EXPECT_EQ(std::make_pair(grid.col(), grid.row()), std::make_pair(grid.colCount() - 1, 2));
}

TEST(LeftOutMessage, NamesTheColumnsAndRowsLeftOut) {
  EXPECT_EQ(LeftOutMessage(0, 0), "");
  EXPECT_EQ(LeftOutMessage(1, 0), "El bloque pegado no cabe entero en la matriz: quedaron fuera su última columna.");
  EXPECT_EQ(LeftOutMessage(2, 1),
            "El bloque pegado no cabe entero en la matriz: quedaron fuera sus últimas 2 columnas y su última fila.");
}

}  // namespace
}  // namespace nodra
