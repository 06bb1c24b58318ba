// The main window and the About box on real widgets.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "distance/distance_window.h"
#include "flow/flow_window.h"
#include "tests/qt/qt_test_support.h"
#include "ui/qt/grid_view.h"

namespace {

class ShellQtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    nodra::StartNodra(bound.app);
    main = static_cast<nodra::MainWindow*>(bound.app.mainForm());
    window = bound.binding.widgetOf(*main);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(nodra_test::BoundApplication::activate(window));
  }

  std::vector<nodra::FlowWindow*> flowWindows() const {
    std::vector<nodra::FlowWindow*> found;
    for (const auto& form : bound.app.forms())
      if (auto* w = dynamic_cast<nodra::FlowWindow*>(form.get())) found.push_back(w);
    return found;
  }

  nodra_test::BoundApplication bound;
  nodra::MainWindow* main = nullptr;
  QWidget* window = nullptr;
};

TEST_F(ShellQtTest, EscapeInTheMainWindowEndsTheProgram) {
  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_TRUE(bound.app.terminated());
}

// The event loop ends at once, also while problem windows are open: they are
// not asked to close (they would only hide and keep the program running).
TEST_F(ShellQtTest, QuittingLeavesTheEventLoopWithProblemWindowsOpen) {
  main->flowClicked();
  main->assignmentClicked();
  ASSERT_TRUE(nodra_test::BoundApplication::activate(window));
  QTimer guard;  // a loop that does not end is stopped here, with another status
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  guard.start(3000);
  QTimer::singleShot(0, window, [this] { QTest::keyClick(window, Qt::Key_Escape); });
  EXPECT_EQ(ui::qt::RunUntilTerminated(bound.app), 0);
  EXPECT_TRUE(bound.app.terminated());
  for (const auto& form : bound.app.forms()) {
    if (form.get() != main && form->name() != "AboutBox") {
      EXPECT_TRUE(form->visible()) << form->name();
    }
  }
}

// Ctrl+Q ends Nodra from the main window too, as Terminar Nodra does from a problem window.
TEST_F(ShellQtTest, CtrlQInTheMainWindowEndsTheProgram) {
  QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(bound.app.terminated());
}

TEST_F(ShellQtTest, ClosingTheMainWindowEndsTheProgram) {
  window->close();
  EXPECT_TRUE(bound.app.terminated());
}

TEST_F(ShellQtTest, AltFAndTheFlowButtonsEachOpenOneMoreFlowWindow) {
  QTest::keyClick(window, Qt::Key_F, Qt::AltModifier);
  ASSERT_EQ(flowWindows().size(), 1u);
  QWidget* first = bound.binding.widgetOf(*flowWindows()[0]);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->windowTitle(), "flujo");

  auto* button = qobject_cast<QPushButton*>(bound.binding.widgetOf(main->flowOverlay));
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  main->flowOverlay.setVisible(false);  // the twin beneath shows: it opens the same problem
  QTest::mouseClick(qobject_cast<QPushButton*>(bound.binding.widgetOf(main->flowButton)), Qt::LeftButton);
  ASSERT_EQ(flowWindows().size(), 3u);
  EXPECT_NE(bound.binding.widgetOf(*flowWindows()[1]), first);
}

TEST_F(ShellQtTest, TheAboutBoxIsOneWindowFromEveryWindow) {
  main->aboutClicked();
  nodra::AboutBox* about = nullptr;
  for (const auto& form : bound.app.forms())
    if (auto* a = dynamic_cast<nodra::AboutBox*>(form.get())) about = a;
  ASSERT_NE(about, nullptr);
  QWidget* box = bound.binding.widgetOf(*about);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->windowTitle(), "Acerca de ...");
  // Both windows are centred on the screen.
  const QPoint centre = box->screen()->availableGeometry().center();
  for (QWidget* w : {box, window}) {
    EXPECT_NEAR(w->geometry().center().x(), centre.x(), 2) << w->objectName().toStdString();
    EXPECT_NEAR(w->geometry().center().y(), centre.y(), 2) << w->objectName().toStdString();
  }
  EXPECT_EQ(box->size(), QSize(431, 298));
  ASSERT_TRUE(nodra_test::BoundApplication::activate(box));
  EXPECT_TRUE(bound.binding.widgetOf(about->okButton)->hasFocus());
  QTest::mouseClick(qobject_cast<QPushButton*>(bound.binding.widgetOf(about->okButton)), Qt::LeftButton);
  EXPECT_FALSE(box->isVisible());

  main->flowClicked();
  flowWindows()[0]->aboutItem.click();
  EXPECT_EQ(bound.binding.widgetOf(*about), box);
  EXPECT_TRUE(box->isVisible());
}

TEST_F(ShellQtTest, TypingAHugeNodeCountNeitherFreezesTheWindowNorSurvivesLeavingTheField) {
  main->distanceClicked();
  nodra::DistanceWindow* distance = nullptr;
  for (const auto& form : bound.app.forms())
    if (auto* d = dynamic_cast<nodra::DistanceWindow*>(form.get())) distance = d;
  ASSERT_NE(distance, nullptr);
  QWidget* window = bound.binding.widgetOf(*distance);
  ASSERT_TRUE(nodra_test::BoundApplication::activate(window));
  auto* field = qobject_cast<QLineEdit*>(bound.binding.widgetOf(distance->nodeCount));
  auto* grid = dynamic_cast<ui::qt::GridView*>(bound.binding.widgetOf(distance->costs));
  ASSERT_NE(field, nullptr);
  ASSERT_NE(grid, nullptr);
  QElapsedTimer clock;
  clock.start();
  field->setFocus(Qt::MouseFocusReason);
  field->selectAll();
  QTest::keyClicks(field, "32767");
  EXPECT_EQ(grid->model()->rowCount(), 32768);
  window->grab();
  grid->cellEditor()->setFocus(Qt::MouseFocusReason);  // leaving the field checks it
  EXPECT_EQ(bound.desktop.messageTexts(),
            std::vector<std::string>{"El número de nodos debe ser un número entre 2 y 50"});
  EXPECT_EQ(field->text(), "5");
  EXPECT_EQ(grid->model()->rowCount(), 6);
  EXPECT_LT(clock.elapsed(), 3000);
}

// Picture and caption sit in the middle of each problem button, the speed
// buttons of the assignment as well as the bitmap buttons beside them.
TEST_F(ShellQtTest, ProblemButtonsCentreTheirPictureAndCaption) {
  main->animationTimer.enabled = false;
  for (const ui::Control* button : std::initializer_list<const ui::Control*>{
           &main->assignmentOverlay, &main->transportButton, &main->flowOverlay}) {
    const QImage image = bound.binding.widgetOf(*button)->grab().toImage();
    // Columns inside the frame that hold anything but the button's face.
    int first = -1, last = -1;
    for (int x = 4; x < image.width() - 4; ++x)
      for (int y = 6; y < image.height() - 6; ++y)
        if (qAbs(qGray(image.pixel(x, y)) - qGray(image.pixel(4, y))) > 40) {
          if (first < 0) first = x;
          last = x;
          break;
        }
    ASSERT_GE(first, 0) << button->name();
    EXPECT_NEAR(first, image.width() - 1 - last, 6) << button->name();
  }
}

TEST_F(ShellQtTest, TheTimerAnimatesEveryHalfSecond) {
  int ticks = 0;
  auto animate = main->animationTimer.onTimer;
  main->animationTimer.onTimer = [&] {
    ++ticks;
    animate();
  };
  QTest::qWait(1300);
  EXPECT_GE(ticks, 2);
  EXPECT_LE(ticks, 3);
}

TEST(SpanishQt, DialogButtonsSpeakSpanish) {
  nodra_test::TestQtApplication();
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Ok)->text().remove('&'), "Aceptar");
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove('&'), "Cancelar");
  // The type column of the file dialogs, for a folder and for a text export.
  QTemporaryDir folder;
  QFile text(folder.filePath("informe.txt"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("Problema de Transporte\r\n");
  text.close();
  EXPECT_EQ(QFileIconProvider().type(QFileInfo(folder.path())), "Carpeta");
  EXPECT_EQ(QFileIconProvider().type(QFileInfo(text)), "documento de texto sencillo");
}

}  // namespace

namespace {

// A problem window opens with the focus in its first size field, and Tab walks
// from the size fields to the grid's cell editor.
TEST(ProblemWindowFocusQtTest, OpensInTheSizeFieldAndTabsOnToTheGrid) {
  nodra_test::BoundApplication bound;
  nodra::StartNodra(bound.app);
  auto* main = static_cast<nodra::MainWindow*>(bound.app.mainForm());
  main->flowClicked();
  nodra::FlowWindow* flow = nullptr;
  for (const auto& form : bound.app.forms())
    if (auto* w = dynamic_cast<nodra::FlowWindow*>(form.get())) flow = w;
  ASSERT_NE(flow, nullptr);
  QWidget* window = bound.binding.widgetOf(*flow);
  ASSERT_TRUE(nodra_test::BoundApplication::activate(window));
  QWidget* field = bound.binding.widgetOf(flow->nodeCount);
  EXPECT_EQ(QApplication::focusWidget(), field);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // to the label-editing box
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // to the grid
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(bound.binding.widgetOf(flow->capacities)->isAncestorOf(editor));
}

}  // namespace
