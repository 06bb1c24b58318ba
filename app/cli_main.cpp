#include <QApplication>
#include <QCoreApplication>
#include <algorithm>
#include <clocale>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/cli_mode.h"
#include "app/cli_pdf_desktop.h"
#include "ui/qt/look.h"
#include "workspace/numbers.h"

namespace nodra::cli {

namespace {

// Qt's own options of a windowed program, and whether each takes a value.
struct QtOption {
  const char* name;
  bool value;
};
constexpr QtOption kQtWindowOptions[] = {{"-platform", true},        {"-platformpluginpath", true},
                                         {"-platformtheme", true},   {"-plugin", true},
                                         {"-qwindowgeometry", true}, {"-qwindowicon", true},
                                         {"-qwindowtitle", true},    {"-display", true},
                                         {"-geometry", true},        {"-session", true},
                                         {"-style", true},           {"-stylesheet", true},
                                         {"-reverse", false},        {"-widgetcount", false}};

// The windows are wanted when no argument is an option of ours: only file names
// and Qt's own window options. Anything else (a mode, --help, an unknown option)
// is handled without a display.
bool WantsWindows(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) return true;  // only file names follow
    // A lone "-" counts as a file name here, not as an option.
    if (argv[i][0] != '-' || std::strcmp(argv[i], "-") == 0) continue;
    const QtOption* qt = std::find_if(std::begin(kQtWindowOptions), std::end(kQtWindowOptions),
                                      [&](const QtOption& o) { return std::strcmp(o.name, argv[i]) == 0; });
    if (qt == std::end(kQtWindowOptions)) return false;
    // Steps over the option's value so that it is not judged as an argument: in "-platform
    // offscreen red.flu" the loop goes from -platform straight to red.flu and the windows are
    // still wanted. If the value is missing, the index only passes argc and the loop ends.
    if (qt->value) ++i;
  }
  return true;
}

std::string Std(const QString& text) { return text.toStdString(); }

// The usage names the program "nodra", however it was started.
QString Usage(const QCommandLineParser& parser) {
  // Needs the application object, since arguments() reads from it. Only the first occurrence of
  // the starting path is replaced, so "./build/nodra" in the usage line becomes "nodra" and the
  // rest of the text stays as it is.
  QString text = parser.helpText();
  const QString started = QCoreApplication::arguments().value(0);
  if (!started.isEmpty()) text.replace(text.indexOf(started), started.size(), QStringLiteral("nodra"));
  return text;
}

// The value of the last -o / --salida as the bytes the shell gave, or nullopt.
// Qt reads the arguments as UTF-8, so a name in another encoding would come out
// changed (each byte that is no UTF-8 becomes "\uFFFD") and name another file.
std::optional<std::string> RawOutputArgument(int argc, char** argv) {
  std::optional<std::string> value;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") break;
    if ((argument == "-o" || argument == "--salida") && i + 1 < argc)
      value = argv[++i];
    else if (argument.starts_with("--salida="))
      value = std::string(argument.substr(9));
    else if (argument.starts_with("-o") && argument.size() > 2)
      value = std::string(argument.substr(2));
  }
  return value;
}

// The output file exactly as named: the bytes given when they are what the parser
// read, the parser's text when it holds no undecodable byte; nullopt otherwise.
std::optional<std::string> OutputName(const QString& parsed, const std::optional<std::string>& raw) {
  if (raw && QString::fromLocal8Bit(*raw) == parsed) return raw;
  if (parsed.contains(QChar::ReplacementCharacter)) return std::nullopt;
  return parsed.toStdString();
}

// Qt's own notes on standard error (an unset XDG_RUNTIME_DIR, a platform plugin
// that lacks a feature) are in English and say nothing about the problem: a mode
// prints only Nodra's messages.
QtMessageHandler g_qtMessages = nullptr;  // Qt's own handler, for what is not a note
void KeepQtNotesQuiet(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) return;
  if (g_qtMessages) g_qtMessages(type, context, text);
}

// "--a", "--a o --b", "--a, --b o --c".
QString JoinedWithO(const QStringList& names) {
  if (names.size() < 2) return names.join(QString());
  return QStringList(names.mid(0, names.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" o ") + names.last();
}

}  // namespace

// A mode that paints needs fonts and images but no display: --dibujo, and
// --pasos or --resolver when they write a PDF file (-o SALIDA.pdf).
bool WantsPainting(int argc, char** argv) {
  bool pagedMode = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--dibujo" || argument == "--hoja") return true;
    if (argument == "--pasos" || argument == "--resolver") pagedMode = true;
  }
  const std::optional<std::string> output = RawOutputArgument(argc, argv);
  return pagedMode && output && IsPdfPath(*output);
}

int RunNodra(int argc, char** argv) {
  const bool windows = WantsWindows(argc, argv);
  const bool painting = !windows && WantsPainting(argc, argv);
  if (painting) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (!windows) g_qtMessages = qInstallMessageHandler(KeepQtNotesQuiet);
  std::unique_ptr<QCoreApplication> qt =
      windows || painting ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
  // Qt adopts the user's locale for the whole C library; number conversions
  // follow only the decimal symbol read below, in the windows and outside them.
  std::setlocale(LC_NUMERIC, "C");
  SetDecimalSymbol(DecimalSymbolFromLocale());
  QCoreApplication::setApplicationName(QStringLiteral("nodra"));
  QCoreApplication::setApplicationVersion(QStringLiteral(NODRA_VERSION));
  // Qt's own texts of the usage ("Opciones:", "Muestra esta ayuda") speak Spanish.
  ui::qt::InstallSpanishTranslations(*qt);

  const std::vector<Mode> modes = Modes();
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Nodra: problemas de redes de la investigación operativa (asignación, transporte, distancia en redes y "
      "flujo máximo).\n"
      "Sin opciones abre la ventana principal y cada ARCHIVO en una ventana de su tipo."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  // An option two modes share (--semilla of --generar and --hoja, --metodo of --pasos,
  // --practicar and --hoja) is added once.
  auto owns = [](const Mode& mode, const QCommandLineOption& option) {
    return std::any_of(mode.ownOptions.begin(), mode.ownOptions.end(),
                       [&](const QCommandLineOption& own) { return own.names() == option.names(); });
  };
  QStringList added;
  for (const Mode& mode : modes) {
    if (mode.option) parser.addOption(*mode.option);
    for (const QCommandLineOption& own : mode.ownOptions)
      if (!added.contains(own.names().last())) {
        parser.addOption(own);
        added.append(own.names().last());
      }
  }
  const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("salida")},
                                  QStringLiteral("Escribe en SALIDA (un archivo, o una carpeta con --resolver y "
                                                 "varios archivos) en vez de la salida estándar."),
                                  QStringLiteral("SALIDA"));
  const QCommandLineOption origin(QStringList{QStringLiteral("origen")},
                                  QStringLiteral("El nodo de origen de la ruta más corta: su número o su rótulo "
                                                 "(por omisión, 1)."),
                                  QStringLiteral("N"));
  parser.addOption(output);
  parser.addOption(origin);
  parser.addPositionalArgument(QStringLiteral("ARCHIVO"),
                               QStringLiteral("Archivos de problemas: .flu (flujo), .asg (asignación), .trp "
                                              "(transporte) o .dis (distancia)."),
                               QStringLiteral("[ARCHIVO...]"));

  std::ostream& out = std::cout;
  std::ostream& err = std::cerr;
  auto usageError = [&](const QString& message) {
    err << "nodra: " << Std(message) << "\n\n" << Std(Usage(parser));
    err.flush();
    return 2;
  };
  if (!parser.parse(QCoreApplication::arguments())) return usageError(parser.errorText());
  if (parser.isSet(help)) {
    out << Std(Usage(parser));
    return 0;
  }
  if (parser.isSet(version)) {
    out << "nodra " << NODRA_VERSION << '\n';
    return 0;
  }

  const Mode* chosen = nullptr;
  for (const Mode& mode : modes) {
    if (!mode.option || !parser.isSet(*mode.option)) continue;
    if (chosen)
      return usageError(QStringLiteral("--%1 y --%2 no se pueden usar a la vez.")
                            .arg(chosen->option->names().last(), mode.option->names().last()));
    chosen = &mode;
  }
  if (!chosen) chosen = &*std::find_if(modes.begin(), modes.end(), [](const Mode& m) { return !m.option; });
  const QString modeName = chosen->option ? QStringLiteral("--") + chosen->option->names().last() : QString();
  for (const Mode& mode : modes) {
    if (&mode == chosen) continue;
    for (const QCommandLineOption& own : mode.ownOptions)
      if (parser.isSet(own) && !owns(*chosen, own)) {
        QStringList owners;
        for (const Mode& owner : modes)
          if (owner.option && owns(owner, own)) owners << QStringLiteral("--") + owner.option->names().last();
        return usageError(
            QStringLiteral("La opción --%1 solo vale con %2.").arg(own.names().last(), JoinedWithO(owners)));
      }
  }
  if (!chosen->takesOutputAndOrigin)
    for (const QCommandLineOption* option : {&output, &origin})
      if (parser.isSet(*option))
        return usageError(QStringLiteral("La opción --%1 solo vale con un modo (por ejemplo, --pasos o --resolver).")
                              .arg(option->names().last()));
  const QStringList files = parser.positionalArguments();
  if (files.size() < chosen->minFiles)
    return usageError(QStringLiteral("Falta el nombre del archivo para %1.").arg(modeName));
  if (chosen->maxFiles >= 0 && files.size() > chosen->maxFiles)
    return usageError(QStringLiteral("%1 lleva un solo archivo.").arg(modeName));
  if (chosen->needsWidgets && !windows) return usageError(QStringLiteral("Este modo necesita una pantalla."));
  if (chosen->needsPainting && !painting) return usageError(QStringLiteral("Este modo no puede dibujar aquí."));

  Request request{parser, {}, std::nullopt, std::nullopt, out, err};
  for (const QString& file : files) request.files.push_back(file.toStdString());
  if (parser.isSet(output)) {
    if (parser.value(output).isEmpty()) return usageError(QStringLiteral("El nombre de la salida (-o) está vacío."));
    request.output = OutputName(parser.value(output), RawOutputArgument(argc, argv));
    if (!request.output)
      return usageError(
          QStringLiteral("El nombre de la salida (-o) no es texto UTF-8 válido: no se sabe qué archivo "
                         "escribir."));
    // The output never replaces one of the problems it is made from.
    for (const std::string& file : request.files) {
      std::error_code none;
      if (std::filesystem::equivalent(file, *request.output, none))
        return usageError(
            QStringLiteral("La salida %1 es uno de los archivos de problemas.").arg(parser.value(output)));
    }
  }
  if (parser.isSet(origin)) request.origin = parser.value(origin).toStdString();
  return chosen->run(request);
}

}  // namespace nodra::cli
