// What each problem kind sets in the shared window parts: its file record, its grid's
// defaults, how its size fields resize the grid and which sizes they accept.
#include <gtest/gtest.h>

#include "assignment/assignment_input.h"
#include "assignment/assignment_settings.h"
#include "distance/distance_limits.h"
#include "distance/distance_settings.h"
#include "flow/flow_settings.h"
#include "support/fake_desktop.h"
#include "transport/transport_input.h"
#include "transport/transport_settings.h"
#include "ui/toolkit.h"
#include "workspace/size_check.h"
#include "workspace/windows/problem_grid.h"

namespace nodra {
namespace {

// One grid on a bare form takes the place of a problem window, so settings can be applied to it
// directly. The fixture creates that form in an application running on fake desktop services. The
// tests pass the grid to the defaults fillers and to ApplySizeText, then read back its cells,
// counts and pixel sizes. Contents stay on the grid between calls of one test, and some checks
// rely on that.
struct GridForm : ui::Form {
  GridForm() : ui::Form("GridForm") { SetUpDataGrid(grid, false); }
  ui::StringGrid grid{this, "grid"};
};

class ProblemSettingsTest : public ::testing::Test {
 protected:
  ProblemSettingsTest() : app(desktop) {}
  ui::FakeDesktopServices desktop;
  ui::Application app;
  // Declaration order matters: app is built on desktop, and the grid belongs to a form that app
  // creates.
  ui::StringGrid& grid = app.createForm<GridForm>().grid;
};

TEST(ProblemSettings, RecordsHaveTheirFixedSizes) {
  EXPECT_EQ(flow::kFlowRecord.size(), 55895u);
  EXPECT_EQ(distance::kDistanceRecord.size(), 55897u);
  EXPECT_EQ(transport::kTransportRecord.size(), 55899u);
  EXPECT_EQ(assignment::kAssignmentRecord.size(), 55899u);
  // From the first cell to the end, these records have the same 54621 bytes: 55895 - 1274, 55897 -
  // 1276 and 55899 - 1278.
  EXPECT_EQ(flow::kFlowRecord.cellsOffset(), 1274u);
  EXPECT_EQ(distance::kDistanceRecord.cellsOffset(), 1276u);
  EXPECT_EQ(transport::kTransportRecord.cellsOffset(), 1278u);
}

TEST_F(ProblemSettingsTest, AssignmentAndTransportDefaults) {
  assignment::FillAssignmentGridDefaults(grid);
  EXPECT_EQ(grid.cell(0, 7), "Serv 7");
  EXPECT_EQ(grid.cell(50, 0), "Tarea 50");
  // A mark in the corner tells a filler that skips the cell from one that writes an empty text.
  grid.setCell(1, 1, "x");
  transport::FillTransportGridDefaults(grid);
  EXPECT_EQ(grid.cell(1, 2), "Orig 1");
  EXPECT_EQ(grid.cell(2, 1), "Dest 1");
  EXPECT_EQ(grid.cell(1, 0), "Demanda");
  EXPECT_EQ(grid.cell(0, 1), "Oferta");
  EXPECT_EQ(grid.cell(0, 50), "0");
  EXPECT_EQ(grid.cell(1, 1), "x");  // the corner cells are not written
}

TEST_F(ProblemSettingsTest, SizeTextsResizeTheGridByTheirRule) {
  struct Case {
    const SizeRule* rule;
    const char* text;
    int cols, rows, width, height;
  };
  const Case cases[] = {
      {&flow::kFlowNodeCount, "8", 9, 9, -1, -1},
      {&flow::kFlowNodeCount, "70000", 4465, 4465, -1, -1},  // low 16 bits: 4464
      {&distance::kDistanceNodeCount, "5", 6, 6, 58 * 6, 20 * 7},
      {&distance::kDistanceNodeCount, "6", 7, 7, 58 * 6, 20 * 6},
      {&assignment::kAssignmentServers, "6", 6, 7, -1, 20 * 8},
      {&assignment::kAssignmentServers, "7", 6, 8, -1, 20 * 7},
      {&assignment::kAssignmentTasks, "3", 4, 6, 58 * 4, -1},
      {&transport::kTransportOrigins, "10", 6, 12, -1, -1},
      {&transport::kTransportDestinations, "-5", 1, 6, -1, -1},
  };
  // The -1 set as width and height is a marker: finding it again shows that the rule left that
  // dimension alone. For 70000, 70000 - 65536 = 4464, plus one heading line is 4465. Ten origins
  // need 10 + 2 rows, and -5 stops at one column.
  for (const Case& c : cases) {
    SetUpDataGrid(grid, false);
    grid.setBounds(0, 0, -1, -1);
    EXPECT_TRUE(ApplySizeText(grid, c.text, *c.rule)) << c.text;
    EXPECT_EQ(grid.colCount(), c.cols) << c.text;
    EXPECT_EQ(grid.rowCount(), c.rows) << c.text;
    EXPECT_EQ(grid.width(), c.width) << c.text;
    EXPECT_EQ(grid.height(), c.height) << c.text;
  }
  EXPECT_FALSE(ApplySizeText(grid, "abc", flow::kFlowNodeCount));
  EXPECT_FALSE(ApplySizeText(grid, "7 ", flow::kFlowNodeCount));
  EXPECT_EQ(grid.colCount(), 1);
}

TEST_F(ProblemSettingsTest, SizeFieldChecksReadTheGridCount) {
  ApplySizeText(grid, "48", transport::kTransportOrigins);
  // True means the size is refused: 48 origins pass and 49 do not, although ApplySizeText has
  // already resized the grid for both.
  EXPECT_FALSE(CheckSize(grid.rowCount() - 2, transport::kOriginRange));
  ApplySizeText(grid, "49", transport::kTransportOrigins);
  EXPECT_TRUE(CheckSize(grid.rowCount() - 2, transport::kOriginRange));
  ApplySizeText(grid, "51", distance::kDistanceNodeCount);
  EXPECT_TRUE(CheckSize(grid.rowCount() - 1, distance::kNodeRange));
  ApplySizeText(grid, "2", distance::kDistanceNodeCount);
  EXPECT_FALSE(CheckSize(grid.rowCount() - 1, distance::kNodeRange));
}

}  // namespace
}  // namespace nodra
