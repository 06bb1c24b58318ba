/*
 * Writes the size and date cells of a file dialog in the application's locale and leaves other
 * cells and roles to the base proxy.
 */
#include "ui/qt/file_dialog_columns.h"

#include <QFileSystemModel>
#include <QLocale>

namespace ui::qt {

QVariant FileDialogColumns::data(const QModelIndex& index, int role) const {
  const int column = index.column();
  auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
  if (!files || role != Qt::DisplayRole || (column != kSizeColumn && column != kDateColumn))
    return QIdentityProxyModel::data(index, role);
  // The file model knows its own indexes, not the proxy's. Folders then get an empty size.
  const QFileInfo info = files->fileInfo(mapToSource(index));
  const QLocale locale;  // the application's
  if (column == kDateColumn) return locale.toString(info.lastModified(), QLocale::ShortFormat);
  if (info.isDir()) return QString();
  return locale.formattedDataSize(info.size(), 1, QLocale::DataSizeTraditionalFormat);
}

}  // namespace ui::qt
