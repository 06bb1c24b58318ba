/*
 * Exports a diagram scene with its legend as a bitmap, SVG, PNG or PDF. PageOf first measures
 * picture and legend and fixes where each goes; PaintPage then draws that page with whatever
 * painter the format supplies. DiagramPicture writes into the caller's byte array and returns an
 * empty string on success or a message for the user. The scene is altered while it is painted and
 * put back afterwards.
 */
#include "ui/qt/diagram_export.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>

#include "ui/markup_text.h"
#include "ui/qt/diagram_legend_block.h"
#include "ui/qt/diagram_scene.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/svg_picture.h"

namespace ui::qt {

namespace {

constexpr double kLegendGap = 24;

// The picture and its legend on one page, in the drawing's units.
struct Page {
  QRectF picture;  // of the scene
  std::vector<LegendRow> legend;
  LegendShape shape;
  QPointF legendAt;  // on the page
  QSizeF size;
};

Page PageOf(const DiagramScene& scene) {
  Page page;
  page.picture = scene.pictureRect();
  page.legend = LegendRows(scene, LegendUse::Export);
  const QSizeF p = page.picture.size();
  if (page.legend.empty()) {
    page.size = p;
    return page;
  }
  // A picture at least as wide as high gets the legend below, a taller one gets it on its right,
  // which keeps the page from growing along its longer side.
  if (p.width() >= p.height()) {
    // Under a wide picture, in as many columns as its width holds.
    for (int c = 4; c >= 1; --c) {
      // Tries four columns first and keeps the first count that fits: a picture 500 wide leaves
      // 452 between the gaps. If even one column is too wide, the shape stays at one and the page
      // is widened below.
      page.shape.columns = c;
      if (LegendBlockSize(page.legend, page.shape).width() <= p.width() - 2 * kLegendGap) break;
    }
    const QSizeF legend = LegendBlockSize(page.legend, page.shape);
    page.legendAt = QPointF(kLegendGap, p.height());
    page.size = QSizeF(std::max(p.width(), legend.width() + 2 * kLegendGap), p.height() + legend.height() + kLegendGap);
  } else {
    const QSizeF legend = LegendBlockSize(page.legend, page.shape);
    page.legendAt = QPointF(p.width(), kLegendGap);
    page.size = QSizeF(p.width() + legend.width() + kLegendGap, std::max(p.height(), legend.height() + 2 * kLegendGap));
  }
  return page;
}

// Draws the page at `scale`, the arc texts laid out for that scale.
void PaintPage(QPainter& painter, DiagramScene& scene, const Page& page, double scale) {
  // Has to come before render, and restoreViewTexts after it, since the same scene keeps its own
  // text placement for the view.
  scene.placeTextsForScale(scale);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  painter.scale(scale, scale);
  // Source and target have the same size, so render itself scales nothing and the painter's scale
  // applies equally to picture and legend.
  scene.render(&painter, QRectF(QPointF(0, 0), page.picture.size()), page.picture);
  PaintLegendBlock(painter, page.legendAt, page.legend, page.shape);
  scene.restoreViewTexts();
}

}  // namespace

double DiagramImageScale(const DiagramScene& scene, double largest) {
  const QSizeF size = PageOf(scene).size;
  const double longest = std::max(size.width(), size.height());
  // Lowers the scale when the longest side would pass the limit: a page twice kLongestPngSide long
  // gets at most 0.5. An empty page has no side to divide by and keeps `largest`.
  return longest > 0 ? std::min(largest, kLongestPngSide / longest) : largest;
}

QImage DiagramImage(DiagramScene& scene, double largest) {
  const Page page = PageOf(scene);
  const double scale = DiagramImageScale(scene, largest);
  // At least one pixel each way, because an image of zero size is null and cannot be painted on.
  QImage image((page.size * scale).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, so it must be filled before drawing.
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintPage(painter, scene, page, scale);
  return image;
}

QString DiagramPicture(DiagramScene& scene, const QString& kind, QByteArray& bytes) {
  const Page page = PageOf(scene);
  bytes.clear();
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (kind == QLatin1String("svg")) {
    {
      QSvgGenerator svg;
      svg.setOutputDevice(&buffer);
      svg.setSize(page.size.toSize());
      svg.setViewBox(QRectF(QPointF(0, 0), page.size));
      svg.setTitle(QString::fromLatin1(kSvgTitleMark));
      svg.setDescription(QStringLiteral("Dibujo de Nodra"));
      QPainter painter(&svg);
      PaintPage(painter, scene, page, 1);
    }  // the generator ends the file when its painter goes
    // Runs after the block above, when the SVG text is complete; a diagram without a title is
    // passed on as "Red".
    bytes = SafeSvg(bytes, scene.diagram().title.empty() ? std::string("Red") : scene.diagram().title);
  } else if (kind == QLatin1String("png")) {
    if (!DiagramImage(scene).save(&buffer, "PNG")) return QStringLiteral("No se pudo dibujar la imagen PNG");
  } else if (kind == QLatin1String("pdf")) {
    QPdfWriter pdf(&buffer);
    pdf.setTitle(ToQt(XmlCharacters(scene.diagram().title)));
    pdf.setCreator(QStringLiteral("Nodra"));
    // At 72 dots per inch one device unit is one point, so drawing at scale 1 fills the page size
    // given in points below.
    pdf.setResolution(72);
    pdf.setPageSize(QPageSize(page.size, QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&pdf);
    PaintPage(painter, scene, page, 1);
  } else {
    return QStringLiteral("El dibujo se puede guardar como SVG, PNG o PDF");
  }
  return {};
}

}  // namespace ui::qt
