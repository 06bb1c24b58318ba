// The geometry of network drawings, without a display: layers from the source,
// their wrapping within the aspect ratio, a tour's circle, arcs that bow round
// nodes, the placement of arc texts, the arcs a large network leaves out, the
// legend, and labels cut short.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/diagram_circle.h"
#include "ui/diagram_drawing.h"
#include "ui/diagram_layers.h"
#include "ui/diagram_legend.h"
#include "ui/diagram_visibility.h"

namespace ui {
namespace {

// Every character 7 pixels wide, every text 14 high.
Size Measure(const std::string& s) {
  std::size_t characters = 0;
  for (char c : s) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return {7.0 * double(characters), 14};
}

NetworkDiagram Network(DiagramLayout layout, int n, const std::vector<std::pair<int, int>>& arcs,
                       ArcRole role = ArcRole::Normal) {
  NetworkDiagram d;
  d.layout = layout;
  for (int i = 0; i < n; ++i) d.nodes.push_back({"N" + std::to_string(i + 1), "", NodeRole::Normal, 0});
  for (auto [from, to] : arcs)
    d.arcs.push_back({from, to, std::to_string(from + 1) + "/" + std::to_string(to + 1), role, 0, true});
  return d;
}

double AspectOfCentres(const std::vector<Point>& at, Size node) {
  Box b;
  for (Point p : at) b = b.united(Box::Around(p, node));
  return AspectOf(b);
}

TEST(DiagramLayers, EachNodeInTheLayerOfItsDistanceFromTheSourceAndTheSinkAloneOnTheRight) {
  struct Row {
    const char* name;
    int n;
    std::vector<std::pair<int, int>> arcs;
    std::vector<int> layers;
  };
  const Row rows[] = {
      // A -> C, A -> D, C -> B, D -> B, B -> E, C -> E: E would share B's layer.
      {"five nodes", 5, {{0, 2}, {0, 3}, {2, 1}, {3, 1}, {1, 4}, {2, 4}}, {0, 2, 1, 1, 3}},
      // Node 2 is reached only against an arc's direction, node 3 not at all.
      {"against the arcs and isolated", 5, {{0, 1}, {2, 1}, {1, 4}}, {0, 1, 2, 1, 3}},
      // An arc back to the source changes nothing.
      {"arc into the source", 3, {{0, 1}, {1, 0}, {1, 2}}, {0, 1, 2}},
      // The sink next to the source still stands after every other node.
      {"sink beside the source", 4, {{0, 3}, {0, 1}, {1, 2}}, {0, 1, 2, 3}},
  };
  for (const Row& r : rows)
    EXPECT_EQ(LayersFromFirstNode(Network(DiagramLayout::Layered, r.n, r.arcs)), r.layers) << r.name;
}

TEST(DiagramLayers, WideAndTallNetworksWrapWithinTheAspectRatioKeepingTheSourceLeftAndTheSinkRight) {
  const Size node{40, 40};
  struct Row {
    const char* name;
    NetworkDiagram d;
  };
  std::vector<std::pair<int, int>> chain, fan, small = {{0, 1}, {1, 2}, {2, 3}};
  for (int i = 0; i + 1 < 40; ++i) chain.push_back({i, i + 1});  // 40 layers of one node
  for (int i = 1; i < 49; ++i) {                                 // 48 nodes in one layer
    fan.push_back({0, i});
    fan.push_back({i, 49});
  }
  const Row rows[] = {{"chain of 40", Network(DiagramLayout::Layered, 40, chain)},
                      {"fan of 48", Network(DiagramLayout::Layered, 50, fan)},
                      {"path of 4", Network(DiagramLayout::Layered, 4, small)}};
  for (const Row& r : rows) {
    const std::vector<int> layer = LayersFromFirstNode(r.d);
    const std::vector<Point> at = PlaceInLayers(r.d, layer, LayerSpacing{}, node, 2.5);
    EXPECT_LE(AspectOfCentres(at, node), 2.5) << r.name;
    for (std::size_t i = 0; i < at.size(); ++i)
      for (std::size_t j = i + 1; j < at.size(); ++j) EXPECT_GE(Distance(at[i], at[j]), node.width) << r.name << i << j;
  }
  // One band: the source is the leftmost node and the sink the rightmost.
  const NetworkDiagram& fanned = rows[1].d;
  const std::vector<Point> at = PlaceInLayers(fanned, LayersFromFirstNode(fanned), LayerSpacing{}, node, 2.5);
  for (std::size_t i = 1; i + 1 < at.size(); ++i) {
    EXPECT_LT(at.front().x, at[i].x) << i;
    EXPECT_GT(at.back().x, at[i].x) << i;
  }
}

TEST(DiagramGeometry, ASegmentMeetsABoxWhenAnyPartOfItRunsThroughIt) {
  const Box box{0, 0, 10, 10};
  struct Row {
    Point a, b;
    bool meets;
  };
  const Row rows[] = {{{-5, 5}, {15, 5}, true},     // straight through
                      {{2, 2}, {3, 3}, true},       // inside
                      {{-5, -5}, {15, 15}, true},   // corner to corner
                      {{-5, 12}, {12, -5}, true},   // across a corner
                      {{-5, 26}, {26, -5}, false},  // past the corner
                      {{-5, 5}, {-1, 5}, false},    // short of it
                      {{12, -5}, {12, 15}, false},  // beside it
                      {{10, -5}, {10, 15}, true}};  // along an edge
  for (const Row& r : rows) EXPECT_EQ(SegmentMeetsBox(r.a, r.b, box), r.meets) << r.a.x << "," << r.a.y;
}

TEST(DiagramCircle, ATourOnItsCircleNeverCrossesItselfAndACrossingIsCounted) {
  for (std::size_t n : {3u, 5u, 12u, 50u}) {
    std::vector<int> order;
    for (std::size_t k = 0; k < n; ++k) order.push_back(int((k * 7) % n));  // a tour visiting nodes out of index order
    if (n % 7 == 0) continue;
    const std::vector<Point> at = PlaceOnCircle(n, order, 100);
    std::vector<Point> tour;
    for (int k : order) tour.push_back(at[std::size_t(k)]);
    EXPECT_EQ(CountCrossings(tour), 0) << n;
    for (std::size_t k = 0; k < n; ++k) EXPECT_GE(Distance(tour[k], tour[(k + 1) % n]), 99.9) << n;
  }
  // The same nodes visited in index order cross: a bow tie crosses once.
  EXPECT_EQ(CountCrossings({{0, 0}, {10, 10}, {10, 0}, {0, 10}}), 1);
}

TEST(DiagramRoutes, AnArcBowsRoundANodeInItsWayAndAPairBowsApart) {
  const std::vector<NodeShape> nodes = {{{0, 0}, {40, 40}}, {{100, 0}, {40, 40}}, {{200, 0}, {40, 40}}};
  const Curve around = RouteArc(nodes, 0, 2, 0);
  for (Point p : around.polyline(20)) EXPECT_GE(Distance(p, nodes[1].centre), 20.0);
  EXPECT_NEAR(Distance(around.start, nodes[0].centre), 20, 1e-6);  // from outline to outline
  EXPECT_NEAR(Distance(around.end, nodes[2].centre), 20, 1e-6);
  EXPECT_TRUE(RouteArc(nodes, 0, 1, 0).straight());
  const Curve there = RouteArc(nodes, 0, 1, 22), back = RouteArc(nodes, 1, 0, 22);
  EXPECT_LT(there.at(0.5).y * back.at(0.5).y, 0);  // on opposite sides of the line between them
}

TEST(DiagramLabels, TextsOfArcsCrossingAtOnePointAllFindPlacesApart) {
  // Eight arcs through the same centre, the 6 x 6 plan's worst case, and a node nearby.
  std::vector<std::vector<Point>> paths;
  std::vector<LabelRequest> requests;
  for (int k = 0; k < 8; ++k) {
    const double y = -140 + 40.0 * k;
    paths.push_back({{-200, y}, {200, -y}});
    requests.push_back({k, {30, 16}, 0.5, 1});
  }
  const std::vector<Box> obstacles = {Box::Around({0, 0}, {40, 40})};
  const std::vector<LabelPlace> places = PlaceLabels(requests, obstacles, paths);
  EXPECT_EQ(OverlappingLabels(places, obstacles), 0);
  for (std::size_t k = 0; k < places.size(); ++k) {
    EXPECT_TRUE(places[k].placed) << k;
    // Each text stays by its own arc: within a leader line's reach.
    EXPECT_LT(DistanceToSegment(places[k].box.centre(), paths[k][0], paths[k][1]), 60) << k;
  }
  // An arc buried under a node has no free place for its text.
  const std::vector<LabelPlace> buried =
      PlaceLabels({{0, {30, 16}, 0.5, 1}}, {Box{-300, -300, 600, 600}}, {{{-100, 0}, {100, 0}}});
  EXPECT_FALSE(buried[0].placed);
}

TEST(DiagramDrawing, ABipartiteDrawingPlacesEveryTextOfACompleteSixBySixWithNodesOfOneSize) {
  NetworkDiagram d;
  d.layout = DiagramLayout::Bipartite;
  for (int i = 0; i < 6; ++i) d.nodes.push_back({"Origen " + std::to_string(i + 1), "50", NodeRole::Source, 0});
  d.nodes.push_back({"Un destino de nombre muy largo", "20", NodeRole::Sink, 1});
  for (int j = 1; j < 6; ++j) d.nodes.push_back({"D" + std::to_string(j), "60", NodeRole::Sink, 1});
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) d.arcs.push_back({i, 6 + j, std::to_string(10 * i + j), ArcRole::Normal, 0, true});
  const std::vector<bool> drawn = ArcsDrawn(d, true);
  const DiagramDrawing p = LayOutDiagram(d, Measure, drawn);
  EXPECT_EQ(p.textsLeftOut(d, drawn), 0);
  EXPECT_EQ(OverlappingLabels(p.labels, p.obstacles()), 0);
  EXPECT_LE(AspectOf(p.bounds(drawn)), kMaxAspect);
  // Origins and destinations in grid order, down their columns.
  for (int i = 1; i < 6; ++i) {
    EXPECT_GT(p.centres[std::size_t(i)].y, p.centres[std::size_t(i - 1)].y);
    EXPECT_GT(p.centres[std::size_t(6 + i)].y, p.centres[std::size_t(5 + i)].y);
  }
  // The long name is cut short to the node's one size; the others are whole.
  EXPECT_NE(p.shownLabels[6], d.nodes[6].label);
  EXPECT_EQ(p.shownLabels[6].substr(p.shownLabels[6].size() - 3), "…");
  EXPECT_LE(Measure(p.shownLabels[6]).width + 20, p.nodeSize.width);
  EXPECT_EQ(p.shownLabels[7], "D1");
}

TEST(DiagramDrawing, LabelsAreCutShortOnCharacterBoundaries) {
  EXPECT_EQ(ElideText("Corto", 70, Measure), "Corto");
  EXPECT_EQ(ElideText("Ñandú de Córdoba", 70, Measure), "Ñandú de…");
  EXPECT_EQ(ElideText("ÁÉÍÓÚÑ", 14, Measure), "Á…");
}

TEST(DiagramDrawing, DegenerateDiagramsOfEveryKindAreLaidOutWithoutFault) {
  for (DiagramLayout layout :
       {DiagramLayout::Layered, DiagramLayout::Bipartite, DiagramLayout::Free, DiagramLayout::Circular}) {
    const int kind = int(layout);
    for (int n : {0, 1, 2}) {
      NetworkDiagram d = Network(layout, n, {});
      if (n == 2) {
        d.arcs.push_back({0, 1, "1", ArcRole::Solution, 1, true});
        d.arcs.push_back({1, 1, "2", ArcRole::Solution, 1, true});   // from a node to itself
        d.arcs.push_back({0, 7, "3", ArcRole::Solution, 1, true});   // to no node
        d.arcs.push_back({-1, 0, "4", ArcRole::Solution, 1, true});  // from no node
        d.order = {1, 5, 1, -3};                                     // names no node twice
      }
      const std::vector<bool> drawn = ArcsDrawn(d, true);
      const DiagramDrawing p = LayOutDiagram(d, Measure, drawn);
      EXPECT_EQ(p.centres.size(), std::size_t(n)) << kind << " " << n;
      EXPECT_EQ(p.labels.size(), d.arcs.size()) << kind << " " << n;
      if (n == 2) {
        EXPECT_FALSE(p.nodeBox(0).intersects(p.nodeBox(1))) << kind;
        EXPECT_TRUE(p.labels[0].placed) << kind;
        for (std::size_t k = 1; k < 4; ++k) EXPECT_FALSE(drawn[k]) << kind << " " << k;
      }
      // Every node kept where it was, the others not drawn at all.
      std::vector<std::optional<Point>> known(std::size_t(n), Point{5, 5});
      if (n == 2) known[1] = Point{300, 5};
      const DiagramDrawing kept = LayOutDiagram(d, Measure, drawn, {}, known);
      for (int i = 0; i < n; ++i) EXPECT_EQ(kept.centres[std::size_t(i)], *known[std::size_t(i)]) << kind;
    }
  }
}

TEST(DiagramVisibility, ALargeNetworkDrawsOnlyTheArcsThatMatterUntilEveryArcIsAskedFor) {
  auto arcs = [](int n) {
    std::vector<std::pair<int, int>> a;
    for (int i = 0; i + 1 < n; ++i) a.push_back({i, i + 1});
    a.push_back({0, n - 1});
    a.push_back({2, 2});  // from a node to itself: never drawn
    return a;
  };
  for (int n : {12, 16}) {
    NetworkDiagram d = Network(DiagramLayout::Layered, n, arcs(n));
    d.arcs[0].role = ArcRole::Solution;
    d.arcs[1].role = ArcRole::Faint;
    const std::vector<bool> shown = ArcsDrawn(d, false), all = ArcsDrawn(d, true);
    EXPECT_TRUE(shown[0]) << n;
    EXPECT_FALSE(shown[1]) << n;              // carries nothing
    EXPECT_EQ(bool(shown[2]), n <= 15) << n;  // plain: left out of a large network
    EXPECT_FALSE(all.back()) << n;
    EXPECT_EQ(std::count(all.begin(), all.end(), true), int(d.arcs.size()) - 1) << n;
    EXPECT_EQ(ArcsLeftOut(d), n <= 15 ? 1 : int(d.arcs.size()) - 2) << n;
    // With nothing that matters (as typed), a large network draws every plain arc.
    for (DiagramArc& a : d.arcs) a.role = ArcRole::Normal;
    EXPECT_EQ(ArcsLeftOut(d), 0) << n;
  }
  NetworkDiagram plan;
  plan.layout = DiagramLayout::Bipartite;
  for (int k = 0; k < 21; ++k) plan.nodes.push_back({"N", "", NodeRole::Normal, k < 10 ? 0 : 1});  // 10 x 11
  EXPECT_TRUE(IsLargeDiagram(plan));
  plan.nodes.pop_back();  // 10 x 10
  EXPECT_FALSE(IsLargeDiagram(plan));
}

TEST(DiagramLegend, NamesTheLooksDrawnInTheProblemsWordsAndTheForbiddenArcs) {
  NetworkDiagram d = Network(DiagramLayout::Bipartite, 4, {{0, 2}, {0, 3}, {1, 2}, {1, 3}});
  d.nodes[3].role = NodeRole::Dummy;
  d.arcs[0].role = ArcRole::Solution;
  d.arcs[1].role = ArcRole::LoopPlus;
  d.arcs[2].role = ArcRole::Faint;
  d.arcs[3].role = ArcRole::Solution;
  d.arcs[3].forbidden = true;
  d.arcMeanings = {{ArcRole::Solution, "ruta que envía"}};
  std::vector<std::string> texts;
  for (const LegendEntry& e : DiagramLegend(d, ArcsDrawn(d, false))) texts.push_back(e.text);
  EXPECT_EQ(texts,
            (std::vector<std::string>{GeneralMeaning(ArcRole::LoopPlus), "ruta que envía",
                                      "prohibido (x): la solución tuvo que usarlo", GeneralMeaning(NodeRole::Dummy)}));
  // The faint arc enters the legend once it is drawn.
  EXPECT_EQ(DiagramLegend(d, ArcsDrawn(d, true)).size(), 5u);
}

}  // namespace
}  // namespace ui
