#include "assignment/blocking_set.h"

#include <algorithm>

namespace nodra::assignment {

namespace {

// Kuhn's augmenting paths: matchOfColumn[j] is the row matched to column j, 0 for none.
bool Augment(int n, const Matrix<unsigned char>& allowed, int row, std::vector<char>& seen,
             std::vector<int>& matchOfColumn) {
  for (int j = 1; j <= n; ++j) {
    if (!allowed(row, j) || seen[std::size_t(j)]) continue;
    seen[std::size_t(j)] = 1;
    const int holder = matchOfColumn[std::size_t(j)];
    if (holder == 0 || Augment(n, allowed, holder, seen, matchOfColumn)) {
      matchOfColumn[std::size_t(j)] = row;
      return true;
    }
  }
  return false;
}

std::vector<int> PartnersOf(int n, const Matrix<unsigned char>& allowed, const std::vector<int>& rows) {
  std::vector<int> partners;
  for (int j = 1; j <= n; ++j)
    if (std::any_of(rows.begin(), rows.end(), [&](int i) { return allowed(i, j) != 0; })) partners.push_back(j);
  return partners;
}

// A set of rows with fewer allowed columns than members, none of which can be
// dropped; none when a perfect matching exists.
std::optional<BlockingSet> BlockingRows(int n, const Matrix<unsigned char>& allowed) {
  std::vector<int> matchOfColumn(std::size_t(n + 1), 0);
  std::vector<char> matched(std::size_t(n + 1), 0);
  int unmatched = 0;
  for (int i = 1; i <= n; ++i) {
    std::vector<char> seen(std::size_t(n + 1), 0);
    if (!Augment(n, allowed, i, seen, matchOfColumn) && unmatched == 0) unmatched = i;
  }
  if (unmatched == 0) return std::nullopt;
  // The rows reached from the unmatched row by alternating paths: every column they
  // allow is matched (else the matching would grow), and its row is reached too.
  std::vector<char> inSet(std::size_t(n + 1), 0);
  std::vector<int> pending{unmatched};
  inSet[std::size_t(unmatched)] = 1;
  while (!pending.empty()) {
    const int i = pending.back();
    pending.pop_back();
    for (int j = 1; j <= n; ++j) {
      const int holder = matchOfColumn[std::size_t(j)];
      if (allowed(i, j) && holder != 0 && !inSet[std::size_t(holder)]) {
        inSet[std::size_t(holder)] = 1;
        pending.push_back(holder);
      }
    }
  }
  std::vector<int> rows;
  for (int i = 1; i <= n; ++i)
    if (inSet[std::size_t(i)]) rows.push_back(i);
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
