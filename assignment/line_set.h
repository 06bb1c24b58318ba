#pragma once
// A set of line indices 1..63 (rows or columns of a square of at most 63), one bit
// each: the Hungarian method keeps the zeros, stars, crosses and labels of every
// line as such sets, so a whole line is scanned with a few word operations.
#include <bit>
#include <cstdint>

namespace nodra::assignment {

using LineSet = std::uint64_t;

constexpr LineSet Bit(int k) { return LineSet{1} << k; }
// The lines 1..n.
constexpr LineSet AllLines(int n) { return (Bit(n) - 1) << 1; }
inline bool Has(LineSet s, int k) { return (s & Bit(k)) != 0; }
inline int Lowest(LineSet s) { return std::countr_zero(s); }
inline int Highest(LineSet s) { return 63 - std::countl_zero(s); }

// The number of lines in s, inline: std::popcount is a library call on machines
// without a popcount instruction.
inline int Count(LineSet s) {
  s -= (s >> 1) & 0x5555'5555'5555'5555ull;
  s = (s & 0x3333'3333'3333'3333ull) + ((s >> 2) & 0x3333'3333'3333'3333ull);
  s = (s + (s >> 4)) & 0x0F0F'0F0F'0F0F'0F0Full;
  return int((s * 0x0101'0101'0101'0101ull) >> 56);
}

// Visits the lines of s from the lowest up.
template <class Visit>
void ForEach(LineSet s, Visit visit) {
  while (s != 0) {
    visit(Lowest(s));
    s &= s - 1;
  }
}

}  // namespace nodra::assignment
