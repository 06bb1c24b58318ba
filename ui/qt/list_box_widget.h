#pragma once
// A ListBox on screen: a QListWidget whose entries and selection mirror the
// component; a row the user picks becomes the component's ItemIndex.
#include <QListWidget>

#include "ui/list_box.h"

namespace ui::qt {

class ListBoxWidget : public QListWidget {
 public:
  ListBoxWidget(ListBox& list, QWidget* parent);
  void syncItems();
  void syncIndex();

 private:
  ListBox& list_;
};

}  // namespace ui::qt
