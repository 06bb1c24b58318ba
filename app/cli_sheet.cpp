// nodra --hoja [--tipos T,...] [--cantidad N] [opciones de --generar] -o HOJA.pdf|.html
// [--soluciones CLAVE.pdf|.html] [--con-pasos] [--archivos CARPETA]: an exercise
// sheet of random problems and its key (workspace/exercise_sheet.h), without a display.
#include <QDate>

#include "app/cli_mode.h"
#include "app/cli_pdf_desktop.h"
#include "app/problem_kinds.h"
#include "app/startup.h"
#include "ui/application.h"
#include "workspace/exercise_sheet_arguments.h"
#include "workspace/problem_file_opener.h"
#include "workspace/run_time_error.h"

namespace nodra::cli {

namespace {

// Only the options particular to the sheet; SheetMode appends those it shares with other modes.
const std::vector<QCommandLineOption>& SheetOptions() {
  static const std::vector<QCommandLineOption> options = {
      Valued("tipos",
             "Con --hoja: los tipos de problema, separados por comas, cada uno con «:N» si lleva N problemas "
             "(por omisión, flujo,asignacion,transporte,distancia).",
             "TIPOS"),
      Valued("cantidad", "Con --hoja: cuántos problemas de cada tipo que no dice los suyos (por omisión, 1).", "N"),
      Valued("titulo", "Con --hoja: el título de la hoja (por omisión, «Hoja de ejercicios»).", "TITULO"),
      Valued("fecha", "Con --hoja: la fecha que muestra la hoja (por omisión, la de hoy).", "FECHA"),
      Flag("maximizar", "Con --hoja: los problemas de asignación y de transporte maximizan un beneficio."),
      Valued("soluciones", "Con --hoja: escribe también las soluciones en CLAVE (.pdf o .html).", "CLAVE"),
      Flag("con-pasos", "Con --hoja: las soluciones llevan los pasos de cada problema."),
      Valued("archivos", "Con --hoja: escribe en CARPETA el archivo de cada problema (ejercicio_01.trp, ...).",
             "CARPETA"),
  };
  return options;
}

// Expects the extension in lower case from ExtensionOf. A name without one of these three
// extensions is refused by RunSheet.
bool IsPageName(const std::string& path) {
  const std::string ext = ExtensionOf(path);
  return ext == "pdf" || ext == "html" || ext == "htm";
}

// Works in stages: gather the options as text, check the output names, read the arguments, build
// the sheet, then write it. Everything refused before the build returns 2, so a usage error leaves
// no file behind; later failures return 1, except a build failure marked as a usage error.
int RunSheet(const Request& request) {
  const QCommandLineParser& parser = request.parser;
  auto value = [&parser](const char* name) -> std::optional<std::string> {
    if (!parser.isSet(QString::fromUtf8(name))) return std::nullopt;
    return parser.value(QString::fromUtf8(name)).toStdString();
  };
  // For options that may be repeated: parser.value gives only the last value, while this keeps
  // them all, so "--rasgo retroceso --rasgo degenerado" yields both.
  auto values = [&parser](const char* name) {
    std::vector<std::string> all;
    for (const QString& v : parser.values(QString::fromUtf8(name))) all.push_back(v.toStdString());
    return all;
  };
  auto refuse = [&request](const std::string& message) {
    request.err << "nodra: " << message << '\n';
    return 2;
  };
  SheetArguments a;
  a.kinds = value("tipos");
  a.count = value("cantidad");
  a.size = value("tamano");
  a.rows = value("filas");
  a.cols = value("columnas");
  a.from = value("desde");
  a.to = value("hasta");
  a.decimals = value("decimales");
  a.forbidden = value("prohibidas");
  a.arcs = value("arcos");
  a.model = value("modelo");
  // Unlike --generar, this mode accepts --origen and passes it on with the other arguments.
  a.origin = request.origin;
  a.equalTotals = parser.isSet(QStringLiteral("totales-iguales"));
  a.symmetric = parser.isSet(QStringLiteral("simetrica"));
  a.notSymmetric = parser.isSet(QStringLiteral("no-simetrica"));
  a.maximize = parser.isSet(QStringLiteral("maximizar"));
  a.traits = values("rasgo");
  a.methods = values("metodo");
  a.seed = value("semilla");
  a.title = value("titulo");
  a.date = value("fecha");
  // Filled in even when --fecha is given; the arguments carry both the date asked for and today's.
  const QDate today = QDate::currentDate();
  a.today = SpanishDate(today.year(), today.month(), today.day());
  a.withSteps = parser.isSet(QStringLiteral("con-pasos"));
  // "--cantidades A B": the parser leaves B among the other arguments.
  a.amountFrom = value("cantidades");
  // As with --generar, "--cantidades 5 40" arrives as the value "5" and the lone file "40"; any
  // other positional argument is refused.
  if (a.amountFrom) {
    if (request.files.size() != 1) return refuse("--cantidades lleva dos números: la menor y la mayor");
    a.amountTo = request.files.front();
  } else if (!request.files.empty()) {
    return refuse("--hoja no lleva archivos de problemas: la hoja va con -o y los archivos con --archivos");
  }

  SheetOutputs outputs;
  if (!request.output) return refuse("Falta -o HOJA: el archivo .pdf o .html de la hoja");
  outputs.sheetPath = *request.output;
  // An option not given and one given an empty value both become "" here, which from now on means
  // no key or no folder. The isSet checks below tell the two apart, so "--soluciones=" is refused
  // instead of silently writing no key.
  outputs.keyPath = value("soluciones").value_or("");
  outputs.filesFolder = value("archivos").value_or("");
  // An empty path is skipped: the key is optional, and RunNodra has already refused an empty -o.
  for (const std::string* path : {&outputs.sheetPath, &outputs.keyPath})
    if (!path->empty() && !IsPageName(*path))
      return refuse("La hoja y sus soluciones se escriben en archivos .pdf o .html: " + *path);
  if (parser.isSet(QStringLiteral("soluciones")) && outputs.keyPath.empty())
    return refuse("El nombre de --soluciones está vacío");
  if (parser.isSet(QStringLiteral("archivos")) && outputs.filesFolder.empty())
    return refuse("El nombre de --archivos está vacío");
  if (!outputs.keyPath.empty() && outputs.keyPath == outputs.sheetPath)
    return refuse("La hoja y sus soluciones van en dos archivos distintos");
  // The steps go into the key, so without a key file there would be nowhere to show them.
  if (a.withSteps && outputs.keyPath.empty()) return refuse("--con-pasos necesita --soluciones CLAVE");

  const std::vector<const ProblemKind*>& kinds = ProblemKinds();
  const SheetReading reading = ReadSheetArguments(a, kinds);
  if (reading.refusal) return refuse(*reading.refusal);

  // The application is given the desktop, so the desktop is declared first and outlives it. This
  // kind of desktop can lay out PDF pages, which a plain ConsoleDesktop is not shown to do.
  PdfConsoleDesktop desktop(request.err);
  ui::Application app(desktop);
  app.title = kApplicationTitle;
  app.helpFile = kHelpFile;
  try {
    // The whole sheet is built before any output is written, so a failure to build returns without
    // touching the files.
    const ExerciseSheet sheet = BuildExerciseSheet(reading.options, kinds);
    if (!sheet.failure.empty()) {
      request.err << "nodra: " << sheet.failure << '\n';
      return sheet.usageError ? 2 : 1;
    }
    const std::string failure = WriteExerciseSheet(sheet, outputs, SheetKindNames(kinds), desktop);
    if (!failure.empty()) {
      request.err << "nodra: " << failure << '\n';
      return 1;
    }
  } catch (const RunTimeError& error) {
    // Covers both building and writing; the error becomes a message and status 1 instead of
    // leaving RunNodra as an exception.
    request.err << "nodra: " << error.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

Mode SheetMode() {
  Mode mode;
  mode.option.emplace(QStringList{QStringLiteral("hoja")},
                      QStringLiteral("Escribe en -o HOJA (.pdf o .html) una hoja de ejercicios de problemas aleatorios "
                                     "y, con --soluciones, sus soluciones; toma también las opciones de --generar, "
                                     "--semilla incluida, y --metodo y --origen."));
  mode.ownOptions = SheetOptions();
  // The options of the random problems and of the steps' method, shared with
  // --generar and --pasos.
  for (const QCommandLineOption& option : GenerateMode().ownOptions) mode.ownOptions.push_back(option);
  // Only --metodo is taken from the steps mode; its other options, such as --html, stay refused
  // with --hoja. RunNodra adds an option shared by several modes to the parser once, comparing
  // last names.
  for (const QCommandLineOption& option : StepsMode().ownOptions)
    if (option.names().last() == QStringLiteral("metodo")) mode.ownOptions.push_back(option);
  // The one positional argument allowed is the B of --cantidades, not a problem file.
  mode.minFiles = 0;
  mode.maxFiles = 1;
  // Holds for an HTML sheet too: RunNodra sets up off-screen painting as soon as it sees --hoja,
  // whatever the extension of the output.
  mode.needsPainting = true;
  mode.run = RunSheet;
  return mode;
}

}  // namespace nodra::cli
