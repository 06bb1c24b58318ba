/*
 * Writes the text report of an assignment window and compares it with the expected export. The
 * writer gets the comment lines, the objective, two grids read through callbacks and the value
 * text, all as the window shows them. One test fills the solution grid from a real solve; the
 * others fill it by hand with contents that no longer match the costs, to show that the writer
 * copies and does not compute.
 */
#include "assignment/assignment_export.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "assignment/assignment_instances.h"
#include "assignment/assignment_report.h"
#include "assignment/assignment_solver.h"
#include "assignment/three_by_three_export.h"

namespace nodra::assignment {
namespace {

// The comment memo of a new assignment window: 30 lines, 4 and 13..29 empty.
std::vector<std::string> DefaultComment() {
  std::vector<std::string> lines(30);
  // The blanks at the ends of these lines count, because the whole export is compared character
  // for character.
  lines[0] = "El problema de Asignación consiste en ";
  lines[1] = "asignar tareas a servidores con un ";
  lines[2] = "costo mínimo o con un beneficio ";
  lines[3] = "máximo.";
  lines[5] = "Como cada servidor puede trabajar ";
  lines[6] = "sólo en una tarea y cada tarea ";
  lines[7] = "requiere de un solo servidor, si hay ";
  lines[8] = "más tareas que servidores, quedará ";
  lines[9] = "una tarea sin realizar.";
  lines[10] = "Si, en cambio, hay más servidores ";
  lines[11] = "que tareas, quedará un servidor sin ";
  lines[12] = "asignar.";
  return lines;
}

TEST(AssignmentExport, WritesTheThreeByThreeExampleAfterCalculate) {
  const testing::CostTable costs = testing::ParseTable("4,1,3/2,0,5/3,2,2");
  const AssignmentResult out = SolveAssignment(ReadAssignment(3, 3, Objective::Minimize, costs.cellText()).problem);
  // Stops at once if the solve fails, as the comparison below would then only report a long
  // difference in text.
  ASSERT_EQ(out.status, AssignmentStatus::Optimal);
  const AssignmentView view = PresentAssignment(out, ReadAssignmentLabels(3, 3, costs.cellText()));
  // Keyed by column and then row, the order in which the report asks for cells.
  std::map<std::pair<int, int>, std::string> solution;
  for (const SolutionCell& cell : view.cells) solution[{cell.col, cell.row}] = cell.text;

  TextReport report;
  WriteAssignmentReport(report, {DefaultComment(),
                                 Objective::Minimize,
                                 {4, 4, [&](int col, int row) { return costs.cell(col, row); }},
                                 {4, 4,
                                  [&](int col, int row) {
                                    // Indexing the map gives an empty text for a cell that was
                                    // never filled, such as the corner, so the map need not list
                                    // the blanks.
                                    return solution[{col, row}];
                                  }},
                                 view.valueText});
  const std::string expected = assignment::testing::kThreeByThreeExport;
  EXPECT_EQ(report.text(), expected);
  EXPECT_EQ(report.bytes().substr(0, 24), "Problema de Asignaci\xF3n\r\n");
}

TEST(AssignmentExport, WritesWhatTheWindowShowsWithoutComputing) {
  // A maximising window whose solution grid was never filled, with an edited label
  // and a cell that is not "1" exactly.
  const testing::CostTable costs = testing::ParseTable("5,9/7,3");
  // The " 1" at (1,1) must not count as an assignment, while the "1" at (2,2) must. The labels of
  // that second pair, (0,2) and (2,0), are left out on purpose.
  std::map<std::pair<int, int>, std::string> solution{{{1, 0}, "A"}, {{0, 1}, "S"}, {{1, 1}, " 1"}, {{2, 2}, "1"}};
  TextReport report;
  WriteAssignmentReport(report, {{"Solo"},
                                 Objective::Maximize,
                                 {3, 3, [&](int col, int row) { return costs.cell(col, row); }},
                                 {3, 3,
                                  [&](int col, int row) {
                                    return solution[{col, row}];
                                  }},
                                 ""});
  const std::string text = report.text();
  EXPECT_NE(text.find("\r\nSolo\r\n\r\nObjetivo: Maximización\r\n"), std::string::npos) << text;
  // The solution grid is copied as it stands, with a tab between cells even where they are empty
  // and with the blank of " 1" kept.
  EXPECT_NE(text.find("Solución:\r\n\tA\t\r\nS\t 1\t\r\n\t\t1\r\n"), std::string::npos) << text;
  // One pair is listed, and its line is a lone tab because both labels are empty in the solution
  // grid. They are not taken from the cost grid, which has them. The empty value text is written
  // as it is too.
  EXPECT_NE(text.find("son:\r\n\t\r\n\r\nValor: \r\n\r\n"), std::string::npos) << text;
}

// The minimum of "5,9/7,3" is 5 + 3 = 8. The report must keep that value and those pairs next to
// the new objective and the new cost, although the listed pairs now add up to 8 + 3 = 11.
TEST(AssignmentExport, AnObjectiveChosenAndACostTypedAfterTheCalculation) {
  // The window after solving "5,9/7,3" at minimum, then Maximizar chosen, the first
  // cost typed again as 8 and the comment replaced.
  const testing::CostTable costs = testing::ParseTable("8,9/7,3");
  // The cells holding "1" are (1,1) and (2,2), which become the two lines Serv 1 with Tarea 1 and
  // Serv 2 with Tarea 2.
  std::map<std::pair<int, int>, std::string> solution{{{1, 0}, "Tarea 1"}, {{2, 0}, "Tarea 2"}, {{0, 1}, "Serv 1"},
                                                      {{0, 2}, "Serv 2"},  {{1, 1}, "1"},       {{2, 1}, "0"},
                                                      {{1, 2}, "0"},       {{2, 2}, "1"}};
  TextReport report;
  WriteAssignmentReport(report, {{"Una línea"},
                                 Objective::Maximize,
                                 {3, 3, [&](int col, int row) { return costs.cell(col, row); }},
                                 {3, 3,
                                  [&](int col, int row) {
                                    return solution[{col, row}];
                                  }},
                                 "       8"});
  // The value text brings seven blanks of padding, and one more separates it from "Valor:", so
  // eight stand before the 8.
  const std::string expected =
      "Problema de Asignación\r\n\r\n"
      "Una línea\r\n\r\n"
      "Objetivo: Maximización\r\n\r\n"
      "Matriz de datos:\r\n\tTarea 1\tTarea 2\r\nServ 1\t8\t9\r\nServ 2\t7\t3\r\n\r\n"
      "Solución:\r\n\tTarea 1\tTarea 2\r\nServ 1\t1\t0\r\nServ 2\t0\t1\r\n\r\n"
      "Las asignaciones óptimas son:\r\nServ 1\tTarea 1\r\nServ 2\tTarea 2\r\n\r\n"
      "Valor:        8\r\n\r\n";
  EXPECT_EQ(report.text(), expected);
}

}  // namespace
}  // namespace nodra::assignment
