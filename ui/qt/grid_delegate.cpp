#include "ui/qt/grid_delegate.h"

#include <QLineEdit>
#include <QPainter>
#include <algorithm>

#include "ui/qt/qt_text.h"

namespace ui::qt {

namespace {

// Set on the cell editor while one of its keystrokes is being handled.
constexpr const char* kTypingProperty = "nodraTyping";

}  // namespace

QRect GridDelegate::HeadingTextArea(const QRect& cell) { return cell.adjusted(3, 0, -2, 0); }

QFont GridDelegate::HeadingFont(const QFont& cellFont, const QString& text, int width) {
  QFont font = cellFont;
  font.setBold(true);
  const int smallest = std::max(9, font.pixelSize() - 2);
  while (font.pixelSize() > smallest && QFontMetrics(font).horizontalAdvance(text) > width)
    font.setPixelSize(font.pixelSize() - 1);
  return font;
}

bool GridDelegate::headingElided(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QString text = index.data(Qt::DisplayRole).toString();
  const int width = HeadingTextArea(option.rect).width();
  return QFontMetrics(HeadingFont(option.font, text, width)).horizontalAdvance(text) > width;
}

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
  // Labels are bold, a pixel or two smaller where that makes them fit; one still
  // too long for its cell ends in "…" (the view shows it whole as a tooltip).
  const QRect textArea = HeadingTextArea(r);
  const HeadingLook& look = headingLook(option.font, index.data(Qt::DisplayRole).toString(), textArea.width());
  painter->setFont(look.font);
  painter->setPen(palette.color(QPalette::Active, QPalette::ButtonText));
  painter->setClipRect(r);
  painter->drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, look.text);
  painter->restore();
}

const GridDelegate::HeadingLook& GridDelegate::headingLook(const QFont& cellFont, const QString& text,
                                                           int width) const {
  // A grid shows a few hundred labels at most; a new font measures them anew.
  constexpr qsizetype kMostLooks = 4096;
  if (cellFont != looksFont_ || looks_.size() >= kMostLooks) {
    looks_.clear();
    looksFont_ = cellFont;
  }
  const QPair<QString, int> key(text, width);
  auto found = looks_.constFind(key);
  if (found != looks_.constEnd()) return *found;
  const QFont font = HeadingFont(cellFont, text, width);
  return *looks_.insert(key, {font, QFontMetrics(font).elidedText(text, Qt::ElideRight, width)});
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
