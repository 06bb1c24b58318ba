/*
 * Draws the whole scene through one render call, onto a white image or onto an SVG or PDF device
 * picked by the file extension; PNG saves that same image. Every format takes the scene's
 * pictureRect moved to the origin, so they show the same area. The target file is replaced at the
 * final commit.
 */
#include "ui/qt/diagram_export.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "ui/qt/diagram_scene.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

namespace {

QString CannotWrite(const QString& path) { return QStringLiteral("No se pudo escribir el archivo %1").arg(path); }

}  // namespace

QImage DiagramImage(DiagramScene& scene, double scale) {
  const QRectF picture = scene.pictureRect();
  // At scale 2 a picture of 300 by 200 points becomes 600 by 400 pixels. A new QImage holds
  // arbitrary memory, hence the fill before painting.
  QImage image((picture.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  scene.render(&painter, QRectF(QPointF(0, 0), picture.size() * scale), picture);
  return image;
}

QString WriteDiagramPicture(DiagramScene& scene, const QString& path) {
  const QString kind = QFileInfo(path).suffix().toLower();
  const QRectF picture = scene.pictureRect();
  // Each kind is written to a temporary file beside the target and renamed over
  // it, so a failure never leaves half a picture.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return CannotWrite(path);
  if (kind == QLatin1String("svg")) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(picture.size().toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), picture.size()));
    svg.setTitle(ToQt(scene.diagram().title.empty() ? std::string("Red") : scene.diagram().title));
    svg.setDescription(QStringLiteral("Dibujo de Nodra"));
    // The generator writes its document when the painter ends, so both live in this block and are
    // gone before the commit below.
    QPainter painter(&svg);
    scene.render(&painter, QRectF(QPointF(0, 0), picture.size()), picture);
  } else if (kind == QLatin1String("png")) {
    if (!DiagramImage(scene).save(&file, "PNG")) return CannotWrite(path);
  } else if (kind == QLatin1String("pdf")) {
    QPdfWriter pdf(&file);
    pdf.setTitle(ToQt(scene.diagram().title));
    pdf.setCreator(QStringLiteral("Nodra"));
    // At 72 dots per inch one device unit is one point, so the scene is drawn without scaling.
    pdf.setResolution(72);
    pdf.setPageSize(QPageSize(picture.size(), QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&pdf);
    scene.render(&painter, QRectF(QPointF(0, 0), picture.size()), picture);
  } else {
    file.cancelWriting();
    return QStringLiteral("El dibujo se puede guardar como SVG, PNG o PDF");
  }
  // commit also fails if an earlier write failed, which is how an error in the SVG and PDF
  // branches reaches the caller.
  if (!file.commit()) return CannotWrite(path);
  return {};
}

}  // namespace ui::qt
