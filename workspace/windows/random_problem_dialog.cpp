/*
 * Fills a form with the options of a random problem, reads them back and hands them to a callback
 * that makes the problem. open stores the options, the limits and the callback, fills the fields
 * and lays out the rows; acceptClicked calls read, and a refusal leaves the dialog on screen. The
 * kind in options_ governs both ends: layOut hides the fields that kind has no use for and read
 * ignores what they hold, so the two must agree on which kind uses which field.
 */
#include "workspace/windows/random_problem_dialog.h"

#include <algorithm>

#include "workspace/messages.h"
#include "workspace/windows/show_message.h"

namespace nodra {

namespace {

constexpr int kLeft = 12;
constexpr int kFieldLeft = 226;
constexpr int kRowHeight = 30;
constexpr int kWidth = 410;

// Strips blanks only, not tabs or line ends; a text of nothing but blanks gives an empty string.
// In "  12 " the first kept position is 2 and the last 3, so 3 - 2 + 1 = 2 characters remain.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The kinds with a single size: layOut hides the second size field for them, and read copies rows
// into cols.
bool Nodes(RandomProblemKind kind) { return kind == RandomProblemKind::Flow || kind == RandomProblemKind::Distance; }

}  // namespace

RandomProblemDialog::RandomProblemDialog() : ui::Form("aleatorio") {
  setCaption("Problema aleatorio");
  borderStyle = ui::BorderStyle::Dialog;
  helpContext = kRandomProblemHelpContext;
  decimalsGroup.setCaption("Decimales");
  decimalsGroup.setItems({"Enteros", "Un decimal", "Dos decimales"});
  decimalsGroup.columns = 3;
  toLabel.setCaption("hasta");
  amountsToLabel.setCaption("hasta");
  equalTotalsBox.setCaption("Totales iguales (oferta total = demanda total)");
  symmetricBox.setCaption("Simétrica");
  seedLabel.setCaption("Semilla:");
  seedField.setHint("El mismo número da el mismo problema; cada vez que se abre, uno nuevo");
  acceptButton.setCaption("Aceptar");
  acceptButton.kind = ui::BitBtnKind::Ok;
  acceptButton.setGlyph("ok");
  acceptButton.onClick = [this] { acceptClicked(); };
  dismissButton.setCaption("Cancelar");
  dismissButton.kind = ui::BitBtnKind::Cancel;
  dismissButton.onClick = [this] { cancelClicked(); };
  cancelButton = &dismissButton;
  activeControl = &rowsField;
}

// The fields are refilled at each opening, so edits abandoned with Cancelar do not come back. The
// seed inside `options` is not shown; a new one takes its place.
void RandomProblemDialog::open(RandomProblemOptions options, const RandomProblemLimits& limits,
                               std::function<bool(const RandomProblemOptions&)> accept) {
  options_ = options;
  limits_ = limits;
  accept_ = std::move(accept);
  const RandomProblemKind kind = options.kind;
  switch (kind) {
    case RandomProblemKind::Assignment:
      firstSizeLabel.setCaption("Cantidad de servidores:");
      secondSizeLabel.setCaption("Cantidad de tareas:");
      break;
    case RandomProblemKind::Transport:
      firstSizeLabel.setCaption("Cantidad de orígenes:");
      secondSizeLabel.setCaption("Cantidad de destinos:");
      break;
    default: firstSizeLabel.setCaption("Cantidad de nodos:"); break;
  }
  rangeLabel.setCaption(kind == RandomProblemKind::Flow ? "Capacidades: desde" : "Costos: desde");
  shareLabel.setCaption(kind == RandomProblemKind::Flow ? "Arcos presentes (de 0 a 1):"
                                                        : "Casillas prohibidas x (de 0 a 1):");
  amountsLabel.setCaption("Ofertas y demandas: desde");
  rowsField.setText(std::to_string(options.rows));
  columnsField.setText(std::to_string(options.cols));
  fromField.setText(FormatHundredths(options.from));
  toField.setText(FormatHundredths(options.to));
  decimalsGroup.setItemIndex(options.decimals);
  shareField.setText(FormatShare(kind == RandomProblemKind::Flow ? options.arcShare : options.forbiddenShare));
  amountsFromField.setText(std::to_string(options.amountFrom));
  amountsToField.setText(std::to_string(options.amountTo));
  equalTotalsBox.setChecked(options.equalTotals);
  symmetricBox.setChecked(options.symmetric);
  traitGroup.setCaption("Rasgo que el problema debe mostrar en sus pasos");
  // A trait and its item are added together, so an item's index in traitGroup is also the trait's
  // index in traits_; read relies on this.
  traits_ = {RandomTrait::None};
  std::vector<std::string> traitItems{"Ninguno"};
  for (const RandomTraitInfo& t : RandomTraits())
    if (t.kind == kind) traits_.push_back(t.trait), traitItems.push_back(std::string(t.name) + ": " + t.meaning);
  traitGroup.setItems(traitItems);
  // A trait that does not belong to this kind is not found, and the remainder turns that into item
  // 0, "Ninguno": with 3 items the search ends at 3, and 3 % 3 = 0.
  traitGroup.setItemIndex(int(std::find(traits_.begin(), traits_.end(), options.trait) - traits_.begin()) %
                          int(traits_.size()));
  seedField.setText(std::to_string(FreshSeed()));
  // Comes after traits_ is filled, because the height of the trait group depends on its size.
  layOut();
  show();
}

void RandomProblemDialog::layOut() {
  const RandomProblemKind kind = options_.kind;
  int top = 12;
  // Only a shown row moves `top` down, so hidden rows leave no gap.
  auto row = [&](ui::Label& label, ui::Edit& field, bool shown, int fieldWidth = 60) {
    label.setVisible(shown);
    field.setVisible(shown);
    if (!shown) return;
    label.setBounds(kLeft, top + 3, kFieldLeft - kLeft - 6, 16);
    field.setBounds(kFieldLeft, top, fieldWidth, 21);
    top += kRowHeight;
  };
  // row has already moved `top` to the next line, so the second half of the range goes back one
  // kRowHeight to sit beside the first field. It ends at 226 + 106 + 60 = 392, within the right
  // margin at 398.
  auto range = [&](ui::Label& label, ui::Edit& low, ui::Label& to, ui::Edit& high, bool shown) {
    to.setVisible(shown);
    high.setVisible(shown);
    row(label, low, shown);
    if (shown) {
      to.setBounds(kFieldLeft + 66, top - kRowHeight + 3, 40, 16);
      high.setBounds(kFieldLeft + 106, top - kRowHeight, 60, 21);
    }
  };
  row(firstSizeLabel, rowsField, true);
  row(secondSizeLabel, columnsField, !Nodes(kind));
  range(rangeLabel, fromField, toLabel, toField, true);
  decimalsGroup.setBounds(kLeft, top, kWidth - 2 * kLeft, 42);
  top += 50;
  row(shareLabel, shareField, true);
  const bool transport = kind == RandomProblemKind::Transport;
  range(amountsLabel, amountsFromField, amountsToLabel, amountsToField, transport);
  equalTotalsBox.setVisible(transport);
  if (transport) {
    equalTotalsBox.setBounds(kLeft, top, kWidth - 2 * kLeft, 17);
    top += kRowHeight;
  }
  symmetricBox.setVisible(kind == RandomProblemKind::Distance);
  if (kind == RandomProblemKind::Distance) {
    symmetricBox.setBounds(kLeft, top, kWidth - 2 * kLeft, 17);
    top += kRowHeight;
  }
  // A frame of 22 and 20 for each item: "Ninguno" and two traits take 82.
  const int traitHeight = 22 + 20 * int(traits_.size());
  traitGroup.setBounds(kLeft, top, kWidth - 2 * kLeft, traitHeight);
  top += traitHeight + 8;
  row(seedLabel, seedField, true, 110);
  top += 6;
  acceptButton.setBounds(kWidth - 2 * 90 - kLeft - 8, top, 90, 27);
  dismissButton.setBounds(kWidth - 90 - kLeft, top, 90, 27);
  setClientSize(kWidth, top + 27 + 12);
}

RandomProblemDialog::Reading RandomProblemDialog::read() const {
  Reading r{options_, std::nullopt};
  RandomProblemOptions& o = r.options;
  // Text that is not a whole number becomes `refused`, a value passed on to the check below
  // instead of an error raised here.
  auto whole = [](const ui::Edit& field, std::int64_t refused) {
    return ParseWhole(Trimmed(field.text())).value_or(refused);
  };
  // The cap is applied in 64 bits, before the cast: 5000000000 becomes 1000 and not whatever its
  // low 32 bits would give.
  o.rows = int(std::min<std::int64_t>(whole(rowsField, -1), 1000));
  o.cols = Nodes(o.kind) ? o.rows : int(std::min<std::int64_t>(whole(columnsField, -1), 1000));
  o.from = ParseHundredths(Trimmed(fromField.text())).value_or(-1);
  o.to = ParseHundredths(Trimmed(toField.text())).value_or(-1);
  if (o.to < 0) o.from = -1;  // refused as a number outside the range
  o.decimals = decimalsGroup.itemIndex();
  const int share = ParseShare(Trimmed(shareField.text())).value_or(-1);
  (o.kind == RandomProblemKind::Flow ? o.arcShare : o.forbiddenShare) = share;
  // For the other kinds the amounts keep the values given to open, since their fields are hidden.
  if (o.kind == RandomProblemKind::Transport) {
    o.amountFrom = whole(amountsFromField, 0);
    o.amountTo = whole(amountsToField, 0);
    o.equalTotals = equalTotalsBox.checked();
  }
  if (o.kind == RandomProblemKind::Distance) o.symmetric = symmetricBox.checked();
  const int trait = traitGroup.itemIndex();
  o.trait = trait >= 0 && trait < int(traits_.size()) ? traits_[std::size_t(trait)] : RandomTrait::None;
  // The seed is looked at only once the options pass, so one message at most is shown, the
  // options' first.
  r.refusal = CheckRandomProblemOptions(o, limits_);
  if (r.refusal) return r;
  std::optional<std::uint64_t> seed = ParseSeed(Trimmed(seedField.text()));
  if (!seed)
    r.refusal = "La semilla debe ser un número entero de 0 a 18446744073709551615";
  else
    o.seed = *seed;
  return r;
}

// The dialog also stays open when the callback returns false, with the fields as typed; without a
// callback it just closes.
void RandomProblemDialog::acceptClicked() {
  const Reading r = read();
  if (r.refusal) {
    ShowMessage(*r.refusal);
    return;
  }
  if (!accept_ || accept_(r.options)) hide();
}

}  // namespace nodra
