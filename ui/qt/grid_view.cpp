/*
 * Shows a StringGrid as a scrolling Qt table whose label rows and columns stay in place, painted
 * by three bands laid over the table. The grid holds the sizes, options and current cell;
 * syncLayout and syncState copy them into Qt, and what the user does goes back through calls on
 * the grid. A line edit stays open on the current cell while it is editable, and its keys and
 * mouse events pass through eventFilter first. Counts must be synced before sizes, and sizes
 * before bands and scrolling, since each step reads the one before.
 */
#include "ui/qt/grid_view.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cstdlib>

#include "ui/dispatcher.h"
#include "ui/qt/band_view.h"
#include "ui/qt/editor_menu.h"
#include "ui/qt/grid_delegate.h"
#include "ui/qt/once_after_event.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

GridView::GridView(StringGrid& grid, QWidget* parent)
    : QTableView(parent),
      grid_(grid),
      model_(new StringGridModel(grid, this)),
      delegate_(new GridDelegate(*model_, this)) {
  setModel(model_);
  setItemDelegate(delegate_);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
    // Qt's own minimum would widen narrow sections; with 1, the sizes the grid gives, and a drag
    // down to one pixel, take effect as they are.
    h->setMinimumSectionSize(1);
    h->setSectionResizeMode(QHeaderView::Fixed);
    h->setHighlightSections(false);
  }
  // No click or key opens an editor through Qt: placeEditor opens one itself and keeps it on the
  // current cell.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the grid instead of walking its cells.
  setTabKeyNavigation(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setAutoScroll(true);
  viewport()->setMouseTracking(true);  // the sizing cursor over a label line

  topBand_ = new BandView(model_, delegate_, BandView::Part::Top, this);
  leftBand_ = new BandView(model_, delegate_, BandView::Part::Left, this);
  cornerBand_ = new BandView(model_, delegate_, BandView::Part::Corner, this);
  moveLine_ = new QFrame(this);
  moveLine_->setAutoFillBackground(true);
  moveLine_->setBackgroundRole(QPalette::Highlight);
  moveLine_->setAttribute(Qt::WA_TransparentForMouseEvents);
  moveLine_->hide();
  noticeTimer_ = new QTimer(this);
  noticeTimer_->setSingleShot(true);
  connect(noticeTimer_, &QTimer::timeout, this, [this] {
    if (notice_) notice_->hide();
  });

  // Must be set before the first sync, which already opens an editor: without the callback editor_
  // would stay null and the editor would get no event filter.
  delegate_->onEditorCreated = [this](QLineEdit* editor) { editorCreated(editor); };
  syncLayout();
  syncState();
}

// Brings counts, sizes, bands, state and scroll position in line with the grid, in that order.
// Calling it when nothing changed is cheap.
void GridView::syncLayout() {
  layoutPending_ = false;
  // A grid whose counts and sizes stayed as they were keeps its geometry: nothing
  // is laid out again, so nothing is repainted.
  bool reshaped = model_->syncLayout();
  // The call stands left of the || so that it runs even when the counts changed; the other way
  // round, new sections would keep the wrong sizes.
  reshaped = applySectionSizes(*this) || reshaped;
  if (reshaped) {
    for (BandView* band : bands()) applySectionSizes(*band);
    layoutBands();
  }
  // The current cell has to be right before settleScroll, which scrolls to it.
  syncState();
  settleScroll(reshaped);
}

void GridView::syncLayoutLater() { syncLater(layoutPending_); }
void GridView::syncStateLater() { syncLater(statePending_); }

// Layout and state requests share one scheduled call, and the flags remember which kinds were
// asked for. When both were, syncPending runs only syncLayout, which syncs the state too.
void GridView::syncLater(bool& pending) {
  pending = true;
  OnceAfterEvent(this, &GridView::syncScheduled_, &GridView::syncPending);
}

void GridView::syncPending() {
  if (layoutPending_)
    syncLayout();  // the state with it
  else if (statePending_)
    syncState();
}

void GridView::settleScroll(bool reshaped) {
  // The view scrolls only as far as the current cell needs: from the first data
  // column and row, so none is left hidden after the counts or the size change.
  if (reshaped) updateGeometries();
  // Noted before the bars go back to 0, because that reset may hide a current cell that was in
  // sight.
  const bool scrolled = horizontalScrollBar()->value() != 0 || verticalScrollBar()->value() != 0;
  horizontalScrollBar()->setValue(0);
  verticalScrollBar()->setValue(0);
  // Scrolling to a cell repaints it, even one already in sight.
  const QModelIndex current = currentIndex();
  if (current.isValid() && (reshaped || scrolled || !inSight(current))) scrollTo(current);
}

// A cell counts as in sight only when the whole of it is inside the viewport and clear of the
// label bands. With label columns 40 pixels wide, a cell starting at x = 30 is partly covered and
// so is not in sight.
bool GridView::inSight(const QModelIndex& index) const {
  const QRect cell = visualRect(index);
  return viewport()->rect().contains(cell) && cell.left() >= bandExtent(Qt::Horizontal) &&
         cell.top() >= bandExtent(Qt::Vertical);
}

// Works on this table and on the bands alike, so that their sections line up. Returns true when a
// size had to change, which is what makes syncLayout lay the bands out again.
bool GridView::applySectionSizes(QTableView& view) const {
  // Uniform default sizes plus the few sections the grid sized otherwise: no
  // work per section beyond one comparison, whatever the counts.
  QHeaderView* columns = view.horizontalHeader();
  QHeaderView* rows = view.verticalHeader();
  bool changed = false;
  auto resize = [&changed](QHeaderView* header, int section, int size) {
    if (header->sectionSize(section) == size) return;
    header->resizeSection(section, size);
    changed = true;
  };
  // The default goes first, because setting it can resize sections that have a size of their own;
  // the loops below put those back.
  if (columns->defaultSectionSize() != grid_.defaultColWidth()) {
    columns->setDefaultSectionSize(grid_.defaultColWidth());
    changed = true;
  }
  if (rows->defaultSectionSize() != grid_.defaultRowHeight()) {
    rows->setDefaultSectionSize(grid_.defaultRowHeight());
    changed = true;
  }
  for (int c = 0, n = model_->columnCount(); c < n; ++c) resize(columns, c, grid_.colWidth(c));
  for (int r = 0, n = model_->rowCount(); r < n; ++r) resize(rows, r, grid_.rowHeight(r));
  return changed;
}

// The grid's current cell moved to the nearest data cell: with 5 rows of which 1 is a label, row 0
// becomes 1 and row 9 becomes 4. A grid of labels alone has no such cell and gives an invalid
// index; that check also keeps the bounds of std::clamp in order.
QModelIndex GridView::wantedCurrent() const {
  const int rows = model_->rowCount(), cols = model_->columnCount();
  const int fr = model_->fixedRows(), fc = model_->fixedCols();
  if (rows <= fr || cols <= fc) return {};
  return model_->index(std::clamp(grid_.row(), fr, rows - 1), std::clamp(grid_.col(), fc, cols - 1));
}

void GridView::syncState() {
  auto policy = [](bool on) { return on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff; };
  const ScrollBars bars = grid_.scrollBars();
  // Setting a policy lays the scroll bars out again (and repaints them), even an
  // unchanged one.
  const Qt::ScrollBarPolicy across = policy(bars == ScrollBars::Horizontal || bars == ScrollBars::Both);
  const Qt::ScrollBarPolicy down = policy(bars == ScrollBars::Vertical || bars == ScrollBars::Both);
  if (horizontalScrollBarPolicy() != across) setHorizontalScrollBarPolicy(across);
  if (verticalScrollBarPolicy() != down) setVerticalScrollBarPolicy(down);
  // Qt has one switch for both directions of lines, so either option turns it on.
  setShowGrid(grid_.hasOption(goVertLine) || grid_.hasOption(goHorzLine));
  // Blocks of cells are selected for copying, in a solution grid too.
  const SelectionMode selection = grid_.hasOption(goRangeSelect) ? ContiguousSelection : SingleSelection;
  if (selectionMode() != selection) setSelectionMode(selection);

  const QModelIndex want = wantedCurrent();
  // Moving the current index calls currentChanged at once. With syncing_ set, that call does not
  // write the cell back to the grid, and a nested syncState does not start over.
  if (want.isValid() && !syncing_) {
    syncing_ = true;
    // The current cell set by code selects nothing: a grid only shown to the user
    // (a solution) marks no current cell.
    if (want != currentIndex()) selectionModel()->setCurrentIndex(want, QItemSelectionModel::Clear);
    // A current cell that fell on a label or outside the counts moved: the grid
    // learns where its editor is.
    if (want.column() != grid_.col() || want.row() != grid_.row()) grid_.setCurrent(want.column(), want.row());
    syncing_ = false;
  }
  // Qt repaints what these changes touch; the cells repaint as the model
  // announces them, so nothing more is repainted here.
  placeEditor();
}

// The user's moves reach the grid here, while moves made by syncState are held back by syncing_.
// Either way the editor follows to the new cell.
void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  // A move that extendSelection did not make ends the block, so the next Shift and arrow starts
  // from the new current cell.
  if (!extending_) anchor_ = QPersistentModelIndex();
  if (notice_ && current != previous) notice_->hide();  // it spoke of the cell left
  if (current.isValid() && !syncing_ && (current.column() != grid_.col() || current.row() != grid_.row())) {
    syncing_ = true;
    grid_.setCurrent(current.column(), current.row());
    syncing_ = false;
  }
  placeEditor();
}

// Keeps at most one editor, on the current cell, and none when that cell is missing or read-only.
void GridView::placeEditor() {
  const QModelIndex want = currentIndex();
  const bool editable = want.isValid() && (model_->flags(want) & Qt::ItemIsEditable);
  // The same cell keeps its editor, and with it the text cursor and the selected text; without
  // this test each syncState would reset them.
  if (editor_ && editable && QModelIndex(editorIndex_) == want) return;
  // Asked before the old editor closes, since closing it takes the focus away from it. The new
  // editor takes the focus only if the grid or something inside it had it.
  QWidget* focus = QApplication::focusWidget();
  const bool hadFocus = focus && (focus == this || isAncestorOf(focus));
  if (editorIndex_.isValid() && isPersistentEditorOpen(editorIndex_)) closePersistentEditor(editorIndex_);
  // Cleared before opening: openPersistentEditor sets it again through editorCreated, so a null
  // afterwards means that no line edit was made.
  editor_ = nullptr;
  editorIndex_ = QPersistentModelIndex();
  if (!editable) return;
  editorIndex_ = want;
  openPersistentEditor(want);
  if (!editor_) return;
  // With the whole text selected, typing replaces it, and editorKey lets the arrows leave the cell
  // or extend a block at once.
  editor_->selectAll();
  if (hadFocus) editor_->setFocus(Qt::OtherFocusReason);
}

// Runs inside openPersistentEditor, before placeEditor goes on, by way of the delegate's
// onEditorCreated.
void GridView::editorCreated(QLineEdit* editor) {
  editor_ = editor;
  editor->installEventFilter(this);
  editor->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(editor, &QLineEdit::customContextMenuRequested, this,
          [this, editor](QPoint at) { showContextMenu(editor->mapToGlobal(at), editor); });
  // Puts the editor right after the grid in the Tab order; focusInEvent depends on this for
  // Shift+Tab.
  QWidget::setTabOrder(this, editor);
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editor_) {
    switch (event->type()) {
      case QEvent::KeyPress: return editorKey(editor_, static_cast<QKeyEvent*>(event));
      // Focus back in the editor, however it got there, ends the state in which a clicked heading
      // holds the keys.
      case QEvent::FocusIn: editorAway_ = false; break;
      case QEvent::MouseButtonPress:
        // Only noted, not consumed: the line edit still gets the press and places its cursor.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) dragFrom_ = editorIndex_;
        break;
      case QEvent::MouseMove: {
        // Dragged out of the editor's cell, the mouse selects cells, not text.
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!(mouse->buttons() & Qt::LeftButton) || !dragFrom_.isValid()) break;
        // The mouse position is in the editor's coordinates, while indexAt wants the viewport's.
        const QPoint at = editor_->mapTo(viewport(), mouse->position().toPoint());
        const QModelIndex under = indexAt(at);
        // Inside its own cell the drag goes on selecting text. Once a block is selected, coming
        // back to the cell shrinks the block instead of returning to the text.
        if (under == QModelIndex(dragFrom_) && selectionModel()->selectedIndexes().size() <= 1) break;
        editor_->deselect();
        dragSelectTo(at);
        return true;
      }
      case QEvent::MouseButtonRelease: dragFrom_ = QPersistentModelIndex(); break;
      default: break;
    }
  }
  return QTableView::eventFilter(watched, event);
}

// True means the key is used up; false leaves it to the line edit. Moves between cells go through
// the grid or moveCurrent, and these replace the editor, so nothing here may touch it after such a
// call.
bool GridView::editorKey(QLineEdit* editor, QKeyEvent* key) {
  // Keys of the numeric pad carry an extra modifier; without dropping it they would fail the
  // comparisons below.
  const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
  if (key->matches(QKeySequence::Paste)) return pasteClipboard();
  if (key->key() == Qt::Key_Insert && modifiers == Qt::ControlModifier) {
    copySelection();
    return true;
  }
  const int length = int(editor->text().size());
  // False for an empty text, which has nothing selected; that is why the tests below also accept a
  // length of 0 or a cursor at either end.
  const bool all = editor->hasSelectedText() && editor->selectedText().size() == length;
  if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && (modifiers & ~Qt::ShiftModifier) == 0) {
    grid_.moveToNextCell(modifiers == Qt::ShiftModifier);
    return true;
  }
  // With the whole text selected, Shift and an arrow select a block of cells.
  if (modifiers == Qt::ShiftModifier && (all || length == 0)) {
    switch (key->key()) {
      case Qt::Key_Up: extendSelection(0, -1); return true;
      case Qt::Key_Down: extendSelection(0, 1); return true;
      case Qt::Key_Left: extendSelection(-1, 0); return true;
      case Qt::Key_Right: extendSelection(1, 0); return true;
      default: return false;
    }
  }
  // Other combinations, such as Ctrl with an arrow to jump a word, stay with the line edit.
  if (modifiers) return false;
  // Left and Right leave the cell only from the ends of its text. In "abc" with the cursor after
  // the c, Right goes to the next cell; with the cursor after the a, it moves within the text.
  const bool atStart = all || (!editor->hasSelectedText() && editor->cursorPosition() == 0);
  const bool atEnd = all || (!editor->hasSelectedText() && editor->cursorPosition() == length);
  // A page is the rows that fit, less the labels and one row kept for overlap: 200 pixels at 20 a
  // row with 1 label row gives 10 - 1 - 1 = 8. The inner max avoids a division by zero, the outer
  // one keeps the step at one row or more.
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

// True when the paste is dealt with, false when the caller should let the editor paste the text
// itself.
bool GridView::pasteClipboard() {
  const QString text = QGuiApplication::clipboard()->text();
  // One cell's text goes into the editor as any paste does; a block (TABs or line
  // ends) is the grid's.
  if (!text.contains(QLatin1Char('\t')) && !text.contains(QLatin1Char('\n'))) return false;
  // In a read-only grid a block is dropped, yet still counts as dealt with, so no other handler
  // tries it.
  if (!grid_.hasOption(goEditing)) return true;
  // The block starts at the grid's current cell, not at the corner of the selection.
  grid_.pasteBlock(grid_.col(), grid_.row(), FromQt(text));
  return true;
}

// The selection as a rectangle, x for columns and y for rows. It falls back on the current cell,
// because syncState makes a cell current without selecting it; it is empty only when there is
// neither.
QRect GridView::selectedBlock() const {
  QRect block;
  for (const QModelIndex& index : selectionModel()->selectedIndexes())
    block |= QRect(index.column(), index.row(), 1, 1);
  const QModelIndex current = currentIndex();
  if (block.isEmpty() && current.isValid()) block = QRect(current.column(), current.row(), 1, 1);
  return block;
}

void GridView::copySelection() {
  const QRect block = selectedBlock();
  if (block.isEmpty()) return;
  // QRect's right and bottom are the last column and row themselves: columns 2 to 4 have left 2,
  // width 3 and right 4.
  QGuiApplication::clipboard()->setText(
      ToQt(grid_.blockText(block.left(), block.top(), block.right(), block.bottom())));
}

// Moves the current cell and selects everything between it and the anchor, which stays put. From
// row 3, two steps down select rows 3 to 5, and one step up then leaves 3 to 4.
void GridView::extendSelection(int dCol, int dRow) {
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return;
  if (!anchor_.isValid()) anchor_ = current;
  const QModelIndex anchor = anchor_;
  const int row = std::clamp(current.row() + dRow, model_->fixedRows(), model_->rowCount() - 1);
  const int col = std::clamp(current.column() + dCol, model_->fixedCols(), model_->columnCount() - 1);
  // Without this flag currentChanged would drop the anchor, and each step would start a new block.
  extending_ = true;
  // NoUpdate moves only the current cell; the select call below replaces the whole selection in
  // one go.
  selectionModel()->setCurrentIndex(model_->index(row, col), QItemSelectionModel::NoUpdate);
  extending_ = false;
  selectionModel()->select(QItemSelection(anchor, model_->index(row, col)), QItemSelectionModel::ClearAndSelect);
}

// Steps stop at the edges of the data cells: a page of 8 down from row 95 of 100 ends on row 99.
// At the edge itself nothing is set, so the editor keeps its state.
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
  // The scroll bar counts rows, so at value v the first v + fr rows are scrolled off or covered.
  // With 1 label row and value 5, row 5 lies under the band; value 4 puts row 4 there and shows
  // row 5 just below it.
  if (index.row() >= fr && index.row() < verticalScrollBar()->value() + fr)
    verticalScrollBar()->setValue(std::max(0, index.row() - fr));
  if (index.column() >= fc && index.column() < horizontalScrollBar()->value() + fc)
    horizontalScrollBar()->setValue(std::max(0, index.column() - fc));
}

// Keys arrive here when the table itself has the focus, as after a click on a heading; otherwise
// the editor gets them first and editorKey decides.
void GridView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Insert && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
    copySelection();
    return;
  }
  if (editorAway_ && editor_) {
    switch (event->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
      case Qt::Key_Home:
      case Qt::Key_End:
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // The keys that move between cells start from the current cell again.
        resumeEditing();
        // Sent on to the editor, the key passes through eventFilter to editorKey. resumeEditing
        // has just selected the whole text, so Left and Right move to the next cell at once.
        QCoreApplication::sendEvent(editor_, event);
        return;
      default: break;
    }
    const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (!event->text().isEmpty() && event->text().at(0).isPrint() && !(event->modifiers() & commands)) {
      // Typed on a heading: nothing is written, and the grid says so again.
      grid_.clickHeading(grid_.noticeCol(), grid_.noticeRow());
      return;
    }
  }
  // Text for a single cell makes pasteClipboard return false and goes on to the table's own
  // handling.
  if (event->matches(QKeySequence::Paste) && pasteClipboard()) return;
  QTableView::keyPressEvent(event);
}

bool GridView::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    // A label shortened to fit its cell shows whole in a tooltip. The label bands
    // lie over the table: the band under the point says which label is there.
    auto* help = static_cast<QHelpEvent*>(event);
    const QPoint at = help->pos();
    const bool labelRows = at.y() < bandExtent(Qt::Vertical), labelCols = at.x() < bandExtent(Qt::Horizontal);
    QTableView* shown = this;
    // The bands start at the viewport's top left corner, so the same point serves for the table
    // and for each of them.
    if (labelRows || labelCols) shown = labelRows && labelCols ? cornerBand_ : labelRows ? topBand_ : leftBand_;
    const QModelIndex index = shown->indexAt(at);
    if (index.isValid() && model_->isFixed(index.row(), index.column())) {
      // headingElided measures with this option: the font and the cell's rectangle have to be
      // those the label is painted with.
      QStyleOptionViewItem option;
      option.initFrom(this);
      option.font = font();
      option.rect = shown->visualRect(index);
      if (delegate_->headingElided(option, index)) {
        QToolTip::showText(help->globalPos(), index.data(Qt::DisplayRole).toString(), viewport());
        return true;
      }
    }
  }
  return QTableView::viewportEvent(event);
}

void GridView::contextMenuEvent(QContextMenuEvent* event) { showContextMenu(event->globalPos(), nullptr); }

void GridView::showContextMenu(QPoint globalPos, QLineEdit* editor) {
  // The editor's own menu (its Copiar and Pegar work on blocks of cells too), or
  // the grid's for the cells around it.
  QMenu* menu = editor ? editor->createStandardContextMenu() : new QMenu(this);
  // popup returns while the menu is still open, so the menu has to delete itself when it closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  DropOwnUndo(*menu);
  QAction* copy = editor ? StandardAction(*menu, QKeySequence::Copy) : nullptr;
  QAction* paste = editor ? StandardAction(*menu, QKeySequence::Paste) : nullptr;
  if (!editor) {
    copy = menu->addAction(QStringLiteral("&Copiar"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    if (grid_.hasOption(goEditing)) {
      paste = menu->addAction(QStringLiteral("&Pegar"));
      paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    }
  }
  const QRect block = selectedBlock();
  const bool severalCells = block.width() * block.height() > 1;
  // The editor's own copy stays only when text is selected in it and no more than one cell is. In
  // the other cases the entry copies cells.
  if (copy && (!editor || severalCells || !editor->hasSelectedText())) {
    // Cuts the line edit's own slot first; otherwise one click would run both copies.
    disconnect(copy, &QAction::triggered, nullptr, nullptr);
    copy->setEnabled(!block.isEmpty());
    connect(copy, &QAction::triggered, this, [this] { copySelection(); });
  }
  if (paste) {
    disconnect(paste, &QAction::triggered, nullptr, nullptr);
    paste->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    // The editor can be closed while the menu is open, so it is held by a QPointer and tested
    // before use. It pastes itself only when pasteClipboard leaves the text to it.
    connect(paste, &QAction::triggered, this, [this, editor = QPointer<QLineEdit>(editor)] {
      if (!pasteClipboard() && editor) editor->paste();
    });
  }
  menu->popup(globalPos);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) grid_.dblClick();
}

QHeaderView* GridView::sections(Qt::Orientation orientation) const {
  return orientation == Qt::Horizontal ? horizontalHeader() : verticalHeader();
}

int GridView::fixedCount(Qt::Orientation orientation) const {
  return orientation == Qt::Horizontal ? model_->fixedCols() : model_->fixedRows();
}

// The pixels taken by the label columns (Horizontal) or label rows (Vertical): label columns of 30
// and 50 give 80. The header's count is checked too, so a header with fewer sections than labels
// is not read past its end.
int GridView::bandExtent(Qt::Orientation orientation) const {
  const QHeaderView* header = sections(orientation);
  int extent = 0;
  for (int i = 0; i < fixedCount(orientation) && i < header->count(); ++i) extent += header->sectionSize(i);
  return extent;
}

namespace {

constexpr int kLineGrip = 3;  // pixels either side of a line where it can be dragged

Qt::Orientation Across(Qt::Orientation orientation) {
  return orientation == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal;
}

int Along(Qt::Orientation orientation, QPoint point) { return orientation == Qt::Horizontal ? point.x() : point.y(); }

}  // namespace

// The section whose far edge can be dragged at this point, or -1. Column lines are caught only
// over the label rows and row lines only over the label columns, which is what the test across the
// direction is for.
int GridView::lineAt(Qt::Orientation orientation, QPoint point) const {
  const GridOption sizing = orientation == Qt::Horizontal ? goColSizing : goRowSizing;
  if (!grid_.hasOption(sizing) || Along(Across(orientation), point) >= bandExtent(Across(orientation))) return -1;
  const QHeaderView* header = sections(orientation);
  const int along = Along(orientation, point);
  const int labels = bandExtent(orientation);
  // Edges here are added up from 0, because the header's positions shift with scrolling while the
  // bands stay where they are.
  if (along < labels + kLineGrip) {  // the label sections never scroll
    int edge = 0;
    for (int i = 0; i < fixedCount(orientation); ++i) {
      edge += header->sectionSize(i);
      if (std::abs(along - edge) <= kLineGrip) return i;
    }
    return -1;
  }
  const int i = header->logicalIndexAt(along);
  if (i < 0) return -1;
  const int start = header->sectionViewportPosition(i);
  if (std::abs(along - (start + header->sectionSize(i))) <= kLineGrip) return i;
  // Just past a line the point is already in the next section. If column 3 runs from 100 to 160, x
  // = 158 sizes column 3 and x = 102 sizes column 2. A section that starts at the labels is left
  // out, as the one before it is hidden.
  if (i > 0 && start > labels && std::abs(along - start) <= kLineGrip) return i - 1;
  return -1;
}

// Rows are dragged by their label cells; label rows themselves cannot be picked up.
int GridView::movableRowAt(QPoint point) const {
  if (!grid_.hasOption(goRowMoving) || point.x() < 0 || point.x() >= bandExtent(Qt::Horizontal) ||
      point.y() < bandExtent(Qt::Vertical))
    return -1;
  const int r = rowAt(point.y());
  return r >= model_->fixedRows() ? r : -1;
}

int GridView::rowMoveTarget(QPoint point) const {
  // The first data row in sight: the scroll value counts the rows hidden before it.
  const int first = std::min(model_->rowCount() - 1, model_->fixedRows() + verticalScrollBar()->value());
  if (point.y() < bandExtent(Qt::Vertical)) return first;
  const int r = rowAt(point.y());
  // Below the last row, the target is the last row in sight if rows fill the viewport, otherwise
  // the grid's last row.
  if (r < 0) return rowAt(viewport()->height() - 1) >= 0 ? rowAt(viewport()->height() - 1) : model_->rowCount() - 1;
  return std::max(r, model_->fixedRows());
}

void GridView::showMoveLine() {
  // Moved down, the row lands below the target; moved up, above it.
  const int y = rowViewportPosition(moveTo_) + (moveTo_ > moveFrom_ ? rowHeight(moveTo_) : 0);
  const QRect area = viewport()->geometry();
  // The line is a child of the view, not of the viewport, so the viewport's offset is added. The 1
  // taken off centres its two pixels on the edge between the rows.
  moveLine_->setGeometry(area.x(), area.y() + std::clamp(y, 0, area.height()) - 1, area.width(), 2);
  moveLine_->setVisible(moveTo_ != moveFrom_);
  moveLine_->raise();
}

void GridView::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    // Lines, movable rows and headings all lie on the labels, so the order decides: a press within
    // reach of a line sizes, and only then may it pick up a row or count as a heading click.
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical})
      if (int i = lineAt(orientation, at); i >= 0) {
        sizing_ = orientation;
        sizingIndex_ = i;
        sizingOrigin_ = Along(orientation, at);
        sizingStart_ = sections(orientation)->sectionSize(i);
        return;
      }
    if (int r = movableRowAt(at); r >= 0) {
      moving_ = true;
      // With start and target equal, a release without movement is recognised as a click.
      moveFrom_ = moveTo_ = r;
      viewport()->setCursor(Qt::ClosedHandCursor);
      return;
    }
    if (const QModelIndex heading = headingAt(at); heading.isValid()) {
      headingPressed(heading);
      return;
    }
  }
  QTableView::mousePressEvent(event);
  const QModelIndex pressed = indexAt(at);
  // Set after the table has handled the press, and only for a plain left press on a data cell
  // where blocks may be selected; mouseMoveEvent extends the block from here.
  dragFrom_ = event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier && pressed.isValid() &&
                      selectionMode() != SingleSelection && !model_->isFixed(pressed.row(), pressed.column())
                  ? QPersistentModelIndex(pressed)
                  : QPersistentModelIndex();
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (sizing_) {
    // Reckoned from the press, not from the last move, so rounding and the lower limit do not add
    // up: a 64 pixel column pressed at x = 200 and dragged to 230 becomes 94.
    const int size = std::max(1, sizingStart_ + Along(*sizing_, at) - sizingOrigin_);
    if (*sizing_ == Qt::Horizontal)
      grid_.setColWidth(sizingIndex_, size);
    else
      grid_.setRowHeight(sizingIndex_, size);
    return;
  }
  if (moving_) {
    // Dragged past the labels or the bottom edge, the rows scroll one at a time.
    QScrollBar* bar = verticalScrollBar();
    if (at.y() < bandExtent(Qt::Vertical))
      bar->setValue(bar->value() - 1);
    else if (at.y() >= viewport()->height())
      bar->setValue(bar->value() + 1);
    // Taken after the scrolling step, because the row under the mouse depends on it.
    moveTo_ = rowMoveTarget(at);
    showMoveLine();
    return;
  }
  if (dragFrom_.isValid() && (event->buttons() & Qt::LeftButton)) {
    dragSelectTo(at);
    return;
  }
  if (event->buttons() == Qt::NoButton) {
    if (lineAt(Qt::Horizontal, at) >= 0)
      viewport()->setCursor(Qt::SplitHCursor);
    else if (lineAt(Qt::Vertical, at) >= 0)
      viewport()->setCursor(Qt::SplitVCursor);
    else
      viewport()->unsetCursor();
  }
  QTableView::mouseMoveEvent(event);
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
  dragFrom_ = QPersistentModelIndex();
  if (sizing_) {
    sizing_.reset();
    return;
  }
  if (moving_) {
    moving_ = false;
    moveLine_->hide();
    viewport()->unsetCursor();
    const int to = rowMoveTarget(event->position().toPoint());
    // A press on a row's label starts a move, so the click it may turn out to be is only known
    // here, at the release.
    if (to != moveFrom_)
      grid_.moveRow(moveFrom_, to);
    else if (const QModelIndex heading = headingAt(event->position().toPoint()); heading.isValid())
      headingPressed(heading);  // a click, not a move
    return;
  }
  QTableView::mouseReleaseEvent(event);
}

void GridView::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  if (!editor_ || editorAway_) return;
  // The editor follows the table in the Tab order, so Shift+Tab out of the editor lands here.
  // Giving the focus back to the editor would trap the user; it goes on to the widget before the
  // grid.
  if (event->reason() == Qt::BacktabFocusReason)
    focusNextPrevChild(false);
  else
    editor_->setFocus(event->reason());
}

void GridView::focusOutEvent(QFocusEvent* event) {
  QTableView::focusOutEvent(event);
  // Coming back to the grid (Tab, another window) brings the cursor to its editor.
  if (QApplication::focusWidget() != editor_ && event->reason() != Qt::PopupFocusReason &&
      event->reason() != Qt::ActiveWindowFocusReason)
    editorAway_ = false;
}

QModelIndex GridView::headingAt(QPoint point) const {
  const bool labelRows = point.y() < bandExtent(Qt::Vertical), labelCols = point.x() < bandExtent(Qt::Horizontal);
  if (!labelRows && !labelCols) return {};
  const QTableView* band = labelRows && labelCols ? cornerBand_ : labelRows ? topBand_ : leftBand_;
  const QModelIndex index = band->indexAt(point);
  return index.isValid() && model_->isFixed(index.row(), index.column()) ? index : QModelIndex();
}

// Where a cell is seen, in viewport coordinates. A label's place comes from its band, since in the
// table underneath it scrolls away.
QRect GridView::cellRect(int col, int row) const {
  const QModelIndex index = model_->index(row, col);
  if (!index.isValid()) return {};
  if (!model_->isFixed(row, col)) return visualRect(index);
  const bool labelRow = row < model_->fixedRows(), labelCol = col < model_->fixedCols();
  const QTableView* band = labelRow && labelCol ? cornerBand_ : labelRow ? topBand_ : leftBand_;
  return band->visualRect(index);
}

void GridView::headingPressed(const QModelIndex& heading) {
  if (!grid_.hasOption(goEditing)) return;
  if (editor_ && editor_->hasFocus()) {
    // Set before the focus moves: focusInEvent would otherwise hand it straight back to the
    // editor.
    editorAway_ = true;
    editor_->deselect();
    setFocus(Qt::MouseFocusReason);
  }
  grid_.clickHeading(heading.column(), heading.row());
}

void GridView::resumeEditing() {
  editorAway_ = false;
  if (!editor_) return;
  editor_->setFocus(Qt::OtherFocusReason);
  editor_->selectAll();
}

void GridView::dragSelectTo(QPoint point) {
  // A persistent index turns invalid when its row or column is removed during the drag, and the
  // drag then selects nothing.
  const QModelIndex from = dragFrom_;
  if (!from.isValid()) return;
  const int rows = model_->rowCount(), cols = model_->columnCount();
  const int fr = model_->fixedRows(), fc = model_->fixedCols();
  // Beyond the last cell, or over the headings, the block reaches the edge.
  int row = rowAt(point.y()), col = columnAt(point.x());
  if (row < 0) row = point.y() < 0 ? fr : rows - 1;
  if (col < 0) col = point.x() < 0 ? fc : cols - 1;
  // Over the label rows the block ends one row above the first in sight: with 1 label row and
  // scroll value 5, at row 5. Unscrolled, it ends at the first data row.
  if (point.y() < bandExtent(Qt::Vertical)) row = std::max(fr, verticalScrollBar()->value() + fr - 1);
  if (point.x() < bandExtent(Qt::Horizontal)) col = std::max(fc, horizontalScrollBar()->value() + fc - 1);
  row = std::clamp(row, fr, rows - 1);
  col = std::clamp(col, fc, cols - 1);
  const QModelIndex to = model_->index(row, col);
  // The current cell stays where the drag began, and so does its editor.
  selectionModel()->select(QItemSelection(from, to), QItemSelectionModel::ClearAndSelect);
}

void GridView::showNotice() {
  const QString text = ToQt(grid_.notice());
  if (text.isEmpty()) {
    noticeTimer_->stop();
    if (notice_) notice_->hide();
    return;
  }
  QWidget* top = window();
  // The notice is a child of the window, so the grid's edges do not cut it off; if the grid has
  // moved to another window, the label is made again there.
  if (!notice_ || notice_->parentWidget() != top) {
    delete notice_;
    notice_ = new QLabel(top);
    notice_->setObjectName(QStringLiteral("gridNotice"));
    notice_->setForegroundRole(QPalette::ToolTipText);
    notice_->setBackgroundRole(QPalette::ToolTipBase);
    notice_->setAutoFillBackground(true);
    notice_->setFrameShape(QFrame::Box);
    notice_->setMargin(3);
    notice_->setWordWrap(true);
    notice_->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  notice_->setText(text);
  // Below the cell, as wide as the text needs up to the window's width.
  const QRect cell = cellRect(grid_.noticeCol(), grid_.noticeRow());
  const QPoint below = viewport()->mapTo(top, cell.isValid() ? cell.bottomLeft() + QPoint(0, 2) : QPoint(0, 0));
  const int room = std::max(120, top->width() - 8);
  // A text 180 pixels wide with a margin of 3 asks for 180 + 2 * 5 = 190. Beyond the room
  // available the width stops, and word wrap makes adjustSize add height instead.
  notice_->setFixedWidth(std::min(room, notice_->fontMetrics().horizontalAdvance(text) + 2 * (notice_->margin() + 2)));
  notice_->adjustSize();
  // Keeps 4 pixels free at both sides; the inner max keeps the bounds in order when the window is
  // narrower than the notice.
  const int x = std::clamp(below.x(), 4, std::max(4, top->width() - notice_->width() - 4));
  int y = below.y();
  // With no room below, the notice goes above the cell.
  if (y + notice_->height() > top->height()) y = viewport()->mapTo(top, cell.topLeft()).y() - notice_->height() - 2;
  notice_->move(x, std::max(0, y));
  notice_->show();
  notice_->raise();
  // A new notice restarts the five seconds, so it is not hidden early by the timer of the one
  // before.
  noticeTimer_->start(5000);
}

void GridView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  // Comes before layoutBands, which reads the scroll values this may change.
  settleScroll();
  layoutBands();
}

void GridView::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
  layoutBands();
}

void GridView::paintEvent(QPaintEvent* event) {
  // The label bands lie over the table and paint its label cells themselves:
  // what lies under them is not painted twice.
  QRegion shown = event->region();
  // The event's region is in viewport coordinates, the bands' geometry in the view's; the shift
  // brings them together.
  const QPoint origin = viewport()->geometry().topLeft();
  for (BandView* band : bands())
    if (band->isVisible()) shown -= band->geometry().translated(-origin);
  if (shown.isEmpty()) return;
  QPaintEvent visible(shown);
  QTableView::paintEvent(&visible);
}

// Lays each band over its part of the viewport. The top band follows only sideways scrolling, the
// left one only up and down, and the corner neither, which is what keeps the labels beside their
// cells.
void GridView::layoutBands() {
  const QRect area = viewport()->geometry();
  const int bandHeight = std::min(bandExtent(Qt::Vertical), area.height());
  const int bandWidth = std::min(bandExtent(Qt::Horizontal), area.width());
  const int h = horizontalScrollBar()->value(), v = verticalScrollBar()->value();

  topBand_->setVisible(bandHeight > 0);
  topBand_->setGeometry(area.x(), area.y(), area.width(), bandHeight);
  leftBand_->setVisible(bandWidth > 0);
  leftBand_->setGeometry(area.x(), area.y(), bandWidth, area.height());
  cornerBand_->setVisible(bandHeight > 0 && bandWidth > 0);
  cornerBand_->setGeometry(area.x(), area.y(), bandWidth, bandHeight);
  topBand_->follow(h, 0);
  leftBand_->follow(0, v);
  cornerBand_->follow(0, 0);
  // The top and left bands both cover the corner, so the corner band has to lie above them.
  cornerBand_->raise();
}

}  // namespace ui::qt
