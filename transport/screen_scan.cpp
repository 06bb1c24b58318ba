#include "transport/screen_scan.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace nodra::transport {

namespace {

double Scalar(double u, const double* v, const double* g, int from, int n, double top) {
  for (int j = from; j < n; ++j) {
    const double d = (u + v[j]) - g[j];
    top = d > top ? d : top;
  }
  return top;
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) double Avx2(double u, const double* v, const double* g, int n) {
  const __m256d uu = _mm256_set1_pd(u);
  __m256d top = _mm256_set1_pd(-__builtin_huge_val());
  int j = 0;
  for (; j + 4 <= n; j += 4)
    top = _mm256_max_pd(top, _mm256_sub_pd(_mm256_add_pd(uu, _mm256_loadu_pd(v + j)), _mm256_loadu_pd(g + j)));
  alignas(32) double lanes[4];
  _mm256_store_pd(lanes, top);
  double best = lanes[0];
  for (double lane : lanes) best = lane > best ? lane : best;
  return Scalar(u, v, g, j, n, best);
}

double Sse2(double u, const double* v, const double* g, int n) {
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

}  // namespace

double LargestScreened(double u, const double* v, const double* g, int n) {
#if defined(__x86_64__)
  return kHasAvx2 ? Avx2(u, v, g, n) : Sse2(u, v, g, n);
#else
  return Scalar(u, v, g, 0, n, -__builtin_huge_val());
#endif
}

}  // namespace nodra::transport
