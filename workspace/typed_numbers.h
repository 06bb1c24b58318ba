#pragma once
// What the cell rules of the four windows share about a typed number: a decimal
// comma is the decimal point, and the sentences that say why a rule changed what
// the user typed (the grid shows them beside the cell).
//
//   const std::string text = WithDecimalPoint(value);   // "2,5" -> "2.5"
//   if (kept != text) edit.notice = kNumberOrMarkNotice;
#include <string>
#include <string_view>

namespace nodra {

// The typed text with every comma turned into a point.
std::string WithDecimalPoint(std::string_view typed);

// A cell that keeps a number of 0 or more: capacities, supplies, demands.
inline constexpr const char* kNumberNotice = "Solo números (0 o más): use el punto o la coma para los decimales.";
// A cost cell, which also keeps the mark "x".
inline constexpr const char* kNumberOrMarkNotice =
    "Solo números (0 o más) o x: use el punto o la coma para los decimales.";
// A corner cell while label editing is on.
inline constexpr const char* kCornerNotice = "Las esquinas de la matriz no se modifican.";

}  // namespace nodra
