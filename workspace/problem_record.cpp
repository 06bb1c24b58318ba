/*
 * Converts a problem to and from its fixed-size byte record. Encoding fills a zeroed buffer of the
 * layout's full size at computed offsets; decoding checks the length once, then reads at those
 * same offsets. Both walk the comment, the layout's fields and the cells in one order and with
 * equal strides, so a change to either walk must be made in the other and in cellsOffset().
 */
#include "workspace/problem_record.h"

#include <algorithm>

#include "workspace/text.h"
#include "workspace/windows1252.h"

namespace nodra {

namespace {

// The added 1 is each text's length byte: 31 * 41 = 1271 bytes here and 51 * 51 * 21 = 54621 for
// the cells.
constexpr std::size_t kCommentBytes = std::size_t(kCommentLines) * (kCommentCapacity + 1);
constexpr std::size_t kCellBytes = std::size_t(kRecordCells) * kRecordCells * (kCellCapacity + 1);

std::size_t FieldBytes(RecordField f) { return f == RecordField::SizeText ? kSizeCapacity + 1 : 1; }

// A text field of the given capacity: length byte, the text, unused bytes as 0.
void PutText(std::string& out, std::size_t at, const std::string& utf8, int capacity) {
  // The cut comes before the encoding because the capacity counts characters, which take one byte
  // each in Windows-1252 but may take more in UTF-8. The unused bytes are not written, so `out`
  // must arrive zeroed.
  std::string bytes = EncodeWindows1252(CutChars(utf8, std::size_t(capacity)));
  out[at] = static_cast<char>(bytes.size());
  std::copy(bytes.begin(), bytes.end(), out.begin() + std::ptrdiff_t(at + 1));
}

std::string GetText(std::string_view in, std::size_t at, int capacity) {
  // A length byte of 200 in a 20-character cell is clamped to 20, which keeps the read out of the
  // next field.
  std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(in[at]), std::size_t(capacity));
  return DecodeWindows1252(in.substr(at + 1, length));
}

}  // namespace

std::size_t RecordLayout::cellsOffset() const {
  std::size_t at = kCommentBytes;
  for (RecordField f : fields) at += FieldBytes(f);
  return at;
}

std::size_t RecordLayout::size() const { return cellsOffset() + kCellBytes; }

std::string EncodeProblemRecord(const RecordLayout& layout, const ProblemRecord& record) {
  std::string out(layout.size(), '\0');
  for (int i = 0; i < kCommentLines; ++i)
    PutText(out, std::size_t(i) * (kCommentCapacity + 1), record.comment[std::size_t(i)], kCommentCapacity);
  // Bytes and texts are counted apart because the record holds them in two vectors; a value it
  // lacks is stored as 0 or empty.
  std::size_t at = kCommentBytes, byteIndex = 0, textIndex = 0;
  for (RecordField f : layout.fields) {
    if (f == RecordField::SizeText) {
      PutText(out, at, textIndex < record.texts.size() ? record.texts[textIndex] : std::string(), kSizeCapacity);
      ++textIndex;
    } else {
      std::uint8_t b = byteIndex < record.bytes.size() ? record.bytes[byteIndex] : 0;
      out[at] = static_cast<char>(f == RecordField::FlagByte ? (b != 0) : b);
      ++byteIndex;
    }
    at += FieldBytes(f);
  }
  // `at` now equals cellsOffset(). A column takes 51 * 21 = 1071 bytes, so cell (2, 3) starts 2142
  // + 63 = 2205 bytes further on.
  for (int c = 0; c < kRecordCells; ++c)
    for (int r = 0; r < kRecordCells; ++r)
      PutText(out, at + std::size_t(c) * kRecordCells * (kCellCapacity + 1) + std::size_t(r) * (kCellCapacity + 1),
              record.cells[std::size_t(c)][std::size_t(r)], kCellCapacity);
  return out;
}

std::string StoredTexts(const ProblemRecord& record) {
  std::string all;
  for (const std::string& line : record.comment) all += CutChars(line, kCommentCapacity);
  for (const std::string& text : record.texts) all += CutChars(text, kSizeCapacity);
  for (const auto& column : record.cells)
    for (const std::string& cell : column) all += CutChars(cell, kCellCapacity);
  return all;
}

std::optional<ProblemRecord> DecodeProblemRecord(const RecordLayout& layout, std::string_view in) {
  // This check is what keeps the offsets read below inside the input.
  if (in.size() < layout.size()) return std::nullopt;
  ProblemRecord record;
  for (int i = 0; i < kCommentLines; ++i)
    record.comment[std::size_t(i)] = GetText(in, std::size_t(i) * (kCommentCapacity + 1), kCommentCapacity);
  std::size_t at = kCommentBytes;
  for (RecordField f : layout.fields) {
    if (f == RecordField::SizeText) {
      record.texts.push_back(GetText(in, at, kSizeCapacity));
    } else {
      auto b = static_cast<std::uint8_t>(in[at]);
      record.bytes.push_back(f == RecordField::FlagByte ? std::uint8_t(b != 0) : b);
    }
    at += FieldBytes(f);
  }
  for (int c = 0; c < kRecordCells; ++c)
    for (int r = 0; r < kRecordCells; ++r)
      record.cells[std::size_t(c)][std::size_t(r)] =
          GetText(in, at + std::size_t(c) * kRecordCells * (kCellCapacity + 1) + std::size_t(r) * (kCellCapacity + 1),
                  kCellCapacity);
  return record;
}

}  // namespace nodra
