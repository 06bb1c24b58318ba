/*
 * Gathers export text in memory as UTF-8 and encodes it as Windows-1252 when the bytes are asked
 * for. The two grid writers share one row loop and differ in how a cell is joined to its TAB,
 * while the memo writers choose which lines to keep and where an output line ends.
 */
#include "workspace/text_report.h"

#include <algorithm>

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

void WriteResultLines(TextReport& report, const std::vector<std::string>& memoLines) {
  std::size_t end = std::min(memoLines.size(), std::size_t(kResultLinesAlwaysWritten));
  for (std::size_t i = end; i < memoLines.size(); ++i)
    if (memoLines[i].find_first_not_of(' ') != std::string::npos) end = i + 1;
  for (std::size_t i = 0; i < end; ++i)
    if (!memoLines[i].empty()) report.writeLine(memoLines[i]);
}

void TextReport::writeCellAndTab(std::string_view cell) {
  // Cutting at 254 leaves the 255th character for the TAB.
  write(CutChars(cell, kBuiltTextLimit - 1));
  write("\t");
}

namespace {
template <class WriteCellAndTab>
void WriteRows(TextReport& report, const GridTexts& grid, WriteCellAndTab writeCellAndTab) {
  for (int r = 0; r < grid.rows; ++r) {
    for (int c = 0; c + 1 < grid.columns; ++c) writeCellAndTab(grid.cell(c, r));
    if (grid.columns > 0) report.write(grid.cell(grid.columns - 1, r));
    report.endLine();
  }
}
}  // namespace

void WriteGridRows(TextReport& report, const GridTexts& grid) {
  WriteRows(report, grid, [&](const std::string& cell) {
    report.write(cell);
    report.write("\t");
  });
}

void WriteGridRowsAsBuiltTexts(TextReport& report, const GridTexts& grid) {
  WriteRows(report, grid, [&](const std::string& cell) { report.writeCellAndTab(cell); });
}

}  // namespace nodra
