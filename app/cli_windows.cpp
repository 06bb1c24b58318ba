// nodra [ARCHIVO...]: the main window, and each file in a new window of its kind.
#include <QApplication>

#include "app/cli_mode.h"
#include "app/startup.h"
#include "ui/application.h"
#include "ui/qt/icons.h"
#include "ui/qt/look.h"
#include "ui/qt/qt_binding.h"
#include "ui/qt/qt_desktop_services.h"

namespace nodra::cli {

namespace {

int RunWindows(const Request& request) {
  auto* qtApp = static_cast<QApplication*>(QCoreApplication::instance());
  qtApp->setApplicationName(QStringLiteral("Nodra"));
  qtApp->setQuitOnLastWindowClosed(false);  // closing the main form ends Nodra
  ui::qt::ApplyNodraLook(*qtApp);
  qtApp->setWindowIcon(ui::qt::PictureIcon("nodra"));

  ui::qt::QtDesktopServices desktop;
  ui::Application app(desktop);
  ui::qt::QtBinding binding(app);
  StartNodra(app, request.files);
  return ui::qt::RunUntilTerminated(app);
}

}  // namespace

Mode WindowsMode() {
  Mode mode;
  mode.takesOutputAndOrigin = false;
  mode.minFiles = 0;
  mode.needsWidgets = true;
  mode.run = RunWindows;
  return mode;
}

}  // namespace nodra::cli
