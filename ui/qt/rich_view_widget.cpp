#include "ui/qt/rich_view_widget.h"

#include <QScrollBar>

#include "ui/qt/qt_text.h"

namespace ui::qt {

RichViewWidget::RichViewWidget(RichView& view, QWidget* parent) : QTextBrowser(parent), view_(view) {
  setOpenLinks(false);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  sync();
}

void RichViewWidget::sync() {
  // Every change of the component (its place, its hint) comes here; only a new
  // document is laid out again.
  if (view_.html() == shown_) return;
  shown_ = view_.html();
  setHtml(ToQt(shown_));
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
}

}  // namespace ui::qt
