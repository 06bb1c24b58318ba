// The steps window over a problem window: what it shows before and after a
// Calculate and once the problem changed, walking the steps, export and print.
#include "workspace/windows/steps_window.h"

#include <gtest/gtest.h>

#include "tests/support/sample_steps.h"
#include "tests/support/window_fixture.h"
#include "workspace/steps_html.h"

namespace nodra {
namespace {

using StepsWindowTest = testing::WindowTest<testing::SampleStepsWindow>;

// Returns the first steps window among the forms, enough here because a test opens just one. It
// throws if none was opened yet.
StepsWindow& StepsOf(ui::Application& app) {
  for (const auto& form : app.forms())
    if (auto* steps = dynamic_cast<StepsWindow*>(form.get())) return *steps;
  throw std::logic_error("no steps window");
}

// The revision grows with edits of the problem, and a Calculate records the revision it used; the
// checks below hold the two against each other.
TEST_F(StepsWindowTest, TheRevisionGrowsWithSizesCellsAndLabelsButNotWithTheComment) {
  const std::uint64_t start = window.problemRevision();
  EXPECT_EQ(window.problemRevision(), start) << "nothing changed";
  EXPECT_TRUE(window.changedSinceCalculate()) << "no Calculate yet";
  window.calculateClicked();
  EXPECT_EQ(window.calculatedRevision(), start);
  EXPECT_FALSE(window.changedSinceCalculate());

  window.commentMemo.setLines({"otro comentario"});
  EXPECT_FALSE(window.changedSinceCalculate());

  struct Change {
    const char* what;
    std::function<void()> make, undo;
  };
  // Each case carries its own undo, so that a later one does not build on it. The long text has 22
  // characters, 21 ones and a 2, so an edit past 20 characters has to count too.
  const Change changes[] = {
      {"a cell", [&] { window.dataGrid().setCell(2, 1, "7"); }, [&] { window.dataGrid().setCell(2, 1, ""); }},
      {"a label", [&] { window.dataGrid().setCell(0, 2, "Z"); }, [&] { window.dataGrid().setCell(0, 2, ""); }},
      {"a size", [&] { window.nodeCount.setText("4"); }, [&] { window.nodeCount.setText("3"); }},
      {"a cell beyond 20 characters", [&] { window.dataGrid().setCell(3, 3, std::string(21, '1') + "2"); },
       [&] { window.dataGrid().setCell(3, 3, ""); }},
  };
  for (const Change& c : changes) {
    const std::string before = window.dataGrid().cell(2, 1);
    // Read before each change, so growth is measured for this case alone.
    const std::uint64_t r = window.problemRevision();
    c.make();
    EXPECT_GT(window.problemRevision(), r) << c.what;
    EXPECT_TRUE(window.changedSinceCalculate()) << c.what;
    c.undo();
    // Brings the window back in step after the change and its undo; without it the next case would
    // start already changed.
    window.calculateClicked();
    EXPECT_FALSE(window.changedSinceCalculate()) << c.what;
  }
  // A refused Calculate leaves the last one as it was.
  const int count = window.calculationCount();
  window.nodeCount.setText("99");
  window.calculateClicked();
  EXPECT_EQ(window.calculationCount(), count);
  EXPECT_TRUE(window.changedSinceCalculate());
}

TEST_F(StepsWindowTest, BeforeACalculateItSaysSoAndItsCalcularShowsTheSteps) {
  window.stepsItem.click();  // Ver > Pasos de la solución
  StepsWindow& steps = StepsOf(app);
  EXPECT_TRUE(steps.visible());
  EXPECT_EQ(steps.caption(), "Pasos: flujo");
  EXPECT_EQ(steps.notice.caption(), kNotCalculatedNotice);
  EXPECT_TRUE(steps.calculateButton.visible());
  EXPECT_EQ(steps.stepList.count(), 0u);
  EXPECT_FALSE(steps.exportStepsButton.enabled());
  EXPECT_FALSE(steps.printButton.enabled());
  // Opening the window reads the last result; a calculation runs from its own button or from the
  // problem window.
  EXPECT_EQ(window.calculations, 0) << "the window shows, it does not calculate";

  steps.calculateButton.click();
  EXPECT_EQ(window.calculations, 1);
  EXPECT_FALSE(steps.calculateButton.visible());
  EXPECT_EQ(steps.notice.caption(), "3 pasos del último cálculo.");
  ASSERT_EQ(steps.stepList.items(),
            (std::vector<std::string>{"Red inicial", "Iteración 1: A → B", "Iteración 2: A → B"}));
  EXPECT_EQ(steps.stepList.itemIndex(), 0);
  EXPECT_EQ(steps.stepView.html(), StepScreenHtml(steps.document().step(0)));

  // The toolbar button opens the same window again, not a second one.
  const std::size_t forms = app.forms().size();
  window.stepsButton.click();
  EXPECT_EQ(app.forms().size(), forms);
}

TEST_F(StepsWindowTest, ButtonsAndKeysWalkTheStepsAndStopAtTheEnds) {
  // In the sample window the steps are as many as the nodes, so 4 nodes give the indices 0 to 3
  // that the moves use.
  window.nodeCount.setText("4");
  window.calculateClicked();
  window.stepsClicked();
  StepsWindow& steps = StepsOf(app);
  struct Move {
    std::function<void()> act;
    int expected;
  };
  // The moves run in order, each from where the one before it stopped: 0, 1, 2, 3, then PgDown
  // again stays at 3. Home goes to 0, where Previous stays, so both ends are tried.
  const Move moves[] = {
      {[&] { steps.nextButton.click(); }, 1},  {[&] { steps.pressKey("Right"); }, 2},
      {[&] { steps.pressKey("PgDown"); }, 3},  {[&] { steps.pressKey("PgDown"); }, 3},
      {[&] { steps.pressKey("Home"); }, 0},    {[&] { steps.previousButton.click(); }, 0},
      {[&] { steps.pressKey("End"); }, 3},     {[&] { steps.pressKey("PgUp"); }, 2},
      {[&] { steps.pressKey("Left"); }, 1},    {[&] { steps.lastButton.click(); }, 3},
      {[&] { steps.firstButton.click(); }, 0}, {[&] { steps.stepList.setItemIndex(2); }, 2},
  };
  for (std::size_t i = 0; i < std::size(moves); ++i) {
    moves[i].act();
    EXPECT_EQ(steps.stepList.itemIndex(), moves[i].expected) << "move " << i;
    EXPECT_EQ(steps.stepView.html(), StepScreenHtml(steps.document().step(moves[i].expected))) << "move " << i;
    // First is off at index 0, and Next at index 3, the last.
    EXPECT_EQ(steps.firstButton.enabled(), moves[i].expected > 0);
    EXPECT_EQ(steps.nextButton.enabled(), moves[i].expected < 3);
  }
  // A false return means the window did not take the key. In the problem windows the same keys are
  // the shortcut of Calcular, which must not apply here.
  EXPECT_FALSE(steps.pressKey("Ctrl+C")) << "Ctrl+C stays the view's copy, not a command of the window";
}

TEST_F(StepsWindowTest, AChangeAfterTheCalculateIsToldAndANewCalculateKeepsTheStepShown) {
  window.nodeCount.setText("5");
  window.calculateClicked();
  window.stepsClicked();
  StepsWindow& steps = StepsOf(app);
  steps.pressKey("End");
  ASSERT_EQ(steps.stepList.itemIndex(), 4);

  window.nodeCount.setText("4");
  steps.activate();  // the user comes back to the steps window
  EXPECT_EQ(steps.notice.caption(), kChangedNotice);
  EXPECT_TRUE(steps.calculateButton.visible());
  EXPECT_EQ(steps.stepList.count(), 5u) << "the steps of the last Calculate stay until the next one";

  window.calculateClicked();  // in the problem window: the steps window follows at once
  EXPECT_EQ(steps.stepList.count(), 4u);
  // Index 4 is gone with four steps left, so the selection falls back to the last one, 3.
  EXPECT_EQ(steps.stepList.itemIndex(), 3);
  EXPECT_FALSE(steps.calculateButton.visible());

  window.setCaption("flujo 2");
  steps.activate();
  EXPECT_EQ(steps.caption(), "Pasos: flujo 2");
}

TEST_F(StepsWindowTest, ClosedItLetsGoOfItsStepsAndShownAgainItHasTheSameOnesWhereItWas) {
  window.nodeCount.setText("4");
  window.calculateClicked();
  window.stepsClicked();
  StepsWindow& steps = StepsOf(app);
  steps.stepList.setItemIndex(2);
  // Copied before the close, which empties the document these texts are made from.
  const std::string shown = steps.stepView.html();
  const std::string page = WriteStepsHtml(steps.document());
  steps.closeButton.click();
  EXPECT_EQ(steps.document().stepCount(), 0) << "the steps' trace goes with the window";

  window.stepsClicked();
  EXPECT_EQ(WriteStepsHtml(steps.document()), page);
  EXPECT_EQ(steps.stepList.itemIndex(), 2);
  EXPECT_EQ(steps.stepView.html(), shown);
  EXPECT_EQ(steps.notice.caption(), "4 pasos del último cálculo.");
  EXPECT_EQ(window.calculations, 1) << "showing the steps again calculates nothing";
}

TEST_F(StepsWindowTest, ExportWritesTheWholeDocumentAsHtmlOrPdfByTheNameAndPrintSendsIt) {
  window.calculateClicked();
  window.stepsClicked();
  StepsWindow& steps = StepsOf(app);
  const std::string page = WriteStepsHtml(steps.document());
  const std::string paper = WriteStepsHtml(steps.document(), StepsPage::Paper);  // for the PDF and the printer

  // The fake desktop hands these out one for each dialog. The name without an extension becomes
  // pasos.html, and .PDF in capitals still selects PDF; a third dialog finds no answer left, which
  // counts as cancelled.
  desktop.fileAnswers = {path("pasos"), path("pasos.PDF")};
  steps.exportStepsButton.click();
  EXPECT_EQ(ReadAll(path("pasos.html")), page);
  ASSERT_EQ(desktop.fileDialogs.size(), 1u);
  EXPECT_EQ(desktop.fileDialogs[0].options.filter, "Página web (HTML)|*.html|Documento PDF|*.pdf");
  EXPECT_TRUE(desktop.fileDialogs[0].options.overwritePrompt);

  steps.exportStepsButton.click();
  ASSERT_EQ(desktop.pdfRequests.size(), 1u);
  EXPECT_EQ(desktop.pdfRequests[0].html, paper);
  EXPECT_EQ(desktop.pdfRequests[0].title, "Flujo máximo");
  // The content expected is a PDF header line followed by the paper page, so the file itself shows
  // which page was sent.
  EXPECT_EQ(ReadAll(path("pasos.PDF")), "%PDF-1.4\n" + paper);

  steps.exportStepsButton.click();  // cancelled: nothing written
  EXPECT_EQ(desktop.pdfRequests.size(), 1u);

  // A folder that does not exist: the standard error box, nothing else.
  desktop.fileAnswers = {path("no/existe.html")};
  steps.exportStepsButton.click();
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].icon, ui::MessageIcon::Stop);

  steps.printButton.click();
  ASSERT_EQ(desktop.printed.size(), 1u);
  EXPECT_EQ(desktop.printed[0].html, paper);
}

TEST_F(StepsWindowTest, F1ShowsTheStepsPageAndEscClosesOnlyTheStepsWindow) {
  // Shown here since the end of the test asks whether the problem window is still visible.
  window.show();
  window.stepsClicked();
  StepsWindow& steps = StepsOf(app);
  EXPECT_EQ(window.stepsItem.shortcut, "F5");
  steps.help();
  EXPECT_EQ(desktop.helpTopics, std::vector<int>{kStepsHelpContext});
  // cancelButton is the button Esc presses, so the click below stands for the key.
  EXPECT_EQ(steps.cancelButton, &steps.closeButton);
  steps.closeButton.click();
  EXPECT_FALSE(steps.visible());
  EXPECT_TRUE(window.visible());
}

}  // namespace
}  // namespace nodra
