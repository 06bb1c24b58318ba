// The steps window's practice mode over a flow window: the questions under the
// steps reached, answers typed or clicked from the tables, the score and its
// summary, and the problem window's results hidden until the end.
#include "workspace/windows/steps_practice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assignment/assignment_window.h"
#include "flow/flow_window.h"
#include "tests/support/window_fixture.h"
#include "transport/transport_window.h"
#include "workspace/step_links.h"
#include "workspace/windows/diagram_window.h"
#include "workspace/windows/steps_window.h"

namespace nodra {
namespace {

// Adds to the window fixture the ways to reach the steps window and its practice. Both accessors
// look the window up among the application's forms, so a test has to open it first, with
// practiceItem or stepsClicked.
class StepsPracticeTest : public testing::WindowTest<FlowWindow> {
 protected:
  // The steps' textbook network, calculated.
  void calculateFiveNodes() {
    window.nodeCount.setText("5");
    // Each arc is {from, to, capacity} with nodes 1 to 5 for A to E. setCell takes the column
    // before the row, so {1, 3, 2} puts 2 in column 3 of row 1: A to C carries 2.
    const int arcs[][3] = {{1, 3, 2}, {1, 4, 3}, {2, 5, 1}, {3, 2, 3}, {3, 5, 2}, {4, 2, 3}};
    for (const auto& a : arcs) window.capacities.setCell(a[1], a[0], std::to_string(a[2]));
    window.calculateClicked();
  }
  StepsWindow& steps() {
    for (const auto& form : app.forms())
      if (auto* s = dynamic_cast<StepsWindow*>(form.get())) return *s;
    throw std::logic_error("no steps window");
  }
  StepsPractice& practice() { return steps().practice; }
  std::vector<std::string> listed() { return steps().stepList.items(); }
  // Types `text` and presses Enter in the answer field.
  std::string answerWith(const std::string& text) {
    practice().answer.setText(text);
    practice().answer.pressReturn();
    return practice().reply.caption();
  }
};

TEST_F(StepsPracticeTest, BeforeACalculateThereIsNothingToPractise) {
  window.practiceItem.click();  // Ver > Practicar los pasos
  EXPECT_TRUE(steps().visible());
  EXPECT_FALSE(practice().active());
  EXPECT_EQ(steps().notice.caption(), "Calcule el problema para practicar sus pasos.");
  calculateFiveNodes();
  // Column 2 of row 1 is A to B, which had no arc: the problem now differs from the one
  // calculated, so startPractice refuses.
  window.capacities.setCell(2, 1, "4");
  EXPECT_FALSE(steps().startPractice());
  EXPECT_NE(steps().notice.caption().find("cambió desde el último cálculo"), std::string::npos);
}

// Follows one session from its first question until it is left. The score expected near the end
// depends on the answers, the hint and the reveals before it, so the order of the actions matters.
TEST_F(StepsPracticeTest, AWholePracticeTypedClickedHintedAndShown) {
  calculateFiveNodes();
  window.practiceItem.click();
  StepsWindow& s = steps();
  ASSERT_TRUE(practice().active());
  EXPECT_EQ(listed(), (std::vector<std::string>{"Red inicial"}));
  EXPECT_FALSE(s.stepView.visible());
  EXPECT_TRUE(practice().view.visible());
  EXPECT_EQ(practice().view.html().find("Iteración"), std::string::npos) << "no step not yet reached";
  EXPECT_EQ(practice().view.html().find("Corte"), std::string::npos);
  EXPECT_FALSE(s.exportStepsButton.enabled());
  EXPECT_FALSE(s.printButton.enabled());
  EXPECT_FALSE(s.methodList.enabled());
  EXPECT_EQ(s.activeControl, &practice().answer) << "the answer field has the focus";
  EXPECT_EQ(practice().question.caption().rfind("Pregunta 1: ¿Por qué camino de A a E", 0), 0u);

  EXPECT_EQ(answerWith("A B E"), "Incorrecto: no hay arco entre A y B.");
  EXPECT_EQ(practice().answer.text(), "A B E") << "kept, to be corrected";

  // The path clicked from the capacities' headings: row 0 holds A..E in columns 1..5.
  practice().answer.setText("");
  // Columns 1, 3, 2 and 5 stand for A, C, B and E, so the clicks join into one path separated by
  // blanks.
  for (int column : {1, 3, 2, 5}) practice().view.clickLink(CellLink(0, 0, std::size_t(column)));
  EXPECT_EQ(practice().answer.text(), "A C B E");
  practice().checkButton.click();
  EXPECT_EQ(practice().reply.caption(), "Correcto. Es el camino que toma el método.");
  EXPECT_EQ(practice().answer.text(), "");
  EXPECT_EQ(listed().size(), 1u) << "its amount is still asked";
  // A cell clicked gives its row's node and its column's: "C, E".
  practice().view.clickLink(CellLink(0, 3, 5));
  // Row 3 is C and column 5 is E; a cell gives a pair joined by a comma, unlike the path above.
  EXPECT_EQ(practice().answer.text(), "C, E");

  // answerWith replaces the clicked pair. The path carries the least of its capacities, min(2, 3,
  // 1) = 1, and this second right answer completes the iteration, so its step joins the list.
  EXPECT_NE(answerWith("1").find("Correcto."), std::string::npos);
  EXPECT_EQ(listed(), (std::vector<std::string>{"Red inicial", "Iteración 1: A → C → B → E"}));
  EXPECT_EQ(s.stepList.itemIndex(), 1) << "the newest step is shown";
  EXPECT_NE(practice().view.html().find("Camino aumentante 1"), std::string::npos);

  practice().hintButton.click();
  EXPECT_EQ(practice().reply.caption().rfind("Pista: ", 0), 0u);
  while (practice().session() && !practice().session()->finished()) practice().showButton.click();
  // The last question does not end the practice: it stays active to show the summary until it is
  // left.
  ASSERT_TRUE(practice().active());
  EXPECT_FALSE(practice().question.visible());
  // The two points are the path and the amount of iteration 1; the wrong first try at the path
  // cost nothing. The questions from the third on were shown, and earn none.
  EXPECT_EQ(practice().summary.line(0), "Puntaje: 2 de 8");
  EXPECT_EQ(listed().back(), "Corte mínimo");
  EXPECT_FALSE(practice().answer.visible());
  EXPECT_TRUE(practice().summary.visible());
  const std::string summary = practice().session()->summary();
  EXPECT_NE(summary.find("Pregunta 3 (Iteración 2): "), std::string::npos) << summary;
  EXPECT_NE(summary.find("— Pista y Mostrar"), std::string::npos) << summary;
  // The memo's text lacks the line break that ends the summary; the clipboard and the saved file
  // keep it.
  EXPECT_EQ(practice().summary.text() + "\n", summary);

  practice().copyButton.click();
  EXPECT_EQ(desktop.clipboard, summary);
  desktop.fileAnswers = {path("resumen.txt")};
  practice().saveButton.click();
  EXPECT_EQ(ReadAll(path("resumen.txt")), summary);

  // F7 leaves the practice: the method's steps again.
  EXPECT_TRUE(s.pressKey("F7"));
  EXPECT_FALSE(practice().active());
  EXPECT_TRUE(s.stepView.visible());
  // The initial network, three iterations that carry 1 each and the minimum cut: 5 steps, for a
  // flow of 3.
  EXPECT_EQ(listed().size(), 5u);
  EXPECT_TRUE(s.exportStepsButton.enabled());
}

TEST_F(StepsPracticeTest, TheProblemWindowCanHideItsResultsUntilTheEnd) {
  calculateFiveNodes();
  // Opens the steps window without starting a practice, so the box is ticked before startPractice.
  window.stepsClicked();
  practice().hideSolution.setChecked(true);
  ASSERT_TRUE(steps().startPractice());
  EXPECT_FALSE(window.resultMemo.visible());
  EXPECT_TRUE(window.hiddenResultsNotice.visible());
  // Unticked and ticked again during the practice.
  practice().hideSolution.click();
  EXPECT_TRUE(window.resultMemo.visible());
  practice().hideSolution.click();
  EXPECT_FALSE(window.resultMemo.visible());
  while (!practice().session()->finished()) practice().showButton.click();
  EXPECT_TRUE(window.resultMemo.visible()) << "the results appear at the end";
  EXPECT_FALSE(window.hiddenResultsNotice.visible());

  // Left halfway, or closed, the window shows them again.
  ASSERT_TRUE(steps().startPractice());
  EXPECT_FALSE(window.resultMemo.visible());
  steps().close();
  EXPECT_TRUE(window.resultMemo.visible());
}

// A result the window shows only now and then comes back as it was.
TEST_F(StepsPracticeTest, HiddenResultsComeBackAsTheyWere) {
  auto& transport = app.createForm<TransportWindow>();
  transport.calculateClicked();
  // Kept as a reference: showing the results again has to restore this, not make every result
  // control visible.
  const bool note = transport.dummyNote.visible();
  EXPECT_FALSE(note) << "the new window's balanced problem has no dummy to note";
  transport.setResultsHidden(true);
  EXPECT_FALSE(transport.solution.visible());
  EXPECT_FALSE(transport.dummyNote.visible());
  EXPECT_TRUE(transport.hiddenResultsNotice.visible());
  transport.setResultsHidden(false);
  EXPECT_TRUE(transport.solution.visible());
  EXPECT_EQ(transport.dummyNote.visible(), note);
  EXPECT_FALSE(transport.hiddenResultsNotice.visible());
}

TEST_F(StepsPracticeTest, ANewCalculateEndsThePracticeAndF1ShowsItsHelp) {
  calculateFiveNodes();
  window.stepsClicked();
  // F7 toggles: here it starts the practice, while in a running one it leaves it.
  EXPECT_TRUE(steps().pressKey("F7"));
  ASSERT_TRUE(practice().active());
  steps().help();
  EXPECT_EQ(desktop.helpTopics.back(), kPracticeHelpContext);
  // One right answer leaves the practice halfway, so the Calculate below interrupts a session in
  // progress.
  answerWith("A C B E");
  window.calculateClicked();
  steps().refresh();
  EXPECT_FALSE(practice().active());
  EXPECT_EQ(listed().size(), 5u);
  steps().help();
  EXPECT_EQ(desktop.helpTopics.back(), kStepsHelpContext);
}

TEST_F(StepsPracticeTest, NodesAndArcsClickedInTheNetworkJoinTheAnswer) {
  calculateFiveNodes();
  window.practiceItem.click();
  window.networkClicked();
  DiagramWindow* network = nullptr;
  for (const auto& form : app.forms())
    if (auto* d = dynamic_cast<DiagramWindow*>(form.get())) network = d;
  ASSERT_NE(network, nullptr);
  EXPECT_EQ(window.shownStep(), 0) << "the network as given, not the method's solution";
  ui::DiagramView& view = network->networkView;
  // Arcs are clicked by index, so this finds one by the labels of its ends. With no match it
  // records a failure and returns -1.
  auto arc = [&](const char* from, const char* to) {
    const ui::NetworkDiagram& d = view.diagram();
    for (std::size_t k = 0; k < d.arcs.size(); ++k)
      if (d.nodes[std::size_t(d.arcs[k].from)].label == from && d.nodes[std::size_t(d.arcs[k].to)].label == to)
        return int(k);
    ADD_FAILURE() << "no arc " << from << " -> " << to;
    return -1;
  };
  view.clickArc(arc("A", "C"));
  EXPECT_EQ(practice().answer.text(), "A, C") << "an arc alone: both its ends";
  practice().answer.setText("");
  view.clickNode(0);
  EXPECT_EQ(practice().answer.text(), "A");
  // The field already holds A. Each arc starts at the node last added, so just its far end is
  // appended: A C, then A C B, then A C B E.
  for (auto [from, to] : {std::pair{"A", "C"}, {"C", "B"}, {"B", "E"}}) view.clickArc(arc(from, to));
  EXPECT_EQ(practice().answer.text(), "A C B E") << "a path clicked arc by arc";
  practice().checkButton.click();
  EXPECT_EQ(practice().reply.caption(), "Correcto. Es el camino que toma el método.");
  // Without a practice a click changes nothing.
  practice().stop();
  view.clickNode(1);
  EXPECT_EQ(practice().answer.text(), "");
}

// Costs of 1E30 and 1E-30 have no common decimal scale within the practice's
// exact arithmetic: the steps window says why there is nothing to practise.
TEST_F(StepsPracticeTest, AProblemWithoutQuestionsSaysWhy) {
  auto& transport = app.createForm<TransportWindow>();
  transport.originCount.setText("2");
  transport.destinationCount.setText("2");
  // Column 0 holds the supplies and row 0 the demands; labels take index 1 and the data starts at
  // 2. Both sides add up to 20, so the problem is balanced.
  for (int k = 0; k < 2; ++k) {
    transport.costs.setCell(0, k + 2, "10");
    transport.costs.setCell(k + 2, 0, "10");
  }
  const char* const costs[2][2] = {{"1E30", "1E-30"}, {"2", "3"}};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) transport.costs.setCell(j + 2, i + 2, costs[i][j]);
  transport.calculateClicked();
  // The document offers no practice; the notice below tells this case apart from a problem never
  // calculated.
  ASSERT_EQ(transport.document().practice(), nullptr);
  transport.practiceItem.click();
  StepsWindow* shown = nullptr;
  // The fixture's own flow window is there too, so the steps window is matched by the address of
  // the problem it serves.
  for (const auto& form : app.forms())
    if (auto* s = dynamic_cast<StepsWindow*>(form.get()); s && &s->problem() == &transport) shown = s;
  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(shown->practice.active());
  EXPECT_EQ(shown->notice.caption(),
            "Los pasos de este problema no se pueden practicar: la práctica calcula con decimales exactos y estos "
            "números tienen demasiadas cifras para eso.");
}

}  // namespace
}  // namespace nodra
