#include "ui/qt/memo_edit.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <utility>

#include "ui/qt/editor_menu.h"
#include "ui/qt/event_hook.h"
#include "ui/qt/look.h"
#include "ui/qt/once_after_event.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

MemoEdit::MemoEdit(Memo& memo, QWidget* parent) : QTextEdit(parent), memo_(memo) {
  setAcceptRichText(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  // Undo belongs to the problem window (its Edición menu), not to the text.
  setUndoRedoEnabled(false);
  connect(this, &QTextEdit::textChanged, this, [this] { userEdited(); });
  new EventHook(viewport(), [this](QEvent* event) {
    if (event->type() != QEvent::MouseButtonDblClick || !memo_.onDblClick) return false;
    memo_.dblClick();
    return true;
  });
}

void MemoEdit::contextMenuEvent(QContextMenuEvent* event) {
  // Copiar takes the selected text, or with nothing selected the whole text: a
  // report goes to another program in one step.
  QMenu* menu = createStandardContextMenu(event->pos());
  menu->setAttribute(Qt::WA_DeleteOnClose);
  DropOwnUndo(*menu);
  if (!textCursor().hasSelection())
    if (QAction* copy = menu->findChild<QAction*>(QStringLiteral("edit-copy"))) {
      copy->setEnabled(!toPlainText().isEmpty());
      disconnect(copy, &QAction::triggered, nullptr, nullptr);
      connect(copy, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(toPlainText()); });
    }
  menu->popup(event->globalPos());
}

void MemoEdit::userEdited() {
  if (updating_) return;
  fromUser_ = true;
  memo_.setText(FromQt(toPlainText()));
  fromUser_ = false;
}

void MemoEdit::syncLater() { OnceAfterEvent(this, &MemoEdit::syncPending_, &MemoEdit::sync); }

void MemoEdit::sync() {
  if (isReadOnly() != memo_.readOnly()) setReadOnly(memo_.readOnly());
  setVerticalScrollBarPolicy(memo_.verticalScrollBar() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  if (memo_.wrapColumns() > 0) {
    setLineWrapMode(QTextEdit::FixedColumnWidth);
    setLineWrapColumnOrWidth(memo_.wrapColumns());
  } else {
    // The lines stay the memo's lines; one too wide for the memo wraps on screen.
    setLineWrapMode(QTextEdit::WidgetWidth);
  }
  fitFont();
  if (fromUser_) return;  // the widget already shows what the user typed
  updating_ = true;
  if (shownLines() != memo_.lines()) {
    setPlainText(ToQt(memo_.text()));
    moveCursor(QTextCursor::Start);
  }
  applyAlignment();
  updating_ = false;
}

std::vector<std::string> MemoEdit::shownLines() const {
  // The widget keeps typed paragraphs whole and wraps them on screen; the memo's
  // lines are those paragraphs wrapped.
  std::vector<std::string> lines;
  const QString text = toPlainText();
  if (text.isEmpty()) return lines;
  for (const QString& paragraph : text.split(QLatin1Char('\n')))
    for (std::string& line : Memo::Wrap(FromQt(paragraph), memo_.wrapColumns())) lines.push_back(std::move(line));
  return lines;
}

void MemoEdit::applyAlignment() {
  Qt::Alignment wanted = Qt::AlignLeft;
  if (memo_.alignment() == Alignment::Center) wanted = Qt::AlignHCenter;
  if (memo_.alignment() == Alignment::Right) wanted = Qt::AlignRight;
  bool same = true;
  for (QTextBlock b = document()->begin(); b.isValid() && same; b = b.next())
    same = (b.blockFormat().alignment() & Qt::AlignHorizontal_Mask) == wanted;
  if (same) return;
  QTextCursor cursor(document());
  cursor.select(QTextCursor::Document);
  QTextBlockFormat format;
  format.setAlignment(wanted);
  cursor.mergeBlockFormat(format);
}

void MemoEdit::fitFont() {
  // The widest text the memo must show whole: a full wrapped line, or for a memo
  // that shows fixed lines without a scroll bar, its longest line.
  QString widest;
  if (memo_.wrapColumns() > 0) {
    const QString sample = QStringLiteral("el problema consiste en encontrar cual es ");
    while (widest.size() < memo_.wrapColumns()) widest += sample;
    widest.truncate(memo_.wrapColumns());
  } else if (memo_.readOnly() && !memo_.verticalScrollBar()) {
    for (const std::string& line : memo_.lines())
      if (ToQt(line).size() > widest.size()) widest = ToQt(line);
  }
  QFont font = WidgetFont(memo_.font());
  if (!widest.isEmpty()) {
    const int scrollBar = memo_.verticalScrollBar() ? verticalScrollBar()->sizeHint().width() : 0;
    const int room = memo_.width() - 2 * frameWidth() - scrollBar - 2 * int(document()->documentMargin()) - 2;
    while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(widest) > room)
      font.setPixelSize(font.pixelSize() - 1);
  }
  if (this->font() != font) setFont(font);
}

}  // namespace ui::qt
