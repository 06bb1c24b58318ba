// Ctrl+S, Ctrl+Shift+S and Ctrl+N on real widgets, from the grid's cell editor:
// Guardar asks for a name only the first time, Guardar como... every time, and a
// changed problem asks before Nuevo replaces it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QLineEdit>
#include <filesystem>

#include "flow/flow_window.h"
#include "tests/qt/qt_test_support.h"
#include "ui/qt/form_window.h"
#include "ui/qt/grid_view.h"

namespace {

TEST(SaveKeysQtTest, CtrlSSavesWhereTheProblemIsCtrlShiftSAsksAndCtrlNAsksFirst) {
  nodra_test::BoundApplication bound;
  auto& flow = bound.app.createForm<nodra::FlowWindow>();
  flow.show();
  QWidget* window = bound.binding.widgetOf(flow);
  ASSERT_TRUE(nodra_test::BoundApplication::activate(window));
  QAction* saveAs = bound.binding.windowOf(flow)->actionFor(flow.saveAsItem);
  ASSERT_NE(saveAs, nullptr);
  EXPECT_EQ(saveAs->text(), QStringLiteral("Guardar c&omo..."));
  EXPECT_EQ(saveAs->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));

  // The process id in the name keeps test runs going on at the same time out of each other's
  // files.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("nodra-save-keys-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string first = (folder / "red.flu").string(), second = (folder / "otra.flu").string();
  auto* view = dynamic_cast<ui::qt::GridView*>(bound.binding.widgetOf(flow.dataGrid()));
  ASSERT_NE(view, nullptr);
  flow.dataGrid().setCurrent(2, 1);  // a capacity, off the diagonal
  // This one editor receives every key of the test, so it has to stay the cell's editor across the
  // saves.
  QLineEdit* cell = view->cellEditor();
  ASSERT_NE(cell, nullptr) << "the cell editor is always open";
  cell->setFocus();
  cell->selectAll();
  QTest::keyClicks(cell, "7");
  ASSERT_TRUE(flow.problemChanged());

  // The dialog count is a running total, since the recorded list isn't cleared between rounds: 1,
  // still 1 after the second Ctrl+S, then 2.
  struct Key {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    std::optional<std::string> dialogAnswer;
    std::size_t dialogs;  // shown so far
    std::string savedAs;
  };
  const Key keys[] = {
      {"Ctrl+S, a new problem", Qt::ControlModifier, first, 1, first},
      {"Ctrl+S again", Qt::ControlModifier, std::nullopt, 1, first},
      {"Ctrl+Shift+S", Qt::ControlModifier | Qt::ShiftModifier, second, 2, second},
  };
  for (const Key& k : keys) {
    QTest::keyClicks(cell, "1");  // a change to save
    // Replaces the whole list, so no answer from an earlier round can serve this one.
    bound.desktop.fileAnswers = {k.dialogAnswer};
    QTest::keyClick(cell, Qt::Key_S, k.modifiers);
    EXPECT_EQ(bound.desktop.fileDialogs.size(), k.dialogs) << k.name;
    EXPECT_FALSE(flow.problemChanged()) << k.name;
    EXPECT_EQ(flow.document().fileName(), k.savedAs) << k.name;
    EXPECT_TRUE(std::filesystem::exists(k.savedAs)) << k.name;
  }

  // The last round left the problem saved, so a new change is needed for Ctrl+N to have something
  // to ask about.
  QTest::keyClicks(cell, "2");
  bound.desktop.messageAnswers = {ui::MessageResult::Cancel};
  QTest::keyClick(cell, Qt::Key_N, Qt::ControlModifier);
  // Exactly one message in the whole test also shows that none of the three saves raised one.
  ASSERT_EQ(bound.desktop.messages.size(), 1u);
  EXPECT_EQ(bound.desktop.messages[0].text, "¿Guardar los cambios del problema de flujo máximo «otra.flu»?");
  EXPECT_TRUE(flow.problemChanged()) << "Cancelar: Nuevo did nothing";
  std::filesystem::remove_all(folder);
}

}  // namespace
