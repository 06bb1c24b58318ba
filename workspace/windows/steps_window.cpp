/*
 * Shows how the method solved the problem of one ProblemWindow, step by step, and exports or
 * prints the steps. refresh is the centre: it compares the problem's calculation count with the
 * one document_ was built for and rebuilds only when needed. Choosing an item in stepList leads to
 * stepListChanged, which draws the step and moves the problem window's diagram to it. While a
 * practice is on, the same list and buttons serve the practice's steps instead, so the handlers
 * ask practice.active() first. The functions at the end find or create the steps window of a given
 * problem window.
 */
#include "workspace/windows/steps_window.h"

#include <algorithm>
#include <cctype>

#include "workspace/file_io.h"
#include "workspace/steps_html.h"
#include "workspace/windows/problem_window.h"
#include "workspace/windows/show_message.h"

namespace nodra {

namespace {

constexpr const char* kCalculateHint =
    "Pulse «Calcular» para resolver el problema y ver cómo el método llega a la solución.";

// Compares without regard to case, so "Pasos.PDF" counts. The length test keeps size() - 4 from
// wrapping round on names shorter than four characters.
bool IsPdfName(const std::string& fileName) {
  if (fileName.size() < 4) return false;
  std::string ext = fileName.substr(fileName.size() - 4);
  // The unsigned char parameter matters: std::tolower is undefined for the negative values a plain
  // char may hold in accented names.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext == ".pdf";
}

std::string StepCountText(int n) {
  return n == 1 ? "1 paso del último cálculo." : std::to_string(n) + " pasos del último cálculo.";
}

}  // namespace

StepsWindow::StepsWindow(ProblemWindow& problem) : ui::Form("pasos"), problem_(problem) {
  setBounds(0, 0, 808, 578);
  setClientSize(800, 532);
  helpContext = kStepsHelpContext;
  cancelButton = &closeButton;

  notice.setBounds(8, 10, 548, 18);
  calculateButton.setBounds(700, 4, 92, 27);
  calculateButton.setCaption("&Calcular");
  calculateButton.setGlyph("calcular");
  calculateButton.setHint("Calcula el problema en su ventana y muestra sus pasos");
  calculateButton.onClick = [this] { calculateClicked(); };

  methodLabel.setBounds(8, 36, 230, 16);
  methodLabel.setCaption("Método:");
  methodList.setBounds(8, 54, 230, 66);
  methodList.setHint("El método por el que se muestran los pasos; el resultado de la ventana no cambia");
  methodList.onChange = [this] { methodListChanged(); };
  stepList.setBounds(8, 128, 230, 358);
  stepList.setHint("Los pasos de la solución; elija uno para verlo");
  stepList.onChange = [this] { stepListChanged(); };
  stepView.setBounds(246, 36, 546, 450);

  struct Button {
    ui::BitBtn& button;
    int left, width;
    const char* caption;
    const char* hint;
    void (StepsWindow::*click)();
  };
  const Button buttons[] = {
      {firstButton, 8, 84, "&Primero", "El primer paso (Inicio)", &StepsWindow::firstClicked},
      {previousButton, 96, 84, "&Anterior", "El paso anterior (RePág o ←)", &StepsWindow::previousClicked},
      {nextButton, 184, 84, "&Siguiente", "El paso siguiente (AvPág o →)", &StepsWindow::nextClicked},
      {lastButton, 272, 84, "Ú&ltimo", "El último paso (Fin)", &StepsWindow::lastClicked},
      {exportStepsButton, 420, 140, "&Exportar pasos...", "Guarda todos los pasos como página HTML o como PDF",
       &StepsWindow::exportStepsClicked},
      {printButton, 566, 112, "&Imprimir...", "Imprime todos los pasos", &StepsWindow::printClicked},
      {closeButton, 700, 92, "Ce&rrar", "Cierra esta ventana", &StepsWindow::closeClicked},
  };
  for (const Button& b : buttons) {
    b.button.setBounds(b.left, 494, b.width, 30);
    b.button.setCaption(b.caption);
    b.button.setHint(b.hint);
    // `click` is copied, since the table it comes from is local to the constructor.
    b.button.onClick = [this, click = b.click] { (this->*click)(); };
  }
  closeButton.kind = ui::BitBtnKind::Cancel;
  // Enlarged, the step takes the room; the list grows down beside it, the step
  // buttons stay under the list and the others at the right. The practice has
  // placed its own already.
  anchored.insert(anchored.begin(), {{&calculateButton, ui::kToTheRight},
                                     {&stepList, ui::kTaller},
                                     {&stepView, ui::kWiderAndTaller},
                                     {&firstButton, ui::kToTheBottom},
                                     {&previousButton, ui::kToTheBottom},
                                     {&nextButton, ui::kToTheBottom},
                                     {&lastButton, ui::kToTheBottom},
                                     {&exportStepsButton, ui::kToTheCorner},
                                     {&printButton, ui::kToTheCorner},
                                     {&closeButton, ui::kToTheCorner}});  // after the practice's own

  keyCommands = {{"Home", [this] { firstClicked(); }},
                 {"PgUp", [this] { previousClicked(); }},
                 {"Left", [this] { previousClicked(); }},
                 {"PgDown", [this] { nextClicked(); }},
                 {"Right", [this] { nextClicked(); }},
                 {"End", [this] { lastClicked(); }},
                 // Ver > Red of the problem window, as F6 there: the diagram follows the step shown.
                 {"F6", [this] { problem_.networkClicked(); }},
                 {"F7", [this] { practice.toggle(); }}};

  exportDialog.options.filter = "Página web (HTML)|*.html|Documento PDF|*.pdf";
  exportDialog.options.defaultExt = "html";
  exportDialog.options.overwritePrompt = true;

  activeControl = &stepList;
  // Coming back from the problem window after an edit renews the caption and the notice.
  onActivate = [this] { refresh(); };
  // The diagram shows the final solution again once the steps are closed.
  onClose = [this] {
    // stop comes first because leaving a practice rebuilds the document and shows its first step
    // in the diagram; showStep(-1) and the clearing below undo both. With documentHeld_ false, the
    // next refresh builds the document again even if the calculation is the same.
    practice.stop();
    problem_.showStep(-1);
    document_ = StepsDocument();
    documentHeld_ = false;
  };
  // A hidden window does no work here; ShowStepsWindow refreshes it before it is shown.
  problem_.calculated.connect([this] {
    if (visible()) refresh();
  });
}

void StepsWindow::refresh() {
  setCaption("Pasos: " + problem_.caption());
  // A practice on the current calculation owns the list, the view and the notice, so nothing below
  // may touch them.
  if (practice.active()) {
    if (problem_.calculationCount() == practice.calculation()) return;
    practice.stop();  // a new Calculate: its steps, not the practice of the old ones
  }
  // A new count refills both lists. With the count unchanged, only a document dropped on closing
  // is built again, and the lists keep their items and choice.
  if (problem_.calculationCount() != documentCalculation_) {
    documentCalculation_ = problem_.calculationCount();
    document_ = build();
    documentHeld_ = true;
    showMethods();
    showDocument();
  } else if (!documentHeld_) {
    document_ = build();  // the same Calculate: the same steps, shown as they were
    documentHeld_ = true;
  }
  const bool changed = problem_.changedSinceCalculate();
  if (!problem_.calculatedRevision())
    notice.setCaption(kNotCalculatedNotice);
  else if (changed)
    notice.setCaption(kChangedNotice);
  else
    notice.setCaption(document_.empty() ? "" : StepCountText(document_.stepCount()));
  calculateButton.setVisible(changed);
}

StepsDocument StepsWindow::build() const {
  return problem_.calculatedRevision() ? problem_.stepsDocument()
                                       : StepsDocument::Message(problem_.caption(), kCalculateHint);
}

// Keeps the reader's place: with step 6 chosen (index 5) and a new document of 4 steps, min(5, 3)
// chooses the last one. The index is read before setItems replaces the items, and no choice (-1)
// counts as 0. The step itself is drawn by stepListChanged, through the list's onChange.
void StepsWindow::showDocument() {
  const int keep = std::max(stepList.itemIndex(), 0);
  std::vector<std::string> titles;
  titles.reserve(std::size_t(document_.stepCount()));
  for (int k = 0; k < document_.stepCount(); ++k) titles.push_back(document_.stepTitle(k));
  stepList.setItems(std::move(titles));
  if (document_.empty()) {
    stepView.setHtml(MessageHtml(document_.message()));
    updateButtons();
  } else {
    stepList.setItemIndex(std::min(keep, document_.stepCount() - 1));
  }
}

void StepsWindow::showMethods() {
  const std::vector<StepMethod> methods =
      problem_.calculatedRevision() ? problem_.stepMethods() : std::vector<StepMethod>{};
  std::vector<std::string> captions;
  captions.reserve(methods.size());
  for (const StepMethod& m : methods) captions.push_back(m.caption);
  // The handler is copied, taken off while the list is refilled and put back afterwards. Left on,
  // filling the list could run methodListChanged in the middle of a refresh.
  const auto keep = methodList.onChange;
  methodList.onChange = nullptr;  // the document shown is already the chosen method's
  methodList.setItems(std::move(captions));
  if (!methods.empty()) methodList.setItemIndex(MethodIndex(methods, problem_.stepMethod()));
  methodList.onChange = keep;
  methodList.setEnabled(methods.size() > 1);
}

void StepsWindow::methodListChanged() {
  const std::vector<StepMethod> methods = problem_.stepMethods();
  const int k = methodList.itemIndex();
  // Choosing the method already in use changes nothing, so the step being read stays.
  if (k < 0 || k >= int(methods.size()) || methods[std::size_t(k)].name == problem_.stepMethod()) return;
  // The method must be set before build, which asks the problem window for the steps of its
  // current method.
  problem_.setStepMethod(methods[std::size_t(k)].name);
  document_ = build();
  documentHeld_ = true;
  stepList.setItemIndex(-1);  // another method: its steps from the first
  showDocument();
  if (!document_.empty())
    notice.setCaption(problem_.changedSinceCalculate() ? kChangedNotice : StepCountText(document_.stepCount()));
}

// With no titles `last` is -1, which practice.showStep ignores.
void StepsWindow::showPracticeSteps(std::vector<std::string> titles) {
  const int last = int(titles.size()) - 1;
  stepList.setItems(std::move(titles));
  stepList.setItemIndex(last);
  practice.showStep(last);  // also when the list kept its index
  updateButtons();
}

// Called by StepsPractice::stop once its session is gone. The list still holds the practice's
// steps, so the method's document is built anew and shown from its first step. Recording the
// calculation count before refresh keeps refresh from building the same document twice.
void StepsWindow::practiceEnded() {
  document_ = build();
  documentHeld_ = true;
  documentCalculation_ = problem_.calculationCount();
  stepList.setItemIndex(-1);
  showDocument();
  refresh();
}

void StepsWindow::stepListChanged() {
  const int k = stepList.itemIndex();
  // Returns before problem_.showStep, so browsing the practice's steps does not move the diagram
  // in the problem window.
  if (practice.active()) {
    practice.showStep(k);
    updateButtons();
    return;
  }
  if (k >= 0) stepView.setHtml(StepScreenHtml(document_.step(k)));
  // -1, for an empty document or no choice, stands for the final solution.
  problem_.showStep(document_.empty() ? -1 : k);
  updateButtons();
}

void StepsWindow::updateButtons() {
  const int k = stepList.itemIndex();
  // While practising, the list holds the steps reached; the method's steps stay
  // hidden: neither exported nor printed.
  const bool practising = practice.active();
  // With 4 steps `last` is 3: at index 3 &Siguiente and Ú&ltimo are off, at index 0 the two
  // backward buttons are, and with no choice (-1) all four.
  const int last = practising ? int(stepList.count()) - 1 : document_.stepCount() - 1;
  firstButton.setEnabled(k > 0);
  previousButton.setEnabled(k > 0);
  nextButton.setEnabled(k >= 0 && k < last);
  lastButton.setEnabled(k >= 0 && k < last);
  exportStepsButton.setEnabled(!practising && !document_.empty());
  printButton.setEnabled(!practising && !document_.empty());
  methodList.setEnabled(!practising && methodList.count() > 1);
}

void StepsWindow::calculateClicked() {
  problem_.calculateButton.click();  // as the problem window's own button, with all it does
  refresh();
}

// The file name's ending decides the format, not the filter chosen in the dialog. The PDF is made
// from the paper layout of the page; an empty result means it failed, and then no file is written.
void StepsWindow::exportStepsClicked() {
  if (document_.empty() || !exportDialog.execute()) return;
  if (!IsPdfName(exportDialog.fileName())) {
    SaveFileAtomically(exportDialog.fileName(), WriteStepsHtml(document_));
    return;
  }
  const std::string pdf = ui::Application::current().desktop().pdfFromHtml(WriteStepsHtml(document_, StepsPage::Paper),
                                                                           StepsHeading(document_));
  if (pdf.empty()) {
    ShowMessage("No se pudo preparar el documento PDF");
    return;
  }
  SaveFileAtomically(exportDialog.fileName(), pdf);
}

void StepsWindow::printClicked() {
  if (document_.empty()) return;
  ui::Application::current().desktop().printHtml(WriteStepsHtml(document_, StepsPage::Paper), StepsHeading(document_));
}

namespace {

// Matches by the address of the problem window, so several problem windows can each have their own
// steps window. Null when none has been created yet.
StepsWindow* StepsWindowOf(const ProblemWindow& problem) {
  for (const auto& form : ui::Application::current().forms())
    if (auto* steps = dynamic_cast<StepsWindow*>(form.get()); steps && &steps->problem() == &problem) return steps;
  return nullptr;
}

}  // namespace

// A pick while no question is being asked is dropped by addReference itself.
void PickForPractice(ProblemWindow& problem, const std::string& reference) {
  if (StepsWindow* steps = StepsWindowOf(problem); steps && steps->visible()) steps->practice.addReference(reference);
}

// Lets arcs clicked in a row continue a path. With the answer "A, B", the arc from B to C adds
// only "C", giving "A, B C"; an arc from D to E adds "D, E". An empty `from` is excluded because
// every text ends with the empty string.
void PickArcForPractice(ProblemWindow& problem, const std::string& from, const std::string& to) {
  StepsWindow* steps = StepsWindowOf(problem);
  if (!steps || !steps->visible()) return;
  const std::string& answer = steps->practice.answer.text();
  const bool goesOn = answer.size() >= from.size() && !from.empty() &&
                      answer.compare(answer.size() - from.size(), from.size(), from) == 0;
  steps->practice.addReference(goesOn ? to : from + ", " + to);
}

// The window is created once and reused later. refresh runs before show, so it appears with the
// current steps.
StepsWindow& ShowStepsWindow(ProblemWindow& problem) {
  ui::Application& app = ui::Application::current();
  StepsWindow* window = StepsWindowOf(problem);
  if (!window) window = &app.createForm<StepsWindow>(problem);
  window->refresh();
  window->show();
  return *window;
}

}  // namespace nodra
