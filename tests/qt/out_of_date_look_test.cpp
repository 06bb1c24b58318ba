// The look of results that are out of date, on screen: the solution grid, the value
// and the result memo drawn in the style's greyed colours (yet still scrolling and
// selecting), the notice strip beside the toolbar with its caption whole and its
// Calcular button; a Calculate brings the plain look back.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "app/main_window.h"
#include "app/startup.h"
#include "flow/flow_window.h"
#include "tests/qt/qt_test_support.h"
#include "transport/transport_window.h"
#include "ui/qt/notice_bar_widget.h"
#include "ui/toolkit.h"

namespace {

using nodra_test::BoundApplication;

// The darkest pixel's lightness (0..255) of what `widget` draws: its text, where
// the text is the darkest thing drawn.
int DarkestLightness(QWidget* widget) {
  const QImage image = widget->grab().toImage();
  int darkest = 255;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) darkest = std::min(darkest, image.pixelColor(x, y).lightness());
  return darkest;
}

TEST(OutOfDateLook, ResultsAreGreyedAndTheNoticeOffersCalcularUntilTheNextCalculate) {
  BoundApplication bound;
  nodra::StartNodra(bound.app);
  auto& main = static_cast<nodra::MainWindow&>(*bound.app.mainForm());
  main.animationTimer.enabled = false;
  main.transportClicked();
  auto& w = static_cast<nodra::TransportWindow&>(*bound.app.forms().back());
  w.originCount.setText("2");
  w.destinationCount.setText("2");
  for (int k = 2; k <= 3; ++k) {
    w.costs.setCell(0, k, "10");
    w.costs.setCell(k, 0, "10");
  }
  ui::TypeIntoCell(w.costs, 2, 2, "3");
  w.calculateButton.click();
  QTest::qWait(20);
  QWidget* value = bound.binding.widgetOf(w.value);
  QWidget* solution = bound.binding.widgetOf(w.solution);
  auto* notice = dynamic_cast<ui::qt::NoticeBarWidget*>(bound.binding.widgetOf(w.changedNotice));
  ASSERT_TRUE(value && solution && notice);
  EXPECT_TRUE(notice->isHidden());
  const int plainValue = DarkestLightness(value);
  const QColor plainText = solution->palette().color(QPalette::Active, QPalette::Text);

  ui::TypeIntoCell(w.costs, 3, 2, "5");  // the problem changes
  QTest::qWait(20);
  EXPECT_FALSE(notice->isHidden());
  EXPECT_EQ(notice->label()->text().toStdString(), nodra::kResultsChangedNotice) << "the caption whole, not cut";
  EXPECT_EQ(notice->button()->text(), QStringLiteral("Calcular"));
  const QRect strip = notice->geometry();
  EXPECT_GE(strip.left(), bound.binding.widgetOf(w.networkButton)->geometry().right()) << "beside the buttons";
  EXPECT_LE(strip.right(), notice->parentWidget()->width()) << "inside the window";
  // Greyed: the value's maroon and the grid's black turn the style's disabled grey,
  // while the widgets stay enabled.
  EXPECT_GT(DarkestLightness(value), plainValue + 40);
  const QColor greyText = solution->palette().color(QPalette::Active, QPalette::Text);
  EXPECT_EQ(greyText, QApplication::palette(solution).color(QPalette::Disabled, QPalette::Text));
  EXPECT_NE(greyText, plainText);
  EXPECT_TRUE(solution->isEnabled());
  EXPECT_TRUE(value->isEnabled());

  // The strip's button calculates; the look is plain again.
  QTest::mouseClick(notice->button(), Qt::LeftButton);
  QTest::qWait(20);
  EXPECT_TRUE(notice->isHidden());
  EXPECT_EQ(DarkestLightness(value), plainValue);
  EXPECT_EQ(solution->palette().color(QPalette::Active, QPalette::Text), plainText);
  EXPECT_EQ(w.value.caption(), "      30") << "the problem as it is now";
  w.close();
}

TEST(OutOfDateLook, TheFlowReportIsGreyedOnceTheNetworkChanges) {
  BoundApplication bound;
  auto& w = bound.app.createForm<nodra::FlowWindow>();
  w.show();
  w.nodeCount.setText("2");
  ui::TypeIntoCell(w.capacities, 2, 1, "7");
  w.calculateButton.click();
  QTest::qWait(20);
  QWidget* memo = bound.binding.widgetOf(w.resultMemo);
  ASSERT_NE(memo, nullptr);
  const int plain = DarkestLightness(memo);
  ui::TypeIntoCell(w.capacities, 2, 1, "8");
  QTest::qWait(20);
  EXPECT_GT(DarkestLightness(memo), plain + 40) << "the report's text greyed";
  w.undoItem.click();  // back to the network calculated
  QTest::qWait(20);
  EXPECT_EQ(DarkestLightness(memo), plain);
  w.close();
}

}  // namespace
