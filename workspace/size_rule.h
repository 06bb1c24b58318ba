#pragma once
// How a size field's text resizes a problem's grid: the counts it sets and, for
// the window, the grid's pixels.
namespace nodra {

// A pixel rule sets the grid's width (height) to ColWidths[1] (RowHeights[1])
// times (n + plus when n <= upTo, else cap).
struct PixelRule {
  bool applies = false;
  int plus = 0;
  int upTo = 0;
  int cap = 0;
};

struct SizeRule {
  bool columns = false;  // ColCount := n + offset (first)
  bool rows = false;     // RowCount := n + offset (second)
  int offset = 1;
  PixelRule width;   // after the column count
  PixelRule height;  // after the row count
};

}  // namespace nodra
