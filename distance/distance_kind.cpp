/*
 * Describes the distance problems to the rest of the program in one row: their names, their file
 * type, their limits, and the functions that generate a problem and create its document and
 * window.
 */
#include "distance/distance_kind.h"

#include "distance/distance_document.h"
#include "distance/distance_generator.h"
#include "distance/distance_settings.h"
#include "distance/distance_window.h"
#include "ui/application.h"

namespace nodra {

const ProblemKind& DistanceKind() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  // Only the address of the record is taken.
  static const ProblemKind kind{
      .id = RandomProblemKind::Distance,
      .commandName = "distancia",
      .extension = "dis",
      .title = "distancia en redes",
      .caption = "Distancia en redes",
      .problemName = "problema de distancia en redes",
      .record = &distance::kDistanceRecord,
      .helpContext = 300,
      .calculatesOnOpen = false,
      .randomLimits = distance::kDistanceRandomLimits,
      .generateRandom = distance::GenerateDistanceProblem,
      .createDocument = []() -> std::unique_ptr<ProblemDocument> { return std::make_unique<DistanceDocument>(); },
      .createWindow = [](ui::Application& app) -> ProblemWindow& { return app.createForm<DistanceWindow>(); },
  };
  return kind;
}

}  // namespace nodra
