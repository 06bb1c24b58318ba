#pragma once
// The view of a StringGrid: a table whose label rows and columns stay in place
// while the data scrolls beneath them (three frozen bands laid over the table),
// with the cell editor always open on the current cell. Every keystroke in the
// editor reaches StringGrid::editCell; a text the window's rule writes back into
// that cell shows in the editor at once.
#include <QLabel>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>
#include <array>
#include <optional>

#include "ui/qt/grid_model.h"
#include "ui/string_grid.h"

class QFrame;
class QHeaderView;
class QTimer;

namespace ui::qt {

class BandView;
class GridDelegate;

class GridView : public QTableView {
 public:
  GridView(StringGrid& grid, QWidget* parent);

  StringGrid& grid() const { return grid_; }
  StringGridModel& gridModel() const { return *model_; }
  // The cell editor now open, if any.
  QLineEdit* cellEditor() const { return editor_; }

  // Re-reads the grid: counts, fixed counts, sizes, scroll bars, current cell.
  void syncLayout();
  void syncState();
  // The same once the command now running has ended (at once outside one), so
  // that a command that sets the counts, sizes and current cell many times is
  // followed once, with one repaint of what changed.
  void syncLayoutLater();
  void syncStateLater();

  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

  // Shows the grid's notice beside its cell for a few seconds, or takes it away
  // when it is empty (after the grid's noticeChanged).
  void showNotice();
  // The label that shows the notice (hidden when there is none).
  QLabel* noticeLabel() const { return notice_.data(); }

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void editorCreated(QLineEdit* editor);
  bool editorKey(QLineEdit* editor, QKeyEvent* key);
  // Ctrl+V and "Pegar": a block on the clipboard is pasted by the grid (true);
  // a single cell's text is left to the editor (false).
  bool pasteClipboard();
  // Ctrl+Insert and "Copiar": the selected block (or the current cell) as TAB-
  // separated text.
  void copySelection();
  // The selected cells' bounding block (x columns, y rows), else the current cell.
  QRect selectedBlock() const;
  // Shift and an arrow: the block from the anchor to the moved current cell.
  void extendSelection(int dCol, int dRow);
  void showContextMenu(QPoint globalPos, QLineEdit* editor);
  void moveCurrent(int dCol, int dRow);
  QModelIndex wantedCurrent() const;
  void placeEditor();
  void syncLater(bool& pending);
  void syncPending();
  // `reshaped`: the counts or sizes changed, so the scroll ranges are computed again.
  void settleScroll(bool reshaped = true);
  // A cell shown whole, clear of the label bands.
  bool inSight(const QModelIndex& index) const;
  // True when a section changed size.
  bool applySectionSizes(QTableView& view) const;
  void layoutBands();
  // Horizontal means the columns, Vertical the rows.
  QHeaderView* sections(Qt::Orientation orientation) const;
  int fixedCount(Qt::Orientation orientation) const;
  // The width of the label columns (Horizontal) or height of the label rows.
  int bandExtent(Qt::Orientation orientation) const;
  // The column (row) whose right (bottom) line lies under a point of the label
  // band, where dragging sizes it; -1 when none does.
  int lineAt(Qt::Orientation orientation, QPoint point) const;
  std::array<BandView*, 3> bands() const { return {topBand_, leftBand_, cornerBand_}; }
  // The data row whose label lies under a point of the label column, where a
  // press starts moving it; -1 when none does.
  int movableRowAt(QPoint point) const;
  // The data row a row being moved would land on, for a point anywhere.
  int rowMoveTarget(QPoint point) const;
  void showMoveLine();
  // The heading cell a label band shows at a point of the viewport; invalid
  // where the point lies on a data cell.
  QModelIndex headingAt(QPoint point) const;
  // Where a cell lies in the viewport: a heading where its band shows it.
  QRect cellRect(int col, int row) const;
  // A click on a heading of an editable grid: the editor keeps its cell but
  // loses the cursor (the view holds the focus), so that no keystroke reaches a
  // cell the user did not choose; the grid says how headings are written.
  void headingPressed(const QModelIndex& heading);
  // The cursor back in the editor, its text selected, after a heading click.
  void resumeEditing();
  // A drag from a data cell selects the block up to the cell under the point;
  // the editor stays on the cell where the drag started.
  void dragSelectTo(QPoint point);

  StringGrid& grid_;
  StringGridModel* model_;
  GridDelegate* delegate_;
  // The label rows, the label columns and the corner where they meet.
  BandView* topBand_;
  BandView* leftBand_;
  BandView* cornerBand_;
  QPointer<QLineEdit> editor_;
  QPersistentModelIndex editorIndex_;
  QPersistentModelIndex anchor_;  // where a selection made with Shift and the arrows started
  bool extending_ = false;
  bool syncing_ = false;
  bool layoutPending_ = false;
  bool statePending_ = false;
  bool syncScheduled_ = false;
  // Sizing a column (Horizontal) or row by dragging its line in the label band.
  std::optional<Qt::Orientation> sizing_;
  int sizingIndex_ = -1;
  int sizingOrigin_ = 0;
  int sizingStart_ = 0;
  // Moving a row by dragging its label (goRowMoving); the line shows where it lands.
  bool moving_ = false;
  int moveFrom_ = -1;
  int moveTo_ = -1;
  QFrame* moveLine_;
  // After a click on a heading: the view, not the editor, has the focus.
  bool editorAway_ = false;
  // Selecting a block by dragging from this data cell.
  QPersistentModelIndex dragFrom_;
  QPointer<QLabel> notice_;  // made when first needed, on the view's window
  QTimer* noticeTimer_;
};

}  // namespace ui::qt
