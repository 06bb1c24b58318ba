#pragma once
// The legend of a diagram as drawn beside the picture in the window and under it
// in every export: a sample of each look the drawing uses with its meaning, then
// notes (texts left out at this size, node labels cut short and their whole text).
// A meaning longer than the text width wraps onto further lines.
//
//   std::vector<LegendRow> rows = LegendRows(scene, LegendUse::Export);
//   LegendShape shape{2, 360};                      // two columns, texts 360 px wide
//   QSizeF size = LegendBlockSize(rows, shape);
//   PaintLegendBlock(painter, topLeft, rows, shape);
#include <QPainter>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

#include "ui/diagram_legend.h"

namespace ui::qt {

class DiagramScene;

struct LegendRow {
  std::optional<ui::LegendEntry> entry;  // a sample; none for a note
  QString text;
  bool roundedNode = false;  // a node sample drawn as the drawing's boxes
};

enum class LegendUse { Window, Export };

std::vector<LegendRow> LegendRows(const DiagramScene& scene, LegendUse use);

struct LegendShape {
  int columns = 1;
  double textWidth = 360;  // where a meaning wraps
};

// The block's size, its heading included.
QSizeF LegendBlockSize(const std::vector<LegendRow>& rows, const LegendShape& shape);
void PaintLegendBlock(QPainter& painter, QPointF topLeft, const std::vector<LegendRow>& rows, const LegendShape& shape);

}  // namespace ui::qt
