/*
 * Turns a typed answer into numbers, cells or covering lines by walking an AnswerScanner from the
 * front of the text to its end. Each reader takes one item per round and gives up with nullopt at
 * the first piece it cannot read, so a caller gets the whole answer or nothing, while a text with
 * no pieces gives an empty result. The readers share no state beyond the scanner, which the
 * helpers move on by reference. ToUnits stands apart: it converts a number by its digits, without
 * floating point.
 */
#include "assignment/practice_reading.h"

#include <algorithm>

namespace nodra::assignment {

namespace {

// "y" between the items of a list ("Serv 1 y Serv 3"), unless a line is called "Y".
void SkipAnd(AnswerScanner& scanner, const LabelSet& a, const LabelSet& b) {
  // Both sets are searched before anything is skipped: with a line labelled "Y" in either one, the
  // word stays in place to be read as a reference.
  for (const LabelSet* set : {&a, &b})
    for (const std::string& label : set->labels)
      if (FoldForAnswer(label) == "y") return;
  while (scanner.word({"y"})) {
  }
}

// A cell's row or column, after the word "fila" or "columna" when it has one
// ("fila Serv 1 columna Tarea 2").
std::optional<int> LineOfCell(AnswerScanner& scanner, const LabelSet& set, const char* word) {
  // The word is tried on a copy, and the scanner moves on only when a reference follows it.
  // Otherwise the reference is read from the old position, so a label that itself begins with the
  // word can still match.
  AnswerScanner withWord = scanner;
  if (withWord.word({word})) {
    if (const std::optional<int> line = withWord.reference(set)) {
      scanner = withWord;
      return line;
    }
  }
  return scanner.reference(set);
}

bool Contains(const std::vector<int>& v, int k) { return std::find(v.begin(), v.end(), k) != v.end(); }

}  // namespace

std::optional<std::vector<std::string>> ReadNumbers(const std::string& text) {
  AnswerScanner scanner(text);
  std::vector<std::string> numbers;
  while (!scanner.atEnd()) {
    std::optional<std::string> next = scanner.number();
    if (!next) return std::nullopt;
    numbers.push_back(std::move(*next));
  }
  return numbers;
}

// The result has one slot per label, and slots never named stay empty; whether they are required
// is left to the caller.
std::optional<std::vector<std::optional<std::string>>> ReadLabelledNumbers(const std::string& text,
                                                                           const LabelSet& set) {
  AnswerScanner scanner(text);
  std::vector<std::optional<std::string>> values(set.labels.size());
  while (!scanner.atEnd()) {
    const std::optional<int> line = scanner.reference(set);
    // A filled slot means the line was named before; the text is refused rather than one of the
    // two values chosen.
    if (!line || values[std::size_t(*line)]) return std::nullopt;
    std::optional<std::string> value = scanner.number();
    if (!value) return std::nullopt;
    values[std::size_t(*line)] = std::move(value);
    SkipAnd(scanner, set, set);
  }
  return values;
}

// The first reference is looked up among the rows only and the second among the columns only. A
// cell given twice comes out twice, in the order of the text.
std::optional<std::vector<std::pair<int, int>>> ReadCells(const std::string& text, const LabelSet& rows,
                                                          const LabelSet& columns) {
  AnswerScanner scanner(text);
  std::vector<std::pair<int, int>> cells;
  while (!scanner.atEnd()) {
    const std::optional<int> row = LineOfCell(scanner, rows, "fila");
    if (!row) return std::nullopt;
    const std::optional<int> column = LineOfCell(scanner, columns, "columna");
    if (!column) return std::nullopt;
    cells.emplace_back(*row, *column);
    SkipAnd(scanner, rows, columns);
  }
  return cells;
}

std::optional<std::vector<CellValue>> ReadCellValues(const std::string& text, const LabelSet& rows,
                                                     const LabelSet& columns) {
  AnswerScanner scanner(text);
  std::vector<CellValue> cells;
  while (!scanner.atEnd()) {
    const std::optional<int> row = LineOfCell(scanner, rows, "fila");
    if (!row) return std::nullopt;
    const std::optional<int> column = LineOfCell(scanner, columns, "columna");
    if (!column) return std::nullopt;
    std::optional<std::string> value = scanner.number();
    if (!value) return std::nullopt;
    cells.push_back({*row, *column, std::move(*value)});
    SkipAnd(scanner, rows, columns);
  }
  return cells;
}

std::optional<LineAnswer> ReadLines(const std::string& text, const LabelSet& rows, const LabelSet& columns) {
  AnswerScanner scanner(text);
  LineAnswer answer;
  enum class Side { Unknown, Rows, Columns } side = Side::Unknown;
  while (!scanner.atEnd()) {
    SkipAnd(scanner, rows, columns);
    // The skipped "y" may have been the last piece; without this second test the round would look
    // for a reference at the end and refuse the text.
    if (scanner.atEnd()) break;
    if (const std::optional<std::string> w = scanner.word({"fila", "filas", "columna", "columnas"})) {
      // The side holds until the next such word, so in "filas 1 y 3 columna 2" both 1 and 3 are
      // read as rows.
      side = w->front() == 'f' ? Side::Rows : Side::Columns;
      continue;
    }
    // Looks ahead on a copy, because the piece must still be there for reference() to read.
    AnswerScanner probe = scanner;
    const bool bare = probe.number().has_value();
    std::optional<int> row, column;
    if (bare) {
      if (side == Side::Unknown) return std::nullopt;
      (side == Side::Rows ? row : column) = scanner.reference(side == Side::Rows ? rows : columns);
    } else if (side == Side::Columns) {
      // The side named last is tried first, which settles a label that both sides have; a label
      // found only on the other side still counts for that side.
      column = scanner.reference(columns);
      if (!column) row = scanner.reference(rows);
    } else {
      row = scanner.reference(rows);
      if (!row) column = scanner.reference(columns);
    }
    if (row) {
      // A line named again is dropped here, not refused, so the sizes of the two lists count
      // distinct lines.
      if (!Contains(answer.rows, *row)) answer.rows.push_back(*row);
    } else if (column) {
      if (!Contains(answer.columns, *column)) answer.columns.push_back(*column);
    } else {
      return std::nullopt;
    }
  }
  return answer;
}

std::optional<std::int64_t> ToUnits(const std::string& canonical, int decimals) {
  std::string text = canonical;
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.erase(0, 1);
  const std::size_t point = text.find('.');
  std::string whole = text.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  // Also keeps the subtraction below from wrapping around. Digits are counted, not weighed: "1.50"
  // with one decimal is refused although its last digit is 0.
  if (int(fraction.size()) > decimals) return std::nullopt;
  // Padding the fraction to full length lets the point be dropped: "12.5" with 2 decimals becomes
  // "12" and "50", then 1250.
  fraction.append(std::size_t(decimals) - fraction.size(), '0');
  std::string digits = whole + fraction;
  // Leading zeros go first so that they do not count towards the length limit. When all digits are
  // zeros the search finds nothing, and the minimum makes the erase take the whole string.
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  if (digits.empty()) return 0;
  // Seventeen digits fit in 64 bits with room to spare, so stoll cannot overflow, and the digit
  // test keeps it from stopping early at a stray character.
  if (digits.size() > 17 || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const std::int64_t value = std::stoll(digits);
  return negative ? -value : value;
}

}  // namespace nodra::assignment
