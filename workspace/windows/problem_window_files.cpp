// The problem window's files as a desktop program keeps them: the list of files
// opened last, files dropped from a file manager, the folder the dialogs start
// in, and the keys a desktop user expects (Ctrl+N, Ctrl+O, Ctrl+W, Ctrl+Q).
#include <filesystem>
#include <optional>

#include "workspace/file_io.h"
#include "workspace/print_page.h"
#include "workspace/problem_file_opener.h"
#include "workspace/recent_files.h"
#include "workspace/windows/problem_window.h"
#include "workspace/windows/show_message.h"

namespace nodra {

// Connects the File menu's commands to their handlers and does the work behind them: recent files,
// dropped files, printing, PDF export and quitting. Setup creates a fixed set of recent-file items
// once; after that a refresh only rewrites, shows or hides them whenever the shared list reports a
// change. A click on one looks its file up in the list again, then opens it here as an undoable
// step or hands it to another window, depending on its extension.
void ProblemWindow::setUpFileCommands() {
  newItem.shortcut = "Ctrl+N";
  openItem.shortcut = "Ctrl+O";
  closeItem.shortcut = "Ctrl+W";
  quitItem.shortcut = "Ctrl+Q";
  recentMenu.hint = "Abre uno de los últimos problemas abiertos o guardados";
  quitItem.hint = "Cierra Nodra (pregunta antes por los problemas cambiados)";
  quitItem.onClick = [this] { quitClicked(); };
  printItem.shortcut = "Ctrl+P";
  printItem.hint = "Imprime el problema y su informe";
  printItem.onClick = [this] { printClicked(); };
  exportPdfItem.hint = "Guarda el problema y su informe como documento PDF";
  exportPdfItem.onClick = [this] { exportPdfClicked(); };
  exportPdfDialog.options.filter = "Documento PDF|*.pdf";
  exportPdfDialog.options.defaultExt = "pdf";
  exportPdfDialog.options.overwritePrompt = true;
  noRecentItem.enabled = false;
  for (int k = 0; k < kRecentFiles; ++k) {
    auto item = std::make_unique<ui::MenuItem>(recentMenu, "Reciente" + std::to_string(k + 1), "");
    // Captures the position, not a path, so the item opens whatever file holds that place when it
    // is clicked.
    item->onClick = [this, k] { openRecentFile(std::size_t(k)); };
    recent_.push_back(std::move(item));
  }
  // Must follow the loop, since the refresh fills only the items already in recent_.
  refreshRecentFiles();
  recentFilesWatch_ = RecentFilesChanged().connect([this] { refreshRecentFiles(); });
  onFilesDropped = [](const std::vector<std::string>& paths) {
    for (const std::string& path : paths) OpenInWindowOfItsKind(path);
  };
}

// The connected handler captures this, so it must not stay connected once the window is gone.
ProblemWindow::~ProblemWindow() { RecentFilesChanged().disconnect(recentFilesWatch_); }

void ProblemWindow::refreshRecentFiles() {
  const std::vector<std::string> files = RecentFiles();
  noRecentItem.setVisible(files.empty());
  for (std::size_t k = 0; k < recent_.size(); ++k) {
    ui::MenuItem& item = *recent_[k];
    if (k < files.size()) {
      // "&1 red.flu": a digit opens it from the keyboard; the hint gives the folder.
      item.setCaption("&" + std::to_string(k + 1) + " " + std::filesystem::path(files[k]).filename().string());
      item.hint = files[k];
    }
    // With two files, items 0 and 1 show and the rest are hidden, keeping their old caption and
    // hint.
    item.setVisible(k < files.size());
  }
}

bool ProblemWindow::openFile(const std::string& path) {
  bool opened = false;
  undoableStep("Abrir", [&] {
    const std::optional<ProblemRecord> record = document_->readRecord(path);
    if (!record) {
      // The return leaves only the lambda: the step still ends, and openFile returns false with
      // the problem and the recent list untouched.
      ShowMessage(kUnreadableFileMessage);
      return;
    }
    loadRecord(*record);
    problemStored(path);
    RememberRecentFile(path);
    opened = true;
  });
  return opened;
}

void ProblemWindow::openRecentFile(std::size_t k) {
  const std::vector<std::string> files = RecentFiles();
  // The list is shared and may be shorter than the menu item's position, so the index is checked
  // against a fresh copy.
  if (k >= files.size()) return;
  // A file of another kind replaces nothing: it opens in a new window.
  if (ExtensionOf(files[k]) != ExtensionOf("." + settings_.defaultExt))
    OpenInWindowOfItsKind(files[k]);
  else if (askToSaveChanges())
    openFile(files[k]);
}

std::string ProblemWindow::printTitle() const { return document_->printTitle(); }

void ProblemWindow::printClicked() {
  const std::string title = printTitle();
  ui::Application::current().desktop().printHtml(PrintPageHtml(title, exportReport().text()), title);
}

void ProblemWindow::exportPdfClicked() {
  exportPdfDialog.options.folder = LastFolder();
  if (!exportPdfDialog.execute()) return;
  const std::string title = printTitle();
  const std::string pdf =
      ui::Application::current().desktop().pdfFromHtml(PrintPageHtml(title, exportReport().text()), title);
  // An empty result counts as failure and returns before the save, so a file already under the
  // chosen name is not replaced.
  if (pdf.empty()) {
    ShowMessage("No se pudo preparar el documento PDF");
    return;
  }
  SaveFileAtomically(exportPdfDialog.fileName(), pdf);
  RememberFolderOf(exportPdfDialog.fileName());
}

void ProblemWindow::quitClicked() {
  if (ui::Form* main = ui::Application::current().mainForm()) main->close();
}

}  // namespace nodra
