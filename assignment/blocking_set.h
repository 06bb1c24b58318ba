#pragma once
// Why no assignment avoids the forbidden pairs (König, Hall): a maximum matching on
// the allowed pairs leaves a row unmatched; the rows it reaches by alternating paths
// have fewer allowed partners than members. Members are then dropped while the rest
// still has fewer partners than members, so no member can be dropped. The same is
// done for the columns, and the smaller set is given (rows on a tie).
//
//   if (auto blocking = FindBlockingSet(n, allowed))
//     /* blocking->members (rows or columns) have only blocking->partners */;
//
// Running time: O(n^3) for the matching, O(n^3) per dropped member.
#include <optional>
#include <vector>

#include "workspace/matrix.h"

namespace nodra::assignment {

struct BlockingSet {
  bool ofRows = true;         // members are rows (partners columns), or columns
  std::vector<int> members;   // indices 1..n, ascending
  std::vector<int> partners;  // the lines of the other side allowed to some member
};

// allowed(i, j) over the n x n square, indices 1..n. None when every row can take
// an allowed column of its own.
std::optional<BlockingSet> FindBlockingSet(int n, const Matrix<unsigned char>& allowed);

}  // namespace nodra::assignment
