#pragma once
// A problem and its report as a printed page: what the text export holds, its
// lines as paragraphs and each run of TAB-separated lines (the grids) as a table
// whose first row and column are headings. Laid out by the same writer as the
// steps, so the page prints and exports to PDF alike.
//
//   std::string html = PrintPageHtml("Transporte - envio.trp", window.exportReport().text());
#include <string>

#include "workspace/steps_document.h"

namespace nodra {

StepsDocument PrintPage(const std::string& title, const std::string& exportText);
std::string PrintPageHtml(const std::string& title, const std::string& exportText);

}  // namespace nodra
