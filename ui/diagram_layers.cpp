/*
 * Assigns each node of a network diagram to a layer by its distance from the first node, then
 * turns the layers into coordinates. LayersFromFirstNode yields one layer number per node, without
 * gaps, and PlaceInLayers takes such a list. It orders the nodes inside each layer to reduce
 * crossings, tries ways of folding the layers into bands and sub-columns, and places the nodes by
 * the best. ExtentOf predicts the size of a folding before anything is placed, so its arithmetic
 * and that of PlaceInLayers must change together.
 */
#include "ui/diagram_layers.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <numeric>

namespace ui {

namespace {

constexpr int kUnreached = std::numeric_limits<int>::max();
// Even sweeps run right and odd ones left, so eight give four each way.
constexpr int kOrderingSweeps = 8;

// Breadth-first search from node 0, so the first distance a node gets is its shortest. Nodes out
// of reach keep kUnreached, which callers must replace before doing arithmetic on it.
std::vector<int> Distances(int n, const std::vector<std::vector<int>>& next) {
  std::vector<int> d(std::size_t(n), kUnreached);
  if (n == 0) return d;
  std::deque<int> queue{0};
  d[0] = 0;
  while (!queue.empty()) {
    const int u = queue.front();
    queue.pop_front();
    for (int v : next[std::size_t(u)])
      if (d[std::size_t(v)] == kUnreached) {
        d[std::size_t(v)] = d[std::size_t(u)] + 1;
        queue.push_back(v);
      }
  }
  return d;
}

// Arcs with an end out of range would index past the per-node vectors, and an arc from a node to
// itself says nothing about layers.
bool Valid(const NetworkDiagram& d, const DiagramArc& a) {
  const int n = int(d.nodes.size());
  return a.from >= 0 && a.to >= 0 && a.from < n && a.to < n && a.from != a.to;
}

// The nodes of each layer, ordered so that arcs between neighbouring layers cross
// little: each node moves to the mean position of its neighbours in the layers
// beside it, sweeping right and then left.
std::vector<std::vector<int>> OrderedLayers(const NetworkDiagram& d, const std::vector<int>& layer) {
  const int layers = layer.empty() ? 0 : *std::max_element(layer.begin(), layer.end()) + 1;
  std::vector<std::vector<int>> members{std::size_t(layers)};
  for (std::size_t i = 0; i < layer.size(); ++i) members[std::size_t(layer[i])].push_back(int(i));
  std::vector<std::vector<int>> neighbours(layer.size());
  for (const DiagramArc& a : d.arcs) {
    if (!Valid(d, a) || layer[std::size_t(a.from)] == layer[std::size_t(a.to)]) continue;
    neighbours[std::size_t(a.from)].push_back(a.to);
    neighbours[std::size_t(a.to)].push_back(a.from);
  }
  std::vector<double> position(layer.size());
  auto record = [&](int l) {
    const auto& m = members[std::size_t(l)];
    // Positions relative to the layer's size, so that layers of different sizes compare.
    for (std::size_t k = 0; k < m.size(); ++k) position[std::size_t(m[k])] = (double(k) + 0.5) / double(m.size());
  };
  for (int l = 0; l < layers; ++l) record(l);
  // Only neighbours in the layer `towards` points to count. A node with none there keeps its own
  // relative position as its key, and the stable sort leaves ties in their present order.
  auto reorder = [&](int l, int towards) {
    auto& m = members[std::size_t(l)];
    std::vector<std::pair<double, int>> keyed;
    for (std::size_t k = 0; k < m.size(); ++k) {
      const int v = m[k];
      double sum = 0;
      int count = 0;
      for (int u : neighbours[std::size_t(v)])
        if (layer[std::size_t(u)] == l + towards) {
          sum += position[std::size_t(u)];
          ++count;
        }
      keyed.push_back({count ? sum / count : position[std::size_t(v)], int(k)});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> sorted;
    sorted.reserve(keyed.size());
    for (const auto& [key, k] : keyed) sorted.push_back(m[std::size_t(k)]);
    m = std::move(sorted);
    // Recorded at once, because the next layer of the sweep reads these new positions.
    record(l);
  };
  for (int sweep = 0; sweep < kOrderingSweeps; ++sweep) {
    if (sweep % 2 == 0)
      for (int l = 1; l < layers; ++l) reorder(l, -1);
    else
      for (int l = layers - 2; l >= 0; --l) reorder(l, +1);
  }
  return members;
}

// How the layers are folded: a tall layer splits into sub-columns, and a long run of layers breaks
// into bands stacked downwards.
struct Wrapping {
  int rows = 1;  // the most nodes of one sub-column
  int layersPerBand = 1;
  double rowStretch = 1;  // the rows spread further apart, for a picture much wider than tall
};

struct Extent {
  double width = 0, height = 0;
};

constexpr double kMostRowStretch = 3;

// Rounds up, so 7 members at 3 rows take 3 sub-columns; `rows` must be at least 1.
int SubColumns(std::size_t members, int rows) { return int((members + std::size_t(rows) - 1) / std::size_t(rows)); }
int RowsUsed(std::size_t members, int subColumns) {
  return subColumns ? int((members + std::size_t(subColumns) - 1) / std::size_t(subColumns)) : 0;
}

// Runs from the first row to the last without the node's own height, counting the last row as
// full: 7 members in 3 sub-columns of 3 rows take 2 + 2/3 row gaps.
double LayerHeight(std::size_t members, int rows, double rowGap) {
  const int c = SubColumns(members, rows), r = RowsUsed(members, c);
  // The sub-columns are staggered by a fraction of a row.
  return (r - 1) * rowGap + (c > 1 ? rowGap * (c - 1) / c : 0);
}

double BandGap(const LayerSpacing& s) { return s.rowGap * 1.6; }

Extent ExtentOf(const std::vector<std::vector<int>>& members, const Wrapping& w, const LayerSpacing& s, Size node) {
  Extent e;
  double bandWidth = 0, bandHeight = 0;
  int inBand = 0, bands = 0;
  // The gap goes before every band but the first, and rowStretch does not widen it.
  auto closeBand = [&] {
    e.width = std::max(e.width, bandWidth);
    e.height += (bands++ > 0 ? BandGap(s) : 0) + bandHeight;
    bandWidth = bandHeight = 0;
    inBand = 0;
  };
  for (const auto& m : members) {
    if (inBand == w.layersPerBand) closeBand();
    const int c = SubColumns(m.size(), w.rows);
    bandWidth += (inBand ? s.layerGap : 0) + (c - 1) * s.subColumnGap;
    bandHeight = std::max(bandHeight, LayerHeight(m.size(), w.rows, s.rowGap * w.rowStretch));
    ++inBand;
  }
  // The loop closes a band only when the next layer arrives, so the last one is closed here.
  closeBand();
  e.width += node.width;
  e.height += node.height;
  return e;
}

// Has no guard against zero sides; it relies on ExtentOf having added the node's size.
double AspectOf(const Extent& e) { return std::max(e.width / e.height, e.height / e.width); }

// The wrapping whose picture is nearest a landscape page (3 : 2) within the
// ratio, with as few bands as possible (a picture too wide spreads its rows
// first); when none keeps the ratio, the nearest.
Wrapping ChooseWrapping(const std::vector<std::vector<int>>& members, const LayerSpacing& s, Size node,
                        double maxAspect) {
  std::size_t tallest = 1;
  for (const auto& m : members) tallest = std::max(tallest, m.size());
  const int layers = int(members.size());
  Wrapping best;
  double bestScore = std::numeric_limits<double>::infinity();
  bool bestFits = false;
  for (int bands = 1; bands <= layers; ++bands) {
    const int perBand = (layers + bands - 1) / bands;
    // Rounding up can give fewer bands than asked for: 5 layers in 4 bands means 2 per band, which
    // fills only 3.
    if (bands > 1 && (layers + perBand - 1) / perBand != bands) continue;  // the same as fewer bands
    for (int rows = int(tallest); rows >= 1; --rows) {
      // Of the row counts that split the tallest layer equally, only the largest is tried: for 7
      // members these are 7, 6, 3, 2 and 1.
      if (rows < int(tallest) && SubColumns(tallest, rows) == SubColumns(tallest, rows + 1)) continue;
      Wrapping w{rows, perBand, 1};
      Extent e = ExtentOf(members, w, s, node);
      if (e.width > maxAspect * e.height && e.height > node.height) {
        // The node's height does not stretch, so it is taken off both sides. At ratio 2.5, a 1000
        // by 240 picture with nodes 40 high needs height 400: (400 - 40) / (240 - 40) = 1.8. A
        // single row has nothing to stretch, hence the test above.
        w.rowStretch = std::min(kMostRowStretch, (e.width / maxAspect - node.height) / (e.height - node.height));
        e = ExtentOf(members, w, s, node);
      }
      const double aspect = AspectOf(e);
      // The tolerance admits a picture stretched exactly to the ratio despite rounding.
      const bool fits = aspect <= maxAspect * 1.001;
      // Lower is better. The logarithm makes twice too wide and twice too tall count the same.
      const double score = std::abs(std::log(e.width / e.height / 1.5)) + 0.8 * (bands - 1) +
                           0.02 * SubColumns(tallest, rows) + 0.1 * (w.rowStretch - 1);
      // A wrapping that fits beats any that does not. bestScore holds an aspect until one fits and
      // a score from then on, so the two are never compared.
      if ((fits && !bestFits) || (fits == bestFits && (fits ? score < bestScore : aspect < bestScore))) {
        best = w;
        bestFits = fits;
        bestScore = fits ? score : aspect;
      }
    }
    if (bestFits) break;  // more bands only break the left-to-right reading further
  }
  return best;
}

}  // namespace

// Undirected arcs count both ways. A node that directed travel misses takes its distance with
// directions ignored, or layer 1 if it is not connected at all.
std::vector<int> LayersFromFirstNode(const NetworkDiagram& d) {
  const int n = int(d.nodes.size());
  std::vector<std::vector<int>> forward{std::size_t(n)}, either{std::size_t(n)};
  for (const DiagramArc& a : d.arcs) {
    if (!Valid(d, a)) continue;
    forward[std::size_t(a.from)].push_back(a.to);
    if (!a.directed) forward[std::size_t(a.to)].push_back(a.from);
    either[std::size_t(a.from)].push_back(a.to);
    either[std::size_t(a.to)].push_back(a.from);
  }
  std::vector<int> layer = Distances(n, forward);
  const std::vector<int> loose = Distances(n, either);
  for (int i = 0; i < n; ++i)
    if (layer[std::size_t(i)] == kUnreached)
      layer[std::size_t(i)] = loose[std::size_t(i)] == kUnreached ? 1 : loose[std::size_t(i)];
  if (n >= 2) {
    // The sink alone on the right, after every other node.
    int deepest = 0;
    for (int i = 0; i + 1 < n; ++i) deepest = std::max(deepest, layer[std::size_t(i)]);
    layer.back() = deepest + 1;
  }
  // No layer is left empty.
  std::vector<int> used(layer);
  // Moving the last node can empty its old layer. With arcs 0 to 3, 3 to 1 and 3 to 2, distances
  // 0, 2, 2, 1 become 0, 2, 2, 3, and then 0, 1, 1, 2.
  std::sort(used.begin(), used.end());
  used.erase(std::unique(used.begin(), used.end()), used.end());
  for (int& l : layer) l = int(std::lower_bound(used.begin(), used.end(), l) - used.begin());
  return layer;
}

// `layer` needs one entry per node, numbered from 0. Coordinates start at 0 and leave out the
// node's size, which counts only in choosing the wrapping.
std::vector<Point> PlaceInLayers(const NetworkDiagram& d, const std::vector<int>& layer, const LayerSpacing& s,
                                 Size node, double maxAspect) {
  std::vector<Point> at(d.nodes.size());
  if (d.nodes.empty()) return at;
  const std::vector<std::vector<int>> members = OrderedLayers(d, layer);
  const Wrapping w = ChooseWrapping(members, s, node, maxAspect);
  // Band by band: the layers' heights first, to centre each layer in its band.
  double top = 0;
  for (std::size_t first = 0; first < members.size(); first += std::size_t(w.layersPerBand)) {
    const std::size_t last = std::min(members.size(), first + std::size_t(w.layersPerBand));
    const double rowGap = s.rowGap * w.rowStretch;
    double bandHeight = 0;
    for (std::size_t l = first; l < last; ++l)
      bandHeight = std::max(bandHeight, LayerHeight(members[l].size(), w.rows, rowGap));
    double x = 0;
    for (std::size_t l = first; l < last; ++l) {
      const auto& m = members[l];
      const int c = SubColumns(m.size(), w.rows);
      const double y0 = top + (bandHeight - LayerHeight(m.size(), w.rows, rowGap)) / 2;
      for (std::size_t k = 0; k < m.size(); ++k) {
        // Filling across the sub-columns with the stagger puts node k at k * rowGap / c, so the
        // order found above still reads downwards. With c = 3 and a gap of 60, node 5 is in column
        // 2, row 1, at 60 + 40 = 100.
        const int column = int(k) % c, row = int(k) / c;
        at[std::size_t(m[k])] = {x + column * s.subColumnGap, y0 + row * rowGap + column * rowGap / c};
      }
      // layerGap is measured from the layer's last sub-column, as in ExtentOf.
      x += (c - 1) * s.subColumnGap + s.layerGap;
    }
    top += bandHeight + BandGap(s);
  }
  return at;
}

}  // namespace ui
