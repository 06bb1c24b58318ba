#pragma once
// The columns of the file dialogs in the language of the dialog: the size and the
// date of every file written by the application's locale (Spanish when the
// user's own is not), where Qt writes them by the system's. Sorting still goes by
// the real size and date.
//
//   dialog.setProxyModel(new FileDialogColumns(&dialog));
#include <QIdentityProxyModel>

namespace ui::qt {

class FileDialogColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override;

  static constexpr int kSizeColumn = 1;
  static constexpr int kDateColumn = 3;
};

}  // namespace ui::qt
