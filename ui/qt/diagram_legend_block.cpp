#include "ui/qt/diagram_legend_block.h"

#include <QFontMetricsF>
#include <algorithm>

#include "ui/qt/diagram_look.h"
#include "ui/qt/diagram_scene.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

namespace {

constexpr double kRowHeight = 20, kSampleWidth = 38, kSampleGap = 8, kColumnGap = 24;

QFont HeadingFont() {
  QFont f = DiagramFont();
  f.setBold(true);
  return f;
}

double RowWidth(const LegendRow& row) {
  const QFontMetricsF metrics(DiagramFont());
  return (row.entry ? kSampleWidth + kSampleGap : 0) + metrics.horizontalAdvance(row.text);
}

int RowsPerColumn(std::size_t rows, int columns) {
  return int((rows + std::size_t(std::max(columns, 1)) - 1) / std::size_t(std::max(columns, 1)));
}

}  // namespace

std::vector<LegendRow> LegendRows(const DiagramScene& scene, LegendUse use) {
  std::vector<LegendRow> rows;
  for (const ui::LegendEntry& e : scene.legend()) rows.push_back({e, ToQt(e.text), scene.drawing().boxes});
  const int hidden = scene.hiddenTextCount();
  if (use == LegendUse::Window && hidden > 0)
    rows.push_back({std::nullopt, QStringLiteral("%1 textos no caben: acerque el dibujo").arg(hidden), false});
  if (use == LegendUse::Window && hidden > 0)
    rows.push_back({std::nullopt, QStringLiteral("o pase el ratón por su arco"), false});
  if (use == LegendUse::Export)
    for (const auto& [shown, whole] : scene.shortenedLabels())
      rows.push_back({std::nullopt, ToQt(shown) + QStringLiteral(" = ") + ToQt(whole), false});
  return rows;
}

QSizeF LegendBlockSize(const std::vector<LegendRow>& rows, int columns) {
  if (rows.empty()) return {};
  const int perColumn = RowsPerColumn(rows.size(), columns);
  double width = 0, columnWidth = 0;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    columnWidth = std::max(columnWidth, RowWidth(rows[k]));
    if (int(k % std::size_t(perColumn)) == perColumn - 1 || k + 1 == rows.size()) {
      width += (width > 0 ? kColumnGap : 0) + columnWidth;
      columnWidth = 0;
    }
  }
  const QFontMetricsF heading(HeadingFont());
  width = std::max(width, heading.horizontalAdvance(QStringLiteral("Leyenda")));
  return {width, kRowHeight * (perColumn + 1)};
}

void PaintLegendBlock(QPainter& painter, QPointF topLeft, const std::vector<LegendRow>& rows, int columns) {
  if (rows.empty()) return;
  painter.save();
  painter.setFont(HeadingFont());
  painter.setPen(Qt::black);
  painter.drawText(QRectF(topLeft, QSizeF(400, kRowHeight)), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Leyenda"));
  painter.setFont(DiagramFont());
  const int perColumn = RowsPerColumn(rows.size(), columns);
  double x = topLeft.x(), columnWidth = 0;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const int row = int(k % std::size_t(perColumn));
    if (row == 0 && k > 0) {
      x += columnWidth + kColumnGap;
      columnWidth = 0;
    }
    const double y = topLeft.y() + kRowHeight * (row + 1);
    double textX = x;
    if (const auto& e = rows[k].entry) {
      const QRectF sample(x, y + 3, kSampleWidth, kRowHeight - 6);
      if (e->kind == ui::LegendEntry::Kind::Arc)
        PaintArcSample(painter, sample, LookOf(e->arcRole, 0.6, e->forbidden), e->directed);
      else
        PaintNodeSample(painter, sample, LookOf(e->nodeRole), rows[k].roundedNode);
      textX += kSampleWidth + kSampleGap;
    }
    painter.setPen(rows[k].entry ? QColor(0x22, 0x22, 0x22) : QColor(0x55, 0x55, 0x55));
    painter.drawText(QRectF(textX, y, 1000, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter, rows[k].text);
    columnWidth = std::max(columnWidth, RowWidth(rows[k]));
  }
  painter.restore();
}

}  // namespace ui::qt
