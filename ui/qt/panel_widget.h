#pragma once
// A panel drawn the classic way: an optional single-line frame, an outer bevel, a
// border, an inner bevel, and the panel colour inside.
#include <QColor>
#include <QWidget>

#include "ui/panel.h"

namespace ui::qt {

class PanelWidget : public QWidget {
 public:
  explicit PanelWidget(QWidget* parent);
  void setLook(const Panel& panel);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Bevel outer_ = Bevel::Raised;
  Bevel inner_ = Bevel::None;
  int bevelWidth_ = 1;
  int borderWidth_ = 0;
  bool singleBorder_ = false;
  QColor color_;
};

}  // namespace ui::qt
