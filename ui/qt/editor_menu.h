#pragma once
// The right-click menu of a text editor in a Nodra window: the standard one
// without the editor's own Deshacer and Rehacer, because there Ctrl+Z and the
// Edición menu take back a change of the whole problem.
#include <QKeySequence>

class QAction;
class QLineEdit;
class QMenu;

namespace ui::qt {

// The action a standard editor menu shows for `key` (Copy, Paste, Undo...): by its
// object name where Qt gives one ("edit-copy"), else by the shortcut its caption
// shows, as a line edit's menu writes it; nullptr when the menu shows none.
QAction* StandardAction(QMenu& menu, QKeySequence::StandardKey key);

void DropOwnUndo(QMenu& menu);
// A field's menu, without its own undo, from now on.
void UseMenuWithoutOwnUndo(QLineEdit& field);

}  // namespace ui::qt
