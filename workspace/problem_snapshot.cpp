#include "workspace/problem_snapshot.h"

namespace nodra {

// A length below 255 takes one byte; a longer one (a cell holds at most 255
// characters, up to 4 bytes each) 255 and two more bytes.
std::string PackCells(const std::function<const std::string&(int col, int row)>& cell) {
  std::string packed;
  packed.reserve(std::size_t(kProblemCells) * kProblemCells * 2);  // room for one-character texts
  for (int c = 0; c < kProblemCells; ++c)
    for (int r = 0; r < kProblemCells; ++r) {
      const std::string& text = cell(c, r);
      if (text.size() < 255) {
        packed += char(text.size());
      } else {
        packed += char(255);
        packed += char(text.size() >> 8);
        packed += char(text.size() & 0xFF);
      }
      packed += text;
    }
  return packed;
}

void UnpackCells(const std::string& packed, const std::function<void(int col, int row, std::string text)>& setCell) {
  std::size_t at = 0;
  for (int c = 0; c < kProblemCells; ++c)
    for (int r = 0; r < kProblemCells; ++r) {
      std::size_t length = static_cast<unsigned char>(packed.at(at++));
      if (length == 255) {
        length =
            std::size_t(static_cast<unsigned char>(packed.at(at))) << 8 | static_cast<unsigned char>(packed.at(at + 1));
        at += 2;
      }
      setCell(c, r, packed.substr(at, length));
      at += length;
    }
}

}  // namespace nodra
