// The dialog "Problema aleatorio" on real widgets: opened from the window's menu,
// its fields laid out apart inside the dialog, Esc closes it, F1 shows its page and
// a number typed with a decimal comma is accepted.
#include "workspace/windows/random_problem_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPixmap>

#include "assignment/assignment_window.h"
#include "distance/distance_window.h"
#include "flow/flow_window.h"
#include "tests/qt/qt_test_support.h"
#include "transport/transport_window.h"
#include "ui/qt/form_window.h"

namespace {

// Drives the random problem dialog of one window kind from menu item to filled window. The first
// opening checks layout, help and Esc; the second types a range and accepts. The dialog pointer
// and its widget found at the first opening serve for the second too, so the check counts on Esc
// hiding the form and the menu item showing the same one again. State is read on both sides, the
// form's fields and the real widgets bound to them.
template <class Window>
void CheckDialogOf(const char* name) {
  nodra_test::BoundApplication bound;
  auto& window = bound.app.createForm<Window>();
  window.show();
  ASSERT_TRUE(nodra_test::BoundApplication::activate(bound.binding.widgetOf(window)));
  QAction* item = bound.binding.windowOf(window)->actionFor(window.randomProblemItem);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), QStringLiteral("Problema a&leatorio..."));
  item->trigger();
  nodra::RandomProblemDialog* dialog = nullptr;
  for (const auto& form : bound.app.forms())
    if (auto* d = dynamic_cast<nodra::RandomProblemDialog*>(form.get())) dialog = d;
  ASSERT_NE(dialog, nullptr);
  QWidget* shown = bound.binding.widgetOf(*dialog);
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(nodra_test::BoundApplication::activate(shown));
  EXPECT_EQ(shown->windowTitle(), QStringLiteral("Problema aleatorio"));
  // Every shown control lies inside the dialog, none over another.
  std::vector<QRect> places;
  // Each control is compared with those placed before it, so every pair is checked once.
  // Rectangles that only touch pass: one covering x 0 to 9 and one starting at 10 don't intersect.
  for (ui::Component* component : dialog->children()) {
    auto* control = dynamic_cast<ui::Control*>(component);
    QWidget* widget = bound.binding.widgetOf(*component);
    if (!control || !widget || !control->visible()) continue;
    const QRect place = widget->geometry();
    EXPECT_TRUE(QRect(0, 0, dialog->clientWidth(), dialog->clientHeight()).contains(place)) << component->name();
    // A line edit's size hint doesn't follow its text, so it can't tell whether the field is cut.
    // The other widgets may fall two pixels short of their hint.
    if (!qobject_cast<QLineEdit*>(widget)) {
      EXPECT_GE(widget->width(), widget->sizeHint().width() - 2) << component->name() << " is cut";
    }
    for (const QRect& other : places) EXPECT_FALSE(place.intersects(other)) << component->name();
    places.push_back(place);
  }
  // Pictures are saved only when the variable names a folder, which must already exist because
  // saving doesn't create it.
  const QString pictures = qEnvironmentVariable("NODRA_PICTURES");
  if (!pictures.isEmpty()) shown->grab().save(pictures + "/aleatorio_" + name + ".png");
  auto* seed = qobject_cast<QLineEdit*>(bound.binding.widgetOf(dialog->seedField));
  ASSERT_NE(seed, nullptr);
  EXPECT_FALSE(seed->text().isEmpty());
  QTest::keyClick(seed, Qt::Key_F1);
  EXPECT_EQ(bound.desktop.helpTopics, std::vector<int>{nodra::kRandomProblemHelpContext});
  QTest::keyClick(seed, Qt::Key_Escape);
  EXPECT_FALSE(dialog->visible());
  EXPECT_FALSE(shown->isVisible());
  // Aceptar fills the window on screen; "0,5" typed as a student types it is 0.5.
  item->trigger();
  dialog->seedField.setText("5");
  auto* from = qobject_cast<QLineEdit*>(bound.binding.widgetOf(dialog->fromField));
  ASSERT_NE(from, nullptr);
  from->setFocus();
  // Selecting everything makes the typed text replace the value already in the field instead of
  // joining it.
  from->selectAll();
  QTest::keyClicks(from, "0,5");
  // The options hold hundredths: "0,5" is read as 0.5 and kept as 50.
  EXPECT_EQ(dialog->read().options.from, 50);
  dialog->acceptButton.click();
  EXPECT_TRUE(bound.desktop.messages.empty());
  EXPECT_FALSE(shown->isVisible());
  EXPECT_EQ(window.commentMemo.line(0).substr(0, 20), "Problema aleatorio: ");
  if (!pictures.isEmpty()) bound.binding.widgetOf(window)->grab().save(pictures + "/lleno_" + name + ".png");
}

TEST(RandomProblemDialogQtTest, EachKindShowsItsOptionsApartAndClosesWithEsc) {
  CheckDialogOf<nodra::FlowWindow>("flujo");
  CheckDialogOf<nodra::AssignmentWindow>("asignacion");
  CheckDialogOf<nodra::TransportWindow>("transporte");
  CheckDialogOf<nodra::DistanceWindow>("distancia");
}

}  // namespace
