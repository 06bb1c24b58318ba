/*
 * Turns a cell's position into an address such as "celda:0:2:3" and such an address back into the
 * text the cell stands for. The address is parsed strictly and then checked against the step's
 * tables, so one that is malformed or points outside them gives nullopt. Headings are looked up in
 * row 0 and column 0.
 */
#include "workspace/step_links.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace nodra {

namespace {

constexpr std::string_view kScheme = "celda:";

// The three numbers of "celda:T:R:C".
std::optional<std::vector<std::size_t>> LinkNumbers(std::string_view href) {
  if (href.substr(0, kScheme.size()) != kScheme) return std::nullopt;
  href.remove_prefix(kScheme.size());
  std::vector<std::size_t> numbers;
  while (numbers.size() < 3) {
    std::size_t value = 0;
    // For an unsigned type from_chars accepts neither sign nor space and reports overflow, so
    // "celda:-1:0:0" is refused.
    const auto [end, error] = std::from_chars(href.data(), href.data() + href.size(), value);
    if (error != std::errc() || end == href.data()) return std::nullopt;
    numbers.push_back(value);
    href.remove_prefix(std::size_t(end - href.data()));
    if (numbers.size() < 3) {
      if (href.empty() || href.front() != ':') return std::nullopt;
      href.remove_prefix(1);
    }
  }
  // Refuses a tail: "celda:0:2:3:4" still holds ":4" here.
  if (!href.empty()) return std::nullopt;
  return numbers;
}

const StepTable* NthTable(const Step& step, std::size_t n) {
  // The && lowers n at tables only, so other blocks do not shift the numbering.
  for (const StepBlock& block : step.blocks)
    if (block.kind == StepBlock::Kind::Table && n-- == 0) return &block.table;
  return nullptr;
}

// The heading text of a cell, when it is a heading with text.
const std::string* HeadingText(const StepTable& table, std::size_t row, std::size_t col) {
  if (row >= table.rows.size() || col >= table.rows[row].size()) return nullptr;
  const StepCell& cell = table.rows[row][col];
  return cell.role == CellRole::Heading && !cell.text.empty() ? &cell.text : nullptr;
}

}  // namespace

std::string CellLink(std::size_t table, std::size_t row, std::size_t col) {
  return std::string(kScheme) + std::to_string(table) + ":" + std::to_string(row) + ":" + std::to_string(col);
}

std::optional<std::string> CellReference(const Step& step, const std::string& href) {
  const std::optional<std::vector<std::size_t>> at = LinkNumbers(href);
  if (!at) return std::nullopt;
  const StepTable* table = NthTable(step, (*at)[0]);
  const std::size_t row = (*at)[1], col = (*at)[2];
  if (!table || row >= table->rows.size() || col >= table->rows[row].size()) return std::nullopt;
  const StepCell& cell = table->rows[row][col];
  // Tested before the lookups: a heading at (2, 0) would otherwise give the corner's text when the
  // corner is a heading too.
  if (cell.role == CellRole::Heading) return cell.text.empty() ? std::nullopt : std::optional<std::string>(cell.text);
  const std::string* rowHeading = col > 0 ? HeadingText(*table, row, 0) : nullptr;
  const std::string* colHeading = row > 0 ? HeadingText(*table, 0, col) : nullptr;
  if (rowHeading && colHeading) return *rowHeading + ", " + *colHeading;
  if (rowHeading) return *rowHeading;
  if (colHeading) return *colHeading;
  return cell.text.empty() ? std::nullopt : std::optional<std::string>(cell.text);
}

}  // namespace nodra
