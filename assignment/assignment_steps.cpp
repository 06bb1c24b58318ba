/*
 * Solves the problem, keeps a trace of what the method did and turns that trace into titled steps.
 * MakeContext does the solving and lists the steps; after that the context is only read. Titles
 * are made at once, while BuildStep writes a step's body on request by replaying the recorded
 * reductions and adjustments up to that point. Numbers come from a solve in whole units when that
 * is exact, and otherwise from the solve on stored reals. Runs of similar covering steps are also
 * grouped and weighed, so that an export can leave some out and put a summary in their place.
 */
#include "assignment/assignment_steps.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assignment/assignment_preparation.h"
#include "assignment/assignment_solver.h"
#include "assignment/blocking_set.h"
#include "assignment/dual_prices.h"
#include "assignment/hungarian.h"
#include "assignment/hungarian_trace.h"
#include "assignment/line_names.h"
#include "assignment/units_solve.h"
#include "workspace/name_list.h"
#include "workspace/numbers.h"

namespace nodra::assignment {

namespace {

// Four switches depend on these kinds: BuildStep, Title, WeightOf and AssignmentAtStep. A new kind
// needs a case in each of them, and a place in the list that MakeContext makes.
enum class StepKind { Costs, RowReduction, ColumnReduction, Covering, SecondSolve, Optimal, Prices, Infeasible };

struct StepRef {
  StepKind kind;
  int solve = 0;     // 0: the first solve, 1: the second
  int covering = 0;  // the covering step's index in its trace
};

// One solve of the method: the matrix it starts from and what it did.
struct Solve {
  Matrix<Real6> costs;
  // Not owned: it points into the trace of the same Context. The Context must therefore stay where
  // it is, and its trace must not be replaced, once the solves are listed.
  const HungarianTrace* trace = nullptr;
};

// All that the steps are written from. MakeContext fills it once, and the functions that write
// titles and bodies take it as const, so steps can be built in any order and more than once.
struct Context {
  AssignmentProblem problem;
  int n = 0;
  std::vector<std::string> rowNames, columnNames;  // indices 1..n
  PreparedAssignment prepared;
  AssignmentTrace trace;
  AssignmentResult result;
  std::vector<Solve> solves;
  TypedCosts typed;
  DualPrices prices;
  // Set only when the result is not optimal, which is also when the infeasible step is listed;
  // prices is filled only in the opposite case.
  std::optional<BlockingSet> blocking;
  std::vector<StepRef> steps;
  // The method as the steps show it runs on the typed costs in whole units, so that
  // every number is exact; the window's own solve, on stored reals, may end elsewhere.
  UnitsSolve units;
  // Tells what the working numbers are: counts of whole units when true, stored reals when false.
  // Code that prints or compares working values has to respect this, which is why they go through
  // Num.
  bool exact = false;
  // The result of the solve on stored reals. OptimalStep compares it with result to explain a
  // difference; when exact is false it is a plain copy.
  AssignmentResult windowResult;

  bool maximise() const { return problem.objective == Objective::Maximize; }
  bool dummyRow(int i) const { return i > problem.servers; }
  bool dummyColumn(int j) const { return j > problem.tasks; }
  // Decided from the typed costs and not from the sign of the prepared values, so it holds for
  // both ways of solving.
  bool forbidden(int i, int j) const { return !typed.allowed(i, j); }
};

// A working value as the tables show it: a whole number in full, any other to the
// eleven significant digits a stored real surely holds, so that 72.2 - 39.9 reads
// 32.3 and not the 32.2999999999302 of its binary form.
std::string StoredNumber(Extended x) {
  // A whole number below 1e15 skips the rounding, since eleven digits would spoil a longer one:
  // 123456789012 would lose its last digit.
  if (x == std::trunc(x) && std::fabs(x) < 1e15L) return FormatNumber(x);
  char text[64];
  const std::to_chars_result r = std::to_chars(text, text + sizeof text, x, std::chars_format::general, 11);
  // to_chars writes no closing zero, so the view is bounded by r.ptr. Parsing the shortened text
  // and formatting it again gives it the same look as the other numbers.
  return FormatNumber(ParseNumber(std::string_view(text, std::size_t(r.ptr - text))).value);
}

// A working value as the steps show it: the decimal it is, or the stored real.
std::string Num(const Context& c, Extended x) { return c.exact ? c.units.decimal(x) : StoredNumber(x); }

std::string Plural(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string Cell(const Context& c, int i, int j) {
  return "(" + c.rowNames[std::size_t(i)] + ", " + c.columnNames[std::size_t(j)] + ")";
}

// The role a cell of the square has before any mark: forbidden, dummy or none.
CellRole BaseRole(const Context& c, int i, int j) {
  // Forbidden wins over dummy, the same order as in the practice steps.
  if (c.forbidden(i, j)) return CellRole::Forbidden;
  if (c.dummyRow(i) || c.dummyColumn(j)) return CellRole::Dummy;
  return CellRole::None;
}

// A table of the square: row 0 the column names, column 0 the row names; `text`
// and `role` give each element.
template <class Text, class Role>
StepTable SquareTable(const Context& c, std::string caption, Text text, Role role) {
  StepTable t;
  t.caption = std::move(caption);
  std::vector<StepCell> head{{"", CellRole::Heading}};
  for (int j = 1; j <= c.n; ++j) head.push_back({c.columnNames[std::size_t(j)], CellRole::Heading});
  t.rows.push_back(std::move(head));
  for (int i = 1; i <= c.n; ++i) {
    std::vector<StepCell> row{{c.rowNames[std::size_t(i)], CellRole::Heading}};
    // Cells are added in index order after the heading, so rows[i][j] of the finished table is
    // element (i, j). The functions that later add "Restado" cells or change headings rely on
    // that.
    for (int j = 1; j <= c.n; ++j) row.push_back({text(i, j), role(i, j)});
    t.rows.push_back(std::move(row));
  }
  return t;
}

StepTable MatrixTable(const Context& c, std::string caption, const Matrix<Real6>& m) {
  return SquareTable(
      c, std::move(caption), [&](int i, int j) { return Num(c, m(i, j)); },
      [&](int i, int j) { return BaseRole(c, i, j); });
}

Mark MarkOf(const StarredZeros& z, int i, int j) {
  // A row without a star does not match here, because it holds 0 and the columns count from 1.
  if (z.starOfRow[std::size_t(i)] == j) return Mark::Starred;
  return Has(z.crossedOfRow[std::size_t(i)], j) ? Mark::Crossed : Mark::None;
}

// Call it only for a zero that has a mark: Mark::None would come back as crossed. The callers test
// for None first and use BaseRole in that case.
CellRole MarkRole(Mark m) { return m == Mark::Starred ? CellRole::Starred : CellRole::Crossed; }

// The typed value of an element, as the cost matrix shows it.
std::string TypedText(const Context& c, int i, int j) {
  // Dummies are answered first because they have no typed text to look up in the problem.
  if (c.dummyRow(i) || c.dummyColumn(j)) return "0";
  if (!c.forbidden(i, j)) return c.typed.decimal(c.typed.units(i, j));
  const NumberParse parsed = ParseNumber(c.problem.texts(i, j));
  // A forbidden cell whose text is no number shows the usual mark. One that does parse is
  // forbidden for being negative, and its own text is shown instead.
  if (!parsed.ok) return kForbiddenMark;
  std::string text = c.problem.texts(i, j);
  text.erase(0, text.find_first_not_of(' '));
  return text;  // a negative number from a file
}

// Each later part appears only when it applies: the dummy lines when the counts differ, the
// penalty when a pair is forbidden, the conversion when maximising. The order is that of the
// preparation, so the last table is the result of the changes described above it.
Step CostsStep(const Context& c) {
  Step s;
  s.title = "Matriz de costos";
  const char* what = c.maximise() ? "beneficio" : "costo";
  s.blocks.push_back(
      StepBlock::Sentence(std::string("Cada fila es un servidor y cada columna una tarea; cada elemento es el ") +
                          what + " de darle esa tarea a ese servidor."));
  s.blocks.push_back(StepBlock::Of(SquareTable(
      c, c.maximise() ? "Beneficios" : "Costos", [&](int i, int j) { return TypedText(c, i, j); },
      [&](int i, int j) { return BaseRole(c, i, j); })));
  const int servers = c.problem.servers, tasks = c.problem.tasks;
  if (servers != tasks) {
    std::vector<std::string> dummies;
    // The shorter side is filled up to n. With 2 servers and 4 tasks the loop names rows 3 and 4.
    for (int k = std::min(servers, tasks) + 1; k <= c.n; ++k)
      dummies.push_back(servers < tasks ? c.rowNames[std::size_t(k)] : c.columnNames[std::size_t(k)]);
    s.blocks.push_back(StepBlock::Sentence(
        servers < tasks
            ? "Hay " + Plural(std::size_t(tasks), "tarea", "tareas") + " y " +
                  Plural(std::size_t(servers), "servidor", "servidores") + ": para que la matriz sea cuadrada se " +
                  (dummies.size() == 1 ? "agrega " : "agregan ") +
                  Plural(dummies.size(), "fila ficticia", "filas ficticias") + " (" + JoinNames(dummies) +
                  ") con 0 en cada elemento; la tarea que reciba una fila ficticia queda sin hacer."
            : "Hay " + Plural(std::size_t(servers), "servidor", "servidores") + " y " +
                  Plural(std::size_t(tasks), "tarea", "tareas") + ": para que la matriz sea cuadrada se " +
                  (dummies.size() == 1 ? "agrega " : "agregan ") +
                  Plural(dummies.size(), "columna ficticia", "columnas ficticias") + " (" + JoinNames(dummies) +
                  ") con 0 en cada elemento; el servidor que reciba una columna ficticia queda sin tarea."));
  }
  if (c.prepared.hasForbidden) {
    if (!c.maximise()) {
      // All forbidden pairs hold the same penalty, so whichever is read last will do.
      Extended penalty = 0;
      for (int i = 1; i <= c.n; ++i)
        for (int j = 1; j <= c.n; ++j)
          if (c.forbidden(i, j)) penalty = c.prepared.workCosts(i, j);
      // M is worked back from the penalty. In units the 100 must be scaled as well: with a unit of
      // 10, a largest cost of 7.5 is 75, the penalty is 1075, and 1075 - 1000 gives back 75, shown
      // as 7.5. On stored reals the difference is rounded to a stored real first.
      s.blocks.push_back(StepBlock::Sentence("Cada pareja prohibida (" + std::string(kForbiddenMark) +
                                             ") recibe el costo M + 100 = " + Num(c, penalty) + ", con M = " +
                                             (c.exact ? c.units.decimal(penalty - 100 * Extended(c.units.unit))
                                                      : StoredNumber(RoundToReal6OrKeep(penalty - 100))) +
                                             " el mayor costo, para que el método la evite."));
    } else {
      s.blocks.push_back(StepBlock::Sentence(
          "Cada pareja prohibida (" + std::string(kForbiddenMark) +
          ") recibe el beneficio 0 y todos los demás elementos uno más, así una pareja prohibida queda por "
          "debajo de todo beneficio permitido."));
    }
  }
  if (c.maximise()) {
    // M is the largest benefit the conversion sees: after the penalty's one more.
    Matrix<Real6> before = c.prepared.enteredCosts;
    // On stored reals the "one more" is added by running the real penalty step on the copy, so M
    // carries the same rounding as the preparation. In units this is skipped and the shift below
    // does it; doing both would add it twice.
    if (c.prepared.hasForbidden && !c.exact)
      PenalizeForbidden(Objective::Maximize, c.n, c.prepared.enteredCosts, before);
    Extended top = 0;
    for (int i = 1; i <= c.n; ++i)
      for (int j = 1; j <= c.n; ++j) {
        // In units the penalty's one more is one whole unit of the benefits.
        const Extended shift = c.exact && c.prepared.hasForbidden ? Extended(c.units.unit) : 0;
        // A forbidden pair counts as 0. With a unit of 10, benefits 5 and 8 are 50 and 80; beside
        // a forbidden pair the shift makes the larger one 90, so M reads 9.
        top = std::max<Extended>(top, c.forbidden(i, j) ? 0 : Extended(before(i, j)) + shift);
      }
    s.blocks.push_back(
        StepBlock::Sentence("Para maximizar, cada beneficio b se convierte en el costo M − b, con M = " + Num(c, top) +
                            " el mayor beneficio: el mayor beneficio pasa a costar 0 y la "
                            "asignación de menor costo es la de mayor beneficio."));
  }
  // A minimisation without forbidden pairs works on the costs as typed, so a second table would
  // only repeat the first.
  if (c.prepared.hasForbidden || c.maximise())
    s.blocks.push_back(StepBlock::Of(MatrixTable(c, "Matriz de trabajo", c.prepared.workCosts)));
  return s;
}

std::string SolvePrefix(const StepRef& ref) { return ref.solve == 1 ? "Segunda resolución: " : ""; }

// Writes the step for rows or columns from the same trace; the kind in ref decides which.
Step ReductionStep(const Context& c, const StepRef& ref) {
  const Solve& solve = c.solves[std::size_t(ref.solve)];
  const HungarianTrace& trace = *solve.trace;
  const bool rows = ref.kind == StepKind::RowReduction;
  Step s;
  s.title = SolvePrefix(ref) + (rows ? "Reducción de filas" : "Reducción de columnas");
  s.blocks.push_back(StepBlock::Sentence(
      rows ? "A cada fila se le resta su menor elemento; la cantidad restada está al lado de la fila."
           : "A cada columna se le resta su menor elemento; la cantidad restada está debajo de la columna. "
             "Ahora cada fila y cada columna tiene al menos un cero."));
  // No adjustments are replayed. The last argument asks for the matrix after the row reduction
  // alone, so that the row step does not already show the effect of the columns.
  const Matrix<Real6> m = ReplayHungarian(c.n, solve.costs, trace, 0, rows);
  StepTable t =
      MatrixTable(c, rows ? "Matriz después de reducir las filas" : "Matriz después de reducir las columnas", m);
  if (rows) {
    // The heading row is widened as well, so that the subtracted amounts stand under a heading of
    // their own at the right.
    t.rows[0].push_back({"Restado", CellRole::Heading});
    for (int i = 1; i <= c.n; ++i)
      t.rows[std::size_t(i)].push_back({Num(c, trace.rowReduction[std::size_t(i)]), CellRole::Highlight});
  } else {
    // The amounts of the columns form an extra row; its heading fills column 0, which keeps each
    // amount under its column.
    std::vector<StepCell> below{{"Restado", CellRole::Heading}};
    for (int j = 1; j <= c.n; ++j)
      below.push_back({Num(c, trace.columnReduction[std::size_t(j)]), CellRole::Highlight});
    t.rows.push_back(std::move(below));
  }
  s.blocks.push_back(StepBlock::Of(std::move(t)));
  return s;
}

// "Ceros marcados (2): (A, B), (C, D)", or the crossed ones.
std::string MarkedZerosLine(const Context& c, const StarredZeros& marks, Mark which) {
  // Collected row by row and from left to right, so the list reads in the same order as the table.
  std::vector<std::string> cells;
  for (int i = 1; i <= c.n; ++i)
    for (int j = 1; j <= c.n; ++j)
      if (MarkOf(marks, i, j) == which) cells.push_back(Cell(c, i, j));
  std::string line = which == Mark::Starred ? "Ceros marcados (" : "Ceros tachados (";
  line += std::to_string(cells.size()) + ")";
  // Without zeros of this kind the line ends at the count, "Ceros tachados (0)", with no colon
  // left hanging.
  if (cells.empty()) return line;
  line += ": ";
  for (std::size_t k = 0; k < cells.size(); ++k) line += (k > 0 ? ", " : "") + cells[k];
  return line;
}

std::string PathText(const Context& c, const ExchangePath& path) {
  std::string text;
  for (std::size_t k = 0; k < path.size(); ++k) {
    if (k > 0) text += " → ";
    text += Cell(c, path[k].first, path[k].second);
  }
  return text;
}

// A step without an adjustment is one in which the exchange completed the assignment, so its title
// names just the exchange. Numbers start again in each solve: covering index 4 is "Paso 5", with
// the prefix when it belongs to the second solve.
std::string CoveringTitle(const Context& c, const StepRef& ref) {
  const CoveringStep& step = c.solves[std::size_t(ref.solve)].trace->steps[std::size_t(ref.covering)];
  std::string title = SolvePrefix(ref) + "Paso " + std::to_string(ref.covering + 1);
  if (!step.adjusted) return title + ": intercambio en caminos alternantes";
  return title + (step.exchanges.empty() ? ": cobertura y ajuste" : ": intercambio, cobertura y ajuste");
}

// Has two parts. The first shows the marks and, if there were exchanges, how the paths changed
// them. The second shows the lines, h and the adjustment, and is left out when the exchange
// completed the assignment. The text is longer at the very first covering step, where the method
// is introduced.
Step CoveringStepBody(const Context& c, const StepRef& ref) {
  const Solve& solve = c.solves[std::size_t(ref.solve)];
  const CoveringStep& step = solve.trace->steps[std::size_t(ref.covering)];
  // The step's index serves as the number of adjustments made before it. This rests on every
  // earlier step of the solve having adjusted the matrix, so a step that did not can only be the
  // last one.
  const Matrix<Real6> before = ReplayHungarian(c.n, solve.costs, *solve.trace, ref.covering);
  Step s;
  s.title = CoveringTitle(c, ref);
  const int stars = step.marks.count();
  // The method is explained at its first use; later steps say what they found.
  const bool first = ref.solve == 0 && ref.covering == 0;
  if (first)
    s.blocks.push_back(StepBlock::Sentence(
        "Se marcan los ceros uno a uno, siempre en la línea con menos ceros libres, y se tachan los demás ceros de la "
        "fila y la columna de cada cero marcado: quedan " +
        Plural(std::size_t(stars), "cero marcado", "ceros marcados") + " de " + std::to_string(c.n) + "."));
  else
    s.blocks.push_back(StepBlock::Sentence("Se marcan y tachan los ceros otra vez: quedan " +
                                           Plural(std::size_t(stars), "cero marcado", "ceros marcados") + " de " +
                                           std::to_string(c.n) + "."));
  // A copy that changes meaning on the way: first the marks as found, then, after the exchanges,
  // the completed ones. The covering table further down uses whichever is current.
  StarredZeros marks = step.marks;
  s.blocks.push_back(StepBlock::Key(MarkedZerosLine(c, marks, Mark::Starred)));
  s.blocks.push_back(StepBlock::Key(MarkedZerosLine(c, marks, Mark::Crossed)));
  // The marks get a table here only when an exchange follows; otherwise the covering table shows
  // the same marks together with the lines.
  if (!step.exchanges.empty()) {
    s.blocks.push_back(StepBlock::Of(SquareTable(
        c, "Ceros marcados y tachados", [&](int i, int j) { return Num(c, before(i, j)); },
        [&](int i, int j) {
          const Mark m = MarkOf(marks, i, j);
          return m != Mark::None ? MarkRole(m) : BaseRole(c, i, j);
        })));
    // The trace tells two reasons for an exchange apart: the labelling stalled with no element
    // left uncovered, or the limit of n * n adjustments was reached, which is 9 for a 3 x 3
    // square.
    s.blocks.push_back(StepBlock::Sentence(
        step.stalled ? "Las filas sin cero marcado alcanzan por el rotulado todas las columnas: no quedaría ningún "
                       "elemento sin cubrir, aunque los ceros permiten más marcas."
                     : "Después de " + std::to_string(c.n * c.n) +
                           " ajustes, la asignación se completa primero con los ceros que ya hay."));
    s.blocks.push_back(StepBlock::Sentence(
        "Se intercambian las marcas a lo largo de un camino "
        "alternante, que va de una fila sin cero marcado por ceros tachados y marcados hasta una columna sin cero "
        "marcado; los ceros tachados del camino pasan a marcados y los marcados a tachados, y hay un cero marcado "
        "más."));
    // Gathers the cells of all the paths. The single table after the exchanges highlights them
    // together, even when several paths were needed.
    std::set<std::pair<int, int>> onPath;
    for (std::size_t k = 0; k < step.exchanges.size(); ++k) {
      s.blocks.push_back(StepBlock::Key("Camino " + std::to_string(k + 1) + ": " + PathText(c, step.exchanges[k])));
      onPath.insert(step.exchanges[k].begin(), step.exchanges[k].end());
    }
    marks = step.completed;
    s.blocks.push_back(StepBlock::Of(SquareTable(
        c, "Ceros después del intercambio", [&](int i, int j) { return Num(c, before(i, j)); },
        [&](int i, int j) {
          // Tested before the marks, so a cell on a path is shown as such and not as starred or
          // crossed. The two lists below the table tell which mark it ended with.
          if (onPath.count({i, j})) return CellRole::OnPath;
          const Mark m = MarkOf(marks, i, j);
          return m != Mark::None ? MarkRole(m) : BaseRole(c, i, j);
        })));
    s.blocks.push_back(StepBlock::Key("Después del intercambio: " + MarkedZerosLine(c, marks, Mark::Starred)));
    s.blocks.push_back(StepBlock::Key("Después del intercambio: " + MarkedZerosLine(c, marks, Mark::Crossed)));
    // The assignment is complete, so there is neither a cover nor an h to show. Going on would
    // describe lines this step never used.
    if (!step.adjusted) {
      s.blocks.push_back(StepBlock::Sentence("Quedan " + std::to_string(c.n) +
                                             " ceros marcados, uno en cada fila y en cada columna: la asignación "
                                             "está completa."));
      return s;
    }
  }
  const ZeroCover& cover = step.cover;
  // The covering lines are the rows without a label and the columns with one. If rows 1 and 3 and
  // column 2 are labelled in a 3 x 3 square, the lines are row 2 and column 2.
  std::vector<std::string> rows, columns;
  for (int i = 1; i <= c.n; ++i)
    if (!cover.rowLabelled(i)) rows.push_back(c.rowNames[std::size_t(i)]);
  for (int j = 1; j <= c.n; ++j)
    if (cover.columnLabelled(j)) columns.push_back(c.columnNames[std::size_t(j)]);
  const Extended h = step.smallestUncovered;
  if (first)
    s.blocks.push_back(StepBlock::Sentence(
        "Se rotulan (✓) las filas sin cero marcado, luego las columnas con un cero tachado en una fila rotulada y "
        "las filas con un cero marcado en una columna rotulada, hasta que no se agrega ninguna. Las líneas de "
        "cobertura son las filas sin rótulo y las columnas rotuladas: cubren todos los ceros."));
  // Kept apart from the lines above: for rows the labelled ones are exactly those that are not
  // lines, while for columns the two lists are the same.
  std::vector<std::string> labelledRows, labelledColumns;
  for (int k = 1; k <= c.n; ++k) {
    if (cover.rowLabelled(k)) labelledRows.push_back(c.rowNames[std::size_t(k)]);
    if (cover.columnLabelled(k)) labelledColumns.push_back(c.columnNames[std::size_t(k)]);
  }
  s.blocks.push_back(StepBlock::Key(
      "Rotuladas (✓): " + std::string(labelledRows.size() == 1 ? "fila " : "filas ") + JoinNames(labelledRows) +
      (labelledColumns.empty()
           ? "; ninguna columna"
           : std::string(labelledColumns.size() == 1 ? "; columna " : "; columnas ") + JoinNames(labelledColumns))));
  std::string lines = "Líneas de cobertura (" + std::to_string(rows.size() + columns.size()) + "): ";
  if (!rows.empty()) lines += (rows.size() == 1 ? "fila " : "filas ") + JoinNames(rows);
  if (!rows.empty() && !columns.empty()) lines += "; ";
  if (!columns.empty()) lines += (columns.size() == 1 ? "columna " : "columnas ") + JoinNames(columns);
  s.blocks.push_back(StepBlock::Key(lines));
  // Marks are tested first, so zeros keep their star or cross under the lines. An uncovered
  // element equal to h is drawn as chosen, and if several share that value all of them are. The
  // rest tells single from double covering, which decides what the adjustment does to the element.
  StepTable covered = SquareTable(
      c, "Ceros marcados, tachados y líneas de cobertura", [&](int i, int j) { return Num(c, before(i, j)); },
      [&](int i, int j) {
        const Mark m = MarkOf(marks, i, j);
        if (m != Mark::None) return MarkRole(m);
        if (cover.uncovered(i, j)) return Extended(before(i, j)) == h ? CellRole::Chosen : BaseRole(c, i, j);
        return cover.coveredTwice(i, j) ? CellRole::CoveredTwice : CellRole::Covered;
      });
  // The headings of the covering lines show them even where every element of a
  // line is a marked zero.
  // The labelled lines carry their ✓.
  for (int k = 1; k <= c.n; ++k) {
    // Rows get either the colour of a line or the tick, since an unlabelled row is a line. Columns
    // get both or neither.
    if (!cover.rowLabelled(k)) covered.rows[std::size_t(k)][0].role = CellRole::Covered;
    if (cover.columnLabelled(k)) covered.rows[0][std::size_t(k)].role = CellRole::Covered;
    if (cover.rowLabelled(k)) covered.rows[std::size_t(k)][0].text += " ✓";
    if (cover.columnLabelled(k)) covered.rows[0][std::size_t(k)].text += " ✓";
  }
  s.blocks.push_back(StepBlock::Of(std::move(covered)));
  s.blocks.push_back(StepBlock::Key("Menor elemento no cubierto: " + Num(c, h)));
  if (first)
    s.blocks.push_back(StepBlock::Sentence("Se resta " + Num(c, h) +
                                           " de cada elemento no cubierto y se suma a cada elemento cubierto por dos "
                                           "líneas; los cubiertos por una sola línea no cambian."));
  else
    s.blocks.push_back(StepBlock::Sentence("Se resta " + Num(c, h) +
                                           " de los no cubiertos y se suma a los cubiertos "
                                           "por dos líneas."));
  // One adjustment more than in the matrix at the top of the step, which is this step's own. The
  // step is known to have adjusted, since the other case has returned.
  const Matrix<Real6> after = ReplayHungarian(c.n, solve.costs, *solve.trace, ref.covering + 1);
  s.blocks.push_back(StepBlock::Of(MatrixTable(c, "Matriz después del ajuste", after)));
  return s;
}

// The matrix at the end of a solve with its starred zeros.
StepTable FinalTable(const Context& c, const Solve& solve, std::string caption) {
  // Counts the adjustments and not the steps, because a last step that only exchanged marks left
  // the matrix as it was.
  const int adjustments = int(std::count_if(solve.trace->steps.begin(), solve.trace->steps.end(),
                                            [](const CoveringStep& s) { return s.adjusted; }));
  const Matrix<Real6> m = ReplayHungarian(c.n, solve.costs, *solve.trace, adjustments);
  // Read from the trace itself and not from the last covering step, so it also serves a solve
  // whose list of steps is empty.
  const StarredZeros& stars = solve.trace->finalStars;
  return SquareTable(
      c, std::move(caption), [&](int i, int j) { return Num(c, m(i, j)); },
      [&](int i, int j) { return stars.starOfRow[std::size_t(i)] == j ? CellRole::Starred : BaseRole(c, i, j); });
}

// Closes the first solve by naming the forbidden pairs it used, then introduces the costs of the
// second one. It needs two solves in the context, and MakeContext lists it only then.
Step SecondSolveStep(const Context& c) {
  Step s;
  s.title = "Segunda resolución";
  const StarredZeros& stars = c.solves[0].trace->finalStars;
  std::vector<std::string> used;
  for (int i = 1; i <= c.n; ++i)
    if (c.forbidden(i, stars.starOfRow[std::size_t(i)])) used.push_back(Cell(c, i, stars.starOfRow[std::size_t(i)]));
  s.blocks.push_back(StepBlock::Of(FinalTable(c, c.solves[0], "Ceros marcados al terminar")));
  s.blocks.push_back(
      StepBlock::Sentence("La asignación hallada usa " +
                          std::string(used.size() == 1 ? "la pareja prohibida " : "las parejas prohibidas ") +
                          JoinNames(used) + ": la penalización no bastó para evitarla."));
  const Matrix<Real6>& costs = c.solves[1].costs;
  // S and the penalty are read back from the matrix: the largest allowed cost is S, as the allowed
  // costs start at 0. By the formula in assignment_solver.h, costs 3, 5 and 9 with n = 2 become 0,
  // 2 and 6, so S = 6 and a forbidden pair costs 25, more than the 12 that two allowed pairs can
  // reach.
  Extended spread = 0, penalty = 0;
  for (int i = 1; i <= c.n; ++i)
    for (int j = 1; j <= c.n; ++j) {
      if (c.forbidden(i, j))
        penalty = costs(i, j);
      else
        spread = std::max<Extended>(spread, costs(i, j));
    }
  s.blocks.push_back(StepBlock::Sentence(
      std::string("Se resuelve otra vez con costos en que una pareja prohibida cuesta más que cualquier asignación "
                  "sin ellas: ") +
      (c.maximise() ? "cada beneficio permitido pasa a ser su diferencia con el mayor"
                    : "a cada costo permitido se le resta el menor") +
      " (de 0 a S = " + Num(c, spread) + ") y una pareja prohibida cuesta " + Num(c, penalty) + ", más que " +
      std::to_string(c.n) + " veces S."));
  s.blocks.push_back(StepBlock::Of(MatrixTable(c, "Matriz de la segunda resolución", costs)));
  return s;
}

std::string TotalWord(const Context& c) { return c.maximise() ? "Beneficio" : "Costo"; }

// Shows the final zeros, then the same assignment with its typed values. The values are taken from
// the typed costs because the final matrix holds only what the reductions left of them.
Step OptimalStep(const Context& c) {
  Step s;
  s.title = "Asignación óptima";
  const Solve& last = c.solves.back();
  s.blocks.push_back(StepBlock::Of(FinalTable(c, last, "Ceros marcados: la asignación")));
  StepTable t;
  t.rows.push_back({{"Fila", CellRole::Heading}, {"Columna", CellRole::Heading}, {TotalWord(c), CellRole::Heading}});
  bool anyDummy = false;
  for (int i = 1; i <= c.n; ++i) {
    const int j = c.result.taskOf[std::size_t(i)];
    const bool dummy = c.dummyRow(i) || c.dummyColumn(j);
    anyDummy = anyDummy || dummy;
    t.rows.push_back({{c.rowNames[std::size_t(i)], CellRole::Heading},
                      {c.columnNames[std::size_t(j)], dummy ? CellRole::Dummy : CellRole::None},
                      {c.typed.decimal(c.typed.units(i, j)), dummy ? CellRole::Dummy : CellRole::None}});
  }
  s.blocks.push_back(StepBlock::Of(std::move(t)));
  if (anyDummy)
    s.blocks.push_back(StepBlock::Sentence(
        "Una pareja con una fila o una columna ficticia no es una asignación real: esa tarea queda sin hacer o ese "
        "servidor sin tarea."));
  // Added in the typed units as big integers, so the total has no rounding of its own.
  BigInteger total;
  for (int i = 1; i <= c.n; ++i) total += c.typed.units(i, c.result.taskOf[std::size_t(i)]);
  s.blocks.push_back(StepBlock::Key(TotalWord(c) + " total: " + c.typed.decimal(total)));
  // The window's Calculate, on stored reals, may have reached another optimal assignment.
  const std::vector<int>& window = c.windowResult.taskOf;
  // Possible only after an exact solve, as otherwise windowResult is a copy of result. The two may
  // differ by a tie or by the rounding of stored reals, and the sentence tells these apart by
  // comparing the totals.
  if (c.windowResult.status == AssignmentStatus::Optimal && window != c.result.taskOf) {
    BigInteger windowTotal;
    std::vector<std::string> pairs;
    for (int i = 1; i <= c.n; ++i) {
      windowTotal += c.typed.units(i, window[std::size_t(i)]);
      // Dummy pairs are left out of the names, since they are not real assignments, but their
      // value still goes into windowTotal so that it can be compared with total.
      if (!c.dummyRow(i) && !c.dummyColumn(window[std::size_t(i)])) pairs.push_back(Cell(c, i, window[std::size_t(i)]));
    }
    const std::string word = c.maximise() ? "beneficio" : "costo";
    s.blocks.push_back(StepBlock::Sentence(
        "El cálculo de la ventana, con reales de 6 bytes, terminó en otra asignación, " + JoinNames(pairs) + ", " +
        (windowTotal == total
             ? "del mismo " + word + " total, " + c.typed.decimal(windowTotal) + ": las dos son óptimas."
             : "de " + word + " total " + c.typed.decimal(windowTotal) + ".")));
  }
  return s;
}

// Dual prices read off the steps: in the working costs, u of a row is what its
// reduction took plus every h of the adjustments in which it was labelled
// (uncovered), v of a column what its reduction took less every h of the adjustments
// in which it was a covering line; each element of the final matrix is then the
// working cost less u less v. Turned into the costs (benefits) as typed.
struct StepPrices {
  // Must be looked at first: when it is false the other members may be empty or half filled.
  bool found = false;
  // Row k is at index k and column k at index n + k. With n = 3, column 2 is at 5; index 0 is not
  // used.
  std::vector<Extended> reduction, adjustment;  // [1..2n]: rows, then columns, in working units
  std::vector<BigInteger> u, v;                 // [1..n], in the typed units
  Extended shift = 0;                           // what turns working prices into typed ones
  BigInteger total;
};

StepPrices PricesFromSteps(const Context& c) {
  StepPrices p;
  // On stored reals the sums could be off by a rounding and the exact check at the end would mean
  // little, so PricesStep falls back on the prices computed from the typed costs.
  if (!c.exact) return p;
  const int n = c.n;
  // The last solve is the one that produced the result, so its reductions and covers are the ones
  // that count.
  const HungarianTrace& trace = *c.solves.back().trace;
  p.reduction.assign(std::size_t(2 * n + 1), 0);
  p.adjustment.assign(std::size_t(2 * n + 1), 0);
  for (int k = 1; k <= n; ++k) {
    p.reduction[std::size_t(k)] = trace.rowReduction[std::size_t(k)];
    p.reduction[std::size_t(n + k)] = trace.columnReduction[std::size_t(k)];
  }
  for (const CoveringStep& step : trace.steps) {
    if (!step.adjusted) continue;
    for (int k = 1; k <= n; ++k) {
      // Adding h to labelled rows and taking it from labelled columns repeats the adjustment in
      // the prices. With h = 2, an uncovered element has only its row labelled, so its two prices
      // rise by 2 and it falls by 2. Under two lines only its column is labelled and it rises by
      // 2. With both or neither labelled the changes cancel out and it stays.
      if (step.cover.rowLabelled(k)) p.adjustment[std::size_t(k)] += step.smallestUncovered;
      if (step.cover.columnLabelled(k)) p.adjustment[std::size_t(n + k)] -= step.smallestUncovered;
    }
  }
  // Working cost w of an allowed pair against the typed value t: w = t + a (a cost)
  // or w = a - t (a benefit), with one a for every allowed pair.
  const bool second = c.solves.size() > 1;
  // One allowed pair is enough to find the shift, since it is the same for all of them. Forbidden
  // pairs are skipped because their penalty does not follow the rule. If the second solve took the
  // smallest cost 3 from every allowed cost, a typed 3 works as 0 and a is -3. For benefits with M
  // = 9 after the one more, a typed 8 works as 0 and a is 8.
  Extended a = 0;
  bool known = false;
  const Matrix<Real6>& work = c.solves.back().costs;
  for (int i = 1; i <= n && !known; ++i)
    for (int j = 1; j <= n && !known; ++j) {
      if (c.forbidden(i, j)) continue;
      const Extended t = c.prepared.enteredCosts(i, j);
      a = c.maximise() ? Extended(work(i, j)) + t : Extended(work(i, j)) - t;
      known = true;
    }
  (void)second;
  p.shift = a;
  p.u.resize(std::size_t(n + 1));
  p.v.resize(std::size_t(n + 1));
  for (int k = 1; k <= n; ++k) {
    // The price in working units: what the reduction took plus the signed sum of the adjustments.
    // The whole shift then goes to the rows; splitting it would change u and v but not their sums.
    const Extended u = p.reduction[std::size_t(k)] + p.adjustment[std::size_t(k)];
    const Extended v = p.reduction[std::size_t(n + k)] + p.adjustment[std::size_t(n + k)];
    // A cost: t = w - a, so the row takes u - a. A benefit: t = a - w, so u' = a - u, v' = -v.
    p.u[std::size_t(k)] = BigInteger(std::int64_t(c.maximise() ? a - u : u - a));
    p.v[std::size_t(k)] = BigInteger(std::int64_t(c.maximise() ? -v : v));
  }
  // They must prove the assignment optimal in the typed costs, exactly.
  for (int i = 1; i <= n; ++i) {
    // The total is added up inside the checking loop, so it is complete only when no pair has
    // failed.
    p.total += c.typed.units(i, c.result.taskOf[std::size_t(i)]);
    for (int j = 1; j <= n; ++j) {
      if (c.forbidden(i, j)) continue;
      const BigInteger uv = p.u[std::size_t(i)] + p.v[std::size_t(j)];
      const BigInteger& t = c.typed.units(i, j);
      // An assigned pair must match its prices exactly. For any other allowed pair, u + v may not
      // exceed a cost, nor fall below a benefit. One failure returns p with found still false.
      if (c.result.taskOf[std::size_t(i)] == j ? uv != t : (c.maximise() ? uv < t : uv > t)) return p;
    }
  }
  p.found = true;
  return p;
}

// Tries three sources in turn: prices read off the steps, which can be explained line by line;
// prices computed from the typed costs, which are only stated; and, when neither exists, a
// sentence saying why.
Step PricesStep(const Context& c) {
  Step s;
  s.title = "Precios duales";
  const StepPrices steps = PricesFromSteps(c);
  if (steps.found) {
    const int n = c.n;
    const bool second = c.solves.size() > 1;
    s.blocks.push_back(StepBlock::Sentence(
        std::string("Los precios salen de los pasos") + (second ? " de la segunda resolución" : "") +
        ". En la matriz de trabajo, el precio de una fila es lo que se le restó al reducirla más cada h de los ajustes "
        "en que quedó rotulada (sin cubrir); el de una columna, lo que se le restó al reducirla menos cada h de los "
        "ajustes en que fue línea de cobertura. Así cada elemento de la última matriz es el de trabajo menos los dos "
        "precios: 0 en las parejas asignadas y nunca negativo."));
    StepTable t;
    t.caption = "Precios de trabajo";
    t.rows.push_back({{"Línea", CellRole::Heading},
                      {"Reducción", CellRole::Heading},
                      {"Ajustes", CellRole::Heading},
                      {"Precio", CellRole::Heading}});
    // One loop over both halves of the arrays: the first n lines are rows, the next n are columns,
    // whose names need k - n.
    for (int k = 1; k <= 2 * n; ++k) {
      const std::string name = k <= n ? c.rowNames[std::size_t(k)] : c.columnNames[std::size_t(k - n)];
      const Extended r = steps.reduction[std::size_t(k)], a = steps.adjustment[std::size_t(k)];
      t.rows.push_back({{name, CellRole::Heading},
                        {Num(c, r), CellRole::None},
                        {Num(c, a), CellRole::None},
                        {Num(c, r + a), CellRole::Highlight}});
    }
    s.blocks.push_back(StepBlock::Of(std::move(t)));
    const std::string a = Num(c, steps.shift);
    // Three wordings of the step from working prices to typed ones: for benefits, for costs with a
    // shift and for costs without one. A shift of -3 reads "menos 3", and the formula then
    // subtracts (-3) from the row's price.
    if (c.maximise())
      s.blocks.push_back(StepBlock::Sentence("Como el costo de trabajo de una pareja permitida es " + a +
                                             " − beneficio, en beneficios u = " + a +
                                             " − precio de la fila y v = −precio de la columna:"));
    else if (steps.shift != 0)
      s.blocks.push_back(
          StepBlock::Sentence("Como el costo de trabajo de una pareja permitida es el costo " +
                              std::string(steps.shift > 0 ? "más " + a : "menos " + Num(c, -steps.shift)) +
                              ", en costos u = precio de la fila − (" + a + ") y v = precio de la columna:"));
    else
      s.blocks.push_back(
          StepBlock::Sentence("Los costos de trabajo de las parejas permitidas son los escritos: u y v "
                              "son esos precios."));
    for (int i = 1; i <= n; ++i)
      s.blocks.push_back(
          StepBlock::Key("u[" + c.rowNames[std::size_t(i)] + "] = " + c.typed.decimal(steps.u[std::size_t(i)])));
    for (int j = 1; j <= n; ++j)
      s.blocks.push_back(
          StepBlock::Key("v[" + c.columnNames[std::size_t(j)] + "] = " + c.typed.decimal(steps.v[std::size_t(j)])));
    const std::string total = c.typed.decimal(steps.total);
    s.blocks.push_back(StepBlock::Sentence(
        c.maximise()
            ? "En cada pareja permitida u + v ≥ beneficio, y en cada pareja asignada u + v = beneficio. Por eso "
              "ninguna asignación da más que la suma de todos los u y v, " +
                  total + ", y la asignación hallada da exactamente eso: es óptima."
            : "En cada pareja permitida u + v ≤ costo, y en cada pareja asignada u + v = costo. Por eso toda "
              "asignación cuesta al menos la suma de todos los u y v, " +
                  total + ", y la asignación hallada cuesta exactamente eso: es óptima."));
    return s;
  }
  // Reached when the steps gave no proven prices. If the typed costs have none for this assignment
  // either, the rounding of stored reals chose it, and the step says so instead of claiming a
  // proof.
  if (!c.prices.found) {
    s.blocks.push_back(StepBlock::Sentence(
        "Con los costos tal como se escribieron no hay precios duales para esta asignación: el método trabaja con "
        "los costos redondeados a números reales guardados, y ese redondeo decidió entre asignaciones casi iguales."));
    return s;
  }
  for (int i = 1; i <= c.n; ++i)
    s.blocks.push_back(
        StepBlock::Key("u[" + c.rowNames[std::size_t(i)] + "] = " + c.typed.decimal(c.prices.u[std::size_t(i)])));
  for (int j = 1; j <= c.n; ++j)
    s.blocks.push_back(
        StepBlock::Key("v[" + c.columnNames[std::size_t(j)] + "] = " + c.typed.decimal(c.prices.v[std::size_t(j)])));
  const std::string total = c.typed.decimal(c.prices.total);
  s.blocks.push_back(StepBlock::Sentence(
      c.maximise() ? "En cada pareja permitida u + v ≥ beneficio, y en cada pareja asignada u + v = beneficio. Por eso "
                     "ninguna asignación da más que la suma de todos los u y v, " +
                         total + ", y la asignación hallada da exactamente eso: es óptima."
                   : "En cada pareja permitida u + v ≤ costo, y en cada pareja asignada u + v = costo. Por eso toda "
                     "asignación cuesta al menos la suma de todos los u y v, " +
                         total + ", y la asignación hallada cuesta exactamente eso: es óptima."));
  return s;
}

// Explains the infeasibility with a set of lines that have too few allowed partners. If rows A and
// B are both allowed only in column 1, they are two rows for one column, and one of them must take
// a forbidden pair.
Step InfeasibleStep(const Context& c) {
  Step s;
  s.title = "Problema infactible";
  const Solve& last = c.solves.back();
  s.blocks.push_back(StepBlock::Of(FinalTable(c, last, "Ceros marcados al terminar")));
  // Dereferenced without a test: MakeContext fills the set in the same branch that lists this
  // step.
  const BlockingSet& b = *c.blocking;
  std::vector<std::string> members, partners;
  // The members are rows or columns according to ofRows, and the partners are always of the other
  // kind. Names and nouns have to be chosen by the same flag, or the text would mix up the two
  // sides.
  for (int k : b.members) members.push_back(b.ofRows ? c.rowNames[std::size_t(k)] : c.columnNames[std::size_t(k)]);
  for (int k : b.partners) partners.push_back(b.ofRows ? c.columnNames[std::size_t(k)] : c.rowNames[std::size_t(k)]);
  const char* memberOne = b.ofRows ? "fila" : "columna";
  const char* memberMany = b.ofRows ? "filas" : "columnas";
  const char* partnerOne = b.ofRows ? "columna" : "fila";
  const char* partnerMany = b.ofRows ? "columnas" : "filas";
  // A dummy partner is labelled as such, because the reader will not find it among the lines of
  // the problem.
  for (std::size_t k = 0; k < partners.size(); ++k)
    if (b.ofRows ? c.dummyColumn(b.partners[k]) : c.dummyRow(b.partners[k])) partners[k] += " (ficticia)";
  std::string text = "La asignación hallada todavía usa una pareja prohibida, y ninguna asignación puede evitarlas: ";
  const bool one = members.size() == 1;
  text += std::string(one ? "la " : "las ") + (one ? memberOne : memberMany) + " " + JoinNames(members);
  // A line with no allowed pair at all blocks by itself, so there are no counts to compare.
  if (partners.empty()) {
    text += std::string(one ? " no tiene" : " no tienen") + " ninguna pareja permitida.";
  } else {
    text += std::string(one ? " sólo tiene" : " sólo tienen") + " parejas permitidas con " +
            (partners.size() == 1 ? std::string("la ") + partnerOne : std::string("las ") + partnerMany) + " " +
            JoinNames(partners) + ": son " + Plural(members.size(), memberOne, memberMany) + " para " +
            Plural(partners.size(), partnerOne, partnerMany) + ", así que alguna queda en una pareja prohibida.";
  }
  s.blocks.push_back(StepBlock::Sentence(text));
  s.blocks.push_back(StepBlock::Key(std::string("Conjunto que bloquea: ") + (one ? memberOne : memberMany) + " " +
                                    JoinNames(members)));
  // For a single member the sentence would speak of remaining lines that do not exist.
  if (!one)
    s.blocks.push_back(StepBlock::Sentence(std::string("Ninguna sobra: sin cualquiera de estas ") + memberMany +
                                           ", las demás tienen tantas parejas permitidas como ellas."));
  s.blocks.push_back(StepBlock::Sentence(
      "El conjunto se halló con una asignación máxima sobre las parejas permitidas (teorema de König). El problema "
      "es infactible."));
  return s;
}

Step BuildStep(const Context& c, int k) {
  // at() throws for a number outside the list. Each call writes the step afresh from the context;
  // nothing is cached.
  const StepRef& ref = c.steps.at(std::size_t(k));
  switch (ref.kind) {
    case StepKind::Costs: return CostsStep(c);
    case StepKind::RowReduction:
    case StepKind::ColumnReduction: return ReductionStep(c, ref);
    case StepKind::Covering: return CoveringStepBody(c, ref);
    case StepKind::SecondSolve: return SecondSolveStep(c);
    case StepKind::Optimal: return OptimalStep(c);
    case StepKind::Prices: return PricesStep(c);
    case StepKind::Infeasible: return InfeasibleStep(c);
  }
  return {};
}

// Repeats the titles that the step functions set, so the list can be made without building any
// table. Both places must change together.
std::string Title(const Context& c, const StepRef& ref) {
  switch (ref.kind) {
    case StepKind::Costs: return "Matriz de costos";
    case StepKind::RowReduction: return SolvePrefix(ref) + "Reducción de filas";
    case StepKind::ColumnReduction: return SolvePrefix(ref) + "Reducción de columnas";
    case StepKind::Covering: return CoveringTitle(c, ref);
    case StepKind::SecondSolve: return "Segunda resolución";
    case StepKind::Optimal: return "Asignación óptima";
    case StepKind::Prices: return "Precios duales";
    case StepKind::Infeasible: return "Problema infactible";
  }
  return {};
}

}  // namespace

namespace {

// Does the computing for the steps, in an order that matters: the typed costs first, then the
// solve in units that needs them, then the solves, which point into the stored trace, and last the
// list of steps, which depends on the result.
std::shared_ptr<Context> MakeContext(const AssignmentProblem& problem, const AssignmentLabels& labels) {
  // Made in shared memory and handed on by pointer, so its address does not change and the trace
  // pointers kept in solves stay valid.
  auto c = std::make_shared<Context>();
  c->problem = problem;
  c->n = std::max(problem.servers, problem.tasks);
  c->rowNames = LineNames(labels.serverColumn, c->n, "fila");
  c->columnNames = LineNames(labels.taskRow, c->n, "columna");
  c->typed = ReadTypedCosts(problem);
  c->units = SolveInUnits(problem, c->typed);
  c->exact = c->units.exact;
  // The exact solve supplies the preparation, the result and the trace together. They must come
  // from the same source, because the steps replay the trace on the prepared costs. The window's
  // way of solving is then run separately, for the comparison in OptimalStep.
  if (c->exact) {
    c->prepared = c->units.prepared;
    c->result = c->units.result;
    c->trace = c->units.trace;
    c->windowResult = SolveAssignment(problem);
    // The pointers are taken only after the trace has been stored in the context; taken earlier,
    // they would refer to c->units.
    c->solves.push_back({c->prepared.workCosts, &c->trace.first});
    if (c->trace.second) c->solves.push_back({c->units.secondCosts, &*c->trace.second});
  } else {
    c->prepared = PrepareAssignment(problem);
    c->result = SolveAssignment(problem, &c->trace);
    c->windowResult = c->result;
    c->solves.push_back({c->prepared.workCosts, &c->trace.first});
    // The trace records what the second solve did but not the matrix it began with, so that matrix
    // is built again here.
    if (c->trace.second)
      c->solves.push_back(
          {DominatingPenaltyCosts(problem.objective, c->n, c->prepared.enteredCosts), &*c->trace.second});
  }

  // This order fixes the step numbers that BuildStep and AssignmentAtStep receive.
  c->steps.push_back({StepKind::Costs});
  for (int solve = 0; solve < int(c->solves.size()); ++solve) {
    // The step that explains the second solve comes before the second solve's own reductions.
    if (solve == 1) c->steps.push_back({StepKind::SecondSolve, 1});
    c->steps.push_back({StepKind::RowReduction, solve});
    c->steps.push_back({StepKind::ColumnReduction, solve});
    for (int k = 0; k < int(c->solves[std::size_t(solve)].trace->steps.size()); ++k)
      c->steps.push_back({StepKind::Covering, solve, k});
  }
  if (c->result.status == AssignmentStatus::Optimal) {
    // Optimal and infeasible results exclude each other: one needs prices, the other a blocking
    // set, and each is computed only in its own case.
    c->prices = ComputeDualPrices(c->typed, problem.objective, c->result.taskOf);
    c->steps.push_back({StepKind::Optimal});
    c->steps.push_back({StepKind::Prices});
  } else {
    c->blocking = FindBlockingSet(c->n, c->typed.allowed);
    c->steps.push_back({StepKind::Infeasible});
  }
  return c;
}

std::vector<std::pair<int, int>> Starred(const StarredZeros& z) {
  std::vector<std::pair<int, int>> pairs;
  // Starts at 1 because index 0 is not a row, and skips rows that hold 0, which have no star.
  for (std::size_t i = 1; i < z.starOfRow.size(); ++i)
    if (z.starOfRow[i] != 0) pairs.emplace_back(int(i), int(z.starOfRow[i]));
  return pairs;
}

}  // namespace

namespace {

// Only for a ref of kind Covering; for other kinds the index would stay 0 and name an unrelated
// step, or none.
const CoveringStep& CoveringOf(const Context& c, const StepRef& ref) {
  return c.solves[std::size_t(ref.solve)].trace->steps[std::size_t(ref.covering)];
}

int CoveringLines(const Context& c, const CoveringStep& step) {
  int lines = 0;
  // Counts by the same rule as the step's text: a row is a line when it has no label, a column
  // when it has one.
  for (int k = 1; k <= c.n; ++k) lines += int(!step.cover.rowLabelled(k)) + int(step.cover.columnLabelled(k));
  return lines;
}

// What a run of covering steps repeats: the same solve, the same kind of step, as
// many starred zeros and as many covering lines.
struct CoveringShape {
  // Including the solve keeps a run from joining steps of the first and second solve, whose
  // numbering starts again.
  int solve = 0;
  bool adjusted = false, exchanged = false;
  int stars = 0, lines = 0;
  bool operator==(const CoveringShape&) const = default;
};

CoveringShape ShapeOf(const Context& c, const StepRef& ref) {
  const CoveringStep& step = CoveringOf(c, ref);
  return {ref.solve, step.adjusted, !step.exchanges.empty(), step.marks.count(), CoveringLines(c, step)};
}

// The table cells a step writes (and a few for its sentences).
std::size_t WeightOf(const Context& c, const StepRef& ref) {
  // The square with its headings, which is the size of one table. For n = 4 it is 25, so a
  // covering step with both an exchange and an adjustment weighs 50 + 50 + 4 = 104, and one that
  // only exchanges weighs 54.
  const std::size_t square = std::size_t(c.n + 1) * std::size_t(c.n + 1);
  switch (ref.kind) {
    case StepKind::Costs: return 2 * square;
    case StepKind::RowReduction:
    case StepKind::ColumnReduction:
    case StepKind::SecondSolve:
    case StepKind::Infeasible: return square + std::size_t(c.n) + 1;
    case StepKind::Optimal: return square + 3 * std::size_t(c.n + 1);
    case StepKind::Prices: return 2 * std::size_t(c.n);
    case StepKind::Covering: {
      const CoveringStep& step = CoveringOf(c, ref);
      return (step.exchanges.empty() ? 0 : 2 * square) + (step.adjusted ? 2 * square : 0) + std::size_t(c.n);
    }
  }
  return 0;
}

// "Pasos 5 a 47: 43 pasos de cobertura y ajuste más, de la misma forma (3 ceros
// marcados y 3 líneas de cobertura), ..." for the coverings an export leaves out.
std::string FoldSummary(const Context& c, StepRange left) {
  // The range includes both ends and must hold covering steps of a single solve, as the runs made
  // in BuildAssignmentSteps do. The prefix and the step numbers are taken from its ends.
  const StepRef& first = c.steps[std::size_t(left.first)];
  const StepRef& last = c.steps[std::size_t(left.last)];
  const int count = left.last - left.first + 1;
  // fewest starts at n because no step can have more stars than rows, so the first step already
  // sets it.
  int fewest = c.n, most = 0, exchanges = 0;
  bool oneShape = true;
  for (int k = left.first; k <= left.last; ++k) {
    const StepRef& ref = c.steps[std::size_t(k)];
    const CoveringStep& step = CoveringOf(c, ref);
    fewest = std::min(fewest, step.marks.count());
    most = std::max(most, step.marks.count());
    exchanges += int(!step.exchanges.empty());
    // Each step is compared with the first one. When they all agree, the text can give one number
    // of zeros and of lines; otherwise it gives the range of marked zeros.
    oneShape = oneShape && ShapeOf(c, ref) == ShapeOf(c, first);
  }
  const bool one = count == 1;
  std::string text = SolvePrefix(first) + (one ? "Paso " : "Pasos ") + std::to_string(first.covering + 1);
  if (!one) text += " a " + std::to_string(last.covering + 1);
  text += one ? ": un paso más de cobertura" : ": " + std::to_string(count) + " pasos más de cobertura";
  if (oneShape) {
    const CoveringShape shape = ShapeOf(c, first);
    text += " con " + Plural(std::size_t(shape.stars), "cero marcado", "ceros marcados") + " y " +
            Plural(std::size_t(shape.lines), "línea", "líneas") + " de cobertura";
  } else {
    text += " con " +
            (fewest == most ? std::to_string(most) : "de " + std::to_string(fewest) + " a " + std::to_string(most)) +
            " ceros marcados";
  }
  if (exchanges > 0) text += " (" + std::to_string(exchanges) + " con intercambios)";
  return text + (one ? ", que aquí no se muestra para que el documento no sea demasiado largo. La ventana de pasos "
                       "lo muestra."
                     : ", que aquí no se muestran para que el documento no sea demasiado largo. La ventana de pasos "
                       "muestra cada uno.");
}

}  // namespace

// Makes the context once and shares it with the document. Titles, runs and weights are worked out
// now, while bodies and summaries wait until they are asked for.
StepsDocument BuildAssignmentSteps(const AssignmentProblem& problem, const AssignmentLabels& labels) {
  std::shared_ptr<Context> c = MakeContext(problem, labels);
  std::vector<std::string> titles;
  titles.reserve(c->steps.size());
  for (const StepRef& ref : c->steps) titles.push_back(Title(*c, ref));
  std::vector<StepRange> runs;
  std::vector<std::size_t> weights;
  // Holds the shape of the latest covering step. Its first, default value is not compared with
  // anything, because runs is still empty then.
  CoveringShape previous;
  for (int k = 0; k < int(c->steps.size()); ++k) {
    const StepRef& ref = c->steps[std::size_t(k)];
    // Every step gets a weight, before the test that skips the others, so that weights and steps
    // share the same index.
    weights.push_back(WeightOf(*c, ref));
    if (ref.kind != StepKind::Covering) continue;
    const CoveringShape shape = ShapeOf(*c, ref);
    // A run goes on with the step right after it, of the same shape.
    if (!runs.empty() && runs.back().last == k - 1 && shape == previous)
      runs.back().last = k;
    else
      runs.push_back({k, k});
    previous = shape;
  }
  // Each lambda holds a share of the context, which keeps it alive as long as the document can
  // still build a step or a summary.
  StepsDocument document("Método húngaro", std::move(titles), [c](int k) { return BuildStep(*c, k); });
  document.setFolding(std::move(runs), std::move(weights), [c](StepRange left) { return FoldSummary(*c, left); });
  return document;
}

std::optional<StepAssignment> AssignmentAtStep(const AssignmentProblem& problem, const AssignmentLabels& labels,
                                               int step) {
  // Solves the whole problem again at each call, since nothing is kept between calls. The step
  // number means the same as in the document, because both lists come from MakeContext.
  const std::shared_ptr<Context> c = MakeContext(problem, labels);
  // A step outside the list gives no value. That differs from a valid step without marks, which
  // gives a title and empty lists.
  if (step < 0 || step >= int(c->steps.size())) return std::nullopt;
  const StepRef& ref = c->steps[std::size_t(step)];
  StepAssignment a;
  a.title = Title(*c, ref);
  switch (ref.kind) {
    // No zeros are marked during these steps, so the lists stay empty.
    case StepKind::Costs:
    case StepKind::RowReduction:
    case StepKind::ColumnReduction: break;
    case StepKind::Covering: {
      const CoveringStep& s = c->solves[std::size_t(ref.solve)].trace->steps[std::size_t(ref.covering)];
      // After an exchange the completed marks are shown, as in the step's last table, and the
      // cells of the paths are listed separately.
      a.starred = Starred(s.exchanges.empty() ? s.marks : s.completed);
      for (const ExchangePath& path : s.exchanges) a.onPath.insert(a.onPath.end(), path.begin(), path.end());
      break;
    }
    // This step looks back at the first solve's assignment, the one with the forbidden pair, while
    // the closing steps below use the last solve.
    case StepKind::SecondSolve: a.starred = Starred(c->solves[0].trace->finalStars); break;
    case StepKind::Optimal:
    case StepKind::Prices:
    case StepKind::Infeasible: a.starred = Starred(c->solves.back().trace->finalStars); break;
  }
  return a;
}

}  // namespace nodra::assignment
