// The diagram scene and its pictures: where the layout puts the nodes, which arcs
// show, that a new step keeps the picture, that exports hold the texts, and that
// unknown kinds are refused.
#include <gtest/gtest.h>

#include <QImage>
#include <QXmlStreamReader>
#include <algorithm>
#include <optional>
#include <string>

#include "support/random_diagrams.h"
#include "tests/qt/qt_test_support.h"
#include "ui/qt/diagram_export.h"
#include "ui/qt/diagram_scene.h"
#include "ui/qt/qt_text.h"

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
  // Arcs refer to nodes by their place in this list, so A is 0 and E is 4; reordering the labels
  // would change every arc below.
  for (const char* label : {"A", "B", "C", "D", "E"}) d.nodes.push_back({label, "", NodeRole::Normal, 0});
  d.nodes[0].role = NodeRole::Source;
  d.nodes[4].role = NodeRole::Sink;
  auto arc = [&](int from, int to, const char* text, ArcRole role, double weight) {
    d.arcs.push_back({from, to, text, role, weight, true});
  };
  // The two Cut arcs carry 2 + 1 = 3, the flow in the title, and the arcs into E also bring 1 + 2
  // = 3. This arc must stay first, because the drag test edits arcs[0].
  arc(0, 2, "2/2", ArcRole::Cut, 1);
  arc(0, 3, "1/1", ArcRole::Saturated, 0.5);
  arc(1, 4, "1/1", ArcRole::Cut, 0.5);
  // The one Faint arc: it makes the difference between 5 and 6 visible arcs in the tests below.
  arc(2, 1, "0/1", ArcRole::Faint, 0);
  arc(2, 4, "2/3", ArcRole::Solution, 1);
  arc(3, 1, "1/1", ArcRole::Saturated, 0.5);
  return d;
}

TEST(DiagramPicture, LayeredNetworkRunsFromTheFirstNodeOnTheLeftToTheLastOnTheRight) {
  nodra_test::TestQtApplication();
  ui::qt::DiagramScene scene;
  scene.showDiagram(FiveNodeFlow());
  // Only the inner nodes 1 to 3 are compared with both ends; their order among themselves is left
  // free.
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
  // Node indices run on across both columns: after three tasks, Servidor 1 is 3 and Servidor 2 is
  // 4.
  d.arcs.push_back({0, 4, "7", ArcRole::Solution, 1, true});
  ui::qt::DiagramScene scene;
  scene.showDiagram(d);
  EXPECT_EQ(scene.nodeCentre(0).x(), scene.nodeCentre(2).x());
  EXPECT_LT(scene.nodeCentre(0).x(), scene.nodeCentre(3).x());
  // Scene y grows downwards, so a smaller y is a higher row.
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
  // Only the role and text of an arc change; nodes and arc ends stay the same, which makes this a
  // new step and not a new network.
  step.arcs[0].role = ArcRole::OnPath;
  step.arcs[0].text = "1/2";
  scene.showDiagram(step);
  EXPECT_EQ(scene.nodeCentre(2), moved);
  // A grown network keeps its old nodes where they were and places the new one.
  NetworkDiagram grown = step;
  // F becomes node 5, joined to E (4), so the five old indices still mean the same nodes.
  grown.nodes.push_back({"F", "", NodeRole::Normal, 0});
  grown.arcs.push_back({4, 5, "0/1", ArcRole::Normal, 0, true});
  scene.showDiagram(grown);
  EXPECT_EQ(scene.nodeCentre(2), moved);
  EXPECT_NE(scene.nodeCentre(5), scene.nodeCentre(4));
  // An explicit relayout is what gives up the dragged position; showing a diagram doesn't.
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

// The texts of an SVG file's <text> elements, or nothing when it does not parse.
std::optional<QStringList> SvgTexts(const QByteArray& svg) {
  QXmlStreamReader xml(svg);
  QStringList texts;
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
      texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
  if (xml.hasError()) return std::nullopt;
  return texts;
}

TEST(DiagramPicture, SvgParsesWithEveryLabelArcTextAndTheLegendAsTextAndPngAndPdfAreMade) {
  nodra_test::TestQtApplication();
  ui::qt::DiagramScene scene;
  scene.setShowAllArcs(true);
  NetworkDiagram d = FiveNodeFlow();
  d.nodes[2].label = "Depósito central de Córdoba";  // cut short in its node
  scene.showDiagram(d);
  QByteArray svg, png, pdf;
  for (auto [kind, bytes] : {std::pair{"svg", &svg}, {"png", &png}, {"pdf", &pdf}})
    EXPECT_EQ(ui::qt::DiagramPicture(scene, QString::fromLatin1(kind), *bytes), QString()) << kind;
  const std::optional<QStringList> texts = SvgTexts(svg);
  ASSERT_TRUE(texts.has_value());
  for (const char* label : {"A", "B", "D", "E", "2/2", "0/1", "2/3", "1/1", "Leyenda", "arco del corte mínimo",
                            "no lleva nada en la solución"})
    EXPECT_TRUE(texts->contains(QString::fromUtf8(label))) << label;
  // The whole name of the node cut short is in the legend.
  const QString shortened = ui::qt::ToQt(scene.drawing().shownLabels[2]);
  EXPECT_TRUE(shortened.endsWith(QStringLiteral("…")));
  EXPECT_TRUE(texts->contains(shortened));
  EXPECT_TRUE(texts->contains(shortened + QStringLiteral(" = Depósito central de Córdoba")));
  EXPECT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  QByteArray bmp;
  EXPECT_EQ(ui::qt::DiagramPicture(scene, QStringLiteral("bmp"), bmp),
            QStringLiteral("El dibujo se puede guardar como SVG, PNG o PDF"));
}

// The largest problem of each kind exported as PNG: at most 4000 pixels on the
// long side, drawn at a scale that keeps every 12-pixel text at 10 pixels or more.
TEST(DiagramPicture, PngOfTheLargestProblemsFitsAPageWithReadableText) {
  nodra_test::TestQtApplication();
  using nodra::RandomProblemKind;
  struct Row {
    const char* name;
    RandomProblemKind kind;
    int rows, cols, model;
  };
  const Row rows[] = {{"flow 50", RandomProblemKind::Flow, 50, 50, 0},
                      {"assignment 50 x 50", RandomProblemKind::Assignment, 50, 50, 0},
                      {"transport 48 x 48", RandomProblemKind::Transport, 48, 48, 0},
                      {"routes 50", RandomProblemKind::Distance, 50, 50, 0},
                      {"tour 50", RandomProblemKind::Distance, 50, 50, 2},
                      {"transport 3 x 3", RandomProblemKind::Transport, 3, 3, 0}};
  for (const Row& r : rows) {
    ui::qt::DiagramScene scene;
    scene.showDiagram(nodra::testing::DrawRandomProblem(r.kind, r.rows, r.cols, 7, r.model).solved);
    QByteArray png;
    ASSERT_EQ(ui::qt::DiagramPicture(scene, QStringLiteral("png"), png), QString()) << r.name;
    const QImage image = QImage::fromData(png, "PNG");
    ASSERT_FALSE(image.isNull()) << r.name;
    EXPECT_LE(std::max(image.width(), image.height()), 4000) << r.name;
    const double scale = ui::qt::DiagramImageScale(scene);
    EXPECT_GE(12 * scale, 10) << r.name;
    EXPECT_LE(scale, 2) << r.name;
  }
}

// Zoomed out, arc texts keep a readable size on screen and those without room
// wait; zoomed in, they come back.
TEST(DiagramPicture, TextsThatDoNotFitZoomedOutAppearWhenZoomedIn) {
  nodra_test::TestQtApplication();
  ui::qt::DiagramScene scene;
  scene.showDiagram(nodra::testing::DrawRandomProblem(nodra::RandomProblemKind::Flow, 50, 50, 7).solved);
  EXPECT_EQ(scene.hiddenTextCount(), 0);
  scene.setViewZoom(0.25);  // the whole network in a small window
  const int zoomedOut = scene.hiddenTextCount();
  EXPECT_GT(zoomedOut, 0);
  EXPECT_NEAR(scene.labelScale() * 0.25, 0.85, 1e-9);  // on screen: 0.85 of its natural size
  for (const ui::LabelPlace& place : scene.drawing().labels)
    if (place.placed) {
      EXPECT_NEAR(place.box.height * 0.25, 16 * 0.85, 1.5);
    }
  scene.setViewZoom(0.5);
  EXPECT_LT(scene.hiddenTextCount(), zoomedOut);
  scene.setViewZoom(1);
  EXPECT_EQ(scene.hiddenTextCount(), 0);
}

}  // namespace
