/*
 * Runs the steps window of one problem window. refresh compares calculation counts to decide
 * whether to build a new document, and showDocument then fills the list. Buttons and keys only
 * move the list's selection; listaChange, hooked to the list's onChange, lays out the chosen step,
 * tells the problem window which one it is and updates the buttons. Export and print both start
 * from the same page made by WriteStepsHtml.
 */
#include "workspace/steps_window.h"

#include <algorithm>
#include <cctype>

#include "workspace/file_io.h"
#include "workspace/messages.h"
#include "workspace/problem_window.h"
#include "workspace/steps_html.h"

namespace nodra {

namespace {

constexpr const char* kCalculateHint =
    "Pulse «Calcular» para resolver el problema y ver cómo el método llega a la solución.";

bool IsPdfName(const std::string& fileName) {
  // The length test comes first because size() - 4 would wrap around for a shorter name.
  if (fileName.size() < 4) return false;
  std::string ext = fileName.substr(fileName.size() - 4);
  // tolower is undefined for negative values, hence the unsigned char parameter; "A.PDF" and
  // "a.pdf" both pass.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext == ".pdf";
}

std::string StepCountText(int n) { return n == 1 ? "1 paso del último cálculo." : std::to_string(n) + " pasos del último cálculo."; }

}  // namespace

Tpasos::Tpasos(ProblemWindow& problem) : ui::Form("pasos"), problem_(problem) {
  setBounds(0, 0, 808, 578);
  setClientSize(800, 532);
  helpContext = kStepsHelpContext;
  cancelButton = &Cerrar;

  aviso.setBounds(8, 10, 680, 18);
  Calcular.setBounds(700, 4, 92, 27);
  Calcular.setCaption("&Calcular");
  Calcular.setGlyph("calcular");
  Calcular.setHint("Calcula el problema en su ventana y muestra sus pasos");
  Calcular.onClick = [this] { CalcularClick(); };

  lista.setBounds(8, 36, 230, 450);
  lista.setHint("Los pasos de la solución; elija uno para verlo");
  lista.onChange = [this] { listaChange(); };
  paso.setBounds(246, 36, 546, 450);

  struct Button {
    ui::BitBtn& button;
    int left, width;
    const char* caption;
    const char* hint;
    void (Tpasos::*click)();
  };
  const Button buttons[] = {
      {Primero, 8, 84, "&Primero", "El primer paso (Inicio)", &Tpasos::PrimeroClick},
      {Anterior, 96, 84, "&Anterior", "El paso anterior (RePág o ←)", &Tpasos::AnteriorClick},
      {Siguiente, 184, 84, "&Siguiente", "El paso siguiente (AvPág o →)", &Tpasos::SiguienteClick},
      {Ultimo, 272, 84, "Ú&ltimo", "El último paso (Fin)", &Tpasos::UltimoClick},
      {ExportarPasos, 420, 140, "&Exportar pasos...", "Guarda todos los pasos como página HTML o como PDF",
       &Tpasos::ExportarPasosClick},
      {Imprimir, 566, 112, "&Imprimir...", "Imprime todos los pasos", &Tpasos::ImprimirClick},
      {Cerrar, 700, 92, "Ce&rrar", "Cierra esta ventana", &Tpasos::CerrarClick},
  };
  for (const Button& b : buttons) {
    b.button.setBounds(b.left, 494, b.width, 30);
    b.button.setCaption(b.caption);
    b.button.setHint(b.hint);
    // The member pointer is copied into the lambda because the buttons array is gone once the
    // constructor returns.
    b.button.onClick = [this, click = b.click] { (this->*click)(); };
  }
  Cerrar.kind = ui::BitBtnKind::Cancel;
  // Enlarged, the step takes the room; the list grows down beside it, the step
  // buttons stay under the list and the others at the right.
  anchored = {{&Calcular, ui::kToTheRight},   {&lista, ui::kTaller},          {&paso, ui::kWiderAndTaller},
              {&Primero, ui::kToTheBottom},   {&Anterior, ui::kToTheBottom},  {&Siguiente, ui::kToTheBottom},
              {&Ultimo, ui::kToTheBottom},    {&ExportarPasos, ui::kToTheCorner}, {&Imprimir, ui::kToTheCorner},
              {&Cerrar, ui::kToTheCorner}};

  keyCommands = {{"Home", [this] { PrimeroClick(); }},     {"PgUp", [this] { AnteriorClick(); }},
                 {"Left", [this] { AnteriorClick(); }},    {"PgDown", [this] { SiguienteClick(); }},
                 {"Right", [this] { SiguienteClick(); }},  {"End", [this] { UltimoClick(); }}};

  exportar.options.filter = "Página web (HTML)|*.html|Documento PDF|*.pdf";
  exportar.options.defaultExt = "html";
  exportar.options.overwritePrompt = true;

  activeControl = &lista;
  onActivate = [this] { refresh(); };
  // The diagram shows the final solution again once the steps are closed.
  onClose = [this] {
    problem_.showStep(-1);
    document_ = StepsDocument();
    documentHeld_ = false;
  };
  // A hidden window does no work on a Calculate; ShowStepsWindow refreshes it before it is shown
  // again.
  problem_.calculated.connect([this] {
    if (visible()) refresh();
  });
}

void Tpasos::refresh() {
  setCaption("Pasos: " + problem_.caption());
  // documentCalculation_ starts at -1, so the first refresh takes this branch as long as counts
  // are not negative. The list is refilled only here, which keeps the selection in place when
  // nothing new was calculated.
  if (problem_.calculationCount() != documentCalculation_) {
    documentCalculation_ = problem_.calculationCount();
    document_ = build();
    documentHeld_ = true;
    showDocument();
  } else if (!documentHeld_) {
    document_ = build();  // the same Calculate: the same steps, shown as they were
    documentHeld_ = true;
  }
  const bool changed = problem_.changedSinceCalculate();
  // The order matters: a problem never calculated gets its own notice even if it also counts as
  // changed.
  if (!problem_.calculatedRevision())
    aviso.setCaption(kNotCalculatedNotice);
  else if (changed)
    aviso.setCaption(kChangedNotice);
  else
    aviso.setCaption(document_.empty() ? "" : StepCountText(document_.stepCount()));
  Calcular.setVisible(changed);
}

StepsDocument Tpasos::build() const {
  return problem_.calculatedRevision() ? problem_.stepsDocument()
                                       : StepsDocument::Message(problem_.caption(), kCalculateHint);
}

void Tpasos::showDocument() {
  // Read before setItems replaces the list. With step index 7 selected and a new document of 5
  // steps, min(7, 4) selects the last one; no selection (-1) becomes the first.
  const int keep = std::max(lista.itemIndex(), 0);
  std::vector<std::string> titles;
  titles.reserve(std::size_t(document_.stepCount()));
  for (int k = 0; k < document_.stepCount(); ++k) titles.push_back(document_.stepTitle(k));
  lista.setItems(std::move(titles));
  if (document_.empty()) {
    paso.setHtml(MessageHtml(document_.message()));
    updateButtons();
  } else {
    // The step itself is not laid out here; that is listaChange's work, along with the buttons.
    lista.setItemIndex(std::min(keep, document_.stepCount() - 1));
  }
}

void Tpasos::listaChange() {
  const int k = lista.itemIndex();
  // With nothing selected the view keeps its content, and -1 goes on to the problem window, the
  // same value closing sends.
  if (k >= 0) paso.setHtml(StepScreenHtml(document_.step(k)));
  problem_.showStep(document_.empty() ? -1 : k);
  updateButtons();
}

void Tpasos::updateButtons() {
  // With 3 steps and k = 2, only Primero and Anterior are enabled; with a single step, or with no
  // selection, all four are disabled.
  const int k = lista.itemIndex();
  const int last = document_.stepCount() - 1;
  Primero.setEnabled(k > 0);
  Anterior.setEnabled(k > 0);
  Siguiente.setEnabled(k >= 0 && k < last);
  Ultimo.setEnabled(k >= 0 && k < last);
  ExportarPasos.setEnabled(!document_.empty());
  Imprimir.setEnabled(!document_.empty());
}

void Tpasos::CalcularClick() {
  problem_.calcular.click();  // as the problem window's own button, with all it does
  // If the calculated signal has already refreshed this window, the count now matches and only the
  // captions and the Calcular button are set again.
  refresh();
}

void Tpasos::ExportarPasosClick() {
  if (document_.empty() || !exportar.execute()) return;
  const std::string html = WriteStepsHtml(document_);
  // The format follows from the file name chosen, not from the dialog's filter: anything not
  // ending in ".pdf" receives HTML.
  if (!IsPdfName(exportar.fileName())) {
    SaveFileAtomically(exportar.fileName(), html);
    return;
  }
  const std::string pdf = ui::Application::current().desktop().pdfFromHtml(html, StepsHeading(document_));
  // An empty result means failure; returning here leaves a file already at that path untouched.
  if (pdf.empty()) {
    ShowMessage("No se pudo preparar el documento PDF");
    return;
  }
  SaveFileAtomically(exportar.fileName(), pdf);
}

void Tpasos::ImprimirClick() {
  if (document_.empty()) return;
  ui::Application::current().desktop().printHtml(WriteStepsHtml(document_), StepsHeading(document_));
}

void ShowStepsWindow(ProblemWindow& problem) {
  ui::Application& app = ui::Application::current();
  Tpasos* window = nullptr;
  for (const auto& form : app.forms())
    if (auto* steps = dynamic_cast<Tpasos*>(form.get()); steps && &steps->problem() == &problem) window = steps;
  if (!window) window = &app.createForm<Tpasos>(problem);
  window->refresh();
  window->show();
}

}  // namespace nodra
