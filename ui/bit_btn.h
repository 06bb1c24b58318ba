#pragma once
// A push button with a caption and a picture beside it; an OK or cancel kind is
// the dialog's default or its Esc button.
#include <functional>
#include <string>

#include "ui/control.h"

namespace ui {

enum class GlyphLayout { Left, Right };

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
