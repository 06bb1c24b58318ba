#pragma once
// The base of every component: a name, a place on its window in design pixels, a
// font, a hint and visibility. Components are members of their window and register
// with their parent container in construction order, which is also the tab order.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/signal.h"

namespace ui {

class Container;
class Form;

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

class Component {
 public:
  Component(Container* parent, std::string name);
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  const std::string& name() const { return name_; }
  Container* parent() const { return parent_; }
  Form* form() const;

  // Raised on every change of state made by code or by the user; a backend
  // re-reads the component from it.
  Signal<> changed;

 protected:
  void notifyChanged() { changed.emit(); }

 private:
  Container* parent_;
  std::string name_;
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

  const std::string& hint() const { return hint_; }
  void setHint(std::string hint);

  const Font& font() const { return font_; }
  void setFont(Font font);

 private:
  Rect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  std::string hint_;
  Font font_;
};

// A control that holds others (a form, a panel, a group box).
class Container : public Control {
 public:
  using Control::Control;
  const std::vector<Component*>& children() const { return children_; }

 private:
  friend class Component;
  std::vector<Component*> children_;
};

}  // namespace ui
