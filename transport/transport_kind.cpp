/*
 * Ties the transportation module to the program's generic problem handling, through one constant
 * record of names, limits and factory functions that create its documents, windows and random
 * problems behind their base types.
 */
#include "transport/transport_kind.h"

#include "transport/transport_document.h"
#include "transport/transport_generator.h"
#include "transport/transport_settings.h"
#include "transport/transport_window.h"
#include "ui/application.h"

namespace nodra {

const ProblemKind& TransportKind() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for every caller.
  static const ProblemKind kind{
      .id = RandomProblemKind::Transport,
      .commandName = "transporte",
      .extension = "trp",
      .title = "transporte",
      .caption = "El problema de transporte",
      .problemName = "problema de transporte",
      .record = &transport::kTransportRecord,
      .helpContext = 200,
      .calculatesOnOpen = true,
      .randomLimits = transport::kTransportRandomLimits,
      .generateRandom = transport::GenerateTransportProblem,
      .createDocument = []() -> std::unique_ptr<ProblemDocument> { return std::make_unique<TransportDocument>(); },
      .createWindow = [](ui::Application& app) -> ProblemWindow& { return app.createForm<TransportWindow>(); },
  };
  return kind;
}

}  // namespace nodra
