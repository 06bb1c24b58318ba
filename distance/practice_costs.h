#pragma once
// The arithmetic of the distance practice: a length counts its forbidden links
// apart and adds the allowed ones exactly (exact_costs.h), so that the practice
// compares the student's choices as the steps show them, 0.1 + 0.2 being 0.3, and
// a forbidden link weighing more than any sum of allowed ones, as its reserved
// cost does in the methods.
//
//   PracticeCosts c(matrices);
//   PracticeLength route = c.sum(c.link(1, 2), c.link(2, 3));
//   if (c.less(route, c.link(1, 3))) say(c.text(route));   // "0.3"
//
// Every operation is O(1) but the constructor, O(n^2).
#include <string>

#include "distance/distance_matrices.h"
#include "distance/exact_costs.h"

namespace nodra::distance {

struct PracticeLength {
  int forbidden = 0;       // forbidden links taken (less those taken out)
  DecimalUnits units = 0;  // the allowed links' exact sum, on the costs' scale
  Extended value = 0;      // the same in the report's arithmetic, when the costs are not exact
};

class PracticeCosts {
 public:
  explicit PracticeCosts(const DistanceMatrices& matrices);

  int n() const { return n_; }
  // A link i -> j the methods may take freely: i != j and below kRouteLimit.
  bool allowed(int i, int j) const { return i != j && exact_.allowed(i, j); }
  // The cost of i -> j; a forbidden link counts one forbidden link and nothing else.
  PracticeLength link(int i, int j) const;
  PracticeLength sum(const PracticeLength& a, const PracticeLength& b) const;
  PracticeLength difference(const PracticeLength& a, const PracticeLength& b) const;
  // Negative, zero or positive as a is below, equal to or above b.
  int compare(const PracticeLength& a, const PracticeLength& b) const;
  bool less(const PracticeLength& a, const PracticeLength& b) const { return compare(a, b) < 0; }
  bool equal(const PracticeLength& a, const PracticeLength& b) const { return compare(a, b) == 0; }
  // The allowed part as the steps write it ("7", "0.3", "-2"), with the report's
  // decimal symbol.
  std::string text(const PracticeLength& a) const;
  // "+4", "-1", "+0".
  std::string signedText(const PracticeLength& a) const;
  // Whether `canonical` (a number as CanonicalDecimal gives it) is the allowed part of `a`.
  bool typed(const std::string& canonical, const PracticeLength& a) const;
  // Every link costs the same both ways (forbidden both ways or neither).
  bool symmetric() const { return symmetric_; }
  bool negativeLink() const { return negative_; }

 private:
  int n_ = 0;
  ExactCosts exact_;
  const Matrix<Real6>* working_;
  bool symmetric_ = true;
  bool negative_ = false;
};

}  // namespace nodra::distance
