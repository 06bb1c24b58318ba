/*
 * Builds the tableau a student sees and the texts of its amounts, costs and cells. PracticeTable
 * takes the basis, amounts and potentials from the PracticeTableau, and the names, totals and
 * forbidden routes from the solved problem, changing neither. With marks.potentials set,
 * findPotentials must have run on the tableau, because the margins and the non-basic cells show
 * its results.
 */
#include "transport/practice_steps.h"

#include "workspace/math/typed_decimals.h"
#include "workspace/numbers.h"
#include "workspace/reserved_values.h"

namespace nodra::transport {

std::string ShownUnits(Int128 units, int scale) {
  std::string text = TypedDecimals::TextAtScale(units, scale);
  const std::size_t point = text.find('.');
  if (point != std::string::npos) text.replace(point, 1, DecimalSymbol());
  return text;
}

std::string ShownCost(const ExactCost& cost, int scale) {
  if (cost.forbidden == 0) return ShownUnits(cost.value, scale);
  // A count of 1 or -1 is written without its digit. Forbidden -2 with value 35 at scale 1 gives
  // "-2M + 3.5", and a value of 0 adds nothing after the M.
  std::string out = cost.forbidden == 1 ? "M" : cost.forbidden == -1 ? "-M" : std::to_string(cost.forbidden) + "M";
  if (cost.value > 0) out += " + " + ShownUnits(cost.value, scale);
  // The joining " - " carries the sign, so the value is negated to avoid a second minus.
  if (cost.value < 0) out += " - " + ShownUnits(-cost.value, scale);
  return out;
}

std::string CellName(const SolvedTransportProblem& p, Route cell) {
  return "(" + p.originNames[std::size_t(cell.first)] + ", " + p.destinationNames[std::size_t(cell.second)] + ")";
}

StepTable PracticeTable(const SolvedTransportProblem& p, const PracticeTableau& t, int scale, const TableMarks& marks,
                        const std::string& caption) {
  const TransportProblem& q = p.problem;
  StepTable table;
  table.caption = caption;
  std::vector<StepCell> head{{"", CellRole::Heading}};
  for (int j = 1; j <= q.n; ++j) head.push_back({p.destinationNames[std::size_t(j)], CellRole::Heading});
  head.push_back({marks.potentials ? "u" : "Oferta", CellRole::Heading});
  table.rows.push_back(std::move(head));
  // Even positions of the loop give (-1) and odd ones receive (+1), which relies on the
  // giving-first order; 0 means the route is off the loop.
  auto loopSign = [&](Route r) {
    for (std::size_t k = 0; k < marks.loop.size(); ++k)
      if (marks.loop[k] == r) return k % 2 == 0 ? -1 : 1;
    return 0;
  };
  for (int i = 1; i <= q.m; ++i) {
    std::vector<StepCell> row{{p.originNames[std::size_t(i)], CellRole::Heading}};
    for (int j = 1; j <= q.n; ++j) {
      StepCell c;
      // The dummy line, when there is one, is the last row or the last column.
      const bool dummy = (q.dummy == Dummy::Origin && i == q.m) || (q.dummy == Dummy::Destination && j == q.n);
      if (t.basic(i, j)) {
        // Infinitesimals are not shown, so a degenerate basic route reads 0 while an empty cell
        // stays blank.
        c.text = ShownUnits(t.amount(i, j).value, scale);
        c.role = q.forbidden(i, j) ? CellRole::Forbidden : CellRole::Basic;
      } else if (marks.potentials) {
        c.text = ShownCost(t.reduced(i, j), scale);
      } else {
        c.text = q.forbidden(i, j) ? kForbiddenMark : "";
      }
      // Order sets the precedence: basic, then forbidden, then dummy. The entering and loop marks
      // below replace any of these.
      if (c.role == CellRole::None && q.forbidden(i, j)) c.role = CellRole::Forbidden;
      if (c.role == CellRole::None && dummy) c.role = CellRole::Dummy;
      // Cells count from 1, so the default entering route {0, 0} matches none.
      if (Route{i, j} == marks.entering) {
        c.text += " (+)";
        c.role = CellRole::Entering;
      } else if (const int sign = loopSign({i, j})) {
        c.text += sign > 0 ? " (+)" : " (−)";
        c.role = sign > 0 ? CellRole::LoopPlus : CellRole::LoopMinus;
      }
      row.push_back(std::move(c));
    }
    row.push_back(
        {marks.potentials ? ShownCost(t.potential(i), scale) : p.supplyTexts[std::size_t(i)], CellRole::Heading});
    table.rows.push_back(std::move(row));
  }
  std::vector<StepCell> last{{marks.potentials ? "v" : "Demanda", CellRole::Heading}};
  for (int j = 1; j <= q.n; ++j)
    last.push_back(
        {marks.potentials ? ShownCost(t.potential(q.m + j), scale) : p.demandTexts[std::size_t(j)], CellRole::Heading});
  last.push_back({"", CellRole::Heading});
  table.rows.push_back(std::move(last));
  return table;
}

}  // namespace nodra::transport
