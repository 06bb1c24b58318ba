/*
 * Builds the assignment window's settings from fixed texts and sizes and from AssignmentKind(),
 * which supplies the caption, help context, extension and record, and defines the layout of the
 * window's file record.
 */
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
  // Copied after openFilter is set, so both dialogs offer the same types.
  s.saveFilter = s.openFilter;
  s.defaultExt = AssignmentKind().extension;
  s.record = AssignmentKind().record;
  return s;
}

}  // namespace nodra::assignment
