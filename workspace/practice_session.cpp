/*
 * Runs a practice as a dialogue over a PracticeEngine: each typed line is taken as a request for a
 * hint, a request for the answer, or an answer to check. The engine holds the current question and
 * moves on when check() finds an answer right; the session keeps the question number, the score
 * and the questions that needed help. helpedNow() has to run before check(), and advance() after
 * it.
 */
#include <algorithm>
#include <cctype>

#include "workspace/practice.h"

namespace nodra {

namespace {

constexpr const char* kNothingToPractise = "Este problema no tiene pasos que practicar.";
constexpr const char* kPracticeOver = "La práctica terminó.";

// `line` without blanks around it and in lower case (ASCII: the words are "pista"
// and "mostrar").
std::string CommandWord(const std::string& line) {
  std::size_t first = 0;
  std::size_t last = line.size();
  while (first < last && std::isspace(static_cast<unsigned char>(line[first]))) ++first;
  while (last > first && std::isspace(static_cast<unsigned char>(line[last - 1]))) --last;
  std::string word = line.substr(first, last - first);
  // Bytes from 0x80 up pass unchanged, so the parts of a UTF-8 letter are not altered: " PISTA "
  // becomes "pista".
  std::transform(word.begin(), word.end(), word.begin(),
                 [](unsigned char c) { return char(c < 0x80 ? std::tolower(c) : c); });
  return word;
}

}  // namespace

PracticeSession::PracticeSession(std::unique_ptr<PracticeEngine> engine) : engine_(std::move(engine)) {
  if (!finished()) asked_ = 1;
}

// A null engine counts as finished, so question(), prompt(), answer(), hint() and show() return
// before they touch it.
bool PracticeSession::finished() const { return !engine_ || engine_->finished(); }

PracticeQuestion PracticeSession::question() const {
  if (finished()) return {};
  return engine_->question();
}

std::string PracticeSession::prompt() const {
  if (finished()) return {};
  const PracticeQuestion q = engine_->question();
  std::string text = "Pregunta " + std::to_string(asked_) + ": " + q.text;
  if (!q.form.empty()) text += " (" + q.form + ")";
  return text;
}

PracticeReply PracticeSession::reply(const std::string& line) {
  const std::string word = CommandWord(line);
  if (word == "pista") return hint();
  if (word == "mostrar") return show();
  // The line goes on as typed, not as the trimmed lower-case word.
  return answer(line);
}

PracticeReply PracticeSession::answer(const std::string& text) {
  if (finished()) return {PracticeReply::Kind::Wrong, engine_ ? kPracticeOver : kNothingToPractise};
  if (CommandWord(text).empty()) {
    const std::string form = engine_->question().form;
    return {PracticeReply::Kind::Wrong, "Escriba una respuesta" + (form.empty() ? "" : " (" + form + ")") + "."};
  }
  const AnswerCheck check = engine_->check(text);
  // A wrong answer costs nothing: number, hint mark and score stay, so a later right answer
  // without help still counts.
  if (check.verdict != Verdict::Right) return {PracticeReply::Kind::Wrong, "Incorrecto: " + check.explanation};
  std::string reply = "Correcto.";
  if (!check.explanation.empty()) reply += " " + check.explanation;
  advance(currentHinted_);
  return {PracticeReply::Kind::Right, reply};
}

PracticeReply PracticeSession::hint() {
  if (finished()) return {PracticeReply::Kind::Wrong, engine_ ? kPracticeOver : kNothingToPractise};
  helpedNow().hinted = true;
  currentHinted_ = true;
  return {PracticeReply::Kind::Hint, "Pista: " + engine_->hint()};
}

PracticeReply PracticeSession::show() {
  if (finished()) return {PracticeReply::Kind::Wrong, engine_ ? kPracticeOver : kNothingToPractise};
  // Read before check(), which moves the engine on once the answer is right; afterwards
  // methodAnswer() would speak of the next question.
  const std::string shown = engine_->methodAnswer();
  helpedNow().shown = true;
  // The method's own answer is always a right one: taking it moves the practice on
  // as the method goes.
  const AnswerCheck check = engine_->check(shown);
  if (check.verdict != Verdict::Right) return {PracticeReply::Kind::Wrong, "Incorrecto: " + check.explanation};
  advance(true);
  return {PracticeReply::Kind::Shown, "Respuesta: " + shown};
}

HelpedQuestion& PracticeSession::helpedNow() {
  // One entry per question: Pista and then Mostrar on question 2 mark the same entry.
  if (helped_.empty() || helped_.back().number != asked_) {
    const PracticeQuestion q = engine_->question();
    helped_.push_back({asked_, q.text, q.stepTitle, false, false});
  }
  return helped_.back();
}

void PracticeSession::advance(bool helped) {
  if (!helped) ++right_;
  currentHinted_ = false;
  // The last number stays when the engine has finished: three questions, one of them answered
  // after a hint, end as "Puntaje: 2 de 3".
  if (!engine_->finished()) ++asked_;
}

std::string PracticeSession::score() const {
  return "Puntaje: " + std::to_string(right_) + " de " + std::to_string(asked_);
}

std::string PracticeSession::summary() const {
  std::string text = score() + "\n";
  if (helped_.empty()) return text + "Ninguna pregunta necesitó Pista ni Mostrar.\n";
  text += "Preguntas que necesitaron ayuda:\n";
  for (const HelpedQuestion& h : helped_) {
    text += "- Pregunta " + std::to_string(h.number);
    if (!h.stepTitle.empty()) text += " (" + h.stepTitle + ")";
    text += ": " + h.question + " — ";
    // An entry exists only after a hint or a show, so one not shown was hinted.
    text += h.shown ? (h.hinted ? "Pista y Mostrar" : "Mostrar") : "Pista";
    text += "\n";
  }
  return text;
}

}  // namespace nodra
