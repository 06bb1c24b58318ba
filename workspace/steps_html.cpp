#include "workspace/steps_html.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "ui/markup_text.h"
#include "workspace/step_links.h"
#include "workspace/step_roles.h"

namespace nodra {

namespace {

bool Marked(CellRole role) { return IsMarked(role); }

// Labels and texts typed by the user go into the page as text, never as markup.
std::string Escaped(const std::string& text) { return ui::EscapeMarkup(text); }

// The non-breaking spaces give the span a width to colour; ordinary spaces would collapse. The
// colour must not be nullptr.
std::string Swatch(const char* colour) {
  return std::string("<span style=\"background-color:") + colour + "\">&nbsp;&nbsp;&nbsp;&nbsp;</span>";
}

// The number of rows of headings a table begins with: on paper they come again on
// top of every page the table runs onto. A table of headings only has none.
std::size_t HeadRows(const StepTable& table) {
  std::size_t head = 0;
  while (head < table.rows.size() && !table.rows[head].empty() &&
         std::all_of(table.rows[head].begin(), table.rows[head].end(),
                     [](const StepCell& cell) { return cell.role == CellRole::Heading; }))
    ++head;
  return head == table.rows.size() ? 0 : head;
}

void AppendLegend(std::string& out, const StepTable& table);

// How a table's cells carry their look: in a page, a class of its style sheet (a
// cell then takes less than half the bytes); in a fragment shown alone, the
// attributes themselves.
enum class CellLook { Classes, Attributes };

// The class of a role in the page's style sheet.
std::string RoleClass(CellRole role) { return "r" + std::to_string(int(role)); }

// Which table of its step a table is, when its cells are links (practice); none
// for a table that only shows.
using TableLinks = std::optional<std::size_t>;

// A cell's text as the link to it: it looks as the text alone does.
std::string Linked(const std::string& text, const TableLinks& links, std::size_t row, std::size_t col) {
  if (!links) return text;
  return "<a href=\"" + CellLink(*links, row, col) + "\" style=\"color:#000000; text-decoration:none\">" + text +
         "</a>";
}

void AppendTable(std::string& out, const StepTable& table, CellLook style = CellLook::Attributes,
                 const TableLinks& links = std::nullopt) {
  if (!table.caption.empty()) out += "<p class=\"tabla\"><i>" + Escaped(table.caption) + "</i></p>\n";
  out += "<table class=\"paso\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n";
  const std::size_t head = HeadRows(table);
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const std::vector<StepCell>& row = table.rows[r];
    if (head > 0 && r == 0) out += "<thead>";
    out += "<tr>";
    for (std::size_t c = 0; c < row.size(); ++c) {
      const StepCell& cell = row[c];
      const RoleLook look = LookOf(cell.role);
      const bool heading = cell.role == CellRole::Heading;
      const char* tag = heading ? "th" : "td";
      const std::string text = Linked(cell.text.empty() ? "&nbsp;" : Escaped(cell.text), links, r, c);
      out += std::string("<") + tag;
      if (style == CellLook::Classes) {
        if (Marked(cell.role)) out += " class=\"" + RoleClass(cell.role) + "\"";
        out += ">" + text;
      } else {
        out += " align=\"center\"";
        if (look.colour) out += std::string(" bgcolor=\"") + look.colour + "\"";
        out += ">";
        out += Marked(cell.role) ? "<b>" + text + "</b>" : text;
      }
      out += std::string("</") + tag + ">";
    }
    out += r + 1 == head ? "</tr></thead>\n" : "</tr>\n";
  }
  out += "</table>\n";
  AppendLegend(out, table);
}

// The meaning of each colour of a table, in the order the colours first appear.
void AppendLegend(std::string& out, const StepTable& table) {
  std::vector<CellRole> used;
  for (const std::vector<StepCell>& row : table.rows)
    for (const StepCell& cell : row)
      if (Marked(cell.role) && std::find(used.begin(), used.end(), cell.role) == used.end()) used.push_back(cell.role);
  if (used.empty()) return;
  out += "<p class=\"leyenda\">";
  for (std::size_t i = 0; i < used.size(); ++i) {
    const RoleLook look = LookOf(used[i]);
    if (i > 0) out += " &nbsp; ";
    out += Swatch(look.colour) + " " + look.meaning;
  }
  out += "</p>\n";
}

std::size_t Characters(const std::string& text) {
  std::size_t n = 0;
  // Continuation bytes have the form 10xxxxxx and are skipped, so "básica" counts 6 although it
  // takes 7 bytes.
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

// Where aligned text goes: the screen (one block of text per band) or paper, where
// each line is a row of a table without borders whose heading lines the layout
// repeats on top of every page a band runs onto.
enum class AlignedOn { Screen, Paper };

// A table as aligned rows of a fixed-width text: the same cells, colours and
// marks, laid out in a fraction of a grid's time. With a line width, the columns
// go in bands no wider than it, each band with the row headings again (on paper).
void AppendAlignedTable(std::string& out, const StepTable& table, std::size_t lineWidth = 0,
                        const TableLinks& links = std::nullopt, AlignedOn where = AlignedOn::Screen) {
  std::vector<std::size_t> widths;
  for (const std::vector<StepCell>& row : table.rows) {
    if (widths.size() < row.size()) widths.resize(row.size(), 0);
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], Characters(row[c].text));
  }
  std::vector<std::size_t> bandStarts{1};
  std::size_t width = widths.empty() ? 0 : widths[0] + 2;
  for (std::size_t c = 1; c < widths.size(); ++c) {
    if (lineWidth > 0 && c > bandStarts.back() && width + widths[c] + 2 > lineWidth) {
      bandStarts.push_back(c);
      width = widths[0] + 2;
    }
    width += widths[c] + 2;
  }
  auto appendCell = [&](const StepCell& cell, std::size_t r, std::size_t c) {
    const std::string padded =
        Linked(std::string(widths[c] - Characters(cell.text) + 1, ' ') + Escaped(cell.text) + " ", links, r, c);
    const RoleLook look = LookOf(cell.role);
    if (look.colour)
      out += std::string("<span style=\"background-color:") + look.colour + "\"><b>" + padded + "</b></span>";
    else
      out += padded;
  };
  const bool paper = where == AlignedOn::Paper;
  const std::size_t head = HeadRows(table);
  for (std::size_t band = 0; band < bandStarts.size(); ++band) {
    const std::size_t from = bandStarts[band];
    const std::size_t to = band + 1 < bandStarts.size() ? bandStarts[band + 1] : widths.size();
    out += paper ? "<table class=\"alineada\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">\n" : "<pre>";
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
      const std::vector<StepCell>& row = table.rows[r];
      if (paper) out += std::string(r == 0 && head > 0 ? "<thead>" : "") + "<tr><td>";
      if (!row.empty()) appendCell(row[0], r, 0);
      for (std::size_t c = from; c < to && c < row.size(); ++c) appendCell(row[c], r, c);
      out += paper ? std::string("</td></tr>") + (r + 1 == head ? "</thead>" : "") + "\n" : "\n";
    }
    out += paper ? "</table>\n" : "</pre>\n";
  }
}

constexpr std::size_t kScreenGridCells = 300;
// On paper a grid takes the PDF writer some fifty times as long as aligned text.
constexpr std::size_t kPaperGridCells = 50;
// The characters of a line of aligned text on A4 paper at 9 points, with room to spare.
constexpr std::size_t kPaperLineCharacters = 88;

std::size_t CellCount(const StepTable& table) {
  std::size_t n = 0;
  for (const auto& row : table.rows) n += row.size();
  return n;
}

// Where a step is shown: how its tables are written.
struct Layout {
  CellLook look = CellLook::Attributes;
  std::size_t gridCells = 0;  // a table of more cells is aligned text (0: never)
  std::size_t lineWidth = 0;  // of aligned text, in characters (0: any)
  bool cellLinks = false;     // every table cell a link (step_links.h)
  AlignedOn aligned = AlignedOn::Screen;
};

std::string BodyHtml(const Step& step, const Layout& layout) {
  std::string out = "<h2>" + Escaped(step.title) + "</h2>\n";
  std::size_t tables = 0;
  for (const StepBlock& block : step.blocks) {
    const TableLinks links =
        layout.cellLinks && block.kind == StepBlock::Kind::Table ? TableLinks(tables++) : std::nullopt;
    switch (block.kind) {
      case StepBlock::Kind::Sentence: out += "<p>" + Escaped(block.text) + "</p>\n"; break;
      case StepBlock::Kind::KeyLine: out += "<p class=\"clave\"><b>" + Escaped(block.text) + "</b></p>\n"; break;
      case StepBlock::Kind::Table:
        if (layout.gridCells > 0 && CellCount(block.table) > layout.gridCells) {
          if (!block.table.caption.empty())
            out += "<p class=\"tabla\"><i>" + Escaped(block.table.caption) + "</i></p>\n";
          AppendAlignedTable(out, block.table, layout.lineWidth, links, layout.aligned);
          AppendLegend(out, block.table);
        } else {
          AppendTable(out, block.table, layout.look, links);
        }
        break;
    }
  }
  return out;
}

constexpr const char* kPageStyle =
    "body { font-family: \"DejaVu Sans\", Arial, sans-serif; margin: 2em; color: #000; }\n"
    "h1 { font-size: 1.5em; }\n"
    "h2 { font-size: 1.2em; margin-top: 1.6em; }\n"
    "table.paso { border-collapse: collapse; margin: 0.4em 0; }\n"
    "table.paso td, table.paso th { border: 1px solid #808080; padding: 2px 8px; }\n"
    "td, th, span { -webkit-print-color-adjust: exact; print-color-adjust: exact; }\n"
    "p.clave { font-weight: bold; }\n"
    "p.leyenda { font-size: 0.9em; }\n"
    "section { break-inside: avoid; page-break-inside: avoid; }\n"
    "table.paso td, table.paso th { text-align: center; }\n"
    "p.resumen { font-style: italic; }\n";

// Aligned text on paper: a line a row, no gaps between the rows, so that the text
// reads as one block.
constexpr const char* kAlignedPaperStyle =
    "table.alineada { margin: 0.4em 0; }\n"
    "table.alineada td { white-space: pre; font-family: \"DejaVu Sans Mono\", monospace; font-size: 9pt; }\n";

// The style of each role in a page: its colour, and bold for a cell that matters.
std::string RoleStyles() {
  std::string styles;
  for (CellRole role : kAllCellRoles) {
    const RoleLook look = LookOf(role);
    if (role == CellRole::Heading && look.colour)
      styles += std::string("table.paso th { background-color: ") + look.colour + "; }\n";
    if (!IsMarked(role) || !look.colour) continue;
    styles += "table.paso ." + RoleClass(role) + " { background-color: " + look.colour + "; font-weight: bold; }\n";
  }
  return styles;
}

}  // namespace

std::string StepHtml(const Step& step) { return BodyHtml(step, {}); }

std::string StepTableHtml(const StepTable& table) {
  std::string out;
  AppendTable(out, table);
  return out;
}

std::string StepScreenHtml(const Step& step) { return BodyHtml(step, {CellLook::Attributes, kScreenGridCells, 0}); }

std::string StepPracticeHtml(const Step& step) {
  return BodyHtml(step, {CellLook::Attributes, kScreenGridCells, 0, true});
}

std::string MessageHtml(const std::string& message) { return "<p>" + Escaped(message) + "</p>\n"; }

// Returns the heading unescaped; a caller that puts it into markup must escape it, as
// WriteStepsHtml does.
std::string StepsHeading(const StepsDocument& document) {
  return document.title().empty() ? std::string("Pasos de la solución") : document.title();
}

std::string StepsPageStyle(StepsPage page) {
  return kPageStyle + RoleStyles() + (page == StepsPage::Paper ? kAlignedPaperStyle : "");
}

std::string StepsSectionsHtml(const StepsDocument& document, StepsPage page, std::size_t budget) {
  const bool paper = page == StepsPage::Paper;
  // On A4 paper, aligned text of 9 points: some 93 characters fit a line.
  const Layout layout{CellLook::Classes, paper ? kPaperGridCells : 0, paper ? kPaperLineCharacters : 0, false,
                      paper ? AlignedOn::Paper : AlignedOn::Screen};
  std::string out;
  if (document.empty()) out += MessageHtml(document.message());
  const std::vector<StepFold> folds = document.folds(budget);
  auto fold = folds.begin();
  for (int k = 0; k < document.stepCount(); ++k) {
    if (fold != folds.end() && fold->steps.first == k) {
      out += "<section>\n<p class=\"resumen\">" + Escaped(fold->summary) + "</p>\n</section>\n";
      k = fold++->steps.last;
      continue;
    }
    Step step = document.step(k);
    if (step.title.empty()) step.title = document.stepTitle(k);
    out += "<section>\n" + BodyHtml(step, layout) + "</section>\n";
  }
  return out;
}

std::string WriteStepsHtml(const StepsDocument& document, StepsPage page) {
  const bool paper = page == StepsPage::Paper;
  const std::string heading = Escaped(StepsHeading(document));
  return "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + heading +
         "</title>\n<style>\n" + StepsPageStyle(page) + "</style>\n</head>\n<body>\n<h1>" + heading + "</h1>\n" +
         StepsSectionsHtml(document, page, paper ? kPaperCellBudget : kExportCellBudget) + "</body>\n</html>\n";
}

}  // namespace nodra
