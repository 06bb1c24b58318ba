#pragma once
// What the four problem windows share: the toolbar of eight buttons, the menu bar,
// the comment memo, the label-editing box, the data grid, the file dialogs, and the
// commands New, Open, Save, close, help and About. Each window shows a problem
// document (workspace/problem_document.h): it hands the document its problem as it
// stands after every step and before the document reads it, and takes Undo's states
// from it. Each window adds its own fields and its Calculate and Export text.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit.h"
#include "workspace/network_diagram.h"
#include "workspace/problem_document.h"
#include "workspace/problem_kind.h"
#include "workspace/problem_record.h"
#include "workspace/random_problem.h"
#include "workspace/size_check.h"
#include "workspace/steps_document.h"
#include "workspace/text_report.h"
#include "workspace/undo_history.h"
#include "workspace/windows/problem_grid.h"
#include "workspace/windows/show_message.h"

namespace nodra {

// What makes one problem window differ from another in the parts they share.
struct ProblemWindowSettings {
  std::string formName;  // "flujo", "distancia", ...
  std::string caption;   // "flujo", "Distancia en redes", ...
  int width = 640;       // outer size in pixels
  int height = 480;
  int helpContext = 0;
  std::string gridName;  // "capacidad" or "costos"
  std::string gridHint;
  int fixedLabels = 1;  // label rows and columns of the grid
  bool gridRowMoving = false;
  std::string aboutCaption = "Acerca &de...";
  std::string editLabelsCaption = "Editar rótulos de filas y columnas";
  std::string openFilter;
  std::string saveFilter;
  std::string defaultExt;
  const RecordLayout* record = nullptr;
};

class ProblemWindow : public ui::Form {
 public:
  // `closeButtonName`: the name the window's design gives its close button
  // ("SpeedButton6" or "salir"); `document`: the problem the window shows (a
  // document that calculates nothing when none is given).
  ProblemWindow(const ProblemWindowSettings& settings, const std::string& closeButtonName,
                std::unique_ptr<ProblemDocument> document = nullptr);
  ~ProblemWindow() override;

  // The commands, one per handler of the toolbar and the menu.
  virtual void fillDefaults() = 0;
  virtual void newClicked() = 0;
  virtual void calculateClicked() = 0;
  // Exportar Texto: what exportReport() gives, to the file the `exportar` dialog names.
  virtual void exportTextClicked() { saveExport(exportReport()); }
  // What Exportar Texto writes, as the window stands.
  virtual TextReport exportReport() = 0;
  // Its bytes once the question about characters the file cannot hold is answered
  // OK; nullopt when it is cancelled. What the command line writes.
  std::optional<std::string> acceptedExportBytes();
  // Archivo > Imprimir... (Ctrl+P) and Exportar PDF...: the problem and its report
  // (what the text export holds) laid out as a page, the grid as a table.
  void printClicked();
  void exportPdfClicked();
  void openClicked();
  // Guardar: to the file the problem came from or was last saved as, without a
  // dialog; a problem without a file of the window's kind asks for a name as
  // Guardar como... does.
  void saveClicked();
  // Guardar como... (Ctrl+Shift+S): always asks for the name, starting at the file's.
  void saveAsClicked();
  // Before a changed problem is closed or replaced (Nuevo, Abrir, a recent file,
  // a random problem): "¿Guardar los cambios del problema de transporte «red.trp»?"
  // with Guardar, No guardar and Cancelar. True when the problem may go: it was
  // unchanged, saved (Guardar), or given up (No guardar). Cancelar, and a save
  // cancelled, answer false; a save that fails throws, which ends the command.
  bool askToSaveChanges();
  // Opens `path` in this window as Abrir does after its dialog (one undo step);
  // false, after the defined message, when the file cannot be read.
  bool openFile(const std::string& path);
  // Archivo > Abiertos recientemente: item k of the list. A file of this window's
  // kind opens here, any other in a new window of its kind.
  void openRecentFile(std::size_t k);
  // Archivo > Terminar Nodra (Ctrl+Q): closes the main window, which asks about
  // every changed problem first.
  void quitClicked();
  void closeClicked() { close(); }
  void helpClicked() { help(); }
  void aboutClicked() { ShowAboutBox(); }
  // Lines 0..30 of the comment become empty; the ones from 31 on stay.
  void commentDoubleClicked();
  void editLabelsClicked();
  // Edición: the last step that changed the problem taken back, or made again.
  void undoClicked();
  void redoClicked();

  // Runs `change` as one undo step named `action` (nothing is recorded when it
  // changes nothing, or when it runs inside another step). Keystrokes with the
  // same `mergeKey` in a row are one step.
  void undoableStep(const std::string& action, const std::function<void()>& change, std::string mergeKey = {});
  // The user's paste of a block (TAB between cells, line ends between rows) with
  // the grid's editor at (col, row), as one undo step: the size fields grow as far
  // as the block needs, within their limits; each cell goes through the window's
  // cell rule as a paste, a decimal comma turned into the grid's point where the
  // user's decimal symbol is ","; a message says what did not fit. The editor
  // stays at (col, row).
  void pasteBlock(int col, int row, const std::string& text);
  // Archivo, Problema aleatorio...: the dialog of the window's random problems.
  void randomProblemClicked();
  // Draws the problem of `options` and fills the window with it as typing would,
  // as one undo step. False (and the message shown) when no problem came out.
  bool fillWithRandomProblem(const RandomProblemOptions& options);
  // The options the dialog opens with: the window's sizes and choices.
  RandomProblemOptions randomProblemOptions() const;

  // The record Save writes of the window as it is.
  ProblemRecord problemRecord() const;

  // The problem differs from the one created, opened or saved last.
  bool problemChanged() const;
  // The problem as it is now, and the same brought back (results stay as shown).
  UndoHistory::State problemState() const;
  void restoreProblemState(const ProblemSnapshot& state);

  // Ver > Pasos de la solución (F5): the steps window of this window, in front.
  void stepsClicked();
  // Ver > Red (F6): the diagram window of this window, in front.
  void networkClicked();
  // Ver > Practicar los pasos (F7): the steps window of this window, practising.
  void practiceClicked();

  // While the student practises with the solution hidden, the window's results
  // (those of showsResults) give way to a notice, until the practice ends.
  void setResultsHidden(bool hidden);
  bool resultsHidden() const { return resultsHidden_; }

  // The problem's revision: a number that grows whenever the problem (sizes,
  // cells, labels or choices; not the comment) differs from the one seen by the
  // previous call. Equal revisions mean the same problem.
  std::uint64_t problemRevision() const;
  // The revision the last completed Calculate solved; nothing before the first.
  std::optional<std::uint64_t> calculatedRevision() const { return document_->calculatedRevision(); }
  // Calculates completed so far (a refused one does not count).
  int calculationCount() const { return document_->calculationCount(); }
  // No Calculate yet, or the problem differs from the one calculated last (an
  // undo back to it makes it the calculated one again).
  bool changedSinceCalculate() const;
  // The results the window shows are of another problem: there was a Calculate,
  // and the problem changed since. They are then dimmed, and `changedNotice` says
  // so and offers Calcular.
  bool resultsOutOfDate() const { return calculatedRevision() && changedSinceCalculate(); }
  // Raised by noteCalculated(), once the window shows a new result.
  ui::Signal<> calculated;
  // Raised after every step that changed the problem, and after Undo and Redo.
  ui::Signal<> problemEdited;
  // The step the steps window shows (-1 when it is closed): the diagram follows it.
  int shownStep() const { return shownStep_; }
  void showStep(int step);
  ui::Signal<int> stepShown;

  // Teaching views of the last Calculate, as the document gives them; the steps
  // window and the diagram window only call them.
  // stepsDocument(): the steps of the problem last calculated (solved again with a
  // trace when asked), or a document that says why there are none.
  virtual StepsDocument stepsDocument();
  // The steps' methods and the one chosen: the document's (workspace/step_methods.h).
  std::vector<StepMethod> stepMethods() { return document().stepMethods(); }
  void setStepMethod(std::string name) { document().setStepMethod(std::move(name)); }
  std::string stepMethod() { return document().stepMethod(); }
  // networkDiagram(step): the problem as typed (no Calculate yet), or the last
  // calculated one with its solution; `step` is the step shown in the steps
  // window, -1 for the final solution.
  virtual NetworkDiagram networkDiagram(int step);

  // The document the window shows, brought up to the problem as the window shows
  // it now (what code wrote into the components included).
  ProblemDocument& document();

  ui::StringGrid& dataGrid() { return grid_; }
  const ProblemWindowSettings& settings() const { return settings_; }

 protected:
  // The fields of a window whose document is not of its kind (the document of a
  // kind stores its own), in the layout's order.
  virtual void storeFields(ProblemRecord&) const {}
  // Fills the window from a record that was read whole, in the window's order.
  virtual void loadRecord(const ProblemRecord& record) = 0;
  // Empties what the window shows of a Calculate run inside a step (Abrir in the
  // kinds that calculate on opening) once Undo or Redo has taken that step back
  // or made it again: those results are of another problem.
  virtual void clearResults() {}

  // Called once at the end of a window's constructor, when its handlers are set:
  // every handler that changes the problem (typing in the grid, the comment, New,
  // Open, the grid's double click, a moved row, and the window's size fields and
  // choices given here) becomes one undo step; Calculate is none.
  void trackProblemChanges(std::initializer_list<ui::Edit*> sizeFields, std::initializer_list<ui::RadioGroup*> groups,
                           std::initializer_list<ui::RadioButton*> buttons);
  // Called once by a window's constructor, after trackProblemChanges: the controls
  // that show what Calculate found (the solution grid and the value, or the result
  // memo). From then on they are dimmed whenever the results are out of date.
  void showsResults(std::initializer_list<ui::Control*> results);
  // A size field a pasted block may grow: the counts it sets and its largest size.
  struct GrowableSize {
    ui::Edit* field = nullptr;
    SizeRule rule;
    long long max = 0;
  };
  // Called once by a window's constructor: the size fields a paste may grow.
  void allowPasteGrowth(std::vector<GrowableSize> sizes) { growableSizes_ = std::move(sizes); }
  // The random problems of the window's kind (its sizes and generator). Called
  // once in the constructor; without it the menu item is disabled.
  void offerRandomProblems(const ProblemKind& kind);
  // The window's own choices in random problems (the distance window's matrix
  // and model): read for the dialog, set before the cells are filled.
  virtual void readRandomChoices(RandomProblemOptions&) const {}
  virtual void applyRandomChoices(const RandomProblemOptions&) {}

  // The problem now is the one in `fileName` (opened or saved).
  void problemStored(const std::string& fileName);

  // Helpers for loadRecord: comment lines 0..30 := the stored ones (the memo keeps
  // lines from 31 on); every cell (0..50, 0..50) := its stored text.
  void loadComment(const ProblemRecord& record);
  void loadCells(const ProblemRecord& record);

  // Lines 0..30 of the memo, a missing line counted as empty.
  std::vector<std::string> commentLines() const;

  // The end of label editing when Calculate accepts the problem: the check box
  // goes off (its click handler makes the labels headings again), and headings
  // lost while the grid was too small to hold them come back where it can now.
  void endLabelEditing();

  // A size refused when its field is left or at Calculate: the refusal's message
  // (caption "Error"), then the field's text becomes the refusal's reset text.
  void refuseSize(ui::Edit& field, const SizeRefusal& refusal);

  // A window's Calculate calls this once it has shown the result of the problem
  // as it stands (also an infeasible one); a refused Calculate does not.
  void noteCalculated();

  // Writes an export to the file chosen in the `exportar` dialog; false when the
  // user cancelled (the dialog, or the question about characters the file cannot
  // hold). Throws RunTimeError when the file cannot be written.
  bool saveExport(const TextReport& report);

  // When `utf8` holds characters Windows-1252 lacks, asks whether to write them as
  // "?" (OK) or not to write at all (Cancel); true when there are none.
  bool acceptLostCharacters(std::string_view utf8);

  ProblemWindowSettings settings_;

 public:
  // Components, in tab order.
  ui::SpeedButton newButton{this, "SpeedButton2"};     // Nuevo
  ui::SpeedButton openButton{this, "SpeedButton1"};    // Abrir
  ui::SpeedButton saveButton{this, "SpeedButton3"};    // Guardar
  ui::SpeedButton exportButton{this, "SpeedButton4"};  // Exportar texto
  ui::SpeedButton calculateButton{this, "calcular"};
  ui::SpeedButton closeButton;                        // back to the main window
  ui::SpeedButton helpButton{this, "SpeedButton7"};   // Ayuda
  ui::SpeedButton aboutButton{this, "SpeedButton8"};  // Acerca de...
  ui::SpeedButton stepsButton{this, "pasos"};         // Pasos de la solución
  ui::SpeedButton networkButton{this, "red"};         // Red
  // Beside the buttons, shown while the results are out of date.
  ui::NoticeBar changedNotice{this, "avisoCambio"};

  ui::MainMenu mainMenu{this, "MainMenu1"};
  ui::MenuItem fileMenu{mainMenu, "Archivo1", "&Archivo"};
  ui::MenuItem newItem{fileMenu, "Nuevo1", "&Nuevo"};
  ui::MenuItem openItem{fileMenu, "Abrir1", "&Abrir"};
  ui::MenuItem recentMenu{fileMenu, "Recientes1", "Abiertos &recientemente"};
  ui::MenuItem noRecentItem{recentMenu, "RecientesNinguno", "(ninguno)"};
  ui::MenuItem saveItem{fileMenu, "Guardar1", "&Guardar"};
  ui::MenuItem saveAsItem{fileMenu, "GuardarComo1", "Guardar c&omo..."};
  ui::MenuItem exportTextItem{fileMenu, "ExportarTexto1", "&Exportar Texto"};
  ui::MenuItem exportPdfItem{fileMenu, "ExportarPDF1", "Exportar &PDF..."};
  ui::MenuItem printItem{fileMenu, "Imprimir1", "&Imprimir..."};
  ui::MenuItem randomProblemItem{fileMenu, "ProblemaAleatorio1", "Problema a&leatorio..."};
  ui::MenuItem sheetItem{fileMenu, "HojaEjercicios1", "&Hoja de ejercicios..."};  // problem_window_sheet.cpp
  ui::MenuItem closeItem{fileMenu, "Salir1", "&Salir"};
  ui::MenuItem quitItem{fileMenu, "Terminar1", "&Terminar Nodra"};
  ui::MenuItem editMenu{mainMenu, "Edicion1", "&Edición"};
  ui::MenuItem undoItem{editMenu, "Deshacer1", "&Deshacer"};
  ui::MenuItem redoItem{editMenu, "Rehacer1", "&Rehacer"};
  ui::MenuItem calculateItem{mainMenu, "calcular1", "&Calcular"};
  ui::MenuItem viewMenu{mainMenu, "Ver1", "&Ver"};
  ui::MenuItem stepsItem{viewMenu, "Pasos1", "&Pasos de la solución"};
  ui::MenuItem networkItem{viewMenu, "Red1", "&Red"};
  ui::MenuItem practiceItem{viewMenu, "Practicar1", "Practi&car los pasos"};
  ui::MenuItem aboutItem;
  ui::MenuItem helpMenu{mainMenu, "N1", "?"};

  ui::Memo commentMemo{this, "Memo1"};
  ui::CheckBox editLabels{this, "edicion"};
  // Where the results were, while they are hidden.
  ui::Label hiddenResultsNotice{this, "solucionOculta"};

  ui::FileDialog openDialog{this, "abrir", ui::FileDialog::Kind::Open};
  ui::FileDialog saveDialog{this, "SaveDialog1", ui::FileDialog::Kind::Save};
  ui::FileDialog exportDialog{this, "exportar", ui::FileDialog::Kind::Save};
  ui::FileDialog exportPdfDialog{this, "exportarPDF", ui::FileDialog::Kind::Save};

 private:
  // Recent files, drops, the folder the dialogs start in, the desktop's keys.
  void setUpFileCommands();
  // Archivo > Hoja de ejercicios...: the dialog, the window's kind counted first.
  void setUpExerciseSheets();
  // The title of a printed page: the caption, and the file's name once it has one.
  std::string printTitle() const;
  void refreshRecentFiles();
  // Guardar como...'s item; Guardar's own is the design's.
  void setUpSaving();
  // Writes the problem to `path` once the question about characters the file
  // cannot hold is answered OK (false when cancelled); throws RunTimeError.
  bool saveTo(const std::string& path);
  // Deshacer / Rehacer name the step they would take, or are disabled.
  void refreshEditMenu();
  // Calculate: no step; rewritten cells of an unchanged problem leave it unchanged.
  void calculateKeepingHistory();
  // The results dimmed and the notice shown when they are out of date, else not.
  void refreshResultsLook();

  ui::StringGrid grid_;
  ProblemKind ownKind_;  // of a window given no document: its settings' files and help
  std::unique_ptr<ProblemDocument> document_;
  std::vector<ui::Edit*> sizeFields_;
  std::vector<GrowableSize> growableSizes_;
  std::vector<ui::RadioGroup*> groups_;
  std::vector<ui::RadioButton*> buttons_;
  std::vector<ui::Control*> results_;
  int stepDepth_ = 0;                                  // > 0 while a step (or a restore, or Calculate) runs
  const ProblemKind* randomProblems_ = nullptr;        // the kind whose random problems the window offers
  class RandomProblemDialog* randomDialog_ = nullptr;  // created when first asked for
  std::vector<std::unique_ptr<ui::MenuItem>> recent_;  // the places of the recent files
  std::size_t recentFilesWatch_ = 0;
  int shownStep_ = -1;
  bool resultsHidden_ = false;
  std::vector<bool> resultsShown_;  // the results' visibility before they were hidden
};

// What the notice beside the toolbar says while the results are out of date.
inline constexpr const char* kResultsChangedNotice = "El problema cambió desde el último cálculo";

// Width in characters at which the comment memos wrap a typed paragraph.
inline constexpr int kCommentWrapColumns = 40;

}  // namespace nodra
