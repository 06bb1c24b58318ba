// Results that no longer match the problem look so, in the four problem windows:
// once the problem changed since the last Calculate, the solution grid and value
// (or the result memo) are dimmed and the notice beside the toolbar says why and
// offers Calcular, until the next Calculate or an undo back to the problem
// calculated.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "support/window_fixture.h"
#include "support/window_kinds.h"

namespace nodra {
namespace {

template <class W>
using Kind = testing::WindowKind<W>;

// The controls that show what Calculate found.
template <class W>
std::vector<const ui::Control*> ResultControls(const W& w) {
  if constexpr (std::is_same_v<W, TransportWindow>) return {&w.solution, &w.value, &w.dummyNote};
  if constexpr (std::is_same_v<W, AssignmentWindow>) return {&w.solution, &w.value};
  if constexpr (std::is_same_v<W, FlowWindow> || std::is_same_v<W, DistanceWindow>) return {&w.resultMemo};
}

template <class W>
class OutOfDateResultsTest : public testing::WindowTest<W> {
 protected:
  // "dimmed" or "plain" for every result control, then the notice as shown.
  std::string look() const {
    std::string seen;
    for (const ui::Control* c : ResultControls(this->window)) seen += c->dimmed() ? "dimmed " : "plain ";
    const ui::NoticeBar& notice = this->window.changedNotice;
    return seen +
           (notice.visible() ? "notice: " + notice.caption() + " [" + notice.buttonCaption() + "]" : "no notice");
  }
  std::string plain() const {
    std::string seen;
    for (std::size_t k = 0; k < ResultControls(this->window).size(); ++k) seen += "plain ";
    return seen + "no notice";
  }
  std::string outOfDate() const {
    std::string seen;
    for (std::size_t k = 0; k < ResultControls(this->window).size(); ++k) seen += "dimmed ";
    return seen + "notice: El problema cambió desde el último cálculo [Calcular]";
  }
};

using Windows = ::testing::Types<FlowWindow, DistanceWindow, TransportWindow, AssignmentWindow>;
TYPED_TEST_SUITE(OutOfDateResultsTest, Windows);

TYPED_TEST(OutOfDateResultsTest, AChangeDimsTheResultsUntilCalculateOrAnUndoBackToTheProblemCalculated) {
  using K = Kind<TypeParam>;
  TypeParam& w = this->window;
  EXPECT_EQ(this->look(), this->plain()) << "no results yet: nothing out of date";
  K::typeSolvable(w);
  EXPECT_EQ(this->look(), this->plain());
  w.calculateButton.click();
  EXPECT_EQ(this->look(), this->plain());
  const std::vector<std::string> results = K::results(w);

  // A keystroke in a data cell: the results shown are of the problem before it.
  ui::TypeIntoCell(K::grid(w), K::kTypedCol, K::kTypedRow, "7");
  EXPECT_EQ(this->look(), this->outOfDate());
  EXPECT_EQ(K::results(w), results) << "shown as they were, only dimmed";

  // Undo back to the problem calculated: the results are its own again.
  w.undoItem.click();
  EXPECT_EQ(this->look(), this->plain());
  w.redoItem.click();
  EXPECT_EQ(this->look(), this->outOfDate());

  // A size field is a change too, and the comment is none.
  w.undoItem.click();
  K::size(w).setText("3");
  EXPECT_EQ(this->look(), this->outOfDate());
  w.undoItem.click();
  w.commentMemo.setLines({"otro comentario"});
  if (w.commentMemo.onChange) w.commentMemo.onChange();
  EXPECT_EQ(this->look(), this->plain());

  // The notice's Calcular is the window's own: it calculates the problem as it is now.
  ui::TypeIntoCell(K::grid(w), K::kTypedCol, K::kTypedRow, "7");
  const int calculations = w.calculationCount();
  w.changedNotice.click();
  EXPECT_EQ(w.calculationCount(), calculations + 1);
  EXPECT_EQ(this->look(), this->plain());
  EXPECT_FALSE(w.changedSinceCalculate());
}

TYPED_TEST(OutOfDateResultsTest, OpenShowsTheResultsOfTheFileOnlyWhereItCalculates) {
  using K = Kind<TypeParam>;
  TypeParam& w = this->window;
  K::typeSolvable(w);
  w.calculateButton.click();
  const std::string file = this->path("otro." + w.settings().defaultExt);
  this->desktop.fileAnswers = {file};
  w.saveItem.click();
  ui::TypeIntoCell(K::grid(w), K::kTypedCol, K::kTypedRow, "7");
  w.calculateButton.click();
  ASSERT_EQ(this->look(), this->plain());

  this->desktop.fileAnswers = {file};
  this->desktop.messageAnswers = {ui::MessageResult::Discard};  // a question about the changes, if one is asked
  w.openItem.click();
  // Transportation and assignment calculate what they open; the others keep the
  // report of the problem before, which is then out of date.
  EXPECT_EQ(this->look(), K::row().calculatesOnOpen ? this->plain() : this->outOfDate());
}

}  // namespace
}  // namespace nodra
