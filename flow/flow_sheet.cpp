// The maximum-flow problem as an exercise: the capacities as typed, and the key's
// answer: the value Memo2 shows, the flow on every arc that carries some and a
// minimum cut (the nodes the source still reaches through spare capacity).
#include <deque>

#include "flow/flow_document.h"
#include "flow/max_flow.h"
#include "workspace/numbers.h"

namespace nodra {

namespace {

std::string Label(const std::vector<std::string>& labels, int k) {
  const std::string& text = labels.at(std::size_t(k));
  return text.empty() ? "nodo " + std::to_string(k) : text;
}

// The nodes reached from the source along arcs with spare capacity or back along
// arcs that carry flow: the source's side S of a minimum cut.
std::vector<bool> SourceSide(const flow::FlowProblem& problem, const flow::MaxFlowResult& result) {
  const int n = problem.n;
  // Nodes count from 1, so index 0 stays unused, and marking the source just below needs n to be
  // at least 1.
  std::vector<bool> reached(std::size_t(n + 1), false);
  std::deque<int> queue{1};
  reached[1] = true;
  while (!queue.empty()) {
    const int i = queue.front();
    queue.pop_front();
    for (int j = 1; j <= n; ++j) {
      if (reached[std::size_t(j)] || j == i) continue;
      // Flow 5 on an arc of capacity 7 leaves it passable; 7 of 7 closes it in that direction.
      // Positive flow from j to i also opens the way from i to j, because it can be reduced.
      const bool spare = Extended(result.flow(i, j)) < Extended(problem.capacity(i, j));
      const bool back = Extended(result.flow(j, i)) > 0;
      if (spare || back) {
        // Marking a node as it enters the queue keeps it from entering twice, so the search ends
        // after at most n turns.
        reached[std::size_t(j)] = true;
        queue.push_back(j);
      }
    }
  }
  return reached;
}

}  // namespace

SheetExercise FlowDocument::sheetExercise() const {
  SheetExercise e;
  const int n = colCount() - 1;
  // cell takes the column first, then the row: this is the heading of column 1. An unnamed source
  // or sink is called by its number.
  const std::string source = cell(1, 0).empty() ? "1" : cell(1, 0);
  const std::string sink = cell(n, 0).empty() ? std::to_string(n) : cell(n, 0);
  e.statement = {"Halle el flujo máximo que puede circular por la red desde el nodo " + source + " hasta el nodo " +
                     sink + ", el flujo de cada arco y un corte mínimo.",
                 "La tabla da la capacidad de cada arco, de la fila a la columna (0: no hay arco)."};
  StepTable data;
  for (int r = 0; r <= n; ++r) {
    std::vector<StepCell> row;
    for (int c = 0; c <= n; ++c)
      row.push_back(r == 0 || c == 0 ? HeadingCell(cell(c, r)) : PlainCell(cell(c, r).empty() ? "0" : cell(c, r)));
    data.rows.push_back(std::move(row));
  }
  e.data.push_back(std::move(data));

  // Without a calculation that still matches the grid, the exercise goes out with its statement
  // and data alone, so the key cannot answer for other capacities.
  if (!solved_ || changedSinceCalculate() || resultLines_.empty()) return e;
  const std::string& valueLine = resultLines_.front();
  // Takes the text after "= ", so "Flujo Máximo = 7" gives "flujo máximo 7" with the number
  // written as in the result line.
  e.answer = "flujo máximo " + valueLine.substr(valueLine.find("= ") + 2);
  const flow::FlowProblem& problem = solved_->problem;
  const flow::MaxFlowResult result = flow::SolveMaxFlow(problem);
  const std::vector<std::string>& from = solved_->labels.rows;
  const std::vector<std::string>& to = solved_->labels.columns;
  StepTable flows{"Flujo de cada arco", {{HeadingCell("Arco"), HeadingCell("Capacidad"), HeadingCell("Flujo")}}};
  for (int i = 1; i <= problem.n; ++i)
    for (int j = 1; j <= problem.n; ++j)
      if (Extended(result.flow(i, j)) > 0)
        flows.rows.push_back({PlainCell(Label(from, i) + " → " + Label(to, j)),
                              PlainCell(FormatNumber(Extended(problem.capacity(i, j)))),
                              PlainCell(FormatNumber(Extended(result.flow(i, j))))});
  const std::vector<bool> side = SourceSide(problem, result);
  std::string s, cut;
  for (int i = 1; i <= problem.n; ++i) {
    if (!side[std::size_t(i)]) continue;
    s += (s.empty() ? "" : ", ") + Label(to, i);
    // A zero capacity is no arc and is left out. The diagonal cannot get in, since i is in S and j
    // must be outside it.
    for (int j = 1; j <= problem.n; ++j)
      if (!side[std::size_t(j)] && Extended(problem.capacity(i, j)) > 0)
        cut += (cut.empty() ? "" : ", ") + Label(from, i) + " → " + Label(to, j) + " (" +
               FormatNumber(Extended(problem.capacity(i, j))) + ")";
  }
  e.answerLines.push_back("Corte mínimo: S = {" + s + "}; arcos del corte: " + (cut.empty() ? "ninguno" : cut) + ".");
  // The heading row counts as one, so a table of size 1 has no arcs to show.
  if (flows.rows.size() > 1) e.solution.push_back(std::move(flows));
  return e;
}

}  // namespace nodra
