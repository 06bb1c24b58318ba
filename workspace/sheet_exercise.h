#pragma once
// One problem as an exercise sheet and its key show it: the statement (what to
// find, in one or two Spanish sentences) with the data as tables, and the answer of
// the last Calculate: the value the key states ("costo mínimo 1020"), a few lines
// about it (the cut, a dummy origin) and the solution as tables. Each problem's
// document writes its own (ProblemDocument::sheetExercise()).
//
//   document.calculate({});
//   SheetExercise e = document.sheetExercise();   // e.answer: "flujo máximo 176"
#include <string>
#include <vector>

#include "workspace/steps_document.h"

namespace nodra {

struct SheetExercise {
  std::vector<std::string> statement;
  std::vector<StepTable> data;
  std::string answer;  // empty: the last Calculate reached no result
  std::vector<std::string> answerLines;
  std::vector<StepTable> solution;
};

// A table's cell of a row or column label.
inline StepCell HeadingCell(std::string text) { return {std::move(text), CellRole::Heading}; }
inline StepCell PlainCell(std::string text) { return {std::move(text), CellRole::None}; }

}  // namespace nodra
