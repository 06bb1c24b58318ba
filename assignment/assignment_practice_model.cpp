/*
 * Puts marks, cover lines and assignments, held as indices from 1 to n, into Spanish text, and
 * works out an assignment's total and the reason none is possible. The plain texts are built from
 * the row and column names, with cell() as the common building block. The two answer builders go
 * further: they feed each candidate wording to the reader of typed answers and keep the first that
 * comes back as the same cells or lines. The methods are const and rely on names, label sets and
 * typed costs having been filled in beforehand.
 */
#include "assignment/assignment_practice_model.h"

#include <algorithm>

#include "assignment/blocking_set.h"
#include "assignment/practice_reading.h"
#include "workspace/name_list.h"

namespace nodra::assignment::practice {

namespace {

std::string Joined(const std::vector<std::string>& items, const std::string& separator) {
  if (separator.empty()) return JoinNames(items);
  std::string text;
  for (std::size_t k = 0; k < items.size(); ++k) text += (k > 0 ? separator : "") + items[k];
  return text;
}

}  // namespace

// Both indices count from 1, so entry 0 of the name vectors is never a line.
std::string Model::cell(int i, int j) const {
  return "(" + rowNames[std::size_t(i)] + ", " + columnNames[std::size_t(j)] + ")";
}

// stars[i] is the column marked in row i, with 0 for a row without a mark; such rows are skipped.
std::string Model::cellList(const Stars& stars) const {
  std::vector<std::string> cells;
  for (int i = 1; i <= n; ++i)
    if (stars[std::size_t(i)] != 0) cells.push_back(cell(i, stars[std::size_t(i)]));
  return JoinNames(cells);
}

// Gives an empty text when no line is drawn; the semicolon appears only when there are both rows
// and columns.
std::string Model::linesText(const CoverLines& lines) const {
  std::vector<std::string> rows, columns;
  for (int k = 1; k <= n; ++k) {
    if (lines.rows[std::size_t(k)] != 0) rows.push_back(rowNames[std::size_t(k)]);
    if (lines.columns[std::size_t(k)] != 0) columns.push_back(columnNames[std::size_t(k)]);
  }
  std::string text;
  if (!rows.empty()) text += (rows.size() == 1 ? "fila " : "filas ") + JoinNames(rows);
  if (!rows.empty() && !columns.empty()) text += "; ";
  if (!columns.empty()) text += (columns.size() == 1 ? "columna " : "columnas ") + JoinNames(columns);
  return text;
}

// taskOf must give a column for every row 1..n. With 3 servers and 2 tasks, the row paired with
// column 3 is dropped, since that column is a dummy.
std::vector<std::pair<int, int>> Model::realPairs(const std::vector<int>& taskOf) const {
  std::vector<std::pair<int, int>> pairs;
  for (int i = 1; i <= n; ++i)
    if (!dummyRow(i) && !dummyColumn(taskOf[std::size_t(i)])) pairs.emplace_back(i, taskOf[std::size_t(i)]);
  return pairs;
}

std::string Model::pairList(const std::vector<int>& taskOf) const {
  std::vector<std::string> cells;
  for (auto [i, j] : realPairs(taskOf)) cells.push_back(cell(i, j));
  return JoinNames(cells);
}

std::string Model::cellsAnswer(const std::vector<std::pair<int, int>>& cells) const {
  std::vector<std::string> named, numbered, shortForms;
  std::vector<std::pair<int, int>> fromZero;
  for (auto [i, j] : cells) {
    named.push_back(cell(i, j));
    numbered.push_back("fila " + std::to_string(i) + " columna " + std::to_string(j));
    shortForms.push_back("F" + std::to_string(i) + " C" + std::to_string(j));
    // The readers count lines from 0, so cell (3, 2) is expected back as (2, 1).
    fromZero.emplace_back(i - 1, j - 1);
  }
  // "fila 3" is the line labelled "3" when there is one; "F3" is always the third.
  const std::vector<std::string> forms{Joined(named, "; "), Joined(numbered, "; "), Joined(shortForms, "; ")};
  // The comparison is of whole vectors, so a wording passes only if it gives the same cells in the
  // same order.
  for (const std::string& text : forms)
    if (ReadCells(text, rowSet, columnSet) == fromZero) return text;
  return forms.back();
}

// Rows are gathered before columns, each in ascending order, and what is read must match both
// lists exactly. If no wording reads back, the short form is returned regardless.
std::string Model::linesAnswer(const CoverLines& lines) const {
  LineAnswer expected;
  std::vector<std::string> numbered, shortForms;
  for (int k = 1; k <= n; ++k)
    if (lines.rows[std::size_t(k)] != 0)
      expected.rows.push_back(k - 1), numbered.push_back("fila " + std::to_string(k)),
          shortForms.push_back("F" + std::to_string(k));
  for (int k = 1; k <= n; ++k)
    if (lines.columns[std::size_t(k)] != 0)
      expected.columns.push_back(k - 1), numbered.push_back("columna " + std::to_string(k)),
          shortForms.push_back("C" + std::to_string(k));
  // As for cells: "fila 3" may be a label, "F3" is the third line.
  const std::vector<std::string> forms{linesText(lines), Joined(numbered, "; "), Joined(shortForms, "; ")};
  for (const std::string& text : forms) {
    const std::optional<LineAnswer> read = ReadLines(text, rowSet, columnSet);
    if (read && read->rows == expected.rows && read->columns == expected.columns) return text;
  }
  return forms.back();
}

// Adds the typed costs, not the working ones, over all n rows, dummies included; the sum is a
// BigInteger, so it cannot overflow.
BigInteger Model::total(const std::vector<int>& taskOf) const {
  BigInteger sum;
  for (int i = 1; i <= n; ++i) sum += typed.units(i, taskOf[std::size_t(i)]);
  return sum;
}

std::string Model::blockingText() const {
  const std::optional<BlockingSet> b = FindBlockingSet(n, typed.allowed);
  if (!b) return "toda asignación usa una pareja prohibida.";
  // One wording serves both cases: members are rows and partners columns when ofRows holds, and
  // the reverse otherwise.
  const std::vector<std::string>& memberNames = b->ofRows ? rowNames : columnNames;
  const std::vector<std::string>& partnerNames = b->ofRows ? columnNames : rowNames;
  std::vector<std::string> members, partners;
  for (int k : b->members) members.push_back(memberNames[std::size_t(k)]);
  for (int k : b->partners) partners.push_back(partnerNames[std::size_t(k)]);
  const bool one = members.size() == 1;
  const char* member = b->ofRows ? (one ? "la fila " : "las filas ") : (one ? "la columna " : "las columnas ");
  std::string text = member + JoinNames(members);
  if (partners.empty()) return text + (one ? " no tiene" : " no tienen") + " ninguna pareja permitida.";
  const bool onePartner = partners.size() == 1;
  const char* partner =
      b->ofRows ? (onePartner ? "la columna " : "las columnas ") : (onePartner ? "la fila " : "las filas ");
  // The parameter named one is the singular word and hides the outer flag of that name.
  const auto count = [](std::size_t k, const char* one, const char* many) {
    return std::to_string(k) + " " + (k == 1 ? one : many);
  };
  // The argument is by counting: if 3 rows have allowed pairs only with 2 columns, one of those
  // rows must take a forbidden pair.
  return text + (one ? " sólo tiene" : " sólo tienen") + " parejas permitidas con " + partner + JoinNames(partners) +
         ": son " + count(members.size(), b->ofRows ? "fila" : "columna", b->ofRows ? "filas" : "columnas") + " para " +
         count(partners.size(), b->ofRows ? "columna" : "fila", b->ofRows ? "columnas" : "filas") +
         ", así que alguna queda en una pareja prohibida.";
}

}  // namespace nodra::assignment::practice
