#pragma once
// Small widgets and helpers of the binding: an event hook, the memo's text edit
// and the radio group box.
#include <QGroupBox>
#include <QObject>
#include <QTextEdit>
#include <functional>
#include <string>
#include <vector>

#include "ui/buttons.h"
#include "ui/memo.h"

class QRadioButton;

namespace ui::qt {

// Runs a function on every event of `target`; it returns true to eat the event.
class EventHook : public QObject {
 public:
  EventHook(QObject* target, std::function<bool(QEvent*)> hook);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<bool(QEvent*)> hook_;
};

// A Memo on screen. Its lines are the memo's lines; what the user types goes to
// Memo::setText (which wraps it as the memo does) without moving the cursor, and
// a text set by code replaces the shown one.
class MemoEdit : public QTextEdit {
 public:
  MemoEdit(Memo& memo, QWidget* parent);
  void sync();

 private:
  void userEdited();
  std::vector<std::string> shownLines() const;
  void applyAlignment();
  void fitFont();

  Memo& memo_;
  bool updating_ = false;
  bool fromUser_ = false;
};

// A RadioGroup: a framed column (or columns) of exclusive choices.
class RadioGroupBox : public QGroupBox {
 public:
  RadioGroupBox(RadioGroup& group, QWidget* parent);
  void sync();
  const std::vector<QRadioButton*>& buttons() const { return buttons_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void layoutButtons();

  RadioGroup& group_;
  std::vector<QRadioButton*> buttons_;
};

}  // namespace ui::qt
