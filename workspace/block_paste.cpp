/*
 * Prepares pasted text for a grid and words what was cut off, by string work alone that touches no
 * grid.
 */
#include "workspace/block_paste.h"

#include <algorithm>

#include "workspace/numbers.h"

namespace nodra {

std::string PastedCellText(const std::string& text, const std::string& decimalSymbol) {
  // A second comma or any point, as in "1.234,5", leaves the text as it came.
  if (decimalSymbol != "," || std::count(text.begin(), text.end(), ',') != 1 || text.find('.') != std::string::npos)
    return text;
  std::string withPoint = text;
  withPoint[withPoint.find(',')] = '.';
  // "a,b" also has exactly one comma, so the swap counts only when the result parses as a number.
  return ParseNumber(withPoint).ok ? withPoint : text;
}

namespace {
std::string Last(int n, const char* one, const char* many) {
  return n == 1 ? std::string("su última ") + one : "sus últimas " + std::to_string(n) + " " + many;
}
}  // namespace

std::string LeftOutMessage(int columns, int rows) {
  if (columns <= 0 && rows <= 0) return {};
  std::string what;
  if (columns > 0) what = Last(columns, "columna", "columnas");
  // For 1 column and 2 rows this joins "su última columna" and "sus últimas 2 filas" with " y ".
  if (rows > 0) what += (what.empty() ? "" : " y ") + Last(rows, "fila", "filas");
  return "El bloque pegado no cabe entero en la matriz: quedaron fuera " + what + ".";
}

}  // namespace nodra
