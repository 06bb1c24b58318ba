#include "workspace/math/shortest_decimal.h"

#include <array>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace nodra {

namespace {

// 10^k in extended, correctly rounded, for k = -60..60: every power the search
// needs for a Real6 (below 2^127 < 10^39, above 2^-129 > 10^-39, up to 17 digits).
constexpr int kLowestPower = -60, kHighestPower = 60;
using PowerTable = std::array<Extended, kHighestPower - kLowestPower + 1>;
const PowerTable& PowersOfTen() {
  static const PowerTable table = [] {
    PowerTable t{};
    for (int k = kLowestPower; k <= kHighestPower; ++k) {
      const std::string text = "1e" + std::to_string(k);
      t[std::size_t(k - kLowestPower)] = std::strtold(text.c_str(), nullptr);
    }
    return t;
  }();
  return table;
}

// 2^k in extended, built from its bits (k well inside the extended range).
Extended PowerOfTwo(int k) {
  const std::uint64_t significand = std::uint64_t{1} << 63;
  const auto biased = static_cast<std::uint16_t>(k + 16383);
  unsigned char raw[sizeof(Extended)] = {};
  std::memcpy(raw, &significand, 8);
  std::memcpy(raw + 8, &biased, 2);
  Extended x;
  std::memcpy(&x, raw, sizeof(Extended));
  return x;
}

// y rounded toward zero, for 0 <= y < 2^63, as an integral extended: rounded to
// nearest in the current mode (std::rint, one x87 instruction), then stepped down
// where that went up. It stays in extended, because a conversion to an integer type
// sets the x87 rounding mode and back, which stalls the pipeline; of all the probes
// below only the chosen one is converted.
Extended Truncated(Extended y) {
  const Extended c = std::rint(y);
  return c > y ? c - 1 : c;
}

// Whether c x 10^t, read as a typed number is read (correctly rounded to
// extended), stores as the magnitude of x.
bool StoresAs(std::uint64_t c, int t, const Real6& x) {
  char text[48];
  std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(c), t);
  const Extended value = std::strtold(text, nullptr);  // no decimal point: the locale plays no part
  Real6::Bytes magnitude = x.bytes();
  magnitude[5] &= 0x7Fu;
  try {
    return Real6(value).bytes() == magnitude;
  } catch (const RunTimeError&) {  // beyond every Real6
    return false;
  }
}

// Whether c x 10^t stores as x, or else, when `orAbove`, (c + 1) x 10^t, which
// then replaces c.
bool StoresNearest(std::uint64_t& c, int t, bool orAbove, const Real6& x) {
  if (StoresAs(c, t, x)) return true;
  if (!orAbove || !StoresAs(c + 1, t, x)) return false;
  ++c;
  return true;
}

}  // namespace

ShortestDecimal ShortestDecimalOf(const Real6& x) {
  const Real6::Bytes& b = x.bytes();
  if (b[0] == 0) return {};

  // |x| = significand x 2^(exponent - 39), the significand's leading bit at bit 39.
  std::uint64_t fraction = 0;
  for (int i = 0; i < 5; ++i) fraction |= std::uint64_t{b[1 + i]} << (8 * i);
  fraction &= (std::uint64_t{1} << 39) - 1;
  const std::uint64_t significand = (std::uint64_t{1} << 39) | fraction;
  const int exponent = int(b[0]) - 129;
  if (exponent >= 0 && exponent <= 39) {  // an integer below 2^40: itself, exactly
    const int fractionBits = 39 - exponent;
    if ((significand & ((std::uint64_t{1} << fractionBits) - 1)) == 0) return {significand >> fractionBits, 0};
  }
  const Extended v = std::fabs(x.load());

  // Every decimal within `limit` of v stores as x: the half gap to the nearest
  // neighbour (the lower gap is half as wide at the bottom of a binade), less a
  // margin that covers the rounding of the check below.
  const bool binadeBottom = fraction == 0;
  const Extended halfGap = PowerOfTwo(exponent - (binadeBottom ? 41 : 40));
  const Extended limit = halfGap * (1 - 0x1p-16L);

  // The nearest decimal of `digits` significant digits, c x 10^t, if it is close
  // enough. A decimal of one digit more is never farther, so the fewest digits
  // that do are found by bisection; 17 always do. Products with the rounded
  // powers of ten stay within 2^-62 of v, far inside the margin.
  const PowerTable& tens = PowersOfTen();
  auto tenTo = [&](int k) { return tens[std::size_t(k - kLowestPower)]; };
  int leading = (exponent * 1233) >> 12;  // about log10 of 2^exponent; corrected next
  while (v >= tenTo(leading + 1)) ++leading;
  while (v < tenTo(leading)) --leading;
  auto nearest = [&](int digits, Extended& c, int& t) {
    t = leading - digits + 1;
    c = Truncated(v * tenTo(-t) + 0.5L);
    return (c != 0) & (std::fabs(c * tenTo(t) - v) < limit);  // no branch: probes run side by side
  };
  // A real typed with more digits than a Real6 holds (15, as the grid writes
  // them) takes 11 to 13, so those three are tried first, side by side; the
  // bisection then goes on below 11 (a short typed decimal) or above 13.
  Extended c = 0, c12, c13;
  int t = 0, t12, t13;
  const bool eleven = nearest(11, c, t);
  const bool twelve = nearest(12, c12, t12);
  const bool thirteen = nearest(13, c13, t13);
  int low, high;      // fewest digits that do: in (low, high]
  bool found;         // c and t hold the decimal of `high` digits
  Extended lowC = 0;  // and lowC, lowT the one of `low` digits, when low > 0
  int lowT = 0;
  if (eleven) {
    low = 0, high = 11, found = true;
  } else if (twelve) {
    low = 11, high = 12, found = true, lowC = c, lowT = t, c = c12, t = t12;
  } else if (thirteen) {
    low = 12, high = 13, found = true, lowC = c12, lowT = t12, c = c13, t = t13;
  } else {
    low = 13, high = 17, found = false, lowC = c13, lowT = t13;
  }
  while (high - low > 1) {
    const int mid = (low + high) / 2;
    Extended midC;
    int midT;
    if (nearest(mid, midC, midT)) {
      high = mid;
      c = midC;
      t = midT;
      found = true;
    } else {
      low = mid;
      lowC = midC;
      lowT = midT;
    }
  }
  if (!found) {
    [[maybe_unused]] const bool close = nearest(high, c, t);
    assert(close);
  }

  // The quick check refuses a decimal near the edge of the gap that may yet store
  // as x (a half exactly on the lower edge rounds up to x), and at the bottom of a
  // binade one above v in the gap there, twice as wide. So one digit fewer is
  // tried again, by the conversion a typed text takes, wherever the quick check
  // could not tell; when one digit fewer does not do, no fewer do.
  const Extended outside = PowerOfTwo(exponent - 40) * (1 + 0x1p-16L);
  auto digitsOf = [](Extended whole) { return static_cast<std::uint64_t>(static_cast<long long>(whole)); };
  std::uint64_t digits = digitsOf(c);
  while (low > 0) {
    const Extended fewer = lowC * tenTo(lowT);
    if (!binadeBottom && std::fabs(fewer - v) > outside) break;
    std::uint64_t fewerDigits = digitsOf(lowC);
    if (!StoresNearest(fewerDigits, lowT, binadeBottom && fewer < v, x)) break;
    digits = fewerDigits;
    t = lowT;
    if (--low > 0) nearest(low, lowC, lowT);  // refused by the quick check, as one digit more was
  }
  return {digits, t};
}

}  // namespace nodra
