// The assignment problem as an exercise: the costs as typed, and the key's answer:
// the value the window shows and the pairs assigned, with the cost of each.
#include "assignment/assignment_document.h"

namespace nodra {

namespace {

// Strips spaces at both ends and no other white space; a text of spaces alone gives an empty one.
// For "  12 " the first and last positions are 2 and 3, so two characters are kept.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string NameOr(const std::string& label, const std::string& fallback) { return label.empty() ? fallback : label; }

}  // namespace

void AssignmentDocument::chooseObjective(Objective objective) {
  // The two choices are set as a pair, so that one is on and the other off.
  setChoice(0, objective == Objective::Minimize ? 1 : 0);
  setChoice(1, objective == Objective::Minimize ? 0 : 1);
}

SheetExercise AssignmentDocument::sheetExercise() const {
  SheetExercise e;
  const bool minimize = objective() == Objective::Minimize;
  e.statement.push_back(std::string("Asigne a cada servidor una tarea distinta de modo de ") +
                        (minimize ? "minimizar el costo total" : "maximizar el beneficio total") + ". La tabla da el " +
                        (minimize ? "costo" : "beneficio") +
                        " de cada servidor (fila) en cada tarea (columna); una x marca una asignación prohibida.");
  if (tasks() != servers())
    e.statement.push_back(tasks() < servers() ? "Hay más servidores que tareas: algún servidor queda sin tarea."
                                              : "Hay más tareas que servidores: alguna tarea queda sin servidor.");
  StepTable data;
  for (int r = 0; r <= servers(); ++r) {
    std::vector<StepCell> row;
    for (int c = 0; c <= tasks(); ++c)
      row.push_back(r == 0 || c == 0 ? HeadingCell(cell(c, r)) : PlainCell(cell(c, r)));
    data.rows.push_back(std::move(row));
  }
  e.data.push_back(std::move(data));

  // The statement and data follow the grid as it is now, but the key needs a result that still
  // belongs to it. Without one the exercise goes out with no answer. calculated_ is tested before
  // it is dereferenced below.
  if (!calculated_ || changedSinceCalculate()) return e;
  const assignment::AssignmentResult& result = calculated_->result;
  if (result.status != assignment::AssignmentStatus::Optimal) {
    e.answer = "no tiene solución (toda asignación usa un par prohibido)";
    return e;
  }
  e.answer = std::string(minimize ? "costo mínimo " : "beneficio máximo ") + Trimmed(solution_.value);
  const assignment::AssignmentProblem& problem = calculated_->problem;
  StepTable pairs{"Asignación óptima",
                  {{HeadingCell("Servidor"), HeadingCell("Tarea"), HeadingCell(minimize ? "Costo" : "Beneficio")}}};
  for (int i = 1; i <= problem.servers; ++i) {
    const int j = result.taskOf.at(std::size_t(i));
    const std::string server = NameOr(cell(0, i), "servidor " + std::to_string(i));
    // A column beyond the real tasks is a dummy, so that server is listed without a task and
    // without a cost.
    if (j >= 1 && j <= problem.tasks)
      pairs.rows.push_back({PlainCell(server), PlainCell(NameOr(cell(j, 0), "tarea " + std::to_string(j))),
                            PlainCell(problem.texts(i, j))});
    else
      pairs.rows.push_back({PlainCell(server), PlainCell("(sin tarea)"), PlainCell("")});
  }
  // Rows of the square after the last server are dummies, and the tasks they hold are left without
  // a server. With 2 servers and 3 tasks, row 3 names the one left over; with at least as many
  // servers as tasks this loop adds nothing.
  for (std::size_t i = 1; i < result.taskOf.size(); ++i) {
    const int j = result.taskOf[i];
    if (int(i) > problem.servers && j >= 1 && j <= problem.tasks)
      pairs.rows.push_back(
          {PlainCell("(sin servidor)"), PlainCell(NameOr(cell(j, 0), "tarea " + std::to_string(j))), PlainCell("")});
  }
  e.solution.push_back(std::move(pairs));
  return e;
}

}  // namespace nodra
