#pragma once
// The answers of the transportation practice, read generously on top of
// workspace/answer_scanner.h: a cell ("Orig 3, Dest 1", "3,1", "O3 D1"), the cells of a
// loop with or without their signs ("(Orig 3, Dest 1) +, (Orig 1, Dest 1) −, ...",
// "+ 3,1 1,2; − 1,1 2,2"), a value that may count forbidden units M ("M - 3", "-2M + 3,5",
// "12,5"), and the potentials ("u1=0 u2=3; v1=M-3", "u: 0 3 -2; v: 5 7 1 4" or the
// m + n values in order).
//
//   std::optional<Route> c = ReadCell("O3 D1", rows, cols);             // {3, 1}
//   std::optional<MValue> x = ReadMValue("M - 3,50");                   // {"1", "-3.5"}
//   PotentialsReading p = ReadPotentials("u1=0 u2=3 v1=2 v2=5", rows, cols);
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "transport/transport_trace.h"
#include "workspace/answer_scanner.h"

namespace nodra::transport {

// A cell (from 1), after an optional leading word of `lead` ("entra", "sale").
std::optional<Route> ReadCell(std::string_view text, const LabelSet& rows, const LabelSet& cols,
                              const std::vector<std::string>& lead = {});

struct SignedCell {
  Route cell{0, 0};
  int sign = 0;  // +1, -1, or 0 when none was written
};
// Cells, each with the sign written after it ("3,1 +, 1,1 −") or, when the answer
// begins with a sign, before it or before a group of them ("+ 3,1 1,2; − 1,1").
std::optional<std::vector<SignedCell>> ReadSignedCells(std::string_view text, const LabelSet& rows,
                                                       const LabelSet& cols);

// A number and a number of forbidden units M, both in CanonicalDecimal's form.
struct MValue {
  std::string m = "0";
  std::string number = "0";
  bool operator==(const MValue&) const = default;
};
// One value, the whole text.
std::optional<MValue> ReadMValue(std::string_view text);
// `text` without a leading label such as "Costo total:", "θ =" (folded, any of `words`).
std::string WithoutLead(std::string_view text, const std::vector<std::string>& words);

struct PotentialsReading {
  bool readable = false;
  std::vector<std::optional<MValue>> u, v;  // [1..m], [1..n]; nullopt where none was given
  std::string repeated;                     // "u[Orig 2]" when one was given twice
  int listed = -1;                          // the answer was a plain list of this many values (-1: it was not)
};
// The potentials in any of the forms above; `repeated` names a potential by the
// labels of `rows` and `cols`.
PotentialsReading ReadPotentials(std::string_view text, const LabelSet& rows, const LabelSet& cols);

}  // namespace nodra::transport
