/*
 * Describes maximum-flow problems to the rest of the program as one constant record: names,
 * limits, and functions that make a random problem, a document or a window. The record is built on
 * the first call and each later call returns the same object, so a reference to it stays valid.
 */
#include "flow/flow_kind.h"

#include "flow/flow_document.h"
#include "flow/flow_generator.h"
#include "flow/flow_settings.h"
#include "flow/flow_window.h"
#include "ui/application.h"

namespace nodra {

const ProblemKind& FlowKind() {
  static const ProblemKind kind{
      .id = RandomProblemKind::Flow,
      .commandName = "flujo",
      .extension = "flu",
      .title = "flujo máximo",
      .caption = "flujo",
      .problemName = "problema de flujo máximo",
      .record = &flow::kFlowRecord,
      .helpContext = 400,
      .calculatesOnOpen = false,
      .randomLimits = flow::kFlowRandomLimits,
      .generateRandom =
          [](const RandomProblemOptions& o) { return std::optional<GeneratedProblem>(flow::GenerateFlowProblem(o)); },
      .createDocument = []() -> std::unique_ptr<ProblemDocument> { return std::make_unique<FlowDocument>(); },
      .createWindow = [](ui::Application& app) -> ProblemWindow& { return app.createForm<FlowWindow>(); },
  };
  return kind;
}

}  // namespace nodra
