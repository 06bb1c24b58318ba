/*
 * Sets up a table view as a passive overlay: no headers, scroll bars, focus, selection or editing.
 * Its scroll position comes from follow, and its repaints are limited to changes that touch its
 * labels.
 */
#include "ui/qt/band_view.h"

#include <QHeaderView>
#include <QScrollBar>

#include "ui/qt/grid_model.h"

namespace ui::qt {

BandView::BandView(StringGridModel* model, QAbstractItemDelegate* delegate, Part part, QWidget* parent)
    : QTableView(parent), model_(model), part_(part) {
  setModel(model);
  setItemDelegate(delegate);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
    h->setMinimumSectionSize(1);
    h->setSectionResizeMode(QHeaderView::Fixed);
  }
  setFocusPolicy(Qt::NoFocus);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setWordWrap(false);
  hide();
}

void BandView::follow(int horizontal, int vertical) {
  // Brings the scroll bar ranges up to date first, because setValue clamps to the current range
  // and would otherwise stop short after a size change.
  updateGeometries();
  horizontalScrollBar()->setValue(horizontal);
  verticalScrollBar()->setValue(vertical);
}

void BandView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
  const bool labelRows = topLeft.row() < model_->fixedRows();
  const bool labelCols = topLeft.column() < model_->fixedCols();
  // Labels come first, so the top left cell of the change is enough: with one fixed row and
  // column, a change starting at row 0, column 3 concerns Top only.
  const bool shown = part_ == Part::Top ? labelRows : part_ == Part::Left ? labelCols : labelRows && labelCols;
  if (shown) QTableView::dataChanged(topLeft, bottomRight, roles);
}

}  // namespace ui::qt
