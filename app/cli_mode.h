#pragma once
// The modes of the nodra program. Without a mode it opens its windows (and the
// files named); each other mode works without a display and writes what the
// windows would show. A mode lives in its own file (cli_<mode>.cpp) and is listed
// once in cli_modes.cpp; the shared parsing, the usage and the Spanish texts are
// in cli_main.cpp.
//
//   nodra [ARCHIVO...]
//   nodra --pasos ARCHIVO [--html] [--metodo NOMBRE] [-o SALIDA] [--origen N]
//   nodra --practicar ARCHIVO [--metodo NOMBRE] [--origen N]
//   nodra --resolver ARCHIVO... [-o SALIDA] [--origen N]
//   nodra --dibujo ARCHIVO -o SALIDA.svg|.png|.pdf [--origen N]
//   nodra --generar TIPO [opciones] -o ARCHIVO
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace nodra::cli {

// What the parser read, for the mode chosen.
struct Request {
  const QCommandLineParser& parser;  // for the mode's own options
  std::vector<std::string> files;
  std::optional<std::string> output;  // -o / --salida
  std::optional<std::string> origin;  // --origen
  std::ostream& out;
  std::ostream& err;
};

struct Mode {
  // The option that chooses the mode; none for the windows.
  std::optional<QCommandLineOption> option;
  // Options that only this mode takes (--html for --pasos); one may be shared by
  // several modes (--metodo).
  std::vector<QCommandLineOption> ownOptions;
  bool takesOutputAndOrigin = true;  // -o and --origen
  int minFiles = 1;
  int maxFiles = -1;  // -1: any number
  bool needsWidgets = false;
  // Paints pictures (fonts, images) off screen: a GUI application on the
  // offscreen platform, so that no display is needed.
  bool needsPainting = false;
  std::function<int(const Request&)> run;
};

// Every mode: the windows first, then the modes without a display.
std::vector<Mode> Modes();

Mode WindowsMode();
Mode StepsMode();
Mode PracticeMode();
Mode SolveMode();
Mode GenerateMode();
Mode DrawMode();
Mode SheetMode();

// The whole program: parses the arguments and runs the mode chosen. Exit status
// 0 done, 1 could not (the reason on standard error), 2 a usage error.
int RunNodra(int argc, char** argv);

// A mode's own option that takes a value ("--tamano N"), and one that does not.
inline QCommandLineOption Valued(const char* name, const char* description, const char* value) {
  return QCommandLineOption(QStringList{QString::fromUtf8(name)}, QString::fromUtf8(description),
                            QString::fromUtf8(value));
}
inline QCommandLineOption Flag(const char* name, const char* description) {
  return QCommandLineOption(QStringList{QString::fromUtf8(name)}, QString::fromUtf8(description));
}

}  // namespace nodra::cli
