#pragma once
// One kind of problem as the whole program knows it: its files, its window, its
// random problems, its help page and its word on the command line. Each problem
// folder gives its row (flow/flow_kind.h, ...); the application lists the rows
// (app/problem_kinds.h). Adding a kind is adding a folder and its row to that list.
//
//   const ProblemKind& kind = FlowKind();
//   if (ExtensionOf(path) == kind.extension) kind.createWindow(app).openFile(path);
//   std::unique_ptr<ProblemDocument> document = kind.createDocument();   // no window
#include <memory>
#include <optional>

#include "workspace/problem_record.h"
#include "workspace/random_problem.h"

namespace ui {
class Application;
}

namespace nodra {

class ProblemDocument;
class ProblemWindow;

struct ProblemKind {
  RandomProblemKind id = RandomProblemKind::Flow;
  const char* commandName = "";  // "flujo": the word of `nodra --generar`
  const char* extension = "";    // "flu": of its problem files, without the point
  const char* title = "";        // "flujo máximo": the kind named in a sentence
  const char* caption = "";      // "flujo": its window's caption, the title of its documents
  const char* problemName = "";  // "problema de flujo máximo": the problem in a question ("los cambios del ...")
  const RecordLayout* record = nullptr;
  int helpContext = 0;            // its window's help page: help/<helpContext>.html
  bool calculatesOnOpen = false;  // Abrir also runs Calculate
  RandomProblemLimits randomLimits;
  std::optional<GeneratedProblem> (*generateRandom)(const RandomProblemOptions&) = nullptr;
  // A new document of the kind: the problem of a new window.
  std::unique_ptr<ProblemDocument> (*createDocument)() = nullptr;
  // A new window of the kind, hidden, as the application's form.
  ProblemWindow& (*createWindow)(ui::Application&) = nullptr;
};

}  // namespace nodra
