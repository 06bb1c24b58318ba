/*
 * Lets one typed test drive any of the four problem windows through the same static names. Each
 * WindowKind specialization maps those names to its window's own grid, size fields and results,
 * and typeSolvable leaves a small problem ready for Calculate. The flow and distance windows give
 * their results as memo lines; transport and assignment give a value and a solution grid, which
 * SolutionShown flattens into the same Lines type so that results compare alike.
 */
#pragma once
// The four problem windows as the typed tests see them: one table per kind, its
// row of the program's table of kinds (extension, help page, whether Abrir
// calculates, random problems) and what a test needs to drive the window.
#include <string>
#include <vector>

#include "assignment/assignment_kind.h"
#include "assignment/assignment_window.h"
#include "distance/distance_kind.h"
#include "distance/distance_window.h"
#include "flow/flow_kind.h"
#include "flow/flow_window.h"
#include "transport/transport_kind.h"
#include "transport/transport_window.h"
#include "ui/toolkit.h"
#include "workspace/windows/objective_solution_window.h"
#include "workspace/windows/problem_grid.h"

namespace nodra::testing {

using Lines = std::vector<std::string>;

// The solution grid's cells (0..50 x 0..50) and the value, as the window shows them.
inline Lines SolutionShown(const ObjectiveSolutionWindow& w) {
  // The value comes first, then the cells column by column: cell (c, r) is at index 1 + c *
  // kProblemCells + r, which helps to place a mismatch between two results.
  Lines shown{w.value.caption()};
  for (int c = 0; c < kProblemCells; ++c)
    for (int r = 0; r < kProblemCells; ++r) shown.push_back(w.solution.cell(c, r));
  return shown;
}

// Declared without a body, so a typed test over a window that has no specialization does not
// compile.
template <class W>
struct WindowKind;

template <>
struct WindowKind<FlowWindow> {
  static const ProblemKind& row() { return FlowKind(); }
  static constexpr const char* kCorpus = "open_flow";  // the fuzzing seeds of its files
  static constexpr int kFirstData = 1;                 // first row and column of the data cells
  // Column 2, row 1 lies off the diagonal, where a network's cell would join a node to itself.
  static constexpr int kTypedCol = 2, kTypedRow = 1;   // a data cell that takes any number
  static constexpr const char* kFirstCommentLine = "";
  static ui::StringGrid& grid(FlowWindow& w) { return w.capacities; }
  static ui::Edit& size(FlowWindow& w) { return w.nodeCount; }
  static void resize(FlowWindow& w, const std::string& n) { w.nodeCount.setText(n); }
  static Lines fields(const FlowWindow& w) { return {w.nodeCount.text()}; }
  static Lines results(const FlowWindow& w) { return w.resultMemo.lines(); }
  // A small problem Calculate solves.
  static void typeSolvable(FlowWindow& w) {
    // Two nodes and a single arc, from node 1 (row) to node 2 (column), with capacity 3.
    resize(w, "2");
    ui::TypeIntoCell(w.capacities, 2, 1, "3");
  }
};

template <>
struct WindowKind<DistanceWindow> {
  static const ProblemKind& row() { return DistanceKind(); }
  static constexpr const char* kCorpus = "open_distance";
  static constexpr int kFirstData = 1;
  static constexpr int kTypedCol = 2, kTypedRow = 1;
  static constexpr const char* kFirstCommentLine = "Dentro de los algorimos de distancia ";
  static ui::StringGrid& grid(DistanceWindow& w) { return w.costs; }
  static ui::Edit& size(DistanceWindow& w) { return w.nodeCount; }
  static void resize(DistanceWindow& w, const std::string& n) { w.nodeCount.setText(n); }
  static Lines fields(const DistanceWindow& w) { return {w.nodeCount.text()}; }
  static Lines results(const DistanceWindow& w) { return w.resultMemo.lines(); }
  static void typeSolvable(DistanceWindow& w) {
    // Two nodes joined by one cost of 3, enough for a tree.
    resize(w, "2");
    w.modelGroup.setItemIndex(1);  // the tree: no origin to ask for
    ui::TypeIntoCell(w.costs, 2, 1, "3");
  }
};

template <>
struct WindowKind<TransportWindow> {
  static const ProblemKind& row() { return TransportKind(); }
  static constexpr const char* kCorpus = "open_transport";
  // Data starts at 2 here, not 1; typeSolvable puts the quantities in row 0 and column 0, beside
  // the data cells.
  static constexpr int kFirstData = 2;
  static constexpr int kTypedCol = 2, kTypedRow = 2;
  static constexpr const char* kFirstCommentLine = "En el problema de Transporte se ";
  static ui::StringGrid& grid(TransportWindow& w) { return w.costs; }
  // Gives only the first of the two size fields; a test that needs both changed goes through
  // resize.
  static ui::Edit& size(TransportWindow& w) { return w.originCount; }
  // One number sets both counts, so the problem is always square.
  static void resize(TransportWindow& w, const std::string& n) {
    w.originCount.setText(n);
    w.destinationCount.setText(n);
  }
  static Lines fields(const TransportWindow& w) { return {w.originCount.text(), w.destinationCount.text()}; }
  static Lines results(const TransportWindow& w) { return SolutionShown(w); }
  static void typeSolvable(TransportWindow& w) {
    resize(w, "2");
    // With two origins and two destinations the data indexes are 2 and 3. Each of those rows and
    // columns gets 10, so both sides add up to 20 and the problem is balanced.
    for (int k = 2; k <= 3; ++k) {
      w.costs.setCell(0, k, "10");
      w.costs.setCell(k, 0, "10");
    }
    ui::TypeIntoCell(w.costs, 2, 2, "3");
  }
};

template <>
struct WindowKind<AssignmentWindow> {
  static const ProblemKind& row() { return AssignmentKind(); }
  static constexpr const char* kCorpus = "open_assignment";
  static constexpr int kFirstData = 1;
  // Rows and columns stand for different things here, so the first diagonal cell is an ordinary
  // data cell, unlike in the networks.
  static constexpr int kTypedCol = 1, kTypedRow = 1;
  static constexpr const char* kFirstCommentLine = "El problema de Asignación consiste en ";
  static ui::StringGrid& grid(AssignmentWindow& w) { return w.costs; }
  static ui::Edit& size(AssignmentWindow& w) { return w.taskCount; }
  static void resize(AssignmentWindow& w, const std::string& n) {
    w.taskCount.setText(n);
    w.serverCount.setText(n);
  }
  static Lines fields(const AssignmentWindow& w) { return {w.taskCount.text(), w.serverCount.text()}; }
  static Lines results(const AssignmentWindow& w) { return SolutionShown(w); }
  // Of the 2 x 2 costs only column 2, row 1 is typed; the other three keep what the window holds.
  static void typeSolvable(AssignmentWindow& w) {
    resize(w, "2");
    ui::TypeIntoCell(w.costs, 2, 1, "3");
  }
};

}  // namespace nodra::testing
