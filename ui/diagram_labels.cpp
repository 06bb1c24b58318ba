#include "ui/diagram_labels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace ui {

namespace {

constexpr double kCell = 48;        // the grid's cells, in pixels
constexpr double kLeaderNear = 12;  // how far a text with a leader line stands off its arc
constexpr double kLeaderFar = 28;
constexpr int kCrossingsCounted = 4;
constexpr std::size_t kRoomsMade = 80;
constexpr std::size_t kCrowded = 500;  // texts

// Cells over the picture's area; a box beyond it falls in the cells of its edge.
class CellIndex {
 public:
  explicit CellIndex(const Box& area)
      : left_(area.left),
        top_(area.top),
        columns_(std::max(1, int(std::ceil(area.width / kCell)) + 1)),
        rows_(std::max(1, int(std::ceil(area.height / kCell)) + 1)) {}
  int cells() const { return columns_ * rows_; }
  template <class F>
  void forEachCell(const Box& b, F&& each) const {
    const int x0 = column(b.left), x1 = column(b.right()), y0 = row(b.top), y1 = row(b.bottom());
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) each(y * columns_ + x);
  }

 private:
  int column(double x) const { return std::clamp(int(std::floor((x - left_) / kCell)), 0, columns_ - 1); }
  int row(double y) const { return std::clamp(int(std::floor((y - top_) / kCell)), 0, rows_ - 1); }
  double left_, top_;
  int columns_, rows_;
};

// The boxes placed so far, found by the cells they cover.
class BoxGrid {
 public:
  explicit BoxGrid(const CellIndex& index) : index_(index), cells_(std::size_t(index.cells())) {}
  void insert(int id, const Box& b) {
    if (std::size_t(id) >= boxes_.size()) boxes_.resize(std::size_t(id) + 1);
    boxes_[std::size_t(id)] = b;
    index_.forEachCell(b, [&](int cell) { cells_[std::size_t(cell)].push_back(id); });
  }
  void erase(int id) {
    index_.forEachCell(boxes_[std::size_t(id)], [&](int cell) {
      auto& v = cells_[std::size_t(cell)];
      v.erase(std::remove(v.begin(), v.end(), id), v.end());
    });
  }
  // The ids of the boxes that share area with b (an id may repeat).
  template <class F>
  void meeting(const Box& b, F&& each) const {
    index_.forEachCell(b, [&](int cell) {
      for (int id : cells_[std::size_t(cell)])
        if (boxes_[std::size_t(id)].intersects(b)) each(id);
    });
  }
  bool anyMeeting(const Box& b) const {
    bool any = false;
    meeting(b, [&](int) { any = true; });
    return any;
  }

 private:
  const CellIndex& index_;
  std::vector<Box> boxes_;
  std::vector<std::vector<int>> cells_;
};

// The drawn arcs' segments, by the cells they pass, to count the arcs a box would cover.
class SegmentGrid {
 public:
  SegmentGrid(const CellIndex& index, const std::vector<std::vector<Point>>& paths)
      : index_(index), paths_(paths), cells_(std::size_t(index.cells())) {
    for (int arc = 0; arc < int(paths.size()); ++arc) {
      const auto& p = paths[std::size_t(arc)];
      for (std::size_t s = 1; s < p.size(); ++s) {
        const Box b{std::min(p[s - 1].x, p[s].x), std::min(p[s - 1].y, p[s].y), std::abs(p[s].x - p[s - 1].x) + 1e-6,
                    std::abs(p[s].y - p[s - 1].y) + 1e-6};
        index_.forEachCell(b, [&](int cell) { cells_[std::size_t(cell)].push_back({arc, int(s)}); });
      }
    }
  }
  // How many arcs other than `own` run through b, counting up to `enough`.
  int arcsThrough(const Box& b, int own, int enough) const {
    int seen[kCrossingsCounted];
    int count = 0;
    bool done = false;
    index_.forEachCell(b, [&](int cell) {
      if (done) return;
      for (const auto& [arc, s] : cells_[std::size_t(cell)]) {
        if (arc == own || std::find(seen, seen + count, arc) != seen + count) continue;
        const auto& p = paths_[std::size_t(arc)];
        if (SegmentMeetsBox(p[std::size_t(s) - 1], p[std::size_t(s)], b)) {
          seen[count++] = arc;
          if (count >= enough) {
            done = true;
            return;
          }
        }
      }
    });
    return count;
  }

 private:
  struct Piece {
    int arc, segment;
  };
  const CellIndex& index_;
  const std::vector<std::vector<Point>>& paths_;
  std::vector<std::vector<Piece>> cells_;
};

// A polyline measured along its length.
class Walk {
 public:
  explicit Walk(const std::vector<Point>& p) : p_(p), at_(p.size(), 0) {
    for (std::size_t k = 1; k < p.size(); ++k) at_[k] = at_[k - 1] + Distance(p[k - 1], p[k]);
  }
  double length() const { return at_.empty() ? 0 : at_.back(); }
  // The point a share t of the length along, and the direction there.
  std::pair<Point, Point> at(double t) const {
    if (p_.size() < 2) return {p_.empty() ? Point{} : p_[0], {1, 0}};
    const double s = std::clamp(t, 0.0, 1.0) * length();
    std::size_t k = 1;
    while (k + 1 < p_.size() && at_[k] < s) ++k;
    const double piece = at_[k] - at_[k - 1];
    const double u = piece > 0 ? (s - at_[k - 1]) / piece : 0;
    return {p_[k - 1] + (p_[k] - p_[k - 1]) * u, UnitOf(p_[k] - p_[k - 1])};
  }

 private:
  const std::vector<Point>& p_;
  std::vector<double> at_;
};

struct Candidate {
  Box box;
  Point anchor;
  bool leader = false;
  double cost = 0;  // before counting the arcs the box covers
};

// Every place a text may take along its arc, cheapest first.
std::vector<Candidate> CandidatesOf(const LabelRequest& r, const std::vector<Point>& path, bool crowded) {
  std::vector<Candidate> out;
  const Walk walk(path);
  if (walk.length() <= 0) return out;
  const double w = r.size.width, h = r.size.height;
  // side 0: centred on the arc; +1 or -1: beside it, `standoff` further away.
  auto add = [&](double t, int side, double standoff, bool leader, double extra) {
    const auto [p, u] = walk.at(t);
    const Point n = NormalOf(u);
    // How far the box reaches along the normal from its centre.
    const double reach = std::abs(n.x) * w / 2 + std::abs(n.y) * h / 2;
    const Point c = side == 0 ? p : p + n * (side * (reach + 3 + standoff));
    out.push_back({Box::Around(c, r.size), p, leader, 6 * std::abs(t - r.preferredAt) + extra});
  };
  // A crowded picture tries fewer places: where so many texts compete, the
  // finer places rarely find room that the coarser ones miss.
  const int step = crowded ? 2 : 1;
  for (int k = 2; k <= 18; k += step) {
    const double t = k / 20.0;
    add(t, 0, 0, false, 0);
    add(t, +1, 0, false, 0.8);
    add(t, -1, 0, false, 0.8);
  }
  if (!crowded) {
    for (double t : {r.preferredAt, 0.3, 0.5, 0.7})
      for (double standoff : {kLeaderNear, kLeaderFar})
        for (int side : {+1, -1}) add(t, side, standoff, true, 3 + standoff / 10);
  }
  std::stable_sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
  return out;
}

class Placer {
 public:
  Placer(const std::vector<LabelRequest>& requests, const std::vector<Box>& obstacles,
         const std::vector<std::vector<Point>>& paths, double gap)
      : requests_(requests),
        paths_(paths),
        index_(AreaOf(obstacles, paths)),
        segments_(index_, paths),
        gap_(gap),
        obstacles_(index_),
        labels_(index_),
        places_(requests.size()) {
    for (int k = 0; k < int(obstacles.size()); ++k) obstacles_.insert(k, obstacles[std::size_t(k)]);
    candidates_.resize(requests.size());
  }

  std::vector<LabelPlace> run() {
    std::vector<int> order(requests_.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<double> lengths(requests_.size());
    for (std::size_t k = 0; k < requests_.size(); ++k) lengths[k] = Walk(pathOf(int(k))).length();
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      if (requests_[std::size_t(a)].priority != requests_[std::size_t(b)].priority)
        return requests_[std::size_t(a)].priority > requests_[std::size_t(b)].priority;
      return lengths[std::size_t(a)] < lengths[std::size_t(b)];
    });
    std::vector<int> left;
    for (int k : order)
      if (!placeAtBest(k)) left.push_back(k);
    // The most important of the texts left out try to make room; beyond so many
    // the picture is too crowded for moves to help, and they would cost the most.
    for (std::size_t k = 0; k < left.size() && k < kRoomsMade; ++k) makeRoom(left[k]);
    return places_;
  }

 private:
  const std::vector<Point>& pathOf(int k) const {
    static const std::vector<Point> none;
    const int arc = requests_[std::size_t(k)].arc;
    return arc >= 0 && arc < int(paths_.size()) ? paths_[std::size_t(arc)] : none;
  }
  const std::vector<Candidate>& candidatesOf(int k) {
    auto& c = candidates_[std::size_t(k)];
    if (c.empty()) c = CandidatesOf(requests_[std::size_t(k)], pathOf(k), requests_.size() > kCrowded);
    return c;
  }
  bool free(const Box& b, int ignoring = -1) const {
    const Box wide = b.grown(gap_);
    if (obstacles_.anyMeeting(wide)) return false;
    bool taken = false;
    labels_.meeting(wide, [&](int id) { taken = taken || id != ignoring; });
    return !taken;
  }
  // The cheapest free candidate, counting the other arcs it would cover; -1 when none.
  int best(int k, int ignoring = -1, const Box* avoid = nullptr) {
    const auto& c = candidatesOf(k);
    const int arc = requests_[std::size_t(k)].arc;
    int found = -1;
    double cost = std::numeric_limits<double>::infinity();
    for (int i = 0; i < int(c.size()); ++i) {
      const Candidate& cand = c[std::size_t(i)];
      if (cand.cost >= cost) break;  // sorted: nothing cheaper follows
      if (avoid && cand.box.grown(gap_).intersects(*avoid)) continue;
      if (!free(cand.box, ignoring)) continue;
      const double total = cand.cost + 2.5 * segments_.arcsThrough(cand.box, arc, kCrossingsCounted);
      if (total < cost) {
        cost = total;
        found = i;
      }
    }
    return found;
  }
  void put(int k, int i) {
    const Candidate& cand = candidatesOf(k)[std::size_t(i)];
    places_[std::size_t(k)] = {true, cand.box, cand.anchor, cand.leader};
    labels_.insert(k, cand.box);
  }
  void lift(int k) {
    labels_.erase(k);
    places_[std::size_t(k)].placed = false;
  }
  bool placeAtBest(int k) {
    const int i = best(k);
    if (i < 0) return false;
    put(k, i);
    return true;
  }
  // A text with no free place takes one held by a single text of no higher
  // priority, when that text finds another place.
  void makeRoom(int k) {
    const auto& c = candidatesOf(k);
    int tried = 0;
    for (int i = 0; i < int(c.size()) && tried < 24; ++i) {
      const Box wide = c[std::size_t(i)].box.grown(gap_);
      if (obstacles_.anyMeeting(wide)) continue;
      std::vector<int> blockers;
      labels_.meeting(wide, [&](int id) {
        if (std::find(blockers.begin(), blockers.end(), id) == blockers.end()) blockers.push_back(id);
      });
      if (blockers.size() != 1) continue;
      const int other = blockers.front();
      if (requests_[std::size_t(other)].priority > requests_[std::size_t(k)].priority) continue;
      ++tried;
      const Box was = places_[std::size_t(other)].box;
      lift(other);
      const int elsewhere = best(other, -1, &wide);
      if (elsewhere >= 0) {
        put(k, i);
        put(other, elsewhere);
        return;
      }
      labels_.insert(other, was);
      places_[std::size_t(other)].placed = true;
    }
  }

  static Box AreaOf(const std::vector<Box>& obstacles, const std::vector<std::vector<Point>>& paths) {
    Box area;
    for (const Box& b : obstacles) area = area.united(b);
    for (const auto& p : paths)
      for (Point q : p) area = area.united(Box{q.x, q.y, 1e-6, 1e-6});
    return area.grown(kLeaderFar + 60);
  }

  const std::vector<LabelRequest>& requests_;
  const std::vector<std::vector<Point>>& paths_;
  CellIndex index_;
  SegmentGrid segments_;
  double gap_;
  BoxGrid obstacles_, labels_;
  std::vector<LabelPlace> places_;
  std::vector<std::vector<Candidate>> candidates_;
};

}  // namespace

std::vector<LabelPlace> PlaceLabels(const std::vector<LabelRequest>& requests, const std::vector<Box>& obstacles,
                                    const std::vector<std::vector<Point>>& paths, double gap) {
  return Placer(requests, obstacles, paths, gap).run();
}

int OverlappingLabels(const std::vector<LabelPlace>& places, const std::vector<Box>& obstacles) {
  int overlaps = 0;
  for (std::size_t a = 0; a < places.size(); ++a) {
    if (!places[a].placed) continue;
    for (std::size_t b = a + 1; b < places.size(); ++b)
      if (places[b].placed && places[a].box.intersects(places[b].box)) ++overlaps;
    for (const Box& o : obstacles)
      if (places[a].box.intersects(o)) ++overlaps;
  }
  return overlaps;
}

}  // namespace ui
