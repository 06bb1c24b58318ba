#include "ui/qt/band_view.h"

#include <QHeaderView>
#include <QScrollBar>

namespace ui::qt {

BandView::BandView(QAbstractItemModel* model, QAbstractItemDelegate* delegate, QWidget* parent) : QTableView(parent) {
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
  updateGeometries();
  horizontalScrollBar()->setValue(horizontal);
  verticalScrollBar()->setValue(vertical);
}

}  // namespace ui::qt
