#pragma once
// A Real6 value held as its exact Extended image, for the inner loops of the
// stepping-stone method: a store rounds exactly as a store to Real6 does (and throws
// likewise), a load costs nothing.
//
//   StoredReal w = (u + v) - g;   // arithmetic in Extended, rounded to 40 bits
//   Extended x = w;               // exact
#include <bit>
#include <cstdint>
#include <cstring>

#include "workspace/real6.h"
#include "workspace/run_time_error.h"

namespace nodra::transport {

// RoundToReal6 for the values the method meets: a normal x87 number far inside the
// range of Real6 is cut to 40 significant bits here, the next bit rounding half up
// in magnitude; zeros, the edges of the range, infinities and NaN go to RoundToReal6.
inline Extended StoreAsReal6(Extended x) {
  if (x == 0) return 0.0L;
  unsigned char raw[sizeof(Extended)];
  std::memcpy(raw, &x, sizeof(Extended));
  std::uint64_t significand;
  std::uint16_t signAndExponent;
  std::memcpy(&significand, raw, 8);
  std::memcpy(&signAndExponent, raw + 8, 2);
  int exponent = int(signAndExponent & 0x7FFFu) - 16383;
  if (exponent <= -120 || exponent >= 120 || !(significand >> 63)) return RoundToReal6(x);
  std::uint64_t kept = (significand >> 24) + ((significand >> 23) & 1u);
  if (kept >> 40) {
    kept >>= 1;
    ++exponent;
  }
  significand = kept << 24;
  signAndExponent = std::uint16_t((signAndExponent & 0x8000u) | unsigned(exponent + 16383));
  std::memcpy(raw, &significand, 8);
  std::memcpy(raw + 8, &signAndExponent, 2);
  Extended stored;
  std::memcpy(&stored, raw, sizeof(Extended));
  return stored;
}

class StoredReal {
 public:
  StoredReal() = default;
  StoredReal(Extended x) : value_(double(StoreAsReal6(x))) {}  // NOLINT: stores read as assignments
  StoredReal(const Real6& r) : value_(r.asDouble()) {}         // NOLINT
  operator Extended() const { return value_; }                 // NOLINT

  // The value itself: a Real6 value is a double exactly.
  double exact() const { return value_; }
  // `x` must be a Real6 value already.
  static StoredReal OfStored(double x) {
    StoredReal r;
    r.value_ = x;
    return r;
  }

 private:
  double value_ = 0;
};

inline bool IsPositive(const StoredReal& x) { return x.exact() > 0; }
inline double ScreenValue(const StoredReal& x) { return x.exact(); }

// Whether x + y is exact in double, for two Real6 values: two 40-bit significands
// whose exponents differ by 12 or less need at most 53 bits; else Knuth's two-sum
// tells (its rounding error is zero exactly when the sum is exact).
inline bool SumIsExact(double x, double y, double sum) {
  const int ex = int((std::bit_cast<std::uint64_t>(x) >> 52) & 0x7FFu);
  const int ey = int((std::bit_cast<std::uint64_t>(y) >> 52) & 0x7FFu);
  if (unsigned(ex - ey + 12) <= 24u && ex != 0 && ey != 0) return true;
  const double back = sum - x;
  return (x - (sum - back)) + (y - back) == 0;
}

// a + b stored: when the sum is exact in double (no bit lost, which Extended would
// then not lose either) it is cut to 40 bits here, the next bit rounding half up in
// magnitude, as a store does; else it goes the Extended way.
inline StoredReal StoredSum(StoredReal a, StoredReal b) {
  const double x = a.exact(), y = b.exact();
  const double sum = x + y;
  const bool exact = SumIsExact(x, y, sum);
  if (exact && sum == 0) return StoredReal::OfStored(0.0);
  if (exact) {
    const auto bits = std::bit_cast<std::uint64_t>(sum);
    const int exponent = int((bits >> 52) & 0x7FFu) - 1023;
    if (exponent > -120 && exponent < 120) {
      constexpr std::uint64_t kDropped = (std::uint64_t{1} << 13) - 1;  // 52 - 39 fraction bits
      return StoredReal::OfStored(std::bit_cast<double>((bits + (std::uint64_t{1} << 12)) & ~kDropped));
    }
  }
  return StoredReal(Extended(x) + Extended(y));
}
inline StoredReal StoredDifference(StoredReal a, StoredReal b) {
  return StoredSum(a, StoredReal::OfStored(-b.exact()));
}

}  // namespace nodra::transport
