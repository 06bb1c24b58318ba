#pragma once
// The table of problem kinds: one row per kind, in the order the program names
// them (flujo, asignacion, transporte, distancia), and the lookups the files and
// the command line make in it.
//
//   if (const ProblemKind* kind = KindOfFile("red.flu")) kind->createWindow(app);
//   const ProblemKind* kind = KindNamed("transporte");   // --generar transporte
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "workspace/problem_kind.h"

namespace nodra {

const std::vector<const ProblemKind*>& ProblemKinds();

// The kind whose extension `path` has (in any case); nullptr for none.
const ProblemKind* KindOfFile(const std::string& path);
// The kind of a command-line word ("flujo"); nullptr for none.
const ProblemKind* KindNamed(std::string_view commandName);
const ProblemKind& KindOf(RandomProblemKind id);

// The kinds named in a sentence, in the table's order: "a, b, c o d" with
// `name(kind)` for each.
std::string NamesOfKinds(const std::function<std::string(const ProblemKind&)>& name);

}  // namespace nodra
