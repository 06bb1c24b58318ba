#pragma once
// The 18 leading significant decimal digits of a real, correctly rounded to
// nearest, from which the general and the fixed format write their texts.
//
//   LeadingDigitsOf(0.1L)  -> "100000000000000000", exponent -1
//   LeadingDigitsOf(-2.5L) -> "250000000000000000", exponent 0
#include <array>
#include <optional>

#include "workspace/real6.h"

namespace nodra {

struct LeadingDigits {
  std::array<char, 18> digits{};  // d1 .. d18, each '0'..'9', d1 not '0'
  int exponent = 0;               // |x| = d1.d2d3...d18 × 10^exponent
  bool operator==(const LeadingDigits&) const = default;
};

// The digits of a finite, non-zero x: the quick route when it decides, the C
// library's conversion otherwise; both give the same digits.
LeadingDigits LeadingDigitsOf(Extended x);

// The C library's conversion ("%.17Le"), for every finite, non-zero x.
LeadingDigits LeadingDigitsByLibrary(Extended x);

// The quick route: |x| scaled into [1E17, 1E18) by one exact power of ten, then
// rounded to an integer. Nullopt when |x| lies outside 1E-10 .. 1E45 or the scaled
// value is too near half an integer for its rounding to be certain.
std::optional<LeadingDigits> LeadingDigitsByScaling(Extended x);

}  // namespace nodra
