/*
 * Replaces characters first, then swaps the first title mark, if there is one, for the escaped
 * title, so the title itself skips the character pass.
 */
#include "ui/qt/svg_picture.h"

#include <string_view>

#include "ui/markup_text.h"

namespace ui::qt {

QByteArray SafeSvg(const QByteArray& svg, const std::string& title) {
  std::string bytes = XmlCharacters(std::string_view(svg.constData(), std::size_t(svg.size())));
  const std::string_view mark = kSvgTitleMark;
  const std::size_t at = bytes.find(mark);
  if (at != std::string::npos) bytes.replace(at, mark.size(), EscapeMarkup(title));
  return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

}  // namespace ui::qt
