#pragma once
// The components describe file filters as "description|pattern" pairs joined by
// "|" ("Flujos|*.flu|Todos los archivos|*.*"); Qt's dialogs take
// "Flujos (*.flu);;Todos los archivos (*.*)".
#include <QString>
#include <QStringList>
#include <string>

namespace ui::qt {

// One Qt name filter per pair; a pattern list "*.a;*.b" becomes "*.a *.b".
QStringList QtNameFilters(const std::string& filter);

}  // namespace ui::qt
