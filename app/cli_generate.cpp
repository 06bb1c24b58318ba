// nodra --generar TIPO [opciones] -o ARCHIVO: a random problem of that kind written
// as its problem file, without a display (app/random_problem_file.h).
#include "app/cli_mode.h"
#include "app/random_problem_file.h"

namespace nodra::cli {

namespace {

// Built on the first call and then kept. SheetMode takes this list too, through
// GenerateMode().ownOptions, so an option added here is also accepted with --hoja and needs
// reading in RunSheet as well. The defaults named in the texts are not set on the options: one
// that is not given has no value here.
const std::vector<QCommandLineOption>& Options() {
  static const std::vector<QCommandLineOption> options = {
      Valued("tamano", "Con --generar flujo o distancia: la cantidad de nodos (por omisión, 5).", "N"),
      Valued("filas", "Con --generar asignacion o transporte: servidores u orígenes (por omisión, 4).", "M"),
      Valued("columnas", "Con --generar asignacion o transporte: tareas o destinos (por omisión, 4).", "N"),
      Valued("desde", "Con --generar: el menor costo o capacidad (por omisión, 1).", "A"),
      Valued("hasta", "Con --generar: el mayor costo o capacidad (por omisión, 99).", "B"),
      Valued("decimales", "Con --generar: 0, 1 o 2 decimales (por omisión, 0).", "D"),
      Valued("prohibidas", "Con --generar: la proporción de casillas x, de 0 a 1 (por omisión, 0).", "P"),
      Valued("arcos", "Con --generar flujo: la proporción de arcos presentes, de 0 a 1 (por omisión, 0.5).", "P"),
      Valued("cantidades", "Con --generar transporte: ofertas y demandas entre A y B (por omisión, 1 100).", "A B"),
      Flag("totales-iguales", "Con --generar transporte: la oferta total igual a la demanda total."),
      Flag("simetrica", "Con --generar distancia: una matriz simétrica (por omisión)."),
      Flag("no-simetrica", "Con --generar distancia: una matriz no simétrica."),
      Valued("modelo", "Con --generar distancia: rutas, arbol o viajante (por omisión, rutas).", "MODELO"),
      Valued("rasgo",
             "Con --generar: un rasgo que el problema debe mostrar en sus pasos: retroceso (flujo), degenerado o "
             "prohibidas-en-base (transporte), varias-coberturas (asignacion), ruta-con-intermedios (distancia).",
             "RASGO"),
      Valued("semilla", "Con --generar: la semilla; la misma da siempre el mismo problema (por omisión, una nueva).",
             "S"),
  };
  return options;
}

// Gathers the options as text, without converting numbers, and hands them to GenerateProblemFile,
// whose result becomes the exit status. What is refused here ends with 2 before that call.
int RunGenerate(const Request& request) {
  const QCommandLineParser& parser = request.parser;
  // nullopt means the option was not given; an option given with an empty value yields an empty
  // string, so the two stay distinct.
  auto value = [&parser](const char* name) -> std::optional<std::string> {
    if (!parser.isSet(QString::fromUtf8(name))) return std::nullopt;
    return parser.value(QString::fromUtf8(name)).toStdString();
  };
  auto refuse = [&request](const char* message) {
    request.err << "nodra: " << message << '\n';
    return 2;
  };
  // The mode keeps takesOutputAndOrigin because it needs -o, and that also lets --origen through
  // the shared checks; it has to be turned away here.
  if (request.origin) return refuse("La opción --origen no vale con --generar");
  GenerateArguments a;
  // Dereferenced without a test: RunNodra runs this mode only when --generar is set.
  a.kind = *value("generar");
  a.size = value("tamano");
  a.rows = value("filas");
  a.cols = value("columnas");
  a.from = value("desde");
  a.to = value("hasta");
  a.decimals = value("decimales");
  a.forbidden = value("prohibidas");
  a.arcs = value("arcos");
  a.model = value("modelo");
  a.seed = value("semilla");
  a.trait = value("rasgo");
  a.equalTotals = parser.isSet(QStringLiteral("totales-iguales"));
  a.symmetric = parser.isSet(QStringLiteral("simetrica"));
  a.notSymmetric = parser.isSet(QStringLiteral("no-simetrica"));
  a.output = request.output;
  // "--cantidades A B": the parser leaves B among the other arguments.
  a.amountFrom = value("cantidades");
  // With "--cantidades 5 40" the option's value is "5" and "40" arrives as the single entry of
  // files, so exactly one is required.
  if (a.amountFrom) {
    if (request.files.size() != 1) return refuse("--cantidades lleva dos números: la menor y la mayor");
    a.amountTo = request.files.front();
  } else if (!request.files.empty()) {
    // Without --cantidades no positional argument has a meaning here, so a stray file name is
    // refused rather than ignored.
    return refuse("--generar no lleva archivos de problemas: el archivo que escribe va con -o");
  }
  return GenerateProblemFile(a, request.err);
}

}  // namespace

Mode GenerateMode() {
  Mode mode;
  mode.option.emplace(QStringList{QStringLiteral("generar")},
                      QStringLiteral("Escribe en -o ARCHIVO un problema aleatorio de TIPO (flujo, asignacion, "
                                     "transporte o distancia), como lo hace «Problema aleatorio...» en su ventana."),
                      QStringLiteral("TIPO"));
  mode.ownOptions = Options();
  // Usually there is no positional argument; the one allowed is the B of --cantidades. Two or more
  // are stopped by RunNodra before RunGenerate starts.
  mode.minFiles = 0;
  mode.maxFiles = 1;
  mode.run = RunGenerate;
  return mode;
}

}  // namespace nodra::cli
