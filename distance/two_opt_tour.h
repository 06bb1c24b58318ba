#pragma once
// 2-opt over a tour (node 1, ..., node 1) of the working matrix, costs read in the
// direction of travel: each exchange replaces links X-Y and Z-W by X-Z and Y-W and
// runs the part between backwards; the exchange that shortens the tour most is made
// (ties: the earliest pair, by the first link's place, then the second's), until none
// shortens it. One object, its phases as member functions, used by the steps and by
// the tests alike. Exchanges take in, drop and reverse allowed links only.
//
//   TwoOptTour method(matrices, SalesmanTour(matrices).tourNodes);
//   while (method.improveOnce()) {}
//   method.tourNodes(); method.exchanges();
//
// O(n^2) per exchange (prefix sums give each pair's change in constant time).
#include <vector>

#include "distance/distance_matrices.h"
#include "distance/salesman_tour.h"

namespace nodra::distance {

struct TwoOptExchange {
  int x = 0, y = 0, z = 0, w = 0;  // X-Y and Z-W become X-Z and Y-W
  Extended change = 0;             // negative: what the tour gets shorter
  std::vector<int> tourAfter;
};

class TwoOptTour {
 public:
  TwoOptTour(const DistanceMatrices& matrices, std::vector<int> tour) : matrices_(matrices), tour_(std::move(tour)) {}

  // The change of the exchange of the links at places i < j (tour[i]-tour[i+1], tour[j]-tour[j+1]).
  Extended change(int i, int j) const;
  // Makes the exchange that shortens the tour most; false when none does.
  bool improveOnce();
  void run();
  const std::vector<int>& tourNodes() const { return tour_; }
  const std::vector<TwoOptExchange>& exchanges() const { return exchanges_; }

 private:
  Extended cost(int a, int b) const { return matrices_.working(a, b).load(); }
  void prepare();

  const DistanceMatrices& matrices_;
  std::vector<int> tour_;
  std::vector<Extended> forward_, backward_;  // prefix sums of the allowed links, both ways
  std::vector<int> forbidden_;                // prefix counts of links forbidden either way
  std::vector<TwoOptExchange> exchanges_;
};

}  // namespace nodra::distance
