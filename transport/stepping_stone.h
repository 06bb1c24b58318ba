#pragma once
// The stepping-stone method on a balanced transportation problem: the north-west
// corner start, the optimality test by row and column potentials, and the pivot
// around the loop that the entering route closes with the basis. The basis is the
// set of routes with a positive shipment.
//
// The steps are written once for two kinds of numbers:
//   - Real6 amounts and costs, every result stored as Real6: the method as the window
//     runs it (transport/transport_solver.h), which can lose its perturbation;
//   - exact amounts with a symbolic perturbation and exact costs with forbidden routes
//     counted first (transport/exact_numbers.h): the same method without those limits.
// Each kind provides IsPositive(x), x + y, x - y and the comparisons.
//
//   if (NorthWestCorner(supply, demand, m, n, X) == CornerOutcome::Spanning) {
//     SteppingStone<Real6, Real6> method(G, X, m, n);
//     while (method.test() == TestOutcome::NotOptimal) method.pivot();
//   }
//
// Running time: NorthWestCorner O(m n); a test O(m n) in double plus the potentials
// that changed; a pivot O(m + n).
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "transport/screen_scan.h"
#include "workspace/matrix.h"
#include "workspace/real6.h"

namespace nodra::transport {

// A stored real is positive: not zero (exponent byte 0) and not negative.
inline bool IsPositive(const Real6& x) { return x.bytes()[0] != 0 && (x.bytes()[5] & 0x80u) == 0; }
inline bool IsPositive(Extended x) { return x > 0; }

enum class CornerOutcome {
  Spanning,  // m + n - 1 routes with a positive shipment
  ZeroCell,  // some route of the corner walk got nothing: the basis is degenerate
};

enum class TestOutcome {
  Optimal,       // no route has a positive reduced cost
  NotOptimal,    // some reduced cost is positive: the work names the entering route
  Undetermined,  // the positive routes are not m + n - 1 routes spanning every row and column
};

enum class PivotOutcome {
  Moved,       // the entering route joined the basis, one giving route left it
  NoLoop,      // the entering route closes no loop with the basis
  LeavingTie,  // two giving routes would drop to 0 together
};

// North-west corner rule. X must be zero; fills X[1..m][1..n].
template <class Amount>
CornerOutcome NorthWestCorner(const std::vector<Amount>& supply, const std::vector<Amount>& demand, int m, int n,
                              Matrix<Amount>& X) {
  std::vector<Amount> a(supply.begin(), supply.begin() + m + 1);
  std::vector<Amount> b(demand.begin(), demand.begin() + n + 1);
  int p = 1, q = 1, visited = 0;
  bool zero = false;
  while (p <= m && q <= n) {
    Amount x = a[p] >= b[q] ? b[q] : a[p];
    X(p, q) = x;
    zero = zero || !IsPositive(x);
    a[p] = a[p] - x;
    b[q] = b[q] - x;
    ++visited;
    if (IsPositive(a[p]))
      ++q;
    else
      ++p;
  }
  return !zero && visited == m + n - 1 ? CornerOutcome::Spanning : CornerOutcome::ZeroCell;
}

// The shipments of a given basis: m + n - 1 routes that must form a spanning tree, each
// route taking what its row or column still needs once every other route there is
// settled. X must be zero. True when the routes span every row and column and every
// shipment is positive: the basis can start the method.
template <class Amount>
bool TreeShipments(const std::vector<std::pair<int, int>>& basis, const std::vector<Amount>& supply,
                   const std::vector<Amount>& demand, int m, int n, Matrix<Amount>& X) {
  if (int(basis.size()) != m + n - 1) return false;
  // Nodes: rows 1..m, columns m + 1..m + n; each route joins its row and its column.
  // The routes at a node: routes[from[node] .. from[node + 1]).
  std::vector<int> from(std::size_t(m + n + 2));
  for (auto [i, j] : basis) ++from[std::size_t(i) + 1], ++from[std::size_t(m + j) + 1];
  for (int node = 1; node <= m + n; ++node) from[std::size_t(node) + 1] += from[std::size_t(node)];
  std::vector<int> routes(2 * basis.size());
  {
    std::vector<int> next(from.begin(), from.end() - 1);
    for (int k = 0; k < int(basis.size()); ++k) {
      routes[std::size_t(next[std::size_t(basis[k].first)]++)] = k;
      routes[std::size_t(next[std::size_t(m + basis[k].second)]++)] = k;
    }
  }
  std::vector<int> degree(std::size_t(m + n + 1));
  std::vector<int> leaves;
  for (int node = 1; node <= m + n; ++node) {
    degree[node] = from[std::size_t(node) + 1] - from[std::size_t(node)];
    if (degree[node] == 0) return false;
    if (degree[node] == 1) leaves.push_back(node);
  }
  std::vector<Amount> a(supply.begin(), supply.begin() + m + 1);
  std::vector<Amount> b(demand.begin(), demand.begin() + n + 1);
  std::vector<std::uint8_t> settled(basis.size());
  int done = 0;
  while (!leaves.empty()) {
    int leaf = leaves.back();
    leaves.pop_back();
    if (degree[leaf] != 1) continue;
    int route = -1;
    for (int r = from[std::size_t(leaf)]; r < from[std::size_t(leaf) + 1]; ++r)
      if (!settled[std::size_t(routes[std::size_t(r)])]) route = routes[std::size_t(r)];
    auto [i, j] = basis[std::size_t(route)];
    Amount x = leaf <= m ? a[i] : b[j];
    X(i, j) = x;
    a[i] = a[i] - x;
    b[j] = b[j] - x;
    settled[route] = 1;
    ++done;
    for (int node : {i, m + j})
      if (--degree[node] == 1) leaves.push_back(node);
  }
  if (done != m + n - 1) return false;  // a cycle: not a tree
  for (auto [i, j] : basis)
    if (!IsPositive(X(i, j))) return false;
  return true;
}

// A sum and a difference stored as the kind of number stores them (a faster way
// for some kinds, found with them).
template <class T>
T StoredSum(const T& a, const T& b) {
  return a + b;
}
template <class T>
T StoredDifference(const T& a, const T& b) {
  return a - b;
}

// What the entering-route scan needs of a cost: a double near its value and, for costs
// with forbidden units in front, that count (0 for plain numbers). The scan picks its
// candidates on these and decides among them on the numbers themselves.
// (A cost type with forbidden units has a member `forbidden` and a ScreenTier.)
inline double ScreenValue(const Real6& x) { return double(x.load()); }
inline double ScreenValue(Extended x) { return double(x); }

// The optimality test and the pivot on a basic solution X of a balanced problem with
// working costs G (both indexed from 1 and kept by the caller):
//
//   test(): potentials from the basic routes (u of row 1 is 0; along each basic route
//     the one of its row or column still unknown: v[j] := G[i][j] - u[i] or
//     u[i] := G[i][j] - v[j]), then the reduced cost (u[i] + v[j]) - G[i][j] of every
//     route, stored; the entering route is the one with the largest positive reduced
//     cost, the first in row order among equals.
//   pivot(): the loop the entering route closes with the basis, from it a step along
//     its column first; theta, the smallest shipment on a giving route (which must be
//     one route only); theta moved around the loop; the routes left positive are the
//     new basis.
//
// The basis is kept as a tree rooted at row 1 (rows are nodes 1..m, columns m + 1..
// m + n). A potential follows from its parent's along the tree route, so after a pivot
// only the potentials of the subtree the leaving route cut off change: they are
// computed again from the entering route down, with the same stores a walk from row 1
// makes. The reduced costs are screened in double (which holds a Real6 exactly; the
// difference to the stored reduced cost is far below the margin kept; forbidden
// units are weighted above any number) and only the routes within that margin of
// the largest are computed and compared exactly. The loop is the tree path between
// the entering route's column and row.
//
// Running time per test and pivot: O(m n) double operations for the scan, O(m + n)
// for the loop, the potentials and the basis.
template <class Amount, class Cost>
class SteppingStone {
 public:
  using Route = std::pair<int, int>;

  SteppingStone(const Matrix<Cost>& G, Matrix<Amount>& X, int m, int n)
      : G_(G),
        X_(X),
        m_(m),
        n_(n),
        inBasis_(m + 1, n + 1),
        screenCost_(std::size_t(m) * std::size_t(n)),
        pot_(std::size_t(m + n + 1)),
        screenPot_(std::size_t(m + n + 1)),
        parent_(std::size_t(m + n + 1)),
        depth_(std::size_t(m + n + 1)),
        degree_(std::size_t(m + n + 1)),
        stride_(std::max(m, n)),
        adjacent_(std::size_t(m + n + 1) * std::size_t(std::max(m, n))),
        rowBest_(std::size_t(m + 1)) {
    stack_.resize(std::size_t(m + n + 1));
    candidates_.resize(std::size_t(std::max(n, 0)));
    changed_.reserve(std::size_t(m + n));
    double largestValue = 0;
    for (int i = 1; i <= m; ++i)
      for (int j = 1; j <= n; ++j) {
        screenCost_[index(i, j)] = ScreenValue(G(i, j));
        largestValue = std::max(largestValue, std::fabs(screenCost_[index(i, j)]));
      }
    if constexpr (kHasTiers) {
      // A forbidden unit weighs more than twice any number a reduced cost can reach
      // (a potential adds at most m + n - 1 costs), so the weighted screen orders
      // reduced costs by their forbidden units first.
      tierWeight_ = std::ldexp(1.0, std::ilogb(4 * (2 * (m + n) + 1) * largestValue + 1) + 1);
      for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n; ++j) screenCost_[index(i, j)] += double(ScreenTier(G(i, j))) * tierWeight_;
    }
    for (double cost : screenCost_) largestCost_ = std::max(largestCost_, std::fabs(cost));
  }

  TestOutcome test() {
    if (!basisFound_) findBasis();
    if (basisSize_ != m_ + n_ - 1) return TestOutcome::Undetermined;
    if (!treeBuilt_) {
      if (!buildTree()) return TestOutcome::Undetermined;
    } else if (hangFrom_) {
      hangSubtree(hangNode_, hangFrom_);
      hangFrom_ = 0;
    }
    chooseEntering();
    return ie_ ? TestOutcome::NotOptimal : TestOutcome::Optimal;
  }

  PivotOutcome pivot() {
    // A basic route entering (its reduced cost, 0 exactly, came out positive after
    // rounding) closes no loop.
    if (ie_ == 0 || !treeBuilt_ || isBasic(ie_, je_)) return PivotOutcome::NoLoop;
    findLoop();
    // Theta: the smallest shipment among the giving routes; it must be one route only.
    Amount theta = X_(loop_.front().first, loop_.front().second);
    int leaving = 0, ties = 1;
    for (std::size_t k = 2; k < loop_.size(); k += 2) {
      const Amount& x = X_(loop_[k].first, loop_[k].second);
      if (x < theta) {
        theta = x;
        leaving = int(k), ties = 1;
      } else if (x == theta) {
        leaving = int(k), ++ties;
      }
    }
    if (ties != 1) return PivotOutcome::LeavingTie;
    theta_ = theta;
    leaving_ = loop_[std::size_t(leaving)];

    // Theta moved around the loop (receiving routes at odd places); the basis after
    // the move: the entering route and the routes of the loop that are positive now.
    X_(ie_, je_) = StoredSum(X_(ie_, je_), theta);
    setBasic(ie_, je_, true);
    bool onlyLeavingDropped = true;
    for (std::size_t k = 0; k < loop_.size(); ++k) {
      auto [i, j] = loop_[k];
      Amount& x = X_(i, j);
      x = k % 2 ? StoredSum(x, theta) : StoredDifference(x, theta);
      if (IsPositive(x)) continue;
      setBasic(i, j, false);
      if (int(k) != leaving) onlyLeavingDropped = false;
    }
    if (!onlyLeavingDropped || !IsPositive(X_(ie_, je_))) {
      treeBuilt_ = false;  // the next test finds the basis wanting
      return PivotOutcome::Moved;
    }
    // The tree: the leaving route cut off the subtree below it; the entering route
    // hangs it again from its end outside.
    const int leavingRow = leaving_.first, leavingCol = m_ + leaving_.second;
    unlink(leavingRow, leavingCol);
    link(ie_, m_ + je_);
    // The leaving route lies on the path of the entering column up to the meeting point
    // (loop positions before `columnSide_`) or on that of the entering row.
    const bool columnInside = leaving < columnSide_;
    hangNode_ = columnInside ? m_ + je_ : ie_;
    hangFrom_ = columnInside ? ie_ : m_ + je_;
    return PivotOutcome::Moved;
  }

  int rows() const { return m_; }
  int cols() const { return n_; }
  int enteringRow() const { return ie_; }
  int enteringCol() const { return je_; }
  const Cost& enteringReducedCost() const { return best_; }
  // The routes of the last pivot's loop in order from the entering route (excluded): a
  // giving route first, then receiving and giving alternately.
  const std::vector<Route>& loop() const { return loop_; }
  const Amount& theta() const { return theta_; }
  Route leavingRoute() const { return leaving_; }
  const Cost& u(int i) const { return pot_[std::size_t(i)]; }
  const Cost& v(int j) const { return pot_[std::size_t(m_ + j)]; }
  // The nodes whose potential the last test computed (all of them after the first):
  // rows 1..m, columns m + 1..m + n.
  const std::vector<int>& changedPotentials() const { return changed_; }
  std::uint64_t basisHash() const { return hash_; }
  bool isBasic(int i, int j) const { return inBasis_(i, j) != 0; }
  std::vector<Route> basis() const {
    std::vector<Route> routes;
    routes.reserve(std::size_t(basisSize_));
    for (int i = 1; i <= m_; ++i)
      for (int j = 1; j <= n_; ++j)
        if (inBasis_(i, j)) routes.emplace_back(i, j);
    return routes;
  }

 private:
  static constexpr bool kHasTiers = requires(const Cost& c) { c.forbidden; };

  // A cost on the screen: its forbidden units weighted, plus its number.
  double screen(const Cost& c) const {
    if constexpr (kHasTiers)
      return double(ScreenTier(c)) * tierWeight_ + ScreenValue(c);
    else
      return ScreenValue(c);
  }

  std::size_t index(int i, int j) const { return std::size_t(i - 1) * std::size_t(n_) + std::size_t(j - 1); }

  void setBasic(int i, int j, bool basic) {
    if ((inBasis_(i, j) != 0) == basic) return;
    inBasis_(i, j) = basic;
    basisSize_ += basic ? 1 : -1;
    hash_ ^= RouteKey(std::uint64_t(i) * std::uint64_t(n_ + 1) + std::uint64_t(j));
  }

  // A fixed random key for each route (splitmix64 of its place), so that hashes repeat
  // between runs.
  static std::uint64_t RouteKey(std::uint64_t place) {
    std::uint64_t z = 0x9E3779B97F4A7C15ull * (place + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  void findBasis() {
    for (int i = 1; i <= m_; ++i)
      for (int j = 1; j <= n_; ++j)
        if (IsPositive(X_(i, j))) setBasic(i, j, true);
    basisFound_ = true;
  }

  std::size_t slot(int node, int k) const { return std::size_t(node) * std::size_t(stride_) + std::size_t(k); }

  void link(int a, int b) {
    adjacent_[slot(a, degree_[std::size_t(a)]++)] = b;
    adjacent_[slot(b, degree_[std::size_t(b)]++)] = a;
  }
  void unlink(int a, int b) {
    auto drop = [this](int node, int x) {
      int* list = adjacent_.data() + slot(node, 0);
      int& last = degree_[std::size_t(node)];
      *std::find(list, list + last, x) = list[last - 1];
      --last;
    };
    drop(a, b);
    drop(b, a);
  }

  // The potential of `node` from its parent's, along their route, stored.
  void potentialFrom(int node, int from) {
    const bool row = node <= m_;
    const int i = row ? node : from, j = (row ? from : node) - m_;
    pot_[std::size_t(node)] = StoredDifference(G_(i, j), pot_[std::size_t(from)]);
    screenPot_[std::size_t(node)] = screen(pot_[std::size_t(node)]);
    largestPot_ = std::max(largestPot_, std::fabs(screenPot_[std::size_t(node)]));
    parent_[std::size_t(node)] = from;
    depth_[std::size_t(node)] = depth_[std::size_t(from)] + 1;
    changed_.push_back(node);
  }

  // Walks the tree below `top` (whose potential and parent are set). Each node is
  // put on the stack once; a cycle (which a basis of m + n - 1 routes reaching every
  // node cannot have) would end the walk when the stack is full.
  void walkDown(int top) {
    int* stack = stack_.data();
    const int room = int(stack_.size());
    int size = 0;
    stack[size++] = top;
    while (size > 0) {
      const int node = stack[--size];
      const int up = parent_[std::size_t(node)];
      const int* list = adjacent_.data() + slot(node, 0);
      for (int k = 0, degree = degree_[std::size_t(node)]; k < degree; ++k) {
        const int next = list[k];
        if (next == up) continue;
        if (size == room) return;
        potentialFrom(next, node);
        stack[size++] = next;
      }
    }
  }

  bool buildTree() {
    std::fill(degree_.begin(), degree_.end(), 0);
    for (int i = 1; i <= m_; ++i)
      for (int j = 1; j <= n_; ++j)
        if (inBasis_(i, j)) link(i, m_ + j);
    changed_.assign(1, 1);
    pot_[1] = Cost{};
    screenPot_[1] = 0;
    largestPot_ = 0;
    parent_[1] = 0;
    depth_[1] = 0;
    walkDown(1);
    // m + n - 1 routes reaching every node form a tree; fewer nodes: a cycle, apart.
    if (int(changed_.size()) != m_ + n_) return false;
    treeBuilt_ = true;
    return true;
  }

  void hangSubtree(int node, int from) {
    changed_.clear();
    potentialFrom(node, from);
    walkDown(node);
  }

  void chooseEntering() {
    best_ = Cost{};
    ie_ = je_ = 0;
    // Far above the double rounding of the screen (a few units of 2^-52) and the store
    // of the reduced cost (2^-40 of it), relative to the magnitudes involved; the
    // absolute term covers stores near the smallest Real6. The largest potential is
    // the largest since the tree was built: a wider margin only confirms more routes.
    const double margin = (2 * largestPot_ + largestCost_) * 0x1p-36 + 0x1p-120;
    const double* v = screenPot_.data() + m_;  // v[j], j from 1
    const double top = LargestScreenedRows(screenPot_.data(), v, screenCost_.data(), m_, n_, rowBest_.data());
    const double floor = std::max(top - 2 * margin, -margin);
    for (int i = 1; i <= m_; ++i) {
      if (!(rowBest_[std::size_t(i)] >= floor)) continue;
      const int count = ColumnsAtLeast(screenPot_[std::size_t(i)], v, screenCost_.data() + index(i, 1), n_, floor,
                                       candidates_.data());
      for (int k = 0; k < count; ++k) confirm(i, candidates_[std::size_t(k)]);
    }
  }

  // The exact rule on one candidate, candidates in row order.
  void confirm(int i, int j) {
    auto reduced = (pot_[std::size_t(i)] + pot_[std::size_t(m_ + j)]) - G_(i, j);  // not yet stored
    // A store rounds monotonically: what is not above the best before it is not after.
    if (!IsPositive(reduced) || !(reduced > best_)) return;
    Cost stored = reduced;
    if (stored > best_) {
      best_ = stored;
      ie_ = i;
      je_ = j;
    }
  }

  // The tree path from the entering column to the entering row, as routes.
  void findLoop() {
    loop_.clear();
    upper_.clear();
    int a = m_ + je_, b = ie_;
    auto route = [this](int x, int y) { return x <= m_ ? Route{x, y - m_} : Route{y, x - m_}; };
    while (a != b) {
      if (depth_[std::size_t(a)] >= depth_[std::size_t(b)]) {
        loop_.push_back(route(a, parent_[std::size_t(a)]));
        a = parent_[std::size_t(a)];
      } else {
        upper_.push_back(route(b, parent_[std::size_t(b)]));
        b = parent_[std::size_t(b)];
      }
    }
    columnSide_ = int(loop_.size());
    loop_.insert(loop_.end(), upper_.rbegin(), upper_.rend());
  }

  const Matrix<Cost>& G_;
  Matrix<Amount>& X_;
  const int m_, n_;
  Matrix<std::uint8_t> inBasis_;
  int basisSize_ = 0;
  bool basisFound_ = false;
  bool treeBuilt_ = false;
  std::vector<double> screenCost_;
  double tierWeight_ = 0;
  double largestCost_ = 0;
  double largestPot_ = 0;
  std::vector<Cost> pot_;
  std::vector<double> screenPot_;
  std::vector<int> parent_, depth_;
  // The tree's neighbours of each node, in place: a row has at most n, a column m.
  std::vector<int> degree_;
  int stride_;
  std::vector<int> adjacent_;
  std::vector<int> stack_;
  std::vector<int> changed_;
  std::vector<double> rowBest_;
  std::vector<int> candidates_;  // the columns of one row within the margin
  std::uint64_t hash_ = 0;
  int ie_ = 0, je_ = 0;
  Cost best_{};
  std::vector<Route> loop_, upper_;
  int columnSide_ = 0;
  Amount theta_{};
  Route leaving_{0, 0};
  int hangNode_ = 0, hangFrom_ = 0;
};

}  // namespace nodra::transport
