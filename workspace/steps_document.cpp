/*
 * Builds a single step on demand, turning an exception from the builder into a step that explains
 * it, and pairs each part an export skips with its summary.
 */
#include "workspace/steps_document.h"

#include <exception>

#include "workspace/run_time_error.h"

namespace nodra {

Step StepsDocument::step(int k) const {
  const char* why = nullptr;
  try {
    return build_(k);
  } catch (const RunTimeError&) {
    why =
        "Este paso no se puede mostrar: uno de sus números está fuera del rango de los números reales que el "
        "programa guarda.";
  } catch (const std::exception&) {
    why = "Este paso no se puede mostrar por un error interno del programa.";
  }
  // Reached only from the handlers; stepTitle checks k with at(), outside the try.
  return {stepTitle(k), {StepBlock::Sentence(why)}};
}

std::vector<StepFold> StepsDocument::folds(std::size_t budget) const {
  std::vector<StepFold> folds;
  // Without one weight per title there are no folds.
  if (!summary_ || weights_.size() != titles_.size()) return folds;
  for (const StepRange& part : FoldedParts(runs_, weights_, budget)) folds.push_back({part, summary_(part)});
  return folds;
}

}  // namespace nodra
