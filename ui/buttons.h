#pragma once
// Buttons and choices. Changing a check box's or radio button's state by code
// raises OnClick, as a user's click does.
#include <functional>
#include <string>
#include <vector>

#include "ui/component.h"

namespace ui {

// The captions of buttons, menu items and choices keep their "&" mnemonics.
class CheckBox : public Control {
 public:
  using Control::Control;
  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  bool checked() const { return checked_; }
  // Raises OnClick when the state changes.
  void setChecked(bool checked);
  // A user's click: toggles the state.
  void click() { setChecked(!checked_); }
  std::function<void()> onClick;

 private:
  std::string caption_;
  bool checked_ = false;
};

// Radio buttons with the same parent exclude each other.
class RadioButton : public Control {
 public:
  using Control::Control;
  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  bool checked() const { return checked_; }
  // Checking one unchecks its siblings; raises OnClick when it becomes checked.
  void setChecked(bool checked);
  void click() { setChecked(true); }
  std::function<void()> onClick;

 private:
  std::string caption_;
  bool checked_ = false;
};

// A framed list of exclusive choices; ItemIndex -1 when none is chosen.
class RadioGroup : public Control {
 public:
  using Control::Control;
  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  const std::vector<std::string>& items() const { return items_; }
  void setItems(std::vector<std::string> items);
  int itemIndex() const { return itemIndex_; }
  // Raises OnClick when the choice changes.
  void setItemIndex(int index);
  int columns = 1;
  std::function<void()> onClick;

 private:
  std::string caption_;
  std::vector<std::string> items_;
  int itemIndex_ = -1;
};

enum class GlyphLayout { Left, Right };

// A toolbar button with a picture (named by the backend's resource name).
class SpeedButton : public Control {
 public:
  using Control::Control;
  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  const std::string& glyph() const { return glyph_; }
  void setGlyph(std::string glyph);
  bool flat = false;
  void click();
  std::function<void()> onClick;

 private:
  std::string caption_;
  std::string glyph_;
};

enum class BitBtnKind { Custom, Ok, Cancel };

class BitBtn : public Control {
 public:
  using Control::Control;
  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  const std::string& glyph() const { return glyph_; }
  void setGlyph(std::string glyph);
  GlyphLayout layout() const { return layout_; }
  void setLayout(GlyphLayout layout);
  BitBtnKind kind = BitBtnKind::Custom;
  void click();
  std::function<void()> onClick;

 private:
  std::string caption_;
  std::string glyph_;
  GlyphLayout layout_ = GlyphLayout::Left;
};

}  // namespace ui
