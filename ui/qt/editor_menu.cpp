/*
 * Finds the standard actions in the menus Qt makes for its editors and takes undo and redo out of
 * them. UseMenuWithoutOwnUndo builds such a menu at each right click and passes it through
 * DropOwnUndo, which relies on StandardAction to find the entries.
 */
#include "ui/qt/editor_menu.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace ui::qt {

namespace {

QString ObjectNameOf(QKeySequence::StandardKey key) {
  switch (key) {
    case QKeySequence::Undo: return QStringLiteral("edit-undo");
    case QKeySequence::Redo: return QStringLiteral("edit-redo");
    case QKeySequence::Cut: return QStringLiteral("edit-cut");
    case QKeySequence::Copy: return QStringLiteral("edit-copy");
    case QKeySequence::Paste: return QStringLiteral("edit-paste");
    default: return {};
  }
}

}  // namespace

QAction* StandardAction(QMenu& menu, QKeySequence::StandardKey key) {
  const QString name = ObjectNameOf(key);
  for (QAction* action : menu.actions())
    if (!name.isEmpty() && action->objectName() == name) return action;
  // A line edit's menu names no action: its captions end in "\t" and the key.
  for (QAction* action : menu.actions()) {
    // From "&Copy\tCtrl+C" this takes "Ctrl+C", read as native text because captions show keys in
    // the platform's form.
    const qsizetype tab = action->text().lastIndexOf(QLatin1Char('\t'));
    if (tab < 0) continue;
    const QKeySequence shown = QKeySequence::fromString(action->text().mid(tab + 1), QKeySequence::NativeText);
    // A standard key can have several bindings, and the caption shows just one of them.
    for (const QKeySequence& binding : QKeySequence::keyBindings(key))
      if (!shown.isEmpty() && shown == binding) return action;
  }
  return nullptr;
}

void DropOwnUndo(QMenu& menu) {
  for (QKeySequence::StandardKey key : {QKeySequence::Undo, QKeySequence::Redo})
    if (QAction* action = StandardAction(menu, key)) menu.removeAction(action);
  // The separator that closed the undo group now opens the menu.
  while (!menu.actions().isEmpty() && menu.actions().front()->isSeparator()) menu.removeAction(menu.actions().front());
}

void UseMenuWithoutOwnUndo(QLineEdit& field) {
  field.setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(&field, &QLineEdit::customContextMenuRequested, &field, [&field](QPoint at) {
    QMenu* menu = field.createStandardContextMenu();
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    DropOwnUndo(*menu);
    menu->popup(field.mapToGlobal(at));
  });
}

}  // namespace ui::qt
