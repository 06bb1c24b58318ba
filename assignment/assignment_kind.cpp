/*
 * Supplies the one record that describes assignment problems to the rest of the program: its
 * names, its file extension, its random limits and the functions that make a generated problem, a
 * document or a window.
 */
#include "assignment/assignment_kind.h"

#include "assignment/assignment_document.h"
#include "assignment/assignment_generator.h"
#include "assignment/assignment_settings.h"
#include "assignment/assignment_window.h"
#include "ui/application.h"

namespace nodra {

const ProblemKind& AssignmentKind() {
  // Built once, at the first call, and alive until the program ends, so a caller may keep the
  // reference.
  static const ProblemKind kind{
      .id = RandomProblemKind::Assignment,
      .commandName = "asignacion",
      .extension = "asg",
      .title = "asignación",
      .caption = "El problema de Asignación",
      .problemName = "problema de asignación",
      .record = &assignment::kAssignmentRecord,
      .helpContext = 100,
      .calculatesOnOpen = true,
      .randomLimits = assignment::kAssignmentRandomLimits,
      .generateRandom =
          [](const RandomProblemOptions& o) {
            return std::optional<GeneratedProblem>(assignment::GenerateAssignmentProblem(o));
          },
      .createDocument = []() -> std::unique_ptr<ProblemDocument> { return std::make_unique<AssignmentDocument>(); },
      .createWindow = [](ui::Application& app) -> ProblemWindow& { return app.createForm<AssignmentWindow>(); },
  };
  return kind;
}

}  // namespace nodra
