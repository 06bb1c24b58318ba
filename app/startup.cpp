/*
 * Prepares the application in a fixed order: the kinds and the file opener are registered before
 * the main window is created, and files from the command line open after it is shown.
 */
#include "app/startup.h"

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/problem_files.h"
#include "app/problem_kinds.h"
#include "workspace/problem_file_opener.h"
#include "workspace/windows/exercise_sheet_dialog.h"

namespace nodra {

void StartNodra(ui::Application& app, const std::vector<std::string>& files) {
  app.title = kApplicationTitle;
  app.helpFile = kHelpFile;
  SetSheetKinds(ProblemKinds());
  // The opener holds app by reference, so app must outlive its use.
  SetProblemFileOpener([&app](const std::string& path) { return OpenProblemFile(app, path) != nullptr; });
  MainWindow& main = app.createForm<MainWindow>();  // the first form: the main form
  main.onFilesDropped = [](const std::vector<std::string>& paths) {
    for (const std::string& path : paths) OpenInWindowOfItsKind(path);
  };
  app.createForm<AboutBox>();  // hidden until asked for
  main.show();
  for (const std::string& file : files) OpenProblemFile(app, file);
}

}  // namespace nodra
