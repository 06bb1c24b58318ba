#include "workspace/text_report.h"

#include "workspace/text.h"
#include "workspace/windows1252.h"

namespace nodra {

void TextReport::writeBuilt(std::string_view text) { write(CutBuiltText(text)); }

std::string TextReport::bytes() const { return EncodeWindows1252(text_); }

void WriteCommentBlock(TextReport& report, const std::vector<std::string>& memoLines) {
  for (int i = 0; i < kCommentBlockLines; ++i) {
    const bool present = std::size_t(i) < memoLines.size() && !memoLines[std::size_t(i)].empty();
    if (!present) continue;
    report.write(memoLines[std::size_t(i)]);
    if (i % 2 == 1) report.endLine();
  }
}

void TextReport::writeCellAndTab(std::string_view cell) {
  write(CutChars(cell, kBuiltTextLimit - 1));
  write("\t");
}

}  // namespace nodra
