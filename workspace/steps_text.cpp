/*
 * Walks the steps in order, appending to one string each step's title and blocks, or a fold's
 * summary in place of its steps. Flags shared by the whole walk record which roles the tables
 * marked, so the line of marks is made last and put in front.
 */
#include "workspace/steps_text.h"

#include <iterator>
#include <vector>

#include "workspace/step_roles.h"

namespace nodra {

namespace {

void AppendTable(std::string& out, const StepTable& table, std::vector<bool>& used) {
  if (!table.caption.empty()) out += table.caption + '\n';
  for (const std::vector<StepCell>& row : table.rows) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (c > 0) out += '\t';
      out += MarkedText(row[c].role, row[c].text);
      // A flag once set stays set; None and Heading never set theirs, which keeps them out of the
      // marks line.
      used[std::size_t(row[c].role)] = used[std::size_t(row[c].role)] || IsMarked(row[c].role);
    }
    out += '\n';
  }
}

// "Marcas: [x] en el camino; |x| saturada", for the marks the document uses.
std::string MarksLine(const std::vector<bool>& used) {
  std::string line;
  for (CellRole role : kAllCellRoles) {
    if (!used[std::size_t(role)]) continue;
    line += (line.empty() ? "Marcas de las tablas: " : "; ") + MarkedText(role, "x") + " " + LookOf(role).meaning;
  }
  return line.empty() ? line : line + ".\n\n";
}

}  // namespace

std::string WriteStepsText(const StepsDocument& document) {
  std::string out;
  // Indexed by a role's enumeration value, so kAllCellRoles must list every role.
  std::vector<bool> used(std::size(kAllCellRoles), false);
  const std::vector<StepFold> folds = document.folds();
  auto fold = folds.begin();
  for (int k = 0; k < document.stepCount(); ++k) {
    if (k > 0) out += '\n';
    if (fold != folds.end() && fold->steps.first == k) {
      out += fold->summary + '\n';
      // For a fold of steps 3 to 7, k becomes 7 and the loop's ++k goes on at 8.
      k = fold++->steps.last;
      continue;
    }
    const Step step = document.step(k);
    out += (step.title.empty() ? document.stepTitle(k) : step.title) + '\n';
    for (const StepBlock& block : step.blocks) {
      if (block.kind == StepBlock::Kind::Table)
        AppendTable(out, block.table, used);
      else
        out += block.text + '\n';
    }
  }
  return MarksLine(used) + out;
}

}  // namespace nodra
