#pragma once
// A RichView on screen: a read-only QTextBrowser that lays out the component's
// document when it changes and shows it from the top. Text can be selected with
// the mouse and copied with Ctrl+C; a link clicked goes to the component.
//
// The text wraps at the width the view has beside a vertical scroll bar, whether the
// bar shows or not: a long document then is laid out once, not a second time when
// its length brings the bar in and narrows the view.
#include <QTextBrowser>
#include <string>

#include "ui/rich_view.h"

namespace ui::qt {

class RichViewWidget : public QTextBrowser {
 public:
  RichViewWidget(RichView& view, QWidget* parent);
  void sync();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fitWrapWidth();

  RichView& view_;
  std::string shown_;
};

}  // namespace ui::qt
