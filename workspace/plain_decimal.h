#pragma once
// The quick reading of the texts cells hold most: a plain decimal such as
// "  -12.50" or "1.23456789012345E29", whose significant digits fit 64 bits and
// whose power of ten is exact in extended precision. The value is then one
// correctly rounded multiplication or division, the same real the general
// conversion gives.
//
//   ParsePlainDecimal("12.5")   -> 12.5
//   ParsePlainDecimal("1e4999") -> nullopt (the general reading decides)
#include <optional>
#include <string_view>

#include "workspace/real6.h"

namespace nodra {

// The value of a text in the number syntax (leading blanks, sign, digits with one
// ".", an optional exponent of decimal digits), when it has at most 19 significant
// digits and a scale the quick route handles exactly; nullopt for every other text,
// valid or not.
std::optional<Extended> ParsePlainDecimal(std::string_view text);

}  // namespace nodra
