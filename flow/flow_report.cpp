#include "flow/flow_report.h"

#include <cassert>

#include "workspace/numbers.h"
#include "workspace/run_time_error.h"
#include "workspace/text.h"

namespace nodra::flow {

MaxFlowView PresentMaxFlow(const MaxFlowResult& result, const FlowLabels& labels) {
  const Matrix<Real6>& flow = result.flow;
  const int n = flow.rows() - 1;
  assert(int(labels.rows.size()) > n && int(labels.columns.size()) > n);
  Real6 total;
  for (int i = 2; i <= n; ++i) total = total + flow(1, i);

  MaxFlowView view;
  std::vector<std::string>& lines = view.resultLines;
  lines.push_back(CutBuiltText("Flujo Máximo = " + FormatNumber(total)));
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (flow(i, j) > 0)
        lines.push_back(CutBuiltText("De  " + labels.rows[std::size_t(i)] + " a " +
                                     labels.columns[std::size_t(j)] + ":   " + FormatNumber(flow(i, j))));
  return view;
}

std::string FormatExactFlow(const ExactDecimal& amount) {
  try {
    return FormatNumber(amount.toReal6());
  } catch (const RunTimeError&) {
    return FormatNumber(amount.toExtended());
  }
}

}  // namespace nodra::flow
