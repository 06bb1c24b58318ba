// The pictures drawn by the Qt scene off screen, exported as SVG as "Exportar
// imagen..." and --dibujo export them. With NODRA_FUZZ_SVG_MUST_PARSE set in the
// environment, an SVG that is not well-formed XML ends the run.
#include <QApplication>
#include <QByteArray>
#include <QXmlStreamReader>
#include <cstdio>
#include <cstdlib>

#include "fuzz_diagram_picture.h"
#include "ui/qt/diagram_export.h"
#include "ui/qt/diagram_scene.h"

namespace nodra::fuzz {

namespace {

void StartQt() {
  static int argc = 1;
  static char name[] = "nodra_fuzz";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  (void)app;
}

void CheckWellFormed(const QByteArray& svg) {
  static const bool check = std::getenv("NODRA_FUZZ_SVG_MUST_PARSE") != nullptr;
  if (!check) return;
  QXmlStreamReader reader(svg);
  while (!reader.atEnd()) reader.readNext();
  if (!reader.hasError()) return;
  std::fprintf(stderr, "SVG not well-formed: %s (line %lld)\n", reader.errorString().toUtf8().constData(),
               static_cast<long long>(reader.lineNumber()));
  std::abort();
}

}  // namespace

struct DiagramPictures::Scene {
  ui::qt::DiagramScene scene;
};

DiagramPictures::DiagramPictures(bool showAllArcs) {
  StartQt();
  scene_ = std::make_unique<Scene>();
  scene_->scene.setShowAllArcs(showAllArcs);
}

DiagramPictures::~DiagramPictures() = default;

void DiagramPictures::draw(const NetworkDiagram& diagram) {
  scene_->scene.showDiagram(diagram);
  QByteArray svg;
  if (ui::qt::DiagramPicture(scene_->scene, QStringLiteral("svg"), svg).isEmpty()) CheckWellFormed(svg);
}

}  // namespace nodra::fuzz
