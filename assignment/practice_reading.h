#pragma once
// How the assignment practice reads a student's answer: numbers (a list, or each
// with its line's label), cells (a row and a column each), covering lines (rows and
// columns, with or without the words "fila" and "columna"), all through
// AnswerScanner so that labels, short forms and decimal commas read alike.
//
//   std::optional<std::vector<std::pair<int, int>>> cells = ReadCells("S1 T2; (Serv 3, Tarea 1)", rows, cols);
//   std::optional<LineAnswer> lines = ReadLines("fila Serv 3; columna Tarea 2", rows, cols);
//   std::optional<std::int64_t> units = ToUnits("12.5", 2);   // 1250
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "workspace/answer_scanner.h"

namespace nodra::assignment {

// Every piece of `text` a number, in CanonicalDecimal's form; nullopt when
// something else is in it.
std::optional<std::vector<std::string>> ReadNumbers(const std::string& text);

// One number for each line of `set`, the line named before it ("Serv 1: 3; Serv 2:
// 0"): values[k] for index k, nullopt where a line is not named. Nullopt when
// something else is in it, or a line is named twice.
std::optional<std::vector<std::optional<std::string>>> ReadLabelledNumbers(const std::string& text,
                                                                           const LabelSet& set);

// Cells, a row then a column each, indices from 0.
std::optional<std::vector<std::pair<int, int>>> ReadCells(const std::string& text, const LabelSet& rows,
                                                          const LabelSet& columns);

// Cells each with a number after it ("(Serv 1, Tarea 1) = 1; S3 T2 1"): row and
// column from 0 and the number in CanonicalDecimal's form.
struct CellValue {
  int row = 0, column = 0;
  std::string value;
};
std::optional<std::vector<CellValue>> ReadCellValues(const std::string& text, const LabelSet& rows,
                                                     const LabelSet& columns);

// Covering lines: "fila" or "columna" (also plural) says what the references after
// it are; a label or a short form says it by itself; a bare number needs the word.
struct LineAnswer {
  std::vector<int> rows, columns;  // indices from 0, each once, in the order given
};
std::optional<LineAnswer> ReadLines(const std::string& text, const LabelSet& rows, const LabelSet& columns);

// A decimal in CanonicalDecimal's form as a whole count of 10^-decimals; nullopt
// when it is no such count or too large to be one of a problem's.
std::optional<std::int64_t> ToUnits(const std::string& canonical, int decimals);

}  // namespace nodra::assignment
