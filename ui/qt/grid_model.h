#pragma once
// A table model over a StringGrid. It is virtual: it asks the grid for each cell
// it shows, so a grid of 32767 x 32767 cells costs no more than a small one.
// Label rows and columns (the fixed ones) come out as headings, read-only.
#include <QAbstractTableModel>
#include <QRect>
#include <vector>

#include "ui/string_grid.h"

namespace ui::qt {

class StringGridModel : public QAbstractTableModel {
 public:
  StringGridModel(StringGrid& grid, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  bool isFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }
  int fixedRows() const { return fixedRows_; }
  int fixedCols() const { return fixedCols_; }
  StringGrid& grid() const { return grid_; }

  // Follows the grid's counts and fixed counts (after its layoutChanged); true
  // when one of them changed.
  bool syncLayout();
  // One cell's text changed (the grid's cellChanged). The views learn of the cells
  // a command changes when it ends, in one change (see ui::AfterEvent); a few
  // cells far apart are announced one by one, so that only they are repainted.
  void cellChanged(int col, int row);

 private:
  void announceChanges();

  StringGrid& grid_;
  // Changed cells not yet announced: their bounding rectangle (x columns, y rows)
  // and, while they are few, the cells themselves.
  QRect pending_;
  std::vector<QPoint> pendingCells_;
  bool announcing_ = false;
  int rows_ = 0;
  int cols_ = 0;
  int fixedRows_ = 0;
  int fixedCols_ = 0;
};

}  // namespace ui::qt
