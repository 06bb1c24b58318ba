/*
 * Hands close requests and window activation to optional callbacks; a close never hides the window
 * by itself.
 */
#include "ui/qt/main_frame.h"

#include <QCloseEvent>

namespace ui::qt {

void MainFrame::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (onCloseRequest) onCloseRequest();
}

bool MainFrame::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && onActivate) onActivate();
  return QMainWindow::event(event);
}

}  // namespace ui::qt
