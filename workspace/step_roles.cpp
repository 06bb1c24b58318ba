#include "workspace/step_roles.h"

namespace nodra {

// The colours are light enough for black bold text and far apart from each other
// (a colour distance of at least 15 in CIE L*a*b* between any two); the marks
// follow the textbooks where they have one (0* a starred zero, 0' a primed one).
RoleLook LookOf(CellRole role) {
  switch (role) {
    case CellRole::None: return {nullptr, "", "", ""};
    case CellRole::Heading: return {"#e4e4e4", "", "", ""};
    case CellRole::Highlight: return {"#fff59d", "!", "!", "destacada"};
    case CellRole::OnPath: return {"#ffcc80", "[", "]", "en el camino"};
    case CellRole::Saturated: return {"#ef9a9a", "|", "|", "saturada"};
    case CellRole::InCut: return {"#90caf9", "{", "}", "en el corte"};
    case CellRole::Basic: return {"#c5e1a5", "(", ")", "básica"};
    case CellRole::Entering: return {"#ffb300", ">", "<", "entra a la base"};
    case CellRole::LoopPlus: return {"#80deea", "⊕", "", "+ en el ciclo"};
    case CellRole::LoopMinus: return {"#f8bbd0", "⊖", "", "− en el ciclo"};
    case CellRole::Leaving: return {"#ce93d8", "<", ">", "sale de la base"};
    case CellRole::Starred: return {"#ffee58", "", "*", "cero marcado"};
    case CellRole::Crossed: return {"#d1c4e9", "", "'", "cero tachado"};
    case CellRole::Covered: return {"#9fb6cd", "~", "~", "cubierta por una línea"};
    case CellRole::CoveredTwice: return {"#6a8caf", "≈", "≈", "cubierta por dos líneas"};
    case CellRole::Improved: return {"#7fd18b", "^", "^", "mejorada"};
    case CellRole::Forbidden: return {"#8c8c8c", "#", "#", "prohibida"};
    case CellRole::Dummy: return {"#e6c9a0", "_", "_", "ficticia"};
    case CellRole::Chosen: return {"#ff8a65", "=", "=", "elegida"};
    case CellRole::StruckOut: return {"#b8b8aa", "/", "/", "en una fila o columna tachada"};
  }
  return {nullptr, "", "", ""};
}

bool IsMarked(CellRole role) { return role != CellRole::None && role != CellRole::Heading; }

std::string MarkedText(CellRole role, const std::string& text) {
  if (!IsMarked(role)) return text;
  const RoleLook look = LookOf(role);
  return look.before + text + look.after;
}

}  // namespace nodra
