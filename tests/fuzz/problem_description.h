#pragma once
// A problem file built from a small description instead of its 55 KB of bytes, so
// that nearly every byte the fuzzer changes is a size, a choice or a cell that the
// problem reads. The description is read front to back, one decision at a time, in
// the manner of libFuzzer's FuzzedDataProvider (which reads numbers from the back):
// reading from the front alone keeps a seed file easy to write by hand
// (make_corpus.py) and gives every build the same problem for the same bytes. Past
// the end every byte reads as 0: an empty cell.
//
//   Description in(data, size);
//   int nodes = 0;
//   record.texts = {SizeText(in, nodes)};
//   FillCells(in, record, nodes + 1, nodes + 1);
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "workspace/problem_record.h"
#include "workspace/windows1252.h"

namespace nodra::fuzz {

class Description {
 public:
  Description(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool exhausted() const { return at_ >= size_; }
  std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  unsigned word() {
    const unsigned high = byte();  // first: the operands of | are not sequenced
    return high << 8 | byte();
  }
  // `length` bytes as they come (fewer at the end).
  std::string bytes(std::size_t length) {
    const std::size_t n = std::min(length, size_ - std::min(at_, size_));
    std::string b(reinterpret_cast<const char*>(data_ + at_), n);
    at_ += n;
    return b;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// Texts a cell, a label or an answer often holds: numbers at the edges of what the
// cells accept and of the stored reals, forbidden marks, texts that are almost
// numbers, labels, and characters that HTML, SVG and terminals treat specially.
inline constexpr std::array<std::string_view, 72> kCellTokens{"0",
                                                              "1",
                                                              "2",
                                                              "3",
                                                              "4",
                                                              "5",
                                                              "6",
                                                              "7",
                                                              "8",
                                                              "9",
                                                              "10",
                                                              "-1",
                                                              "-2",
                                                              "0.5",
                                                              "1.5",
                                                              "2,5",
                                                              "-0.5",
                                                              "x",
                                                              "X",
                                                              "M",
                                                              "1e38",
                                                              "1.7E38",
                                                              "3.4e38",
                                                              "1e39",
                                                              "-1e38",
                                                              "1E-38",
                                                              "1e-7",
                                                              "0.000001",
                                                              "999999",
                                                              "1000000",
                                                              "99999999999999999999",
                                                              "+3",
                                                              " 3",
                                                              "3 ",
                                                              "03",
                                                              "1e",
                                                              "e5",
                                                              ".5",
                                                              "5.",
                                                              "--1",
                                                              "inf",
                                                              "nan",
                                                              "1/2",
                                                              "0x10",
                                                              "A",
                                                              "B",
                                                              "C",
                                                              "Ñ",
                                                              "Tarea 1",
                                                              "Serv 1",
                                                              "Orig 1",
                                                              "Dest 1",
                                                              "Oferta",
                                                              "Demanda",
                                                              "A&B",
                                                              "<b>",
                                                              "<script>1</script>",
                                                              "\"'",
                                                              "\t",
                                                              "\x1b[31m",
                                                              "\x01",
                                                              "ñandú",
                                                              "€",
                                                              "\xF0\x9D\x84\x9E",
                                                              "]]>",
                                                              "&amp;",
                                                              "\xC3",
                                                              "-0",
                                                              "0.0000001",
                                                              "1e-40",
                                                              "12345678901234567890",
                                                              "M+1"};

// One cell's text. The first byte chooses what follows:
//   0               empty
//   1..72           a token of kCellTokens
//   73..0xDF        the integer (byte - 73): 0..150
//   0xE0..0xE7      a 16-bit mantissa "E" an exponent of 0, 6, ... 42
//   0xE8..0xEB      a decimal of two bytes: "a.b", "-a.b", "a,b", "0.00ab"
//   0xEC            a negative integer of one byte
//   0xED..0xEF      a label: a letter and a number
//   0xF0..0xFF      (byte - 0xF0) + 1 raw bytes as a file holds them (Windows-1252)
inline std::string CellText(Description& in) {
  const unsigned choice = in.byte();
  if (choice == 0) return {};
  if (choice <= kCellTokens.size()) return std::string(kCellTokens[choice - 1]);
  if (choice < 0xE0) return std::to_string(choice - kCellTokens.size() - 1);
  if (choice < 0xE8) return std::to_string(in.word()) + "E" + std::to_string((choice - 0xE0) * 6);
  if (choice < 0xEC) {
    const std::string a = std::to_string(in.byte()), b = std::to_string(in.byte());
    switch (choice) {
      case 0xE8: return a + "." + b;
      case 0xE9: return "-" + a + "." + b;
      case 0xEA: return a + "," + b;
      default: return "0.00" + a + b;
    }
  }
  if (choice == 0xEC) return "-" + std::to_string(in.byte());
  if (choice < 0xF0) return std::string(1, char('A' + in.byte() % 26)) + std::to_string(in.byte());
  // Raw bytes reach the file as they are: the record stores the Windows-1252 of its texts.
  return DecodeWindows1252(in.bytes(choice - 0xF0 + 1));
}

// A size field's text. Mostly a small size that the problem accepts, so that most
// inputs are solved; sometimes a larger one, and sometimes a text the size check
// refuses. `extent` is how many rows or columns of cells to describe after the labels.
inline std::string SizeText(Description& in, int& extent) {
  static constexpr std::array<std::string_view, 16> kOddSizes{"",   "0",  "1",  "51", "99", "-1",   "a",  " 3",
                                                              "3 ", "05", "2x", "+4", "49", "\xC3", "1 ", "-"};
  const unsigned choice = in.byte();
  if (choice < 0xE0) {
    extent = 2 + int(choice % 7);  // 2..8
    return std::to_string(extent);
  }
  if (choice < 0xF0) {
    extent = 9 + int(choice - 0xE0) % 8;  // 9..16
    return std::to_string(extent);
  }
  extent = 4;
  return std::string(kOddSizes[choice - 0xF0]);
}

// Cells (0..cols-1, 0..rows-1), row by row, one CellText each; the rest stay empty.
inline void FillCells(Description& in, ProblemRecord& record, int cols, int rows) {
  cols = std::clamp(cols, 0, kRecordCells);
  rows = std::clamp(rows, 0, kRecordCells);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) record.cells[std::size_t(c)][std::size_t(r)] = CellText(in);
}

}  // namespace nodra::fuzz
