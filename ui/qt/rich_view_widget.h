#pragma once
// A RichView on screen: a read-only QTextBrowser that lays out the component's
// document when it changes and shows it from the top. Text can be selected with
// the mouse and copied with Ctrl+C.
#include <QTextBrowser>
#include <string>

#include "ui/rich_view.h"

namespace ui::qt {

class RichViewWidget : public QTextBrowser {
 public:
  RichViewWidget(RichView& view, QWidget* parent);
  void sync();

 private:
  RichView& view_;
  std::string shown_;
};

}  // namespace ui::qt
