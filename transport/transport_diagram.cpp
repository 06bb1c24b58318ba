/*
 * Builds the network picture of a transportation problem, either straight from the grid's texts or
 * from a calculated problem at one step. Both ways lay out the nodes first, origins and then
 * destinations, and the arcs refer to nodes by position in that list. For a calculated problem the
 * step view picks where the amounts come from (a start's allocations, a run's tableau or the
 * solution), and two matrices filled from there decide each arc's text, role and thickness.
 */
#include "transport/transport_diagram.h"

#include <algorithm>

#include "transport/decimal_run.h"
#include "workspace/numbers.h"
#include "workspace/reserved_values.h"

namespace nodra::transport {

namespace {

// Three decimals, ties going to the even digit: 0.0625 becomes 62.5, then 62, and is shown as
// 0.062.
std::string AmountText(Extended x) { return FormatNumber(RoundHalfEven(x * 1000) / 1000); }

// Origins 0..m - 1 on the left, destinations m..m + n - 1 on the right.
NetworkDiagram Columns(const std::vector<std::string>& originLabels, const std::vector<std::string>& supplies,
                       const std::vector<std::string>& destinationLabels, const std::vector<std::string>& demands,
                       int dummyOrigin, int dummyDestination) {
  // Element 0 of the four lists is a filler, so i and j match the route numbers and a dummy number
  // of 0 marks no node. Each list of amounts must be as long as its list of labels.
  NetworkDiagram d;
  d.layout = DiagramLayout::Bipartite;
  for (std::size_t i = 1; i < originLabels.size(); ++i)
    d.nodes.push_back({originLabels[i], supplies[i], int(i) == dummyOrigin ? NodeRole::Dummy : NodeRole::Source, 0});
  for (std::size_t j = 1; j < destinationLabels.size(); ++j)
    d.nodes.push_back(
        {destinationLabels[j], demands[j], int(j) == dummyDestination ? NodeRole::Dummy : NodeRole::Sink, 1});
  return d;
}

}  // namespace

NetworkDiagram TypedTransportDiagram(const CellReader& cell, int origins, int destinations) {
  std::vector<std::string> originLabels(1), supplies(1), destinationLabels(1), demands(1);
  for (int i = 1; i <= origins; ++i) {
    originLabels.push_back(cell(1, RouteRow(i)));
    supplies.push_back(cell(0, RouteRow(i)));
  }
  for (int j = 1; j <= destinations; ++j) {
    destinationLabels.push_back(cell(RouteCol(j), 1));
    demands.push_back(cell(RouteCol(j), 0));
  }
  NetworkDiagram d = Columns(originLabels, supplies, destinationLabels, demands, 0, 0);
  d.arcMeanings = {{ArcRole::Normal, "ruta, con su costo"}};
  d.nodeMeanings = {{NodeRole::Source, "origen, con su oferta"}, {NodeRole::Sink, "destino, con su demanda"}};
  for (int i = 1; i <= origins; ++i)
    for (int j = 1; j <= destinations; ++j) {
      const std::string& cost = cell(RouteCol(j), RouteRow(i));
      // Only a text equal to the mark drops the route; other texts, readable as a number or not,
      // are drawn as they stand.
      if (cost == kForbiddenMark) continue;
      // Destinations follow the origins in the node list: with 3 origins, destination 2 is node 3
      // + 2 - 1 = 4.
      d.arcs.push_back({i - 1, origins + j - 1, cost, ArcRole::Normal, 0, true});
    }
  return d;
}

NetworkDiagram SolvedTransportDiagram(const SolvedTransportProblem& p, const TransportSolution& solution,
                                      const TransportTrace& trace, int step, StartRule rule) {
  const TransportProblem& q = p.problem;
  const int m = q.m, n = q.n;
  // A dummy is the last origin or destination of the balanced problem, so its number is m or n; 0
  // means that side has none.
  NetworkDiagram d = Columns(p.originLabels, p.supplyTexts, p.destinationLabels, p.demandTexts,
                             q.dummy == Dummy::Origin ? m : 0, q.dummy == Dummy::Destination ? n : 0);
  // The runs depend on the start rule, so rule must be the one the steps were built with, or step
  // would point at another step.
  const StepsRuns runs = RunsForSteps(q, trace, rule);
  const StepView view = ViewOfStep(runs, solution.status, step);
  // What ships at the step shown: the tableau of the run, or the solution itself.
  Matrix<Extended> amount(m + 1, n + 1);
  // Marks the routes drawn as part of the plan. From a tableau this includes basic routes with
  // amount 0; from the solution, only routes with a positive shipment.
  Matrix<std::uint8_t> basic(m + 1, n + 1);
  Route allocated{0, 0};  // the route the allocation shown gives to
  if (view.start) {
    const std::vector<StartAllocation>& made = view.start->allocations;
    // The allocation shown is included: for view.allocation 2, allocations 0, 1 and 2 are drawn
    // and the last is remembered for highlighting.
    for (int k = 0; k <= view.allocation && k < int(made.size()); ++k) {
      const StartAllocation& a = made[std::size_t(k)];
      amount(a.cell.first, a.cell.second) = UnitsValue(a.amount, view.start->scale);
      basic(a.cell.first, a.cell.second) = 1;
      if (k == view.allocation) allocated = a.cell;
    }
  } else if (view.run) {
    const Tableau t = TableauAfter(p, *view.run, view.pivots);
    amount = t.amount;
    basic = t.basic;
  } else {
    for (int i = 1; i <= m; ++i)
      for (int j = 1; j <= n; ++j) {
        amount(i, j) = solution.shipment(i, j);
        basic(i, j) = solution.shipment(i, j) > 0;
      }
  }
  // False for the final view of an infeasible problem, whose allowed routes then all stay faint
  // and without amounts.
  const bool showPlan = view.run || view.start || (view.final && solution.status == TransportStatus::Optimal);
  Extended largest = 0;
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j)
      if (showPlan && basic(i, j)) largest = std::max(largest, amount(i, j));
  // Outside a start step allocated stays {0, 0}, which matches no route since i and j begin at 1.
  // In a pivot the entering route gains, and the loop list begins with a route that gives up
  // amount, so three listed routes read −, +, −.
  auto loopRole = [&](int i, int j) {
    if (allocated == Route{i, j}) return ArcRole::OnPath;
    if (!view.pivot) return ArcRole::Normal;
    if (view.pivot->entering == Route{i, j}) return ArcRole::LoopPlus;
    const auto& loop = view.pivot->loop;
    for (std::size_t k = 0; k < loop.size(); ++k)
      if (loop[k] == Route{i, j}) return k % 2 == 0 ? ArcRole::LoopMinus : ArcRole::LoopPlus;
    return ArcRole::Normal;
  };
  const bool asRead = !view.run && !view.start && !view.final;  // the table as read: its costs
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) {
      // A forbidden route is left out unless the plan shown has it in the basis; it is then drawn,
      // with the arc's last field set.
      if (q.forbidden(i, j) && !(showPlan && basic(i, j))) continue;
      if (asRead) {
        d.arcs.push_back({i - 1, m + j - 1, p.costTexts(i, j), ArcRole::Normal, 0, true});
        continue;
      }
      DiagramArc arc{i - 1, m + j - 1, "", ArcRole::Faint, 0, true, q.forbidden(i, j) != 0};
      if (showPlan && basic(i, j)) {
        arc.text = AmountText(amount(i, j));
        arc.role = ArcRole::Solution;
        // Amounts of 40 and 10 give weights 1 and 0.25. When every basic amount is 0, the test
        // avoids a division by zero.
        arc.weight = largest > 0 ? double(amount(i, j) / largest) : 0;
      }
      // The highlighted route keeps its amount and weight, because the allocation loop has already
      // marked it basic.
      if (const ArcRole role = loopRole(i, j); role == ArcRole::OnPath) {
        arc.role = role;
      } else if (role != ArcRole::Normal) {
        arc.role = role;
        // An amount keeps its text and gains the sign, as in 40 (−); a route without text, such as
        // an entering route outside the basis, gets the bare sign.
        arc.text +=
            arc.text.empty() ? (role == ArcRole::LoopPlus ? "+" : "−") : (role == ArcRole::LoopPlus ? " (+)" : " (−)");
      }
      d.arcs.push_back(std::move(arc));
    }
  d.arcMeanings = {{ArcRole::Normal, "ruta, con su costo"},
                   {ArcRole::Solution, "ruta que envía: la cantidad, más gruesa cuanto más envía"},
                   {ArcRole::LoopPlus, "ruta + del ciclo: recibe la cantidad que se mueve"},
                   {ArcRole::LoopMinus, "ruta − del ciclo: cede la cantidad que se mueve"},
                   {ArcRole::OnPath, "ruta que recibe la asignación del paso"},
                   {ArcRole::Faint, "ruta que no envía nada"}};
  d.nodeMeanings = {{NodeRole::Source, "origen, con su oferta"},
                    {NodeRole::Sink, "destino, con su demanda"},
                    {NodeRole::Dummy, "ficticio: equilibra la oferta y la demanda"}};
  const bool maximise = q.objective == Objective::Maximize;
  if (view.final)
    d.title = solution.status == TransportStatus::Infeasible
                  ? "Sin solución factible"
                  : std::string(maximise ? "Beneficio total: " : "Costo total: ") + FormatNumber(solution.value);
  else
    d.title = view.title;
  return d;
}

}  // namespace nodra::transport
