#include "flow/flow_report.h"

#include <cassert>
#include <string>
#include <utility>

#include "workspace/numbers.h"
#include "workspace/run_time_error.h"
#include "workspace/text.h"

namespace nodra::flow {

namespace {

// The flow out of the source, summed as the decimals the arcs' flows are (each the
// store of an exact amount) and stored once: 201.8, not the 201.8000000003 of a
// running sum of stored reals. Beyond the exact range, the running sum.
Real6 SourceOutflow(const Matrix<Real6>& flow) {
  const int n = flow.rows() - 1;
  Real6 total;
  ExactDecimal exact;
  bool decimal = true;
  for (int i = 2; i <= n; ++i) {
    total = total + flow(1, i);
    if (flow(1, i) < 0 || flow(1, i) > 1e30L) decimal = false;
    if (decimal) exact += ExactDecimal::FromReal6(flow(1, i));
  }
  if (!decimal) return total;
  try {
    return exact.toReal6();
  } catch (const RunTimeError&) {
    return total;
  }
}

}  // namespace

MaxFlowView PresentMaxFlow(const MaxFlowResult& result, const FlowLabels& labels) {
  const Matrix<Real6>& flow = result.flow;
  const int n = flow.rows() - 1;
  assert(int(labels.rows.size()) > n && int(labels.columns.size()) > n);
  const Real6 total = SourceOutflow(flow);

  MaxFlowView view;
  std::vector<std::string>& lines = view.resultLines;
  std::string line = "Flujo Máximo = ";
  AppendNumber(line, total);
  lines.push_back(CutBuiltText(std::move(line)));
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (flow(i, j) > 0) {
        const std::string& from = labels.rows[std::size_t(i)];
        const std::string& to = labels.columns[std::size_t(j)];
        line.clear();
        line.reserve(from.size() + to.size() + 48);  // the number's room included
        line += "De  ";
        line += from;
        line += " a ";
        line += to;
        line += ":   ";
        AppendNumber(line, flow(i, j));
        lines.push_back(CutBuiltText(std::move(line)));
      }
  return view;
}

std::string FormatExactFlow(const ExactDecimal& amount) {
  // Below 10^15 the decimal itself, as exact as the sums that made it (95.05, not
  // the 95.0500000000466 that its Real6 prints); beyond, as the report writes it.
  if (amount.toExtended() < 1e15L) {
    std::string text = amount.toString();
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, DecimalSymbol());
    return text;
  }
  try {
    return FormatNumber(amount.toReal6());
  } catch (const RunTimeError&) {
    return FormatNumber(amount.toExtended());
  }
}

}  // namespace nodra::flow
