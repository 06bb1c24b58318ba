#pragma once
// The legend of a diagram as drawn beside the picture in the window and under it
// in every export: a sample of each look the drawing uses with its meaning, then
// notes (texts left out at this size, node labels cut short and their whole text).
//
//   std::vector<LegendRow> rows = LegendRows(scene, LegendUse::Export);
//   QSizeF size = LegendBlockSize(rows, 2);
//   PaintLegendBlock(painter, topLeft, rows, 2);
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
  bool roundedNode = false;              // a node sample drawn as the drawing's boxes
};

enum class LegendUse { Window, Export };

std::vector<LegendRow> LegendRows(const DiagramScene& scene, LegendUse use);

// The block's size with its rows in `columns` columns, its heading included.
QSizeF LegendBlockSize(const std::vector<LegendRow>& rows, int columns);
void PaintLegendBlock(QPainter& painter, QPointF topLeft, const std::vector<LegendRow>& rows, int columns);

}  // namespace ui::qt
