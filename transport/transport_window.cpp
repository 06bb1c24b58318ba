/*
 * Wires the transportation grid, its two size fields and the result controls to a document that
 * does the reading and solving. Edits flow from a size field to the grid's dimensions and from a
 * cost cell through the cell rules back into the grid. Calculate applies the sizes, has the
 * document read and solve the problem, and copies the returned view into the solution grid, the
 * value and the dummy note. Loading a record and starting a new problem both apply the size texts
 * to the grid explicitly, and loading then ends in the same Calculate. The dummy note is visible
 * exactly when it was last given text, and the export relies on that.
 */
#include "transport/transport_window.h"

#include <cstdint>

#include "transport/costs_cell_rules.h"
#include "transport/transport_export.h"
#include "transport/transport_kind.h"
#include "transport/transport_settings.h"
#include "workspace/run_time_error.h"
#include "workspace/text_report.h"
#include "workspace/windows/problem_grid.h"
#include "workspace/windows/show_message.h"

namespace nodra {

// The base class is built first because costs is a reference to the grid it returns from
// dataGrid(), not a grid owned here.
TransportWindow::TransportWindow()
    : ObjectiveSolutionWindow(transport::TransportWindowSettings(), "SpeedButton6",
                              std::make_unique<TransportDocument>(), "Solución: ", 244, 144),
      costs(dataGrid()) {
  originCountLabel.setCaption("Cantidad de orígenes:");
  originCountLabel.setHint("o Cantidad de filas");
  originCountLabel.setBounds(8, 34, 122, 16);
  // The text goes in before onChange is assigned, so this first value does not run
  // originCountChanged.
  originCount.setText(transport::kOriginRange.resetText);
  originCount.setHint("Ingrese un número entre 2 y 50");
  originCount.setBounds(134, 31, 36, 21);
  originCount.onChange = [this] { originCountChanged(); };
  originCount.onExit = [this] { originCountExited(); };

  destinationCountLabel.setCaption("Cantidad de destinos:");
  destinationCountLabel.setHint("o Cantidad de columnas");
  destinationCountLabel.setBounds(186, 34, 122, 16);
  destinationCount.setText(transport::kDestinationRange.resetText);
  destinationCount.setHint("Ingrese un número  entre 2 y 50");
  destinationCount.setBounds(312, 31, 36, 21);
  destinationCount.onChange = [this] { destinationCountChanged(); };
  destinationCount.onExit = [this] { destinationCountExited(); };

  matrixLabel.setCaption("Matriz de datos:");
  matrixLabel.setBounds(8, 58, 96, 16);
  editLabels.setBounds(110, 57, 246, 17);
  // The grid keeps its pixels whatever the sizes: six columns and rows of cells show,
  // the rest through the scroll bars the size checks give it. The label columns
  // are as wide as "Oferta" and "Demanda" need in bold, so that neither is shrunk.
  costs.setBounds(8, 76, 352, 144);
  costs.setColWidth(0, 50);
  costs.setColWidth(1, 70);
  costs.onSetEditText = [this](int col, int row, const std::string& value) { costsEdited(col, row, value); };
  costs.onDblClick = [this] { costsDoubleClicked(); };

  commentMemo.setBounds(364, 30, 260, 220);
  commentMemo.setLines(TransportDocument::NewComment());

  dummyNote.setBounds(364, 352, 260, 72);
  dummyNote.setReadOnly(true);
  dummyNote.setWrapColumns(0);  // one line, the sentence whole; the screen wraps it
  dummyNote.setVerticalScrollBar(true);
  dummyNote.setHint("El origen o destino ficticio toma sus costos de la fila o columna que sigue a la última visible");
  dummyNote.setVisible(false);

  activeControl = &originCount;
  tabOrder = {&originCount, &destinationCount, &editLabels, &costs, &commentMemo, &minimize, &maximize};
  // A virtual call inside a constructor: it runs this class's version, even if a derived class
  // overrides it.
  fillDefaults();
  offerRandomProblems(TransportKind());
  trackProblemChanges({&originCount, &destinationCount}, {}, {&minimize, &maximize});
  allowPasteGrowth({{&originCount, transport::kTransportOrigins, transport::kOriginRange.max},
                    {&destinationCount, transport::kTransportDestinations, transport::kDestinationRange.max}});
  showsResults({&solution, &value, &dummyNote});
}

void TransportWindow::fillDefaults() { transport::FillTransportGridDefaults(costs); }

// Any answer but Yes leaves before anything is touched. Unlike newClicked, this writes neither the
// size fields nor the comment.
void TransportWindow::costsDoubleClicked() {
  if (ui::Application::current().desktop().messageBox(kClearProblemQuestion, ui::Application::current().title,
                                                      ui::MessageButtons::YesNo,
                                                      ui::MessageIcon::Question) != ui::MessageResult::Yes)
    return;
  fillDefaults();
}

// The two size handlers are called explicitly at the end, so the grid takes the reset sizes
// whether or not setText fires onChange.
void TransportWindow::newClicked() {
  transportDocument().forgetCalculate();
  fillDefaults();
  commentDoubleClicked();
  emptySolution();
  showDummyNote("");
  originCount.setText(transport::kOriginRange.resetText);
  destinationCount.setText(transport::kDestinationRange.resetText);
  originCountChanged();
  destinationCountChanged();
}

void TransportWindow::originCountChanged() { ApplySizeText(costs, originCount.text(), transport::kTransportOrigins); }

void TransportWindow::destinationCountChanged() {
  ApplySizeText(costs, destinationCount.text(), transport::kTransportDestinations);
}

// The count checked comes from the grid, not from the field's text, so originCountChanged must
// have applied the text first. The grid has two rows more than there are origins: 6 rows mean 4
// origins.
void TransportWindow::originCountExited() {
  if (auto refusal = CheckSize(costs.rowCount() - 2, transport::kOriginRange)) refuseSize(originCount, *refusal);
  // Scroll bars once the grid outgrows its six rows or columns of pixels; never removed.
  if (costs.rowCount() > 5 || costs.colCount() > 5) costs.setScrollBars(ui::ScrollBars::Both);
}

void TransportWindow::destinationCountExited() {
  if (auto refusal = CheckSize(costs.colCount() - 2, transport::kDestinationRange))
    refuseSize(destinationCount, *refusal);
  costs.setScrollBars(ui::ScrollBars::Both);
}

// The notice is set on every edit, so whatever an earlier edit left on this cell is replaced by
// the current one.
void TransportWindow::costsEdited(int col, int row, const std::string& value) {
  const transport::CostsCellEdit edit = transport::CostsSetEditText(col, row, value);
  for (const transport::CellWrite& w : edit.writes) costs.setCell(w.col, w.row, w.text);
  costs.setNotice(col, row, edit.notice);
}

// Can end four ways: sizes refused, amounts missing, an overflow thrown as RunTimeError, or a
// solved view. Only the last, feasible or not, reaches noteCalculated.
void TransportWindow::calculateClicked() {
  originCountChanged();
  destinationCountChanged();
  const transport::TransportInput input = transportDocument().readProblem();
  switch (input.status) {
    // A refusal is matched to its field by the address of its range, so it must point at the
    // shared constant; a copy with equal limits would be taken for the destinations.
    case transport::InputStatus::SizeRefused:
      // A size typed beyond the grid's cells, its field not left yet: refused as on
      // leaving the field, before anything is read.
      for (const SizeRefusal& refusal : input.refusals)
        refuseSize(sizeField(refusal.range == &transport::kOriginRange), refusal);
      return;
    case transport::InputStatus::MissingAmounts: ShowMessage(transport::kMissingAmountsMessage); return;
    // Overflow leaves the switch like Ready, so that the forbidden marks below are written before
    // it throws.
    case transport::InputStatus::Overflow:
    case transport::InputStatus::Ready: break;
  }

  // Window steps: the unreadable costs read "x" from now on, even when a later cost
  // overflows; the solution grid takes the balanced problem's size before solving.
  for (const transport::CellWrite& w : input.forbiddenMarks) costs.setCell(w.col, w.row, w.text);
  if (input.status == transport::InputStatus::Overflow) throw RunTimeError(input.overflowMessage);
  const transport::TransportProblem& problem = input.problem;
  // One extra column and row surround the amounts: 3 origins and 4 destinations give 5 columns by
  // 4 rows.
  solution.setColCount(problem.n + 1);
  solution.setRowCount(problem.m + 1);

  const transport::TransportView view = transportDocument().solveProblem(problem);

  endLabelEditing();
  // Set before the infeasible branch, so both outcomes replace the note of the previous
  // calculation.
  showDummyNote(view.dummyNote);
  if (view.infeasible) {
    emptySolution();  // a problem without a solution shows none
    solution.repaint();
    ShowMessage(kInfeasibleMessage, kNoSolutionCaption);
    noteCalculated();  // an infeasible problem is a result too
    return;
  }
  // The view's own dimensions replace the ones set before solving, and must be in place before its
  // cells are written.
  solution.setColCount(view.colCount);
  solution.setRowCount(view.rowCount);
  for (const transport::CellWrite& w : view.cells) solution.setCell(w.col, w.row, w.text);
  solution.setHeight(costs.height());
  solution.setWidth(costs.width());
  value.setCaption(view.valueCaption);
  solution.repaint();
  noteCalculated();
}

// A hidden note is passed as an empty string, so the report receives it only while the window
// shows it.
TextReport TransportWindow::exportReport() {
  TextReport report;
  transport::WriteTransportReport(report, {commentLines(), objective(), GridTextsOf(costs), GridTextsOf(solution),
                                           value.caption(), dummyNote.visible() ? dummyNote.text() : std::string()});
  return report;
}

void TransportWindow::clearResults() {
  ObjectiveSolutionWindow::clearResults();
  showDummyNote("");
}

// Text and visibility change together here; an empty note hides the control.
void TransportWindow::showDummyNote(const std::string& note) {
  dummyNote.setText(note);
  dummyNote.setVisible(!note.empty());
}

// The sizes are applied before loadCells so that the grid already has the record's dimensions when
// its cells arrive, and Calculate comes last because it reads all of it. The at() calls throw
// std::out_of_range on a record with too few entries, by which time the comment has already been
// loaded.
void TransportWindow::loadRecord(const ProblemRecord& record) {
  loadComment(record);
  setObjectiveFlag(record.bytes.at(0));
  originCount.setText(record.texts.at(0));
  destinationCount.setText(record.texts.at(1));
  originCountChanged();
  destinationCountChanged();
  loadCells(record);
  calculateClicked();
}

}  // namespace nodra
