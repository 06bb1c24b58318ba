#pragma once
// The rules that build a first basic solution of a balanced transportation problem,
// one allocation at a time, as a student follows them by hand: each allocation gives
// a route of the rows and columns not yet crossed out as much as its row and column
// still allow, then crosses out the line that ran out (when both ran out, the row; the
// column stays open with 0 left, so that the m + n - 1 routes always join every row
// and column).
//
//   north-west corner  the first open row and the first open column
//   least cost         the open route of least working cost (ties: lowest row, then column)
//   Vogel              for each open line its penalty, the difference of its two least
//                      costs among open routes (one open route: that cost); the line of
//                      largest penalty (ties: the smaller least cost, rows before columns,
//                      lowest index) gets its least-cost route (ties: lowest index)
//   Russell            ū_i the largest cost of open row i, v̄_j of open column j; the open
//                      route of most negative Δ = c − ū − v̄ (ties: lowest row, then column)
//
// Amounts and costs are exact (whole numbers of a common unit), so ties are ties.
//
//   std::vector<StartAllocation> a = RunStartRule(StartRule::Vogel, G, supply, demand, m, n);
//   for (const StartAllocation& s : a) ...   // s.cell gets s.amount, then s.rowStruck or s.columnStruck
//
// Running time: m + n - 1 allocations, each O(m n) (the penalties or Δ of the open routes).
#include <cstdint>
#include <vector>

#include "transport/exact_numbers.h"
#include "transport/transport_trace.h"
#include "workspace/matrix.h"

namespace nodra::transport {

enum class StartRule { NorthWestCorner, LeastCost, Vogel, Russell };

struct StartAllocation {
  Route cell{0, 0};
  Int128 amount = 0;
  bool rowStruck = false;     // the row ran out and is crossed out
  bool columnStruck = false;  // the column (both only at the last route)
};

// The open rows and columns and what each still has, between two allocations.
struct StartState {
  int m = 0, n = 0;
  std::vector<std::uint8_t> rowOpen, columnOpen;  // [1..m], [1..n]
  std::vector<Int128> supplyLeft, demandLeft;     // [1..m], [1..n]
  int openRows = 0, openColumns = 0;

  StartState(const std::vector<Int128>& supply, const std::vector<Int128>& demand, int rows, int columns);
  bool done() const { return openRows == 0; }
  bool open(int i, int j) const { return rowOpen[std::size_t(i)] && columnOpen[std::size_t(j)]; }
  // Gives `cell` what it can and crosses out the line that ran out, by the rule above.
  StartAllocation allocate(Route cell);
  void apply(const StartAllocation& a);
};

// The state after the first `count` allocations.
StartState StateAfter(const std::vector<Int128>& supply, const std::vector<Int128>& demand, int m, int n,
                      const std::vector<StartAllocation>& allocations, int count);

// A line's Vogel penalty among the open routes.
struct LinePenalty {
  bool open = false;
  ExactCost penalty;
  ExactCost least;  // its least cost
  int leastAt = 0;  // where (a column for a row, a row for a column), the lowest among equals
};
struct VogelChoice {
  std::vector<LinePenalty> rows, columns;  // [1..m], [1..n]
  bool row = true;                         // the chosen line is a row
  int line = 0;                            // its index
  Route cell{0, 0};                        // its least-cost route
};
VogelChoice VogelOf(const StartState& s, const Matrix<ExactCost>& G);

struct RussellChoice {
  std::vector<ExactCost> rowLargest, columnLargest;  // ū [1..m], v̄ [1..n], of the open lines
  Matrix<ExactCost> delta;                           // Δ of the open routes
  Route cell{0, 0};                                  // the most negative Δ
};
RussellChoice RussellOf(const StartState& s, const Matrix<ExactCost>& G);

Route LeastCostOf(const StartState& s, const Matrix<ExactCost>& G);
Route NorthWestOf(const StartState& s);

// The route the rule takes next in state `s` (not done).
Route NextRoute(StartRule rule, const StartState& s, const Matrix<ExactCost>& G);

// The whole start: m + n - 1 allocations.
std::vector<StartAllocation> RunStartRule(StartRule rule, const Matrix<ExactCost>& G, const std::vector<Int128>& supply,
                                          const std::vector<Int128>& demand, int m, int n);

}  // namespace nodra::transport
