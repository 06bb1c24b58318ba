/*
 * Asks for the contents of an exercise sheet and writes it with its solutions. Opening the dialog
 * resets its fields from the default options, the current problem kind, a fresh seed and today's
 * date. On acceptance the fields are gathered as text, read into options against the installed
 * kinds, and used to build the sheet, which is then written beside its companion outputs. A
 * refusal or failure along the way shows a message and leaves the dialog open with its entries.
 * The kinds have to be installed before the dialog is opened, since its counts and arguments run
 * over that list.
 */
#include "workspace/windows/exercise_sheet_dialog.h"

#include <ctime>

#include "ui/application.h"
#include "workspace/problem_file_opener.h"
#include "workspace/random_source.h"
#include "workspace/run_time_error.h"
#include "workspace/windows/show_message.h"

namespace nodra {

namespace {

constexpr int kLeft = 12;
constexpr int kFieldLeft = 236;
constexpr int kRowHeight = 28;
constexpr int kWidth = 470;

std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
  return SpanishDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// "a, b ,c" -> {"a", "b", "c"}, without empty names.
std::vector<std::string> Names(const std::string& text) {
  std::vector<std::string> names;
  std::string name;
  // The added comma closes the last name, which would otherwise be lost. A space separates names
  // too, so "a b" gives two, and a run of separators adds no empty name.
  for (char c : text + ",") {
    if (c != ',' && c != ' ') {
      name += c;
    } else if (!name.empty()) {
      names.push_back(name);
      name.clear();
    }
  }
  return names;
}

// "hoja.pdf" -> "hoja" + `suffix` + ".pdf".
std::string Beside(const std::string& path, const std::string& suffix, bool keepExtension) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  // A dot counts only after the last slash: "/tmp/v1.2/hoja" has no extension, and the suffix goes
  // at its end.
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::string stem = hasExtension ? path.substr(0, dot) : path;
  // With "_archivos" and keepExtension false, "hoja.pdf" becomes "hoja_archivos".
  return stem + suffix + (keepExtension && hasExtension ? path.substr(dot) : "");
}

std::vector<const ProblemKind*>& InstalledKinds() {
  // The static is created on first call, so the list exists however early SetSheetKinds() runs. It
  // holds plain pointers and owns nothing: the kinds must outlive their use here.
  static std::vector<const ProblemKind*> kinds;
  return kinds;
}

}  // namespace

void SetSheetKinds(std::vector<const ProblemKind*> kinds) { InstalledKinds() = std::move(kinds); }
const std::vector<const ProblemKind*>& SheetKinds() { return InstalledKinds(); }

// One dialog serves the whole application: an existing one is found among the forms and reused,
// and open() resets it, so entries from an earlier use do not carry over.
void OpenExerciseSheetDialog(const ProblemKind* current) {
  ui::Application& app = ui::Application::current();
  ExerciseSheetDialog* dialog = nullptr;
  for (const std::unique_ptr<ui::Form>& form : app.forms())
    if (auto* found = dynamic_cast<ExerciseSheetDialog*>(form.get())) dialog = found;
  if (!dialog) dialog = &app.createForm<ExerciseSheetDialog>();
  dialog->open(SheetKinds(), current);
}

ExerciseSheetDialog::ExerciseSheetDialog() : ui::Form("hoja") {
  setCaption("Hoja de ejercicios");
  borderStyle = ui::BorderStyle::Dialog;
  helpContext = kExerciseSheetHelpContext;
  countsLabel.setCaption("Problemas de cada tipo:");
  flowLabel.setCaption("Flujo máximo:");
  assignmentLabel.setCaption("Asignación:");
  transportLabel.setCaption("Transporte:");
  distanceLabel.setCaption("Distancia en redes:");
  nodesLabel.setCaption("Nodos (flujo y distancia):");
  rowsLabel.setCaption("Servidores u orígenes:");
  columnsLabel.setCaption("Tareas o destinos:");
  rangeLabel.setCaption("Costos y capacidades: desde");
  toLabel.setCaption("hasta");
  decimalsGroup.setCaption("Decimales");
  decimalsGroup.setItems({"Enteros", "Un decimal", "Dos decimales"});
  decimalsGroup.columns = 3;
  forbiddenLabel.setCaption("Casillas prohibidas x (de 0 a 1):");
  arcsLabel.setCaption("Arcos presentes en flujo (de 0 a 1):");
  amountsLabel.setCaption("Ofertas y demandas: desde");
  amountsToLabel.setCaption("hasta");
  equalTotalsBox.setCaption("Totales iguales (oferta total = demanda total)");
  modelGroup.setCaption("Modelo de distancia");
  modelGroup.setItems({"Rutas más cortas", "Árbol", "Viajante"});
  modelGroup.columns = 3;
  symmetricBox.setCaption("Matriz de distancias simétrica");
  objectiveGroup.setCaption("Asignación y transporte");
  objectiveGroup.setItems({"Minimizar", "Maximizar"});
  objectiveGroup.columns = 2;
  traitsLabel.setCaption("Rasgos (separados por comas):");
  traitsField.setHint("retroceso, degenerado, prohibidas-en-base, varias-coberturas, ruta-con-intermedios");
  methodsLabel.setCaption("Métodos de los pasos:");
  methodsField.setHint("Por ejemplo: camino-mas-corto, dijkstra, kruskal (vacío: el método de la ventana)");
  seedLabel.setCaption("Semilla:");
  seedField.setHint("El mismo número da la misma hoja; cada vez que se abre, uno nuevo");
  titleLabel.setCaption("Título:");
  dateLabel.setCaption("Fecha:");
  stepsBox.setCaption("Las soluciones con los pasos de cada problema");
  filesBox.setCaption("Guardar también el archivo de cada problema");
  acceptButton.setCaption("Aceptar");
  acceptButton.kind = ui::BitBtnKind::Ok;
  acceptButton.setGlyph("ok");
  acceptButton.onClick = [this] { acceptClicked(); };
  dismissButton.setCaption("Cancelar");
  dismissButton.kind = ui::BitBtnKind::Cancel;
  dismissButton.onClick = [this] { cancelClicked(); };
  cancelButton = &dismissButton;
  saveDialog.options.title = "Guardar la hoja de ejercicios";
  saveDialog.options.filter = "Documento PDF|*.pdf|Página HTML|*.html";
  saveDialog.options.defaultExt = "pdf";
  saveDialog.options.overwritePrompt = true;
  saveDialog.options.fileName = "hoja.pdf";
}

void ExerciseSheetDialog::open(const std::vector<const ProblemKind*>& kinds, const ProblemKind* current) {
  // A copy, so that a later SetSheetKinds() does not change the list under an open dialog.
  kinds_ = kinds;
  const ExerciseSheetOptions defaults;
  // With a current kind, its count is 2 and the others are 0; without one, each installed kind
  // gets 1. The comparison is by address, so `current` must point to the same object as the list
  // does.
  for (const ProblemKind* kind : kinds_)
    countField(kind->id)->setText(!current || kind == current ? (current ? "2" : "1") : "0");
  nodesField.setText(std::to_string(defaults.nodes));
  rowsField.setText(std::to_string(defaults.rows));
  columnsField.setText(std::to_string(defaults.cols));
  fromField.setText(FormatHundredths(defaults.from));
  toField.setText(FormatHundredths(defaults.to));
  decimalsGroup.setItemIndex(defaults.decimals);
  forbiddenField.setText(FormatShare(defaults.forbiddenShare));
  arcsField.setText(FormatShare(defaults.arcShare));
  amountsFromField.setText(std::to_string(defaults.amountFrom));
  amountsToField.setText(std::to_string(defaults.amountTo));
  equalTotalsBox.setChecked(defaults.equalTotals);
  modelGroup.setItemIndex(defaults.model);
  symmetricBox.setChecked(defaults.symmetric);
  objectiveGroup.setItemIndex(0);
  traitsField.setText("");
  methodsField.setText("");
  // Drawn anew at each opening; the user repeats a sheet by typing its earlier seed over this one.
  seedField.setText(std::to_string(FreshSeed()));
  titleField.setText(defaults.title);
  dateField.setText(Today());
  stepsBox.setChecked(false);
  filesBox.setChecked(false);
  activeControl = &flowCount;
  layOut();
  show();
}

// Places the controls from top to bottom with one running `top`, which each block advances past
// itself. Inserting a row therefore shifts what follows and, through the last line, the height of
// the dialog.
void ExerciseSheetDialog::layOut() {
  int top = 12;
  auto row = [&](ui::Label& label, ui::Edit& field, int fieldWidth = 60) {
    label.setBounds(kLeft, top + 3, kFieldLeft - kLeft - 6, 16);
    field.setBounds(kFieldLeft, top, fieldWidth, 21);
    top += kRowHeight;
  };
  auto range = [&](ui::Label& label, ui::Edit& low, ui::Label& to, ui::Edit& high) {
    // row() has already moved `top` to the next row, so the second half of the range steps back by
    // kRowHeight to stand beside the first.
    row(label, low);
    to.setBounds(kFieldLeft + 66, top - kRowHeight + 3, 40, 16);
    high.setBounds(kFieldLeft + 106, top - kRowHeight, 70, 21);
  };
  countsLabel.setBounds(kLeft, top, kWidth - 2 * kLeft, 16);
  top += 22;
  ui::Label* labels[] = {&flowLabel, &assignmentLabel, &transportLabel, &distanceLabel};
  ui::Edit* fields[] = {&flowCount, &assignmentCount, &transportCount, &distanceCount};
  for (int k = 0; k < 4; ++k) {
    // Two counts share a row: k = 0 starts at 12 and k = 1 at 12 + 235 = 247. Only the right-hand
    // one moves `top` down, so an odd number of fields would leave the last row overlapped by the
    // next block.
    const int column = k % 2, left = kLeft + column * (kWidth / 2);
    labels[k]->setBounds(left + 8, top + 3, kWidth / 2 - 80, 16);
    fields[k]->setBounds(left + kWidth / 2 - 70, top, 44, 21);
    if (column == 1) top += kRowHeight;
  }
  row(nodesLabel, nodesField);
  row(rowsLabel, rowsField);
  row(columnsLabel, columnsField);
  range(rangeLabel, fromField, toLabel, toField);
  decimalsGroup.setBounds(kLeft, top, kWidth - 2 * kLeft, 42);
  top += 50;
  row(forbiddenLabel, forbiddenField);
  row(arcsLabel, arcsField);
  range(amountsLabel, amountsFromField, amountsToLabel, amountsToField);
  equalTotalsBox.setBounds(kLeft, top, kWidth - 2 * kLeft, 17);
  top += kRowHeight;
  modelGroup.setBounds(kLeft, top, kWidth - 2 * kLeft, 42);
  top += 50;
  symmetricBox.setBounds(kLeft, top, kWidth - 2 * kLeft, 17);
  top += kRowHeight;
  objectiveGroup.setBounds(kLeft, top, kWidth - 2 * kLeft, 42);
  top += 50;
  // Wide fields run to the right margin: 470 - 236 - 12 = 222.
  row(traitsLabel, traitsField, kWidth - kFieldLeft - kLeft);
  row(methodsLabel, methodsField, kWidth - kFieldLeft - kLeft);
  row(seedLabel, seedField, 170);
  row(titleLabel, titleField, kWidth - kFieldLeft - kLeft);
  row(dateLabel, dateField, kWidth - kFieldLeft - kLeft);
  stepsBox.setBounds(kLeft, top, kWidth - 2 * kLeft, 17);
  top += 24;
  filesBox.setBounds(kLeft, top, kWidth - 2 * kLeft, 17);
  top += 30;
  // Aceptar starts at 270 and ends at 360, 8 before Cancelar at 368, which ends 12 short of the
  // edge.
  acceptButton.setBounds(kWidth - 2 * 90 - kLeft - 8, top, 90, 27);
  dismissButton.setBounds(kWidth - 90 - kLeft, top, 90, 27);
  setClientSize(kWidth, top + 27 + 12);
}

// Passes the fields on as typed, leaving their checking to ReadSheetArguments(). Options that
// belong to particular kinds are filled in only when such a kind is asked for, so a leftover entry
// in an unrelated field has no say in the sheet.
SheetArguments ExerciseSheetDialog::arguments() const {
  SheetArguments a;
  std::string kinds;
  for (const ProblemKind* kind : kinds_)
    kinds += (kinds.empty() ? "" : ",") + std::string(kind->commandName) + ":" + countField(kind->id)->text();
  a.kinds = kinds;
  bool nodes = false, matrices = false, flow = false, transport = false, distance = false, objective = false;
  for (const ProblemKind* kind : kinds_) {
    const std::optional<std::int64_t> n = ParseWhole(countField(kind->id)->text());
    // Text that does not parse as a whole number is not taken for 0: the kind's options go along,
    // and the typed count is still in a.kinds for the reader to judge.
    if (n && *n == 0) continue;  // a kind not asked for takes none of its options
    const RandomProblemKind id = kind->id;
    // Flow and distance problems are sized by a number of nodes, the other kinds by rows and
    // columns. Asking for both sorts fills in both sizes.
    const bool node = id == RandomProblemKind::Flow || id == RandomProblemKind::Distance;
    nodes = nodes || node;
    matrices = matrices || !node;
    flow = flow || id == RandomProblemKind::Flow;
    transport = transport || id == RandomProblemKind::Transport;
    distance = distance || id == RandomProblemKind::Distance;
    objective = objective || id == RandomProblemKind::Assignment || id == RandomProblemKind::Transport;
  }
  if (nodes) a.size = nodesField.text();
  if (matrices) {
    a.rows = rowsField.text();
    a.cols = columnsField.text();
  }
  a.from = fromField.text();
  a.to = toField.text();
  a.decimals = std::to_string(decimalsGroup.itemIndex());
  // Flow alone does not take this share; it has the share of arcs present instead.
  if (matrices || distance) a.forbidden = forbiddenField.text();
  if (flow) a.arcs = arcsField.text();
  if (transport) {
    a.amountFrom = amountsFromField.text();
    a.amountTo = amountsToField.text();
    a.equalTotals = equalTotalsBox.checked();
  }
  if (distance) {
    static const char* const kModels[] = {"rutas", "arbol", "viajante"};
    const int model = modelGroup.itemIndex();
    // The order of kModels must match the items of modelGroup. An index outside 0 to 2, such as -1
    // for no choice, gives an empty model.
    a.model = model >= 0 && model <= 2 ? kModels[model] : "";
    // Exactly one of the two flags is set when distance problems are asked for; otherwise neither
    // is touched here.
    a.symmetric = symmetricBox.checked();
    a.notSymmetric = !symmetricBox.checked();
  }
  // Maximizar is item 1. The choice is ignored when just flow or distance problems are asked for.
  a.maximize = objective && objectiveGroup.itemIndex() == 1;
  a.traits = Names(traitsField.text());
  a.methods = Names(methodsField.text());
  a.seed = seedField.text();
  a.title = titleField.text();
  a.date = dateField.text();
  // The actual day goes along separately from the date field, which the user may have changed.
  a.today = Today();
  a.withSteps = stepsBox.checked();
  return a;
}

ui::Edit* ExerciseSheetDialog::countField(RandomProblemKind kind) {
  switch (kind) {
    case RandomProblemKind::Flow: return &flowCount;
    case RandomProblemKind::Assignment: return &assignmentCount;
    case RandomProblemKind::Transport: return &transportCount;
    case RandomProblemKind::Distance: return &distanceCount;
  }
  // Reached only by a value outside the four kinds; it keeps the result non-null, which callers
  // rely on as they dereference it unchecked.
  return &flowCount;
}

const ui::Edit* ExerciseSheetDialog::countField(RandomProblemKind kind) const {
  // The other overload just picks a member's address and writes nothing, so one switch can serve
  // both. The result is const again here.
  return const_cast<ExerciseSheetDialog*>(this)->countField(kind);
}

SheetReading ExerciseSheetDialog::read() const { return ReadSheetArguments(arguments(), kinds_); }

SheetOutputs ExerciseSheetDialog::outputsFor(const std::string& sheetPath) const {
  // For "hoja.pdf" the solutions go to "hoja_soluciones.pdf" and the problem files to
  // "hoja_archivos"; an empty third path stands for the unchecked box.
  return {sheetPath, Beside(sheetPath, "_soluciones", true),
          filesBox.checked() ? Beside(sheetPath, "_archivos", false) : std::string()};
}

void ExerciseSheetDialog::acceptClicked() {
  // The entries are read before a file name is asked for, so a refused value is reported without
  // making the user choose a file first.
  const SheetReading reading = read();
  if (reading.refusal) {
    ShowMessage(*reading.refusal);
    return;
  }
  if (!saveDialog.execute()) return;
  // The extension has to be completed before it is checked, or a name typed without one would be
  // turned down. "htm" passes as well as "html".
  const std::string path = ui::WithDefaultExtension(saveDialog.fileName(), "pdf");
  const std::string extension = ExtensionOf(path);
  if (extension != "pdf" && extension != "html" && extension != "htm") {
    ShowMessage("La hoja se guarda como documento PDF (.pdf) o página HTML (.html)");
    return;
  }
  // Building comes before any writing, so a sheet that cannot be made leaves no output behind.
  const ExerciseSheet sheet = BuildExerciseSheet(reading.options, kinds_);
  if (!sheet.failure.empty()) {
    ShowMessage(sheet.failure);
    return;
  }
  const std::vector<std::string> names = SheetKindNames(kinds_);
  const std::string failure = WriteExerciseSheet(sheet, outputsFor(path), names, ui::Application::current().desktop());
  if (!failure.empty()) {
    ShowMessage(failure);
    return;
  }
  // Hidden rather than destroyed, so the next OpenExerciseSheetDialog() can find the form again.
  hide();
}

}  // namespace nodra
