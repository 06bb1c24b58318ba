#pragma once
// The writer behind every text export: output accumulates as in a text file
// opened for writing, with CR LF line ends, and leaves as Windows-1252 bytes.
//
//   TextReport report;
//   report.writeLine("Matriz de datos:");
//   report.writeBuilt(cell + "\t");       // a built text, cut at 255 characters
//   SaveFileAtomically(path, report.bytes());
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nodra {

class TextReport {
 public:
  void write(std::string_view text) { text_ += text; }
  void endLine() { text_ += "\r\n"; }
  void writeLine(std::string_view text) {
    write(text);
    endLine();
  }

  // A text the caller built by joining pieces holds at most 255 characters.
  void writeBuilt(std::string_view text);
  void writeBuiltLine(std::string_view text) {
    writeBuilt(text);
    endLine();
  }

  // A grid cell followed by its TAB, joined as one built text: the cut falls on the
  // cell's text, never on the TAB, so the fields of a row stay apart.
  void writeCellAndTab(std::string_view cell);

  // Everything written so far, UTF-8, lines ended by CR LF.
  const std::string& text() const { return text_; }
  // The same as the file holds it: Windows-1252.
  std::string bytes() const;

 private:
  std::string text_;
};

// A string grid as an export reads it: its current counts (labels included) and
// its cells, addressed (column, row).
struct GridTexts {
  int columns = 0;
  int rows = 0;
  std::function<std::string(int col, int row)> cell;
};

// One line per grid row, its cells separated by one TAB, nothing after the last.
void WriteGridRows(TextReport& report, const GridTexts& grid);
// The same, each cell and its TAB joined as one built text (writeCellAndTab).
void WriteGridRowsAsBuiltTexts(TextReport& report, const GridTexts& grid);

// The report of a result memo, one output line per non-empty memo line: lines 0 to
// 30 as they always were (blank ones too), and after them every line up to the last
// that holds more than blanks, so a long report is written whole (a tree of 50
// nodes lists 49 links) without the blank lines that pad the memo after it.
void WriteResultLines(TextReport& report, const std::vector<std::string>& memoLines);

// Memo lines 0..30, the part of a result memo every export writes.
inline constexpr int kResultLinesAlwaysWritten = 31;

// Memo lines 0..30 make the comment of an export.
inline constexpr int kCommentBlockLines = 31;

// The comment of an export: for i = 0..30 a non-empty memo line i is written, and
// after a non-empty odd line the output line ends. An even line thus runs on into
// the next non-empty one; a missing line counts as empty. The last output line may
// stay open; the export's following line ends close it.
void WriteCommentBlock(TextReport& report, const std::vector<std::string>& memoLines);

}  // namespace nodra
