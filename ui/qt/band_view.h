#pragma once
// A label band of a grid view, laid over the table: it shows the same model with
// the same delegate, never takes the focus and lets the mouse through to the
// table beneath.
#include <QTableView>

namespace ui::qt {

class BandView : public QTableView {
 public:
  BandView(QAbstractItemModel* model, QAbstractItemDelegate* delegate, QWidget* parent);

  // Shows the part of the table that the table itself shows at these scroll values.
  void follow(int horizontal, int vertical);
};

}  // namespace ui::qt
