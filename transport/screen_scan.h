#pragma once
// The inner loops of the entering-route scan, in double, with the widest vector unit
// the processor has: the largest screened reduced cost (u + v[j]) - g[j] of a row,
// the columns of a row that reach a floor, and the largest of a few values. Every
// lane computes exactly what the scalar expression computes; a largest value does
// not depend on the order it is taken in.
//
//   double top = LargestScreened(u[i], v, g + (i - 1) n, n);   // v[0] is column 1
//   int count = ColumnsAtLeast(u[i], v, g + (i - 1) n, n, floor, columns);
namespace nodra::transport {

// The largest (u + v[j]) - g[j], j = 0..n - 1; -infinity when n is 0.
double LargestScreened(double u, const double* v, const double* g, int n);

// The columns j (counted from 1) whose (u + v[j - 1]) - g[j - 1] is at least `floor`,
// in order, into columns[0..]; returns how many.
int ColumnsAtLeast(double u, const double* v, const double* g, int n, double floor, int* columns);

// The largest of x[0..n - 1]; -infinity when n is 0.
double Largest(const double* x, int n);

}  // namespace nodra::transport
