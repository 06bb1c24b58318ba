/*
 * Defines the --metodo option once for the modes that share it, and applies its value to an opened
 * document.
 */
#include "app/cli_method.h"

#include <string>
#include <vector>

#include "workspace/step_methods.h"

namespace nodra::cli {

// The static object outlives the calls, so the reference stays valid; modes copy it into their
// ownOptions.
const QCommandLineOption& MethodOption() {
  static const QCommandLineOption option(QStringList{QStringLiteral("metodo")},
                                         QStringLiteral("Con --pasos o --practicar: los pasos por el método NOMBRE "
                                                        "(sin la opción, el método de la ventana); con --hoja, "
                                                        "los de las soluciones."),
                                         QStringLiteral("NOMBRE"));
  return option;
}

// Call it before asking the document for its practice or steps, as RunPractice does. Without the
// option the document is left untouched.
bool ApplyMethodOption(const Request& request, ProblemDocument& document) {
  if (!request.parser.isSet(MethodOption())) return true;
  const std::string name = request.parser.value(MethodOption()).toStdString();
  const std::vector<StepMethod> methods = document.stepMethods();
  // An unknown name leaves the document's method as it was; a problem with no list of methods gets
  // its own wording.
  if (!HasMethod(methods, name)) {
    request.err << "nodra: «" << name << "» no es un método de los pasos de este problema; "
                << (methods.empty() ? std::string("sus pasos tienen un solo método")
                                    : "los métodos son: " + MethodNameList(methods))
                << "\n";
    return false;
  }
  document.setStepMethod(name);
  return true;
}

}  // namespace nodra::cli
