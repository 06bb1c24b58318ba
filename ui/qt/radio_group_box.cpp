/*
 * Shows a RadioGroup as a frame of radio buttons and sends clicks back to it. The component owns
 * the choice: a click goes into setItemIndex, and sync() then repaints the checks from
 * itemIndex(). Buttons are rebuilt when the number or the text of the items differs.
 */
#include "ui/qt/radio_group_box.h"

#include <QRadioButton>
#include <algorithm>

#include "ui/qt/qt_text.h"

namespace ui::qt {

RadioGroupBox::RadioGroupBox(RadioGroup& group, QWidget* parent) : QGroupBox(parent), group_(group) {}

void RadioGroupBox::sync() {
  setTitle(ToQt(group_.caption()));
  const auto& items = group_.items();
  bool rebuild = buttons_.size() != items.size();
  for (std::size_t i = 0; !rebuild && i < items.size(); ++i) rebuild = buttons_[i]->text() != ToQt(items[i]);
  if (rebuild) {
    for (QRadioButton* b : buttons_) delete b;
    buttons_.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
      auto* button = new QRadioButton(ToQt(items[i]), this);
      // With auto-exclusion Qt refuses to uncheck the checked button, so index -1 could not be
      // shown. A click on the checked button now unchecks it, and the sync() after the click
      // checks it again.
      button->setAutoExclusive(false);
      connect(button, &QRadioButton::clicked, this, [this, i] {
        group_.setItemIndex(int(i));
        sync();
      });
      button->show();
      buttons_.push_back(button);
    }
    layoutButtons();
  }
  for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setChecked(int(i) == group_.itemIndex());
}

void RadioGroupBox::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  layoutButtons();
}

void RadioGroupBox::layoutButtons() {
  if (buttons_.empty()) return;
  const int columns = std::max(1, group_.columns);
  // Rounds up: 5 items in 2 columns give 3 per column, so the second holds 2.
  const int perColumn = (int(buttons_.size()) + columns - 1) / columns;
  const int top = fontMetrics().height() + 2;
  const int itemHeight = std::max(1, (height() - top - 4) / perColumn);
  const int columnWidth = (width() - 8) / columns;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const int column = int(i) / perColumn, row = int(i) % perColumn;
    const int h = std::min(itemHeight, std::max(fontMetrics().height() + 4, 16));
    buttons_[i]->setGeometry(8 + column * columnWidth, top + row * itemHeight + (itemHeight - h) / 2, columnWidth - 8,
                             h);
  }
}

}  // namespace ui::qt
