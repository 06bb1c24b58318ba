#pragma once
// A RadioGroup on screen: a framed column (or columns) of exclusive choices.
#include <QGroupBox>
#include <vector>

#include "ui/radio_group.h"

class QRadioButton;

namespace ui::qt {

class RadioGroupBox : public QGroupBox {
 public:
  RadioGroupBox(RadioGroup& group, QWidget* parent);
  void sync();
  const std::vector<QRadioButton*>& buttons() const { return buttons_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void layoutButtons();

  RadioGroup& group_;
  std::vector<QRadioButton*> buttons_;
};

}  // namespace ui::qt
