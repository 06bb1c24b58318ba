// The "Red" window on real widgets: it draws what its problem window gives with
// its legend, the show-all switch reveals the faint arcs, Exportar imagen writes
// the chosen kind (or says why it cannot), Ctrl+C puts the picture on the
// clipboard, and the mouse over an arc shows its text even where the text found
// no place.
#include "workspace/windows/diagram_window.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "flow/flow_window.h"
#include "tests/qt/qt_test_support.h"
#include "ui/qt/diagram_items.h"
#include "ui/qt/diagram_widget.h"

namespace {

// A flow window whose diagram is the five-node network with its cut.
struct DrawnFlowWindow : nodra::FlowWindow {
  ui::NetworkDiagram networkDiagram(int step) override {
    ui::NetworkDiagram d;
    d.title = step < 0 ? "Flujo Máximo = 3" : "Iteración " + std::to_string(step);
    d.layout = ui::DiagramLayout::Layered;
    for (const char* label : {"A", "B", "C", "D", "E"}) d.nodes.push_back({label, "", ui::NodeRole::Normal, 0});
    d.nodes[0].role = d.nodes[1].role = d.nodes[3].role = ui::NodeRole::InCut;
    d.arcs = {{0, 2, "2/2", ui::ArcRole::Cut, 1, true},      {0, 3, "1/1", ui::ArcRole::Saturated, 0.5, true},
              {1, 4, "1/1", ui::ArcRole::Cut, 0.5, true},    {2, 1, "0/1", ui::ArcRole::Faint, 0, true},
              {2, 4, "2/3", ui::ArcRole::Solution, 1, true}, {3, 1, "1/1", ui::ArcRole::Saturated, 0.5, true}};
    return d;
  }
};

QString ScreenshotPath(const QString& name) {
  QDir dir(QStringLiteral(NODRA_BINARY_DIR));
  // QImage and QPixmap don't create folders when saving, so the folder has to exist before the
  // path is used.
  dir.mkpath(QStringLiteral("screenshots"));
  return dir.filePath(QStringLiteral("screenshots/%1.png").arg(name));
}

TEST(DiagramWindow, DrawsTheProblemAndExportsAndCopiesItsPicture) {
  nodra_test::BoundApplication bound;
  auto& flow = bound.app.createForm<DrawnFlowWindow>();
  flow.fillDefaults();
  auto& red = bound.app.createForm<nodra::DiagramWindow>(flow);
  EXPECT_EQ(red.caption(), "Red: " + flow.caption());
  red.refresh();
  red.show();
  auto* widget = dynamic_cast<ui::qt::DiagramWidget*>(bound.binding.widgetOf(red.networkView));
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->diagramScene().diagram().nodes.size(), 5u);
  EXPECT_EQ(widget->diagramScene().visibleArcCount(), 5);
  EXPECT_EQ(red.allArcs.caption(), "Mostrar todos los arcos");
  red.allArcs.click();
  EXPECT_EQ(widget->diagramScene().visibleArcCount(), 6);
  QTest::qWait(20);
  EXPECT_TRUE(bound.binding.widgetOf(red)->grab().save(ScreenshotPath("diagram_window")));

  QTemporaryDir dir;
  for (const char* name : {"red.svg", "red.png", "red.pdf"}) {
    bound.desktop.fileAnswers.push_back(dir.filePath(name).toStdString());
    red.exportClicked();
    EXPECT_TRUE(QFile::exists(dir.filePath(name))) << name;
  }
  EXPECT_TRUE(bound.desktop.messages.empty());
  // The picture goes through the writer of every file: a protected one is refused
  // in the standard error box, and stays as it was.
  const QString locked = dir.filePath("protegido.svg");
  {
    QFile file(locked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("antes");
  }
  ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
  bound.desktop.fileAnswers.push_back(locked.toStdString());
  red.exportImageItem.click();
  EXPECT_EQ(bound.desktop.messageTexts(), std::vector<std::string>{"File access denied"});
  QFile file(locked);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("antes"));

  QGuiApplication::clipboard()->clear();
  red.copyImageItem.click();
  EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());

  flow.showStep(2);
  EXPECT_EQ(widget->diagramScene().diagram().title, "Iteración 2");
  // The legend beside the picture names what the drawing shows.
  EXPECT_GE(widget->legend().rowCount(), 4);
  EXPECT_TRUE(widget->legend().isVisible());
}

// The labels of every arc from a node to all the others of a large network,
// zoomed far out: the texts find no place until the mouse is over their arc.
TEST(DiagramWindow, TheMouseOverAnArcShowsItsTextWhereItFoundNoPlace) {
  nodra_test::TestQtApplication();
  ui::qt::DiagramWidget view;
  view.resize(400, 300);
  ui::NetworkDiagram d;
  d.layout = ui::DiagramLayout::Free;
  for (int i = 0; i < 20; ++i) d.nodes.push_back({"N" + std::to_string(i), "", ui::NodeRole::Normal, 0});
  for (int i = 0; i < 20; ++i)
    for (int j = i + 1; j < 20; ++j)
      d.arcs.push_back({i, j, std::to_string(100 * i + j), ui::ArcRole::Normal, 0, false});
  view.diagramScene().showDiagram(d);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  view.zoomBy(0.2);
  ui::qt::DiagramScene& scene = view.diagramScene();
  ASSERT_GT(scene.hiddenTextCount(), 0);
  int hidden = -1;
  for (std::size_t k = 0; k < d.arcs.size() && hidden < 0; ++k)
    if (!scene.drawing().labels[k].placed) hidden = int(k);
  auto hoverTexts = [&] {
    int count = 0;
    for (QGraphicsItem* item : scene.items())
      if (auto* label = dynamic_cast<ui::qt::DiagramLabelItem*>(item); label && label->zValue() > 4) ++count;
    return count;
  };
  EXPECT_EQ(hoverTexts(), 0);
  // The mouse halfway along an arc whose text found no place, then away from the arcs.
  const ui::Curve& curve = scene.drawing().curves[std::size_t(hidden)];
  const QPointF middle(curve.at(0.5).x, curve.at(0.5).y);
  QTest::mouseMove(view.viewport(), view.mapFromScene(middle));
  QTest::qWait(20);
  EXPECT_EQ(hoverTexts(), 1);
  QTest::mouseMove(view.viewport(), QPoint(1, 1));
  QTest::qWait(20);
  EXPECT_EQ(hoverTexts(), 0);
}

}  // namespace
