#include "assignment/blocking_set.h"

#include <algorithm>

#include "workspace/math/bipartite_flow.h"

namespace nodra::assignment {

namespace {

std::vector<int> PartnersOf(int n, const Matrix<unsigned char>& allowed, const std::vector<int>& rows) {
  std::vector<int> partners;
  for (int j = 1; j <= n; ++j)
    if (std::any_of(rows.begin(), rows.end(), [&](int i) { return allowed(i, j) != 0; })) partners.push_back(j);
  return partners;
}

// A set of rows with fewer allowed columns than members, none of which can be
// dropped; none when a perfect matching exists.
std::optional<BlockingSet> BlockingRows(int n, const Matrix<unsigned char>& allowed) {
  // A maximum matching, rows taken in order: the first row left unmatched is the
  // first that cannot be matched together with all before it. The rows it reaches by
  // alternating paths allow only matched columns (else the matching would grow),
  // whose rows are reached too.
  const BipartiteFlow<int> matching(std::vector<int>(std::size_t(n + 1), 1), std::vector<int>(std::size_t(n + 1), 1),
                                    allowed);
  const std::vector<int> unmatched = matching.unemptied();
  if (unmatched.empty()) return std::nullopt;
  std::vector<int> rows = matching.reachedFrom({unmatched.front()});
  for (bool dropped = true; dropped;) {
    dropped = false;
    for (std::size_t k = 0; k < rows.size() && !dropped; ++k) {
      std::vector<int> rest = rows;
      rest.erase(rest.begin() + std::ptrdiff_t(k));
      if (PartnersOf(n, allowed, rest).size() < rest.size()) rows = std::move(rest), dropped = true;
    }
  }
  return BlockingSet{true, rows, PartnersOf(n, allowed, rows)};
}

}  // namespace

std::optional<BlockingSet> FindBlockingSet(int n, const Matrix<unsigned char>& allowed) {
  std::optional<BlockingSet> rows = BlockingRows(n, allowed);
  if (!rows) return std::nullopt;
  Matrix<unsigned char> transposed(n + 1, n + 1);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) transposed(j, i) = allowed(i, j);
  std::optional<BlockingSet> columns = BlockingRows(n, transposed);
  if (columns && columns->members.size() < rows->members.size()) {
    columns->ofRows = false;
    return columns;
  }
  return rows;
}

}  // namespace nodra::assignment
