// The problem window's Guardar and Guardar como..., and the question before a
// changed problem is closed or replaced.
#include <filesystem>

#include "workspace/file_io.h"
#include "workspace/lost_characters.h"
#include "workspace/problem_file_opener.h"
#include "workspace/recent_files.h"
#include "workspace/windows/problem_window.h"

namespace nodra {

namespace {

// "¿Guardar los cambios del problema de transporte?", with the file's name when
// the problem has one: of several windows asked in turn, each says which it is.
std::string SaveChangesQuestion(const ProblemKind& kind, const std::string& fileName) {
  std::string question = std::string("¿Guardar los cambios del ") + kind.problemName;
  if (!fileName.empty()) question += " «" + std::filesystem::path(fileName).filename().string() + "»";
  return question + "?";
}

}  // namespace

void ProblemWindow::setUpSaving() {
  saveAsItem.shortcut = "Ctrl+Shift+S";
  saveAsItem.hint = "Guarda el problema con otro nombre";
  saveAsItem.onClick = [this] { saveAsClicked(); };
}

void ProblemWindow::saveClicked() {
  const std::string file = document_->fileName();
  // A file of another kind (opened through "Todos los archivos") is never
  // overwritten with this kind's record without asking.
  if (file.empty() || ExtensionOf(file) != ExtensionOf("." + settings_.defaultExt)) {
    saveAsClicked();
    return;
  }
  saveTo(file);
}

void ProblemWindow::saveAsClicked() {
  saveDialog.options.folder = LastFolder();
  saveDialog.options.fileName = document_->fileName();
  if (!saveDialog.execute()) return;
  saveTo(saveDialog.fileName());
}

bool ProblemWindow::saveTo(const std::string& path) {
  const ProblemRecord record = problemRecord();
  if (!acceptLostCharacters(StoredTexts(record))) return false;
  SaveFileAtomically(path, EncodeProblemRecord(*settings_.record, record));
  problemStored(path);
  RememberRecentFile(path);
  return true;
}

bool ProblemWindow::askToSaveChanges() {
  if (!problemChanged()) return true;
  ui::Application& app = ui::Application::current();
  switch (app.desktop().messageBox(SaveChangesQuestion(document_->kind(), document_->fileName()), app.title,
                                   ui::MessageButtons::SaveDiscardCancel, ui::MessageIcon::Warning)) {
    case ui::MessageResult::Save:
      saveClicked();
      return !problemChanged();  // the dialog or the question about characters cancelled
    case ui::MessageResult::Discard: return true;
    default: return false;
  }
}

}  // namespace nodra
