/*
 * Serves the entering-route choice of SteppingStone in two passes. The first reduces each row to
 * its maximum, and the caller derives a floor from the overall one; the second lists the columns
 * that reach the floor, in the rows whose maximum does. Both public functions pick their path by
 * one processor flag, read at start-up, and otherwise keep no state. The vector loops take whole
 * blocks and leave the last few columns to scalar code with the same order of operations, so both
 * passes agree on every value.
 */
#include "transport/screen_scan.h"

#include <cstddef>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace nodra::transport {

namespace {

// Continues a maximum already begun: `top` comes in from the vector lanes and is returned
// unchanged when `from` equals n.
double Scalar(double u, const double* v, const double* g, int from, int n, double top) {
  for (int j = from; j < n; ++j) {
    const double d = (u + v[j]) - g[j];
    top = d > top ? d : top;
  }
  return top;
}

#if defined(__x86_64__)
// Adds before subtracting, as Scalar does; another grouping could round differently. The loads are
// unaligned because a row may start at any multiple of n.
__attribute__((target("avx2"))) inline __m256d Screened(__m256d u, const double* v, const double* g) {
  return _mm256_sub_pd(_mm256_add_pd(u, _mm256_loadu_pd(v)), _mm256_loadu_pd(g));
}

__attribute__((target("avx2"))) double LargestLane(__m256d x) {
  alignas(32) double lanes[4];
  _mm256_store_pd(lanes, x);
  double best = lanes[0];
  for (double lane : lanes) best = lane > best ? lane : best;
  return best;
}

// Four accumulators, so that the maxima of a row do not wait on each other.
__attribute__((target("avx2"))) double Avx2Row(double u, const double* v, const double* g, int n) {
  const __m256d uu = _mm256_set1_pd(u);
  const __m256d none = _mm256_set1_pd(-__builtin_huge_val());
  __m256d a = none, b = none, c = none, d = none;
  int j = 0;
  // With n = 23 this loop takes columns 0 to 15, the next one 16 to 19, and Scalar the last three.
  for (; j + 16 <= n; j += 16) {
    a = _mm256_max_pd(a, Screened(uu, v + j, g + j));
    b = _mm256_max_pd(b, Screened(uu, v + j + 4, g + j + 4));
    c = _mm256_max_pd(c, Screened(uu, v + j + 8, g + j + 8));
    d = _mm256_max_pd(d, Screened(uu, v + j + 12, g + j + 12));
  }
  for (; j + 4 <= n; j += 4) a = _mm256_max_pd(a, Screened(uu, v + j, g + j));
  return Scalar(u, v, g, j, n, LargestLane(_mm256_max_pd(_mm256_max_pd(a, b), _mm256_max_pd(c, d))));
}

// Four rows at a time: each load of v serves the four, and their maxima do not wait
// on each other.
__attribute__((target("avx2"))) void Avx2FourRows(const double* u, const double* v, const double* g, int n,
                                                  double* rowTop) {
  // Widened before multiplying, so the row offsets can't overflow an int.
  const std::size_t stride = std::size_t(n);
  const __m256d u0 = _mm256_set1_pd(u[0]), u1 = _mm256_set1_pd(u[1]), u2 = _mm256_set1_pd(u[2]),
                u3 = _mm256_set1_pd(u[3]);
  const double *g0 = g, *g1 = g + stride, *g2 = g + 2 * stride, *g3 = g + 3 * stride;
  const __m256d none = _mm256_set1_pd(-__builtin_huge_val());
  __m256d a = none, b = none, c = none, d = none;
  int j = 0;
  for (; j + 4 <= n; j += 4) {
    const __m256d vj = _mm256_loadu_pd(v + j);
    a = _mm256_max_pd(a, _mm256_sub_pd(_mm256_add_pd(u0, vj), _mm256_loadu_pd(g0 + j)));
    b = _mm256_max_pd(b, _mm256_sub_pd(_mm256_add_pd(u1, vj), _mm256_loadu_pd(g1 + j)));
    c = _mm256_max_pd(c, _mm256_sub_pd(_mm256_add_pd(u2, vj), _mm256_loadu_pd(g2 + j)));
    d = _mm256_max_pd(d, _mm256_sub_pd(_mm256_add_pd(u3, vj), _mm256_loadu_pd(g3 + j)));
  }
  rowTop[0] = Scalar(u[0], v, g0, j, n, LargestLane(a));
  rowTop[1] = Scalar(u[1], v, g1, j, n, LargestLane(b));
  rowTop[2] = Scalar(u[2], v, g2, j, n, LargestLane(c));
  rowTop[3] = Scalar(u[3], v, g3, j, n, LargestLane(d));
}

__attribute__((target("avx2"))) double Avx2Rows(const double* u, const double* v, const double* g, int m, int n,
                                                double* rowTop) {
  double top = -__builtin_huge_val();
  int i = 1;
  // Runs while rows i to i + 3 all exist: with m = 6, rows 1 to 4 go together, then 5 and 6
  // singly.
  for (; i + 4 <= m + 1; i += 4) {
    Avx2FourRows(u + i, v + 1, g + std::size_t(i - 1) * std::size_t(n), n, rowTop + i);
    for (int k = i; k < i + 4; ++k) top = rowTop[k] > top ? rowTop[k] : top;
  }
  for (; i <= m; ++i) {
    const double row = Avx2Row(u[i], v + 1, g + std::size_t(i - 1) * std::size_t(n), n);
    rowTop[i] = row;
    top = row > top ? row : top;
  }
  return top;
}

// `columns` needs room for n entries, since every column may reach the floor.
__attribute__((target("avx2"))) int Avx2Columns(double u, const double* v, const double* g, int n, double floor,
                                                int* columns) {
  const __m256d uu = _mm256_set1_pd(u);
  const __m256d low = _mm256_set1_pd(floor);
  int count = 0, j = 0;
  for (; j + 4 <= n; j += 4) {
    unsigned mask = unsigned(_mm256_movemask_pd(_mm256_cmp_pd(Screened(uu, v + j, g + j), low, _CMP_GE_OQ)));
    // Takes the set bits from the lowest up, which keeps the columns ascending: at j = 4, mask
    // 1010 in binary gives columns 6 and 8.
    for (; mask != 0; mask &= mask - 1) columns[count++] = j + __builtin_ctz(mask) + 1;
  }
  for (; j < n; ++j)
    if ((u + v[j]) - g[j] >= floor) columns[count++] = j + 1;
  return count;
}

// Needs no target attribute or processor check, because SSE2 belongs to every x86-64 processor.
double Sse2Row(double u, const double* v, const double* g, int n) {
  const __m128d uu = _mm_set1_pd(u);
  __m128d top = _mm_set1_pd(-__builtin_huge_val());
  int j = 0;
  for (; j + 2 <= n; j += 2)
    top = _mm_max_pd(top, _mm_sub_pd(_mm_add_pd(uu, _mm_loadu_pd(v + j)), _mm_loadu_pd(g + j)));
  alignas(16) double lanes[2];
  _mm_store_pd(lanes, top);
  return Scalar(u, v, g, j, n, lanes[0] > lanes[1] ? lanes[0] : lanes[1]);
}

const bool kHasAvx2 = __builtin_cpu_supports("avx2");
#endif

double PortableRow(double u, const double* v, const double* g, int n) {
#if defined(__x86_64__)
  return Sse2Row(u, v, g, n);
#else
  return Scalar(u, v, g, 0, n, -__builtin_huge_val());
#endif
}

}  // namespace

// rowTop[0] is left untouched, as rows count from 1.
double LargestScreenedRows(const double* u, const double* v, const double* g, int m, int n, double* rowTop) {
#if defined(__x86_64__)
  if (kHasAvx2) return Avx2Rows(u, v, g, m, n, rowTop);
#endif
  double top = -__builtin_huge_val();
  for (int i = 1; i <= m; ++i) {
    const double row = PortableRow(u[i], v + 1, g + std::size_t(i - 1) * std::size_t(n), n);
    rowTop[i] = row;
    top = row > top ? row : top;
  }
  return top;
}

int ColumnsAtLeast(double u, const double* v, const double* g, int n, double floor, int* columns) {
  ++v;  // v[0] is column 1, as g[0]
#if defined(__x86_64__)
  if (kHasAvx2) return Avx2Columns(u, v, g, n, floor, columns);
#endif
  int count = 0;
  for (int j = 0; j < n; ++j)
    if ((u + v[j]) - g[j] >= floor) columns[count++] = j + 1;
  return count;
}

}  // namespace nodra::transport
