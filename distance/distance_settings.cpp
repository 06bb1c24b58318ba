/*
 * Supplies the window's fixed settings and the layout of its file record. Caption, help context,
 * extension and record are taken from DistanceKind(), so a change to those belongs there and
 * reaches the window by itself.
 */
#include "distance/distance_settings.h"

#include "distance/distance_kind.h"
#include "distance/distance_texts.h"

namespace nodra::distance {

const RecordLayout kDistanceRecord{{RecordField::IndexByte, RecordField::FlagByte, RecordField::SizeText}};

ProblemWindowSettings DistanceWindowSettings() {
  ProblemWindowSettings s;
  s.formName = "distancia";
  s.caption = DistanceKind().caption;
  s.width = 640;
  s.height = 480;
  s.helpContext = DistanceKind().helpContext;
  s.gridName = "costos";
  s.gridHint = kCostGridHint;
  s.openFilter = "Distancias|*.dis|Todos los archivos|*.*";
  s.saveFilter = "Distancias|*.dis";
  s.defaultExt = DistanceKind().extension;
  s.record = DistanceKind().record;
  return s;
}

}  // namespace nodra::distance
