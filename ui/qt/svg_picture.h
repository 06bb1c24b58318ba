#pragma once
// A drawing's SVG as bytes that always parse. Qt writes an SVG generator's title as
// it is given, markup and all, and the title names labels ("Rutas más cortas desde
// A&B"): the generator is given kSvgTitleMark, a word that needs no escaping, and
// SafeSvg puts the title in its place as text. It also replaces every character
// that XML cannot hold, wherever a label put one (a control character in a node's
// label reaches the picture's <text>).
//
//   svg.setTitle(QString::fromLatin1(kSvgTitleMark));   // ... painted ...
//   bytes = SafeSvg(bytes, diagram.title);
#include <QByteArray>
#include <string>

namespace ui::qt {

inline constexpr const char* kSvgTitleMark = "NodraTitleMark";

QByteArray SafeSvg(const QByteArray& svg, const std::string& title);

}  // namespace ui::qt
