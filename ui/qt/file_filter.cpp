/*
 * Translates a component's filter string into the name filters of Qt's file dialogs.
 */
#include "ui/qt/file_filter.h"

#include "ui/qt/qt_text.h"

namespace ui::qt {

QStringList QtNameFilters(const std::string& filter) {
  QStringList parts = ToQt(filter).split(QLatin1Char('|'));
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList list = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // "*.*" means every file, also those without a point in their name.
    for (QString& pattern : list)
      if (pattern.trimmed() == QLatin1String("*.*")) pattern = QStringLiteral("*");
    QString patterns = list.join(QLatin1Char(' ')).trimmed();
    out << QStringLiteral("%1 (%2)").arg(parts[i].trimmed(), patterns);
  }
  // A last part without a pattern is passed on as it stands, unless blank.
  if (parts.size() % 2 == 1 && !parts.back().trimmed().isEmpty()) out << parts.back().trimmed();
  return out;
}

}  // namespace ui::qt
