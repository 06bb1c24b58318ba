#pragma once
// Real6: the 6-byte binary real in which every solver matrix and vector keeps its
// values. Arithmetic runs in Extended (x87 80-bit long double); each store into a
// Real6 rounds to 40 significant bits, so a decimal fraction is held with a binary
// error (0.1 as 0.100000000000022737...); texts show the shortest decimal that
// stores alike (workspace/math/shortest_decimal.h), so the 0.1 typed reads 0.1.
//
//   Real6 r = Extended(0.1L);      // store: rounds, may throw "Floating point overflow"
//   Extended x = r;                // load: exact
//   r = r + 2;                     // arithmetic in Extended, rounded on the store
//
// Layout: byte 0 biased exponent (bias 129, 0 means zero); bytes 1..5 the 39-bit
// fraction, least significant byte first, in the low 7 bits of byte 5 its top
// bits; bit 7 of byte 5 the sign.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

#include "workspace/run_time_error.h"

namespace nodra {

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64 && std::numeric_limits<Extended>::max_exponent == 16384,
              "Extended must be the x87 80-bit real");

class Real6 {
 public:
  using Bytes = std::array<std::uint8_t, 6>;

  constexpr Real6() = default;
  // Store: rounds as the system defines; throws RunTimeError on overflow.
  Real6(Extended x);  // NOLINT(google-explicit-constructor): stores read as assignments

  // Load: exact.
  operator Extended() const { return load(); }  // NOLINT(google-explicit-constructor)
  Extended load() const { return asDouble(); }
  // The same value as a double: every Real6 value is a normal double.
  double asDouble() const;

  const Bytes& bytes() const { return bytes_; }
  static Real6 fromBytes(const Bytes& b) {
    Real6 r;
    r.bytes_ = b;
    return r;
  }

 private:
  Bytes bytes_{};
};
static_assert(sizeof(Real6) == 6);

inline double Real6::asDouble() const {
  // Read as four bytes and two, joined in a register: an eight-byte read of six bytes
  // copied to the stack waits for both copies to land.
  std::uint32_t low = 0;
  std::uint16_t high = 0;
  std::memcpy(&low, bytes_.data(), 4);
  std::memcpy(&high, bytes_.data() + 4, 2);
  const std::uint64_t packed = low | (std::uint64_t{high} << 32);
  const auto exponent = int(packed & 0xFFu);
  if (exponent == 0) return 0.0;
  const std::uint64_t fraction = (packed >> 8) & ((std::uint64_t{1} << 39) - 1);
  const std::uint64_t sign = (packed >> 47) & 1u;
  const auto exponentBits = std::uint64_t(exponent - 129 + 1023);
  return std::bit_cast<double>((sign << 63) | (exponentBits << 52) | (fraction << 13));
}

// Rounds x as a store to Real6 would and returns the stored value (throws likewise);
// for inner loops that keep Real6 values as their exact Extended images.
Extended RoundToReal6(Extended x);

// Whether x is a value a Real6 holds exactly, zero included: a store of it changes
// nothing (so it is a stored value, or could be one).
bool IsReal6Value(Extended x);

// Smallest positive and largest finite Real6 values.
inline constexpr Extended kReal6Min = 0x1p-128L;
inline constexpr Extended kReal6Max = (2.0L - 0x1p-39L) * 0x1p126L;

// Whether a store of x keeps a finite value: below half a unit past kReal6Max,
// where a store rounds down to it (at and beyond, it overflows; NaN never stores).
inline bool StoresAsReal6(Extended x) { return (x < 0 ? -x : x) < kReal6Max + 0x1p86L; }

// x rounded as a store would, or x itself where a store would overflow: for what a
// teaching view shows of a value that the method never stores (a negative reduced
// cost, the sum of a cycle's links).
inline Extended RoundToReal6OrKeep(Extended x) { return StoresAsReal6(x) ? RoundToReal6(x) : x; }

}  // namespace nodra
