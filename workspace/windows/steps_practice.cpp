/*
 * Runs a practice inside the steps window: the student answers a question for each step and a
 * PracticeSession judges the replies. start takes an engine from the problem window and creates
 * the session, whose presence is what active() tests. The answer, hint and show buttons feed the
 * session and pass its reply to take, which calls showSession when the practice moves on.
 * showSession copies the steps reached into steps_, has the window list them, and the window calls
 * back showStep to draw one. stop drops the session and gives the window back to the method's
 * steps.
 */
#include "workspace/windows/steps_practice.h"

#include <utility>
#include <vector>

#include "workspace/file_io.h"
#include "workspace/step_links.h"
#include "workspace/steps_html.h"
#include "workspace/windows/problem_window.h"
#include "workspace/windows/steps_window.h"

namespace nodra {

namespace {

constexpr const char* kCalculateToPractise = "Calcule el problema para practicar sus pasos.";
constexpr const char* kChangedToPractise =
    "El problema cambió desde el último cálculo: calcúlelo de nuevo para practicar sus pasos.";

constexpr ui::Color kRightColour{0, 100, 0};
constexpr ui::Color kWrongColour{160, 0, 0};

// Fractions of the room an enlarged window gains: wider and down with the view.
constexpr ui::Growth kWiderToTheBottom{0, 1, 1, 0};

}  // namespace

// Runs while the window is still being built: `anchored` and stepView must exist by then, since
// the constructor adds to the first and showComponents hides or shows the second.
StepsPractice::StepsPractice(StepsWindow& window)
    : practiceButton(&window, "Practicar"),
      view(&window, "practica"),
      question(&window, "pregunta"),
      answer(&window, "respuesta"),
      checkButton(&window, "Comprobar"),
      hintButton(&window, "Pista"),
      showButton(&window, "Mostrar"),
      reply(&window, "contestacion"),
      hideSolution(&window, "ocultarSolucion"),
      summary(&window, "resumen"),
      copyButton(&window, "CopiarResumen"),
      saveButton(&window, "GuardarResumen"),
      saveDialog(&window, "guardarResumen", ui::FileDialog::Kind::Save),
      window_(window) {
  practiceButton.setBounds(562, 4, 132, 27);
  practiceButton.setCaption("Prac&ticar");
  practiceButton.setHint("Usted hace cada paso y Nodra lo revisa (F7)");
  practiceButton.onClick = [this] { toggle(); };

  view.setBounds(246, 36, 546, 280);
  view.onLinkClick = [this](const std::string& href) { linkClicked(href); };
  question.setBounds(246, 322, 546, 60);  // four lines: a question with the form of its answer
  question.setWordWrap(true);
  question.setFont({"", 0, true, false, ui::kBlack});
  answer.setBounds(246, 386, 302, 24);
  answer.setHint("Escriba la respuesta, o haga clic en las celdas y los encabezados de las tablas; Enter la comprueba");
  answer.onReturn = [this] { checkClicked(); };
  struct Button {
    ui::BitBtn& button;
    int left, width;
    const char* caption;
    const char* hint;
    void (StepsPractice::*click)();
  };
  const Button buttons[] = {
      {checkButton, 554, 88, "Compro&bar", "Revisa la respuesta (Enter)", &StepsPractice::checkClicked},
      {hintButton, 646, 70, "Pista", "Una pista para esta pregunta", &StepsPractice::hintClicked},
      {showButton, 720, 72, "&Mostrar", "Muestra la respuesta del método y sigue (la pregunta no suma puntos)",
       &StepsPractice::showClicked},
      {copyButton, 246, 132, "C&opiar resumen", "Copia el puntaje y la lista de preguntas que necesitaron ayuda",
       &StepsPractice::copyClicked},
      {saveButton, 384, 148, "&Guardar resumen...", "Guarda el puntaje y la lista como archivo de texto",
       &StepsPractice::saveClicked},
  };
  for (const Button& b : buttons) {
    b.button.setBounds(b.left, 385, b.width, 27);
    b.button.setCaption(b.caption);
    b.button.setHint(b.hint);
    // The member pointer is copied into the handler because `buttons` and its rows are gone once
    // the constructor returns.
    b.button.onClick = [this, click = b.click] { (this->*click)(); };
  }
  // The loop put these two in the row of the answer field. They belong under the summary, which
  // ends at 322 + 136 = 458, so they are moved to 462.
  copyButton.setBounds(246, 462, 132, 27);
  saveButton.setBounds(384, 462, 148, 27);
  reply.setBounds(246, 416, 546, 50);
  reply.setWordWrap(true);
  hideSolution.setBounds(246, 468, 546, 20);
  hideSolution.setCaption("Ocultar la solución en la ventana del problema");
  hideSolution.setHint("El resultado de la ventana del problema aparece al terminar la práctica");
  hideSolution.onClick = [this] { hideSolutionClicked(); };
  summary.setBounds(246, 322, 546, 136);  // at the end, where the question was: the score first
  summary.setReadOnly(true);
  summary.setVerticalScrollBar(true);

  saveDialog.options.filter = "Texto|*.txt";
  saveDialog.options.defaultExt = "txt";
  saveDialog.options.overwritePrompt = true;

  window.anchored.insert(window.anchored.end(), {{&practiceButton, ui::kToTheRight},
                                                 {&view, ui::kWiderAndTaller},
                                                 {&question, kWiderToTheBottom},
                                                 {&answer, kWiderToTheBottom},
                                                 {&checkButton, ui::kToTheCorner},
                                                 {&hintButton, ui::kToTheCorner},
                                                 {&showButton, ui::kToTheCorner},
                                                 {&reply, kWiderToTheBottom},
                                                 {&hideSolution, ui::kToTheBottom},
                                                 {&summary, kWiderToTheBottom},
                                                 {&copyButton, ui::kToTheBottom},
                                                 {&saveButton, ui::kToTheBottom}});
  // With no session yet, this hides the practice's components, apart from practiceButton, and
  // leaves the step view visible.
  showComponents();
}

// A practice already on is left first, even if the new one is then refused. That has to precede
// the notices below, because stop makes the window refresh its own notice.
bool StepsPractice::start() {
  ProblemWindow& problem = window_.problem();
  if (active()) stop();
  std::unique_ptr<PracticeEngine> engine;
  // The order matters: steps are asked for only when there is a calculation and it still matches
  // the problem. The last condition both fetches the engine and tests it, so `engine` stays null
  // in all three refusals.
  if (!problem.calculatedRevision())
    window_.notice.setCaption(kCalculateToPractise);
  else if (problem.changedSinceCalculate())
    window_.notice.setCaption(kChangedToPractise);
  else if (!(engine = problem.document().practice()))
    window_.notice.setCaption("L" + std::string(kNoPracticeSentence + 1));  // the sentence begins "los pasos"
  if (!engine) return false;
  session_ = std::make_unique<PracticeSession>(std::move(engine));
  // The window's refresh compares this count with the problem's: equal, the practice goes on;
  // different, a new Calculate has replaced what it asks about and the practice is stopped.
  calculation_ = problem.calculationCount();
  window_.helpContext = kPracticeHelpContext;
  reply.setCaption("");
  answer.setText("");
  problem.setResultsHidden(hideSolution.checked());
  problem.showStep(0);  // the network as given, not the method's solution
  showSession();
  window_.focus(answer);
  return true;
}

// The session goes first, so that active() is already false when showComponents and practiceEnded
// run. The window then handles its list as the method's steps again, and a further stop from its
// refresh returns at once.
void StepsPractice::stop() {
  if (!active()) return;
  session_.reset();
  steps_ = StepsDocument();
  shownStep_.reset();
  window_.helpContext = kStepsHelpContext;
  window_.problem().setResultsHidden(false);
  showComponents();
  window_.practiceEnded();
}

void StepsPractice::toggle() {
  if (active())
    stop();
  else
    start();
}

void StepsPractice::checkClicked() {
  if (!active() || session_->finished()) return;
  take(session_->reply(answer.text()));
}

void StepsPractice::hintClicked() {
  if (active() && !session_->finished()) take(session_->hint());
}

void StepsPractice::showClicked() {
  if (active() && !session_->finished()) take(session_->show());
}

// Right and Shown both move on: the answer is emptied and the next question appears. After Wrong
// or a hint the typed text stays, to be corrected. Only Wrong is written in red; a hint has the
// same green as a right answer.
void StepsPractice::take(const PracticeReply& given) {
  reply.setCaption(given.text);
  const bool right = given.kind == PracticeReply::Kind::Right || given.kind == PracticeReply::Kind::Shown;
  reply.setFont({"", 0, false, false, given.kind == PracticeReply::Kind::Wrong ? kWrongColour : kRightColour});
  if (right) {
    answer.setText("");
    showSession();
  }
  // After the last question the answer field is hidden, so it must not take the focus.
  if (!session_->finished()) window_.focus(answer);
}

// A link counts only for the step in the view, which may be an earlier one than the newest;
// shownStep_ follows the list's choice.
void StepsPractice::linkClicked(const std::string& href) {
  if (!active() || session_->finished() || !shownStep_) return;
  if (const std::optional<std::string> reference = CellReference(*shownStep_, href)) addReference(*reference);
}

// Clicks on A, C and B build "A C B". A text that already ends in a blank gets no second one.
void StepsPractice::addReference(const std::string& reference) {
  if (!active() || session_->finished() || reference.empty()) return;
  std::string text = answer.text();
  if (!text.empty() && text.back() != ' ') text += ' ';
  answer.setText(text + reference);
  window_.focus(answer);
}

void StepsPractice::copyClicked() {
  if (active()) ui::Application::current().desktop().setClipboardText(session_->summary());
}

void StepsPractice::saveClicked() {
  if (!active() || !saveDialog.execute()) return;
  SaveFileAtomically(saveDialog.fileName(), session_->summary());
}

// Outside the questions a tick changes nothing at once; start reads the box for the next practice.
void StepsPractice::hideSolutionClicked() {
  if (active() && !session_->finished()) window_.problem().setResultsHidden(hideSolution.checked());
}

// steps_ must be replaced before showPracticeSteps, which calls back showStep with the newest
// index; with the old steps that index would be out of range and the view would not change.
void StepsPractice::showSession() {
  const PracticeEngine* engine = session_->engine();
  steps_ = engine->stepsSoFar();
  std::vector<std::string> titles;
  titles.reserve(std::size_t(steps_.stepCount()));
  for (int k = 0; k < steps_.stepCount(); ++k) titles.push_back(steps_.stepTitle(k));
  window_.showPracticeSteps(std::move(titles));  // the newest step chosen, shown by showStep
  // The end lifts the hiding of results whatever the box says, and the problem window goes back
  // from a single step to the final solution.
  if (session_->finished()) {
    question.setCaption("");  // the summary takes its place, the score first
    std::string text = session_->summary();
    if (!text.empty() && text.back() == '\n') text.pop_back();  // the memo's last line ends it
    summary.setText(text);
    window_.problem().setResultsHidden(false);  // the results appear at the end
    window_.problem().showStep(-1);
  } else {
    question.setCaption(session_->prompt());
  }
  window_.notice.setCaption("Práctica de los pasos. " + session_->score());
  showComponents();
}

// Ignores -1, which the list gives when nothing is chosen. The step is kept beside its HTML
// because linkClicked needs it to turn a link into a reference.
void StepsPractice::showStep(int k) {
  if (!active() || k < 0 || k >= steps_.stepCount()) return;
  shownStep_ = steps_.step(k);
  view.setHtml(StepPracticeHtml(*shownStep_));
}

// Three states: no practice, a question being asked, and questions over but the practice not yet
// left. In the last one the view and the step list still work, while the summary and its two
// buttons replace the question's components.
void StepsPractice::showComponents() {
  const bool on = active();
  const bool asking = on && !session_->finished();
  const bool over = on && session_->finished();
  practiceButton.setCaption(on ? "Salir de la prác&tica" : "Prac&ticar");
  practiceButton.setHint(on ? "Vuelve a los pasos del método (F7)" : "Usted hace cada paso y Nodra lo revisa (F7)");
  window_.stepView.setVisible(!on);
  view.setVisible(on);
  question.setVisible(asking);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&answer, &checkButton, &hintButton, &showButton})
    c->setVisible(asking);
  reply.setVisible(asking);
  hideSolution.setVisible(asking);  // ticked once, it stays for the next practices
  summary.setVisible(over);
  copyButton.setVisible(over);
  saveButton.setVisible(over);
}

}  // namespace nodra
