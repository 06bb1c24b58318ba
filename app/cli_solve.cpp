// nodra --resolver ARCHIVO... [-o SALIDA] [--origen N]: each problem opened,
// calculated and exported as its window's "Exportar Texto" writes it. Each problem
// has an application of its own, gone before the next one opens: a run over
// thousands of files holds one window at a time. Nothing goes through a temporary
// folder.
#include <filesystem>
#include <set>

#include "app/cli_mode.h"
#include "app/command_output.h"
#include "app/console_desktop.h"
#include "app/headless_problem.h"
#include "app/startup.h"
#include "ui/dispatcher.h"
#include "workspace/messages.h"

namespace nodra::cli {

namespace {

namespace fs = std::filesystem;

// The export of one problem, or nothing (the reason already on standard error).
std::optional<std::string> ExportOf(ConsoleDesktop& desktop, const std::string& file,
                                    const std::optional<std::string>& origin) {
  ui::Application app(desktop);
  app.title = kApplicationTitle;
  app.helpFile = kHelpFile;
  const HeadlessProblem problem = OpenAndCalculate(app, desktop, file, origin);
  if (problem.status != HeadlessStatus::Calculated) return std::nullopt;
  std::optional<std::string> bytes;
  ui::RaiseEvent([&] { bytes = problem.window->acceptedExportBytes(); });
  return bytes;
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

int RunSolve(const Request& request) {
  ConsoleDesktop desktop(request.err);
  std::error_code ignored;
  const bool toFolder = request.output && fs::is_directory(*request.output, ignored);
  const std::vector<std::string> names = toFolder ? ExportNames(request.files) : std::vector<std::string>();
  std::string together;  // for one output file: written whole, or not at all
  int worst = 0;
  for (std::size_t i = 0; i < request.files.size(); ++i) {
    const std::optional<std::string> bytes = ExportOf(desktop, request.files[i], request.origin);
    if (!bytes) {
      worst = 1;
      continue;
    }
    if (toFolder) {
      if (!WriteCommandOutput(*bytes, (fs::path(*request.output) / names[i]).string(), request.out, desktop)) worst = 1;
    } else if (request.output) {
      together += *bytes;
    } else if (!WriteCommandOutput(*bytes, std::nullopt, request.out, desktop)) {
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
                                     "«Exportar Texto» en su ventana."));
  mode.run = RunSolve;
  return mode;
}

}  // namespace nodra::cli
