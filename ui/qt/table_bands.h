#pragma once
// Tables wider than the paper, cut into bands of columns that fit: each band is a
// table of its own with the first column (the row labels) again in front and the
// heading rows again on top, the bands one under the other. A table that fits
// stays as it is; a column wider than the paper on its own keeps a band to itself.
//
//   document.documentLayout()->setPaintDevice(&printer);
//   CutWideTablesIntoBands(document, printer.width() * 0.95, printer);
class QPaintDevice;
class QTextDocument;

namespace ui::qt {

void CutWideTablesIntoBands(QTextDocument& document, double width, QPaintDevice& device);

}  // namespace ui::qt
