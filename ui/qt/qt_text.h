#pragma once
// Texts cross between the headless components (UTF-8 std::string) and Qt here.
#include <QString>
#include <string>

namespace ui::qt {

inline QString ToQt(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
inline std::string FromQt(const QString& text) { return text.toUtf8().toStdString(); }

// A tool tip that shows a label as typed: Qt reads a tip that looks like markup
// ("<b>A</b>") as rich text, so the text goes in escaped, its lines kept.
inline QString PlainToolTip(const std::string& text) {
  return QStringLiteral("<p style=\"white-space:pre\">") + ToQt(text).toHtmlEscaped() + QStringLiteral("</p>");
}

}  // namespace ui::qt
