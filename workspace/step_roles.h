#pragma once
// How each role of a steps table cell is shown: its colour in HTML, its mark in
// plain text and the words that explain both in a legend. Every role has its own
// colour and its own mark, so that a mark or a colour means one thing wherever it
// appears.
//
//   RoleLook look = LookOf(CellRole::Basic);   // look.colour "#c5e1a5", look.before "(", look.after ")"
//   std::string cell = MarkedText(CellRole::Basic, "5");   // "(5)"
#include <string>

#include "workspace/steps_document.h"

namespace nodra {

struct RoleLook {
  const char* colour;  // the background in HTML; nullptr for a plain cell
  const char* before;  // the plain-text mark around the cell's text
  const char* after;
  const char* meaning;  // for the legends; empty for a plain cell or a heading
};

RoleLook LookOf(CellRole role);

// A cell that matters (any role but None and Heading).
bool IsMarked(CellRole role);

// The cell's text with its plain-text mark: "[5]", "(5)", "0*".
std::string MarkedText(CellRole role, const std::string& text);

// Every role, in the order of the enumeration (for legends and tests).
inline constexpr CellRole kAllCellRoles[] = {
    CellRole::None,     CellRole::Heading,   CellRole::Highlight, CellRole::OnPath,   CellRole::Saturated,
    CellRole::InCut,    CellRole::Basic,     CellRole::Entering,  CellRole::LoopPlus, CellRole::LoopMinus,
    CellRole::Leaving,  CellRole::Starred,   CellRole::Crossed,   CellRole::Covered,  CellRole::CoveredTwice,
    CellRole::Improved, CellRole::Forbidden, CellRole::Dummy,     CellRole::Chosen,   CellRole::StruckOut,
};

}  // namespace nodra
