// nodra --resolver ARCHIVO... [-o SALIDA] [--origen N]: each problem opened,
// calculated and exported as its window's "Exportar Texto" writes it.
#include <unistd.h>

#include <filesystem>
#include <random>
#include <set>

#include "app/cli_mode.h"
#include "app/command_output.h"
#include "app/console_desktop.h"
#include "app/headless_problem.h"
#include "app/startup.h"
#include "ui/dispatcher.h"
#include "workspace/file_io.h"

namespace nodra::cli {

namespace {

namespace fs = std::filesystem;

// A private folder for the exports the windows write, gone with the run.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::random_device random;
    path_ = fs::temp_directory_path() / ("nodra-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
    fs::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The export of one problem, or nothing (the reason already on standard error).
std::optional<std::string> ExportOf(ui::Application& app, ConsoleDesktop& desktop, const std::string& file,
                                    const std::optional<std::string>& origin, const fs::path& scratch) {
  const HeadlessProblem problem = OpenAndCalculate(app, desktop, file, origin);
  if (problem.status != HeadlessStatus::Calculated) return std::nullopt;
  const fs::path exported = scratch / "exportacion.txt";
  fs::remove(exported);
  desktop.fileAnswers = {exported.string()};
  ui::RaiseEvent([&] { problem.window->exportTextClicked(); });
  desktop.fileAnswers.clear();
  return ReadFileBytes(exported.string(), std::size_t(1) << 30);
}

int RunSolve(const Request& request) {
  ConsoleDesktop desktop(request.err);
  ui::Application app(desktop);
  app.title = kApplicationTitle;
  app.helpFile = kHelpFile;
  ScratchFolder scratch;
  std::error_code ignored;
  const bool toFolder = request.output && fs::is_directory(*request.output, ignored);
  std::string together;  // for one output file
  std::set<std::string> written;  // in the folder: red.flu and red.dis both make red.txt
  int worst = 0;
  for (const std::string& file : request.files) {
    const std::optional<std::string> bytes = ExportOf(app, desktop, file, request.origin, scratch.path());
    if (!bytes) {
      worst = 1;
      continue;
    }
    if (toFolder) {
      fs::path target = fs::path(*request.output) / (fs::path(file).stem().string() + ".txt");
      // A second problem of the same name keeps its extension in the name, so that
      // no export replaces another one of this run.
      if (!written.insert(target.filename().string()).second) {
        target = fs::path(*request.output) / (fs::path(file).filename().string() + ".txt");
        written.insert(target.filename().string());
      }
      if (!WriteCommandOutput(*bytes, target.string(), request.out, desktop)) worst = 1;
    } else if (request.output) {
      together += *bytes;
    } else if (!WriteCommandOutput(*bytes, std::nullopt, request.out, desktop)) {
      worst = 1;
    }
  }
  if (request.output && !toFolder && !WriteCommandOutput(together, request.output, request.out, desktop)) worst = 1;
  return worst;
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
