/*
 * Builds a starting plan by repeating two moves: a rule picks an open route, then StartState gives
 * it the lesser of what its row and column have left and closes one of the two lines, or both at
 * the last route. RunStartRule drives this loop. The choosing functions only read the state, so
 * they work equally on one rebuilt by StateAfter. Lines count from 1, slot 0 is kept closed, and
 * {0, 0} stands for no route.
 */
#include "transport/start_rules.h"

#include <algorithm>

namespace nodra::transport {

// supply and demand must hold at least rows + 1 and columns + 1 entries, since slot 0 is copied
// too.
StartState::StartState(const std::vector<Int128>& supply, const std::vector<Int128>& demand, int rows, int columns)
    : m(rows),
      n(columns),
      rowOpen(std::size_t(rows + 1), 1),
      columnOpen(std::size_t(columns + 1), 1),
      supplyLeft(supply.begin(), supply.begin() + rows + 1),
      demandLeft(demand.begin(), demand.begin() + columns + 1),
      openRows(rows),
      openColumns(columns) {
  rowOpen[0] = columnOpen[0] = 0;
}

StartAllocation StartState::allocate(Route cell) {
  const auto [i, j] = cell;
  StartAllocation a{cell, std::min(supplyLeft[std::size_t(i)], demandLeft[std::size_t(j)])};
  // The amount is the lesser of the two, so at least one of these is true.
  const bool rowOut = supplyLeft[std::size_t(i)] == a.amount, columnOut = demandLeft[std::size_t(j)] == a.amount;
  // Striking one line leaves the other open with 0, and it later takes an allocation of 0, which
  // keeps the count at m + n - 1. With supplies 5, 5 and demands 5, 5, the corner gives 5 at (1,
  // 1), 0 at (2, 1) and 5 at (2, 2): three for a 2 by 2 problem.
  if (rowOut && columnOut) {
    // Both ran out: the row goes, unless it is the last open row (then the column, and
    // at the last route both).
    a.rowStruck = openRows > 1 || openColumns == 1;
    a.columnStruck = openRows == 1;
  } else {
    a.rowStruck = rowOut;
    a.columnStruck = !rowOut;
  }
  apply(a);
  return a;
}

// Follows the struck flags stored in the allocation rather than deciding again, so a replay closes
// the same lines as the first run.
void StartState::apply(const StartAllocation& a) {
  const auto [i, j] = a.cell;
  supplyLeft[std::size_t(i)] -= a.amount;
  demandLeft[std::size_t(j)] -= a.amount;
  // The comma keeps both changes under the if, so the flag and the count of open lines stay in
  // step.
  if (a.rowStruck) rowOpen[std::size_t(i)] = 0, --openRows;
  if (a.columnStruck) columnOpen[std::size_t(j)] = 0, --openColumns;
}

StartState StateAfter(const std::vector<Int128>& supply, const std::vector<Int128>& demand, int m, int n,
                      const std::vector<StartAllocation>& allocations, int count) {
  StartState s(supply, demand, m, n);
  // A count beyond the list replays all of it.
  for (int k = 0; k < count && k < int(allocations.size()); ++k) s.apply(allocations[std::size_t(k)]);
  return s;
}

namespace {

// The least and second least cost of a line over its open routes, with where the
// least is (the first among equals).
struct TwoLeast {
  int count = 0;
  ExactCost least, second;
  int leastAt = 0;
  void add(const ExactCost& c, int at) {
    // Costs 4, 2, 2 end with least 2 at the second place and second 2, a penalty of 0: the strict
    // comparison keeps the first of equals, and the repeat still counts as second.
    if (count == 0 || c < least) {
      if (count > 0) second = least;
      least = c, leastAt = at;
    } else if (count == 1 || c < second) {
      second = c;
    }
    ++count;
  }
  LinePenalty penalty() const {
    if (count == 0) return {};
    // A line with one open route has no second cost, so its least cost serves as the penalty.
    return {true, count == 1 ? least : second - least, least, leastAt};
  }
};

}  // namespace

VogelChoice VogelOf(const StartState& s, const Matrix<ExactCost>& G) {
  VogelChoice v;
  v.rows.assign(std::size_t(s.m + 1), {});
  v.columns.assign(std::size_t(s.n + 1), {});
  // Filled in the same pass as the rows, so each open route is visited once.
  std::vector<TwoLeast> columns(std::size_t(s.n + 1));
  for (int i = 1; i <= s.m; ++i) {
    if (!s.rowOpen[std::size_t(i)]) continue;
    TwoLeast row;
    for (int j = 1; j <= s.n; ++j) {
      if (!s.columnOpen[std::size_t(j)]) continue;
      row.add(G(i, j), j);
      columns[std::size_t(j)].add(G(i, j), i);
    }
    v.rows[std::size_t(i)] = row.penalty();
  }
  for (int j = 1; j <= s.n; ++j)
    if (s.columnOpen[std::size_t(j)]) v.columns[std::size_t(j)] = columns[std::size_t(j)].penalty();
  // Rows first, each in order: a later line wins only with a larger penalty or an
  // equal one and a smaller least cost.
  const LinePenalty* best = nullptr;
  auto consider = [&](const LinePenalty& line, bool row, int index) {
    if (!line.open) return;
    if (best && !(line.penalty > best->penalty || (line.penalty == best->penalty && line.least < best->least))) return;
    // best points into v.rows or v.columns, which must not be resized from here on.
    best = &line, v.row = row, v.line = index;
  };
  for (int i = 1; i <= s.m; ++i) consider(v.rows[std::size_t(i)], true, i);
  for (int j = 1; j <= s.n; ++j) consider(v.columns[std::size_t(j)], false, j);
  // leastAt is a column when the line is a row, and a row when it is a column.
  if (best) v.cell = v.row ? Route{v.line, best->leastAt} : Route{best->leastAt, v.line};
  return v;
}

RussellChoice RussellOf(const StartState& s, const Matrix<ExactCost>& G) {
  RussellChoice r;
  r.rowLargest.assign(std::size_t(s.m + 1), {});
  r.columnLargest.assign(std::size_t(s.n + 1), {});
  // Without these flags the first real cost would be compared with the default one in the array,
  // which could win over it.
  std::vector<std::uint8_t> seenRow(std::size_t(s.m + 1)), seenColumn(std::size_t(s.n + 1));
  for (int i = 1; i <= s.m; ++i)
    for (int j = 1; j <= s.n; ++j) {
      if (!s.open(i, j)) continue;
      ExactCost& u = r.rowLargest[std::size_t(i)];
      ExactCost& v = r.columnLargest[std::size_t(j)];
      if (!seenRow[std::size_t(i)] || G(i, j) > u) u = G(i, j), seenRow[std::size_t(i)] = 1;
      if (!seenColumn[std::size_t(j)] || G(i, j) > v) v = G(i, j), seenColumn[std::size_t(j)] = 1;
    }
  r.delta = Matrix<ExactCost>(s.m + 1, s.n + 1);
  bool any = false;
  for (int i = 1; i <= s.m; ++i)
    for (int j = 1; j <= s.n; ++j) {
      if (!s.open(i, j)) continue;
      // Needs the finished largest costs, hence a second pass. A cost of 3 with row largest 8 and
      // column largest 9 gives -14; the lowest value is chosen, the first by rows among equals.
      const ExactCost d = G(i, j) - r.rowLargest[std::size_t(i)] - r.columnLargest[std::size_t(j)];
      r.delta(i, j) = d;
      if (!any || d < r.delta(r.cell.first, r.cell.second)) r.cell = {i, j}, any = true;
    }
  return r;
}

Route LeastCostOf(const StartState& s, const Matrix<ExactCost>& G) {
  // A first of 0 means nothing is chosen yet, and is tested before G is read at best.
  Route best{0, 0};
  for (int i = 1; i <= s.m; ++i)
    for (int j = 1; j <= s.n; ++j)
      if (s.open(i, j) && (best.first == 0 || G(i, j) < G(best.first, best.second))) best = {i, j};
  return best;
}

Route NorthWestOf(const StartState& s) {
  Route r{0, 0};
  for (int i = 1; i <= s.m && !r.first; ++i)
    if (s.rowOpen[std::size_t(i)]) r.first = i;
  for (int j = 1; j <= s.n && !r.second; ++j)
    if (s.columnOpen[std::size_t(j)]) r.second = j;
  return r;
}

Route NextRoute(StartRule rule, const StartState& s, const Matrix<ExactCost>& G) {
  switch (rule) {
    case StartRule::NorthWestCorner: return NorthWestOf(s);
    case StartRule::LeastCost: return LeastCostOf(s, G);
    case StartRule::Vogel: return VogelOf(s, G).cell;
    case StartRule::Russell: return RussellOf(s, G).cell;
  }
  // A rule with no case above falls back to the corner.
  return NorthWestOf(s);
}

std::vector<StartAllocation> RunStartRule(StartRule rule, const Matrix<ExactCost>& G, const std::vector<Int128>& supply,
                                          const std::vector<Int128>& demand, int m, int n) {
  std::vector<StartAllocation> allocations;
  // The max keeps an empty problem's -1 from becoming a huge unsigned size.
  allocations.reserve(std::size_t(std::max(m + n - 1, 0)));
  // The loop ends because each allocation closes at least one line. Open columns are tested too,
  // so a rule is not asked for a route when none is left.
  StartState s(supply, demand, m, n);
  while (!s.done() && s.openColumns > 0) allocations.push_back(s.allocate(NextRoute(rule, s, G)));
  return allocations;
}

}  // namespace nodra::transport
