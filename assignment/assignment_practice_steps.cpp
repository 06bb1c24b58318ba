// The steps a practice of the Hungarian method has reached, in the form of the
// assignment's steps, with the student's own marks, lines and adjustments.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assignment/assignment_practice_model.h"
#include "workspace/name_list.h"

namespace nodra::assignment::practice {

namespace {

// Entries lists steps by kind, and Build and Title each switch on it. A new kind needs a case in
// both, or it falls through to their last line and gets an empty step and an empty title.
enum class Kind { Costs, RowReduction, ColumnReduction, Covering, SecondSolve, Optimal, Prices, Infeasible };

// Both numbers count from 0: solve 1 is the second solve, and covering is an index into that
// solve's coverings. Kinds that belong to no single solve, such as Optimal or Prices, leave them
// at 0 and Build does not read them.
struct Entry {
  Kind kind;
  int solve = 0;
  int covering = 0;
};

// Holds its own copy of the history, because a step's body is built long after its title. The
// titles, the list of entries and the bodies then all describe the same moment of the practice,
// while the model is shared and not copied.
struct Snapshot {
  std::shared_ptr<const Model> model;
  History history;
};

std::string Plural(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

CellRole BaseRole(const Model& m, int i, int j) {
  // Forbidden is tested before dummy, so a cell that is both is drawn as forbidden.
  if (m.forbidden(i, j)) return CellRole::Forbidden;
  if (m.dummyRow(i) || m.dummyColumn(j)) return CellRole::Dummy;
  return CellRole::None;
}

// Row 0 and column 0 are headings, so rows[i][j] of the result is element (i, j) of the square
// with the usual indices from 1. With n = 2 the table has 3 rows of 3 cells. ReductionStep and
// CoveringStepBody count on this layout when they add cells or recolour headings.
template <class Role>
StepTable SquareTable(const Model& m, std::string caption, const UnitMatrix& values, Role role) {
  StepTable t;
  t.caption = std::move(caption);
  std::vector<StepCell> head{{"", CellRole::Heading}};
  for (int j = 1; j <= m.n; ++j) head.push_back({m.columnNames[std::size_t(j)], CellRole::Heading});
  t.rows.push_back(std::move(head));
  for (int i = 1; i <= m.n; ++i) {
    std::vector<StepCell> row{{m.rowNames[std::size_t(i)], CellRole::Heading}};
    for (int j = 1; j <= m.n; ++j) row.push_back({m.num(values(i, j)), role(i, j)});
    t.rows.push_back(std::move(row));
  }
  return t;
}

StepTable PlainTable(const Model& m, std::string caption, const UnitMatrix& values) {
  return SquareTable(m, std::move(caption), values, [&](int i, int j) { return BaseRole(m, i, j); });
}

// Marked zeros starred, every other zero crossed.
StepTable MarksTable(const Model& m, std::string caption, const UnitMatrix& values, const Stars& stars) {
  return SquareTable(m, std::move(caption), values, [&](int i, int j) {
    // The star must be tested first: a starred zero is also an element equal to 0, and the next
    // line would draw it as crossed.
    if (stars[std::size_t(i)] == j) return CellRole::Starred;
    return values(i, j) == 0 ? CellRole::Crossed : BaseRole(m, i, j);
  });
}

// The solve's matrix after its reductions (rows only, or both) and the adjustments
// of its first `coverings` covering steps.
UnitMatrix MatrixAt(const Model& m, const SolveRecord& s, int coverings, bool rowsOnly = false) {
  // Works on a copy, so the recorded costs stay as they were and each call replays the solve from
  // its start. A cost of 7 in a row with minimum 3 and a column with minimum 1 becomes 4 with
  // rowsOnly, and 3 without it.
  UnitMatrix w = s.costs;
  for (int i = 1; i <= m.n; ++i)
    for (int j = 1; j <= m.n; ++j) {
      w(i, j) -= s.rowMinima[std::size_t(i)];
      // With rowsOnly the column minima are not touched. They may still be empty at that point,
      // since Entries lists the row reduction as soon as the row minima are there.
      if (!rowsOnly) w(i, j) -= s.columnMinima[std::size_t(j)];
    }
  // Passing k gives the matrix that covering step k starts from, and k + 1 the one it leaves
  // behind. A step whose adjustment is not done yet changes nothing, so counting it does no harm.
  for (int k = 0; k < coverings && !rowsOnly; ++k) {
    const Covering& c = s.coverings[std::size_t(k)];
    if (c.adjusted) AdjustByLines(m.n, w, c.lines, c.h);
  }
  return w;
}

std::string Prefix(int solve) { return solve == 1 ? "Segunda resolución: " : ""; }

// Serves both reductions: the flag picks the texts, the matrix asked of MatrixAt and the place of
// the subtracted amounts. The title has to stay equal to the one Title gives for the same entry.
Step ReductionStep(const Model& m, const SolveRecord& s, int solve, bool rows) {
  Step step;
  step.title = Prefix(solve) + (rows ? "Reducción de filas" : "Reducción de columnas");
  step.blocks.push_back(StepBlock::Sentence(
      rows ? "A cada fila se le resta su menor elemento; la cantidad restada está al lado de la fila."
           : "A cada columna se le resta su menor elemento; la cantidad restada está debajo de la columna. "
             "Ahora cada fila y cada columna tiene al menos un cero."));
  StepTable t = PlainTable(m, rows ? "Matriz después de reducir las filas" : "Matriz después de reducir las columnas",
                           MatrixAt(m, s, 0, rows));
  if (rows) {
    // The heading row gets an extra cell too, so that the amounts form a full column at the right
    // of the table, after the n elements of each row.
    t.rows[0].push_back({"Restado", CellRole::Heading});
    for (int i = 1; i <= m.n; ++i)
      t.rows[std::size_t(i)].push_back({m.num(s.rowMinima[std::size_t(i)]), CellRole::Highlight});
  } else {
    // The amounts go into one more row under the square, with its heading in column 0, so that
    // each amount stands below its own column.
    std::vector<StepCell> below{{"Restado", CellRole::Heading}};
    for (int j = 1; j <= m.n; ++j) below.push_back({m.num(s.columnMinima[std::size_t(j)]), CellRole::Highlight});
    t.rows.push_back(std::move(below));
  }
  step.blocks.push_back(StepBlock::Of(std::move(t)));
  return step;
}

std::string PathText(const Model& m, const ExchangePath& path) {
  std::string text;
  for (std::size_t k = 0; k < path.size(); ++k) text += (k > 0 ? " → " : "") + m.cell(path[k].first, path[k].second);
  return text;
}

// Writes the step as far as the student has taken it. The record is read in the order of the
// method: marks, exchanges, lines, smallest uncovered element, adjustment. The function returns at
// the first part that is not there yet, so later fields are not read before they have a value.
Step CoveringStepBody(const Model& m, const SolveRecord& s, int solve, int k) {
  const Covering& c = s.coverings[std::size_t(k)];
  // The marks, the lines and h all refer to the matrix before this step's own adjustment, that is,
  // after the k steps before it.
  const UnitMatrix before = MatrixAt(m, s, k);
  Step step;
  step.title = CoveringTitle(solve, k, c, m.n);
  const int marked = StarCount(c.marks);
  step.blocks.push_back(StepBlock::Sentence(
      "Se marcan ceros de a uno, nunca dos en la misma fila o columna, y se tachan los demás ceros de la fila y la "
      "columna de cada cero marcado: quedan " +
      Plural(std::size_t(marked), "cero marcado", "ceros marcados") + " de " + std::to_string(m.n) + "."));
  step.blocks.push_back(StepBlock::Key("Ceros marcados (" + std::to_string(marked) + "): " + m.cellList(c.marks)));
  // The first marks get a table of their own here only when an exchange changes them. Without
  // exchanges one of the tables further down shows them, and this one would be a repetition.
  if (!c.exchanges.empty()) {
    step.blocks.push_back(StepBlock::Of(MarksTable(m, "Ceros marcados y tachados", before, c.marks)));
    step.blocks.push_back(StepBlock::Sentence(
        "Todavía se pueden marcar más ceros: a lo largo de un camino que alterna ceros tachados y marcados, desde una "
        "fila sin cero marcado hasta una columna sin cero marcado, los tachados se marcan y los marcados se tachan."));
    for (std::size_t p = 0; p < c.exchanges.size(); ++p)
      step.blocks.push_back(
          StepBlock::Key("Camino alternante " + std::to_string(p + 1) + ": " + PathText(m, c.exchanges[p])));
    step.blocks.push_back(StepBlock::Key("Ceros marcados después del intercambio (" +
                                         std::to_string(StarCount(c.completed)) + "): " + m.cellList(c.completed)));
  }
  // With n marked zeros, one in each row and column, the assignment is complete. No lines are
  // needed, so the step ends here.
  if (StarCount(c.completed) == m.n) {
    step.blocks.push_back(
        StepBlock::Of(MarksTable(m, "Ceros marcados: uno en cada fila y cada columna", before, c.completed)));
    return step;
  }
  // No lines recorded yet: the step closes with the marks as they stand, after the exchange if
  // there was one.
  if (!c.linesKnown) {
    if (c.exchanges.empty())
      step.blocks.push_back(StepBlock::Of(MarksTable(m, "Ceros marcados y tachados", before, c.marks)));
    else
      step.blocks.push_back(
          StepBlock::Of(MarksTable(m, "Ceros marcados después del intercambio", before, c.completed)));
    return step;
  }
  step.blocks.push_back(
      StepBlock::Key("Líneas de cobertura (" + std::to_string(c.lines.count()) + "): " + m.linesText(c.lines)));
  // The order of the tests decides what a cell shows. Marks come first, so a zero under a line
  // still shows its star or cross; then uncovered elements, then those under two lines or one.
  // With h = 2, an uncovered 2 is drawn as chosen and an uncovered 5 keeps its base role. Until
  // hKnown is set, c.h is not compared.
  StepTable covered = SquareTable(m, "Ceros marcados, tachados y líneas de cobertura", before, [&](int i, int j) {
    if (c.completed[std::size_t(i)] == j) return CellRole::Starred;
    if (before(i, j) == 0) return CellRole::Crossed;
    if (c.lines.uncovered(i, j)) return c.hKnown && before(i, j) == c.h ? CellRole::Chosen : BaseRole(m, i, j);
    return c.lines.coveredTwice(i, j) ? CellRole::CoveredTwice : CellRole::Covered;
  });
  // Zeros keep their own role even under a line, so a line made up of zeros would not show in the
  // body of the table. Colouring its heading makes each covering line visible.
  for (int q = 1; q <= m.n; ++q) {
    if (c.lines.rows[std::size_t(q)] != 0) covered.rows[std::size_t(q)][0].role = CellRole::Covered;
    if (c.lines.columns[std::size_t(q)] != 0) covered.rows[0][std::size_t(q)].role = CellRole::Covered;
  }
  step.blocks.push_back(StepBlock::Of(std::move(covered)));
  if (!c.hKnown) return step;
  step.blocks.push_back(StepBlock::Key("Menor elemento no cubierto: " + m.num(c.h)));
  if (!c.adjusted) return step;
  step.blocks.push_back(StepBlock::Sentence("Se resta " + m.num(c.h) +
                                            " de cada elemento no cubierto y se suma a cada elemento cubierto por dos "
                                            "líneas; los cubiertos por una sola línea no cambian."));
  // Asking for k + 1 coverings includes this step's own adjustment, which MatrixAt applies because
  // c.adjusted was checked above. With h = 2 an uncovered 5 becomes 3 and a zero under two lines
  // becomes 2.
  step.blocks.push_back(StepBlock::Of(PlainTable(m, "Matriz después del ajuste", MatrixAt(m, s, k + 1))));
  return step;
}

// The solve must have at least one covering, since back() on an empty vector is undefined.
// Complete checks this before the optimal and price steps are listed. The reference points into
// the record and lives as long as it does.
const Stars& FinalStars(const SolveRecord& s) { return s.coverings.back().completed; }

UnitMatrix FinalMatrix(const Model& m, const SolveRecord& s) { return MatrixAt(m, s, int(s.coverings.size())); }

Step SecondSolveStep(const Model& m, const History& h) {
  Step step;
  step.title = "Segunda resolución";
  const Stars& stars = FinalStars(h.solves[0]);
  std::vector<std::string> used;
  // Collects the forbidden pairs among the first solve's final marks, the reason why a second
  // solve is needed. Their number also picks the singular or plural wording below.
  for (int i = 1; i <= m.n; ++i)
    if (m.forbidden(i, stars[std::size_t(i)])) used.push_back(m.cell(i, stars[std::size_t(i)]));
  step.blocks.push_back(StepBlock::Sentence(
      "La asignación de los ceros marcados usa " +
      std::string(used.size() == 1 ? "la pareja prohibida " : "las parejas prohibidas ") + JoinNames(used) +
      ": la penalización no bastó para evitarla. Se resuelve otra vez con costos en que una pareja prohibida cuesta "
      "más que cualquier asignación sin ellas."));
  step.blocks.push_back(StepBlock::Of(PlainTable(m, "Matriz de la segunda resolución", h.solves[1].costs)));
  return step;
}

std::string TotalWord(const Model& m) { return m.maximise ? "Beneficio" : "Costo"; }

// The table stars h.chosen, which need not be the set of marked zeros: another assignment with the
// same total is accepted too. A sentence then names the pairs of the marked zeros, so that the
// reader is not puzzled by the difference.
Step OptimalStep(const Model& m, const History& h) {
  Step step;
  step.title = "Asignación óptima";
  const SolveRecord& last = h.solves.back();
  const Stars& stars = FinalStars(last);
  const std::vector<int>& chosen = h.chosen;
  step.blocks.push_back(StepBlock::Of(SquareTable(m, "La asignación elegida", FinalMatrix(m, last), [&](int i, int j) {
    return chosen[std::size_t(i)] == j ? CellRole::Starred : BaseRole(m, i, j);
  })));
  if (m.realPairs(chosen) != m.realPairs(stars))
    step.blocks.push_back(StepBlock::Sentence("Los ceros marcados dan " + m.pairList(stars) +
                                              "; la asignación elegida tiene el mismo total."));
  StepTable t;
  t.rows.push_back({{"Fila", CellRole::Heading}, {"Columna", CellRole::Heading}, {TotalWord(m), CellRole::Heading}});
  bool anyDummy = false;
  for (int i = 1; i <= m.n; ++i) {
    const int j = chosen[std::size_t(i)];
    const bool dummy = m.dummyRow(i) || m.dummyColumn(j);
    anyDummy = anyDummy || dummy;
    // The value comes from the typed costs and not from the final matrix, where the assigned
    // elements have been reduced. It is therefore in the same terms as the total below.
    t.rows.push_back({{m.rowNames[std::size_t(i)], CellRole::Heading},
                      {m.columnNames[std::size_t(j)], dummy ? CellRole::Dummy : CellRole::None},
                      {m.typed.decimal(m.typed.units(i, j)), dummy ? CellRole::Dummy : CellRole::None}});
  }
  step.blocks.push_back(StepBlock::Of(std::move(t)));
  if (anyDummy)
    step.blocks.push_back(StepBlock::Sentence(
        "Una pareja con una fila o una columna ficticia no es una asignación real: esa tarea queda sin hacer o ese "
        "servidor sin tarea."));
  step.blocks.push_back(StepBlock::Key(TotalWord(m) + " total: " + m.typed.decimal(m.total(chosen))));
  return step;
}

Step PricesStep(const Model& m, const History& h) {
  Step step;
  step.title = "Precios duales";
  // The prices are computed from the typed costs and the chosen assignment, not from the student's
  // steps. They are a proof because the assigned pairs add up to the sum of all u and v. For costs
  // 1, 4 / 3, 2, the prices u = 1, 2 and v = 0, 0 stay within every cost and sum to 3, the total
  // of the diagonal.
  const DualPrices prices = ComputeDualPrices(m.typed, m.problem.objective, h.chosen);
  if (!prices.found) {
    step.blocks.push_back(StepBlock::Sentence("No se hallaron precios duales para esta asignación."));
    return step;
  }
  step.blocks.push_back(
      StepBlock::Sentence("Un precio u por fila y uno v por columna prueban que la asignación elegida es óptima:"));
  for (int i = 1; i <= m.n; ++i)
    step.blocks.push_back(
        StepBlock::Key("u[" + m.rowNames[std::size_t(i)] + "] = " + m.typed.decimal(prices.u[std::size_t(i)])));
  for (int j = 1; j <= m.n; ++j)
    step.blocks.push_back(
        StepBlock::Key("v[" + m.columnNames[std::size_t(j)] + "] = " + m.typed.decimal(prices.v[std::size_t(j)])));
  const std::string total = m.typed.decimal(prices.total);
  step.blocks.push_back(StepBlock::Sentence(
      m.maximise ? "En cada pareja permitida u + v ≥ beneficio, y en cada pareja asignada u + v = beneficio. Por eso "
                   "ninguna asignación da más que la suma de todos los u y v, " +
                       total + ", y la asignación elegida da exactamente eso: es óptima."
                 : "En cada pareja permitida u + v ≤ costo, y en cada pareja asignada u + v = costo. Por eso toda "
                   "asignación cuesta al menos la suma de todos los u y v, " +
                       total + ", y la asignación elegida cuesta exactamente eso: es óptima."));
  return step;
}

Step InfeasibleStep(const Model& m, const History& h) {
  Step step;
  step.title = "Problema infactible";
  const SolveRecord& last = h.solves.back();
  step.blocks.push_back(
      StepBlock::Of(MarksTable(m, "Ceros marcados al terminar", FinalMatrix(m, last), FinalStars(last))));
  std::string why = m.blockingText();
  step.blocks.push_back(
      StepBlock::Sentence("La asignación hallada todavía usa una pareja prohibida, y ninguna "
                          "asignación puede evitarlas: " +
                          why + " El problema es infactible."));
  return step;
}

// The empty test must come first, as back() needs an element.
bool Complete(const SolveRecord& s, int n) {
  return !s.coverings.empty() && StarCount(s.coverings.back().completed) == n;
}

// The list mirrors how far the history goes. One finished solve with both reductions and two
// coverings gives seven entries: costs, rows, columns, two coverings, optimal and prices. The
// positions in this list are the step numbers of the document, so the order here is the order the
// reader sees.
std::vector<Entry> Entries(const Model& m, const History& h) {
  std::vector<Entry> entries{{Kind::Costs}};
  for (int s = 0; s < int(h.solves.size()); ++s) {
    const SolveRecord& solve = h.solves[std::size_t(s)];
    if (s == 1) entries.push_back({Kind::SecondSolve, 1});
    // An empty vector of minima means that the reduction has not been done yet, so it gets no
    // step.
    if (!solve.rowMinima.empty()) entries.push_back({Kind::RowReduction, s});
    if (!solve.columnMinima.empty()) entries.push_back({Kind::ColumnReduction, s});
    for (int k = 0; k < int(solve.coverings.size()); ++k) entries.push_back({Kind::Covering, s, k});
  }
  if (h.finished && h.infeasible) entries.push_back({Kind::Infeasible});
  // The order of the conditions matters: the last solve is looked at only once the history is
  // finished, and it must have a full set of marks before the steps that read its final stars are
  // listed.
  if (h.finished && !h.infeasible && Complete(h.solves.back(), m.n)) {
    entries.push_back({Kind::Optimal});
    entries.push_back({Kind::Prices});
  }
  return entries;
}

Step Build(const Snapshot& s, const Entry& e) {
  const Model& m = *s.model;
  const History& h = s.history;
  switch (e.kind) {
    case Kind::Costs: return m.costsStep;
    case Kind::RowReduction:
    case Kind::ColumnReduction:
      return ReductionStep(m, h.solves[std::size_t(e.solve)], e.solve, e.kind == Kind::RowReduction);
    case Kind::Covering: return CoveringStepBody(m, h.solves[std::size_t(e.solve)], e.solve, e.covering);
    case Kind::SecondSolve: return SecondSolveStep(m, h);
    case Kind::Optimal: return OptimalStep(m, h);
    case Kind::Prices: return PricesStep(m, h);
    case Kind::Infeasible: return InfeasibleStep(m, h);
  }
  return {};
}

// Gives the same text as the title that Build puts on the step, without building its tables.
// Change a title in both places, or the list and the open step will disagree.
std::string Title(const Snapshot& s, const Entry& e) {
  switch (e.kind) {
    case Kind::Costs: return s.model->costsStep.title;
    case Kind::RowReduction: return Prefix(e.solve) + "Reducción de filas";
    case Kind::ColumnReduction: return Prefix(e.solve) + "Reducción de columnas";
    case Kind::Covering:
      return CoveringTitle(e.solve, e.covering,
                           s.history.solves[std::size_t(e.solve)].coverings[std::size_t(e.covering)], s.model->n);
    case Kind::SecondSolve: return "Segunda resolución";
    case Kind::Optimal: return "Asignación óptima";
    case Kind::Prices: return "Precios duales";
    case Kind::Infeasible: return "Problema infactible";
  }
  return {};
}

}  // namespace

// The wording depends on the number of completed marks and on whether there were exchanges, not on
// how far the lines or the adjustment have come. Here k counts from 0, so k = 2 in the second
// solve starts with "Segunda resolución: Paso 3".
std::string CoveringTitle(int solve, int k, const Covering& covering, int n) {
  const std::string step = Prefix(solve) + "Paso " + std::to_string(k + 1);
  const bool exchanged = !covering.exchanges.empty();
  if (StarCount(covering.completed) == n)
    return step + (exchanged ? ": intercambio en caminos alternantes" : ": ceros marcados");
  return step + (exchanged ? ": intercambio, cobertura y ajuste" : ": cobertura y ajuste");
}

StepsDocument BuildPracticeSteps(const std::shared_ptr<const Model>& model, const History& history) {
  auto snapshot = std::make_shared<Snapshot>(Snapshot{model, history});
  std::vector<Entry> entries = Entries(*model, history);
  std::vector<std::string> titles;
  titles.reserve(entries.size());
  for (const Entry& e : entries) titles.push_back(Title(*snapshot, e));
  // Titles are made at once, bodies only when asked for. The lambda keeps its own entries and a
  // share of the snapshot, so the document can outlive this call. at() throws for a step number
  // outside the list.
  return StepsDocument("Método húngaro", std::move(titles),
                       [snapshot, entries](int k) { return Build(*snapshot, entries.at(std::size_t(k))); });
}

}  // namespace nodra::assignment::practice
