#pragma once
// A transportation window's data for tests: the real data grid ("costos") with its
// defaults, the solution grid and the value caption, and the Calculate steps (read,
// the marks and the sizing, solve, present, apply) run on them as the window runs them.
#include <sstream>
#include <string>
#include <vector>

#include "transport/transport_input.h"
#include "transport/transport_report.h"
#include "transport/transport_settings.h"
#include "transport/transport_solver.h"
#include "ui/string_grid.h"
#include "workspace/run_time_error.h"

namespace nodra::transport::testing {

// "3 2 7 6" -> {"3", "2", "7", "6"}
inline std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// What one Calculate produced, step by step.
struct TransportCalculation {
  TransportInput input;        // status, refusals, marks and the balanced problem
  TransportSolution solution;  // set when input.status is Ready
  TransportView results;       // likewise
};

inline Objective ObjectiveOf(bool maximise) { return maximise ? Objective::Maximize : Objective::Minimize; }

class TransportDesk {
 public:
  TransportDesk() {
    FillTransportGridDefaults(costs);
    setSizes(4, 4);
    solution.setColCount(6);
    solution.setRowCount(6);
  }

  void setSizes(int origins, int destinations) {
    costs.setRowCount(origins + 2);
    costs.setColCount(destinations + 2);
  }

  // Sizes the grid to the texts given; costs by rows, "3 2 7 6 / 7 5 2 3".
  void setProblem(const std::string& supplies, const std::string& demands, const std::string& costTexts) {
    std::vector<std::string> s = Words(supplies), d = Words(demands);
    setSizes(int(s.size()), int(d.size()));
    for (std::size_t i = 0; i < s.size(); ++i) costs.setCell(0, int(i) + 2, s[i]);
    for (std::size_t j = 0; j < d.size(); ++j) costs.setCell(int(j) + 2, 0, d[j]);
    std::vector<std::string> c = Words(costTexts);
    int row = 2, col = 2;
    for (const std::string& w : c) {
      if (w == "/") {
        ++row;
        col = 2;
        continue;
      }
      costs.setCell(col++, row, w == "_" ? "" : w);  // "_" stands for an empty cell
    }
  }

  CellReader reader() const {
    return [this](int c, int r) -> const std::string& { return costs.cell(c, r); };
  }

  TransportCalculation calculate(bool maximise = false) {
    TransportCalculation calc;
    calc.input = ReadTransport(reader(), costs.rowCount(), costs.colCount(), ObjectiveOf(maximise));
    if (calc.input.status == InputStatus::SizeRefused || calc.input.status == InputStatus::MissingAmounts) return calc;
    for (const CellWrite& w : calc.input.forbiddenMarks) costs.setCell(w.col, w.row, w.text);
    if (calc.input.status == InputStatus::Overflow) throw RunTimeError(calc.input.overflowMessage);
    solution.setColCount(calc.input.problem.n + 1);
    solution.setRowCount(calc.input.problem.m + 1);
    calc.solution = SolveTransport(calc.input.problem);
    calc.results = PresentTransport(calc.solution, reader());
    if (!calc.results.infeasible) {
      for (const CellWrite& w : calc.results.cells) solution.setCell(w.col, w.row, w.text);
      value = calc.results.valueCaption;
    }
    return calc;
  }

  // The solution grid's shipments by rows, empty cells as 0: "0 20 0 0 / 0 0 20 10".
  std::string shipments() const {
    std::string out;
    for (int r = 1; r < solution.rowCount(); ++r) {
      if (r > 1) out += " / ";
      for (int c = 1; c < solution.colCount(); ++c) {
        if (c > 1) out += " ";
        out += solution.cell(c, r).empty() ? "0" : solution.cell(c, r);
      }
    }
    return out;
  }

  ui::StringGrid costs{nullptr, "costos"};
  ui::StringGrid solution{nullptr, "solucion"};
  std::string value;
};

}  // namespace nodra::transport::testing
