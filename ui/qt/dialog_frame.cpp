/*
 * Turns a dialog's closing and activation into callbacks; reject() itself hides nothing, so the
 * form decides.
 */
#include "ui/qt/dialog_frame.h"

#include <QEvent>

namespace ui::qt {

void DialogFrame::reject() {
  if (onCloseRequest) onCloseRequest();
}

bool DialogFrame::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && onActivate) onActivate();
  return QDialog::event(event);
}

}  // namespace ui::qt
