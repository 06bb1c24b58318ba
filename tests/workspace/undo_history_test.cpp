#include "workspace/undo_history.h"

#include <gtest/gtest.h>

#include <deque>

#include "workspace/problem_snapshot.h"

namespace nodra {
namespace {

UndoHistory::State Comment(const std::string& text) {
  auto s = std::make_shared<ProblemSnapshot>();
  s->comment = {text};
  return s;
}

TEST(UndoHistory, KeepsTheNewestStepsMergesKeystrokesAndRedoesInOrder) {
  UndoHistory history(3);
  EXPECT_FALSE(history.canUndo());
  EXPECT_EQ(history.undoAction(), "");
  history.record("comentario", Comment("0"), "comment");
  history.record("comentario", Comment("ignored: the same step goes on"), "comment");
  for (const char* text : {"1", "2", "3"}) history.record("escritura en la celda", Comment(text));
  // At most three steps: the oldest two went.
  std::vector<std::string> back;
  UndoHistory::State now = Comment("4");
  while (history.canUndo()) {
    now = history.undo(now).state;
    back.push_back(now->comment[0]);
  }
  EXPECT_EQ(back, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_EQ(history.redoAction(), "escritura en la celda");
  now = history.redo(now).state;
  EXPECT_EQ(now->comment[0], "2");
  // A merge key does not join a step across an undo.
  history.record("comentario", Comment("x"), "comment");
  history.record("comentario", Comment("y"), "comment");
  EXPECT_FALSE(history.canRedo());
  EXPECT_EQ(history.undo(now).state->comment[0], "x");
}

// A step that opened another file gives back the file the problem had, and the
// way forward the file it had then; a step that changed no file gives none, so an
// undone keystroke never makes the window forget where it was saved.
TEST(UndoHistory, AStepThatChangedTheFileBringsTheFileBackBothWays) {
  UndoHistory history;
  const UndoHistory::State saved = Comment("guardado"), opened = Comment("abierto");
  history.record("escritura en la celda", Comment("nuevo"));
  history.record("Abrir", saved, {}, UndoHistory::StoredFile{"a.flu", saved}, true);
  history.record("escritura en la celda", opened);

  UndoHistory::Turn turn = history.undo(Comment("cambiado"), {"b.flu", opened});
  EXPECT_EQ(turn.state, opened);
  EXPECT_FALSE(turn.file);
  EXPECT_FALSE(turn.calculated);
  turn = history.undo(opened, {"b.flu", opened});
  EXPECT_EQ(turn.state, saved);
  ASSERT_TRUE(turn.file);
  EXPECT_EQ(turn.file->name, "a.flu");
  EXPECT_EQ(turn.file->stored, saved);
  EXPECT_TRUE(turn.calculated);
  turn = history.undo(saved, {"a.flu", saved});
  EXPECT_FALSE(turn.file);

  history.redo(turn.state, {"a.flu", saved});
  turn = history.redo(saved, {"a.flu", saved});
  EXPECT_EQ(turn.state, opened);
  ASSERT_TRUE(turn.file);
  EXPECT_EQ(turn.file->name, "b.flu");
  EXPECT_TRUE(turn.calculated);
}

TEST(UndoHistory, GridsOfLongTextsAreKeptWithinTheBudget) {
  // Every cell at its 255 characters: about 660 kB a snapshot.
  auto large = [](char c) {
    auto s = std::make_shared<ProblemSnapshot>();
    s->cells = std::string(std::size_t(kProblemCells * kProblemCells) * 256, c);
    return UndoHistory::State(s);
  };
  UndoHistory history(100, std::size_t(4) << 20);
  for (char c = 'a'; c < 'a' + 30; ++c) history.record("pegado", large(c));
  int kept = 0;
  UndoHistory::State now = large('z');
  char oldest = 0;
  while (history.canUndo()) {
    now = history.undo(now).state;
    oldest = now->cells[0];
    ++kept;
  }
  EXPECT_GE(kept, 4);
  EXPECT_LE(kept, 6);
  EXPECT_EQ(oldest, char('a' + 30 - kept));  // the newest were kept
  EXPECT_TRUE(history.canRedo());
}

TEST(ProblemSnapshot, CellsComeBackExactlyWhateverTheirLength) {
  auto text = [](int c, int r) {
    if (c == 3 && r == 4) return std::string(255, 'x');          // 255 bytes: the long form
    if (c == 50 && r == 50) return std::string(300, 'a') + "ñ";  // beyond one byte of length
    // The case of cell (3, 4) must come before this one: 3 + 4 = 7 would make it empty.
    if ((c + r) % 7 == 0) return std::string();
    return "c" + std::to_string(c) + "r" + std::to_string(r);
  };
  // PackCells reads through references, and a deque keeps earlier elements in place as it grows.
  std::deque<std::string> storage;
  const std::string packed = PackCells([&](int c, int r) -> const std::string& {
    storage.push_back(text(c, r));
    return storage.back();
  });
  int seen = 0;
  UnpackCells(packed, [&](int c, int r, std::string t) {
    EXPECT_EQ(t, text(c, r)) << c << "," << r;
    ++seen;
  });
  EXPECT_EQ(seen, kProblemCells * kProblemCells);
}

}  // namespace
}  // namespace nodra
