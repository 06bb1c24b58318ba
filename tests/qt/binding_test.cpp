// The Qt binding drives real widgets off screen: what the user does in a widget
// must reach the components as the toolkit's contract says.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>

#include "tests/qt/qt_test_support.h"
#include "ui/qt/file_filter.h"
#include "ui/qt/form_window.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/help_viewer.h"
#include "ui/qt/qt_desktop_services.h"
#include "ui/toolkit.h"

namespace {

using nodra_test::BoundApplication;

// A window with what a problem window has: a size field, a grid whose rule
// empties a cell that gets a "-", a comment memo, a Calculate menu item on
// Ctrl+C, Save on Ctrl+S, and a cancel button.
struct ProbeForm : ui::Form {
  ProbeForm() : ui::Form("probe") {
    setCaption("Prueba");
    setClientSize(400, 300);
    menu = &mainMenu;
    cancelButton = &exitButton;
    helpContext = 400;
    size.setBounds(8, 8, 41, 21);
    size.onChange = [this] {
      int n = std::atoi(size.text().c_str());
      if (n > 0) {
        grid.setColCount(n + 1);
        grid.setRowCount(n + 1);
      }
    };
    size.onEnter = [this] { ++enters; };
    size.onExit = [this] { ++exits; };
    grid.setBounds(8, 40, 250, 200);
    grid.setDefaultColWidth(58);
    grid.setDefaultRowHeight(20);
    grid.options |= ui::goEditing | ui::goAlwaysShowEditor;
    grid.onSetEditText = [this](int col, int row, const std::string& value) {
      seen.push_back(value);
      if (value.find('-') != std::string::npos) grid.setCell(col, row, "");
    };
    grid.onDblClick = [this] { ++doubleClicks; };
    comment.setBounds(264, 40, 130, 200);
    comment.setWrapColumns(12);
    exitButton.setBounds(8, 250, 80, 25);
    exitButton.setCaption("&Salir");
    exitButton.kind = ui::BitBtnKind::Cancel;
    exitButton.onClick = [this] { ++cancels; };
    saveItem.shortcut = "Ctrl+S";
    saveItem.onClick = [this] { ++saves; };
    calculateItem.shortcut = "Ctrl+C";
    calculateItem.onClick = [this] { ++calculations; };
  }

  ui::Edit size{this, "size"};
  ui::StringGrid grid{this, "grid"};
  ui::Memo comment{this, "comment"};
  ui::BitBtn exitButton{this, "Cancel"};
  ui::MainMenu mainMenu{this, "MainMenu1"};
  ui::MenuItem fileMenu{mainMenu, "Archivo1", "&Archivo"};
  ui::MenuItem saveItem{fileMenu, "Guardar1", "&Guardar"};
  ui::MenuItem calculateItem{mainMenu, "calcular1", "&Calcular"};

  std::vector<std::string> seen;
  int calculations = 0, saves = 0, cancels = 0, doubleClicks = 0, enters = 0, exits = 0;
};

class BindingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.show();
    window = bound.binding.widgetOf(form);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(BoundApplication::activate(window));
    view = dynamic_cast<ui::qt::GridView*>(bound.binding.widgetOf(form.grid));
    ASSERT_NE(view, nullptr);
  }

  QLineEdit* cellEditor() {
    QLineEdit* editor = view->cellEditor();
    if (editor) editor->setFocus();
    return editor;
  }

  BoundApplication bound;
  ProbeForm& form = bound.app.createForm<ProbeForm>();
  QWidget* window = nullptr;
  ui::qt::GridView* view = nullptr;
};

TEST_F(BindingTest, EveryKeystrokeInTheCellEditorReachesTheRuleAndItsAnswerShowsAtOnce) {
  form.grid.setCell(1, 1, "0");
  QLineEdit* editor = cellEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "0");
  QTest::keyClicks(editor, "1-2");
  EXPECT_EQ(form.seen, (std::vector<std::string>{"1", "1-", "2"}));
  EXPECT_EQ(form.grid.cell(1, 1), "2");
  EXPECT_EQ(editor->text(), "2");
  // A text written by code into the edited cell shows in the editor.
  form.grid.setCell(1, 1, "77");
  EXPECT_EQ(editor->text(), "77");
}

TEST_F(BindingTest, ArrowKeysMoveTheEditorAndLabelCellsAreNeverEdited) {
  QLineEdit* editor = cellEditor();
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_Down);
  EXPECT_EQ(form.grid.row(), 2);
  EXPECT_TRUE(view->cellEditor()->hasFocus());
  QTest::keyClick(view->cellEditor(), Qt::Key_Right);  // the whole text is selected: the editor moves
  EXPECT_EQ(form.grid.col(), 2);
  QTest::keyClick(view->cellEditor(), Qt::Key_Up);
  QTest::keyClick(view->cellEditor(), Qt::Key_Up);  // row 0 holds labels
  EXPECT_EQ(form.grid.row(), 1);
  // A click on a data cell moves the editor there; a click on a label does not.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(3, 4)).center());
  EXPECT_EQ(form.grid.col(), 4);
  EXPECT_EQ(form.grid.row(), 3);
  EXPECT_TRUE(view->cellEditor()->hasFocus());
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 2)).center());
  EXPECT_EQ(form.grid.col(), 4);
  EXPECT_FALSE(view->model()->flags(view->model()->index(0, 2)) & Qt::ItemIsEditable);
  EXPECT_FALSE(view->model()->flags(view->model()->index(2, 0)) & Qt::ItemIsEditable);
  // With no label rows or columns the labels are ordinary cells.
  form.grid.setFixedCols(0);
  form.grid.setFixedRows(0);
  EXPECT_TRUE(view->model()->flags(view->model()->index(0, 0)) & Qt::ItemIsEditable);
}

TEST_F(BindingTest, WindowKeysWorkFromTheCellEditorAndTextFields) {
  QLineEdit* editor = cellEditor();
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);  // calculates, does not copy
  QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
  auto* field = qobject_cast<QLineEdit*>(bound.binding.widgetOf(form.size));
  field->setFocus();
  QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
  auto* memo = qobject_cast<QTextEdit*>(bound.binding.widgetOf(form.comment));
  memo->setFocus();
  QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(form.calculations, 3);
  EXPECT_EQ(form.saves, 1);
  QTest::keyClick(memo, Qt::Key_F1);
  EXPECT_EQ(bound.desktop.helpTopics, std::vector<int>{400});
  QTest::keyClick(view->cellEditor(), Qt::Key_Escape);
  EXPECT_EQ(form.cancels, 1);
}

TEST_F(BindingTest, MenuShowsMnemonicsAndShortcutsAndRunsItsItems) {
  auto* bar = window->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QStringList titles;
  for (QAction* a : bar->actions()) titles << a->text();
  EXPECT_EQ(titles, (QStringList{"&Archivo", "&Calcular"}));
  QAction* save = bound.binding.windowOf(form)->actionFor(form.saveItem);
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
  save->trigger();
  EXPECT_EQ(form.saves, 1);
}

TEST_F(BindingTest, TypingInAFieldSetsItsTextAndFocusEntersAndLeavesIt) {
  auto* field = qobject_cast<QLineEdit*>(bound.binding.widgetOf(form.size));
  ASSERT_NE(field, nullptr);
  // The field has the focus since the window opened.
  EXPECT_TRUE(field->hasFocus());
  EXPECT_EQ(form.enters, 1);
  QTest::keyClicks(field, "8");
  EXPECT_EQ(form.size.text(), "8");
  EXPECT_EQ(form.grid.colCount(), 9);
  EXPECT_EQ(view->model()->columnCount(), 9);
  cellEditor();
  EXPECT_EQ(form.exits, 1);
  // Code changes show in the field.
  form.size.setText("3");
  EXPECT_EQ(field->text(), "3");
  EXPECT_EQ(view->model()->rowCount(), 4);
}

TEST_F(BindingTest, MemoTakesTypedTextWrappedAndShowsTextSetByCode) {
  auto* memo = qobject_cast<QTextEdit*>(bound.binding.widgetOf(form.comment));
  ASSERT_NE(memo, nullptr);
  memo->setFocus();
  QTest::keyClicks(memo, "uno dos tres cuatro");
  EXPECT_EQ(form.comment.lines(), (std::vector<std::string>{"uno dos ", "tres cuatro"}));
  EXPECT_EQ(memo->textCursor().position(), 19);  // typing did not move the cursor back
  form.comment.repaint();                        // a repaint keeps what the user typed as it is shown
  EXPECT_EQ(memo->toPlainText(), "uno dos tres cuatro");
  EXPECT_EQ(memo->textCursor().position(), 19);
  form.comment.setLines({"a", "b"});
  EXPECT_EQ(memo->toPlainText(), "a\nb");
}

TEST_F(BindingTest, DoubleClickOnTheGridButNotInItsEditorReachesTheGrid) {
  const QRect label = view->visualRect(view->model()->index(0, 2));
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, label.center());
  EXPECT_EQ(form.doubleClicks, 1);
  QTest::mouseDClick(view->cellEditor(), Qt::LeftButton);
  EXPECT_EQ(form.doubleClicks, 1);
}

TEST_F(BindingTest, LabelRowsAndColumnsStayInPlaceAndNeverHideTheEditedCell) {
  form.grid.setColCount(30);
  form.grid.setRowCount(30);
  form.grid.setFixedCols(2);
  form.grid.setFixedRows(2);
  form.grid.setCell(1, 20, "Orig 19");
  QLineEdit* editor = cellEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(form.grid.col(), 2);  // the first data cell
  EXPECT_EQ(form.grid.row(), 2);
  for (int i = 0; i < 25; ++i) QTest::keyClick(view->cellEditor(), Qt::Key_Down);
  for (int i = 0; i < 25; ++i) QTest::keyClick(view->cellEditor(), Qt::Key_Right);
  for (int i = 0; i < 20; ++i) {
    QTest::keyClick(view->cellEditor(), Qt::Key_Up);
    QTest::keyClick(view->cellEditor(), Qt::Key_Left);
    const QRect cell = view->visualRect(view->currentIndex());
    EXPECT_GE(cell.top(), 2 * 20 - 1) << "row " << form.grid.row();
    EXPECT_GE(cell.left(), 2 * 58 - 1) << "column " << form.grid.col();
  }
  // The label bands show the label cells of the rows and columns in view.
  int bands = 0;
  for (auto* band : view->findChildren<QTableView*>(Qt::FindDirectChildrenOnly)) {
    if (!band->isVisible()) continue;
    ++bands;
    const QRect area = band->geometry();
    if (area.width() == 2 * 58 && area.height() > 2 * 20) {
      const int y = view->visualRect(view->model()->index(20, 2)).center().y();
      EXPECT_EQ(band->indexAt(QPoint(60, y)).row(), 20);
    }
  }
  EXPECT_EQ(bands, 3);
}

TEST_F(BindingTest, DraggingALineInTheLabelsSizesTheColumnOrRow) {
  form.grid.options |= ui::goColSizing | ui::goRowSizing;
  QWidget* area = view->viewport();
  const int columnLine = 2 * 58;  // right line of column 1, in the label row
  QTest::mousePress(area, Qt::LeftButton, {}, QPoint(columnLine, 10));
  QTest::mouseMove(area, QPoint(columnLine + 20, 10));
  QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(columnLine + 20, 10));
  EXPECT_EQ(form.grid.colWidth(1), 78);
  EXPECT_EQ(view->columnWidth(1), 78);
  const int rowLine = 2 * 20;  // bottom line of row 1, in the label column
  QTest::mousePress(area, Qt::LeftButton, {}, QPoint(20, rowLine));
  QTest::mouseMove(area, QPoint(20, rowLine + 10));
  QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(20, rowLine + 10));
  EXPECT_EQ(form.grid.rowHeight(1), 30);
  EXPECT_EQ(form.grid.colWidth(2), 58);
  // Without the options, or away from the labels, the lines stay.
  form.grid.options &= ~unsigned(ui::goColSizing);
  QTest::mousePress(area, Qt::LeftButton, {}, QPoint(2 * 58 + 20, 10));
  QTest::mouseMove(area, QPoint(2 * 58 + 60, 10));
  QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(2 * 58 + 60, 10));
  EXPECT_EQ(form.grid.colWidth(1), 78);
}

TEST_F(BindingTest, DraggingARowLabelMovesTheRowWhileItsLineStillSizesIt) {
  form.grid.options |= ui::goRowMoving | ui::goRowSizing;
  // Row r: "r" in the label column, "v r" in column 2 and, beyond the column
  // count, "x r" in column 8. Rows are 20 pixels high, labels 58 wide.
  for (int r = 0; r < 5; ++r) {
    form.grid.setCell(0, r, std::to_string(r));
    form.grid.setCell(2, r, "v" + std::to_string(r));
    form.grid.setCell(8, r, "x" + std::to_string(r));
  }
  form.grid.setCurrent(2, 3);
  auto origins = [&] {
    std::string rows;
    for (int r = 0; r < 5; ++r) {
      const std::string o = form.grid.cell(0, r);
      EXPECT_EQ(form.grid.cell(2, r), "v" + o);
      EXPECT_EQ(form.grid.cell(8, r), "x" + o);
      rows += o;
    }
    return rows;
  };
  struct Drag {
    QPoint press, release;
    std::string origins;
    int currentRow;
  };
  const Drag drags[] = {
      {{20, 30}, {20, 70}, "02314", 2},  // row 1 down onto row 3: the current row 3 goes up
      {{20, 90}, {20, 10}, "04231", 3},  // row 4 up past the labels: it lands on row 1
      {{20, 10}, {20, 70}, "04231", 3},  // a label row stays
      {{80, 30}, {80, 70}, "04231", 1},  // so does a data cell dragged: it selects a block, the editor stays
      {{20, 40}, {20, 50}, "04231", 1},  // the line between rows 1 and 2 sizes row 1
  };
  QWidget* area = view->viewport();
  for (const Drag& d : drags) {
    QTest::mousePress(area, Qt::LeftButton, {}, d.press);
    QTest::mouseMove(area, (d.press + d.release) / 2);
    QTest::mouseMove(area, d.release);
    if (d.origins != "04231") {
      EXPECT_EQ(area->cursor().shape(), Qt::ClosedHandCursor);
    }
    QTest::mouseRelease(area, Qt::LeftButton, {}, d.release);
    EXPECT_EQ(origins(), d.origins) << "from " << d.press.y() << " to " << d.release.y();
    EXPECT_EQ(form.grid.row(), d.currentRow);
    ASSERT_NE(view->cellEditor(), nullptr);
    EXPECT_EQ(view->cellEditor()->text().toStdString(), form.grid.cell(form.grid.col(), form.grid.row()));
    EXPECT_EQ(view->model()->index(1, 2).data().toString().toStdString(), form.grid.cell(2, 1));
  }
  EXPECT_EQ(form.grid.rowHeight(1), 30);
  EXPECT_EQ(area->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(BindingTest, HugeGridStaysResponsive) {
  QElapsedTimer clock;
  clock.start();
  auto* field = qobject_cast<QLineEdit*>(bound.binding.widgetOf(form.size));
  field->setFocus();
  QTest::keyClicks(field, "32767");
  EXPECT_EQ(view->model()->rowCount(), 32768);
  EXPECT_EQ(view->model()->columnCount(), 32768);
  QLineEdit* editor = cellEditor();
  ASSERT_NE(editor, nullptr);
  for (int i = 0; i < 20; ++i)
    QTest::keyClick(editor == view->cellEditor() ? editor : view->cellEditor(), Qt::Key_PageDown);
  QTest::keyClicks(view->cellEditor(), "5");
  EXPECT_EQ(form.grid.cell(form.grid.col(), form.grid.row()), "5");
  EXPECT_GT(form.grid.row(), 100);
  window->grab();
  form.size.setText("4");
  EXPECT_EQ(view->model()->rowCount(), 5);
  EXPECT_LT(clock.elapsed(), 5000);
}

// A label grows to show its whole caption in its own font: when it is first
// shown, when the caption changes and when the font does.
TEST(LabelBinding, ALabelShowsItsWholeCaptionInItsOwnFont) {
  struct LabelForm : ui::Form {
    LabelForm() : ui::Form("labels") {
      setClientSize(300, 100);
      value.setBounds(8, 8, 20, 12);
      value.setFont({"", 16, true, false, ui::kBlack});
      value.setCaption("Cantidad de servidores:");
    }
    ui::Label value{this, "value"};
  };
  BoundApplication bound;
  auto& form = bound.app.createForm<LabelForm>();
  form.show();
  QWidget* text = bound.binding.widgetOf(form.value);
  ASSERT_NE(text, nullptr);
  auto expectWhole = [&](const char* when) {
    EXPECT_GE(text->width(), text->sizeHint().width()) << when;
    EXPECT_GE(text->height(), text->sizeHint().height()) << when;
  };
  expectWhole("shown");
  form.value.setCaption("Cantidad de servidores y de tareas:");
  expectWhole("new caption");
  form.value.setFont({"", 22, true, false, ui::kBlack});
  expectWhole("new font");
}

TEST(FileFilter, PairsBecomeQtNameFilters) {
  struct Case {
    const char* filter;
    QStringList expected;
  } cases[] = {
      {"Flujos|*.flu|Todos los archivos|*.*", {"Flujos (*.flu)", "Todos los archivos (*)"}},
      {"Texto|*.txt", {"Texto (*.txt)"}},
      {"Problemas|*.asg;*.trp", {"Problemas (*.asg *.trp)"}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::qt::QtNameFilters(c.filter), c.expected) << c.filter;
}

}  // namespace

namespace {

// The real desktop services: modal boxes raised while the focus moves.
TEST(QtDesktop, AMessageBoxRaisedWhenAFieldIsLeftDoesNotLoopAndFocusGoesOn) {
  nodra_test::TestQtApplication();
  ui::qt::QtDesktopServices desktop;
  ui::Application app(desktop);
  ui::qt::QtBinding binding(app);
  struct Checked : ui::Form {
    Checked() : ui::Form("checked") {
      setClientSize(200, 100);
      first.setBounds(8, 8, 60, 21);
      second.setBounds(8, 40, 60, 21);
      first.onExit = [this] {
        ++checks;
        if (first.text() == "51") {
          ui::Application::current().desktop().messageBox("fuera de rango", "Error", ui::MessageButtons::Ok,
                                                          ui::MessageIcon::None);
          first.setText("5");
        }
      };
      first.onEnter = [this] { ++entries; };
    }
    ui::Edit first{this, "first"};
    ui::Edit second{this, "second"};
    int checks = 0, entries = 0;
  };
  auto& form = app.createForm<Checked>();
  form.show();
  QWidget* window = binding.widgetOf(form);
  ASSERT_TRUE(BoundApplication::activate(window));
  auto* first = qobject_cast<QLineEdit*>(binding.widgetOf(form.first));
  auto* second = qobject_cast<QLineEdit*>(binding.widgetOf(form.second));
  first->setFocus();
  QTest::keyClicks(first, "51");
  QString shownText;
  QTimer::singleShot(50, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shownText = box->text();
      box->accept();
    }
  });
  QTest::keyClick(first, Qt::Key_Tab);
  QTest::qWait(100);
  EXPECT_EQ(shownText, "fuera de rango");
  // Off screen no window manager gives the window back its activation.
  ASSERT_TRUE(BoundApplication::activate(window));
  EXPECT_EQ(form.checks, 1);
  EXPECT_EQ(form.entries, 1);
  EXPECT_EQ(form.first.text(), "5");
  EXPECT_EQ(first->text(), "5");
  EXPECT_TRUE(second->hasFocus());
}

// Enter in a yes-or-no question answers No: the question before emptying the
// problem never empties it by a key pressed on.
TEST(QtDesktop, EnterInAYesNoQuestionAnswersNo) {
  nodra_test::TestQtApplication();
  ui::qt::QtDesktopServices desktop;
  bool pressed = false;
  QTimer::singleShot(50, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      QTest::keyClick(box, Qt::Key_Return);
      pressed = true;
    }
  });
  const ui::MessageResult answer = desktop.messageBox("¿Borrar todos los datos del problema?", "Nodra",
                                                      ui::MessageButtons::YesNo, ui::MessageIcon::Question);
  EXPECT_TRUE(pressed);
  EXPECT_EQ(answer, ui::MessageResult::No);
}

// The open dialog makes no check of its own that the file exists: a typed name
// of a missing file comes back (with the default extension), and Open then says
// "No se pudo leer el archivo".
TEST(QtDesktop, TheOpenDialogReturnsATypedNameOfAMissingFile) {
  nodra_test::TestQtApplication();
  ui::qt::QtDesktopServices desktop;
  const QString missing = QDir(QDir::tempPath()).filePath(QStringLiteral("nodra-no-existe"));
  // A dialog that refuses the name stays open behind its own message; the timers
  // end both (and die with the test when not needed). They start once the name is
  // typed, so that a slow machine opening the dialog late does not end it early.
  QTimer closeMessage, closeDialog, typeName;
  for (QTimer* t : {&closeMessage, &closeDialog}) t->setSingleShot(true);
  QObject::connect(&closeMessage, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->close();
  });
  QObject::connect(&closeDialog, &QTimer::timeout, [] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
  QObject::connect(&typeName, &QTimer::timeout, [&, missing] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;  // not open yet: look again
    typeName.stop();
    // The name is put in whole, as a paste does: typed key by key, a slow machine
    // lets the name's completion list open and take the Return.
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
      name->setText(missing);
      QTest::keyClick(name, Qt::Key_Return);
    }
    closeMessage.start(400);
    closeDialog.start(800);
  });
  typeName.start(50);
  ui::FileDialogOptions options;
  options.filter = "Flujos|*.flu|Todos los archivos|*.*";
  options.defaultExt = "flu";
  EXPECT_EQ(desktop.openFileName(options), missing.toStdString() + ".flu");
}

TEST(QtDesktop, HelpViewerSaysInSpanishWhenATopicIsMissing) {
  nodra_test::TestQtApplication();
  ui::qt::HelpViewer viewer;
  viewer.showTopic(12345);
  EXPECT_EQ(viewer.browser()->toPlainText(), "No se encontró la ayuda de Nodra (tema 12345).");
  // Like every window, the viewer opens centred on the screen.
  const QPoint centre = viewer.screen()->availableGeometry().center();
  EXPECT_NEAR(viewer.geometry().center().x(), centre.x(), 2);
  EXPECT_NEAR(viewer.geometry().center().y(), centre.y(), 2);
  viewer.showTopic(400);
  EXPECT_TRUE(viewer.browser()->source().toLocalFile().endsWith("help/400.html"));
  viewer.showIndex();
  EXPECT_TRUE(viewer.browser()->source().toLocalFile().endsWith("help/index.html"));
}

}  // namespace
