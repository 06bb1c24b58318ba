#include "assignment/assignment_settings.h"

#include "assignment/assignment_kind.h"

#include "workspace/numbers.h"

namespace nodra::assignment {

const RecordLayout kAssignmentRecord{{RecordField::FlagByte, RecordField::SizeText, RecordField::SizeText}};

ProblemWindowSettings AssignmentWindowSettings() {
  ProblemWindowSettings s;
  s.formName = "asignacion1";
  s.caption = AssignmentKind().caption;
  s.width = 640;
  s.height = 480;
  s.helpContext = AssignmentKind().helpContext;
  s.gridName = "costos";
  s.gridHint = "Introduzca etiquetas en los encabezados  y costos en el resto. Para asignaciones prohibidas: x ";
  s.openFilter = "Asignación|*.asg|Todos los archivos|*.*";
  s.saveFilter = s.openFilter;
  s.defaultExt = AssignmentKind().extension;
  s.record = AssignmentKind().record;
  return s;
}

void FillAssignmentGridDefaults(ui::StringGrid& grid) {
  grid.setCell(0, 0, "");
  for (int k = 1; k <= 50; ++k) {
    grid.setCell(0, k, "Serv " + FormatInteger(k));
    grid.setCell(k, 0, "Tarea " + FormatInteger(k));
  }
  grid.fillBlock(1, 1, 50, 50, "0");
}

}  // namespace nodra::assignment
