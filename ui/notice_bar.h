#pragma once
// A strip across a window that says why what it shows needs attention, with one
// button that deals with it: "El problema cambió desde el último cálculo" and
// Calcular. It stands out from the controls around it; hidden, it takes no room
// from them.
//
//   NoticeBar notice{this, "aviso"};
//   notice.setCaption("El problema cambió desde el último cálculo");
//   notice.setButtonCaption("&Calcular");
//   notice.onClick = [this] { calculateButton.click(); };
#include <functional>
#include <string>

#include "ui/control.h"

namespace ui {

class NoticeBar : public Control {
 public:
  using Control::Control;
  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  const std::string& buttonCaption() const { return buttonCaption_; }
  void setButtonCaption(std::string caption);
  // The button's picture, by the backend's resource name; none when empty.
  const std::string& glyph() const { return glyph_; }
  void setGlyph(std::string glyph);
  // The button pressed: runs onClick (through the dispatcher) when enabled and shown.
  void click();
  std::function<void()> onClick;

 private:
  std::string caption_;
  std::string buttonCaption_;
  std::string glyph_;
};

}  // namespace ui
