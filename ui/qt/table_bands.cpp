#include "ui/qt/table_bands.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <vector>

namespace ui::qt {

namespace {

// The width a cell's text takes on one line, its padding and borders included,
// in device units. Padding and borders are given in screen pixels (96 per inch).
double CellWidth(const QTextTable& table, const QTextTableCell& cell, QPaintDevice& device) {
  double text = 0;
  for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
    const QTextBlock block = it.currentBlock();
    double line = 0;
    for (QTextBlock::iterator f = block.begin(); !f.atEnd(); ++f)
      line += QFontMetricsF(f.fragment().charFormat().font(), &device).horizontalAdvance(f.fragment().text());
    text = std::max(text, line);
  }
  const QTextTableFormat format = table.format();
  const QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
  const double padding = std::max(cellFormat.leftPadding() + cellFormat.rightPadding(), 2 * format.cellPadding());
  const double pixel = device.logicalDpiX() / 96.0;
  return text + (padding + format.border() + format.cellSpacing()) * pixel;  // borders shared with the neighbour
}

// Copies the cell `from` (its text with the formats of each piece, its paragraph
// and cell formats) into the empty cell `to`.
void CopyCell(const QTextTableCell& from, QTextTableCell to) {
  QTextCursor target = to.firstCursorPosition();
  bool first = true;
  for (QTextFrame::iterator it = from.begin(); !it.atEnd(); ++it) {
    const QTextBlock block = it.currentBlock();
    if (first)
      target.setBlockFormat(block.blockFormat());
    else
      target.insertBlock(block.blockFormat());
    target.setBlockCharFormat(block.charFormat());
    first = false;
    for (QTextBlock::iterator f = block.begin(); !f.atEnd(); ++f)
      target.insertText(f.fragment().text(), f.fragment().charFormat());
  }
  to.setFormat(from.format());
}

// The columns after the `labels` first cut into bands [first, end) that each fit
// beside the labels.
std::vector<std::pair<int, int>> Bands(const std::vector<double>& columns, int labels, double width) {
  double front = 0;
  for (int c = 0; c < labels; ++c) front += columns[std::size_t(c)];
  std::vector<std::pair<int, int>> bands;
  const int count = int(columns.size());
  for (int first = labels; first < count;) {
    double used = front + columns[std::size_t(first)];
    int end = first + 1;
    while (end < count && used + columns[std::size_t(end)] <= width) used += columns[std::size_t(end++)];
    bands.push_back({first, end});
    first = end;
  }
  return bands;
}

// The columns of labels in front: the first, and those after it that look like
// the table's corner heading in every row (the amounts and the names of a
// transportation grid).
int LabelColumns(const QTextTable& table) {
  const QBrush heading = table.cellAt(0, 0).format().background();
  int labels = 1;
  if (heading.style() == Qt::NoBrush) return labels;
  for (; labels + 1 < table.columns(); ++labels)
    for (int r = 0; r < table.rows(); ++r)
      if (table.cellAt(r, labels).format().background() != heading) return labels;
  return labels;
}

void CutIntoBands(QTextTable& table, double width, QPaintDevice& device) {
  const int rows = table.rows(), columns = table.columns();
  std::vector<double> widths(std::size_t(columns), 0);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      const QTextTableCell cell = table.cellAt(r, c);
      if (cell.columnSpan() == 1)
        widths[std::size_t(c)] = std::max(widths[std::size_t(c)], CellWidth(table, cell, device));
    }
  double total = 0;
  for (double w : widths) total += w;
  const int labels = LabelColumns(table);
  if (total <= width || columns < labels + 2) return;

  const std::vector<std::pair<int, int>> bands = Bands(widths, labels, width);
  QTextTableFormat format = table.format();
  format.clearColumnWidthConstraints();
  // Each further band goes right under the one before it, in a table of its own.
  QTextTable* previous = &table;
  for (std::size_t b = 1; b < bands.size(); ++b) {
    const auto [first, end] = bands[b];
    QTextCursor cursor(table.document());
    cursor.setPosition(previous->lastPosition() + 1);
    cursor.insertBlock();
    QTextTable* band = cursor.insertTable(rows, labels + end - first, format);
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < labels; ++c) CopyCell(table.cellAt(r, c), band->cellAt(r, c));
      for (int c = first; c < end; ++c) CopyCell(table.cellAt(r, c), band->cellAt(r, labels + c - first));
    }
    previous = band;
  }
  table.removeColumns(bands.front().second, columns - bands.front().second);
}

}  // namespace

void CutWideTablesIntoBands(QTextDocument& document, double width, QPaintDevice& device) {
  // The tables first, then the cuts: cutting inserts frames into the list.
  std::vector<QTextTable*> tables;
  for (QTextFrame* frame : document.rootFrame()->childFrames())
    if (auto* table = qobject_cast<QTextTable*>(frame)) tables.push_back(table);
  for (QTextTable* table : tables) CutIntoBands(*table, width, device);
}

}  // namespace ui::qt
