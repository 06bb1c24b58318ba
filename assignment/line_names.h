#pragma once
// How the teaching views name a row or a column of the assignment square: by its
// label, unless the label is empty or another line of the same side has it, and
// then by its place ("fila 3", "columna 2").
//
//   std::vector<std::string> rows = LineNames(labels.serverColumn, n, "fila");
#include <string>
#include <vector>

namespace nodra::assignment {

// labels: indices 0..n (0 the corner); the result: indices 1..n.
std::vector<std::string> LineNames(const std::vector<std::string>& labels, int n, const char* generic);

}  // namespace nodra::assignment
