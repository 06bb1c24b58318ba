#pragma once
// A multi-line text whose lines are the lines as displayed: with word wrap on, a
// paragraph wider than the memo (wrapColumns characters) is broken at word
// boundaries onto further lines, and each displayed line is one entry.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

class Memo : public Control {
 public:
  using Control::Control;

  std::size_t lineCount() const { return lines_.size(); }
  const std::vector<std::string>& lines() const { return lines_; }
  // Line i, or the empty text for a line the memo does not have.
  const std::string& line(std::size_t i) const;
  // Replaces line i (which must exist); a line wider than the memo wraps onto
  // further lines.
  void setLine(std::size_t i, const std::string& text);
  void addLine(const std::string& text);
  void setLines(std::vector<std::string> lines);
  void clear();

  // The whole text, paragraphs separated by "\n", as typed; it is wrapped again.
  void setText(const std::string& text);
  std::string text() const;

  // Width in characters at which paragraphs wrap; 0 turns wrapping off.
  int wrapColumns() const { return wrapColumns_; }
  void setWrapColumns(int columns);

  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool readOnly);
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment alignment);
  bool verticalScrollBar() const { return verticalScrollBar_; }
  void setVerticalScrollBar(bool on);

  // Asks the backend to repaint; raises nothing.
  void repaint() { notifyChanged(); }

  void dblClick();
  std::function<void()> onDblClick;
  // Raised when the user edits the text.
  std::function<void()> onChange;

  // Breaks one paragraph into displayed lines of at most `columns` characters.
  static std::vector<std::string> Wrap(const std::string& paragraph, int columns);

 private:
  std::vector<std::string> wrapped(std::vector<std::string> paragraphs) const;

  std::vector<std::string> lines_;
  int wrapColumns_ = 0;
  bool readOnly_ = false;
  Alignment alignment_ = Alignment::Left;
  bool verticalScrollBar_ = false;
};

}  // namespace ui
