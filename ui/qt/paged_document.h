#pragma once
// A rich-text (HTML) document laid out on paper: A4 pages with margins of 15 mm
// and the page's number at its foot, body text in points (10 pt, headings larger)
// whatever the resolution of the printer or the PDF writer and whatever the pixel
// size of the screen's font; tables too wide for the page cut into bands of
// columns (table_bands.h), a table's heading row again on top of every page it
// runs onto. Printing, "Exportar PDF..." and the steps' PDF all come here.
//
//   PrintOnPages(html, printer);                       // after the print dialog
//   std::string pdf = PdfFromHtml(html, "Flujo máximo");
#include <string>
#include <utility>
#include <vector>

class QPagedPaintDevice;

namespace ui::qt {

// Point size of the body text on paper.
inline constexpr double kPaperBodyPoints = 10;

void PrintOnPages(const std::string& html, QPagedPaintDevice& device);

// The bytes of a PDF file of the document, titled `title`.
std::string PdfFromHtml(const std::string& html, const std::string& title);
// Several documents (html, title), each laid out on a thread of its own; their PDF
// files in the same order.
std::vector<std::string> PdfsFromHtml(const std::vector<std::pair<std::string, std::string>>& documents);

}  // namespace ui::qt
