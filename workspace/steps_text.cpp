/*
 * Writes a whole steps document as plain text, walking steps and blocks in order. Tables go
 * through AppendTable; sentences and key lines come out alike, one per line.
 */
#include "workspace/steps_text.h"

namespace nodra {

namespace {

bool Marked(CellRole role) { return role != CellRole::None && role != CellRole::Heading; }

void AppendTable(std::string& out, const StepTable& table) {
  if (!table.caption.empty()) out += table.caption + '\n';
  for (const std::vector<StepCell>& row : table.rows) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      // The TAB goes before each cell but the first, so a row has no trailing TAB and empty cells
      // keep their column.
      if (c > 0) out += '\t';
      out += Marked(row[c].role) ? "[" + row[c].text + "]" : row[c].text;
    }
    out += '\n';
  }
}

}  // namespace

std::string WriteStepsText(const StepsDocument& document) {
  std::string out;
  for (int k = 0; k < document.stepCount(); ++k) {
    const Step step = document.step(k);
    if (k > 0) out += '\n';
    out += (step.title.empty() ? document.stepTitle(k) : step.title) + '\n';
    for (const StepBlock& block : step.blocks) {
      if (block.kind == StepBlock::Kind::Table)
        AppendTable(out, block.table);
      else
        out += block.text + '\n';
    }
  }
  return out;
}

}  // namespace nodra
