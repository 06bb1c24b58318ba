// nodra --resolver ARCHIVO... [-o SALIDA] [--origen N] [--codificacion C]: each
// problem opened, calculated and exported as its window's "Exportar Texto" writes
// it, or with -o SALIDA.pdf the page its "Exportar PDF..." writes, by the document
// of its kind. Each problem has a document (and an application for the standard
// error box) of its own, gone before the next one opens: a run over thousands of
// files holds one problem at a time. Nothing goes through a temporary folder.
//
// A terminal reads UTF-8 with line feeds: there the export is shown so. A file
// or a pipe gets the export's own bytes (Windows-1252, CR LF); --codificacion
// chooses either anywhere.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "app/cli_mode.h"
#include "app/cli_pdf_desktop.h"
#include "app/command_output.h"
#include "app/console_desktop.h"
#include "app/headless_problem.h"
#include "app/startup.h"
#include "app/terminal_text.h"
#include "ui/dispatcher.h"
#include "workspace/file_io.h"
#include "workspace/lost_characters.h"
#include "workspace/messages.h"
#include "workspace/print_page.h"
#include "workspace/recent_files.h"
#include "workspace/windows1252.h"

namespace nodra::cli {

namespace {

namespace fs = std::filesystem;

// The export's bytes once the question about characters the file cannot hold is
// answered OK (as the window asks it); nullopt when it is cancelled.
std::optional<std::string> AcceptedExportBytes(ConsoleDesktop& desktop, const ProblemDocument& document) {
  const TextReport report = document.exportReport();
  const std::vector<std::string> lost = CharactersWithoutWindows1252(report.text());
  if (!lost.empty() &&
      desktop.messageBox(LostCharactersQuestion(lost), kLostCharactersCaption, ui::MessageButtons::OkCancel,
                         ui::MessageIcon::Warning) != ui::MessageResult::Ok)
    return std::nullopt;
  return report.bytes();
}

// The export of one problem, or nothing (the reason already on standard error).
std::optional<std::string> ExportOf(ConsoleDesktop& desktop, const std::string& file,
                                    const std::optional<std::string>& origin) {
  ui::Application app(desktop);
  app.title = kApplicationTitle;
  app.helpFile = kHelpFile;
  const HeadlessProblem problem = OpenAndCalculate(desktop, file, origin);
  if (problem.status != HeadlessStatus::Calculated) return std::nullopt;
  std::optional<std::string> bytes;
  ui::RaiseEvent([&] { bytes = AcceptedExportBytes(desktop, *problem.document); });
  return bytes;
}

// The page "Exportar PDF..." writes of the document: its title, the problem and
// its report; the defined message when no PDF could be made.
void WritePage(ConsoleDesktop& desktop, const ProblemDocument& document, const std::string& path) {
  const std::string title = document.printTitle();
  const std::string pdf = desktop.pdfFromHtml(PrintPageHtml(title, document.exportReport().text()), title);
  if (pdf.empty()) {
    desktop.messageBox("No se pudo preparar el documento PDF", kErrorCaption, ui::MessageButtons::Ok,
                       ui::MessageIcon::None);
    return;
  }
  SaveFileAtomically(path, pdf);
  RememberFolderOf(path);
}

// The name of each problem's export in an output folder, in the order of the
// files: "red.txt", then "red-2.txt", "red-3.txt"... for more problems of that
// name (a/red.flu, b/red.flu, red.trp), so that no export of the run replaces
// another. Chosen before anything is solved: a name never depends on which
// problems could be solved.
std::vector<std::string> ExportNames(const std::vector<std::string>& files) {
  std::set<std::string> taken;
  std::vector<std::string> names;
  for (const std::string& file : files) {
    const std::string stem = fs::path(file).stem().string();
    std::string name = stem + ".txt";
    for (int n = 2; !taken.insert(name).second; ++n) name = stem + "-" + std::to_string(n) + ".txt";
    names.push_back(name);
  }
  return names;
}

const QCommandLineOption& EncodingOption() {
  static const QCommandLineOption option(
      QStringList{QStringLiteral("codificacion")},
      QStringLiteral("Con --resolver: utf-8 (con saltos de línea LF, como en una terminal) o windows-1252 (los "
                     "bytes del archivo que escribe «Exportar Texto», con CR LF). Por omisión, utf-8 en una "
                     "terminal y windows-1252 en un archivo."),
      QStringLiteral("C"));
  return option;
}

// The export as a terminal shows text: UTF-8, lines ended by a line feed.
std::string AsTerminalText(const std::string& exportBytes) {
  std::string text = DecodeWindows1252(exportBytes);
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  return text;
}

// -o SALIDA.pdf: the page "Exportar PDF..." writes for the one problem; 1 (the
// reason on standard error) when it could not be written.
int WritePagePdf(const Request& request) {
  if (request.files.size() != 1) {
    request.err << "nodra: con -o SALIDA.pdf, --resolver lleva un solo archivo\n";
    return 2;
  }
  if (request.parser.isSet(EncodingOption())) {
    request.err << "nodra: --codificacion vale para la exportación de texto, no para el documento PDF\n";
    return 2;
  }
  PdfConsoleDesktop desktop(request.err);
  ui::Application app(desktop);
  app.title = kApplicationTitle;
  app.helpFile = kHelpFile;
  const HeadlessProblem problem = OpenAndCalculate(desktop, request.files.front(), request.origin);
  if (problem.status != HeadlessStatus::Calculated) return 1;
  const std::size_t shown = desktop.messages().size();
  ui::RaiseEvent([&] { WritePage(desktop, *problem.document, *request.output); });
  return desktop.messages().size() == shown ? 0 : 1;
}

int RunSolve(const Request& request) {
  if (request.output && IsPdfPath(*request.output)) return WritePagePdf(request);
  bool terminalText = !request.output && ::isatty(STDOUT_FILENO) == 1;
  if (request.parser.isSet(EncodingOption())) {
    const std::string encoding = request.parser.value(EncodingOption()).toLower().toStdString();
    if (encoding != "utf-8" && encoding != "windows-1252") {
      request.err << "nodra: --codificacion debe ser utf-8 o windows-1252\n";
      return 2;
    }
    terminalText = encoding == "utf-8";
  }
  ConsoleDesktop desktop(request.err);
  std::error_code ignored;
  const bool toFolder = request.output && fs::is_directory(*request.output, ignored);
  const std::vector<std::string> names = toFolder ? ExportNames(request.files) : std::vector<std::string>();
  std::string together;  // for one output file: written whole, or not at all
  int worst = 0;
  for (std::size_t i = 0; i < request.files.size(); ++i) {
    std::optional<std::string> bytes = ExportOf(desktop, request.files[i], request.origin);
    if (!bytes) {
      worst = 1;
      continue;
    }
    if (terminalText) bytes = AsTerminalText(*bytes);
    if (toFolder) {
      if (!WriteCommandOutput(*bytes, (fs::path(*request.output) / names[i]).string(), request.out, desktop)) worst = 1;
    } else if (request.output) {
      together += *bytes;
    } else if (!WriteCommandOutput(TerminalText(*bytes, terminalText ? TextEncoding::Utf8 : TextEncoding::Windows1252),
                                   std::nullopt, request.out, desktop)) {
      worst = 1;
    }
  }
  if (!request.output || toFolder) return worst;
  if (worst != 0) {
    // The file keeps what it held: it never gets the exports of only some problems.
    desktop.setSubject("");
    desktop.messageBox("No se escribió " + *request.output + ": no se pudieron resolver todos los problemas",
                       kErrorCaption, ui::MessageButtons::Ok, ui::MessageIcon::None);
    return worst;
  }
  return WriteCommandOutput(together, request.output, request.out, desktop) ? 0 : 1;
}

}  // namespace

Mode SolveMode() {
  Mode mode;
  mode.option.emplace(QStringList{QStringLiteral("resolver")},
                      QStringLiteral("Escribe la exportación de texto de cada ARCHIVO, calculado, como la escribe "
                                     "«Exportar Texto» en su ventana; con -o SALIDA.pdf, la página que escribe "
                                     "«Exportar PDF...»."));
  mode.ownOptions = {EncodingOption()};
  mode.run = RunSolve;
  return mode;
}

}  // namespace nodra::cli
