#include "ui/qt/grid_view.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>

#include "ui/qt/qt_text.h"

namespace ui::qt {

namespace {

// The label bands laid over the table: they show the same model, never take the
// focus and let the mouse through to the table beneath.
class BandView : public QTableView {
 public:
  BandView(QAbstractItemModel* model, QAbstractItemDelegate* delegate, QWidget* parent) : QTableView(parent) {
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

  // Shows the part of the table that the table itself shows at these scroll values.
  void follow(int horizontal, int vertical) {
    updateGeometries();
    horizontalScrollBar()->setValue(horizontal);
    verticalScrollBar()->setValue(vertical);
  }
};

BandView* Band(QTableView* view) { return static_cast<BandView*>(view); }

// Set on the cell editor while one of its keystrokes is being handled.
constexpr const char* kTypingProperty = "nodraTyping";

}  // namespace

GridDelegate::GridDelegate(StringGridModel& model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (!model_.isFixed(index.row(), index.column())) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  const QRect r = option.rect;
  const QPalette& palette = option.palette;
  painter->save();
  painter->fillRect(r, palette.color(QPalette::Active, QPalette::Button));
  painter->setPen(palette.color(QPalette::Active, QPalette::Light));
  painter->drawLine(r.topLeft(), r.topRight());
  painter->drawLine(r.topLeft(), r.bottomLeft());
  painter->setPen(palette.color(QPalette::Active, QPalette::Mid));
  painter->drawLine(r.bottomLeft(), r.bottomRight());
  painter->drawLine(r.topRight(), r.bottomRight());
  // Labels are bold when they fit so; a longer one keeps the normal weight
  // rather than lose its last letters.
  const QString text = index.data(Qt::DisplayRole).toString();
  const QRect textArea = r.adjusted(3, 0, -2, 0);
  QFont font = option.font;
  font.setBold(true);
  if (QFontMetrics(font).horizontalAdvance(text) > textArea.width()) font.setBold(false);
  painter->setFont(font);
  painter->setPen(palette.color(QPalette::Active, QPalette::ButtonText));
  painter->setClipRect(r);
  painter->drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
  painter->restore();
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  auto* editor = new QLineEdit(parent);
  editor->setFrame(false);
  editor->setMaxLength(int(StringGrid::kCellLimit));
  StringGrid* grid = &model_.grid();
  const int col = index.column(), row = index.row();
  QObject::connect(editor, &QLineEdit::textEdited, editor, [grid, col, row, editor](const QString& text) {
    editor->setProperty(kTypingProperty, true);
    grid->editCell(col, row, FromQt(text));
    editor->setProperty(kTypingProperty, false);
  });
  if (onEditorCreated) onEditorCreated(editor);
  return editor;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* line = static_cast<QLineEdit*>(editor);
  const QString text = index.data(Qt::EditRole).toString();
  if (line->text() == text) return;  // typing keeps its cursor
  line->setText(text);
  // The rule's answer to a keystroke is edited on from its end; any other text
  // set by code is selected, so that the next keystroke replaces it.
  if (!line->property(kTypingProperty).toBool()) line->selectAll();
}

GridView::GridView(StringGrid& grid, QWidget* parent)
    : QTableView(parent), grid_(grid), model_(new StringGridModel(grid, this)), delegate_(new GridDelegate(*model_, this)) {
  setModel(model_);
  setItemDelegate(delegate_);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
    h->setMinimumSectionSize(1);
    h->setSectionResizeMode(QHeaderView::Fixed);
    h->setHighlightSections(false);
  }
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setAutoScroll(true);
  viewport()->setMouseTracking(true);  // the sizing cursor over a label line

  topBand_ = new BandView(model_, delegate_, this);
  leftBand_ = new BandView(model_, delegate_, this);
  cornerBand_ = new BandView(model_, delegate_, this);
  moveLine_ = new QFrame(this);
  moveLine_->setAutoFillBackground(true);
  moveLine_->setBackgroundRole(QPalette::Highlight);
  moveLine_->setAttribute(Qt::WA_TransparentForMouseEvents);
  moveLine_->hide();

  delegate_->onEditorCreated = [this](QLineEdit* editor) { editorCreated(editor); };
  syncLayout();
  syncState();
}

void GridView::syncLayout() {
  model_->syncLayout();
  for (QTableView* view : {static_cast<QTableView*>(this), topBand_, leftBand_, cornerBand_}) applySectionSizes(*view);
  layoutBands();
  syncState();
}

void GridView::applySectionSizes(QTableView& view) const {
  // Uniform default sizes plus the few sections the grid sized otherwise: no
  // work per section beyond one comparison, whatever the counts.
  QHeaderView* columns = view.horizontalHeader();
  QHeaderView* rows = view.verticalHeader();
  if (columns->defaultSectionSize() != grid_.defaultColWidth()) columns->setDefaultSectionSize(grid_.defaultColWidth());
  if (rows->defaultSectionSize() != grid_.defaultRowHeight()) rows->setDefaultSectionSize(grid_.defaultRowHeight());
  for (int c = 0, n = model_->columnCount(); c < n; ++c)
    if (columns->sectionSize(c) != grid_.colWidth(c)) columns->resizeSection(c, grid_.colWidth(c));
  for (int r = 0, n = model_->rowCount(); r < n; ++r)
    if (rows->sectionSize(r) != grid_.rowHeight(r)) rows->resizeSection(r, grid_.rowHeight(r));
}

QModelIndex GridView::wantedCurrent() const {
  const int rows = model_->rowCount(), cols = model_->columnCount();
  const int fr = model_->fixedRows(), fc = model_->fixedCols();
  if (rows <= fr || cols <= fc) return {};
  return model_->index(std::clamp(grid_.row(), fr, rows - 1), std::clamp(grid_.col(), fc, cols - 1));
}

void GridView::syncState() {
  auto policy = [](bool on) { return on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff; };
  const ScrollBars bars = grid_.scrollBars();
  setHorizontalScrollBarPolicy(policy(bars == ScrollBars::Horizontal || bars == ScrollBars::Both));
  setVerticalScrollBarPolicy(policy(bars == ScrollBars::Vertical || bars == ScrollBars::Both));
  setShowGrid(grid_.hasOption(goVertLine) || grid_.hasOption(goHorzLine));
  // A grid only shown to the user (a solution) marks no current cell.
  setSelectionMode(grid_.hasOption(goEditing) ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);

  const QModelIndex want = wantedCurrent();
  if (want.isValid() && !syncing_) {
    syncing_ = true;
    if (want != currentIndex()) setCurrentIndex(want);
    // A current cell that fell on a label or outside the counts moved: the grid
    // learns where its editor is.
    if (want.column() != grid_.col() || want.row() != grid_.row()) grid_.setCurrent(want.column(), want.row());
    syncing_ = false;
  }
  placeEditor();
  viewport()->update();
  for (QTableView* band : {topBand_, leftBand_, cornerBand_}) band->viewport()->update();
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (current.isValid() && !syncing_ && (current.column() != grid_.col() || current.row() != grid_.row())) {
    syncing_ = true;
    grid_.setCurrent(current.column(), current.row());
    syncing_ = false;
  }
  placeEditor();
}

void GridView::placeEditor() {
  const QModelIndex want = currentIndex();
  const bool editable = want.isValid() && (model_->flags(want) & Qt::ItemIsEditable);
  if (editor_ && editable && QModelIndex(editorIndex_) == want) return;
  QWidget* focus = QApplication::focusWidget();
  const bool hadFocus = focus && (focus == this || isAncestorOf(focus));
  if (editorIndex_.isValid() && isPersistentEditorOpen(editorIndex_)) closePersistentEditor(editorIndex_);
  editor_ = nullptr;
  editorIndex_ = QPersistentModelIndex();
  if (!editable) return;
  editorIndex_ = want;
  openPersistentEditor(want);
  if (!editor_) return;
  editor_->selectAll();
  if (hadFocus) editor_->setFocus(Qt::OtherFocusReason);
}

void GridView::editorCreated(QLineEdit* editor) {
  editor_ = editor;
  editor->installEventFilter(this);
  QWidget::setTabOrder(this, editor);
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched == editor_)
    return editorKey(editor_, static_cast<QKeyEvent*>(event));
  return QTableView::eventFilter(watched, event);
}

bool GridView::editorKey(QLineEdit* editor, QKeyEvent* key) {
  if (key->modifiers() & ~Qt::KeypadModifier) return false;
  const int length = int(editor->text().size());
  const bool all = editor->hasSelectedText() && editor->selectedText().size() == length;
  const bool atStart = all || (!editor->hasSelectedText() && editor->cursorPosition() == 0);
  const bool atEnd = all || (!editor->hasSelectedText() && editor->cursorPosition() == length);
  const int page = std::max(1, viewport()->height() / std::max(1, grid_.defaultRowHeight()) - model_->fixedRows() - 1);
  switch (key->key()) {
    case Qt::Key_Up: moveCurrent(0, -1); return true;
    case Qt::Key_Down: moveCurrent(0, 1); return true;
    case Qt::Key_PageUp: moveCurrent(0, -page); return true;
    case Qt::Key_PageDown: moveCurrent(0, page); return true;
    case Qt::Key_Left:
      if (!atStart) return false;
      moveCurrent(-1, 0);
      return true;
    case Qt::Key_Right:
      if (!atEnd) return false;
      moveCurrent(1, 0);
      return true;
    default: return false;
  }
}

void GridView::moveCurrent(int dCol, int dRow) {
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return;
  const int rows = model_->rowCount(), cols = model_->columnCount();
  const int row = std::clamp(current.row() + dRow, model_->fixedRows(), rows - 1);
  const int col = std::clamp(current.column() + dCol, model_->fixedCols(), cols - 1);
  if (row != current.row() || col != current.column()) setCurrentIndex(model_->index(row, col));
}

void GridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  QTableView::scrollTo(index, hint);
  if (!index.isValid()) return;
  // The first rows (columns) shown lie under the label bands: a data cell there
  // is scrolled out from under them.
  const int fr = model_->fixedRows(), fc = model_->fixedCols();
  if (index.row() >= fr && index.row() < verticalScrollBar()->value() + fr)
    verticalScrollBar()->setValue(std::max(0, index.row() - fr));
  if (index.column() >= fc && index.column() < horizontalScrollBar()->value() + fc)
    horizontalScrollBar()->setValue(std::max(0, index.column() - fc));
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) grid_.dblClick();
}

int GridView::bandWidth() const {
  int width = 0;
  for (int c = 0; c < model_->fixedCols() && c < model_->columnCount(); ++c) width += columnWidth(c);
  return width;
}

int GridView::bandHeight() const {
  int height = 0;
  for (int r = 0; r < model_->fixedRows() && r < model_->rowCount(); ++r) height += rowHeight(r);
  return height;
}

namespace {
constexpr int kLineGrip = 3;  // pixels either side of a line where it can be dragged
}

int GridView::columnLineAt(QPoint point) const {
  if (!grid_.hasOption(goColSizing) || point.y() >= bandHeight()) return -1;
  const int labels = bandWidth();
  if (point.x() < labels + kLineGrip) {  // the label columns never scroll
    int edge = 0;
    for (int c = 0; c < model_->fixedCols(); ++c) {
      edge += columnWidth(c);
      if (std::abs(point.x() - edge) <= kLineGrip) return c;
    }
    return -1;
  }
  const int c = columnAt(point.x());
  if (c < 0) return -1;
  const int left = columnViewportPosition(c);
  if (std::abs(point.x() - (left + columnWidth(c))) <= kLineGrip) return c;
  if (c > 0 && left > labels && std::abs(point.x() - left) <= kLineGrip) return c - 1;
  return -1;
}

int GridView::rowLineAt(QPoint point) const {
  if (!grid_.hasOption(goRowSizing) || point.x() >= bandWidth()) return -1;
  const int labels = bandHeight();
  if (point.y() < labels + kLineGrip) {
    int edge = 0;
    for (int r = 0; r < model_->fixedRows(); ++r) {
      edge += rowHeight(r);
      if (std::abs(point.y() - edge) <= kLineGrip) return r;
    }
    return -1;
  }
  const int r = rowAt(point.y());
  if (r < 0) return -1;
  const int top = rowViewportPosition(r);
  if (std::abs(point.y() - (top + rowHeight(r))) <= kLineGrip) return r;
  if (r > 0 && top > labels && std::abs(point.y() - top) <= kLineGrip) return r - 1;
  return -1;
}

int GridView::movableRowAt(QPoint point) const {
  if (!grid_.hasOption(goRowMoving) || point.x() < 0 || point.x() >= bandWidth() || point.y() < bandHeight()) return -1;
  const int r = rowAt(point.y());
  return r >= model_->fixedRows() ? r : -1;
}

int GridView::rowMoveTarget(QPoint point) const {
  const int first = std::min(model_->rowCount() - 1, model_->fixedRows() + verticalScrollBar()->value());
  if (point.y() < bandHeight()) return first;
  const int r = rowAt(point.y());
  if (r < 0) return rowAt(viewport()->height() - 1) >= 0 ? rowAt(viewport()->height() - 1) : model_->rowCount() - 1;
  return std::max(r, model_->fixedRows());
}

void GridView::showMoveLine() {
  // Moved down, the row lands below the target; moved up, above it.
  const int y = rowViewportPosition(moveTo_) + (moveTo_ > moveFrom_ ? rowHeight(moveTo_) : 0);
  const QRect area = viewport()->geometry();
  moveLine_->setGeometry(area.x(), area.y() + std::clamp(y, 0, area.height()) - 1, area.width(), 2);
  moveLine_->setVisible(moveTo_ != moveFrom_);
  moveLine_->raise();
}

void GridView::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    if (int c = columnLineAt(at); c >= 0) {
      sizing_ = Sizing::Column;
      sizingIndex_ = c;
      sizingOrigin_ = at.x();
      sizingStart_ = columnWidth(c);
      return;
    }
    if (int r = rowLineAt(at); r >= 0) {
      sizing_ = Sizing::Row;
      sizingIndex_ = r;
      sizingOrigin_ = at.y();
      sizingStart_ = rowHeight(r);
      return;
    }
    if (int r = movableRowAt(at); r >= 0) {
      moving_ = true;
      moveFrom_ = moveTo_ = r;
      viewport()->setCursor(Qt::ClosedHandCursor);
      return;
    }
  }
  QTableView::mousePressEvent(event);
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (sizing_ == Sizing::Column) {
    grid_.setColWidth(sizingIndex_, std::max(1, sizingStart_ + at.x() - sizingOrigin_));
    return;
  }
  if (sizing_ == Sizing::Row) {
    grid_.setRowHeight(sizingIndex_, std::max(1, sizingStart_ + at.y() - sizingOrigin_));
    return;
  }
  if (moving_) {
    // Dragged past the labels or the bottom edge, the rows scroll one at a time.
    QScrollBar* bar = verticalScrollBar();
    if (at.y() < bandHeight()) bar->setValue(bar->value() - 1);
    else if (at.y() >= viewport()->height()) bar->setValue(bar->value() + 1);
    moveTo_ = rowMoveTarget(at);
    showMoveLine();
    return;
  }
  if (event->buttons() == Qt::NoButton) {
    if (columnLineAt(at) >= 0) viewport()->setCursor(Qt::SplitHCursor);
    else if (rowLineAt(at) >= 0) viewport()->setCursor(Qt::SplitVCursor);
    else viewport()->unsetCursor();
  }
  QTableView::mouseMoveEvent(event);
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
  if (sizing_ != Sizing::None) {
    sizing_ = Sizing::None;
    return;
  }
  if (moving_) {
    moving_ = false;
    moveLine_->hide();
    viewport()->unsetCursor();
    const int to = rowMoveTarget(event->position().toPoint());
    if (to != moveFrom_) grid_.moveRow(moveFrom_, to);
    return;
  }
  QTableView::mouseReleaseEvent(event);
}

void GridView::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  if (!editor_) return;
  if (event->reason() == Qt::BacktabFocusReason) focusNextPrevChild(false);
  else editor_->setFocus(event->reason());
}

void GridView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  layoutBands();
}

void GridView::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
  layoutBands();
}

void GridView::layoutBands() {
  const QRect area = viewport()->geometry();
  const int bandHeight = std::min(this->bandHeight(), area.height());
  const int bandWidth = std::min(this->bandWidth(), area.width());
  const int h = horizontalScrollBar()->value(), v = verticalScrollBar()->value();

  topBand_->setVisible(bandHeight > 0);
  topBand_->setGeometry(area.x(), area.y(), area.width(), bandHeight);
  leftBand_->setVisible(bandWidth > 0);
  leftBand_->setGeometry(area.x(), area.y(), bandWidth, area.height());
  cornerBand_->setVisible(bandHeight > 0 && bandWidth > 0);
  cornerBand_->setGeometry(area.x(), area.y(), bandWidth, bandHeight);
  Band(topBand_)->follow(h, 0);
  Band(leftBand_)->follow(0, v);
  Band(cornerBand_)->follow(0, 0);
  cornerBand_->raise();
}

}  // namespace ui::qt
