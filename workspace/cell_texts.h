#pragma once
// The texts of a grid's cells, addressed (column, row) from 0, read in place: the
// grid keeps owning them and reading copies no text. Only a source that returns a
// reference or a view is accepted, so that no view can outlive a copy made for it.
//
//   CellTexts cells = [&](int col, int row) -> const std::string& { return grid.cell(col, row); };
//   ParseNumber(cells(1, 2));
#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace nodra {

class CellTexts {
 public:
  template <class Source>
  requires std::same_as < std::invoke_result_t<const Source&, int, int>,
  const std::string& > ||
      std::same_as<std::invoke_result_t<const Source&, int, int>, std::string_view> CellTexts(Source source)
      : read_(std::move(source)) {}  // NOLINT: implicit on purpose

  std::string_view operator()(int col, int row) const { return read_(col, row); }

 private:
  std::function<std::string_view(int, int)> read_;
};

}  // namespace nodra
