#pragma once
// The steps of a solution as HTML: one step as a fragment (what the steps window
// lays out when the step is shown) and the whole document as one self-contained
// UTF-8 page that a browser reads and prints (what "Exportar pasos..." and the
// command line write). Each table cell that matters gets the background colour of
// its role, bold text, and a legend under its table; headings are drawn as such.
//
//   view.setHtml(StepHtml(document.step(k)));
//   std::string page = WriteStepsHtml(document);
#include <cstddef>
#include <string>

#include "workspace/steps_document.h"

namespace nodra {

std::string StepHtml(const Step& step);
// One table as StepHtml writes it: its caption, its head of heading rows, its legend.
std::string StepTableHtml(const StepTable& table);
// The same step for the steps window: a table of more than 300 cells (a network
// of about 17 nodes or more) is laid out as aligned rows of fixed-width text with
// the same colours and marks, so that a step shows at once at 50 nodes.
std::string StepScreenHtml(const Step& step);
// The same while the student practises: every table cell is a link (CellLink,
// workspace/step_links.h) that puts its reference into the answer.
std::string StepPracticeHtml(const Step& step);
// A document with no steps says why instead (its message).
std::string MessageHtml(const std::string& message);
// Which page: the export a browser reads (tables as tables), or the page laid out
// for paper (PDF, printing), where a table of more than 50 cells is aligned text of
// 9 points in bands of columns that fit an A4 page, each band's heading lines again
// on top of every page it runs onto, and a document keeps fewer cells, so that its
// layout takes about a second.
enum class StepsPage { Export, Paper };
// Both leave out what the document folds for their budget (StepsDocument::folds):
// a sentence stands for each part left out.
std::string WriteStepsHtml(const StepsDocument& document, StepsPage page = StepsPage::Export);

// The same steps without the page around them, for a page that holds more (an
// exercise sheet's key): their sections, writing at most `budget` table cells,
// and the style sheet they need in the page's head.
std::string StepsSectionsHtml(const StepsDocument& document, StepsPage page, std::size_t budget);
std::string StepsPageStyle(StepsPage page);

// The page's heading: the document's title, or a general one when it has none.
std::string StepsHeading(const StepsDocument& document);

}  // namespace nodra
