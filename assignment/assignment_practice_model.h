#pragma once
// What the practice of the Hungarian method knows and records: the problem in whole
// units of its costs (Model, fixed for a practice) and what the student has done so
// far (History: per solve the reductions and every covering step with the student's
// marks, lines, smallest element and adjustment). The steps of a practice are built
// from them, as the steps window shows them, with the student's own choices.
//
//   StepsDocument doc = practice::BuildPracticeSteps(model, history);
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assignment/assignment_input.h"
#include "assignment/dual_prices.h"
#include "assignment/practice_zeros.h"
#include "workspace/answer_scanner.h"
#include "workspace/steps_document.h"

namespace nodra::assignment::practice {

struct Model {
  AssignmentProblem problem;
  int n = 0, servers = 0, tasks = 0;
  bool maximise = false;
  bool workingDiffers = false;                     // the method works on other numbers than the typed ones
  std::vector<std::string> rowNames, columnNames;  // indices 1..n
  LabelSet rowSet, columnSet;
  TypedCosts typed;
  UnitMatrix firstCosts;   // the working costs in units
  UnitMatrix secondCosts;  // with the dominating penalty, when a pair is forbidden
  Step costsStep;          // the steps' own first step

  bool dummyRow(int i) const { return i > servers; }
  bool dummyColumn(int j) const { return j > tasks; }
  bool forbidden(int i, int j) const { return !typed.allowed(i, j); }
  // A count of units as its decimal.
  std::string num(std::int64_t units) const { return typed.decimal(BigInteger(units)); }
  std::string cell(int i, int j) const;
  // The marked zeros as cells, "(A, B), (C, D) y (E, F)".
  std::string cellList(const Stars& stars) const;
  // "filas A y B; columna C".
  std::string linesText(const CoverLines& lines) const;
  // The assignment's pairs without a dummy line, as cells.
  std::vector<std::pair<int, int>> realPairs(const std::vector<int>& taskOf) const;
  std::string pairList(const std::vector<int>& taskOf) const;
  // The method's answer naming cells (row, column from 1) or lines: by the labels,
  // or, where the labels do not read back as those cells (a label "y", one that looks
  // like another line), by the lines' numbers ("fila 3", or "F3" where a label "3"
  // takes "fila 3").
  std::string cellsAnswer(const std::vector<std::pair<int, int>>& cells) const;
  std::string linesAnswer(const CoverLines& lines) const;
  // The total of taskOf in the typed costs (benefits), in units.
  BigInteger total(const std::vector<int>& taskOf) const;
  // Why no assignment avoids the forbidden pairs.
  std::string blockingText() const;
};

struct Covering {
  Stars marks;                          // as marked
  std::vector<ExchangePath> exchanges;  // then made
  Stars completed;                      // the marks after them
  bool linesKnown = false;
  CoverLines lines;
  bool hKnown = false;
  std::int64_t h = 0;
  bool adjusted = false;
};

struct SolveRecord {
  UnitMatrix costs;                                   // the matrix the solve starts from
  std::vector<std::int64_t> rowMinima, columnMinima;  // empty until answered
  std::vector<Covering> coverings;                    // the last one's completed marks may fill every line
};

struct History {
  std::vector<SolveRecord> solves;
  std::vector<int> chosen;  // the assignment the student gave
  bool finished = false;
  bool infeasible = false;
};

// "Paso 2: cobertura y ajuste" and the like, for covering k (from 0) of a solve.
std::string CoveringTitle(int solve, int k, const Covering& covering, int n);

StepsDocument BuildPracticeSteps(const std::shared_ptr<const Model>& model, const History& history);

}  // namespace nodra::assignment::practice
