/*
 * Checks the conversion between UTF-8 and Windows-1252. Bytes must survive a round trip, and table
 * cases then pin exact results, both ways where a character has a byte and by encoding alone where
 * it has none.
 */
#include "workspace/windows1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "workspace/text.h"

namespace nodra {
namespace {

TEST(Windows1252, EveryByteSurvivesDecodingAndEncoding) {
  std::string all;
  // The counter is an int because a char cannot reach 256; appending also keeps the zero byte.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = DecodeWindows1252(all);
  EXPECT_EQ(CharCount(utf8), 256u);
  EXPECT_EQ(EncodeWindows1252(utf8), all);
}

struct CodecCase {
  std::string utf8;
  std::string bytes;
};

TEST(Windows1252, EncodesTheCharactersOfTheSpanishTexts) {
  const std::vector<CodecCase> cases = {
      {"ñ", "\xF1"},
      {"Ñ", "\xD1"},
      {"á", "\xE1"},
      {"Árbol mínima", "\xC1rbol m\xEDnima"},
      {"¿Sí?", "\xBFS\xED?"},
      {"€", "\x80"},
      {"‚ƒ„…†‡ˆ‰Š‹ŒŽ", "\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E"},
      {"‘’“”•–—˜™š›œžŸ", "\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F"},
      {"\u00A0ÿ", "\xA0\xFF"},
      {"\t\r\n", "\t\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(EncodeWindows1252(c.utf8), c.bytes);
    EXPECT_EQ(DecodeWindows1252(c.bytes), c.utf8);
  }
}

TEST(Windows1252, CharactersWithoutAByteBecomeQuestionMarks) {
  // The literal after a\xFF is split because a hex escape would take the b as another digit.
  const std::vector<CodecCase> cases = {
      {"日", "?"},
      {"a日b", "a?b"},
      {"\U0001F600", "?"},
      {"\u0080", "?"},  // a control whose byte holds the euro sign
      {"\u0100", "?"},
      {"a\xFF"
       "b",
       "a?b"},             // invalid UTF-8 byte
      {"\xE2\x82", "??"},  // a sequence cut short
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    // Decoding is not compared, since a question mark cannot give back the character it replaced.
    EXPECT_EQ(EncodeWindows1252(c.utf8), c.bytes);
  }
}

}  // namespace
}  // namespace nodra
