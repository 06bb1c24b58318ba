// The dialog "Hoja de ejercicios" on real widgets: opened from a problem window's
// Archivo menu, its fields laid out apart inside the dialog and none cut, F1 shows
// its page and Esc closes it.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>

#include "app/problem_kinds.h"
#include "flow/flow_window.h"
#include "tests/qt/qt_test_support.h"
#include "ui/qt/form_window.h"
#include "workspace/windows/exercise_sheet_dialog.h"

namespace {

// Opens the exercise sheet dialog through the flow window's menu action and measures its visible
// controls against the client area and each other. It then sends F1 and Esc to the seed field, so
// both keys have to work from inside a field. The problem kinds are handed over first, before any
// window exists. The closing checks look at the form and at its real widget, which have to agree.
TEST(SheetDialogQtTest, OpensFromTheArchivoMenuWithItsFieldsApartAndClosesWithEsc) {
  nodra_test::BoundApplication bound;
  nodra::SetSheetKinds(nodra::ProblemKinds());
  auto& window = bound.app.createForm<nodra::FlowWindow>();
  window.show();
  ASSERT_TRUE(nodra_test::BoundApplication::activate(bound.binding.widgetOf(window)));
  QAction* item = bound.binding.windowOf(window)->actionFor(window.sheetItem);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), QStringLiteral("&Hoja de ejercicios..."));
  item->trigger();
  nodra::ExerciseSheetDialog* dialog = nullptr;
  // The search doesn't stop at a match, so the last dialog of this type in the list is the one
  // tested.
  for (const auto& form : bound.app.forms())
    if (auto* d = dynamic_cast<nodra::ExerciseSheetDialog*>(form.get())) dialog = d;
  ASSERT_NE(dialog, nullptr);
  QWidget* shown = bound.binding.widgetOf(*dialog);
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(nodra_test::BoundApplication::activate(shown));
  EXPECT_EQ(shown->windowTitle(), QStringLiteral("Hoja de ejercicios"));
  // Names are kept beside the rectangles so that an overlap reports both controls.
  std::vector<std::pair<QRect, std::string>> places;
  for (ui::Component* component : dialog->children()) {
    auto* control = dynamic_cast<ui::Control*>(component);
    QWidget* widget = bound.binding.widgetOf(*component);
    // Components that aren't controls, have no widget or are hidden take no room on screen and are
    // left out.
    if (!control || !widget || !control->visible()) continue;
    const QRect place = widget->geometry();
    EXPECT_TRUE(QRect(0, 0, dialog->clientWidth(), dialog->clientHeight()).contains(place)) << component->name();
    if (!qobject_cast<QLineEdit*>(widget)) {
      EXPECT_GE(widget->width(), widget->sizeHint().width() - 2) << component->name() << " is cut";
    }
    for (const auto& [other, name] : places)
      EXPECT_FALSE(place.intersects(other)) << component->name() << " over " << name;
    places.emplace_back(place, component->name());
  }
  const QString pictures = qEnvironmentVariable("NODRA_PICTURES");
  if (!pictures.isEmpty()) shown->grab().save(pictures + "/hoja_de_ejercicios.png");
  auto* seed = qobject_cast<QLineEdit*>(bound.binding.widgetOf(dialog->seedField));
  ASSERT_NE(seed, nullptr);
  // The seed must already be filled in when the dialog opens; the test types nothing into it.
  EXPECT_FALSE(seed->text().isEmpty());
  QTest::keyClick(seed, Qt::Key_F1);
  // Comparing the whole list means one F1 must ask for exactly one help page.
  EXPECT_EQ(bound.desktop.helpTopics, std::vector<int>{nodra::kExerciseSheetHelpContext});
  QTest::keyClick(seed, Qt::Key_Escape);
  EXPECT_FALSE(dialog->visible());
  EXPECT_FALSE(shown->isVisible());
}

}  // namespace
