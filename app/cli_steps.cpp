// nodra --pasos ARCHIVO [--html] [-o SALIDA] [--origen N]: the steps of the
// solution, as text or as the steps window's HTML export.
#include "app/cli_mode.h"
#include "app/command_output.h"
#include "app/console_desktop.h"
#include "app/headless_problem.h"
#include "app/startup.h"
#include "workspace/messages.h"
#include "workspace/steps_html.h"
#include "workspace/steps_text.h"

namespace nodra::cli {

namespace {

// StepsMode registers this option and RunSteps queries it; sharing one object keeps the two names
// from drifting apart.
const QCommandLineOption& HtmlOption() {
  static const QCommandLineOption option(QStringList{QStringLiteral("html")},
                                         QStringLiteral("Con --pasos: escribe los pasos como página HTML (la misma "
                                                        "que exporta la ventana de pasos) en vez de texto."));
  return option;
}

int RunSteps(const Request& request) {
  ConsoleDesktop desktop(request.err);
  ui::Application app(desktop);
  app.title = kApplicationTitle;
  app.helpFile = kHelpFile;
  const std::string& file = request.files.front();
  const HeadlessProblem problem = OpenAndCalculate(app, desktop, file, request.origin);
  // No message is needed here: OpenAndCalculate works through the same desktop, which has already
  // put what was shown on standard error.
  if (problem.status != HeadlessStatus::Calculated) return 1;
  const StepsDocument document = problem.window->stepsDocument();
  // A calculated problem may still have no steps; the empty document then carries the text that
  // explains it, and nothing is written to the output.
  if (document.empty()) {
    desktop.messageBox(document.message(), kErrorCaption, ui::MessageButtons::Ok, ui::MessageIcon::None);
    return 1;
  }
  const bool html = request.parser.isSet(HtmlOption());
  // The whole text is built before the output is touched, and a failed write has already been
  // reported when false comes back.
  return WriteCommandOutput(html ? WriteStepsHtml(document) : WriteStepsText(document), request.output,
                            request.out, desktop)
             ? 0
             : 1;
}

}  // namespace

Mode StepsMode() {
  Mode mode;
  mode.option.emplace(QStringList{QStringLiteral("pasos")},
                      QStringLiteral("Escribe los pasos de la solución de ARCHIVO (texto UTF-8, o HTML con --html)."));
  // Being listed here makes RunNodra add --html to the parser and refuse it with any other mode.
  mode.ownOptions = {HtmlOption()};
  mode.maxFiles = 1;
  mode.run = RunSteps;
  return mode;
}

}  // namespace nodra::cli
