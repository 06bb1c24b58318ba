// nodra --dibujo ARCHIVO -o SALIDA.svg|.png|.pdf [--origen N]: the drawing of the
// solution, as the diagram window exports it, without a display.
#include "app/cli_mode.h"
#include "app/command_output.h"
#include "app/console_desktop.h"
#include "app/headless_problem.h"
#include "app/startup.h"
#include "ui/qt/diagram_export.h"
#include "ui/qt/diagram_scene.h"
#include "ui/qt/qt_text.h"
#include "workspace/messages.h"
#include "workspace/problem_file_opener.h"

namespace nodra::cli {

namespace {

bool IsPictureName(const std::string& path) {
  const std::string ext = ExtensionOf(path);
  return ext == "svg" || ext == "png" || ext == "pdf";
}

int RunDraw(const Request& request) {
  if (!request.output || !IsPictureName(*request.output)) {
    request.err << "nodra: --dibujo escribe en un archivo .svg, .png o .pdf: indíquelo con -o SALIDA.svg\n";
    return 2;
  }
  ConsoleDesktop desktop(request.err);
  ui::Application app(desktop);
  app.title = kApplicationTitle;
  app.helpFile = kHelpFile;
  const HeadlessProblem problem = OpenAndCalculate(desktop, request.files.front(), request.origin);
  if (problem.status != HeadlessStatus::Calculated) return 1;
  const NetworkDiagram diagram = problem.document->networkDiagram(-1);
  if (diagram.empty()) {
    // A diagram with no nodes may say why (a network of no nodes); else there is none yet.
    desktop.messageBox(diagram.title.empty() ? "El dibujo de este problema todavía no está disponible" : diagram.title,
                       kErrorCaption, ui::MessageButtons::Ok, ui::MessageIcon::None);
    return 1;
  }
  // The picture the diagram window shows when it opens: arcs that carry nothing hidden.
  ui::qt::DiagramScene scene;
  scene.showDiagram(diagram);
  QByteArray picture;
  const QString error = ui::qt::DiagramPicture(scene, ui::qt::ToQt(ExtensionOf(*request.output)), picture);
  if (!error.isEmpty()) {
    desktop.messageBox(ui::qt::FromQt(error), kErrorCaption, ui::MessageButtons::Ok, ui::MessageIcon::None);
    return 1;
  }
  return WriteCommandOutput(picture.toStdString(), request.output, request.out, desktop) ? 0 : 1;
}

}  // namespace

Mode DrawMode() {
  Mode mode;
  mode.option.emplace(QStringList{QStringLiteral("dibujo")},
                      QStringLiteral("Dibuja la red de ARCHIVO con su solución en SALIDA (-o), como SVG, PNG o PDF "
                                     "según su extensión."));
  mode.maxFiles = 1;
  // RunNodra accepts this mode only when WantsPainting has found the literal --dibujo in argv, so
  // the option name above and that literal must change together.
  mode.needsPainting = true;
  mode.run = RunDraw;
  return mode;
}

}  // namespace nodra::cli
