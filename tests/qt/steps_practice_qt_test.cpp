// The practice of the steps on screen, driven by keys as a student does it: F7 in
// the problem window opens it with the answer field focused, an answer typed and
// Enter checks it, a cell of the step's table clicked fills the answer, F7 leaves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBrowser>
#include <QUrl>

#include "flow/flow_window.h"
#include "tests/qt/qt_test_support.h"
#include "ui/qt/diagram_widget.h"
#include "workspace/step_links.h"
#include "workspace/windows/diagram_window.h"
#include "workspace/windows/steps_window.h"

namespace {

using nodra::StepsWindow;

struct PracticeOnScreen : ::testing::Test {
  PracticeOnScreen() {
    problem.show();
    problem.nodeCount.setText("5");
    const int arcs[][3] = {{1, 3, 2}, {1, 4, 3}, {2, 5, 1}, {3, 2, 3}, {3, 5, 2}, {4, 2, 3}};
    for (const auto& a : arcs) problem.capacities.setCell(a[1], a[0], std::to_string(a[2]));
    problem.calculateClicked();
  }
  StepsWindow* steps() {
    for (const auto& form : bound.app.forms())
      if (auto* s = dynamic_cast<StepsWindow*>(form.get())) return s;
    return nullptr;
  }
  QWidget* widget(const ui::Component& c) { return bound.binding.widgetOf(c); }
  QString replyShown() { return static_cast<QLabel*>(widget(steps()->practice.reply))->text(); }
  // Types `text` where the focus is and presses Enter there.
  void typeAndEnter(const QString& text) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClicks(focused, text);
    QTest::keyClick(focused, Qt::Key_Return);
  }

  nodra_test::BoundApplication bound;
  nodra::FlowWindow& problem = bound.app.createForm<nodra::FlowWindow>();
};

TEST_F(PracticeOnScreen, F7OpensItAndKeysAnswerEachQuestion) {
  QWidget* window = bound.binding.widgetOf(problem);
  ASSERT_TRUE(nodra_test::BoundApplication::activate(window));
  QTest::keyClick(window, Qt::Key_F7);
  ASSERT_NE(steps(), nullptr);
  StepsWindow& s = *steps();
  ASSERT_TRUE(s.practice.active());
  QWidget* stepsShown = bound.binding.widgetOf(s);
  ASSERT_TRUE(nodra_test::BoundApplication::activate(stepsShown));
  auto* answer = static_cast<QLineEdit*>(widget(s.practice.answer));
  EXPECT_EQ(QApplication::focusWidget(), answer) << "the answer field has the focus";
  EXPECT_TRUE(widget(s.practice.question)->isVisible());
  EXPECT_FALSE(widget(s.stepView)->isVisible());

  typeAndEnter(QStringLiteral("A B E"));
  EXPECT_EQ(replyShown(), QStringLiteral("Incorrecto: no hay arco entre A y B."));
  answer->clear();
  typeAndEnter(QStringLiteral("A-C-B-E"));
  EXPECT_EQ(replyShown(), QStringLiteral("Correcto. Es el camino que toma el método."));
  EXPECT_EQ(answer->text(), QString());
  EXPECT_EQ(QApplication::focusWidget(), answer);
  typeAndEnter(QStringLiteral("1"));
  auto* list = static_cast<QListWidget*>(widget(s.stepList));
  EXPECT_EQ(list->count(), 2);
  EXPECT_EQ(list->currentRow(), 1);
  auto* view = static_cast<QTextBrowser*>(widget(s.practice.view));
  EXPECT_TRUE(view->toPlainText().contains(QStringLiteral("Camino aumentante 1: A → C → B → E")));

  // A heading of the step's capacities clicked: its node joins the answer.
  list->setCurrentRow(0);
  Q_EMIT view->anchorClicked(QUrl(QString::fromStdString(nodra::CellLink(0, 0, 1))));
  QApplication::processEvents();
  EXPECT_EQ(answer->text(), QStringLiteral("A"));
  EXPECT_EQ(QApplication::focusWidget(), answer);
  typeAndEnter(QStringLiteral(" C E"));
  EXPECT_TRUE(replyShown().startsWith(QStringLiteral("Correcto. El método toma A → C → E")) ||
              replyShown().startsWith(QStringLiteral("Correcto. Es el camino")))
      << replyShown().toStdString();

  // Alt+M is Mostrar; F7 leaves the practice and the method's steps come back.
  ASSERT_TRUE(nodra_test::BoundApplication::activate(stepsShown));
  QTest::keyClick(answer, Qt::Key_M, Qt::AltModifier);
  QTest::qWait(300);  // a mnemonic clicks its button after the button's short animation
  EXPECT_TRUE(replyShown().startsWith(QStringLiteral("Respuesta: "))) << replyShown().toStdString();
  QTest::keyClick(answer, Qt::Key_F7);
  EXPECT_FALSE(s.practice.active());
  EXPECT_TRUE(widget(s.stepView)->isVisible());
  EXPECT_FALSE(widget(s.practice.answer)->isVisible());
  EXPECT_EQ(list->count(), 5);
}

// A node of the network window clicked with the mouse joins the answer.
TEST_F(PracticeOnScreen, ANodeClickedInTheNetworkJoinsTheAnswer) {
  problem.practiceClicked();
  StepsWindow& s = *steps();
  ASSERT_TRUE(s.practice.active());
  problem.networkClicked();
  nodra::DiagramWindow* network = nullptr;
  for (const auto& form : bound.app.forms())
    if (auto* d = dynamic_cast<nodra::DiagramWindow*>(form.get())) network = d;
  ASSERT_NE(network, nullptr);
  ASSERT_TRUE(nodra_test::BoundApplication::activate(bound.binding.widgetOf(*network)));
  auto* picture = dynamic_cast<ui::qt::DiagramWidget*>(widget(network->networkView));
  ASSERT_NE(picture, nullptr);
  QApplication::processEvents();
  for (int node : {0, 2}) {
    const QPoint at = picture->mapFromScene(picture->diagramScene().nodeCentre(node));
    QTest::mouseClick(picture->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  }
  QApplication::processEvents();
  EXPECT_EQ(s.practice.answer.text(), "A C");
}

}  // namespace
