/*
 * Builds the common part of a problem window and runs its shared commands. The constructor wires
 * toolbar and menu to the same handlers, so both routes act alike. Saving gathers the window into
 * a ProblemRecord, asks about characters that would be lost, then encodes and writes it; the load
 * helpers put a record back into memo and grid. Revision numbers tie a calculated result to the
 * problem it solved, and signals tell the views when a result or the shown step changes.
 */
#include "workspace/problem_window.h"

#include "workspace/file_io.h"
#include "workspace/lost_characters.h"
#include "workspace/messages.h"
#include "workspace/problem_grid.h"
#include "workspace/recent_files.h"
#include "workspace/diagram_window.h"
#include "workspace/steps_window.h"

namespace nodra {

namespace {
constexpr int kButtonSize = 25;
}

// principal, Acercade1 and grid_ are built here because their names or captions come from the
// settings. Members are constructed in the order the class declares them, so MainMenu1 already
// exists when Acercade1 joins it.
ProblemWindow::ProblemWindow(const ProblemWindowSettings& settings)
    : ui::Form(settings.formName),
      settings_(settings),
      principal(this, settings.closeButtonName),
      Acercade1(MainMenu1, "Acercade1", settings.aboutCaption),
      grid_(this, settings.gridName) {
  setCaption(settings.caption);
  setBounds(0, 0, settings.width, settings.height);
  // The frame and the menu bar take their part of the outer size.
  setClientSize(settings.width - 8, settings.height - 46);
  helpContext = settings.helpContext;
  menu = &MainMenu1;
  // Closing hides the window for good; the main window comes back in front. What
  // only the window used goes with it: its undo history and its widgets (the steps
  // and diagram windows it opened keep what they show).
  onClose = [this] {
    // The history is emptied before the menu is refreshed, so the menu reflects that nothing is
    // left to undo.
    history_ = UndoHistory();
    refreshEditMenu();
    release();
    // The main window is brought forward only if it exists, is not this window and is visible; a
    // hidden one stays hidden.
    ui::Form* main = ui::Application::current().mainForm();
    if (main && main != this && main->visible()) main->show();
  };

  struct Tool {
    ui::SpeedButton& button;
    const char* glyph;
    const char* hint;
  };
  // The order of this table is the order on screen: each button sits 25 pixels after the previous
  // one, from 0 for "nuevo" to 225 for "red".
  Tool tools[] = {{SpeedButton2, "nuevo", "Nuevo"},      {SpeedButton1, "abrir", "Abrir"},
                  {SpeedButton3, "guardar", "Guardar"},  {SpeedButton4, "exportar", "Exportar texto"},
                  {calcular, "calcular", "Calcular"},    {principal, "principal", "Principal"},
                  {SpeedButton7, "ayuda", "Ayuda"},      {SpeedButton8, "acerca", "Acerca de..."},
                  {pasos, "pasos", "Pasos de la solución"}, {red, "red", "Red: el problema dibujado"}};
  int left = 0;
  for (Tool& t : tools) {
    t.button.setBounds(left, 0, kButtonSize, kButtonSize);
    t.button.setGlyph(t.glyph);
    t.button.setHint(t.hint);
    left += kButtonSize;
  }
  // An enlarged window gives its extra room to the grids and the report.
  growing.push_back(&grid_);
  grid_.onPasteBlock = [this](int col, int row, const std::string& text) { pasteBlock(col, row, text); };
  SpeedButton2.onClick = [this] { Nuevo1Click(); };
  SpeedButton1.onClick = [this] { Abrir1Click(); };
  SpeedButton3.onClick = [this] { Guardar1Click(); };
  SpeedButton4.onClick = [this] { ExportarTexto1Click(); };
  calcular.onClick = [this] { calcularClick(); };
  principal.onClick = [this] { Salir1Click(); };
  SpeedButton7.onClick = [this] { SpeedButton7Click(); };
  SpeedButton8.onClick = [this] { Acercade1Click(); };
  pasos.onClick = [this] { Pasos1Click(); };
  red.onClick = [this] { Red1Click(); };

  Abrir1.hint = "Recupera un problema guardado previamente";
  Guardar1.shortcut = "Ctrl+S";
  Guardar1.hint = "Guarda el problema actual";
  ExportarTexto1.hint = "Guarda el problema como archivo de texto";
  calcular1.shortcut = "Ctrl+C";
  Nuevo1.onClick = [this] { Nuevo1Click(); };
  Abrir1.onClick = [this] { Abrir1Click(); };
  Guardar1.onClick = [this] { Guardar1Click(); };
  ExportarTexto1.onClick = [this] { ExportarTexto1Click(); };
  Salir1.onClick = [this] { Salir1Click(); };
  ProblemaAleatorio1.hint = "Llena la ventana con un problema al azar, para practicar";
  ProblemaAleatorio1.enabled = false;  // until the window offers its random problems
  calcular1.onClick = [this] { calcularClick(); };
  Acercade1.onClick = [this] { Acercade1Click(); };
  N1.onClick = [this] { SpeedButton7Click(); };
  Pasos1.shortcut = "F5";
  Pasos1.hint = "Muestra cómo el método llega a la solución del último cálculo";
  Pasos1.onClick = [this] { Pasos1Click(); };
  Red1.shortcut = "F6";
  Red1.hint = "Dibuja la red del problema y su solución";
  Red1.onClick = [this] { Red1Click(); };

  Memo1.setHint("Borre con doble clic  e ingrese un comentario");
  Memo1.setAlignment(ui::Alignment::Center);
  Memo1.setWrapColumns(kCommentWrapColumns);
  Memo1.onDblClick = [this] { Memo1DblClick(); };

  edicion.setCaption(settings.editLabelsCaption);
  edicion.setHint("Seleccione para introducir encabezados");
  edicion.onClick = [this] { edicionClick(); };

  // The counts come first: the headings set by the next call need a grid large enough to hold
  // them.
  SetUpDataGrid(grid_, settings.gridRowMoving);
  ApplyLabelEditing(grid_, false, settings.fixedLabels);
  grid_.setHint(settings.gridHint);

  abrir.options.filter = settings.openFilter;
  abrir.options.defaultExt = settings.defaultExt;
  SaveDialog1.options.filter = settings.saveFilter;
  SaveDialog1.options.defaultExt = settings.defaultExt;
  SaveDialog1.options.overwritePrompt = true;
  exportar.options.filter = "Texto|*.txt";
  exportar.options.defaultExt = "txt";
  setUpFileCommands();
}

void ProblemWindow::Memo1DblClick() {
  for (std::size_t i = 0; i < std::size_t(kCommentLines) && i < Memo1.lineCount(); ++i) Memo1.setLine(i, "");
  Memo1.repaint();
}

// Reads the box rather than toggling, so it can also be called directly to bring the grid in line
// with the box, as endLabelEditing does.
void ProblemWindow::edicionClick() { ApplyLabelEditing(grid_, edicion.checked(), settings_.fixedLabels); }

void ProblemWindow::endLabelEditing() {
  edicion.setChecked(false);
  const int labels = settings_.fixedLabels;
  // Clearing the box may not have restored the headings, for instance when it was already off, so
  // the grid itself is checked. Both counts must exceed the labels: with one label column and row,
  // the grid needs at least 2 x 2 cells.
  if ((grid_.fixedCols() != labels || grid_.fixedRows() != labels) && grid_.colCount() > labels &&
      grid_.rowCount() > labels)
    edicionClick();
}

void ProblemWindow::refuseSize(ui::Edit& field, const SizeRefusal& refusal) {
  ShowMessage(refusal.message);
  field.setText(refusal.resetText);
}

std::vector<std::string> ProblemWindow::commentLines() const {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < std::size_t(kCommentLines); ++i) lines.push_back(Memo1.line(i));
  return lines;
}

void ProblemWindow::Guardar1Click() {
  SaveDialog1.options.folder = LastFolder();
  if (!SaveDialog1.execute()) return;
  // One record serves both the question and the file, so what was asked about is what gets
  // written.
  const ProblemRecord record = problemRecord();
  // The texts are checked as cut: a character beyond its field's capacity raises no question, as
  // it would not be stored.
  if (!acceptLostCharacters(StoredTexts(record))) return;
  // settings_.record must point to a layout by now. The problem counts as stored only after this
  // call returns; if it throws, neither the stored state nor the recent files change.
  SaveFileAtomically(SaveDialog1.fileName(), EncodeProblemRecord(*settings_.record, record));
  problemStored(SaveDialog1.fileName());
  RememberRecentFile(SaveDialog1.fileName());
}

ProblemRecord ProblemWindow::problemRecord() const {
  ProblemRecord record;
  for (std::size_t i = 0; i < std::size_t(kCommentLines); ++i) record.comment[i] = Memo1.line(i);
  storeFields(record);
  // Every cell of 0..50 x 0..50 is taken, whatever the grid's current counts, so texts outside a
  // shrunken grid are saved too.
  for (int c = 0; c < kRecordCells; ++c)
    for (int r = 0; r < kRecordCells; ++r) record.cells[std::size_t(c)][std::size_t(r)] = grid_.cell(c, r);
  return record;
}

void ProblemWindow::Abrir1Click() {
  abrir.options.folder = LastFolder();
  if (!abrir.execute()) return;
  openFile(abrir.fileName());
}

void ProblemWindow::loadComment(const ProblemRecord& record) {
  while (Memo1.lineCount() < std::size_t(kCommentLines)) Memo1.addLine("");
  // The padding above gives each stored line a place: a memo of 3 lines first gets 28 empty ones.
  for (std::size_t i = 0; i < std::size_t(kCommentLines); ++i) Memo1.setLine(i, record.comment[i]);
}

void ProblemWindow::loadCells(const ProblemRecord& record) {
  // Cells beyond the current counts are overwritten as well, so no text of the previous problem
  // reappears when the grid grows.
  for (int c = 0; c < kRecordCells; ++c)
    for (int r = 0; r < kRecordCells; ++r) grid_.setCell(c, r, record.cells[std::size_t(c)][std::size_t(r)]);
}

bool ProblemWindow::acceptLostCharacters(std::string_view utf8) {
  const std::vector<std::string> lost = CharactersWithoutWindows1252(utf8);
  if (lost.empty()) return true;
  // Any answer other than OK counts as a refusal, and the callers then write nothing.
  return ui::Application::current().desktop().messageBox(LostCharactersQuestion(lost), kLostCharactersCaption,
                                                         ui::MessageButtons::OkCancel,
                                                         ui::MessageIcon::Warning) == ui::MessageResult::Ok;
}

bool ProblemWindow::saveExport(const TextReport& report) {
  exportar.options.folder = LastFolder();
  if (!exportar.execute()) return false;
  if (!acceptLostCharacters(report.text())) return false;
  SaveFileAtomically(exportar.fileName(), report.bytes());
  // Only the folder is remembered: an export does not mark the problem as saved or enter the
  // recent files.
  RememberFolderOf(exportar.fileName());
  return true;
}

void ProblemWindow::Pasos1Click() { ShowStepsWindow(*this); }

void ProblemWindow::Red1Click() { ShowDiagramWindow(*this); }

void ProblemWindow::showStep(int step) {
  // A repeated step raises no signal, which also ends the loop if a listener calls back with the
  // step it was just given. The new value is stored before the signal, so listeners can read it
  // from shownStep().
  if (step == shownStep_) return;
  shownStep_ = step;
  stepShown.emit(step);
}

std::uint64_t ProblemWindow::problemRevision() const {
  // The comparison is only with the state seen by the previous call. The first call returns 1; a
  // cell changed and put back between two calls leaves the number alone, but if a call saw the
  // change, putting it back raises the number again.
  UndoHistory::State now = problemState();
  // The comment is left out on purpose of the comparison, so editing it does not make a result
  // outdated.
  const auto sameProblem = [](const ProblemSnapshot& a, const ProblemSnapshot& b) {
    return a.fields == b.fields && a.choices == b.choices && a.colCount == b.colCount && a.rowCount == b.rowCount &&
           a.cells == b.cells;
  };
  if (!seenState_ || !sameProblem(*seenState_, *now)) {
    ++revision_;
    seenState_ = std::move(now);
  }
  return revision_;
}

void ProblemWindow::noteCalculated() {
  // Revision and count are updated before the signal, so a listener that asks
  // changedSinceCalculate() gets false for the result just shown.
  calculatedRevision_ = problemRevision();
  ++calculationCount_;
  calculated.emit();
}

bool ProblemWindow::changedSinceCalculate() const {
  // Asking may itself advance the revision, since problemRevision() compares the window as it is
  // now.
  return !calculatedRevision_ || problemRevision() != *calculatedRevision_;
}

StepsDocument ProblemWindow::stepsDocument() {
  // The default for a window without steps of its own: a document carrying only a message, under
  // the window's caption.
  return StepsDocument::Message(caption(), "Los pasos de este problema todavía no están disponibles");
}

// The default ignores the step and returns an empty diagram.
NetworkDiagram ProblemWindow::networkDiagram(int) { return {}; }

}  // namespace nodra
