#pragma once
// The inner loop of the entering-route scan: the largest screened reduced cost
// (u[i] + v[j]) - g[i][j] of every row, in double, with the widest vector unit the
// processor has. Every lane computes exactly what the scalar expression computes;
// a largest value does not depend on the order it is taken in.
//
//   double top = LargestScreenedRows(u, v, g, m, n, rowTop);  // u, v, rowTop from 1
namespace nodra::transport {

// u[1..m], v[1..n], g row-major (row i at (i - 1) n); writes rowTop[1..m] and returns
// the largest of them (-infinity when m is 0).
double LargestScreenedRows(const double* u, const double* v, const double* g, int m, int n, double* rowTop);

}  // namespace nodra::transport
