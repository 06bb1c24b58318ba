#pragma once
// What a pasted block does to a problem grid, worked out before anything changes:
// the text of each cell as the grid takes it (a decimal comma read as the grid's
// point), and the sentence that names what did not fit.
//
//   PastedCellText("2,5", ",") -> "2.5"        PastedCellText("2,5", ".") -> "2,5"
//   LeftOutMessage(3, 0) -> "El bloque pegado no cabe entero en la matriz: quedaron fuera sus últimas 3 columnas."
#include <string>

namespace nodra {

inline constexpr const char* kPasteCaption = "Pegar";

// A cell of a pasted block: with the decimal symbol ",", a number written with one
// decimal comma (and no point) gets the grid's decimal point; any other text stays.
std::string PastedCellText(const std::string& text, const std::string& decimalSymbol);

// The message when `columns` columns and `rows` rows of a block lie outside the
// largest grid; empty when both are 0.
std::string LeftOutMessage(int columns, int rows);

}  // namespace nodra
