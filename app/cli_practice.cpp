// nodra --practicar ARCHIVO [--metodo NOMBRE] [--origen N]: the steps of the
// solution as questions on a terminal. Each question goes out on a line that begins
// "Pregunta k:", one line of standard input answers it ("pista" and "mostrar" ask
// for help), and the reply goes out on a line of its own; at the end of the steps
// or of the input, the score.
#include <iostream>
#include <string>

#include "app/cli_method.h"
#include "app/cli_mode.h"
#include "app/console_desktop.h"
#include "app/headless_problem.h"
#include "app/startup.h"
#include "app/terminal_text.h"
#include "workspace/practice.h"

namespace nodra::cli {

namespace {

// A line for the terminal: the labels in it never command it.
std::string Line(const std::string& text) { return TerminalText(text, TextEncoding::Utf8) + "\n"; }

int RunPractice(const Request& request) {
  ConsoleDesktop desktop(request.err);
  ui::Application app(desktop);
  app.title = kApplicationTitle;
  app.helpFile = kHelpFile;
  const HeadlessProblem problem = OpenAndCalculate(desktop, request.files.front(), request.origin);
  if (problem.status != HeadlessStatus::Calculated) return 1;
  if (!ApplyMethodOption(request, *problem.document)) return 2;
  PracticeSession session(problem.document->practice());
  if (!session.engine()) {
    const StepsDocument steps = problem.document->stepsDocument();
    request.err << Line("nodra: " + request.files.front() + ": " +
                        (steps.empty() ? steps.message() : std::string(kNoPracticeSentence)));
    return 1;
  }
  std::ostream& out = request.out;
  std::string answer;
  int asked = 0;  // the question last written: a wrong answer or a hint keeps it
  while (!session.finished()) {
    if (session.questionNumber() != asked) {
      asked = session.questionNumber();
      out << Line(session.prompt());
    }
    out << std::flush;
    if (!std::getline(std::cin, answer)) break;
    if (!answer.empty() && answer.back() == '\r') answer.pop_back();  // a line typed on Windows
    out << Line(session.reply(answer).text);
  }
  out << Line(session.score()) << std::flush;
  return 0;
}

}  // namespace

Mode PracticeMode() {
  Mode mode;
  mode.option.emplace(QStringList{QStringLiteral("practicar")},
                      QStringLiteral("Practica los pasos de la solución de ARCHIVO en la terminal: escribe cada "
                                     "pregunta, lee la respuesta de la entrada estándar («pista» o «mostrar» piden "
                                     "ayuda) y dice si es correcta; al final, el puntaje."));
  mode.ownOptions = {MethodOption()};
  mode.maxFiles = 1;
  mode.run = RunPractice;
  return mode;
}

}  // namespace nodra::cli
