/*
 * Carries a ListBox's entries and index to the screen with signals blocked, and a row change on
 * screen back to it through setItemIndex.
 */
#include "ui/qt/list_box_widget.h"

#include <QSignalBlocker>

#include "ui/qt/qt_text.h"

namespace ui::qt {

ListBoxWidget::ListBoxWidget(ListBox& list, QWidget* parent) : QListWidget(parent), list_(list) {
  setUniformItemSizes(true);  // long lists stay quick to fill and scroll
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1 means no current row and is not passed on.
    if (row >= 0 && row != list_.itemIndex()) list_.setItemIndex(row);
  });
  syncItems();
}

void ListBoxWidget::syncItems() {
  const QSignalBlocker quiet(this);
  clear();
  QStringList entries;
  entries.reserve(int(list_.items().size()));
  for (const std::string& item : list_.items()) entries.push_back(ToQt(item));
  addItems(entries);
  // clear() dropped the current row, so it is set again from the component.
  syncIndex();
}

void ListBoxWidget::syncIndex() {
  const QSignalBlocker quiet(this);
  setCurrentRow(list_.itemIndex());
  if (QListWidgetItem* current = currentItem()) scrollToItem(current);
}

}  // namespace ui::qt
