#pragma once
// The transportation grid as the problem keeps it: its defaults and how its two sizes
// count its rows and columns. The window and the document share them.
#include "workspace/numbers.h"
#include "workspace/size_rule.h"

namespace nodra::transport {

// "Orig k" in row k + 1 of column 1 and "Dest k" in column k + 1 of row 1, the
// amounts "0" in column 0 and row 0, "Demanda" and "Oferta" beside the corner, "0" in
// every cost cell of 2..50 x 2..50; the corner cells are not written.
// `Grid`: a ui::StringGrid, or the NewProblem of a document.
template <class Grid>
void FillTransportGridDefaults(Grid& grid) {
  for (int k = 2; k <= 50; ++k) {
    grid.setCell(1, k, "Orig " + FormatInteger(k - 1));
    grid.setCell(k, 1, "Dest " + FormatInteger(k - 1));
    grid.setCell(0, k, "0");
    grid.setCell(k, 0, "0");
  }
  grid.fillBlock(2, 2, 50, 50, "0");
  grid.setCell(1, 0, "Demanda");
  grid.setCell(0, 1, "Oferta");
}

// Origins are rows, destinations columns, each after the amount and label bands.
inline constexpr SizeRule kTransportOrigins{false, true, 2, {}, {}};
inline constexpr SizeRule kTransportDestinations{true, false, 2, {}, {}};

}  // namespace nodra::transport
