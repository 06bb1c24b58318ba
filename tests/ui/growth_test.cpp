// The room an enlarged window gains goes to its growing controls; the others keep
// their place beside and below them.
#include <gtest/gtest.h>

#include "support/fake_desktop.h"
#include "ui/toolkit.h"

namespace ui {
namespace {

// The shape of a problem window: a data grid above a solution grid on the left, a
// comment and a choice on the right, a caption between the grids, a report beside.
struct Window : Form {
  Window() : Form("window") {
    fieldLabel.setBounds(8, 34, 100, 16);
    data.setBounds(8, 76, 348, 140);
    caption.setBounds(8, 244, 80, 16);
    solution.setBounds(8, 262, 348, 140);
    comment.setBounds(364, 30, 260, 220);
    choice.setBounds(364, 280, 260, 50);
  }
  Label fieldLabel{this, "fieldLabel"};
  StringGrid data{this, "data"};
  Label caption{this, "caption"};
  StringGrid solution{this, "solution"};
  Memo comment{this, "comment"};
  RadioGroup choice{this, "choice"};
};

TEST(Growth, StackedGridsShareTheHeightAndTheControlsBesideThemFollow) {
  FakeDesktopServices desktop;
  Application app(desktop);
  auto& w = app.createForm<Window>();
  const std::vector<const Control*> growing = {&w.data, &w.solution};
  auto grown = [&](const Control& c) { return Grown(c.bounds(), GrowthOf(c, growing), 200, 100); };
  EXPECT_EQ(grown(w.data), (Rect{8, 76, 548, 190}));       // the whole width, half the height
  EXPECT_EQ(grown(w.solution), (Rect{8, 312, 548, 190}));  // below it, the other half
  EXPECT_EQ(grown(w.caption), (Rect{8, 294, 80, 16}));     // between them: down with the lower one
  EXPECT_EQ(grown(w.comment), (Rect{564, 30, 260, 220}));  // right of the grids, beside the upper one
  EXPECT_EQ(grown(w.choice), (Rect{564, 330, 260, 50}));   // beside the lower one
  EXPECT_EQ(grown(w.fieldLabel), w.fieldLabel.bounds());   // above everything that grows
  // Side by side, two growing controls share the width.
  const std::vector<const Control*> beside = {&w.data, &w.comment};
  EXPECT_EQ(Grown(w.data.bounds(), GrowthOf(w.data, beside), 200, 100), (Rect{8, 76, 448, 240}));
  EXPECT_EQ(Grown(w.comment.bounds(), GrowthOf(w.comment, beside), 200, 100), (Rect{464, 30, 360, 320}));
  // A growing control with no size yet grows from nothing, without ending up left
  // of itself.
  Label empty{&w, "empty"};
  const std::vector<const Control*> unsized = {&empty};
  EXPECT_EQ(Grown(empty.bounds(), GrowthOf(empty, unsized), 200, 100), (Rect{0, 0, 200, 100}));
  // No extra room, or less than the designed size: the bounds as designed.
  EXPECT_EQ(Grown(w.solution.bounds(), GrowthOf(w.solution, growing), -10, 0), w.solution.bounds());
}

}  // namespace
}  // namespace ui
