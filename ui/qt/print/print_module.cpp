// The print module: Qt's print dialog and printer (see ui/qt/print_module.h).
#include "ui/qt/print_module.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include <type_traits>

extern "C" __attribute__((visibility("default"))) int NodraPrint(const char* title, QWidget* parent,
                                                                 void (*print)(QPagedPaintDevice&, void*),
                                                                 void* context) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QString::fromUtf8(title));
  QPrintDialog dialog(&printer, parent);
  dialog.setObjectName(QStringLiteral("NodraPrintDialog"));
  if (dialog.exec() != QDialog::Accepted) return 0;
  print(printer, context);
  return 1;
}

// The entry has the type the program calls it by.
static_assert(std::is_same_v<decltype(&NodraPrint), NodraPrintEntry>);
