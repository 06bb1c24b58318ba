#pragma once
// A dense rectangular matrix, row-major, for the solvers' working data. Indices
// are 0-based; solvers that count from 1 as the textbook does allocate one more
// row and column and leave index 0 unused.
#include <cassert>
#include <cstddef>
#include <vector>

namespace nodra {

template <class T>
class Matrix {
 public:
  Matrix() = default;
  Matrix(int rows, int cols, const T& init = T{})
      : rows_(rows), cols_(cols), data_(std::size_t(rows) * std::size_t(cols), init) {}

  int rows() const { return rows_; }
  int cols() const { return cols_; }

  T& operator()(int r, int c) {
    assert(r >= 0 && r < rows_ && c >= 0 && c < cols_);
    return data_[std::size_t(r) * std::size_t(cols_) + std::size_t(c)];
  }
  const T& operator()(int r, int c) const {
    assert(r >= 0 && r < rows_ && c >= 0 && c < cols_);
    return data_[std::size_t(r) * std::size_t(cols_) + std::size_t(c)];
  }

  bool operator==(const Matrix&) const = default;

 private:
  int rows_ = 0;
  int cols_ = 0;
  std::vector<T> data_;
};

}  // namespace nodra
