/*
 * Asks the desktop for a name with the component's options; a cancelled dialog leaves the earlier
 * fileName_ as it was.
 */
#include "ui/file_dialog.h"

#include "ui/application.h"

namespace ui {

bool FileDialog::execute() {
  DesktopServices& desktop = Application::current().desktop();
  auto chosen = kind_ == Kind::Open ? desktop.openFileName(options) : desktop.saveFileName(options);
  if (!chosen) return false;
  fileName_ = *chosen;
  return true;
}

}  // namespace ui
