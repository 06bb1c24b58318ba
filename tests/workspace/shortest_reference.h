#pragma once
// The shortest decimal of a stored value by the C library alone, as a reference
// for the search and for the texts: for each count of digits its correctly
// rounded decimal and the two next to it, each read back as a typed number is
// read and stored.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "workspace/real6.h"

namespace nodra::testing {

// Whether digits × 10^exponent, read back, stores as the magnitude of x.
inline bool StoresAs(unsigned long long digits, int exponent, const Real6& x) {
  char text[64];
  std::snprintf(text, sizeof text, "%llue%d", digits, exponent);
  try {
    return Real6(std::strtold(text, nullptr)).bytes() == Real6(std::fabs(Extended(x))).bytes();
  } catch (const RunTimeError&) {
    return false;
  }
}

struct ReferenceDecimal {
  int digits = 0;                   // the fewest significant digits that store alike
  unsigned long long mantissa = 0;  // the nearest of them: mantissa × 10^exponent
  int exponent = 0;
  Extended distance = 0;  // from |x|
};

inline ReferenceDecimal ReferenceShortest(const Real6& x) {
  const Extended v = std::fabs(Extended(x));
  for (int k = 1; k <= 17; ++k) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*Le", k - 1, v);
    std::string mantissa;
    const char* p = text;
    for (; *p != 'e'; ++p)
      if (*p >= '0' && *p <= '9') mantissa += *p;
    const int exponent = std::atoi(p + 1) - (k - 1);
    const unsigned long long m = std::stoull(mantissa);
    for (const unsigned long long candidate : {m, m + 1, m - 1})
      if (StoresAs(candidate, exponent, x))
        return {k, candidate, exponent, std::fabs(Extended(candidate) * std::pow(10.0L, exponent) - v)};
  }
  ADD_FAILURE() << "no decimal of 17 digits stores as " << v;
  return {};
}

}  // namespace nodra::testing
