#pragma once
// A small count (0..63) for each of the lines 1..63 of a square, such as the zeros
// of every row, held bit-sliced: plane b is the set of lines whose count has bit b.
// A whole set of lines then counts one up or down with a few word operations, and
// the lines with the smallest count among a set are found the same way, from the
// highest plane down.
//
//   SlicedCounts c;                       // every count 0
//   c.add(3, 2);                          // line 3 counts 2
//   c.increment(Bit(3) | Bit(5));         // 3 and 5 count one more: 3 and 1
//   auto [count, lines] = Fewest(c.planes().data(), kPlanes, Bit(3) | Bit(5));  // {1, Bit(5)}
#include <array>
#include <utility>

#include "assignment/line_set.h"

namespace nodra::assignment {

inline constexpr int kPlanes = 6;  // counts up to 63
using CountPlanes = std::array<LineSet, kPlanes>;

// Every line of `lines` counts one more (none may be at 63).
inline void Increment(LineSet* plane, int planes, LineSet lines) {
  for (int b = 0; b < planes && lines != 0; ++b) {
    const LineSet carry = plane[b] & lines;
    plane[b] ^= lines;
    lines = carry;
  }
}

// Every line of `lines` counts one less (none may be at 0). Unrolled, so that with a
// constant number of planes the planes stay in registers.
inline void Decrement(LineSet* plane, int planes, LineSet lines) {
#pragma GCC unroll 6
  for (int b = 0; b < planes && lines != 0; ++b) {
    const LineSet borrow = ~plane[b] & lines;
    plane[b] ^= lines;
    lines = borrow;
  }
}

// The lines of `among` whose count is exactly 1.
inline LineSet CountingOne(const LineSet* plane, int planes, LineSet among) {
  LineSet above = 0;
#pragma GCC unroll 6
  for (int b = 1; b < planes; ++b) above |= plane[b];
  return among & plane[0] & ~above;
}

// The smallest count of the lines of `among` whose count is at least 1, and those
// lines; {64, 0} when there are none. The planes from `planes` up must be empty.
inline std::pair<int, LineSet> Fewest(const LineSet* plane, int planes, LineSet among) {
  LineSet counted = 0;
  for (int b = 0; b < planes; ++b) counted |= plane[b];
  LineSet lines = among & counted;
  if (lines == 0) return {64, 0};
  int count = 0;
  for (int b = planes - 1; b >= 0; --b) {
    const LineSet without = lines & ~plane[b];
    if (without != 0)
      lines = without;
    else
      count |= 1 << b;
  }
  return {count, lines};
}

class SlicedCounts {
 public:
  int count(int line) const {
    int c = 0;
    for (int b = 0; b < kPlanes; ++b) c |= int((plane_[std::size_t(b)] >> line) & 1) << b;
    return c;
  }
  // The line's count grows, or falls, by k (staying within 0..63).
  void add(int line, int k) { set(line, count(line) + k); }
  void increment(LineSet lines) { Increment(plane_.data(), kPlanes, lines); }
  void decrement(LineSet lines) { Decrement(plane_.data(), kPlanes, lines); }

  const CountPlanes& planes() const { return plane_; }
  // The planes that hold a bit of some count: all the others are empty.
  int planesInUse() const {
    int p = kPlanes;
    while (p > 0 && plane_[std::size_t(p - 1)] == 0) --p;
    return p;
  }

 private:
  void set(int line, int c) {
    for (int b = 0; b < kPlanes; ++b)
      plane_[std::size_t(b)] = (plane_[std::size_t(b)] & ~Bit(line)) | (LineSet((c >> b) & 1) << line);
  }

  CountPlanes plane_{};
};

}  // namespace nodra::assignment
