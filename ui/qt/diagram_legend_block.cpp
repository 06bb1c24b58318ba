/*
 * Builds the legend's rows from a scene, measures them and paints them. LegendBlockSize and
 * PaintLegendBlock both go through Walk, so the measured block and the painted one agree as long
 * as they get the same rows and shape. Walk fills the columns one after the other and leaves a
 * row's height at the top for the heading.
 */
#include "ui/qt/diagram_legend_block.h"

#include <QFontMetricsF>
#include <algorithm>

#include "ui/qt/diagram_look.h"
#include "ui/qt/diagram_scene.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

namespace {

constexpr double kRowHeight = 20, kRowPadding = 4, kSampleWidth = 38, kSampleGap = 8, kColumnGap = 24;

QFont HeadingFont() {
  QFont f = DiagramFont();
  f.setBold(true);
  return f;
}

// A note has no sample, so its text starts at the column's left edge.
double SampleRoom(const LegendRow& row) { return row.entry ? kSampleWidth + kSampleGap : 0; }

// The text's box when it wraps at the shape's width.
QSizeF TextSize(const LegendRow& row, const LegendShape& shape) {
  const QFontMetricsF metrics(DiagramFont());
  // The height of 1e6 leaves the text free to wrap onto as many lines as it needs.
  const QRectF r = metrics.boundingRect(QRectF(0, 0, shape.textWidth, 1e6), Qt::TextWordWrap, row.text);
  // A text 15 high gives 19 with its padding and is raised to 20, so a sample fits beside it; one
  // 30 high gives a row of 34.
  return {r.width(), std::max(kRowHeight, r.height() + kRowPadding)};
}

// Rounds up: 7 rows in 3 columns give 3 per column, so 3, 3 and 1. With 4 rows it gives 2, and the
// third column stays unused.
int RowsPerColumn(std::size_t rows, int columns) {
  const std::size_t c = std::size_t(std::max(columns, 1));
  return int((rows + c - 1) / c);
}

// Calls each(row, x, y, columnWidth) for every row, column by column.
template <class F>
QSizeF Walk(const std::vector<LegendRow>& rows, const LegendShape& shape, QPointF topLeft, F&& each) {
  // Zero when there are no rows; the loop below then never starts, so its step of zero does no
  // harm.
  const int perColumn = RowsPerColumn(rows.size(), shape.columns);
  double x = topLeft.x(), width = 0, height = 0;
  for (std::size_t first = 0; first < rows.size(); first += std::size_t(perColumn)) {
    const std::size_t last = std::min(rows.size(), first + std::size_t(perColumn));
    double columnWidth = 0, y = topLeft.y() + kRowHeight;
    // The whole column is measured before a row is placed, because its widest row decides where
    // the next column begins.
    for (std::size_t k = first; k < last; ++k)
      columnWidth = std::max(columnWidth, SampleRoom(rows[k]) + TextSize(rows[k], shape).width());
    for (std::size_t k = first; k < last; ++k) {
      // The last argument is the row's own text size, with the height that the row takes up.
      each(rows[k], x, y, TextSize(rows[k], shape));
      y += TextSize(rows[k], shape).height();
    }
    // Leaves out the gap after the last column: columns 200 and 150 wide give 200 + 24 + 150 =
    // 374.
    width = x + columnWidth - topLeft.x();
    height = std::max(height, y - topLeft.y());
    x += columnWidth + kColumnGap;
  }
  return {width, height};
}

}  // namespace

// Samples come first, then notes: the window counts the texts that do not fit, while an export,
// which cannot be zoomed by hovering, spells out the shortened labels.
std::vector<LegendRow> LegendRows(const DiagramScene& scene, LegendUse use) {
  std::vector<LegendRow> rows;
  for (const ui::LegendEntry& e : scene.legend()) rows.push_back({e, ToQt(e.text), scene.drawing().boxes});
  const int hidden = scene.hiddenTextCount();
  if (use == LegendUse::Window && hidden > 0)
    rows.push_back({std::nullopt,
                    QStringLiteral("%1 %2: acerque el dibujo o pase el ratón por su arco")
                        .arg(hidden)
                        .arg(hidden == 1 ? QStringLiteral("texto no cabe") : QStringLiteral("textos no caben")),
                    false});
  if (use == LegendUse::Export)
    for (const auto& [shown, whole] : scene.shortenedLabels())
      rows.push_back({std::nullopt, ToQt(shown) + QStringLiteral(" = ") + ToQt(whole), false});
  return rows;
}

QSizeF LegendBlockSize(const std::vector<LegendRow>& rows, const LegendShape& shape) {
  // This is Qt's default QSizeF, which is invalid (-1 by -1) rather than zero, so check for rows
  // before adding it to other sizes.
  if (rows.empty()) return {};
  const QSizeF size = Walk(rows, shape, QPointF(0, 0), [](const LegendRow&, double, double, QSizeF) {});
  const QFontMetricsF heading(HeadingFont());
  // The heading may be wider than a column of short texts.
  return {std::max(size.width(), heading.horizontalAdvance(QStringLiteral("Leyenda"))), size.height()};
}

void PaintLegendBlock(QPainter& painter, QPointF topLeft, const std::vector<LegendRow>& rows,
                      const LegendShape& shape) {
  if (rows.empty()) return;
  painter.save();
  painter.setFont(HeadingFont());
  painter.setPen(Qt::black);
  painter.drawText(QRectF(topLeft, QSizeF(400, kRowHeight)), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Leyenda"));
  painter.setFont(DiagramFont());
  Walk(rows, shape, topLeft, [&](const LegendRow& row, double x, double y, QSizeF text) {
    double textX = x;
    if (const auto& e = row.entry) {
      // 14 high and 3 below the row's top, so it is centred on the first line even when the text
      // wraps.
      const QRectF sample(x, y + 3, kSampleWidth, kRowHeight - 6);
      if (e->kind == ui::LegendEntry::Kind::Arc)
        PaintArcSample(painter, sample, LookOf(e->arcRole, 0.6, e->forbidden), e->directed);
      else
        PaintNodeSample(painter, sample, LookOf(e->nodeRole), row.roundedNode);
      textX += kSampleWidth + kSampleGap;
    }
    painter.setPen(row.entry ? QColor(0x22, 0x22, 0x22) : QColor(0x55, 0x55, 0x55));
    painter.drawText(QRectF(textX, y + kRowPadding / 2, shape.textWidth, text.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, row.text);
  });
  painter.restore();
}

}  // namespace ui::qt
