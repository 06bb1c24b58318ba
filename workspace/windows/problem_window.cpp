/*
 * Builds the common parts of a problem window and connects its buttons, menu items and grid to the
 * commands. The components on screen hold the problem; the document is a second holder that must
 * be brought up to date from problemState() before it is asked for a record, steps, a diagram or a
 * revision. Results travel the other way through signals: noteCalculated() tells listeners that a
 * new result is shown, and showStep() tells them which step to follow. Files go out through a
 * dialog, a question about characters that would be lost, and then the write.
 */
#include "workspace/windows/problem_window.h"

#include <algorithm>

#include "workspace/file_io.h"
#include "workspace/lost_characters.h"
#include "workspace/recent_files.h"
#include "workspace/windows/diagram_window.h"
#include "workspace/windows/problem_grid.h"
#include "workspace/windows/show_message.h"
#include "workspace/windows/steps_window.h"

namespace nodra {

namespace {
constexpr int kButtonSize = 25;
}

namespace {

// The texts are passed as pointers into the settings' strings, so the settings must outlive the
// kind. The constructor therefore calls this with settings_, the window's own copy, and not with
// its parameter.
ProblemKind KindOfSettings(const ProblemWindowSettings& settings) {
  ProblemKind kind;
  kind.extension = settings.defaultExt.c_str();
  kind.title = settings.caption.c_str();
  kind.caption = settings.caption.c_str();
  kind.problemName = "problema";
  kind.record = settings.record;
  kind.helpContext = settings.helpContext;
  return kind;
}

}  // namespace

// Members are built in the order the class declares them, not the order of this list: settings_
// comes first, then grid_, ownKind_ and document_. That order matters, because ownKind_ is made
// from settings_ and the fallback document from ownKind_. A null document is replaced by one
// holding an empty snapshot, so document_ can be used without a null check.
ProblemWindow::ProblemWindow(const ProblemWindowSettings& settings, const std::string& closeButtonName,
                             std::unique_ptr<ProblemDocument> document)
    : ui::Form(settings.formName),
      settings_(settings),
      closeButton(this, closeButtonName),
      aboutItem(mainMenu, "Acercade1", settings.aboutCaption),
      grid_(this, settings.gridName),
      ownKind_(KindOfSettings(settings_)),
      document_(document ? std::move(document) : std::make_unique<ProblemDocument>(ownKind_, ProblemSnapshot{})) {
  setCaption(settings.caption);
  setBounds(0, 0, settings.width, settings.height);
  // The frame and the menu bar take their part of the outer size.
  setClientSize(settings.width - 8, settings.height - 46);
  helpContext = settings.helpContext;
  menu = &mainMenu;
  // Closing hides the window for good; the main window comes back in front. What
  // only the window used goes with it: its undo history and its widgets (the steps
  // and diagram windows it opened keep what they show).
  onClose = [this] {
    // The history goes first and the menu is refreshed after it, so that Deshacer and Rehacer stop
    // offering steps that no longer exist. Both happen while the widgets are still held, before
    // release().
    document_->forgetHistory();
    refreshEditMenu();
    release();
    ui::Form* main = ui::Application::current().mainForm();
    // A main window that is hidden stays hidden, and a window that is itself the main form does
    // not show itself again.
    if (main && main != this && main->visible()) main->show();
  };

  struct Tool {
    ui::SpeedButton& button;
    const char* glyph;
    const char* hint;
  };
  // The order of these rows is the order of the buttons from left to right; each takes the next 25
  // pixels.
  Tool tools[] = {{newButton, "nuevo", "Nuevo"},
                  {openButton, "abrir", "Abrir"},
                  {saveButton, "guardar", "Guardar"},
                  {exportButton, "exportar", "Exportar texto"},
                  {calculateButton, "calcular", "Calcular"},
                  {closeButton, "principal", "Principal"},
                  {helpButton, "ayuda", "Ayuda"},
                  {aboutButton, "acerca", "Acerca de..."},
                  {stepsButton, "pasos", "Pasos de la solución"},
                  {networkButton, "red", "Red: el problema dibujado"}};
  int left = 0;
  for (Tool& t : tools) {
    t.button.setBounds(left, 0, kButtonSize, kButtonSize);
    t.button.setGlyph(t.glyph);
    t.button.setHint(t.hint);
    left += kButtonSize;
  }
  // Ten buttons end at 250, so the notice starts at 256. In a window 640 wide it gets 640 - 8 -
  // 250 - 10 = 372 pixels and ends at 628, just inside the client width of 632.
  changedNotice.setBounds(left + 6, 0, settings.width - 8 - left - 10, kButtonSize);
  changedNotice.setVisible(false);
  // An enlarged window gives its extra room to the grids and the report.
  growing.push_back(&grid_);
  grid_.onPasteBlock = [this](int col, int row, const std::string& text) { pasteBlock(col, row, text); };
  newButton.onClick = [this] { newClicked(); };
  openButton.onClick = [this] { openClicked(); };
  saveButton.onClick = [this] { saveClicked(); };
  exportButton.onClick = [this] { exportTextClicked(); };
  calculateButton.onClick = [this] { calculateClicked(); };
  closeButton.onClick = [this] { closeClicked(); };
  helpButton.onClick = [this] { helpClicked(); };
  aboutButton.onClick = [this] { aboutClicked(); };
  stepsButton.onClick = [this] { stepsClicked(); };
  networkButton.onClick = [this] { networkClicked(); };

  openItem.hint = "Recupera un problema guardado previamente";
  saveItem.shortcut = "Ctrl+S";
  saveItem.hint = "Guarda el problema actual";
  exportTextItem.hint = "Guarda el problema como archivo de texto";
  calculateItem.shortcut = "Ctrl+C";
  newItem.onClick = [this] { newClicked(); };
  openItem.onClick = [this] { openClicked(); };
  saveItem.onClick = [this] { saveClicked(); };
  exportTextItem.onClick = [this] { exportTextClicked(); };
  closeItem.onClick = [this] { closeClicked(); };
  randomProblemItem.hint = "Llena la ventana con un problema al azar, para practicar";
  randomProblemItem.enabled = false;  // until the window offers its random problems
  setUpExerciseSheets();
  calculateItem.onClick = [this] { calculateClicked(); };
  aboutItem.onClick = [this] { aboutClicked(); };
  helpMenu.onClick = [this] { helpClicked(); };
  stepsItem.shortcut = "F5";
  stepsItem.hint = "Muestra cómo el método llega a la solución del último cálculo";
  stepsItem.onClick = [this] { stepsClicked(); };
  networkItem.shortcut = "F6";
  networkItem.hint = "Dibuja la red del problema y su solución";
  networkItem.onClick = [this] { networkClicked(); };
  practiceItem.shortcut = "F7";
  practiceItem.hint = "Pregunta cada paso del último cálculo y revisa las respuestas";
  practiceItem.onClick = [this] { practiceClicked(); };
  hiddenResultsNotice.setVisible(false);  // placed over the results when they are hidden
  hiddenResultsNotice.setBounds(0, kButtonSize, 200, 48);
  hiddenResultsNotice.setWordWrap(true);
  hiddenResultsNotice.setCaption(
      "La solución queda oculta mientras se practican los pasos; aparece al terminar la práctica.");

  commentMemo.setHint("Borre con doble clic  e ingrese un comentario");
  commentMemo.setAlignment(ui::Alignment::Center);
  commentMemo.setWrapColumns(kCommentWrapColumns);
  commentMemo.onDblClick = [this] { commentDoubleClicked(); };

  editLabels.setCaption(settings.editLabelsCaption);
  editLabels.setHint("Seleccione para introducir encabezados");
  editLabels.onClick = [this] { editLabelsClicked(); };

  // The grid gets its 6 x 6 cells before its headings are fixed, since it may refuse headings it
  // has no room for.
  SetUpDataGrid(grid_, settings.gridRowMoving);
  ApplyLabelEditing(grid_, false, settings.fixedLabels);
  grid_.setHint(settings.gridHint);
  grid_.headingNotice = HeadingNotice(settings.editLabelsCaption);

  openDialog.options.filter = settings.openFilter;
  openDialog.options.defaultExt = settings.defaultExt;
  saveDialog.options.filter = settings.saveFilter;
  saveDialog.options.defaultExt = settings.defaultExt;
  saveDialog.options.overwritePrompt = true;
  exportDialog.options.filter = "Texto|*.txt";
  exportDialog.options.defaultExt = "txt";
  setUpFileCommands();
  setUpSaving();
}

void ProblemWindow::commentDoubleClicked() {
  // Lines are blanked, not removed, and a shorter memo is not extended: one of 3 lines keeps 3
  // empty lines.
  for (std::size_t i = 0; i < std::size_t(kCommentLines) && i < commentMemo.lineCount(); ++i)
    commentMemo.setLine(i, "");
  commentMemo.repaint();
}

void ProblemWindow::editLabelsClicked() { ApplyLabelEditing(grid_, editLabels.checked(), settings_.fixedLabels); }

void ProblemWindow::endLabelEditing() {
  editLabels.setChecked(false);
  const int labels = settings_.fixedLabels;
  // Unchecking the box does not help when it was already off, so lost headings are looked for
  // here. With one label row and column, a grid shrunk to a single column may have lost its
  // heading; once it has 2 columns and 2 rows, the unchecked box makes editLabelsClicked() fix
  // them again.
  if ((grid_.fixedCols() != labels || grid_.fixedRows() != labels) && grid_.colCount() > labels &&
      grid_.rowCount() > labels)
    editLabelsClicked();
}

void ProblemWindow::refuseSize(ui::Edit& field, const SizeRefusal& refusal) {
  ShowMessage(refusal.message);
  field.setText(refusal.resetText);
}

std::vector<std::string> ProblemWindow::commentLines() const {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < std::size_t(kCommentLines); ++i) lines.push_back(commentMemo.line(i));
  return lines;
}

// The document is updated even though the method is const, because only the pointer to it is const
// here. Without that step the record would describe the problem last handed over, not the one on
// screen.
ProblemRecord ProblemWindow::problemRecord() const {
  // The document's record of the problem as the window shows it.
  document_->setProblem(*problemState());
  ProblemRecord record = document_->record();
  // Runs after the document has filled the record, so what a window stores itself has the last
  // word.
  storeFields(record);
  return record;
}

void ProblemWindow::openClicked() {
  // Asked for at each opening, because saving an export in between may have moved the last folder.
  openDialog.options.folder = LastFolder();
  if (!openDialog.execute()) return;
  openFile(openDialog.fileName());
}

// Empty lines are added first so that every index written below exists: a memo of 3 lines gets 28
// more to reach 31. Stored empty lines overwrite old text too.
void ProblemWindow::loadComment(const ProblemRecord& record) {
  while (commentMemo.lineCount() < std::size_t(kCommentLines)) commentMemo.addLine("");
  for (std::size_t i = 0; i < std::size_t(kCommentLines); ++i) commentMemo.setLine(i, record.comment[i]);
}

// The record's cells are indexed by column and then row, like setCell. The full range is written
// whatever size the grid has, so nothing of the previous problem remains.
void ProblemWindow::loadCells(const ProblemRecord& record) {
  for (int c = 0; c < kRecordCells; ++c)
    for (int r = 0; r < kRecordCells; ++r) grid_.setCell(c, r, record.cells[std::size_t(c)][std::size_t(r)]);
}

// Text that can be written whole passes without a question. Any answer other than OK counts as a
// refusal.
bool ProblemWindow::acceptLostCharacters(std::string_view utf8) {
  const std::vector<std::string> lost = CharactersWithoutWindows1252(utf8);
  if (lost.empty()) return true;
  return ui::Application::current().desktop().messageBox(LostCharactersQuestion(lost), kLostCharactersCaption,
                                                         ui::MessageButtons::OkCancel,
                                                         ui::MessageIcon::Warning) == ui::MessageResult::Ok;
}

// The report is built once, so the text asked about and the bytes returned belong to the same
// state of the window.
std::optional<std::string> ProblemWindow::acceptedExportBytes() {
  const TextReport report = exportReport();
  if (!acceptLostCharacters(report.text())) return std::nullopt;
  return report.bytes();
}

bool ProblemWindow::saveExport(const TextReport& report) {
  exportDialog.options.folder = LastFolder();
  if (!exportDialog.execute()) return false;
  if (!acceptLostCharacters(report.text())) return false;
  // Nothing is written until both the dialog and the question are accepted. A failed write throws,
  // so the folder is remembered only for a file that was really saved.
  SaveFileAtomically(exportDialog.fileName(), report.bytes());
  RememberFolderOf(exportDialog.fileName());
  return true;
}

void ProblemWindow::stepsClicked() { ShowStepsWindow(*this); }

void ProblemWindow::networkClicked() { ShowDiagramWindow(*this); }

void ProblemWindow::practiceClicked() { ShowStepsWindow(*this).startPractice(); }

void ProblemWindow::setResultsHidden(bool hidden) {
  // A second call to hide must stop here: it would record the already hidden controls as
  // invisible, and they would not return when the practice ends.
  if (hidden == resultsHidden_) return;
  resultsHidden_ = hidden;
  // Shown again as they were: a result the window shows only now and then (the
  // note about a dummy's costs) stays as the window left it.
  if (hidden) {
    resultsShown_.clear();
    for (ui::Control* control : results_) resultsShown_.push_back(control->visible());
  }
  // Two results that were visible and invisible both go off when hidden, and come back as visible
  // and invisible. A control with no recorded state is shown.
  for (std::size_t k = 0; k < results_.size(); ++k)
    results_[k]->setVisible(!hidden && (k >= resultsShown_.size() || resultsShown_[k]));
  if (hidden && !results_.empty()) {
    // The notice takes the place of the first result, at least 200 pixels wide so its text has
    // room: a width of 120 becomes 200, while 348 stays.
    const ui::Rect& at = results_.front()->bounds();
    hiddenResultsNotice.setBounds(at.left, at.top, std::max(at.width, 200), 48);
  }
  hiddenResultsNotice.setVisible(hidden && !results_.empty());
}

void ProblemWindow::showStep(int step) {
  // An unchanged step raises no signal, so a listener that passes the same step back does not
  // start a loop. The field is set before the signal so that listeners calling shownStep() read
  // the new value.
  if (step == shownStep_) return;
  shownStep_ = step;
  stepShown.emit(step);
}

std::uint64_t ProblemWindow::problemRevision() const { return document_->revisionOf(*problemState()); }

void ProblemWindow::noteCalculated() {
  // The document notes the calculated state before the signal goes out, so a listener that asks
  // changedSinceCalculate() is answered for the new result.
  document_->noteCalculated(*problemState());
  calculated.emit();
}

bool ProblemWindow::changedSinceCalculate() const { return document_->changedSinceCalculate(*problemState()); }

// Teaching views and step methods reach the document through here, which keeps them in line with
// the components. The reference reflects the window at the time of the call; after further edits,
// call this again instead of keeping it.
ProblemDocument& ProblemWindow::document() {
  document_->setProblem(*problemState());
  return *document_;
}

StepsDocument ProblemWindow::stepsDocument() { return document().stepsDocument(); }

NetworkDiagram ProblemWindow::networkDiagram(int step) { return document().networkDiagram(step); }

}  // namespace nodra
