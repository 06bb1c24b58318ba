#pragma once
// A described problem taken through everything its file can reach, the way the
// command line and the windows take it: Open and Calculate in its document
// (app/headless_problem.h, as --resolver, --pasos and --dibujo do), the text export, the steps document as text
// and as HTML (as --pasos writes them) and every step as the steps window shows it,
// and the network diagram of the final solution and of every step, each drawn as
// the diagram window exports it (SVG, where the Qt drawing is built in), for every
// method the steps window offers.
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/console_desktop.h"
#include "app/headless_problem.h"
#include "fuzz_diagram_picture.h"
#include "fuzz_window.h"
#include "problem_description.h"
#include "workspace/problem_document.h"
#include "workspace/problem_record.h"
#include "workspace/step_methods.h"
#include "workspace/steps_html.h"
#include "workspace/steps_text.h"

namespace nodra::fuzz {

// `fileName` carries the extension that chooses the window ("problema.flu").
// `origin`: the answer to the distance window's origin question.
inline void RunDescribedProblem(const RecordLayout& layout, const ProblemRecord& record, const std::string& fileName,
                                const std::optional<std::string>& origin, bool showAllArcs) {
  SkipFsync();
  const std::string problem = ScratchFile(fileName);
  const std::string bytes = EncodeProblemRecord(layout, record);
  std::ofstream(problem, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));

  std::ostringstream messages;
  ConsoleDesktop desktop(messages);
  ui::Application app(desktop);
  const HeadlessProblem opened = OpenAndCalculate(desktop, problem, origin);
  if (!opened.document) return;
  ProblemDocument& document = *opened.document;
  document.exportReport().bytes();  // what Exportar Texto and --resolver write

  // Every method the steps window offers (none before a Calculate: the defined one).
  std::vector<StepMethod> methods = document.stepMethods();
  if (methods.empty()) methods.push_back({"", ""});
  DiagramPictures pictures(showAllArcs);
  pictures.draw(document.networkDiagram(-1));
  for (const StepMethod& method : methods) {
    document.setStepMethod(method.name);
    // The steps: --pasos's two writers, then each step as the steps window lays it out.
    const StepsDocument steps = document.stepsDocument();
    WriteStepsText(steps);
    WriteStepsHtml(steps);
    StepsHeading(steps);
    if (steps.empty()) MessageHtml(steps.message());
    for (int k = 0; k < steps.stepCount(); ++k) StepScreenHtml(steps.step(k));
    // The drawings of every step, in one picture as the diagram window follows the
    // steps window.
    for (int k = 0; k < steps.stepCount(); ++k) pictures.draw(document.networkDiagram(k));
  }
}

}  // namespace nodra::fuzz
