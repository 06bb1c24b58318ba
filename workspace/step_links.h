#pragma once
// The table cells of a step as links of the page the steps window shows while the
// student practises: clicking a cell puts its reference into the answer, as the
// student would type it.
//
//   std::string html = StepPracticeHtml(step);            // steps_html.h: every cell a link
//   CellReference(step, CellLink(0, 2, 3));               // "Orig 2, Dest 3": its row's and column's headings
//   CellReference(step, CellLink(0, 0, 3));               // "Dest 3": a heading, its own text
#include <cstddef>
#include <optional>
#include <string>

#include "workspace/steps_document.h"

namespace nodra {

// The address of cell (row, col) of the step's table number `table` (counted
// from 0 among its tables).
std::string CellLink(std::size_t table, std::size_t row, std::size_t col);

// What the cell of `href` stands for: a heading its text; another cell its row's
// heading and its column's, "row, column" (the one there is, when the other is
// missing; the cell's own text when there is none). Nullopt for an address that
// is no cell of `step`, or for a cell that stands for nothing (an empty corner).
std::optional<std::string> CellReference(const Step& step, const std::string& href);

}  // namespace nodra
