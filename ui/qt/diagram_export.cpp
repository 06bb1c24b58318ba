#include "ui/qt/diagram_export.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "ui/qt/diagram_scene.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

QImage DiagramImage(DiagramScene& scene, double scale) {
  const QRectF picture = scene.pictureRect();
  QImage image((picture.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  scene.render(&painter, QRectF(QPointF(0, 0), picture.size() * scale), picture);
  return image;
}

QString DiagramPicture(DiagramScene& scene, const QString& kind, QByteArray& bytes) {
  const QRectF picture = scene.pictureRect();
  bytes.clear();
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (kind == QLatin1String("svg")) {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(picture.size().toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), picture.size()));
    svg.setTitle(ToQt(scene.diagram().title.empty() ? std::string("Red") : scene.diagram().title));
    svg.setDescription(QStringLiteral("Dibujo de Nodra"));
    QPainter painter(&svg);
    scene.render(&painter, QRectF(QPointF(0, 0), picture.size()), picture);
  } else if (kind == QLatin1String("png")) {
    if (!DiagramImage(scene).save(&buffer, "PNG")) return QStringLiteral("No se pudo dibujar la imagen PNG");
  } else if (kind == QLatin1String("pdf")) {
    QPdfWriter pdf(&buffer);
    pdf.setTitle(ToQt(scene.diagram().title));
    pdf.setCreator(QStringLiteral("Nodra"));
    pdf.setResolution(72);
    pdf.setPageSize(QPageSize(picture.size(), QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&pdf);
    scene.render(&painter, QRectF(QPointF(0, 0), picture.size()), picture);
  } else {
    return QStringLiteral("El dibujo se puede guardar como SVG, PNG o PDF");
  }
  return {};
}

}  // namespace ui::qt
