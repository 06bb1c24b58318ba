// The nodra program: the headless application on a real desktop.
#include <QApplication>
#include <clocale>

#include "app/startup.h"
#include "ui/application.h"
#include "ui/qt/icons.h"
#include "ui/qt/look.h"
#include "ui/qt/qt_binding.h"
#include "ui/qt/qt_desktop_services.h"
#include "workspace/numbers.h"

int main(int argc, char** argv) {
  QApplication qtApp(argc, argv);
  // Qt adopts the user's locale for the whole C library; number conversions
  // follow only the decimal symbol read below.
  std::setlocale(LC_NUMERIC, "C");
  qtApp.setApplicationName(QStringLiteral("Nodra"));
  qtApp.setQuitOnLastWindowClosed(false);  // closing the main form ends Nodra
  ui::qt::ApplyNodraLook(qtApp);
  ui::qt::InstallSpanishTranslations(qtApp);
  qtApp.setWindowIcon(ui::qt::PictureIcon("nodra"));
  nodra::SetDecimalSymbol(nodra::DecimalSymbolFromLocale());

  ui::qt::QtDesktopServices desktop;
  ui::Application app(desktop);
  ui::qt::QtBinding binding(app);
  nodra::StartNodra(app);
  return ui::qt::RunUntilTerminated(app);
}
