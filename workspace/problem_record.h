#pragma once
// The problem files: one fixed record per kind of problem, of length-prefixed
// Windows-1252 texts and single bytes. Every record starts with the comment (31
// lines of 40 characters) and ends with the 51 x 51 grid cells (20 characters
// each, column by column); between them each kind keeps its own fields.
//
//   const RecordLayout kNodesRecord{{RecordField::SizeText}};   // each kind defines its own
//   ProblemRecord r = ...;                                      // comment, fields, cells
//   std::string bytes = EncodeProblemRecord(kNodesRecord, r);   // 55895 bytes
//   std::optional<ProblemRecord> back = DecodeProblemRecord(kNodesRecord, bytes);
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nodra {

enum class RecordField {
  IndexByte,  // an unsigned number in one byte
  FlagByte,   // 0 or 1; read back, any non-zero byte is 1
  SizeText,   // a size field's text, capacity 2
};

struct RecordLayout {
  std::vector<RecordField> fields;  // between the comment and the cells, in order
  std::size_t size() const;         // bytes of one record
  std::size_t cellsOffset() const;  // where the cell block starts
};

inline constexpr int kCommentLines = 31;
inline constexpr int kCommentCapacity = 40;
inline constexpr int kCellCapacity = 20;
inline constexpr int kSizeCapacity = 2;
inline constexpr int kRecordCells = 51;

struct ProblemRecord {
  std::array<std::string, kCommentLines> comment;
  // One value per layout field: bytes as numbers, size texts as texts.
  std::vector<std::uint8_t> bytes;
  std::vector<std::string> texts;
  // cells[c][r], c and r in 0..50.
  std::vector<std::array<std::string, kRecordCells>> cells =
      std::vector<std::array<std::string, kRecordCells>>(kRecordCells);
};

// Texts longer than their fields are cut; texts are UTF-8 in, Windows-1252 on disk.
std::string EncodeProblemRecord(const RecordLayout& layout, const ProblemRecord& record);
// Every text of the record as it is stored (cut to its field's capacity), joined:
// the UTF-8 that a save passes through the codec.
std::string StoredTexts(const ProblemRecord& record);

// Nothing when the bytes are fewer than one record; bytes beyond it are ignored.
std::optional<ProblemRecord> DecodeProblemRecord(const RecordLayout& layout, std::string_view bytes);

}  // namespace nodra
