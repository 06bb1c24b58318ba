/*
 * Drives the toolkit's controls, forms and dialogs from code and checks what they store, which
 * events they raise and what reaches the desktop. Each test starts from a new application over a
 * fake desktop, with one form already created. The tests fill the fake desktop's answers before
 * the call that needs them, then read back the messages and help requests it recorded.
 */
#include "ui/toolkit.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/fake_desktop.h"

namespace ui {
namespace {

struct TestForm : Form {
  TestForm() : Form("TestForm") {}
  Edit field{this, "field"};
  CheckBox box{this, "box"};
  GroupBox group{this, "group"};
  // The two buttons share the group as parent, which makes them exclusive: checking one unchecks
  // the other.
  RadioButton first{&group, "first"};
  RadioButton second{&group, "second"};
  RadioGroup choice{this, "choice"};
  StringGrid grid{this, "grid"};
  Memo memo{this, "memo"};
};

class ToolkitTest : public ::testing::Test {
 protected:
  ToolkitTest() : app(desktop) { app.title = "Nodra"; }
  FakeDesktopServices desktop;
  Application app;
  // Members initialize in declaration order, so the desktop must precede the application and the
  // application this form. Being created first makes it the main form.
  TestForm& form = app.createForm<TestForm>();
};

TEST_F(ToolkitTest, ChangesByCodeRaiseTheSameEventsAsTheUser) {
  int changes = 0, clicks = 0, radioClicks = 0, groupClicks = 0;
  form.field.onChange = [&] { ++changes; };
  form.box.onClick = [&] { ++clicks; };
  form.second.onClick = [&] { ++radioClicks; };
  form.choice.setItems({"a", "b"});
  form.choice.onClick = [&] { ++groupClicks; };

  form.field.setText("5");
  form.field.setText("5");  // the same text again still raises it
  form.box.setChecked(true);
  form.box.setChecked(true);  // no change, no click
  // A click flips the state, so the box ends unchecked and this is the second counted click.
  form.box.click();
  form.first.setChecked(true);
  // Only the button being checked is counted here; the first one loses its mark as a side effect.
  form.second.setChecked(true);
  form.choice.setItemIndex(1);
  form.choice.setItemIndex(1);

  EXPECT_EQ(changes, 2);
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(form.box.checked());
  EXPECT_EQ(radioClicks, 1);
  EXPECT_FALSE(form.first.checked());
  EXPECT_TRUE(form.second.checked());
  EXPECT_EQ(groupClicks, 1);
}

TEST_F(ToolkitTest, GridKeepsCellsOutsideItsCountsAndStorageDoesNotGrowWithThem) {
  form.grid.setColCount(9);
  form.grid.setRowCount(9);
  form.grid.setCell(8, 8, "old");
  // Huge counts must not allocate a cell for each position; the text at 8,8 has to survive both
  // the growth and the shrink below it.
  form.grid.setColCount(32767);
  form.grid.setRowCount(32767);
  form.grid.setColCount(5);
  form.grid.setRowCount(5);
  EXPECT_EQ(form.grid.cell(8, 8), "old");
  // Zero is raised to one column, and the fixed count drops to 0 because it must stay below the
  // column count.
  form.grid.setColCount(0);
  EXPECT_EQ(form.grid.colCount(), 1);
  EXPECT_EQ(form.grid.fixedCols(), 0);
  EXPECT_EQ(form.grid.cell(40000, 3), "");
}

TEST_F(ToolkitTest, GridRefusesFixedCountsNotBelowTheCount) {
  form.grid.setColCount(1);
  form.grid.setRowCount(1);
  EXPECT_THROW(form.grid.setFixedCols(1), ComponentError);
  try {
    form.grid.setFixedRows(1);
    FAIL();
  } catch (const ComponentError& e) {
    EXPECT_STREQ(e.what(), "Fixed row count must be less then row count");
  }
}

TEST_F(ToolkitTest, EachKeystrokeReachesTheRuleWithTheCellHoldingTheNewText) {
  std::vector<std::string> seen;
  // The first keystroke replaces this text rather than adding to it, so the rule sees "1" and not
  // "01".
  form.grid.setCell(1, 1, "0");
  form.grid.onSetEditText = [&](int c, int r, const std::string& value) {
    EXPECT_EQ(form.grid.cell(c, r), value);
    seen.push_back(value);
    // The rule may rewrite the cell while it is being typed into. After "1-" is cleared, the next
    // key continues from the empty cell and gives "2".
    if (value.find('-') != std::string::npos) form.grid.setCell(c, r, "");
  };
  TypeIntoCell(form.grid, 1, 1, "1-2");
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "1-", "2"}));
  EXPECT_EQ(form.grid.cell(1, 1), "2");
  form.grid.setCell(1, 1, "cells filled by code raise nothing");
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(ToolkitTest, RunTimeErrorEndsTheOutermostHandlerInTheStandardErrorBox) {
  int after = 0;
  form.field.onChange = [&] { throw std::runtime_error("Floating point overflow"); };
  form.box.onClick = [&] {
    form.field.setText("x");  // the nested handler's error ends this one too
    ++after;
  };
  // The click checks the box before its handler runs, so the error leaves it checked. One message
  // for two nested handlers shows that the inner one does not report by itself.
  form.box.click();
  EXPECT_EQ(after, 0);
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, "Floating point overflow");
  EXPECT_EQ(desktop.messages[0].caption, "Nodra");
  EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Stop);
  EXPECT_EQ(desktop.messages[0].buttons, MessageButtons::Ok);
  EXPECT_TRUE(form.box.checked());  // the state reached is kept
}

TEST_F(ToolkitTest, MemoWrapsParagraphsAtWordBoundaries) {
  form.memo.setWrapColumns(20);
  // The first line is exactly 20 characters with its trailing space. An empty paragraph keeps a
  // line, and the 26-letter word, having no space, is cut after 20.
  form.memo.setText("uno dos tres cuatro cinco seis\n\nabcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(form.memo.lines(),
            (std::vector<std::string>{"uno dos tres cuatro ", "cinco seis", "", "abcdefghijklmnopqrst", "uvwxyz"}));
  EXPECT_EQ(form.memo.line(99), "");
  form.memo.setText(form.memo.text());  // wrapping again changes nothing
  EXPECT_EQ(form.memo.lineCount(), 5u);
}

TEST_F(ToolkitTest, ClosingTheMainFormEndsTheApplicationOtherFormsOnlyHide) {
  auto& other = app.createForm<TestForm>();
  other.show();
  other.close();
  EXPECT_FALSE(other.visible());
  EXPECT_FALSE(app.terminated());
  form.close();
  EXPECT_TRUE(app.terminated());
}

TEST_F(ToolkitTest, DialogsAreAnsweredFromTheScript) {
  FileDialog save(&form, "SaveDialog1", FileDialog::Kind::Save);
  save.options.defaultExt = "flu";
  // The answers are used in order: the first lacks an extension and gets the default one, the
  // second is a cancelled dialog.
  desktop.fileAnswers = {std::string("/tmp/problema"), std::nullopt};
  EXPECT_TRUE(save.execute());
  EXPECT_EQ(save.fileName(), "/tmp/problema.flu");
  EXPECT_FALSE(save.execute());
  form.helpContext = 400;
  form.help();
  EXPECT_EQ(desktop.helpTopics, std::vector<int>{400});
  // A window without a topic of its own (the About box) shows the index, not a
  // missing topic 0.
  form.helpContext = 0;
  form.help();
  EXPECT_EQ(desktop.helpTopics, std::vector<int>{400});
  EXPECT_EQ(desktop.helpIndexRequests, 1);
}

}  // namespace
}  // namespace ui
