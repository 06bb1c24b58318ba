#pragma once
// --metodo NOMBRE, which --pasos and --practicar share: the method of the steps.
//
//   if (!ApplyMethodOption(request, *problem.document)) return 2;   // the list on standard error
#include <QCommandLineOption>

#include "app/cli_mode.h"
#include "workspace/problem_document.h"

namespace nodra::cli {

const QCommandLineOption& MethodOption();

// Sets the document's method of the steps when --metodo is given; false (and the
// methods of the problem on standard error) when it names none of them.
bool ApplyMethodOption(const Request& request, ProblemDocument& document);

}  // namespace nodra::cli
