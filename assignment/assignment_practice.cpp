/*
 * Runs a question-and-answer drill of the Hungarian method that moves on only after a right
 * answer. It asks for row minima, column minima and marked zeros; while the marks are fewer than
 * n, it asks for covering lines, the smallest uncovered element and the adjusted matrix, then for
 * marks again. A full marking leads to the assignment and its total or, if it uses a forbidden
 * pair, to a second solve and at last to the feasibility question. The user's own valid marks and
 * lines, not the method's, drive the steps that follow.
 */
#include "assignment/assignment_practice.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "assignment/assignment_practice_model.h"
#include "assignment/assignment_steps.h"
#include "assignment/line_names.h"
#include "assignment/practice_reading.h"
#include "assignment/units_solve.h"
#include "workspace/name_list.h"

namespace nodra::assignment {

namespace {

using practice::Covering;
using practice::History;
using practice::Model;
using practice::SolveRecord;

// How many wrong cells or lines an explanation names before it says "y k errores más".
constexpr std::size_t kNamedMistakes = 3;

// Five mistakes give the first three and "2 errores más"; three or fewer are all named.
std::string Listed(const std::vector<std::string>& mistakes) {
  std::vector<std::string> named(mistakes.begin(),
                                 mistakes.begin() + std::ptrdiff_t(std::min(mistakes.size(), kNamedMistakes)));
  // "y 1 error más", not "y 1 más": after "no 2" a bare count reads as one more number.
  if (mistakes.size() > kNamedMistakes) {
    const std::size_t more = mistakes.size() - kNamedMistakes;
    named.push_back(std::to_string(more) + (more == 1 ? " error más" : " errores más"));
  }
  return JoinNames(named);
}

// Adds no period, unlike Wrong: the text passed in must already be a finished sentence.
AnswerCheck Right(std::string text) { return {Verdict::Right, std::move(text)}; }
// A reply is a sentence: it ends with a period, as the other problems' replies do.
std::string Sentence(std::string text) {
  // Only the last byte is looked at, so a text that closes with "»" still gets its period.
  if (!text.empty() && text.back() != '.' && text.back() != '?' && text.back() != '!') text += '.';
  return text;
}
AnswerCheck Wrong(std::string text) { return {Verdict::Wrong, Sentence(std::move(text))}; }
// The answer as an explanation can quote it: trimmed, each byte that is no part of
// a well-formed UTF-8 character or is a control character shown as "?", and cut
// after 60 characters.
std::string Quoted(const std::string& answer) {
  constexpr std::size_t kShown = 60;
  const std::size_t first = answer.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const std::string text = answer.substr(first, answer.find_last_not_of(" \t\r\n") - first + 1);
  std::string shown;
  std::size_t characters = 0;
  for (std::size_t k = 0; k < text.size(); ++characters) {
    // Tested before the next character is added, so an answer of exactly 60 characters is shown
    // whole, without the ellipsis.
    if (characters == kShown) return shown + "…";
    const auto c = static_cast<unsigned char>(text[k]);
    // The high bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes; 0xE2 >> 4 is
    // 0xE, so three. A stray continuation byte such as 0x80 matches no case and gives 0.
    const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // The length is compared with what is left of the text first, which keeps the loop over the
    // continuation bytes inside it.
    bool whole = length > 0 && k + length <= text.size();
    for (std::size_t q = 1; whole && q < length; ++q) whole = (static_cast<unsigned char>(text[k + q]) >> 6) == 0x2;
    if (!whole || c < 0x20 || c == 0x7F) {
      shown += '?';
      // Only one byte is skipped, so a good character right after a broken byte is still shown.
      ++k;
    } else {
      shown += text.substr(k, length);
      k += length;
    }
  }
  return shown;
}

AnswerCheck Unreadable(const std::string& answer, const std::string& form) {
  return {Verdict::Unreadable, Sentence("no se entiende «" + Quoted(answer) + "»: se espera " + form)};
}

// The question now pending. Marks, Lines, Smallest and Adjusted repeat with each covering;
// Feasible comes up only after the second solve, and Done has no question.
enum class Ask { RowMinima, ColumnMinima, Marks, Lines, Smallest, Adjusted, Feasible, Assignment, Total, Done };

// Keeps the solve as the user has driven it. A wrong or unreadable answer changes nothing, so the
// same question can be tried again; a right one records its step in history_, prepares what the
// next question needs and moves ask_.
class AssignmentPractice final : public PracticeEngine {
 public:
  // Opening a solve here is what lets solve() call back(): history_.solves is not empty from now
  // on.
  explicit AssignmentPractice(std::shared_ptr<const Model> model) : m_(std::move(model)) { startSolve(m_->firstCosts); }

  bool finished() const override { return ask_ == Ask::Done; }
  PracticeQuestion question() const override;
  AnswerCheck check(const std::string& answer) override;
  std::string hint() const override;
  std::string methodAnswer() const override;
  StepsDocument stepsSoFar() const override { return practice::BuildPracticeSteps(m_, history_); }

 private:
  int n() const { return m_->n; }
  SolveRecord& solve() { return history_.solves.back(); }
  const SolveRecord& solve() const { return history_.solves.back(); }
  int solveIndex() const { return int(history_.solves.size()) - 1; }
  std::string prefix() const { return solveIndex() == 1 ? "Segunda resolución: " : ""; }
  std::string stepTitle() const;
  std::string form() const;
  // The sign is turned round: a scale of -2 makes ToUnits work with 2 decimals.
  int decimals() const { return -m_->typed.scale; }

  void startSolve(const UnitMatrix& costs);
  void prepareMarks();
  std::string endSolve();

  AnswerCheck checkMinima(const std::string& answer, bool rows);
  AnswerCheck checkMarks(const std::string& answer);
  AnswerCheck checkLines(const std::string& answer);
  AnswerCheck checkSmallest(const std::string& answer);
  AnswerCheck checkAdjusted(const std::string& answer);
  AnswerCheck checkFeasible(const std::string& answer);
  AnswerCheck checkAssignment(const std::string& answer);
  AnswerCheck checkTotal(const std::string& answer);

  std::shared_ptr<const Model> m_;
  History history_;
  Ask ask_ = Ask::RowMinima;
  UnitMatrix current_;                // the matrix of the step asked
  std::vector<std::int64_t> minima_;  // the reduction asked: indices 1..n
  // Stars give, for each row 1..n, the column of its marked zero, or 0 when the row has none.
  Stars methodMarks_;                 // the method's starring of current_
  bool methodExchanges_ = false;      // ... completed by exchanges
  int methodComplete_ = 0;            // its stars after them
  Stars stars_;                       // the marks in force
  CoverLines methodLines_;            // the labelling of stars_
  Smallest smallest_;                 // of the lines taken
  UnitMatrix adjusted_;               // current_ after the adjustment
  std::vector<int> taskOf_;           // the marked zeros' assignment, at the end
};

// Serves both solves. The new record makes solveIndex() move on, and only the row minima are found
// here, because the column minima depend on the matrix that the row reduction leaves.
void AssignmentPractice::startSolve(const UnitMatrix& costs) {
  history_.solves.emplace_back();
  solve().costs = costs;
  current_ = costs;
  minima_.assign(std::size_t(n() + 1), 0);
  for (int i = 1; i <= n(); ++i) {
    std::int64_t least = current_(i, 1);
    for (int j = 2; j <= n(); ++j) least = std::min(least, current_(i, j));
    minima_[std::size_t(i)] = least;
  }
  ask_ = Ask::RowMinima;
}

// Works out the method's own marking of current_ before the user answers, for the title, the hint
// and the comparison. It must run after each change of current_ that leads to the marks question.
void AssignmentPractice::prepareMarks() {
  methodMarks_ = MethodStars(n(), current_);
  // The exchanges run on a copy: methodMarks_ has to stay the marking before them, since that is
  // what the question asks for.
  Stars completed = methodMarks_;
  methodExchanges_ = !CompleteStars(n(), current_, completed).empty();
  methodComplete_ = StarCount(completed);
  ask_ = Ask::Marks;
}

std::string AssignmentPractice::stepTitle() const {
  // While marks are asked their covering is not stored yet, hence the 1 added. With one covering
  // stored, Marks is "Paso 2", while Lines, Smallest and Adjusted still belong to "Paso 1".
  const int k = int(solve().coverings.size()) + (ask_ == Ask::Marks ? 1 : 0);
  const std::string step = prefix() + "Paso " + std::to_string(k);
  switch (ask_) {
    case Ask::RowMinima: return prefix() + "Reducción de filas";
    case Ask::ColumnMinima: return prefix() + "Reducción de columnas";
    case Ask::Marks:
      // The user's marks are unknown at this point, so the title follows the method's: n stars
      // after the exchanges mean that no covering will be needed.
      if (methodComplete_ == n())
        return step + (methodExchanges_ ? ": intercambio en caminos alternantes" : ": ceros marcados");
      return step + (methodExchanges_ ? ": intercambio, cobertura y ajuste" : ": cobertura y ajuste");
    case Ask::Lines:
    case Ask::Smallest:
    // The covering's index counts from 0, so k - 1 is the last one stored.
    case Ask::Adjusted: return practice::CoveringTitle(solveIndex(), k - 1, solve().coverings.back(), n());
    case Ask::Feasible: return "Factibilidad";
    case Ask::Assignment:
    case Ask::Total: return "Asignación óptima";
    case Ask::Done: break;
  }
  return {};
}

// Describes the accepted notation with the problem's own names. It goes out with the question and
// again in the reply to an answer that cannot be read.
std::string AssignmentPractice::form() const {
  // The examples use names 1 and 2 of both sides, which needs n of at least 2;
  // MakeAssignmentPractice returns null below that.
  const std::string& r1 = m_->rowNames[1];
  const std::string& c2 = m_->columnNames[2];
  switch (ask_) {
    case Ask::RowMinima:
    case Ask::ColumnMinima: {
      const bool rows = ask_ == Ask::RowMinima;
      const std::vector<std::string>& names = rows ? m_->rowNames : m_->columnNames;
      return std::to_string(n()) + " números, uno por " + (rows ? "fila" : "columna") + " de " + names[1] + " a " +
             names[std::size_t(n())] + ", separados por espacios, o cada uno con su " + (rows ? "fila" : "columna") +
             ", como «" + names[1] + ": 4; " + names[2] + ": 0»";
    }
    case Ask::Marks:
      return "las celdas de los ceros marcados, como «(" + r1 + ", " + c2 + "); (" + m_->rowNames[2] + ", " +
             m_->columnNames[1] + ")» o «1,2 2,1»";
    case Ask::Lines: return "filas y columnas, como «fila " + r1 + "; columna " + c2 + "» o «F1 C2»";
    case Ask::Smallest:
    case Ask::Total: return "un número, como «4» o «2,5»";
    case Ask::Adjusted:
      return "la matriz entera, fila por fila: " + std::to_string(n()) + " filas de " + std::to_string(n()) +
             " números separados por espacios, las filas separadas por «/»; o sólo las celdas que cambian, cada "
             "una con su valor, como «(" +
             r1 + ", " + m_->columnNames[1] + ") = 1; (" + m_->rowNames[2] + ", " + c2 + ") = 5»";
    case Ask::Feasible: return "«sí» o «no»";
    case Ask::Assignment: {
      std::string text = "las parejas fila-columna, como «" + r1 + " " + c2 + "; " + m_->rowNames[2] + " " +
                         m_->columnNames[1] + "» o «1,2 2,1»";
      // Dummy lines fill up the smaller side: fewer servers than tasks gives dummy rows, fewer
      // tasks gives dummy columns.
      if (m_->servers != m_->tasks)
        text += std::string("; las de una ") + (m_->servers < m_->tasks ? "fila ficticia" : "columna ficticia") +
                " pueden omitirse";
      return text;
    }
    case Ask::Done: break;
  }
  return {};
}

PracticeQuestion AssignmentPractice::question() const {
  PracticeQuestion q;
  q.form = form();
  q.stepTitle = stepTitle();
  const bool firstCovering = solve().coverings.empty();
  switch (ask_) {
    case Ask::RowMinima:
      // The second solve is tested first because workingDiffers describes the whole problem and
      // would otherwise choose the wording of the first working matrix.
      q.text = solveIndex() == 1 ? "¿Cuál es el menor elemento de cada fila de la matriz de la segunda resolución?"
               : m_->workingDiffers ? "¿Cuál es el menor elemento de cada fila de la matriz de trabajo?"
                                    : "¿Cuál es el menor elemento de cada fila de la matriz de costos?";
      break;
    case Ask::ColumnMinima: q.text = "Después de reducir las filas, ¿cuál es el menor elemento de cada columna?"; break;
    case Ask::Marks:
      q.text = firstCovering ? "Se marcan ceros de a uno, nunca dos en la misma fila o columna, hasta que no quede "
                               "ningún cero libre: ¿qué ceros quedan marcados?"
                             : "Con los ceros de la matriz ajustada, ¿qué ceros quedan marcados?";
      break;
    case Ask::Lines: q.text = "¿Qué líneas cubren todos los ceros con el menor número de líneas?"; break;
    case Ask::Smallest: q.text = "¿Cuál es el menor elemento que no cubre ninguna línea?"; break;
    case Ask::Adjusted:
      q.text = "Se resta " + m_->num(smallest_.value) +
               " de cada elemento no cubierto y se suma a cada elemento cubierto por dos líneas: ¿cómo queda la "
               "matriz?";
      break;
    case Ask::Feasible:
      q.text =
          "Aun con la penalización mayor, la asignación de los ceros marcados usa una pareja prohibida. ¿Hay "
          "alguna asignación sin parejas prohibidas?";
      break;
    case Ask::Assignment: q.text = "¿Cuál es la asignación óptima?"; break;
    case Ask::Total:
      q.text = std::string("¿Cuál es el ") + (m_->maximise ? "beneficio" : "costo") + " total de la asignación?";
      break;
    case Ask::Done: return {};
  }
  return q;
}

AnswerCheck AssignmentPractice::check(const std::string& answer) {
  switch (ask_) {
    case Ask::RowMinima: return checkMinima(answer, true);
    case Ask::ColumnMinima: return checkMinima(answer, false);
    case Ask::Marks: return checkMarks(answer);
    case Ask::Lines: return checkLines(answer);
    case Ask::Smallest: return checkSmallest(answer);
    case Ask::Adjusted: return checkAdjusted(answer);
    case Ask::Feasible: return checkFeasible(answer);
    case Ask::Assignment: return checkAssignment(answer);
    case Ask::Total: return checkTotal(answer);
    case Ask::Done: break;
  }
  // Reached only when the practice is done; a late answer is turned down without touching the
  // history.
  return Wrong("la práctica terminó.");
}

// Takes n bare numbers in order, or numbers each with the name of its line, and compares them with
// minima_. The same code serves rows and columns: a right answer for rows prepares the column
// question, one for columns prepares the marks.
AnswerCheck AssignmentPractice::checkMinima(const std::string& answer, bool rows) {
  const LabelSet& set = rows ? m_->rowSet : m_->columnSet;
  const std::vector<std::string>& names = rows ? m_->rowNames : m_->columnNames;
  const char* line = rows ? "fila" : "columna";
  std::vector<std::optional<std::string>> values;
  // Bare numbers in the wrong quantity were understood, so they get a Wrong that states both
  // counts, not an Unreadable.
  if (const auto numbers = ReadNumbers(answer); numbers && !numbers->empty()) {
    if (int(numbers->size()) != n())
      return Wrong("hay " + std::to_string(numbers->size()) + (numbers->size() == 1 ? " número" : " números") + " y " +
                   std::to_string(n()) + " " + line + "s: dé el menor elemento de cada " + line + ", en orden");
    values.assign(numbers->begin(), numbers->end());
  } else if (auto labelled = ReadLabelledNumbers(answer, set); labelled && !answer.empty()) {
    values = std::move(*labelled);
  }
  // A labelled reading may come back with no value for any line; that counts as not understood.
  if (values.empty() || std::none_of(values.begin(), values.end(), [](const auto& v) { return v.has_value(); }))
    return Unreadable(answer, form());
  std::vector<std::string> mistakes;
  for (int k = 1; k <= n(); ++k) {
    const std::optional<std::string>& v = values[std::size_t(k - 1)];
    if (!v) {
      mistakes.push_back("falta la " + std::string(line) + " " + names[std::size_t(k)]);
      continue;
    }
    // ToUnits may give nothing, and an empty optional equals no number, so a value it cannot
    // convert is reported as a mistake.
    if (ToUnits(*v, decimals()) != minima_[std::size_t(k)])
      mistakes.push_back("la " + std::string(line) + " " + names[std::size_t(k)] + " tiene mínimo " +
                         m_->num(minima_[std::size_t(k)]) + ", no " + *v);
  }
  if (!mistakes.empty()) return Wrong(Listed(mistakes));
  // The reduction waits until all minima are right. A row 5 3 8 with minimum 3 becomes 2 0 5.
  for (int i = 1; i <= n(); ++i)
    for (int j = 1; j <= n(); ++j) current_(i, j) -= minima_[std::size_t(rows ? i : j)];
  if (rows) {
    // The row minima are saved before the loop below reuses minima_ for the columns. The rows 4 7
    // and 2 9 are now 0 3 and 0 7, so the column minima are 0 and 3, not the 2 and 7 of the
    // original matrix.
    solve().rowMinima = minima_;
    for (int j = 1; j <= n(); ++j) {
      std::int64_t least = current_(1, j);
      for (int i = 2; i <= n(); ++i) least = std::min(least, current_(i, j));
      minima_[std::size_t(j)] = least;
    }
    ask_ = Ask::ColumnMinima;
    return Right("Se resta a cada fila su menor elemento.");
  }
  solve().columnMinima = minima_;
  prepareMarks();
  return Right("Se resta a cada columna su menor elemento: ahora cada fila y cada columna tiene un cero.");
}

// Accepts any marking of zeros that share no line and leave no zero free, whichever order the user
// chose them in. It then completes the marking by exchanges and either ends the solve or goes on
// to the covering lines.
AnswerCheck AssignmentPractice::checkMarks(const std::string& answer) {
  const auto cells = ReadCells(answer, m_->rowSet, m_->columnSet);
  if (!cells || cells->empty()) return Unreadable(answer, form());
  Stars marks(std::size_t(n() + 1), 0);
  Stars ofColumn(std::size_t(n() + 1), 0);
  // The cells come counted from 0, since the label sets leave out the corner; the matrix and the
  // marks count from 1.
  for (auto [r, c] : *cells) {
    const int i = r + 1, j = c + 1;
    if (current_(i, j) != 0) return Wrong(m_->cell(i, j) + " no es un cero: vale " + m_->num(current_(i, j)));
    if (marks[std::size_t(i)] == j) continue;  // named twice
    if (marks[std::size_t(i)] != 0)
      return Wrong(m_->cell(i, marks[std::size_t(i)]) + " y " + m_->cell(i, j) + " están en la misma fila, " +
                   m_->rowNames[std::size_t(i)] + ": sólo uno de ellos queda marcado");
    if (ofColumn[std::size_t(j)] != 0)
      return Wrong(m_->cell(ofColumn[std::size_t(j)], j) + " y " + m_->cell(i, j) + " están en la misma columna, " +
                   m_->columnNames[std::size_t(j)] + ": sólo uno de ellos queda marcado");
    marks[std::size_t(i)] = j;
    ofColumn[std::size_t(j)] = i;
  }
  // Two marks in a line were ruled out above; this asks the opposite, that nothing more can be
  // marked without an exchange.
  if (const auto free = FreeZero(n(), current_, marks))
    return Wrong("el cero de " + m_->cell(free->first, free->second) +
                 " quedó libre: no comparte fila ni columna con ningún cero marcado, así que también se marca");
  Covering covering;
  covering.marks = marks;
  stars_ = marks;
  // CompleteStars changes stars_ in place and returns the exchanges it made, so the completed
  // marking can be copied only after it. covering.marks keeps the user's own marks.
  covering.exchanges = CompleteStars(n(), current_, stars_);
  covering.completed = stars_;
  // Stored before endSolve can run: that call may open the second solve, and solve() would then
  // mean the new record.
  solve().coverings.push_back(covering);
  std::string text;
  // Compares the marks before any exchange on either side; a different choice is mentioned but
  // still counts as right.
  if (marks != methodMarks_)
    text = "El método marca " + m_->cellList(methodMarks_) +
           ", siempre en la línea con menos ceros libres; los suyos también son válidos. ";
  const int count = StarCount(marks);
  text += "Quedan " + std::to_string(count) + (count == 1 ? " cero marcado" : " ceros marcados") + " de " +
          std::to_string(n()) + ".";
  if (!covering.exchanges.empty()) {
    const int more = StarCount(stars_);
    text += " Con ellos se pueden marcar más: intercambiando las marcas a lo largo de " +
            std::string(covering.exchanges.size() == 1 ? "un camino alternante" : "caminos alternantes") +
            " (los ceros tachados del camino se marcan y los marcados se tachan) quedan " + std::to_string(more) +
            ": " + m_->cellList(stars_) + ".";
  }
  if (StarCount(stars_) == n()) return Right(text + " " + endSolve());
  // The lines come from the user's completed marks, not the method's. By König's theorem the
  // fewest lines that cover all zeros equal the most zeros that share no line, so fewer than n
  // marks means fewer than n lines.
  methodLines_ = LabellingLines(n(), current_, stars_);
  ask_ = Ask::Lines;
  return Right(text);
}

// Accepts any covering with the fewest lines, which need not be the one the labelling finds.
AnswerCheck AssignmentPractice::checkLines(const std::string& answer) {
  const auto read = ReadLines(answer, m_->rowSet, m_->columnSet);
  if (!read || (read->rows.empty() && read->columns.empty())) return Unreadable(answer, form());
  CoverLines lines{std::vector<char>(std::size_t(n() + 1), 0), std::vector<char>(std::size_t(n() + 1), 0)};
  for (int r : read->rows) lines.rows[std::size_t(r + 1)] = 1;
  for (int c : read->columns) lines.columns[std::size_t(c + 1)] = 1;
  // Checked before the count, so an answer with too few lines is told which zero it misses.
  if (const auto zero = UncoveredZero(n(), current_, lines))
    return Wrong("el cero de " + m_->cell(zero->first, zero->second) + " queda sin cubrir");
  const int fewest = methodLines_.count();
  // Only an excess needs testing: lines that cover every zero cannot be fewer than the minimum.
  if (lines.count() > fewest)
    return Wrong("estas " + std::to_string(lines.count()) + " líneas cubren todos los ceros, pero bastan " +
                 std::to_string(fewest));
  Covering& covering = solve().coverings.back();
  covering.lines = lines;
  // This flag, like hKnown and adjusted later on, tells how far the covering has got; stepsSoFar
  // can be asked for while it is still incomplete.
  covering.linesKnown = true;
  // Taken under the user's lines, because two coverings of equal size can leave different elements
  // uncovered.
  smallest_ = SmallestUncovered(n(), current_, lines);
  ask_ = Ask::Smallest;
  std::string text = std::to_string(fewest) + " líneas, menos que " + std::to_string(n()) +
                     ": todavía no hay una asignación con ceros.";
  if (lines != methodLines_)
    text = "El método, que rotula filas y columnas, cubre con " + m_->linesText(methodLines_) +
           "; las suyas también cubren todos los ceros con " + text;
  else
    text = "Son " + text;
  return Right(text);
}

AnswerCheck AssignmentPractice::checkSmallest(const std::string& answer) {
  AnswerScanner scanner(answer);
  const std::optional<std::string> number = scanner.number();
  // The number must be the whole answer; anything after it makes the answer unreadable.
  if (!number || !scanner.atEnd()) return Unreadable(answer, form());
  const std::optional<std::int64_t> units = ToUnits(*number, decimals());
  if (units == smallest_.value) {
    Covering& covering = solve().coverings.back();
    covering.h = smallest_.value;
    covering.hKnown = true;
    // The adjusted matrix is prepared beside current_, not over it: checkAdjusted needs both to
    // know which cells change.
    adjusted_ = current_;
    AdjustByLines(n(), adjusted_, covering.lines, smallest_.value);
    ask_ = Ask::Adjusted;
    return Right("El menor elemento no cubierto es " + m_->num(smallest_.value) + ", en " +
                 m_->cell(smallest_.row, smallest_.column) + ".");
  }
  // A value that is too large is answered with the cell that beats it. A smaller one cannot belong
  // to any uncovered cell, so it gets the general reply below.
  if (units && *units > smallest_.value)
    return Wrong("el elemento no cubierto de " + m_->cell(smallest_.row, smallest_.column) + " es menor que " +
                 *number);
  return Wrong("ningún elemento no cubierto vale " + *number);
}

AnswerCheck AssignmentPractice::checkAdjusted(const std::string& answer) {
  // The whole matrix row by row, or only the cells that change, each with its value.
  const std::size_t cells = std::size_t(n()) * std::size_t(n());
  // Turns indices from 1 into a position in the row-by-row list: with n = 3, cell (2, 1) is at 3.
  const auto at = [&](int i, int j) { return std::size_t(i - 1) * std::size_t(n()) + std::size_t(j - 1); };
  std::vector<std::optional<std::string>> typed(cells);  // none: not given, so unchanged
  const auto numbers = ReadNumbers(answer);
  // Exactly n × n bare numbers are taken as the whole matrix. Any other answer is tried as cells
  // with values before a wrong quantity of numbers is reported.
  if (numbers && numbers->size() == cells) {
    typed.assign(numbers->begin(), numbers->end());
  } else if (const auto changed = ReadCellValues(answer, m_->rowSet, m_->columnSet); changed && !changed->empty()) {
    for (const CellValue& c : *changed) {
      std::optional<std::string>& slot = typed[at(c.row + 1, c.column + 1)];
      // Naming a cell twice is harmless when both values are written the same.
      if (slot && *slot != c.value) return Wrong(m_->cell(c.row + 1, c.column + 1) + " tiene dos valores");
      slot = c.value;
    }
  } else if (numbers && !numbers->empty()) {
    return Wrong("hay " + std::to_string(numbers->size()) + " números y la matriz tiene " + std::to_string(cells) +
                 " (" + std::to_string(n()) + " × " + std::to_string(n()) +
                 "): escriba la matriz entera, fila por fila, o sólo las celdas que cambian, cada una con su valor");
  } else {
    return Unreadable(answer, form());
  }
  const Covering& covering = solve().coverings.back();
  const std::string h = m_->num(covering.h);
  std::vector<std::string> mistakes;
  for (int i = 1; i <= n(); ++i)
    for (int j = 1; j <= n(); ++j) {
      const std::optional<std::string>& given = typed[at(i, j)];
      // With h = 2, an uncovered 5 becomes 3, a 1 under two lines becomes 3, and an element under
      // one line stays as it is.
      const std::string why = covering.lines.uncovered(i, j)      ? "no está cubierto: se le resta " + h
                              : covering.lines.coveredTwice(i, j) ? "está cubierto por dos líneas: se le suma " + h
                                                                  : "está cubierto por una sola línea: no cambia";
      // A cell left out is taken as unchanged, which is a mistake only where the adjustment alters
      // it.
      if (!given) {
        if (adjusted_(i, j) != current_(i, j))
          mistakes.push_back("falta " + m_->cell(i, j) + ", que cambia (" + why + ")");
        continue;
      }
      if (ToUnits(*given, decimals()) != adjusted_(i, j))
        mistakes.push_back(m_->cell(i, j) + " vale " + m_->num(adjusted_(i, j)) + ", no " + *given + " (" + why + ")");
    }
  if (!mistakes.empty()) return Wrong(Listed(mistakes));
  // Must come before prepareMarks, which looks for zeros in current_.
  current_ = adjusted_;
  solve().coverings.back().adjusted = true;
  prepareMarks();
  return Right("Los elementos no cubiertos bajan " + h + " y aparece al menos un cero nuevo.");
}

// Runs when stars_ marks a zero in every row, so each star is a usable column index. It chooses
// the way on: no forbidden pair leads to the assignment, one in the first solve leads to the
// second, and one in the second leads to the feasibility question.
std::string AssignmentPractice::endSolve() {
  std::vector<std::string> used;
  for (int i = 1; i <= n(); ++i)
    if (m_->forbidden(i, stars_[std::size_t(i)])) used.push_back(m_->cell(i, stars_[std::size_t(i)]));
  if (used.empty()) {
    taskOf_ = stars_;
    ask_ = Ask::Assignment;
    return "Hay un cero marcado en cada fila y en cada columna: esa es una asignación óptima.";
  }
  const std::string pairs =
      std::string(used.size() == 1 ? "la pareja prohibida " : "las parejas prohibidas ") + JoinNames(used);
  // MakeAssignmentPractice fills secondCosts only for problems with forbidden pairs. startSolve
  // sets the next question itself, so ask_ is not touched here.
  if (solveIndex() == 0) {
    startSolve(m_->secondCosts);
    return "La asignación de los ceros marcados usa " + pairs +
           ": la penalización no bastó. Se resuelve otra vez con costos en que una pareja prohibida cuesta más que "
           "cualquier asignación sin ellas.";
  }
  // In the second solve a forbidden pair costs more than any assignment without them, so an
  // optimum that still uses one shows that no assignment avoids them.
  ask_ = Ask::Feasible;
  return "Hay un cero marcado en cada fila y en cada columna, pero la asignación usa " + pairs + ".";
}

// The question is asked only when the answer is no, so "sí" is refused with the reason, and "no"
// ends the practice without an assignment or a total.
AnswerCheck AssignmentPractice::checkFeasible(const std::string& answer) {
  const std::optional<bool> yes = ReadYesNo(answer);
  if (!yes) return Unreadable(answer, form());
  const std::string why = m_->blockingText();
  if (*yes) return Wrong("no la hay: " + why);
  history_.finished = true;
  history_.infeasible = true;
  ask_ = Ask::Done;
  return Right("No la hay: " + why + " El problema es infactible.");
}

// Accepts any optimal assignment, not only that of the marked zeros. The pairs are checked for
// conflicts and forbidden cells, then for completeness, and dummy lines are filled in before the
// totals are compared.
AnswerCheck AssignmentPractice::checkAssignment(const std::string& answer) {
  const auto cells = ReadCells(answer, m_->rowSet, m_->columnSet);
  if (!cells || cells->empty()) return Unreadable(answer, form());
  std::vector<int> taskOf(std::size_t(n() + 1), 0), serverOf(std::size_t(n() + 1), 0);
  for (auto [r, c] : *cells) {
    const int i = r + 1, j = c + 1;
    if (taskOf[std::size_t(i)] == j) continue;
    if (taskOf[std::size_t(i)] != 0)
      return Wrong("la fila " + m_->rowNames[std::size_t(i)] +
                   " está en dos parejas: " + m_->cell(i, taskOf[std::size_t(i)]) + " y " + m_->cell(i, j));
    if (serverOf[std::size_t(j)] != 0)
      return Wrong("la columna " + m_->columnNames[std::size_t(j)] +
                   " está en dos parejas: " + m_->cell(serverOf[std::size_t(j)], j) + " y " + m_->cell(i, j));
    if (m_->forbidden(i, j)) return Wrong("la pareja " + m_->cell(i, j) + " está prohibida");
    taskOf[std::size_t(i)] = j;
    serverOf[std::size_t(j)] = i;
  }
  // Every real line of the smaller side has a real partner; a dummy's pair may be left out.
  for (int i = 1; i <= m_->servers; ++i)
    if (m_->servers <= m_->tasks && (taskOf[std::size_t(i)] == 0 || m_->dummyColumn(taskOf[std::size_t(i)])))
      return Wrong("falta asignar la fila " + m_->rowNames[std::size_t(i)]);
  // With 2 servers and 3 tasks only the loop over rows asks for partners; with 3 servers and 2
  // tasks only this one does; with equal sizes both do.
  for (int j = 1; j <= m_->tasks; ++j)
    if (m_->tasks <= m_->servers && (serverOf[std::size_t(j)] == 0 || m_->dummyRow(serverOf[std::size_t(j)])))
      return Wrong("falta asignar la columna " + m_->columnNames[std::size_t(j)]);
  // The lines left over are paired in order: dummies, of cost 0.
  for (int i = 1, j = 1; i <= n(); ++i) {
    // As many rows as columns are still free, because each pair takes one of each, so j finds a
    // free column for every free row and stays within n.
    if (taskOf[std::size_t(i)] != 0) continue;
    while (serverOf[std::size_t(j)] != 0) ++j;
    // With n = 3 and the pairs (1, 2) and (2, 3) given, row 3 gets column 1.
    taskOf[std::size_t(i)] = j;
    serverOf[std::size_t(j)] = i;
  }
  const BigInteger total = m_->total(taskOf), optimum = m_->total(taskOf_);
  // taskOf_ is optimal, so any total that differs is a worse one; the objective only changes the
  // wording.
  if (total != optimum)
    return Wrong(m_->maximise ? "esa asignación da " + m_->typed.decimal(total) + " de beneficio; hay otra que da más"
                              : "esa asignación cuesta " + m_->typed.decimal(total) + "; hay otra que cuesta menos");
  // The user's assignment is kept, not the method's; the total asked next is worked out from it.
  history_.chosen = taskOf;
  ask_ = Ask::Total;
  // Only real pairs are compared, so assignments that differ just in how dummies are paired count
  // as the same.
  if (m_->realPairs(taskOf) == m_->realPairs(taskOf_)) return Right("Es la asignación de los ceros marcados.");
  return Right("La de los ceros marcados es " + m_->pairList(taskOf_) + "; la suya da el mismo " +
               (m_->maximise ? "beneficio" : "costo") + " total: también es óptima.");
}

AnswerCheck AssignmentPractice::checkTotal(const std::string& answer) {
  AnswerScanner scanner(answer);
  const std::optional<std::string> number = scanner.number();
  if (!number || !scanner.atEnd()) return Unreadable(answer, form());
  const std::string total = m_->typed.decimal(m_->total(history_.chosen));
  const char* word = m_->maximise ? "beneficio" : "costo";
  // The comparison is between texts, so it relies on number() and decimal() writing equal numbers
  // alike.
  if (*number != total)
    return Wrong(*number + " no es el " + word + " total: sume los " + (m_->maximise ? "beneficios" : "costos") +
                 " de las parejas asignadas tal como se escribieron en el problema");
  history_.finished = true;
  ask_ = Ask::Done;
  return Right(std::string("El ") + word + " total es " + total + ".");
}

// Gives help for the pending question without changing any state, so it can be asked for
// repeatedly. Where it quotes a count or a value, it uses the one already prepared for the check.
std::string AssignmentPractice::hint() const {
  switch (ask_) {
    case Ask::RowMinima: return "Recorra cada fila y anote su menor elemento: es lo que se resta a toda la fila.";
    case Ask::ColumnMinima:
      return "Use la matriz con las filas ya reducidas: el menor elemento de cada columna (0 si ya tiene un cero).";
    case Ask::Marks:
      return "Empiece por la línea con menos ceros libres: marque uno de sus ceros y tache los demás ceros de su fila "
             "y de su columna; repita hasta que no quede ningún cero libre. El método marca " +
             std::to_string(StarCount(methodMarks_)) + ".";
    case Ask::Lines:
      return "Bastan " + std::to_string(methodLines_.count()) +
             " líneas. Rotule las filas sin cero marcado, luego las columnas con un cero tachado en una fila "
             "rotulada y las filas con un cero marcado en una columna rotulada; cubra las filas sin rótulo y las "
             "columnas rotuladas.";
    case Ask::Smallest:
      // None of them can be 0, because checkLines let the lines through only when they covered
      // every zero.
      return "Sólo cuentan los elementos cuya fila y cuya columna no son líneas de cobertura; ninguno de ellos es 0.";
    case Ask::Adjusted:
      return "Reste " + m_->num(smallest_.value) +
             " a cada elemento no cubierto y súmelo a cada elemento cubierto por dos líneas; los cubiertos por una "
             "sola línea quedan igual.";
    case Ask::Feasible:
      return "Busque filas (o columnas) que, entre todas, sólo tienen parejas permitidas con menos columnas (o filas) "
             "que ellas.";
    case Ask::Assignment: return "Cada cero marcado es una pareja: la fila hace la tarea de su columna.";
    case Ask::Total:
      return std::string("Sume los ") + (m_->maximise ? "beneficios" : "costos") +
             " de las parejas asignadas tal como se escribieron, no los de la matriz reducida; una pareja ficticia "
             "vale 0.";
    case Ask::Done: break;
  }
  return {};
}

// Writes out the answer to the pending question from the prepared values and leaves the question
// pending: the practice moves on only through check.
std::string AssignmentPractice::methodAnswer() const {
  switch (ask_) {
    case Ask::RowMinima:
    case Ask::ColumnMinima: {
      std::string text;
      for (int k = 1; k <= n(); ++k) text += (k > 1 ? " " : "") + m_->num(minima_[std::size_t(k)]);
      return text;
    }
    case Ask::Marks: {
      std::vector<std::pair<int, int>> cells;
      // Rows with no mark are skipped, as the marking before exchanges may hold fewer than n
      // zeros.
      for (int i = 1; i <= n(); ++i)
        if (methodMarks_[std::size_t(i)] != 0) cells.emplace_back(i, methodMarks_[std::size_t(i)]);
      return m_->cellsAnswer(cells);
    }
    case Ask::Lines: return m_->linesAnswer(methodLines_);
    case Ask::Smallest: return m_->num(smallest_.value);
    case Ask::Adjusted: {
      std::string text;
      for (int i = 1; i <= n(); ++i) {
        if (i > 1) text += " / ";
        for (int j = 1; j <= n(); ++j) text += (j > 1 ? " " : "") + m_->num(adjusted_(i, j));
      }
      return text;
    }
    case Ask::Feasible: return "no";
    // Dummy pairs are left out; checkAssignment fills them in by itself.
    case Ask::Assignment: return m_->cellsAnswer(m_->realPairs(taskOf_));
    // Uses the assignment the user gave, which checkAssignment stored just before this question
    // was set.
    case Ask::Total: return m_->typed.decimal(m_->total(history_.chosen));
    case Ask::Done: break;
  }
  return {};
}

// Whole units or nothing.
std::optional<UnitMatrix> InUnits(int n, const Matrix<Real6>& m) {
  UnitMatrix units(n + 1, n + 1, 0);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      const Extended x = m(i, j);
      // Refuses a fraction, which the cast below would cut off, and any size from 2^40 up. Under
      // that limit the cast is exact and int64 has ample room for the sums and differences of the
      // reductions.
      if (x != std::trunc(x) || std::fabs(x) >= Extended(1LL << 40)) return std::nullopt;
      units(i, j) = std::int64_t(x);
    }
  return units;
}

}  // namespace

// Builds the model that the practice shares and does not change. It returns null when the larger
// side is below 2, when the solve in units is not exact, or when a working cost is not a whole
// number of units under the limit of InUnits; the caller must expect that.
std::unique_ptr<PracticeEngine> MakeAssignmentPractice(const AssignmentProblem& problem,
                                                       const AssignmentLabels& labels) {
  auto m = std::make_shared<Model>();
  m->problem = problem;
  m->servers = problem.servers;
  m->tasks = problem.tasks;
  // The method works on a square matrix, so the smaller side is filled up to the larger: 3 servers
  // and 5 tasks give n = 5.
  m->n = std::max(problem.servers, problem.tasks);
  m->maximise = problem.objective == Objective::Maximize;
  if (m->n < 2) return nullptr;
  m->rowNames = LineNames(labels.serverColumn, m->n, "fila");
  m->columnNames = LineNames(labels.taskRow, m->n, "columna");
  // The names start after the corner at index 0, so positions in the set count from 0 and the
  // check functions add 1. The words that follow are the ways an answer may call a row.
  m->rowSet = {{m->rowNames.begin() + 1, m->rowNames.end()}, {"servidor", "serv", "s", "fila", "f"}};
  m->columnSet = {{m->columnNames.begin() + 1, m->columnNames.end()}, {"tarea", "t", "columna", "col", "c"}};
  m->typed = ReadTypedCosts(problem);
  const UnitsSolve units = SolveInUnits(problem, m->typed);
  if (!units.exact) return nullptr;
  std::optional<UnitMatrix> first = InUnits(m->n, units.prepared.workCosts);
  if (!first) return nullptr;
  m->firstCosts = std::move(*first);
  // Forbidden pairs or a maximisation make the working matrix differ from the typed costs, and the
  // first question then names it accordingly.
  m->workingDiffers = units.prepared.hasForbidden || m->maximise;
  // The costs of a second solve are prepared now, so a problem whose penalties do not fit is
  // refused at the start and not halfway through the practice.
  if (units.prepared.hasForbidden) {
    std::optional<UnitMatrix> second =
        InUnits(m->n, DominatingPenaltyCosts(problem.objective, m->n, units.prepared.enteredCosts));
    if (!second) return nullptr;
    m->secondCosts = std::move(*second);
  }
  m->costsStep = BuildAssignmentSteps(problem, labels).step(0);
  // From here on the model is reached through a pointer to const, and the steps documents share it
  // with the practice.
  return std::make_unique<AssignmentPractice>(std::move(m));
}

}  // namespace nodra::assignment
