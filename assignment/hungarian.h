#pragma once
// Least-cost assignment on a square cost matrix, by the Hungarian method in its
// classroom form: given n x n costs c[i][j], choose one element in every row and
// every column (a permutation) with the least total cost. Rows and then columns are
// reduced by their smallest elements; zeros are starred greedily, always in the line
// with the fewest free zeros; while fewer than n zeros are starred, the zeros are
// covered by labelling and the smallest uncovered element is subtracted from every
// uncovered element and added where two covering lines cross. Where the greedy
// starring stalls (the labelling labels every column, so nothing is uncovered), the
// starred set is first completed by exchanges along alternating paths.
//
//   HungarianMethod method(n, costs);       // costs(1..n, 1..n); index 0 unused
//                                           // (a third argument records a trace)
//   method.run();                           // or reduce(), star(), cover(), adjust(), ...
//   int task = method.starInRow(i);         // server i takes that task
//
// Running time: a starring takes a few word operations per star (the free zeros of
// every line are counted bit-sliced), a labelling O(n) of them (it goes on from the
// last labels while the stars stay), an adjustment O(n^2) where the elements must be
// rounded and otherwise O(n) plus O(n) per row labelled since the last one (see
// working_costs.h); plus O(n^2) per star gained by an exchange (at most n/2 per
// starring: greedy starring finds at least half of what fits). An adjustment with fewer than n covering lines raises
// the reduced total by h times the excess of labelled rows over labelled columns; after n^2 adjustments only such ones
// are taken (an exchange comes first otherwise). The number of adjustments depends on the costs, in practice a few per
// missing star; costs i * j at n = 50 take 1176. n lies in 1..63.
//
// Arithmetic is extended precision and every stored element is rounded to Real6;
// a zero is an element exactly equal to 0, comparisons read the stored values.
#include <cstdint>
#include <vector>

#include "assignment/hungarian_trace.h"
#include "assignment/line_set.h"
#include "assignment/working_costs.h"
#include "workspace/matrix.h"
#include "workspace/real6.h"

namespace nodra::assignment {

// The mark of one element: a starred zero is an assigned pair, a crossed zero one
// that a star in its row or column excludes.
enum class Mark : std::uint8_t { None, Starred, Crossed };

class HungarianMethod {
 public:
  // With a trace, run() records what each phase does into it; the phases run the
  // same either way.
  HungarianMethod(int n, const Matrix<Real6>& costs, HungarianTrace* trace = nullptr);

  // The whole method: reduce, star, and while fewer than n zeros are starred cover,
  // (complete the stars where the starring stalled,) adjust and star again. On
  // return every row and every column holds exactly one star.
  void run();

  // Its phases, in their order.

  // Subtracts from every row, then from every column, its first smallest element.
  void reduce();
  // Clears the marks and stars zeros one by one: the line with the fewest free zeros
  // (rows first on a tie, a column only with strictly fewer), its highest-index free
  // zero; then crosses the free zeros of that zero's column and then of its row.
  // Returns the number of stars.
  int star();
  // Labels the rows without a star, then in turn the columns with a crossed zero in a
  // labelled row and the rows with a star in a labelled column, until nothing changes.
  const ZeroCover& cover();
  // The labelling labels every column: nothing is uncovered, so an adjustment could
  // not make a new zero, although the zeros allow more stars.
  bool stalled() const { return (cover_.labelledColumns & AllLines(n_)) == AllLines(n_); }
  // Makes the starred set as large as the zeros allow: while a row without a star
  // reaches a column without a star by a path that alternates crossed and starred
  // zeros, the zeros of that path exchange their marks. Leaves the cover of the
  // completed set. Returns the number of stars.
  int completeStars();
  // Subtracts the smallest uncovered element of the last cover from every uncovered
  // element and adds it to every element covered twice. Returns that element.
  Extended adjust();

  // What the phases leave.
  int size() const { return n_; }
  int starCount() const { return starCount_; }
  int coveringSteps() const { return coveringSteps_; }               // adjustments made by run()
  int exchanges() const { return exchanges_; }                       // stars gained over greedy starring
  int starInRow(int i) const { return starOfRow_[std::size_t(i)]; }  // its column, 0 for none
  Mark mark(int i, int j) const;
  Matrix<Mark> marks() const;  // (n + 1) x (n + 1), indices 1..n
  Extended cost(int i, int j) const { return costs_.value(i, j); }
  Matrix<Real6> costs() const { return costs_.toMatrix(); }

 private:
  void starAt(int i, int j);
  void crossAt(int i, int j) { crossedOfRow_[std::size_t(i)] |= Bit(j); }
  // Labels as cover() does, until a labelled column has no star: then the path
  // that reached it is exchanged. Returns whether one was; otherwise the labels
  // are those of cover().
  bool exchangeAlongPath();
  StarredZeros starredZeros() const;

  int n_;
  WorkingCosts costs_;
  HungarianTrace* trace_;
  std::vector<int> starOfRow_, starOfColumn_;  // 0: no star in that line
  LineSet starredRows_ = 0;
  std::vector<LineSet> crossedOfRow_;
  int starCount_ = 0;
  ZeroCover cover_;
  // The marks cover() labelled last, while coverKnown_.
  std::vector<int> coverStarOfRow_;
  std::vector<LineSet> coverCrossedOfRow_;
  bool coverKnown_ = false;
  int coveringSteps_ = 0;
  int exchanges_ = 0;
  std::vector<ExchangePath>* exchangeLog_ = nullptr;  // where the exchanges are recorded

  // Scratch of the labelling, kept to spare the allocations.
  std::vector<int> labelledFrom_, pending_;
};

}  // namespace nodra::assignment
