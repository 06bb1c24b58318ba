#include "ui/qt/missing_spanish_texts.h"

namespace ui::qt {

QString MissingSpanishTexts::translate(const char* context, const char* source, const char*, int) const {
  if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
  if (qstrcmp(source, "Folder") == 0) return QStringLiteral("Carpeta");
  if (qstrcmp(source, "Drive") == 0) return QStringLiteral("Unidad");
  if (qstrcmp(source, "File") == 0) return QStringLiteral("Archivo");
  return {};
}

}  // namespace ui::qt
