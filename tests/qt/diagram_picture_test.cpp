// The diagram scene and its pictures: where the layout puts the nodes, which arcs
// show, that a new step keeps the picture, that exports hold the texts, and that
// unknown kinds are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/qt/qt_test_support.h"
#include "ui/qt/diagram_export.h"
#include "ui/qt/diagram_scene.h"

namespace {

using ui::ArcRole;
using ui::DiagramArc;
using ui::DiagramLayout;
using ui::DiagramNode;
using ui::NetworkDiagram;
using ui::NodeRole;

// The five-node flow network with its maximum flow of 3 and its cut.
NetworkDiagram FiveNodeFlow() {
  NetworkDiagram d;
  d.title = "Flujo Máximo = 3";
  d.layout = DiagramLayout::Layered;
  for (const char* label : {"A", "B", "C", "D", "E"}) d.nodes.push_back({label, "", NodeRole::Normal, 0});
  d.nodes[0].role = NodeRole::Source;
  d.nodes[4].role = NodeRole::Sink;
  auto arc = [&](int from, int to, const char* text, ArcRole role, double weight) {
    d.arcs.push_back({from, to, text, role, weight, true});
  };
  arc(0, 2, "2/2", ArcRole::Cut, 1);
  arc(0, 3, "1/1", ArcRole::Saturated, 0.5);
  arc(1, 4, "1/1", ArcRole::Cut, 0.5);
  arc(2, 1, "0/1", ArcRole::Faint, 0);
  arc(2, 4, "2/3", ArcRole::Solution, 1);
  arc(3, 1, "1/1", ArcRole::Saturated, 0.5);
  return d;
}

TEST(DiagramPicture, LayeredNetworkRunsFromTheFirstNodeOnTheLeftToTheLastOnTheRight) {
  nodra_test::TestQtApplication();
  ui::qt::DiagramScene scene;
  scene.showDiagram(FiveNodeFlow());
  for (int i = 1; i < 4; ++i) {
    EXPECT_LT(scene.nodeCentre(0).x(), scene.nodeCentre(i).x()) << i;
    EXPECT_GT(scene.nodeCentre(4).x(), scene.nodeCentre(i).x()) << i;
  }
}

TEST(DiagramPicture, BipartiteDiagramKeepsTwoColumnsInGridOrder) {
  nodra_test::TestQtApplication();
  NetworkDiagram d;
  d.layout = DiagramLayout::Bipartite;
  for (const char* label : {"Tarea 1", "Tarea 2", "Tarea 3"}) d.nodes.push_back({label, "", NodeRole::Normal, 0});
  for (const char* label : {"Servidor 1", "Servidor 2"}) d.nodes.push_back({label, "", NodeRole::Normal, 1});
  d.arcs.push_back({0, 4, "7", ArcRole::Solution, 1, true});
  ui::qt::DiagramScene scene;
  scene.showDiagram(d);
  EXPECT_EQ(scene.nodeCentre(0).x(), scene.nodeCentre(2).x());
  EXPECT_LT(scene.nodeCentre(0).x(), scene.nodeCentre(3).x());
  EXPECT_LT(scene.nodeCentre(0).y(), scene.nodeCentre(1).y());
  EXPECT_LT(scene.nodeCentre(1).y(), scene.nodeCentre(2).y());
  EXPECT_LT(scene.nodeCentre(3).y(), scene.nodeCentre(4).y());
}

TEST(DiagramPicture, ANewStepOfTheSameNetworkKeepsWhereTheNodesAreEvenAfterADrag) {
  nodra_test::TestQtApplication();
  ui::qt::DiagramScene scene;
  scene.showDiagram(FiveNodeFlow());
  const QPointF moved = scene.nodeCentre(2) + QPointF(30, 40);
  scene.moveNode(2, moved);
  NetworkDiagram step = FiveNodeFlow();
  step.arcs[0].role = ArcRole::OnPath;
  step.arcs[0].text = "1/2";
  scene.showDiagram(step);
  EXPECT_EQ(scene.nodeCentre(2), moved);
  // A grown network keeps its old nodes where they were and places the new one.
  NetworkDiagram grown = step;
  grown.nodes.push_back({"F", "", NodeRole::Normal, 0});
  grown.arcs.push_back({4, 5, "0/1", ArcRole::Normal, 0, true});
  scene.showDiagram(grown);
  EXPECT_EQ(scene.nodeCentre(2), moved);
  EXPECT_NE(scene.nodeCentre(5), scene.nodeCentre(4));
  scene.relayout();
  EXPECT_NE(scene.nodeCentre(2), moved);
}

TEST(DiagramPicture, FaintArcsAreHiddenUntilAskedFor) {
  nodra_test::TestQtApplication();
  ui::qt::DiagramScene scene;
  scene.showDiagram(FiveNodeFlow());
  EXPECT_EQ(scene.visibleArcCount(), 5);
  scene.setShowAllArcs(true);
  EXPECT_EQ(scene.visibleArcCount(), 6);
}

TEST(DiagramPicture, SvgHoldsEveryLabelAndArcTextAsTextAndPngAndPdfAreMade) {
  nodra_test::TestQtApplication();
  ui::qt::DiagramScene scene;
  scene.setShowAllArcs(true);
  scene.showDiagram(FiveNodeFlow());
  QByteArray svg, png, pdf;
  for (auto [kind, bytes] : {std::pair{"svg", &svg}, {"png", &png}, {"pdf", &pdf}})
    EXPECT_EQ(ui::qt::DiagramPicture(scene, QString::fromLatin1(kind), *bytes), QString()) << kind;
  ASSERT_TRUE(svg.contains("<svg"));
  for (const char* label : {">A<", ">B<", ">C<", ">D<", ">E<", ">2/2<", ">0/1<", ">2/3<"})
    EXPECT_TRUE(svg.contains(label)) << label;
  EXPECT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  QByteArray bmp;
  EXPECT_EQ(ui::qt::DiagramPicture(scene, QStringLiteral("bmp"), bmp),
            QStringLiteral("El dibujo se puede guardar como SVG, PNG o PDF"));
}

}  // namespace
