#include "workspace/print_page.h"

#include <memory>
#include <utility>
#include <vector>

#include "workspace/steps_html.h"

namespace nodra {

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // With "<=", a final line break yields one more empty line, removed below with the other
  // trailing ones.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::vector<StepCell> Cells(const std::string& line) {
  std::vector<StepCell> cells;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    // Empty cells between two TABs are kept, so later columns stay aligned.
    cells.push_back({line.substr(start, tab == std::string::npos ? std::string::npos : tab - start)});
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  // A row written with a TAB after its last cell ends in no cell of its own.
  if (cells.size() > 1 && cells.back().text.empty()) cells.pop_back();
  return cells;
}

// How many rows and columns of labels a grid has: one, or two when both corners
// of its top-left 2 x 2 block are empty (the transportation grid, whose amounts
// and names both label its rows and columns).
std::size_t LabelBands(const StepTable& table) {
  const auto& rows = table.rows;
  const bool two = rows.size() > 2 && rows[0].size() > 2 && rows[1].size() > 2 && rows[0][0].text.empty() &&
                   rows[1][1].text.empty() && !rows[0][1].text.empty() && !rows[1][0].text.empty();
  return two ? 2 : 1;
}

Step PageStep(const std::string& exportText) {
  Step step;
  StepTable table;
  auto endTable = [&] {
    if (table.rows.empty()) return;
    const std::size_t labels = LabelBands(table);
    for (std::size_t r = 0; r < table.rows.size(); ++r)
      for (std::size_t c = 0; c < table.rows[r].size(); ++c)
        if (r < labels || c < labels) table.rows[r][c].role = CellRole::Heading;
    step.blocks.push_back(StepBlock::Of(std::move(table)));
    table = {};
  };
  for (const std::string& line : Lines(exportText)) {
    if (line.find('\t') != std::string::npos) {
      table.rows.push_back(Cells(line));
      continue;
    }
    endTable();
    if (!line.empty()) step.blocks.push_back(StepBlock::Sentence(line));
  }
  endTable();
  return step;
}

}  // namespace

StepsDocument PrintPage(const std::string& title, const std::string& exportText) {
  auto step = std::make_shared<Step>(PageStep(exportText));
  // The step number is ignored because the document has a single title.
  return StepsDocument(title, {"Problema y resultado"}, [step](int) { return *step; });
}

std::string PrintPageHtml(const std::string& title, const std::string& exportText) {
  return WriteStepsHtml(PrintPage(title, exportText));
}

}  // namespace nodra
