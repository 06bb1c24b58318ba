#pragma once
// A NoticeBar drawn as a pale yellow strip with a thin darker frame: its caption at
// the left, elided with "…" (and whole in the tooltip) when the strip is too
// narrow, and its button at the right.
#include <QWidget>

#include "ui/notice_bar.h"

class QLabel;
class QPushButton;

namespace ui::qt {

class NoticeBarWidget : public QWidget {
 public:
  NoticeBarWidget(NoticeBar& bar, QWidget* parent);
  void sync();

  QLabel* label() const { return label_; }
  QPushButton* button() const { return button_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void fitCaption();

  NoticeBar& bar_;
  QLabel* label_;
  QPushButton* button_;
};

}  // namespace ui::qt
