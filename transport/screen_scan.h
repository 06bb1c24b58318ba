#pragma once
// The inner loop of the entering-route scan: the largest screened reduced cost
// (u[i] + v[j]) - g[i][j] of every row, in double, four rows side by side. Each row
// is taken in column order, as the scalar expression takes it, so its largest value
// is the scalar one bit for bit, the sign of a zero included.
//
//   double top = LargestScreenedRows(u, v, g, m, n, rowTop);  // u, v, rowTop from 1
//   int count = ColumnsAtLeast(u[i], v, g + (i - 1) n, n, floor, columns);
namespace nodra::transport {

// u[1..m], v[1..n], g row-major (row i at (i - 1) n); writes rowTop[1..m] and returns
// the largest of them (-infinity when m is 0).
double LargestScreenedRows(const double* u, const double* v, const double* g, int m, int n, double* rowTop);

// The columns j of one row (v[1..n], g[0..n - 1]) whose screened value is at least
// `floor`, in order, into columns[0..]; returns how many.
int ColumnsAtLeast(double u, const double* v, const double* g, int n, double floor, int* columns);

}  // namespace nodra::transport
