#pragma once
// Texts cross between the headless components (UTF-8 std::string) and Qt here.
#include <QString>
#include <string>

namespace ui::qt {

inline QString ToQt(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
inline std::string FromQt(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace ui::qt
