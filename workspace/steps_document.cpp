#include "workspace/steps_document.h"

#include <exception>

#include "workspace/run_time_error.h"

namespace nodra {

Step StepsDocument::step(int k) const {
  const char* why = nullptr;
  try {
    return build_(k);
  } catch (const RunTimeError&) {
    why = "Este paso no se puede mostrar: uno de sus números está fuera del rango de los números reales que el "
          "programa guarda.";
  } catch (const std::exception&) {
    why = "Este paso no se puede mostrar por un error interno del programa.";
  }
  return {stepTitle(k), {StepBlock::Sentence(why)}};
}

}  // namespace nodra
