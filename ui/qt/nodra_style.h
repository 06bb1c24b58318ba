#pragma once
// The Fusion style of every Nodra window, with one change that no one sees: the
// picture of a menu bar's overflow button (shown only when the menus do not fit)
// is read when it is first drawn. Every menu bar asks for it when it is made, and
// reading it then makes Qt load all of its image format plugins, which costs as
// much start-up time as a small program takes to start.
#include <QProxyStyle>

namespace ui::qt {

class NodraStyle : public QProxyStyle {
 public:
  NodraStyle();
  QIcon standardIcon(StandardPixmap picture, const QStyleOption* option, const QWidget* widget) const override;
};

}  // namespace ui::qt
