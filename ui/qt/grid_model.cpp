/*
 * Serves a StringGrid's cells to Qt views, reading the text live from the grid but keeping its own
 * copy of the counts. The copies change only in syncLayout, between the signals Qt needs, so the
 * views never meet a row or column they were not told of. Text changes gather in cellChanged and
 * go out together in announceChanges, which drops whatever lies outside the copied counts.
 */
#include "ui/qt/grid_model.h"

#include <QFont>
#include <algorithm>

#include "ui/qt/once_after_event.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

StringGridModel::StringGridModel(StringGrid& grid, QObject* parent)
    : QAbstractTableModel(parent),
      grid_(grid),
      rows_(grid.rowCount()),
      cols_(grid.colCount()),
      fixedRows_(grid.fixedRows()),
      fixedCols_(grid.fixedCols()) {}

int StringGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
int StringGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return ToQt(grid_.cell(index.column(), index.row()));
    case Qt::ToolTipRole: return grid_.hint().empty() ? QVariant() : QVariant(ToQt(grid_.hint()));
    default: return {};
  }
}

// Label cells get no flags, so they cannot be selected or edited; GridView::placeEditor goes by
// ItemIsEditable to decide whether a cell gets an editor.
Qt::ItemFlags StringGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid() || isFixed(index.row(), index.column())) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (grid_.hasOption(goEditing)) f |= Qt::ItemIsEditable;
  return f;
}

// Rows and columns come and go at the end: going from 5 rows to 8 inserts 5 to 7, and going back
// removes 5 to 7. Each copy must change between the begin and end calls, or the views would see a
// count that contradicts the signal.
bool StringGridModel::syncLayout() {
  const int rows = grid_.rowCount(), cols = grid_.colCount();
  const bool reshaped =
      rows != rows_ || cols != cols_ || fixedRows_ != grid_.fixedRows() || fixedCols_ != grid_.fixedCols();
  if (rows > rows_) {
    beginInsertRows({}, rows_, rows - 1);
    rows_ = rows;
    endInsertRows();
  } else if (rows < rows_) {
    beginRemoveRows({}, rows, rows_ - 1);
    rows_ = rows;
    endRemoveRows();
  }
  if (cols > cols_) {
    beginInsertColumns({}, cols_, cols - 1);
    cols_ = cols;
    endInsertColumns();
  } else if (cols < cols_) {
    beginRemoveColumns({}, cols, cols_ - 1);
    cols_ = cols;
    endRemoveColumns();
  }
  // A cell that turns into a label, or stops being one, changes its flags and look but not its
  // text, so the whole table is announced.
  if (fixedRows_ != grid_.fixedRows() || fixedCols_ != grid_.fixedCols()) {
    fixedRows_ = grid_.fixedRows();
    fixedCols_ = grid_.fixedCols();
    if (rows_ > 0 && cols_ > 0) Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
  }
  return reshaped;
}

namespace {
// Up to this many changed cells are announced one by one.
constexpr std::size_t kSeparateCells = 8;
}  // namespace

void StringGridModel::cellChanged(int col, int row) {
  // Checked against the counts when announced: a command may change them after
  // the cell (the view follows them when the command ends).
  if (col < 0 || row < 0) return;
  // A command writes thousands of cells: each costs a few comparisons here.
  if (!pending_.contains(col, row)) pending_ |= QRect(col, row, 1, 1);
  const QPoint cell(col, row);
  // The list stops growing at nine entries, one past the limit: the ninth is what tells
  // announceChanges to send the bounding rectangle instead.
  if (pendingCells_.size() <= kSeparateCells &&
      std::find(pendingCells_.begin(), pendingCells_.end(), cell) == pendingCells_.end())
    pendingCells_.push_back(cell);
  OnceAfterEvent(this, &StringGridModel::announcing_, &StringGridModel::announceChanges);
}

void StringGridModel::announceChanges() {
  const QRect changed = pending_ & QRect(0, 0, cols_, rows_);  // the cells the views know of
  // Both records are emptied before a signal goes out, so a cell changed by a receiver starts a
  // fresh collection.
  std::vector<QPoint> cells;
  cells.swap(pendingCells_);
  pending_ = QRect();
  if (changed.isEmpty()) return;
  const QList<int> roles{Qt::DisplayRole, Qt::EditRole};
  if (cells.size() > kSeparateCells) {
    Q_EMIT dataChanged(index(changed.top(), changed.left()), index(changed.bottom(), changed.right()), roles);
    return;
  }
  for (QPoint cell : cells)
    if (changed.contains(cell)) Q_EMIT dataChanged(index(cell.y(), cell.x()), index(cell.y(), cell.x()), roles);
}

}  // namespace ui::qt
