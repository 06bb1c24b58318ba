/*
 * One form serves all kinds of random problem. open() stores the options, limits and callback,
 * fills the fields and lays out the rows the kind uses. On accept, read() starts from a copy of
 * the stored options, overwrites what the fields hold and has the result checked. A refusal, or
 * false from the callback, leaves the form open with its fields as typed. Reading never changes
 * options_, so the kind and the values not read back stay as open() received them.
 */
#include "workspace/random_problem_dialog.h"

#include "workspace/messages.h"

namespace nodra {

namespace {

constexpr int kLeft = 12;
constexpr int kFieldLeft = 226;
constexpr int kRowHeight = 30;
constexpr int kWidth = 410;

// Strips spaces at both ends but not tabs. Text of spaces alone returns early as empty, so the
// length below is never computed from npos.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Kinds sized by one node count: their column field is hidden and read() copies the row count into
// cols.
bool Nodes(RandomProblemKind kind) { return kind == RandomProblemKind::Flow || kind == RandomProblemKind::Distance; }

}  // namespace

TRandomProblemDialog::TRandomProblemDialog() : ui::Form("aleatorio") {
  setCaption("Problema aleatorio");
  borderStyle = ui::BorderStyle::Dialog;
  helpContext = kRandomProblemHelpContext;
  decimales.setCaption("Decimales");
  decimales.setItems({"Enteros", "Un decimal", "Dos decimales"});
  decimales.columns = 3;
  Label4.setCaption("hasta");
  Label7.setCaption("hasta");
  totalesIguales.setCaption("Totales iguales (oferta total = demanda total)");
  simetrica.setCaption("Simétrica");
  Label8.setCaption("Semilla:");
  semilla.setHint("El mismo número da el mismo problema; cada vez que se abre, uno nuevo");
  Aceptar.setCaption("Aceptar");
  Aceptar.kind = ui::BitBtnKind::Ok;
  Aceptar.setGlyph("ok");
  Aceptar.onClick = [this] { AceptarClick(); };
  Cancelar.setCaption("Cancelar");
  Cancelar.kind = ui::BitBtnKind::Cancel;
  Cancelar.onClick = [this] { CancelarClick(); };
  cancelButton = &Cancelar;
  activeControl = &filas;
}

void TRandomProblemDialog::open(RandomProblemOptions options, const RandomProblemLimits& limits,
                                std::function<bool(const RandomProblemOptions&)> accept) {
  options_ = options;
  limits_ = limits;
  accept_ = std::move(accept);
  const RandomProblemKind kind = options.kind;
  switch (kind) {
    case RandomProblemKind::Assignment:
      Label1.setCaption("Cantidad de servidores:");
      Label2.setCaption("Cantidad de tareas:");
      break;
    case RandomProblemKind::Transport:
      Label1.setCaption("Cantidad de orígenes:");
      Label2.setCaption("Cantidad de destinos:");
      break;
    default: Label1.setCaption("Cantidad de nodos:"); break;
  }
  Label3.setCaption(kind == RandomProblemKind::Flow ? "Capacidades: desde" : "Costos: desde");
  Label5.setCaption(kind == RandomProblemKind::Flow ? "Arcos presentes (de 0 a 1):" : "Casillas prohibidas x (de 0 a 1):");
  Label6.setCaption("Ofertas y demandas: desde");
  filas.setText(std::to_string(options.rows));
  columnas.setText(std::to_string(options.cols));
  desde.setText(FormatHundredths(options.from));
  hasta.setText(FormatHundredths(options.to));
  decimales.setItemIndex(options.decimals);
  // One field serves two options: the share of arcs for Flow, of forbidden cells for the rest.
  // read() must make the same choice when it stores the value.
  proporcion.setText(FormatShare(kind == RandomProblemKind::Flow ? options.arcShare : options.forbiddenShare));
  cantidadDesde.setText(std::to_string(options.amountFrom));
  cantidadHasta.setText(std::to_string(options.amountTo));
  totalesIguales.setChecked(options.equalTotals);
  simetrica.setChecked(options.symmetric);
  // The seed inside `options` is not shown; each opening writes a new one.
  semilla.setText(std::to_string(FreshSeed()));
  // Needs options_ already stored, since the layout takes the kind from there and not from an
  // argument.
  layOut();
  show();
}

void TRandomProblemDialog::layOut() {
  const RandomProblemKind kind = options_.kind;
  int top = 12;
  // Captures `top` by reference and moves it down only for a shown row, so a hidden one leaves no
  // gap and the order of the calls below is the order on screen.
  auto row = [&](ui::Label& label, ui::Edit& field, bool shown, int fieldWidth = 60) {
    label.setVisible(shown);
    field.setVisible(shown);
    if (!shown) return;
    label.setBounds(kLeft, top + 3, kFieldLeft - kLeft - 6, 16);
    field.setBounds(kFieldLeft, top, fieldWidth, 21);
    top += kRowHeight;
  };
  // row() has already moved `top` to the next line, so the second half of the range steps back by
  // kRowHeight to sit beside the first.
  auto range = [&](ui::Label& label, ui::Edit& low, ui::Label& to, ui::Edit& high, bool shown) {
    to.setVisible(shown);
    high.setVisible(shown);
    row(label, low, shown);
    if (shown) {
      to.setBounds(kFieldLeft + 66, top - kRowHeight + 3, 40, 16);
      high.setBounds(kFieldLeft + 106, top - kRowHeight, 60, 21);
    }
  };
  row(Label1, filas, true);
  row(Label2, columnas, !Nodes(kind));
  range(Label3, desde, Label4, hasta, true);
  decimales.setBounds(kLeft, top, kWidth - 2 * kLeft, 42);
  top += 50;
  row(Label5, proporcion, true);
  const bool transport = kind == RandomProblemKind::Transport;
  range(Label6, cantidadDesde, Label7, cantidadHasta, transport);
  totalesIguales.setVisible(transport);
  if (transport) {
    totalesIguales.setBounds(kLeft, top, kWidth - 2 * kLeft, 17);
    top += kRowHeight;
  }
  simetrica.setVisible(kind == RandomProblemKind::Distance);
  if (kind == RandomProblemKind::Distance) {
    simetrica.setBounds(kLeft, top, kWidth - 2 * kLeft, 17);
    top += kRowHeight;
  }
  row(Label8, semilla, true, 110);
  top += 6;
  // Placed from the right edge: 410 - 180 - 12 - 8 = 210, so this button spans 210 to 300 and the
  // next 308 to 398, leaving the 12 pixel margin.
  Aceptar.setBounds(kWidth - 2 * 90 - kLeft - 8, top, 90, 27);
  Cancelar.setBounds(kWidth - 90 - kLeft, top, 90, 27);
  setClientSize(kWidth, top + 27 + 12);
}

TRandomProblemDialog::Reading TRandomProblemDialog::read() const {
  Reading r{options_, std::nullopt};
  RandomProblemOptions& o = r.options;
  auto whole = [](const ui::Edit& field, std::int64_t refused) {
    return ParseWhole(Trimmed(field.text())).value_or(refused);
  };
  // The cap applies in 64 bits, before the narrowing to int: 4294967301 becomes 1000, where a bare
  // conversion would give 5. Text that is no whole number becomes -1 and is left to the options
  // check.
  o.rows = int(std::min<std::int64_t>(whole(filas, -1), 1000));
  o.cols = Nodes(o.kind) ? o.rows : int(std::min<std::int64_t>(whole(columnas, -1), 1000));
  o.from = ParseHundredths(Trimmed(desde.text())).value_or(-1);
  o.to = ParseHundredths(Trimmed(hasta.text())).value_or(-1);
  if (o.to < 0) o.from = -1;  // refused as a number outside the range
  o.decimals = decimales.itemIndex();
  // Unreadable text becomes -1, which goes into the one share the kind uses; the other keeps its
  // stored value.
  const int share = ParseShare(Trimmed(proporcion.text())).value_or(-1);
  (o.kind == RandomProblemKind::Flow ? o.arcShare : o.forbiddenShare) = share;
  if (o.kind == RandomProblemKind::Transport) {
    // Here unreadable text becomes 0 instead of -1. Other kinds skip this block and keep the
    // amounts given to open().
    o.amountFrom = whole(cantidadDesde, 0);
    o.amountTo = whole(cantidadHasta, 0);
    o.equalTotals = totalesIguales.checked();
  }
  if (o.kind == RandomProblemKind::Distance) o.symmetric = simetrica.checked();
  // Runs before the seed is parsed, so when both are wrong the message about the options is the
  // one shown.
  r.refusal = CheckRandomProblemOptions(o, limits_);
  if (r.refusal) return r;
  std::optional<std::uint64_t> seed = ParseSeed(Trimmed(semilla.text()));
  if (!seed) r.refusal = "La semilla debe ser un número entero de 0 a 18446744073709551615";
  else o.seed = *seed;
  return r;
}

void TRandomProblemDialog::AceptarClick() {
  const Reading r = read();
  if (r.refusal) {
    ShowMessage(*r.refusal);
    return;
  }
  // Hides only after the callback has returned true; with no callback set, valid options simply
  // close the form.
  if (!accept_ || accept_(r.options)) hide();
}

}  // namespace nodra
