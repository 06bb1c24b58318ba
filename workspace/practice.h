#pragma once
// Practice: the student does each step of a method and Nodra checks it. A kind's
// PracticeEngine asks the questions of its method's steps in order, checks an
// answer, gives a hint or the method's own answer, and goes on from the student's
// valid choice, the later steps recomputed from it as the method would. A
// PracticeSession keeps the score over an engine; the steps window's practice mode
// and `nodra --practicar` both drive one.
//
//   PracticeSession session(document.practice());      // the chosen method's questions
//   while (!session.finished()) {
//     out << session.prompt() << '\n';                 // "Pregunta 1: ¿Cuánto se asigna a ...?"
//     out << session.reply(ReadLine(in)).text << '\n';  // "Correcto. ..." / "Incorrecto: ..." /
//   }                                                  // "Pista: ..." / "Respuesta: ..."
//   out << session.score() << '\n';                    // "Puntaje: 7 de 9"
#include <memory>
#include <string>
#include <vector>

#include "workspace/steps_document.h"

namespace nodra {

// Why a problem that calculated has nothing to practise: every kind's practice
// that calculated gives questions unless its numbers are beyond the exact decimals
// the practice checks with.
inline constexpr const char* kNoPracticeSentence =
    "los pasos de este problema no se pueden practicar: la práctica calcula con decimales exactos y estos números "
    "tienen demasiadas cifras para eso.";

// What an answer was found to be.
enum class Verdict {
  Right,       // a right answer: the method's own or a valid alternative
  Wrong,       // read, but not right
  Unreadable,  // not in any form the question accepts
};

struct AnswerCheck {
  Verdict verdict = Verdict::Wrong;
  // Right: what the step did, naming the method's choice when the student's is
  // another valid one ("el método elige (Orig 3, Dest 1), la de mayor valor; la suya
  // también mejora"); Wrong: what is wrong ("la celda (Orig 2, Dest 1) no tiene
  // costo reducido negativo"); Unreadable: "no se entiende «...»: " and the form.
  std::string explanation;
};

struct PracticeQuestion {
  std::string text;       // "¿Qué celda entra en la base?"
  std::string form;       // how to write the answer: "una celda, como «Orig 3, Dest 1» o «3,1»"
  std::string stepTitle;  // the step it belongs to, as the steps list names it
};

// One problem's questions by one method. Every call is cheap enough to answer a
// keystroke: checking at most 16 ms, going on from an alternative at most 100 ms at
// the largest size.
class PracticeEngine {
 public:
  virtual ~PracticeEngine() = default;

  // No question left: the last step has been answered.
  virtual bool finished() const = 0;
  // The question to answer now; only while !finished().
  virtual PracticeQuestion question() const = 0;
  // Checks `answer` to question(). A Right answer is taken: the practice goes on
  // from it (the student's own choice, when it is a valid alternative).
  virtual AnswerCheck check(const std::string& answer) = 0;
  // A hint for question() that does not give the answer away.
  virtual std::string hint() const = 0;
  // The method's own answer to question(), in a form check() accepts.
  virtual std::string methodAnswer() const = 0;
  // What the student has done, as the steps window shows steps: the problem, then
  // every step reached so far (the choices the student made); never a step not yet
  // reached, nor the final answer before finished().
  virtual StepsDocument stepsSoFar() const = 0;
};

// A reply to one line the student gave.
struct PracticeReply {
  enum class Kind { Right, Wrong, Hint, Shown };
  Kind kind = Kind::Wrong;
  // The line to show: "Correcto. ...", "Incorrecto: ...", "Pista: ..." or "Respuesta: ...".
  std::string text;
};

// A question that needed help, for the list at the end.
struct HelpedQuestion {
  int number = 0;  // of the question, from 1
  std::string question;
  std::string stepTitle;
  bool hinted = false;
  bool shown = false;
};

class PracticeSession {
 public:
  // `engine` may be null: a problem whose steps give nothing to practise.
  explicit PracticeSession(std::unique_ptr<PracticeEngine> engine);

  bool finished() const;
  // The current question's number, from 1.
  int questionNumber() const { return asked_; }
  PracticeQuestion question() const;
  // "Pregunta k: " and the question, with the form of its answer.
  std::string prompt() const;

  // The student's line: "pista" gives a hint, "mostrar" the answer (the question
  // counts as shown), anything else is an answer. Case and blanks do not matter.
  PracticeReply reply(const std::string& line);
  PracticeReply answer(const std::string& text);
  PracticeReply hint();
  PracticeReply show();

  // Questions answered right without Pista or Mostrar, and questions asked.
  int rightCount() const { return right_; }
  int askedCount() const { return asked_; }
  // "Puntaje: A de B".
  std::string score() const;
  const std::vector<HelpedQuestion>& helped() const { return helped_; }
  // The score and the list of questions that needed help, as text to copy or save.
  std::string summary() const;

  // Null when the problem gave nothing to practise.
  const PracticeEngine* engine() const { return engine_.get(); }

 private:
  void advance(bool helped);
  HelpedQuestion& helpedNow();

  std::unique_ptr<PracticeEngine> engine_;
  int asked_ = 0;  // questions reached, the current one included
  int right_ = 0;
  bool currentHinted_ = false;
  std::vector<HelpedQuestion> helped_;
};

}  // namespace nodra
