/*
 * Fills in the fixed settings of the maximum-flow window and defines its one-field file record;
 * caption, help context, extension and record come from FlowKind(), so those values are changed
 * there, not here.
 */
#include "flow/flow_settings.h"

#include "flow/flow_kind.h"

namespace nodra::flow {

const RecordLayout kFlowRecord{{RecordField::SizeText}};

ProblemWindowSettings FlowWindowSettings() {
  ProblemWindowSettings s;
  s.formName = "flujo";
  s.caption = FlowKind().caption;
  s.width = 635;
  s.height = 475;
  s.helpContext = FlowKind().helpContext;
  s.gridName = "capacidad";
  s.gridHint = "Introduzca etiquetas en los encabezados  y capacidades en el resto.";
  s.openFilter = "Flujos|*.flu|Todos los archivos|*.*";
  s.saveFilter = "Flujo|*.flu";
  s.defaultExt = FlowKind().extension;
  s.record = FlowKind().record;
  return s;
}

}  // namespace nodra::flow
