// Keys typed into the cells of the four problem windows: a decimal comma is the
// decimal point, a key the cell's rule refuses is still refused but the grid says
// why beside the cell, and a click on a heading says how headings are written.
#include <gtest/gtest.h>

#include <string>

#include "assignment/assignment_window.h"
#include "distance/distance_window.h"
#include "flow/flow_window.h"
#include "support/fake_desktop.h"
#include "transport/transport_window.h"
#include "ui/toolkit.h"

namespace nodra {
namespace {

constexpr const char* kNumbers = "Solo números (0 o más): use el punto o la coma para los decimales.";
constexpr const char* kNumbersOrX = "Solo números (0 o más) o x: use el punto o la coma para los decimales.";
constexpr const char* kCorner = "Las esquinas de la matriz no se modifican.";

enum class Kind { Flow, Assignment, Transport, Distance };

struct TypedCase {
  Kind kind;
  bool editLabels;
  int col, row;
  const char* keys;
  const char* kept;    // the cell's text after the last key
  const char* notice;  // what the grid says after the last key
};

TEST(TypedCells, ACommaIsAPointAndARefusedKeySaysWhy) {
  const TypedCase cases[] = {
      {Kind::Flow, false, 2, 1, "2,5", "2.5", ""},
      {Kind::Flow, false, 2, 1, ",5", ".5", ""},
      {Kind::Flow, false, 2, 1, "-", "", kNumbers},
      {Kind::Flow, false, 2, 1, "-4", "4", ""},  // the next key is accepted: nothing to say
      {Kind::Flow, false, 2, 1, "3a", "", kNumbers},
      {Kind::Flow, false, 2, 1, "x", "", kNumbers},
      {Kind::Flow, false, 3, 3, "5", "0", "La diagonal solo admite 0: un nodo no tiene arcos hacia sí mismo."},
      {Kind::Flow, true, 0, 0, "z", "", kCorner},
      {Kind::Flow, true, 0, 2, "Sur, 2", "Sur, 2", ""},  // a label keeps its comma
      {Kind::Assignment, false, 1, 1, "0,75", "0.75", ""},
      {Kind::Assignment, false, 1, 1, "x", "x", ""},
      {Kind::Assignment, false, 1, 1, "X", "", kNumbersOrX},
      {Kind::Assignment, false, 1, 1, "1,2,", "", kNumbersOrX},
      {Kind::Transport, false, 2, 2, "7,5", "7.5", ""},
      {Kind::Transport, false, 2, 2, "a", "", kNumbersOrX},
      {Kind::Transport, true, 0, 2, "40,5", "40.5", ""},
      {Kind::Transport, true, 0, 2, "-", "", kNumbers},
      {Kind::Transport, true, 3, 0, "x", "", kNumbers},
      {Kind::Transport, true, 1, 0, "q", "Demanda", kCorner},
      {Kind::Transport, true, 1, 2, "Orig, A", "Orig, A", ""},
      {Kind::Distance, false, 2, 1, "1,25", "1.25", ""},
      {Kind::Distance, false, 3, 1, "-", "", kNumbersOrX},
      {Kind::Distance, false, 2, 2, "4", "0", "La diagonal solo admite 0 o x: un nodo está a distancia 0 de sí mismo."},
      {Kind::Distance, false, 2, 2, "x", "x", ""},
  };
  ui::FakeDesktopServices desktop;
  ui::Application app(desktop);
  for (const TypedCase& c : cases) {
    ProblemWindow* window = nullptr;
    switch (c.kind) {
      case Kind::Flow: window = &app.createForm<FlowWindow>(); break;
      case Kind::Assignment: window = &app.createForm<AssignmentWindow>(); break;
      case Kind::Transport: window = &app.createForm<TransportWindow>(); break;
      case Kind::Distance: window = &app.createForm<DistanceWindow>(); break;
    }
    window->editLabels.setChecked(c.editLabels);
    ui::StringGrid& grid = window->dataGrid();
    ui::TypeIntoCell(grid, c.col, c.row, c.keys);
    const std::string where =
        window->caption() + " (" + std::to_string(c.col) + "," + std::to_string(c.row) + ") \"" + c.keys + "\"";
    EXPECT_EQ(grid.cell(c.col, c.row), c.kept) << where;
    EXPECT_EQ(grid.notice(), c.notice) << where;
    if (*c.notice) {
      EXPECT_EQ(std::make_pair(grid.noticeCol(), grid.noticeRow()), std::make_pair(c.col, c.row)) << where;
    }
  }
  EXPECT_TRUE(desktop.messages.empty());
}

TEST(TypedCells, AClickOnAHeadingSaysHowHeadingsAreWritten) {
  ui::FakeDesktopServices desktop;
  ui::Application app(desktop);
  auto& transport = app.createForm<TransportWindow>();
  int shown = 0;
  transport.costs.noticeChanged.connect([&] { ++shown; });
  transport.costs.clickHeading(0, 2);
  EXPECT_EQ(transport.costs.notice(), "Para escribir aquí, marque «Editar encabezados de filas y columnas».");
  transport.costs.clickHeading(0, 2);  // said again at every click
  EXPECT_EQ(shown, 2);
  ui::TypeIntoCell(transport.costs, 2, 2, "3");  // a data cell again: nothing to say
  EXPECT_EQ(transport.costs.notice(), "");
  EXPECT_EQ(shown, 3);

  auto& flow = app.createForm<FlowWindow>();
  flow.capacities.clickHeading(3, 0);
  EXPECT_EQ(flow.capacities.notice(), "Para escribir aquí, marque «Editar rótulos de filas y columnas».");
}

}  // namespace
}  // namespace nodra
