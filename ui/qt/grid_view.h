#pragma once
// The view of a StringGrid: a table whose label rows and columns stay in place
// while the data scrolls beneath them (three frozen bands laid over the table),
// with the cell editor always open on the current cell. Every keystroke in the
// editor reaches StringGrid::editCell; a text the window's rule writes back into
// that cell shows in the editor at once.
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

#include "ui/qt/grid_model.h"
#include "ui/string_grid.h"

class QFrame;
class QLineEdit;

namespace ui::qt {

// Paints label cells as headings and makes the line edit of the cell editor.
class GridDelegate : public QStyledItemDelegate {
 public:
  GridDelegate(StringGridModel& model, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  // Edits reach the grid keystroke by keystroke, never at commit.
  void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
  // The editor's keys are the grid's to interpret (see GridView::editorKey).
  bool eventFilter(QObject*, QEvent*) override { return false; }

  std::function<void(QLineEdit*)> onEditorCreated;

 private:
  StringGridModel& model_;
};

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

  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void editorCreated(QLineEdit* editor);
  bool editorKey(QLineEdit* editor, QKeyEvent* key);
  void moveCurrent(int dCol, int dRow);
  QModelIndex wantedCurrent() const;
  void placeEditor();
  void applySectionSizes(QTableView& view) const;
  void layoutBands();
  // The column (row) whose right (bottom) line lies under a point of the label
  // band, where dragging sizes it; -1 when none does.
  int columnLineAt(QPoint point) const;
  int rowLineAt(QPoint point) const;
  int bandWidth() const;
  int bandHeight() const;
  // The data row whose label lies under a point of the label column, where a
  // press starts moving it; -1 when none does.
  int movableRowAt(QPoint point) const;
  // The data row a row being moved would land on, for a point anywhere.
  int rowMoveTarget(QPoint point) const;
  void showMoveLine();

  StringGrid& grid_;
  StringGridModel* model_;
  GridDelegate* delegate_;
  QTableView* topBand_;
  QTableView* leftBand_;
  QTableView* cornerBand_;
  QPointer<QLineEdit> editor_;
  QPersistentModelIndex editorIndex_;
  bool syncing_ = false;
  // Sizing a column or row by dragging its line in the label band.
  enum class Sizing { None, Column, Row } sizing_ = Sizing::None;
  int sizingIndex_ = -1;
  int sizingOrigin_ = 0;
  int sizingStart_ = 0;
  // Moving a row by dragging its label (goRowMoving); the line shows where it lands.
  bool moving_ = false;
  int moveFrom_ = -1;
  int moveTo_ = -1;
  QFrame* moveLine_;
};

}  // namespace ui::qt
