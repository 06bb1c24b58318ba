#include "flow/flow_report.h"

#include <cassert>

#include "workspace/numbers.h"
#include "workspace/text.h"

namespace nodra::flow {

std::vector<std::string> MaxFlowReportLines(int n, const Matrix<Real6>& flow,
                                            const std::vector<std::string>& rowLabels,
                                            const std::vector<std::string>& colLabels) {
  assert(flow.rows() > n && flow.cols() > n);
  assert(int(rowLabels.size()) > n && int(colLabels.size()) > n);
  Real6 total;
  for (int i = 2; i <= n; ++i) total = total + flow(1, i);

  std::vector<std::string> lines;
  lines.push_back(CutBuiltText("Flujo Máximo = " + FormatNumber(total)));
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (flow(i, j) > 0)
        lines.push_back(CutBuiltText("De  " + rowLabels[std::size_t(i)] + " a " +
                                     colLabels[std::size_t(j)] + ":   " + FormatNumber(flow(i, j))));
  return lines;
}

}  // namespace nodra::flow
