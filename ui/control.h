#pragma once
// A component with a place on its window in design pixels, a font, a hint,
// visibility, an enabled state and a dimmed look, and the plain values those are
// made of.
#include <cstdint>
#include <string>

#include "ui/component.h"

namespace ui {

enum class Alignment { Left, Center, Right };

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Color&) const = default;
};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kMaroon{128, 0, 0};
inline constexpr Color kButtonFace{212, 208, 200};
inline constexpr Color kWindow{255, 255, 255};

// Family empty means the system font; size in points, 0 means the default size.
struct Font {
  std::string family;
  int pointSize = 0;
  bool bold = false;
  bool italic = false;
  Color color = kBlack;
  bool operator==(const Font&) const = default;
};

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

class Control : public Component {
 public:
  using Component::Component;

  const Rect& bounds() const { return bounds_; }
  void setBounds(int left, int top, int width, int height);
  int left() const { return bounds_.left; }
  int top() const { return bounds_.top; }
  int width() const { return bounds_.width; }
  int height() const { return bounds_.height; }
  void setWidth(int width);
  void setHeight(int height);

  bool visible() const { return visible_; }
  void setVisible(bool visible);
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Drawn greyed, as what it shows is out of date: unlike a disabled control it
  // still scrolls, selects and copies.
  bool dimmed() const { return dimmed_; }
  void setDimmed(bool dimmed);

  const std::string& hint() const { return hint_; }
  void setHint(std::string hint);

  const Font& font() const { return font_; }
  void setFont(Font font);

 private:
  Rect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  bool dimmed_ = false;
  std::string hint_;
  Font font_;
};

}  // namespace ui
