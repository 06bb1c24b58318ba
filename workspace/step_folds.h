#pragma once
// Which steps an export leaves out when the whole document would be too large to
// write, read or print (the 1,176 coverings of a 50 x 50 assignment are 30 MB of
// text): a long run of steps of one shape keeps its first and last steps and, as
// the budget allows, more of its beginning and end; a sentence stands for the part
// left out. The steps window lists and shows every step, whatever an export leaves out.
//
//   std::vector<StepRange> out = FoldedParts(runs, weights, kExportCellBudget);
//
// weights[k] is what step k costs to write, counted in table cells; a step outside
// every run is always written. Linear in the steps for each length tried.
#include <cstddef>
#include <vector>

namespace nodra {

// Steps first..last of a document, both included.
struct StepRange {
  int first = 0;
  int last = 0;
  bool operator==(const StepRange&) const = default;
};

// The table cells an export writes at most (about 10 MB of HTML, 3 MB of text), and
// a page for paper: some 35 pages of the widest tables at 9 points, besides the steps
// always written, laid out in well under a second. A 10 x 10 problem stays whole.
inline constexpr std::size_t kExportCellBudget = 500'000;
inline constexpr std::size_t kPaperCellBudget = 20'000;

// What a table of `rows` x `columns` weighs: its cells, each row of a narrow table
// counted as a line of the widest, the room it takes on paper.
inline constexpr std::size_t kCellsOfALine = 16;
inline constexpr std::size_t TableWeight(std::size_t rows, std::size_t columns) {
  return rows * (columns > kCellsOfALine ? columns : kCellsOfALine);
}

// The parts to leave out, in order and apart from one another, so that what is
// written weighs at most `budget`; none when everything fits. The longest runs lose
// their middles first, each keeping as many steps at each end as all can keep
// (at least one); when that is still too much, a block of runs that follow one
// another loses the middle of what it kept too, down to its first and last steps.
// `runs` are in order and do not overlap.
std::vector<StepRange> FoldedParts(const std::vector<StepRange>& runs, const std::vector<std::size_t>& weights,
                                   std::size_t budget);

}  // namespace nodra
