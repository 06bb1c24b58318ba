#include "transport/screen_scan.h"

#include <cstddef>
#include <limits>

namespace nodra::transport {

namespace {

constexpr double kNone = -std::numeric_limits<double>::infinity();

double OneRow(double u, const double* v, const double* g, int n) {
  double top = kNone;
  for (int j = 0; j < n; ++j) {
    const double d = (u + v[j]) - g[j];
    top = d > top ? d : top;
  }
  return top;
}

// Four rows at a time, each in column order as OneRow takes it: each load of v
// serves the four, and their maxima do not wait on each other.
void FourRows(const double* u, const double* v, const double* g, int n, double* rowTop) {
  const std::size_t stride = std::size_t(n);
  const double *g0 = g, *g1 = g + stride, *g2 = g + 2 * stride, *g3 = g + 3 * stride;
  double a = kNone, b = kNone, c = kNone, d = kNone;
  for (int j = 0; j < n; ++j) {
    const double vj = v[j];
    const double da = (u[0] + vj) - g0[j], db = (u[1] + vj) - g1[j];
    const double dc = (u[2] + vj) - g2[j], dd = (u[3] + vj) - g3[j];
    a = da > a ? da : a;
    b = db > b ? db : b;
    c = dc > c ? dc : c;
    d = dd > d ? dd : d;
  }
  rowTop[0] = a;
  rowTop[1] = b;
  rowTop[2] = c;
  rowTop[3] = d;
}

}  // namespace

double LargestScreenedRows(const double* u, const double* v, const double* g, int m, int n, double* rowTop) {
  ++v;  // v[0] is column 1, as g[0]
  int i = 1;
  for (; i + 4 <= m + 1; i += 4) FourRows(u + i, v, g + std::size_t(i - 1) * std::size_t(n), n, rowTop + i);
  for (; i <= m; ++i) rowTop[i] = OneRow(u[i], v, g + std::size_t(i - 1) * std::size_t(n), n);
  double top = kNone;
  for (i = 1; i <= m; ++i) top = rowTop[i] > top ? rowTop[i] : top;
  return top;
}

int ColumnsAtLeast(double u, const double* v, const double* g, int n, double floor, int* columns) {
  ++v;  // v[0] is column 1, as g[0]
  int count = 0;
  for (int j = 0; j < n; ++j)
    if ((u + v[j]) - g[j] >= floor) columns[count++] = j + 1;
  return count;
}

}  // namespace nodra::transport
