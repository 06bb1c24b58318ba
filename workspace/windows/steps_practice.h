#pragma once
// The steps window's practice mode: instead of the method's steps, the student
// does them. The list shows the steps reached so far (the problem first, then the
// student's own choices), the view the step chosen, and below it the question of
// the next step with an answer field, Comprobar (Enter), Pista and Mostrar, and the
// reply. Clicking a cell, a row or a column heading of a table in the view puts its
// reference into the answer. At the end, in the question's place: the score and
// the questions that needed help, to copy or save as text. The problem window can hide its results until
// then ("Ocultar la solución en la ventana del problema").
//
//   StepsWindow& steps = ShowStepsWindow(problem);
//   steps.practice.start();          // Practicar (F7), or Ver > Practicar los pasos
//   steps.practice.answer.setText("A C B E");
//   steps.practice.checkButton.click();
//   steps.practice.reply.caption();  // "Correcto. Es el camino que toma el método."
#include <memory>
#include <optional>
#include <string>

#include "ui/toolkit.h"
#include "workspace/practice.h"
#include "workspace/steps_document.h"

namespace nodra {

class StepsWindow;

inline constexpr int kPracticeHelpContext = 510;

class StepsPractice {
 public:
  explicit StepsPractice(StepsWindow& window);

  // A practice is on (also once its questions are over, until it is left).
  bool active() const { return session_ != nullptr; }
  const PracticeSession* session() const { return session_.get(); }

  // Starts over with the questions of the problem window's last Calculate by the
  // method chosen; false, and the window's notice says why, when it gives none.
  bool start();
  // Back to the method's steps; the problem window shows its results again.
  void stop();
  // Practicar / Salir de la práctica (F7).
  void toggle();
  // The problem window's Calculate the practice asks about.
  int calculation() const { return calculation_; }

  void checkClicked();
  void hintClicked();
  void showClicked();
  // A cell of the step shown, clicked: its reference joins the answer.
  void linkClicked(const std::string& href);
  // `reference` joins the answer (a blank between), while a question is asked.
  void addReference(const std::string& reference);
  void copyClicked();
  void saveClicked();
  void hideSolutionClicked();
  // The step list chose step k of the steps so far.
  void showStep(int k);

  // The components, created after the steps window's own (their tab order).
  ui::BitBtn practiceButton;
  ui::RichView view;
  ui::Label question;
  ui::Edit answer;
  ui::BitBtn checkButton;
  ui::BitBtn hintButton;
  ui::BitBtn showButton;
  ui::Label reply;
  ui::CheckBox hideSolution;
  ui::Memo summary;
  ui::BitBtn copyButton;
  ui::BitBtn saveButton;
  ui::FileDialog saveDialog;

 private:
  // The reply to a line the student gave, and what follows from it.
  void take(const PracticeReply& reply);
  // The steps reached, the question or the end, the components that go with them.
  void showSession();
  void showComponents();

  StepsWindow& window_;
  std::unique_ptr<PracticeSession> session_;
  StepsDocument steps_;            // the steps reached so far
  std::optional<Step> shownStep_;  // the step in the view, for its cells' references
  int calculation_ = -1;
};

}  // namespace nodra
