#include "workspace/problem_record.h"

#include <gtest/gtest.h>

namespace nodra {
namespace {

// Layouts of the shapes the problem kinds use: one size text; an index, a flag and
// a size text; a flag and two size texts.
const RecordLayout kOneSize{{RecordField::SizeText}};
const RecordLayout kIndexFlagSize{{RecordField::IndexByte, RecordField::FlagByte, RecordField::SizeText}};
const RecordLayout kFlagTwoSizes{{RecordField::FlagByte, RecordField::SizeText, RecordField::SizeText}};

TEST(ProblemRecord, LayoutsHaveTheirFixedSizes) {
  EXPECT_EQ(kOneSize.size(), 55895u);
  EXPECT_EQ(kIndexFlagSize.size(), 55897u);
  EXPECT_EQ(kFlagTwoSizes.size(), 55899u);
  EXPECT_EQ(kOneSize.cellsOffset(), 1274u);
  EXPECT_EQ(kIndexFlagSize.cellsOffset(), 1276u);
  EXPECT_EQ(kFlagTwoSizes.cellsOffset(), 1278u);
}

TEST(ProblemRecord, FieldsSitAtTheirOffsetsCutToTheirCapacity) {
  ProblemRecord r;
  r.comment[0] = "Ñandú";
  r.comment[30] = std::string(45, 'c');
  r.bytes = {7};
  r.texts = {"100", "4"};
  r.cells[2][3] = "abcdefghijklmnopqrstuvwx";  // 24 characters
  r.cells[50][50] = "z";
  std::string b = EncodeProblemRecord(kFlagTwoSizes, r);
  ASSERT_EQ(b.size(), 55899u);
  EXPECT_EQ(b.substr(0, 6), std::string("\x05\xD1"
                                        "and\xFA",
                                        6));
  EXPECT_EQ(b[41 * 30], char(40));
  EXPECT_EQ(b[1271], char(1));  // a flag is 0 or 1
  EXPECT_EQ(b.substr(1272, 3),
            "\x02"
            "10");
  EXPECT_EQ(b.substr(1275, 2),
            "\x01"
            "4");
  EXPECT_EQ(b[3483], char(20));
  EXPECT_EQ(b.substr(3484, 20), "abcdefghijklmnopqrst");
  EXPECT_EQ(b[1278 + 50 * 1071 + 50 * 21], char(1));

  auto back = DecodeProblemRecord(kFlagTwoSizes, b + "extra bytes are ignored");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->comment[0], "Ñandú");
  EXPECT_EQ(back->comment[30], std::string(40, 'c'));
  EXPECT_EQ(back->bytes, std::vector<std::uint8_t>{1});
  EXPECT_EQ(back->texts, (std::vector<std::string>{"10", "4"}));
  EXPECT_EQ(back->cells[2][3], "abcdefghijklmnopqrst");
}

TEST(ProblemRecord, ShortInputIsRefusedAndOversizedLengthsAreCapped) {
  ProblemRecord r;
  r.bytes = {9, 1};
  r.texts = {"5"};
  std::string b = EncodeProblemRecord(kIndexFlagSize, r);
  EXPECT_FALSE(DecodeProblemRecord(kIndexFlagSize, b.substr(0, b.size() - 1)));
  EXPECT_FALSE(DecodeProblemRecord(kFlagTwoSizes, EncodeProblemRecord(kOneSize, r)));
  b[1276] = char(200);  // a stored length above the capacity reads as the capacity
  b[1271] = char(9);
  auto back = DecodeProblemRecord(kIndexFlagSize, b);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->bytes[0], 9);  // an index byte keeps its value
  EXPECT_EQ(back->cells[0][0].size(), 20u);
}

}  // namespace
}  // namespace nodra
