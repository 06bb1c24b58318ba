// Writes a picture of every window into the build folder (screenshots/*.png),
// to look at the windows as a student sees them.
#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QTextBrowser>

#include "app/main_window.h"
#include "app/startup.h"
#include "flow/flujo_window.h"
#include "tests/qt/qt_test_support.h"
#include "ui/qt/help_viewer.h"

namespace {

QString ScreenshotPath(const QString& name) {
  QDir dir(QStringLiteral(NODRA_BINARY_DIR));
  dir.mkpath(QStringLiteral("screenshots"));
  return dir.filePath(QStringLiteral("screenshots/%1.png").arg(name));
}

bool Save(QWidget* window, const QString& name) {
  if (!window) return false;
  QTest::qWait(20);  // let the window lay itself out and paint
  return window->grab().save(ScreenshotPath(name));
}

TEST(Screenshots, EveryWindow) {
  nodra_test::BoundApplication bound;
  nodra::StartNodra(bound.app);
  auto& main = static_cast<nodra::TForm1&>(*bound.app.mainForm());
  main.Timer1.enabled = false;  // the same pictures every time
  EXPECT_TRUE(Save(bound.binding.widgetOf(main), "main_window"));

  main.acercadeClick();
  for (const auto& form : bound.app.forms()) {
    if (form->name() == "AboutBox") {
      EXPECT_TRUE(Save(bound.binding.widgetOf(*form), "about_box"));
    }
  }

  // Every problem window the main window opens.
  const std::size_t before = bound.app.forms().size();
  main.botasign1Click();
  main.botransClick();
  main.botondistClick();
  main.botonfluClick();
  for (std::size_t i = before; i < bound.app.forms().size(); ++i) {
    ui::Form& form = *bound.app.forms()[i];
    EXPECT_TRUE(Save(bound.binding.widgetOf(form), QString::fromStdString(form.name())));
  }

  // A grid larger than its window, scrolled: the labels stay in place.
  main.botonfluClick();
  auto& flow = static_cast<nodra::Tflujo&>(*bound.app.forms().back());
  flow.nnodos.setText("20");
  TypeIntoCell(flow.capacidad, 12, 15, "7");
  EXPECT_EQ(flow.capacidad.cell(12, 15), "7");
  EXPECT_TRUE(Save(bound.binding.widgetOf(flow), "flujo_20_nodos"));

  ui::qt::HelpViewer help;
  help.showTopic(50);
  EXPECT_TRUE(Save(&help, "help_50"));
}

}  // namespace
