// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z on real widgets: the problem's undo wherever
// the focus is, never a text field's own; the Edición menu names the step.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTextEdit>
#include <QTimer>

#include "flow/flow_window.h"
#include "tests/qt/qt_test_support.h"
#include "ui/qt/editor_menu.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_desktop_services.h"

namespace {

TEST(UndoKeysQtTest, CtrlZIsTheProblemsUndoInTheFieldsTheMemoAndTheCellEditor) {
  nodra_test::BoundApplication bound;
  auto& flow = bound.app.createForm<nodra::FlowWindow>();
  flow.show();
  QWidget* window = bound.binding.widgetOf(flow);
  ASSERT_TRUE(nodra_test::BoundApplication::activate(window));
  QAction* undo = bound.binding.windowOf(flow)->actionFor(flow.undoItem);
  QAction* redo = bound.binding.windowOf(flow)->actionFor(flow.redoItem);
  ASSERT_TRUE(undo && redo);
  EXPECT_FALSE(undo->isEnabled());

  // Typed into the field: nothing to undo for the problem yet, so Ctrl+Z does
  // nothing at all (the field's own undo would have brought back "5").
  auto* field = qobject_cast<QLineEdit*>(bound.binding.widgetOf(flow.nodeCount));
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, "3");
  EXPECT_EQ(flow.nodeCount.text(), "3");
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_EQ(undo->text(), QStringLiteral("&Deshacer cambio de tamaño"));
  QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(flow.nodeCount.text(), "5");
  EXPECT_EQ(field->text(), QStringLiteral("5"));
  EXPECT_FALSE(undo->isEnabled());
  QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);  // the field's own undo stays off
  EXPECT_EQ(field->text(), QStringLiteral("5"));

  auto* memo = qobject_cast<QTextEdit*>(bound.binding.widgetOf(flow.commentMemo));
  memo->setFocus();
  QTest::keyClick(memo, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(flow.nodeCount.text(), "3");
  QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(memo, Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(flow.nodeCount.text(), "3");
  EXPECT_EQ(redo->text(), QStringLiteral("&Rehacer"));
  EXPECT_EQ(undo->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
  EXPECT_EQ(redo->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")),
                                                    QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
}

// The right-click menus of the size field, the comment and the cell editor keep
// their cut, copy and paste but offer no undo of their own.
TEST(UndoKeysQtTest, TheEditorsRightClickMenusOfferNoUndoOfTheirOwn) {
  nodra_test::BoundApplication bound;
  auto& flow = bound.app.createForm<nodra::FlowWindow>();
  flow.show();
  ASSERT_TRUE(nodra_test::BoundApplication::activate(bound.binding.widgetOf(flow)));
  // What the menu shown offers, by the standard actions it has.
  auto menuShown = [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QStringList names;
    if (menu) {
      const std::pair<QKeySequence::StandardKey, const char*> keys[] = {{QKeySequence::Undo, "edit-undo"},
                                                                        {QKeySequence::Redo, "edit-redo"},
                                                                        {QKeySequence::Copy, "edit-copy"},
                                                                        {QKeySequence::Paste, "edit-paste"}};
      for (const auto& [key, name] : keys)
        if (ui::qt::StandardAction(*menu, key)) names << QLatin1String(name);
      menu->close();
    }
    return names;
  };
  auto* field = qobject_cast<QLineEdit*>(bound.binding.widgetOf(flow.nodeCount));
  ASSERT_NE(field, nullptr);
  Q_EMIT field->customContextMenuRequested(QPoint(3, 3));
  QStringList names = menuShown();
  EXPECT_TRUE(names.contains(QStringLiteral("edit-paste"))) << names.join(' ').toStdString();
  EXPECT_FALSE(names.contains(QStringLiteral("edit-undo")));
  EXPECT_FALSE(names.contains(QStringLiteral("edit-redo")));

  auto* memo = qobject_cast<QTextEdit*>(bound.binding.widgetOf(flow.commentMemo));
  ASSERT_NE(memo, nullptr);
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), memo->viewport()->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(memo->viewport(), &event);
  names = menuShown();
  EXPECT_TRUE(names.contains(QStringLiteral("edit-copy"))) << names.join(' ').toStdString();
  EXPECT_FALSE(names.contains(QStringLiteral("edit-undo")));

  QLineEdit* cell = bound.binding.widgetOf(flow.dataGrid())->findChild<QLineEdit*>();
  ASSERT_NE(cell, nullptr) << "the cell editor is always open";
  Q_EMIT cell->customContextMenuRequested(QPoint(3, 3));
  names = menuShown();
  EXPECT_TRUE(names.contains(QStringLiteral("edit-paste"))) << names.join(' ').toStdString();
  EXPECT_FALSE(names.contains(QStringLiteral("edit-undo")));
}

}  // namespace

namespace {

// The question about unsaved changes on screen: Qt's own Spanish buttons.
TEST(SaveChangesQtTest, TheQuestionOffersGuardarNoGuardarAndCancelar) {
  nodra_test::TestQtApplication();
  ui::qt::QtDesktopServices desktop;
  QStringList buttons;
  QTimer::singleShot(200, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      for (QAbstractButton* button : box->buttons()) buttons.push_back(button->text().remove('&'));
      box->button(QMessageBox::Discard)->click();
    }
  });
  EXPECT_EQ(desktop.messageBox("¿Guardar los cambios del problema de flujo máximo?", "Nodra",
                               ui::MessageButtons::SaveDiscardCancel, ui::MessageIcon::Warning),
            ui::MessageResult::Discard);
  buttons.sort();
  EXPECT_EQ(buttons,
            (QStringList{QStringLiteral("Cancelar"), QStringLiteral("Guardar"), QStringLiteral("No guardar")}));
}

}  // namespace
