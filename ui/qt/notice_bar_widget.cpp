#include "ui/qt/notice_bar_widget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "ui/qt/event_hook.h"
#include "ui/qt/icons.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

namespace {

// The strip's colours: a note's pale yellow, framed a little darker.
const QColor kStrip(255, 244, 186);
const QColor kFrame(214, 190, 96);

}  // namespace

NoticeBarWidget::NoticeBarWidget(NoticeBar& bar, QWidget* parent)
    : QWidget(parent), bar_(bar), label_(new QLabel(this)), button_(new QPushButton(this)) {
  // Painted here, not through the palette: the binding sets the palette of every
  // control's widget from its font colour.
  QPalette text = label_->palette();
  text.setColor(QPalette::WindowText, Qt::black);
  label_->setPalette(text);
  label_->setTextFormat(Qt::PlainText);
  // The label takes the room the button leaves, whatever its text; the caption is
  // fitted to it whenever it changes size.
  label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  new EventHook(label_, [this](QEvent* event) {
    if (event->type() == QEvent::Resize) fitCaption();
    return false;
  });

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 1, 1, 1);
  layout->setSpacing(6);
  layout->addWidget(label_, 1);
  layout->addWidget(button_);
  button_->setAutoDefault(false);
  button_->setFocusPolicy(Qt::TabFocus);
  connect(button_, &QPushButton::clicked, button_, [this] { bar_.click(); });
}

void NoticeBarWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kStrip);
  p.setPen(kFrame);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void NoticeBarWidget::sync() {
  button_->setText(ToQt(bar_.buttonCaption()));
  button_->setIcon(bar_.glyph().empty() ? QIcon() : PictureIcon(bar_.glyph()));
  button_->setIconSize(QSize(16, 16));
  button_->setVisible(!bar_.buttonCaption().empty() || !bar_.glyph().empty());
  fitCaption();
}

void NoticeBarWidget::fitCaption() {
  const QString caption = ToQt(bar_.caption());
  const int room = std::max(0, label_->width());
  const QString shown = label_->fontMetrics().elidedText(caption, Qt::ElideRight, room);
  if (label_->text() != shown) label_->setText(shown);
  label_->setToolTip(shown == caption ? QString() : caption);
}

}  // namespace ui::qt
