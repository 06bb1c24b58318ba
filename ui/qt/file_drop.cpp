/*
 * Offers files dragged onto one window to its form. The filter sits on the application, picks out
 * drag events for widgets of that window, and accepts them as a copy if they carry local files;
 * the drop itself then raises the form's handler.
 */
#include "ui/qt/file_drop.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "ui/dispatcher.h"
#include "ui/form.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

std::vector<std::string> DroppedFiles(const QMimeData* data) {
  std::vector<std::string> files;
  if (!data || !data->hasUrls()) return files;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) files.push_back(FromQt(url.toLocalFile()));
  return files;
}

FileDropTarget::FileDropTarget(Form& form, QWidget* window) : QObject(window), form_(form), window_(window) {
  window->setAcceptDrops(true);
  // Drops aimed at any widget of the window pass through the application first.
  qApp->installEventFilter(this);
}

bool FileDropTarget::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || !window_ || widget->window() != window_ || !form_.onFilesDropped) return false;
  // Drag enter and drag move events derive from QDropEvent, so one cast serves all three types.
  auto* drop = static_cast<QDropEvent*>(event);
  const std::vector<std::string> files = DroppedFiles(drop->mimeData());
  if (files.empty()) return false;
  drop->setDropAction(Qt::CopyAction);
  drop->accept();
  // Enter and move are only accepted, which lets the drop follow.
  if (type == QEvent::Drop) RaiseEvent([this, files] { form_.onFilesDropped(files); });
  return true;
}

}  // namespace ui::qt
