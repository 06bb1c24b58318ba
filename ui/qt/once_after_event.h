#pragma once
// A widget's follow-up run once when the command now running ends, however often
// the command asks for it (see ui::AfterEvent), and not at all once the widget is
// gone: `scheduled` is the owner's flag that a run is waiting.
//
//   void MemoEdit::syncLater() { OnceAfterEvent(this, &MemoEdit::syncPending_, &MemoEdit::sync); }
#include <QPointer>

#include "ui/dispatcher.h"

namespace ui::qt {

template <class Owner>
void OnceAfterEvent(Owner* owner, bool Owner::*scheduled, void (Owner::*run)()) {
  if (owner->*scheduled) return;
  owner->*scheduled = true;
  AfterEvent([guard = QPointer<Owner>(owner), scheduled, run] {
    if (!guard) return;
    guard->*scheduled = false;
    (guard.data()->*run)();
  });
}

}  // namespace ui::qt
