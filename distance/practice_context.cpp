/*
 * Prepares the names, costs and sentences that practice questions and replies share, and the text
 * handed to the answer scanner. Node labels and answers must both pass through Readable, which
 * rewrites "Ñ" and "ñ" as kEnye; if only one side did, such a label would no longer match. Unread
 * turns the mark back before a reply quotes it.
 */
#include "distance/practice_context.h"

#include "workspace/numbers.h"

namespace nodra::distance {

namespace {

// What of a typed answer a reply quotes, at most this many bytes.
constexpr std::size_t kQuotedBytes = 60;

// Trims blanks at both ends, then cuts a long text and adds an ellipsis.
std::string Quoted(const std::string& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && (text[first] == ' ' || text[first] == '\t' || text[first] == '\r' || text[first] == '\n'))
    ++first;
  while (last > first &&
         (text[last - 1] == ' ' || text[last - 1] == '\t' || text[last - 1] == '\r' || text[last - 1] == '\n'))
    --last;
  std::string quoted = text.substr(first, last - first);
  if (quoted.size() <= kQuotedBytes) return quoted;
  // Steps back over UTF-8 continuation bytes so that the cut does not split a character. If an "ñ"
  // fills bytes 59 and 60, the end moves from 60 to 59 and the letter is dropped whole.
  std::size_t end = kQuotedBytes;
  while (end > 0 && (static_cast<unsigned char>(quoted[end]) & 0xC0u) == 0x80u) --end;
  return quoted.substr(0, end) + "…";
}

// What "Ñ" and "ñ" become for the scanner: a letter and a mark no label or answer uses.
constexpr std::string_view kEnye = "n~";

// The search goes on after the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty, or the loop would not end.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

std::string PracticeContext::Readable(const std::string& answer) {
  return Replaced(Replaced(answer, "Ñ", kEnye), "ñ", kEnye);
}

// `solved` is moved into `problem`, so the other members read `problem`, which is declared, and so
// initialised, before them.
PracticeContext::PracticeContext(std::shared_ptr<const SolvedDistanceProblem> solved)
    : problem(std::move(solved)),
      n(problem->matrices.n),
      names(StepNodeNames(problem->labels, problem->matrices.n)),
      costs(problem->matrices) {
  // Labels are added from index 0 while nodes count from 1, so the scanner's reference for node v
  // is v - 1.
  for (int v = 1; v <= n; ++v) nodes.labels.push_back(Readable(names[std::size_t(v)]));
  nodes.prefixes = {"nodo"};
}

// Reads the name as an answer would be read, and keeps it only if it gives v with nothing left
// over. If node 2 is labelled "3" and that reads as node 3, the result is "nodo 2".
std::string PracticeContext::answerName(int v) const {
  AnswerScanner scanner(Readable(name(v)));
  const std::optional<int> read = scanner.reference(nodes);
  if (read && *read == v - 1 && scanner.atEnd()) return name(v);
  return "nodo " + std::to_string(v);
}

std::string PracticeContext::nodeSet(const std::vector<int>& list) const {
  std::string text = "{";
  for (std::size_t s = 0; s < list.size(); ++s) text += (s ? ", " : "") + name(list[s]);
  return text + "}";
}

std::string PracticeContext::chain(const std::vector<int>& list) const {
  std::string text;
  for (std::size_t s = 0; s < list.size(); ++s) text += (s ? " → " : "") + name(list[s]);
  return text;
}

std::string PracticeContext::costText(const PracticeLength& length) const {
  return length.forbidden > 0 ? std::string("x") : costs.text(length);
}

StepTable PracticeContext::costTable() const {
  StepTable table;
  table.caption = "Costos de los enlaces (fila: desde, columna: hasta)";
  std::vector<StepCell> head{{"", CellRole::Heading}};
  for (int j = 1; j <= n; ++j) head.push_back({name(j), CellRole::Heading});
  table.rows.push_back(std::move(head));
  for (int i = 1; i <= n; ++i) {
    std::vector<StepCell> row{{name(i), CellRole::Heading}};
    for (int j = 1; j <= n; ++j) {
      // The diagonal is tested first, so it shows "-" whatever the matrix holds there.
      if (i == j)
        row.push_back({"-", CellRole::None});
      else if (costs.allowed(i, j))
        row.push_back({problem->costTexts(i, j), CellRole::None});
      else
        row.push_back({"x", CellRole::Forbidden});
    }
    table.rows.push_back(std::move(row));
  }
  return table;
}

namespace practice {

AnswerCheck Right(std::string explanation) { return {Verdict::Right, std::move(explanation)}; }
AnswerCheck Wrong(std::string explanation) { return {Verdict::Wrong, std::move(explanation)}; }

AnswerCheck Unreadable(const std::string& typed, const std::string& form) {
  return {Verdict::Unreadable, "no se entiende «" + Quoted(typed) + "»: se espera " + form + "."};
}

std::string Unread(const AnswerScanner& scanner, const std::string& answer) {
  // Both cases were folded into one mark, so a typed "Ñ" is quoted as "ñ".
  const std::string rest = Replaced(scanner.rest(), kEnye, "ñ");
  return rest.empty() ? answer : rest;
}

bool SaysNone(const std::string& answer) {
  AnswerScanner scanner(answer);
  // atEnd makes the word the whole answer: "nada" followed by more text does not count.
  if (scanner.word({"no hay", "ninguno", "ninguna", "ningun", "nada"}) && scanner.atEnd()) return true;
  return false;
}

std::string JoinedWithAnd(const std::vector<std::string>& parts) {
  std::string text;
  for (std::size_t k = 0; k < parts.size(); ++k)
    text += (k == 0 ? "" : k + 1 == parts.size() ? " y " : ", ") + parts[k];
  return text;
}

std::string Counted(std::size_t count, const std::string& one, const std::string& many) {
  return FormatInteger(static_cast<long long>(count)) + " " + (count == 1 ? one : many);
}

}  // namespace practice

}  // namespace nodra::distance
