// The buttons' pictures: one icon per drawing, shared by every window, drawn at
// each size when that size is first asked for (never a smaller one scaled up).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <utility>

#include "flow/flow_window.h"
#include "tests/qt/qt_test_support.h"
#include "ui/qt/icons.h"

namespace {

TEST(SharedPictures, EveryWindowShowsTheSameIconOfADrawing) {
  nodra_test::BoundApplication bound;
  auto& first = bound.app.createForm<nodra::FlowWindow>();
  auto& second = bound.app.createForm<nodra::FlowWindow>();
  first.show();
  second.show();
  const std::pair<const ui::SpeedButton*, const ui::SpeedButton*> buttons[] = {
      {&first.calculateButton, &second.calculateButton},
      {&first.stepsButton, &second.stepsButton},
      {&first.networkButton, &second.networkButton}};
  for (auto [mine, theirs] : buttons) {
    auto* a = qobject_cast<QAbstractButton*>(bound.binding.widgetOf(*mine));
    auto* b = qobject_cast<QAbstractButton*>(bound.binding.widgetOf(*theirs));
    ASSERT_TRUE(a && b) << mine->name();
    EXPECT_FALSE(a->icon().isNull()) << mine->name();
    EXPECT_EQ(a->icon().cacheKey(), b->icon().cacheKey()) << mine->name();
  }
}

TEST(SharedPictures, EachSizeIsDrawnAtThatSize) {
  nodra_test::TestQtApplication();
  const QIcon icon = ui::qt::PictureIcon("calcular");
  for (int side : {16, 24, 32, 64}) {
    const QImage drawn = icon.pixmap(QSize(side, side), 1.0).toImage();
    EXPECT_EQ(drawn.size(), QSize(side, side));
    // Drawn at 16 and scaled up, a picture has no detail finer than 16 pixels.
    const QImage scaled = icon.pixmap(QSize(16, 16), 1.0).toImage().scaled(side, side);
    if (side > 16) {
      EXPECT_NE(drawn.convertToFormat(QImage::Format_ARGB32), scaled.convertToFormat(QImage::Format_ARGB32)) << side;
    }
  }
}

}  // namespace
