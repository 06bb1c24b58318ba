#include "ui/qt/file_filter.h"

#include "ui/qt/qt_text.h"

namespace ui::qt {

QStringList QtNameFilters(const std::string& filter) {
  QStringList parts = ToQt(filter).split(QLatin1Char('|'));
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' ')).trimmed();
    out << QStringLiteral("%1 (%2)").arg(parts[i].trimmed(), patterns);
  }
  if (parts.size() % 2 == 1 && !parts.back().trimmed().isEmpty()) out << parts.back().trimmed();
  return out;
}

}  // namespace ui::qt
