// nodra --pasos ARCHIVO [--html] [--metodo NOMBRE] [-o SALIDA] [--origen N]: the steps of the
// solution, as text, or as the steps window exports them: HTML, or with
// -o SALIDA.pdf its PDF document.
#include "app/cli_method.h"
#include "app/cli_mode.h"
#include "app/cli_pdf_desktop.h"
#include "app/command_output.h"
#include "app/console_desktop.h"
#include "app/headless_problem.h"
#include "app/startup.h"
#include "app/terminal_text.h"
#include "ui/dispatcher.h"
#include "workspace/file_io.h"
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

// The PDF the steps window exports of `document` to `path`: false (the reason on
// standard error) when it could not write it.
bool ExportStepsPdf(const StepsDocument& document, ConsoleDesktop& desktop, const std::string& path) {
  const std::size_t shown = desktop.messages().size();
  ui::RaiseEvent([&] {
    const std::string pdf = desktop.pdfFromHtml(WriteStepsHtml(document, StepsPage::Paper), StepsHeading(document));
    if (pdf.empty()) {
      desktop.messageBox("No se pudo preparar el documento PDF", kErrorCaption, ui::MessageButtons::Ok,
                         ui::MessageIcon::None);
      return;
    }
    SaveFileAtomically(path, pdf);
  });
  return desktop.messages().size() == shown;
}

int RunSteps(const Request& request) {
  const bool html = request.parser.isSet(HtmlOption());
  const bool pdf = request.output && IsPdfPath(*request.output);
  if (html && pdf) {
    request.err << "nodra: --html escribe una página HTML: para el documento PDF de los pasos, -o SALIDA.pdf sin "
                   "--html\n";
    return 2;
  }
  PdfConsoleDesktop desktop(request.err);
  ui::Application app(desktop);
  app.title = kApplicationTitle;
  app.helpFile = kHelpFile;
  const std::string& file = request.files.front();
  const HeadlessProblem problem = OpenAndCalculate(desktop, file, request.origin);
  if (problem.status != HeadlessStatus::Calculated) return 1;
  if (!ApplyMethodOption(request, *problem.document)) return 2;
  const StepsDocument document = problem.document->stepsDocument();
  if (document.empty()) {
    desktop.messageBox(document.message(), kErrorCaption, ui::MessageButtons::Ok, ui::MessageIcon::None);
    return 1;
  }
  if (pdf) return ExportStepsPdf(document, desktop, *request.output) ? 0 : 1;
  std::string steps = html ? WriteStepsHtml(document) : WriteStepsText(document);
  if (!request.output) steps = TerminalText(steps, TextEncoding::Utf8);  // labels never command the terminal
  return WriteCommandOutput(steps, request.output, request.out, desktop) ? 0 : 1;
}

}  // namespace

Mode StepsMode() {
  Mode mode;
  mode.option.emplace(QStringList{QStringLiteral("pasos")},
                      QStringLiteral("Escribe los pasos de la solución de ARCHIVO: texto UTF-8, HTML con --html o, con "
                                     "-o SALIDA.pdf, el documento PDF que exporta la ventana de pasos."));
  mode.ownOptions = {HtmlOption(), MethodOption()};  // --metodo shared with --practicar
  mode.maxFiles = 1;
  mode.run = RunSteps;
  return mode;
}

}  // namespace nodra::cli
