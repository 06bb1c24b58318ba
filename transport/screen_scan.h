#pragma once
// The inner loop of the entering-route scan: the largest screened reduced cost
// (u + v[j]) - g[j] of one row, in double, with the widest vector unit the processor
// has. Every lane computes exactly what the scalar expression computes.
//
//   double top = LargestScreened(u[i], v + 1, g + rowStart, n);
namespace nodra::transport {

double LargestScreened(double u, const double* v, const double* g, int n);

}  // namespace nodra::transport
