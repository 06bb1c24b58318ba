/*
 * Turns a network diagram into a drawing: node centres and sizes, shortened labels, a curve for
 * each valid arc and boxes for the texts. LayOutDiagram() runs a Layout, which either keeps known
 * centres or tries wider and wider spreads until enough arc texts find a place. For each candidate
 * the centres come first, then the curves, then the texts, since each step reads the one before.
 * PlaceArcTexts() and MoveDiagramNode() later adjust a finished drawing without a new layout.
 * Curves and labels are indexed by arc, centres and node texts by node.
 */
#include "ui/diagram_drawing.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "ui/diagram_circle.h"
#include "ui/diagram_layers.h"
#include "ui/diagram_visibility.h"

namespace ui {

namespace {

constexpr double kMinCircle = 40, kMaxCircleText = 84, kCirclePad = 14;
constexpr double kMinBoxWidth = 76, kMaxBoxText = 150, kBoxPad = 20, kBoxHeight = 30;
constexpr double kTallestBipartite = 1.6;
constexpr double kPairBend = 22;
constexpr double kLargeShareLeftOut = 0.02;  // of a large network's texts where no arc matters more  // how far the two
                                             // arcs of a pair i -> j, j -> i bow apart
constexpr double kSpreads[] = {1, 1.3, 1.7, 2.2, 2.8};

// Rejects loops and ends outside the node list. Code that indexes by an arc's ends calls this
// first, so a bad arc is passed over and keeps an empty curve.
bool ValidArc(const NetworkDiagram& d, const DiagramArc& a) {
  const int n = int(d.nodes.size());
  return a.from >= 0 && a.to >= 0 && a.from < n && a.to < n && a.from != a.to;
}

// Bytes where a UTF-8 character starts.
bool CharacterStart(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The rank that goes with an arc's text to PlaceLabels(), from 6 for path and loop arcs down to 0
// for faint ones.
int PriorityOf(ArcRole role) {
  switch (role) {
    case ArcRole::OnPath:
    case ArcRole::LoopPlus:
    case ArcRole::LoopMinus: return 6;
    case ArcRole::Cut: return 5;
    case ArcRole::Labelling:
    case ArcRole::Saturated: return 4;
    case ArcRole::Solution: return 3;
    case ArcRole::Normal: return 1;
    case ArcRole::Faint: return 0;
  }
  return 0;
}

// One candidate picture and the number of its wanted arc texts that found no place; run() compares
// candidates by that number.
struct Pictured {
  DiagramDrawing drawing;
  int leftOut = 0;
};

// Works out one drawing. It keeps references to the diagram, the measuring function and the drawn
// flags, so these must outlive it, and the flags need an entry for each arc because textsWanted()
// indexes them unchecked.
class Layout {
 public:
  Layout(const NetworkDiagram& d, const MeasureText& measure, const std::vector<bool>& drawn)
      : d_(d), measure_(measure), drawn_(drawn) {
    drawing_.boxes = d.layout == DiagramLayout::Bipartite;
    double widest = 0;
    for (const DiagramNode& node : d.nodes) widest = std::max(widest, measure(node.label).width);
    const double room = drawing_.boxes ? kMaxBoxText : kMaxCircleText;
    // All nodes share one size, set by the widest label within limits. For boxes, a widest label
    // of 100 gives a width of 120, one of 40 gives the minimum 76, and one of 300 gives 170, with
    // that label shortened to 150.
    if (drawing_.boxes) {
      drawing_.nodeSize = {std::clamp(widest + kBoxPad, kMinBoxWidth, kMaxBoxText + kBoxPad), kBoxHeight};
    } else {
      const double side = std::clamp(widest + kCirclePad, kMinCircle, kMaxCircleText + kCirclePad);
      drawing_.nodeSize = {side, side};
    }
    for (const DiagramNode& node : d.nodes) drawing_.shownLabels.push_back(ElideText(node.label, room, measure));
    textHeight_ = measure("0").height;
    bool anyText = false;
    for (const DiagramNode& node : d.nodes) anyText = anyText || !node.text.empty();
    // One node with a second line is enough to reserve its height in the row spacing of the whole
    // drawing.
    textRoom_ = anyText ? textHeight_ + kLabelPadY + 2 : 0;
  }

  DiagramDrawing run(const FreePlacer& freePlacer, const std::vector<std::optional<Point>>& known) {
    const std::size_t n = d_.nodes.size();
    const bool allKnown = n > 0 && known.size() >= n &&
                          std::all_of(known.begin(), known.begin() + std::ptrdiff_t(n),
                                      [](const std::optional<Point>& p) { return p.has_value(); });
    const bool anyKnown = std::any_of(known.begin(), known.end(), [](const auto& p) { return p.has_value(); });
    // With a place known for each node nothing is laid out: only the curves and texts are worked
    // out again.
    if (allKnown) {
      std::vector<Point> at;
      for (std::size_t i = 0; i < n; ++i) at.push_back(*known[i]);
      return finish(std::move(at)).drawing;
    }
    if (d_.layout == DiagramLayout::Free) {
      // The placer may be empty or give nothing, and an answer with the wrong number of points is
      // dropped; freeSpread() then falls back to a circle.
      freeBase_ = freePlacer ? freePlacer(d_, drawing_.nodeSize, known) : std::nullopt;
      if (freeBase_ && freeBase_->size() != n) freeBase_.reset();
      if (anyKnown && freeBase_) {
        std::vector<Point> at = *freeBase_;
        // Known places override the placer's points as they are; no clearance between the two is
        // checked here.
        for (std::size_t i = 0; i < n && i < known.size(); ++i)
          if (known[i]) at[i] = *known[i];
        return finish(std::move(at)).drawing;
      }
    }
    if (anyKnown) {
      // The nodes already drawn stay; the new ones go near where a fresh layout
      // would put them, where no node is.
      std::vector<Point> fresh = spread(1), at(n);
      std::vector<bool> fixed(n, false);
      for (std::size_t i = 0; i < n; ++i)
        if (i < known.size() && known[i]) {
          at[i] = *known[i];
          fixed[i] = true;
        }
      for (std::size_t i = 0; i < n; ++i)
        if (!fixed[i]) {
          // A new node counts as fixed as soon as it is placed, so the next new one keeps clear of
          // it too.
          at[i] = FreeSpotNear(fresh[i], at, fixed);
          fixed[i] = true;
        }
      return finish(std::move(at)).drawing;
    }
    // Spread the picture until the texts fit, within its largest size.
    // A large network takes one spread more than it needs, while it has room: its
    // steps may draw more texts than the state it is laid out for. Where nothing
    // matters more than the rest (every arc of a large network as typed), nearly
    // every text is enough: the others wait for the zoom.
    const bool large = IsLargeDiagram(d_);
    const bool anyMatters =
        std::any_of(d_.arcs.begin(), d_.arcs.end(), [](const DiagramArc& a) { return RoleMatters(a.role); });
    // The number of texts that may stay unplaced. With 120 wanted texts in a large network where
    // no arc matters more, 0.02 * 120 = 2.4 gives 2; otherwise it is 0.
    const int enough = large && !anyMatters ? int(kLargeShareLeftOut * textsWanted()) : 0;
    Pictured best;
    bool have = false;
    int extra = large && anyMatters ? 1 : 0;
    for (double s : kSpreads) {
      Pictured p = finish(spread(s));
      const Box b = p.drawing.bounds(drawn_);
      // The first spread is accepted whatever its size, so there is always a picture to return;
      // only later ones are held to the largest side.
      if (have && std::max(b.width, b.height) > kMaxPictureSide) break;
      // Must be read before best is replaced below, as it describes the previous spreads.
      const bool spare = have && best.leftOut == 0;  // all fitted already: this spread is the slack
      // Spreading on that fits few more texts is not worth a larger picture.
      const bool littleGain = have && p.leftOut > enough && best.leftOut - p.leftOut < 0.1 * best.leftOut;
      if (!have || p.leftOut < best.leftOut || (spare && p.leftOut == 0)) {
        best = std::move(p);
        have = true;
      }
      // extra is counted down only once enough texts fit. When it starts at 1, the first spread
      // that fits lets one more be tried, and that one replaces it only if it too leaves nothing
      // out.
      if (littleGain || (best.leftOut <= enough && extra-- <= 0)) break;
    }
    return std::move(best.drawing);
  }

 private:
  int textsWanted() const {
    int wanted = 0;
    for (std::size_t k = 0; k < d_.arcs.size(); ++k) wanted += drawn_[k] && !ArcCaption(d_.arcs[k]).empty();
    return wanted;
  }

  Point FreeSpotNear(Point p, const std::vector<Point>& at, const std::vector<bool>& fixed) const {
    // The least distance between centres: the node's longer side plus 24, so 64 for circles of 40.
    // The search tries 12 directions on rings half that distance apart, here 32, 64 and so on up
    // to 1248 at ring 39. If none is free the wanted point is returned, even if occupied.
    const double clear = std::max(drawing_.nodeSize.width, drawing_.nodeSize.height) + 24;
    auto freeAt = [&](Point q) {
      for (std::size_t j = 0; j < at.size(); ++j)
        if (fixed[j] && Distance(at[j], q) < clear) return false;
      return true;
    };
    if (freeAt(p)) return p;
    for (int ring = 1; ring < 40; ++ring)
      for (int k = 0; k < 12; ++k) {
        const double angle = 2 * 3.14159265358979 * k / 12;
        const Point q = p + Point{std::cos(angle), std::sin(angle)} * (ring * clear / 2);
        if (freeAt(q)) return q;
      }
    return p;
  }

  // The node centres at `s` times the closest spacing.
  std::vector<Point> spread(double s) const {
    // Only the distances between nodes grow with s. Node and text sizes stay the same, which is
    // how a larger spread makes room for more texts.
    const Size node = drawing_.nodeSize;
    switch (d_.layout) {
      case DiagramLayout::Layered: {
        LayerSpacing spacing;
        spacing.layerGap = (node.width + 110) * s;
        spacing.rowGap = (node.height + textRoom_ + 30) * s;
        spacing.subColumnGap = (node.width + 50) * s;
        return PlaceInLayers(d_, LayersFromFirstNode(d_), spacing, node, kMaxAspect - 0.2);
      }
      case DiagramLayout::Bipartite: return twoColumns(s);
      case DiagramLayout::Circular: return PlaceOnCircle(d_.nodes.size(), d_.order, (node.width + 64) * s);
      case DiagramLayout::Free: return freeSpread(s);
    }
    return {};
  }

  std::vector<Point> twoColumns(double s) const {
    const Size node = drawing_.nodeSize;
    std::vector<Point> at(d_.nodes.size());
    int rows[2] = {0, 0};
    // Column 0 is the left one; any other value goes to the right.
    for (const DiagramNode& n : d_.nodes) ++rows[n.column == 0 ? 0 : 1];
    const int longer = std::max(rows[0], rows[1]);
    // Rows open up more slowly than columns: at s = 2 the row distance is 1.3 times the closest
    // one, while the minimum distance between columns doubles.
    const double rowGap = (node.height + textRoom_ + 16) * (1 + (s - 1) * 0.3);
    const double height = (longer - 1) * rowGap + node.height + textRoom_;
    // Wide enough for the texts between the columns; a long plan is drawn no taller
    // than 8 : 5, which a screen or a page still shows large enough.
    const double gap = std::max((node.width + 240) * s, height / kTallestBipartite - node.width);
    int row[2] = {0, 0};
    for (std::size_t i = 0; i < d_.nodes.size(); ++i) {
      const int c = d_.nodes[i].column == 0 ? 0 : 1;
      // The shorter column is centred against the longer: with 5 and 3 nodes, the three stand at
      // rows 1, 2 and 3 of 0 to 4. Within a column, nodes keep their order in the diagram.
      at[i] = {c * gap, (row[c]++ + (longer - rows[c]) / 2.0) * rowGap};
    }
    return at;
  }

  std::vector<Point> freeSpread(double s) const {
    const std::size_t n = d_.nodes.size();
    if (!freeBase_) {
      std::vector<int> none;
      return PlaceOnCircle(n, none, (drawing_.nodeSize.width + 64) * s);
    }
    std::vector<Point> at = *freeBase_;
    // Fewer than two nodes have no nearest neighbour to scale by.
    if (n < 2) return at;
    // Scale so that a node's nearest neighbour is typically this far away.
    std::vector<double> nearest;
    for (std::size_t i = 0; i < n; ++i) {
      double m = HUGE_VAL;
      for (std::size_t j = 0; j < n; ++j)
        if (j != i) m = std::min(m, Distance(at[i], at[j]));
      nearest.push_back(m);
    }
    // Puts the median at n / 2, so a few very close or distant nodes do not set the scale. The
    // rest is only partly ordered, hence the separate search for the minimum.
    std::nth_element(nearest.begin(), nearest.begin() + std::ptrdiff_t(n / 2), nearest.end());
    // The floor keeps the division below finite when many nodes share one point.
    const double typical = std::max(nearest[n / 2], 1e-6);
    const double closest = *std::min_element(nearest.begin(), nearest.end());
    const double want = (drawing_.nodeSize.width + 80) * s;
    // For a node width of 40 and s = 1 the wanted distance is 120. A typical distance of 3 gives k
    // = 40, but a closest pair 1 apart needs 70 / 1, so k becomes 70. Coinciding nodes, which no
    // factor can separate, are left out of that second rule.
    double k = want / typical;
    // No two nodes closer than a node and a text apart.
    if (closest > 0) k = std::max(k, (drawing_.nodeSize.width + 30) / closest);
    Box b;
    for (Point& p : at) {
      p = p * k;
      b = b.united(Box{p.x, p.y, 1e-6, 1e-6});
    }
    // Within the ratio: the short side is stretched.
    const double w = b.width + drawing_.nodeSize.width, h = b.height + drawing_.nodeSize.height;
    // Stretching brings the short side, node included, to the long side divided by this limit. It
    // moves the points in proportion from the top or left edge. Nodes all on one line have no
    // extent to stretch, and the checks for 0 avoid dividing by it.
    const double limit = kMaxAspect - 0.3;
    if (w > limit * h && b.height > 0)
      for (Point& p : at) p.y = b.top + (p.y - b.top) * (w / limit - drawing_.nodeSize.height) / b.height;
    else if (h > limit * w && b.width > 0)
      for (Point& p : at) p.x = b.left + (p.x - b.left) * (h / limit - drawing_.nodeSize.width) / b.width;
    return at;
  }

  Pictured finish(std::vector<Point> centres) const {
    Pictured p;
    DiagramDrawing& out = p.drawing;
    // Starts from a copy of the shared sizes and labels, so one spread leaves nothing behind for
    // the next.
    out = drawing_;
    out.centres = std::move(centres);
    route(out);
    PlaceArcTexts(d_, out, measure_, drawn_, 1);
    p.leftOut = out.textsLeftOut(d_, drawn_);
    return p;
  }

  void route(DiagramDrawing& out) const {
    const std::vector<NodeShape> shapes = out.shapes();
    // Holds the directed arcs by their ends, to find opposite pairs: directed arcs 2 -> 5 and 5 ->
    // 2 both get the bend, while an undirected arc or one without a counterpart gets 0.
    std::set<std::pair<int, int>> directed;
    for (const DiagramArc& a : d_.arcs)
      if (a.directed) directed.insert({a.from, a.to});
    out.curves.assign(d_.arcs.size(), Curve{});
    // In two columns the arcs are routed without asking RouteArc() to avoid nodes.
    const bool avoid = d_.layout != DiagramLayout::Bipartite;
    for (std::size_t k = 0; k < d_.arcs.size(); ++k) {
      const DiagramArc& a = d_.arcs[k];
      if (!ValidArc(d_, a)) continue;
      const double bend = a.directed && directed.count({a.to, a.from}) ? kPairBend : 0;
      out.curves[k] = RouteArc(shapes, a.from, a.to, bend, avoid);
    }
  }

  const NetworkDiagram& d_;
  const MeasureText& measure_;
  const std::vector<bool>& drawn_;
  DiagramDrawing drawing_;
  double textHeight_ = 14, textRoom_ = 0;
  std::optional<std::vector<Point>> freeBase_;
};

// Where along arc k its text reads best: in a bipartite drawing, near the end
// with fewer arcs drawn, where the texts of one node's arcs spread apart.
double PreferredAt(const NetworkDiagram& d, const std::vector<int>& degree, const DiagramArc& a) {
  if (d.layout != DiagramLayout::Bipartite) return 0.5;
  // The result is a fraction of the way from the arc's start. With 1 arc at the start and 3 at the
  // end it is 0.25, near the start; equal counts give 0.35, off the middle.
  const int from = degree[std::size_t(a.from)], to = degree[std::size_t(a.to)];
  if (to < from) return 0.75;
  if (from < to) return 0.25;
  return 0.35;
}

// The largest scale up to `wanted` at which no node's second line meets another
// node or another second line.
double SecondLineScale(const NetworkDiagram& d, DiagramDrawing& drawing, const MeasureText& measure, double wanted) {
  // At 1 or below the wanted scale is returned without a test.
  if (wanted <= 1) return wanted;
  auto fits = [&](double s) {
    // Each trial overwrites the drawing's node texts, and the last one tried need not be the scale
    // returned, so the caller has to measure again.
    MeasureNodeTexts(d, drawing, measure, s);
    const std::size_t n = drawing.centres.size();
    for (std::size_t i = 0; i < n; ++i) {
      const Box& t = drawing.nodeTexts[i];
      if (t.empty()) continue;
      for (std::size_t j = 0; j < n; ++j) {
        if (j != i && t.intersects(drawing.nodeBox(int(j)))) return false;
        if (j > i && t.intersects(drawing.nodeTexts[j])) return false;
      }
    }
    return true;
  };
  if (fits(wanted)) return wanted;
  // Halving works because a text's box at a smaller scale lies inside its box at a larger one:
  // what fits at one scale fits below it. From 1 to 3, eight steps narrow the range to 2 / 256,
  // under 0.01. Scale 1 is the fallback and is not itself tested.
  double low = 1, high = wanted;
  for (int k = 0; k < 8; ++k) {
    const double mid = (low + high) / 2;
    (fits(mid) ? low : high) = mid;
  }
  return low;
}

}  // namespace

// Built afresh from the centres at each call; a list taken before a node moves is out of date.
std::vector<NodeShape> DiagramDrawing::shapes() const {
  std::vector<NodeShape> s;
  for (Point c : centres) s.push_back({c, nodeSize, boxes});
  return s;
}

// What arc texts must keep off: the nodes, their second lines where they have one, and the
// reserved areas.
std::vector<Box> DiagramDrawing::obstacles() const {
  std::vector<Box> o;
  for (std::size_t i = 0; i < centres.size(); ++i) {
    o.push_back(nodeBox(int(i)));
    if (i < nodeTexts.size() && !nodeTexts[i].empty()) o.push_back(nodeTexts[i]);
  }
  o.insert(o.end(), reserved.begin(), reserved.end());
  return o;
}

// Covers the obstacles, the drawn curves by points sampled along them, and the texts that found a
// place. An arc without an entry in drawn counts as not drawn.
Box DiagramDrawing::bounds(const std::vector<bool>& drawn) const {
  Box b;
  for (const Box& o : obstacles()) b = b.united(o);
  for (std::size_t k = 0; k < curves.size(); ++k) {
    if (k >= drawn.size() || !drawn[k]) continue;
    for (Point p : curves[k].polyline(8)) b = b.united(Box{p.x, p.y, 1e-6, 1e-6});
    if (k < labels.size() && labels[k].placed) b = b.united(labels[k].box);
  }
  return b;
}

int DiagramDrawing::textsWanted(const NetworkDiagram& d, const std::vector<bool>& drawn) const {
  int wanted = 0;
  for (std::size_t k = 0; k < d.arcs.size() && k < drawn.size(); ++k)
    wanted += drawn[k] && !ArcCaption(d.arcs[k]).empty();
  return wanted;
}

// Meaningful once PlaceArcTexts() has run: until labels is filled, each wanted text counts as left
// out.
int DiagramDrawing::textsLeftOut(const NetworkDiagram& d, const std::vector<bool>& drawn) const {
  int left = 0;
  for (std::size_t k = 0; k < d.arcs.size() && k < drawn.size(); ++k)
    left += drawn[k] && !ArcCaption(d.arcs[k]).empty() && (k >= labels.size() || !labels[k].placed);
  return left;
}

DiagramDrawing LayOutDiagram(const NetworkDiagram& diagram, const MeasureText& measure, const std::vector<bool>& drawn,
                             const FreePlacer& freePlacer, const std::vector<std::optional<Point>>& known) {
  // Gives each arc a flag, as Layout requires: missing ones mean not drawn and surplus ones are
  // dropped. The copy lives until run() returns.
  std::vector<bool> shown = drawn;
  shown.resize(diagram.arcs.size(), false);
  return Layout(diagram, measure, shown).run(freePlacer, known);
}

// Places the texts on curves already routed, without moving nodes or arcs. It resets the earlier
// places, so it can be called again for another scale or another set of drawn arcs.
void PlaceArcTexts(const NetworkDiagram& d, DiagramDrawing& drawing, const MeasureText& measure,
                   const std::vector<bool>& drawn, double labelScale) {
  drawing.labelScale = labelScale;
  drawing.nodeTextScale = SecondLineScale(d, drawing, measure, labelScale);
  // Sets the second lines at the scale chosen; this must come before obstacles() is read below, or
  // arc texts would be placed around the boxes of a trial scale.
  MeasureNodeTexts(d, drawing, measure, drawing.nodeTextScale);
  drawing.labels.assign(d.arcs.size(), LabelPlace{});
  // Counts the drawn arcs at each node; the counts must be complete before the first PreferredAt()
  // call.
  std::vector<int> degree(d.nodes.size(), 0);
  for (std::size_t k = 0; k < d.arcs.size() && k < drawn.size(); ++k)
    if (drawn[k] && ValidArc(d, d.arcs[k])) {
      ++degree[std::size_t(d.arcs[k].from)];
      ++degree[std::size_t(d.arcs[k].to)];
    }
  std::vector<std::vector<Point>> paths(d.arcs.size());
  std::vector<LabelRequest> requests;
  for (std::size_t k = 0; k < d.arcs.size() && k < drawn.size() && k < drawing.curves.size(); ++k) {
    const DiagramArc& a = d.arcs[k];
    if (!drawn[k] || !ValidArc(d, a)) continue;
    // Stored before the caption is looked at, so that arcs without a text are also passed to
    // PlaceLabels() as paths.
    paths[k] = drawing.curves[k].polyline();
    const std::string caption = ArcCaption(a);
    if (caption.empty()) continue;
    const Size t = measure(caption);
    requests.push_back({int(k),
                        {(t.width + kLabelPadX) * labelScale, (t.height + kLabelPadY) * labelScale},
                        PreferredAt(d, degree, a),
                        PriorityOf(a.role)});
  }
  const std::vector<LabelPlace> places = PlaceLabels(requests, drawing.obstacles(), paths);
  // Places come back in the order of the requests; the arc number in each request leads back to
  // its label.
  for (std::size_t r = 0; r < requests.size(); ++r) drawing.labels[std::size_t(requests[r].arc)] = places[r];
}

void MeasureNodeTexts(const NetworkDiagram& d, DiagramDrawing& drawing, const MeasureText& measure, double scale) {
  // Nodes without a second line keep an empty box, so the list still matches the nodes by index.
  drawing.nodeTexts.assign(d.nodes.size(), Box{});
  for (std::size_t i = 0; i < d.nodes.size() && i < drawing.centres.size(); ++i) {
    if (d.nodes[i].text.empty()) continue;
    const Size t = measure(d.nodes[i].text);
    const double w = (t.width + kLabelPadX) * scale, h = (t.height + kLabelPadY) * scale;
    const Point c = drawing.centres[i];
    // Centred below the node, 1 under its edge: for a centre at (100, 50), a node height of 40 and
    // a text box 30 wide, left is 85 and top is 71.
    drawing.nodeTexts[i] = {c.x - w / 2, c.y + drawing.nodeSize.height / 2 + 1, w, h};
  }
}

// Moves one node with its second line and the arcs that end at it. Other arcs stay as they are,
// even where the node now lies on them, and arc texts keep their places until PlaceArcTexts() is
// called. An index out of range changes nothing.
void MoveDiagramNode(const NetworkDiagram& d, DiagramDrawing& drawing, int node, Point centre) {
  if (node < 0 || std::size_t(node) >= drawing.centres.size()) return;
  // Taken before the centre is overwritten, as the second line moves by the same amount.
  const Point shift = centre - drawing.centres[std::size_t(node)];
  drawing.centres[std::size_t(node)] = centre;
  if (std::size_t(node) < drawing.nodeTexts.size() && !drawing.nodeTexts[std::size_t(node)].empty()) {
    drawing.nodeTexts[std::size_t(node)].left += shift.x;
    drawing.nodeTexts[std::size_t(node)].top += shift.y;
  }
  // Taken after the move, so the arcs are routed to the node's new place.
  const std::vector<NodeShape> shapes = drawing.shapes();
  std::set<std::pair<int, int>> directed;
  for (const DiagramArc& a : d.arcs)
    if (a.directed) directed.insert({a.from, a.to});
  for (std::size_t k = 0; k < d.arcs.size() && k < drawing.curves.size(); ++k) {
    const DiagramArc& a = d.arcs[k];
    if (!ValidArc(d, a) || (a.from != node && a.to != node)) continue;
    const double bend = a.directed && directed.count({a.to, a.from}) ? kPairBend : 0;
    // Avoidance is off here for all layouts, unlike in route(), so these curves can differ from
    // those of a full layout.
    drawing.curves[k] = RouteArc(shapes, a.from, a.to, bend, false);
  }
}

std::string ElideText(const std::string& text, double width, const MeasureText& measure) {
  if (measure(text).width <= width) return text;
  static const std::string ellipsis = "…";
  std::string cut = text;
  while (!cut.empty()) {
    // Steps back over continuation bytes to remove a whole character: an "í" loses both its bytes
    // at once. Spaces left at the end go too, so "Río Alto" shortens to "Río…" and not "Río …".
    std::size_t end = cut.size() - 1;
    while (end > 0 && !CharacterStart(cut[end])) --end;
    cut.erase(end);
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    if (measure(cut + ellipsis).width <= width) return cut + ellipsis;
  }
  // Nothing but the ellipsis is left, and it is returned even if it is wider than the width given.
  return ellipsis;
}

}  // namespace ui
