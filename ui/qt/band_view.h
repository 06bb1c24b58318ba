#pragma once
// A label band of a grid view, laid over the table: it shows the same model with
// the same delegate, never takes the focus and lets the mouse through to the
// table beneath.
#include <QTableView>

namespace ui::qt {

class StringGridModel;

class BandView : public QTableView {
 public:
  // The label rows (Top), the label columns (Left), or the corner where they meet.
  enum class Part { Top, Left, Corner };

  BandView(StringGridModel* model, QAbstractItemDelegate* delegate, Part part, QWidget* parent);

  // Shows the part of the table that the table itself shows at these scroll values.
  void follow(int horizontal, int vertical);

 protected:
  // A change of data cells alone, never shown by a band, repaints nothing here.
  void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) override;

 private:
  StringGridModel* model_;
  Part part_;
};

}  // namespace ui::qt
