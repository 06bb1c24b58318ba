#include "ui/qt/grid_delegate.h"

#include <QLineEdit>
#include <QPainter>

#include "ui/qt/qt_text.h"

namespace ui::qt {

namespace {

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

}  // namespace ui::qt
