#pragma once
// A Real6 value held as its exact Extended image, for the inner loops of the
// stepping-stone method: a store rounds exactly as a store to Real6 does (and throws
// likewise), a load costs nothing.
//
//   StoredReal w = (u + v) - g;   // arithmetic in Extended, rounded to 40 bits
//   Extended x = w;               // exact
#include <cmath>
#include <cstdint>
#include <cstring>

#include "workspace/real6.h"
#include "workspace/run_time_error.h"

namespace nodra::transport {

// The value a store to Real6 keeps: 40 significant bits rounded half up in magnitude,
// 0 below 2^-128, "Floating point overflow" from 2^127 on.
inline Extended RoundAsReal6(Extended x) {
  if (!(std::fabs(x) >= kReal6Min)) {
    if (std::isnan(x)) throw RunTimeError(kInvalidFloatingPointOperation);
    return 0;
  }
  unsigned char raw[sizeof(Extended)] = {};
  std::memcpy(raw, &x, 10);
  std::uint64_t significand;
  std::uint16_t signExponent;
  std::memcpy(&significand, raw, 8);
  std::memcpy(&signExponent, raw + 8, 2);
  int biased = signExponent & 0x7FFF;
  if (biased == 0x7FFF) throw RunTimeError(kFloatingPointOverflow);  // infinite
  std::uint64_t rounded = significand + (std::uint64_t{1} << 23);
  if (rounded < significand) {  // carry out of the significand: one binade up
    rounded = std::uint64_t{1} << 63;
    ++biased;
  }
  rounded &= ~((std::uint64_t{1} << 24) - 1);
  if (biased - 16383 + 129 > 255) throw RunTimeError(kFloatingPointOverflow);
  signExponent = std::uint16_t((signExponent & 0x8000) | biased);
  std::memcpy(raw, &rounded, 8);
  std::memcpy(raw + 8, &signExponent, 2);
  Extended result;
  std::memcpy(&result, raw, sizeof(Extended));
  return result;
}

class StoredReal {
 public:
  StoredReal() = default;
  StoredReal(Extended x) : value_(RoundAsReal6(x)) {}  // NOLINT: stores read as assignments
  StoredReal(const Real6& r) : value_(r) {}           // NOLINT
  operator Extended() const { return value_; }        // NOLINT

 private:
  Extended value_ = 0;
};

inline bool IsPositive(const StoredReal& x) { return Extended(x) > 0; }

}  // namespace nodra::transport
