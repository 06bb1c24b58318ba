// Writes a picture of every window into the build folder (screenshots/*.png),
// to look at the windows as a student sees them.
#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QTextBrowser>
#include <QTimer>

#include "app/main_window.h"
#include "app/startup.h"
#include "flow/flow_window.h"
#include "transport/transport_window.h"
#include "tests/qt/qt_test_support.h"
#include "ui/qt/help_viewer.h"
#include "ui/qt/qt_desktop_services.h"

namespace {

// Draws the program's windows and dialogs into PNG files, checking mainly that each picture could
// be written. Windows go through Save, which waits for layout and grabs the widget; modal dialogs
// block their caller, so GrabNextDialog must set a timer before the dialog is opened. A few
// results are checked on the way, such as the cost of a solved problem.
QString ScreenshotPath(const QString& name) {
  QDir dir(QStringLiteral(NODRA_BINARY_DIR));
  dir.mkpath(QStringLiteral("screenshots"));
  return dir.filePath(QStringLiteral("screenshots/%1.png").arg(name));
}

bool Save(QWidget* window, const QString& name) {
  // A form without a widget fails the caller's expectation instead of crashing in grab.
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
    // The form's name becomes the file name, so a second window of the same kind needs another
    // one, as flujo_20_nodos below.
    EXPECT_TRUE(Save(bound.binding.widgetOf(form), QString::fromStdString(form.name())));
  }

  // A grid larger than its window, scrolled: the labels stay in place.
  main.botonfluClick();
  auto& flow = static_cast<nodra::Tflujo&>(*bound.app.forms().back());
  flow.nnodos.setText("20");
  TypeIntoCell(flow.capacidad, 12, 15, "7");
  EXPECT_EQ(flow.capacidad.cell(12, 15), "7");
  EXPECT_TRUE(Save(bound.binding.widgetOf(flow), "flujo_20_nodos"));

  // The worked transportation example, solved.
  main.botransClick();
  auto& transport = static_cast<nodra::Ttransporte&>(*bound.app.forms().back());
  transport.norigenes.setText("3");
  // Each pair holds a supply and a demand: 20 + 30 + 25 and 10 + 25 + 20 + 20 both come to 75.
  // With three origins and four destinations, the fourth supply is empty and is skipped.
  const char* const amounts[][2] = {{"20", "10"}, {"30", "25"}, {"25", "20"}, {"", "20"}};
  for (int k = 0; k < 4; ++k) {
    if (*amounts[k][0]) transport.costos.setCell(0, k + 2, amounts[k][0]);
    transport.costos.setCell(k + 2, 0, amounts[k][1]);
  }
  const char* const costs[3][4] = {{"3", "2", "7", "6"}, {"7", "5", "2", "3"}, {"2", "5", "4", "5"}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) transport.costos.setCell(j + 2, i + 2, costs[i][j]);
  transport.calcularClick();
  // One cheapest plan costs 20*2 + 20*2 + 10*3 + 10*2 + 5*5 + 10*5 = 205. The caption is padded on
  // the left to eight characters.
  EXPECT_EQ(transport.valor.caption(), "     205");
  EXPECT_TRUE(Save(bound.binding.widgetOf(transport), "transporte_resuelto"));

  ui::qt::HelpViewer help;
  help.showTopic(50);
  EXPECT_TRUE(Save(&help, "help_50"));
}

// Grabs the dialog a service opens, then cancels it.
void GrabNextDialog(const QString& name, bool* saved) {
  // Fires inside the dialog's own event loop. With no modal widget up after 200 ms, the flag stays
  // as the caller set it; it must outlive the timer.
  QTimer::singleShot(200, [name, saved] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      *saved = dialog->grab().save(ScreenshotPath(name));
      dialog->close();
    }
  });
}

TEST(Screenshots, DialogsInSpanish) {
  nodra_test::TestQtApplication();
  ui::qt::QtDesktopServices desktop;
  bool saved = false;
  GrabNextDialog("message_box", &saved);
  desktop.messageBox("Floating point overflow", "Nodra", ui::MessageButtons::Ok, ui::MessageIcon::Stop);
  EXPECT_TRUE(saved);
  // Cleared so that the first dialog's success cannot count for the second.
  saved = false;
  GrabNextDialog("save_dialog", &saved);
  ui::FileDialogOptions options;
  options.filter = "Flujos|*.flu|Todos los archivos|*.*";
  options.defaultExt = "flu";
  EXPECT_EQ(desktop.saveFileName(options), std::nullopt);
  EXPECT_TRUE(saved);
}

}  // namespace
