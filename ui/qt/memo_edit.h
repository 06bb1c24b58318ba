#pragma once
// A Memo on screen. Its lines are the memo's lines; what the user types goes to
// Memo::setText (which wraps it as the memo does) without moving the cursor, and
// a text set by code replaces the shown one.
#include <QTextEdit>
#include <string>
#include <vector>

#include "ui/memo.h"

namespace ui::qt {

class MemoEdit : public QTextEdit {
 public:
  MemoEdit(Memo& memo, QWidget* parent);
  void sync();
  // The same once the command now running has ended (at once outside one): a
  // command that empties the memo and then writes it lays the text out once.
  void syncLater();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void userEdited();
  std::vector<std::string> shownLines() const;
  void applyAlignment();
  void fitFont();

  Memo& memo_;
  bool updating_ = false;
  bool fromUser_ = false;
  bool syncPending_ = false;
};

}  // namespace ui::qt
