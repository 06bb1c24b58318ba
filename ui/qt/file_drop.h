#pragma once
// Files dropped from a file manager anywhere on a window (its grid and memos
// included, which would otherwise take the names as text) reach the form's
// onFilesDropped with their local names.
#include <QObject>
#include <QPointer>
#include <string>
#include <vector>

class QMimeData;
class QWidget;

namespace ui {
class Form;
}

namespace ui::qt {

class FileDropTarget : public QObject {
 public:
  FileDropTarget(Form& form, QWidget* window);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Form& form_;
  QPointer<QWidget> window_;
};

// The local files a drag carries, in order; empty when it carries none.
std::vector<std::string> DroppedFiles(const QMimeData* data);

}  // namespace ui::qt
