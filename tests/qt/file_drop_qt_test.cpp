// A file dragged from a file manager and dropped on a real window, on its grid
// or its comment included, reaches the window's drop handler and not the widget
// as text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "flow/flow_window.h"
#include "tests/qt/qt_test_support.h"

namespace {

TEST(FileDropQt, AFileDroppedOnAnyWidgetOfTheWindowReachesTheForm) {
  nodra_test::BoundApplication bound;
  auto& flow = bound.app.createForm<nodra::FlowWindow>();
  std::vector<std::string> dropped;
  flow.onFilesDropped = [&](const std::vector<std::string>& paths) { dropped = paths; };
  flow.show();
  const ui::Component* targets[] = {&flow.commentMemo, &flow.dataGrid()};
  for (const ui::Component* target : targets) {
    QWidget* widget = bound.binding.widgetOf(*target);
    ASSERT_NE(widget, nullptr);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/red.flu")), QUrl(QStringLiteral("https://x.org/a"))});
    const QPointF at(5, 5);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    dropped.clear();
    QApplication::sendEvent(widget, &drop);
    EXPECT_EQ(dropped, std::vector<std::string>{"/tmp/red.flu"});
  }
}

}  // namespace
