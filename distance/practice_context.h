#pragma once
// What every distance practice shares: the problem as the last Calculate read it,
// the nodes as the steps name them and as answers may name them, the exact costs,
// and the small pieces of Spanish its questions and replies are made of.
//
//   auto context = std::make_shared<const PracticeContext>(problem);
//   AnswerScanner s(answer);
//   std::optional<int> node = s.reference(context->nodes);    // "C", "nodo 3", "3"
//   return practice::Wrong(context->link(2, 5) + " está prohibido");
#include <memory>
#include <string>
#include <vector>

#include "distance/distance_steps.h"
#include "distance/practice_costs.h"
#include "workspace/answer_scanner.h"
#include "workspace/practice.h"
#include "workspace/steps_document.h"

namespace nodra::distance {

struct PracticeContext {
  explicit PracticeContext(std::shared_ptr<const SolvedDistanceProblem> solved);

  std::shared_ptr<const SolvedDistanceProblem> problem;
  int n = 0;
  std::vector<std::string> names;  // [1..n], as the steps name the nodes
  LabelSet nodes;                  // the names, "nodo k" and bare numbers k
  PracticeCosts costs;

  const std::string& name(int v) const { return names[std::size_t(v)]; }
  // `answer` as the scanner is to read it against `nodes`: the scanner folds "Ñ" and
  // "N" alike, and both are node labels; here "Ñ" stays apart.
  static std::string Readable(const std::string& answer);
  // "A-C".
  std::string link(int a, int b) const { return name(a) + "-" + name(b); }
  // How the method's own answers name node v: its name, or "nodo k" when the name
  // does not read back as v (an empty label, one that begins with a separator, a
  // number that is another node's).
  std::string answerName(int v) const;
  std::string answerLink(int a, int b) const { return answerName(a) + "-" + answerName(b); }
  // "{A, B, D}".
  std::string nodeSet(const std::vector<int>& nodes) const;
  // "A → B → C".
  std::string chain(const std::vector<int>& nodes) const;
  // The cost as the steps write it: the allowed part, or "x" for a forbidden link.
  std::string costText(const PracticeLength& length) const;
  // The problem: every cost as typed, the forbidden ones marked.
  StepTable costTable() const;
};

namespace practice {

AnswerCheck Right(std::string explanation);
AnswerCheck Wrong(std::string explanation);
// "no se entiende «typed»: se espera FORM." (typed cut to a readable length).
AnswerCheck Unreadable(const std::string& typed, const std::string& form);
// What to quote of an answer the scanner stopped in (a Readable one): what is left,
// or the whole answer when nothing is.
std::string Unread(const AnswerScanner& scanner, const std::string& answer);
// The whole answer says "none": "ninguno", "ninguna", "nada", "no hay".
bool SaysNone(const std::string& answer);
// "a", "a y b", "a, b y c".
std::string JoinedWithAnd(const std::vector<std::string>& parts);
// "1 celda" / "3 celdas".
std::string Counted(std::size_t count, const std::string& one, const std::string& many);

}  // namespace practice

}  // namespace nodra::distance
