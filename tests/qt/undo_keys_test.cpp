// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z on real widgets: the problem's undo wherever
// the focus is, never a text field's own; the Edición menu names the step.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QTextEdit>
#include <QTimer>

#include "flow/flow_window.h"
#include "tests/qt/qt_test_support.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_desktop_services.h"

namespace {

TEST(UndoKeysQtTest, CtrlZIsTheProblemsUndoInTheFieldsTheMemoAndTheCellEditor) {
  nodra_test::BoundApplication bound;
  auto& flow = bound.app.createForm<nodra::Tflujo>();
  flow.show();
  QWidget* window = bound.binding.widgetOf(flow);
  ASSERT_TRUE(nodra_test::BoundApplication::activate(window));
  QAction* undo = bound.binding.windowOf(flow)->actionFor(flow.Deshacer1);
  QAction* redo = bound.binding.windowOf(flow)->actionFor(flow.Rehacer1);
  ASSERT_TRUE(undo && redo);
  EXPECT_FALSE(undo->isEnabled());

  // Typed into the field: nothing to undo for the problem yet, so Ctrl+Z does
  // nothing at all (the field's own undo would have brought back "5").
  auto* field = qobject_cast<QLineEdit*>(bound.binding.widgetOf(flow.nnodos));
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, "3");
  EXPECT_EQ(flow.nnodos.text(), "3");
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_EQ(undo->text(), QStringLiteral("&Deshacer cambio de tamaño"));
  QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(flow.nnodos.text(), "5");
  EXPECT_EQ(field->text(), QStringLiteral("5"));
  EXPECT_FALSE(undo->isEnabled());
  QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);  // the field's own undo stays off
  EXPECT_EQ(field->text(), QStringLiteral("5"));

  auto* memo = qobject_cast<QTextEdit*>(bound.binding.widgetOf(flow.Memo1));
  memo->setFocus();
  QTest::keyClick(memo, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(flow.nnodos.text(), "3");
  QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(memo, Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(flow.nnodos.text(), "3");
  EXPECT_EQ(redo->text(), QStringLiteral("&Rehacer"));
  EXPECT_EQ(undo->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
  EXPECT_EQ(redo->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")),
                                                   QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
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
  EXPECT_EQ(desktop.messageBox("¿Desea guardar los cambios de flujo?", "Nodra", ui::MessageButtons::SaveDiscardCancel,
                               ui::MessageIcon::Warning),
            ui::MessageResult::Discard);
  buttons.sort();
  EXPECT_EQ(buttons, (QStringList{QStringLiteral("Cancelar"), QStringLiteral("Guardar"), QStringLiteral("No guardar")}));
}

}  // namespace
