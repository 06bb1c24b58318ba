#pragma once
// Paints the label cells of a grid as headings and makes the line edit of its
// cell editor. Every keystroke in that editor reaches StringGrid::editCell at
// once; nothing is written back at commit.
#include <QFont>
#include <QHash>
#include <QPair>
#include <QString>
#include <QStyledItemDelegate>
#include <functional>

#include "ui/qt/grid_model.h"

class QLineEdit;

namespace ui::qt {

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

  // A label cell's text too wide for the cell, so painted shortened.
  bool headingElided(const QStyleOptionViewItem& option, const QModelIndex& index) const;
  // The bold font of a label: the cell's size, or up to two pixels smaller where
  // that makes `text` fit `width`.
  static QFont HeadingFont(const QFont& cellFont, const QString& text, int width);
  // Where a label's text goes inside its cell.
  static QRect HeadingTextArea(const QRect& cell);

  std::function<void(QLineEdit*)> onEditorCreated;

 private:
  // How a label is painted: the font that fits it and its text shortened to that.
  struct HeadingLook {
    QFont font;
    QString text;
  };
  // Measured once per text, width and font, not at every repaint.
  const HeadingLook& headingLook(const QFont& cellFont, const QString& text, int width) const;

  StringGridModel& model_;
  mutable QFont looksFont_;
  mutable QHash<QPair<QString, int>, HeadingLook> looks_;
};

}  // namespace ui::qt
