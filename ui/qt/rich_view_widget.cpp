#include "ui/qt/rich_view_widget.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "ui/qt/qt_text.h"

namespace ui::qt {

RichViewWidget::RichViewWidget(RichView& view, QWidget* parent) : QTextBrowser(parent), view_(view) {
  setOpenLinks(false);
  // Links (the cells of a practised step) can be clicked; the component says what they do.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::LinksAccessibleByMouse);
  setLineWrapMode(QTextEdit::FixedPixelWidth);
  fitWrapWidth();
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

void RichViewWidget::resizeEvent(QResizeEvent* event) {
  // The view's own size, not its viewport's, which the scroll bars change.
  fitWrapWidth();
  QTextBrowser::resizeEvent(event);
}

void RichViewWidget::fitWrapWidth() {
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
  const int width = std::max(1, contentsRect().width() - bar);
  if (width != lineWrapColumnOrWidth()) setLineWrapColumnOrWidth(width);
}

}  // namespace ui::qt
