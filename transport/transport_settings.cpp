/*
 * Gathers the constants that configure the transportation window. Caption, help context, extension
 * and record come from TransportKind(), so they are not repeated here; the other values are
 * literals.
 */
#include "transport/transport_settings.h"

#include "transport/transport_kind.h"
#include "workspace/numbers.h"

namespace nodra::transport {

const RecordLayout kTransportRecord{{RecordField::FlagByte, RecordField::SizeText, RecordField::SizeText}};

ProblemWindowSettings TransportWindowSettings() {
  ProblemWindowSettings s;
  s.formName = "transporte";
  s.caption = TransportKind().caption;
  s.width = 640;
  s.height = 480;
  s.helpContext = TransportKind().helpContext;
  s.gridName = "costos";
  s.gridHint = "Introduzca cantidades y etiquetas en los encabezados  y costos en el resto. Rutas prohibidas: x ";
  s.fixedLabels = 2;
  s.gridRowMoving = true;
  s.aboutCaption = "Acerca &de";
  s.editLabelsCaption = "Editar encabezados de filas y columnas";
  // Description and pattern alternate, separated by bars.
  s.openFilter = "Transporte|*.trp|Todos los archivos|*.*";
  // Copies the open filter, so it must follow that assignment.
  s.saveFilter = s.openFilter;
  s.defaultExt = TransportKind().extension;
  s.record = TransportKind().record;
  return s;
}

}  // namespace nodra::transport
