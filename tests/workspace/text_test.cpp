#include "workspace/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nodra {
namespace {

struct TextCase {
  std::string text;
  std::size_t chars;
  std::size_t cutTo;
  std::string cut;
};

TEST(Utf8Text, CountsAndCutsWholeCharacters) {
  const std::vector<TextCase> cases = {
      {"", 0, 3, ""},
      {"abc", 3, 2, "ab"},
      {"abc", 3, 10, "abc"},
      {"año", 3, 2, "añ"},
      {"Ñandú", 5, 1, "Ñ"},
      {"€5", 2, 1, "€"},
      {"日本", 2, 1, "日"},
      {"a\U0001F600b", 3, 2, "a\U0001F600"},
      // Invalid bytes count one each and are never split from or merged into others.
      {"a\xFFz", 3, 2, "a\xFF"},
      {"\xC3", 1, 1, "\xC3"},              // truncated sequence
      {"\xC3(", 2, 1, "\xC3"},             // lead byte without its continuation
      {"\x80\x80", 2, 1, "\x80"},          // stray continuation bytes
      {"\xC0\xAF", 2, 1, "\xC0"},          // overlong form
      {"\xED\xA0\x80", 3, 1, "\xED"},      // surrogate
      {"\xF4\x90\x80\x80", 4, 1, "\xF4"},  // above U+10FFFF
      {"\xE2\x82", 2, 2, "\xE2\x82"},      // euro sign cut short
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    EXPECT_EQ(CharCount(c.text), c.chars);
    EXPECT_EQ(CutChars(c.text, c.cutTo), c.cut);
  }
}

TEST(Utf8Text, BuiltTextsHoldAtMost255Characters) {
  std::string accents;
  for (int i = 0; i < 300; ++i) accents += "é";
  EXPECT_EQ(CharCount(CutBuiltText(accents)), 255u);
  EXPECT_EQ(CutBuiltText(accents).size(), 510u);
  EXPECT_EQ(CutBuiltText(std::string(255, 'x')), std::string(255, 'x'));
  // A text built for the line is cut in place, to the same characters.
  EXPECT_EQ(CutBuiltText(std::string(accents)), CutBuiltText(accents));
  EXPECT_EQ(CutBuiltText(std::string(256, 'x')), std::string(255, 'x'));
}

TEST(Utf8Text, EncodesAndDecodesCodePoints) {
  for (char32_t code :
       {U'\0', U'A', U'\u00F1', U'\u07FF', U'\u0800', U'\u20AC', U'\uFFFF', U'\U00010000', U'\U0010FFFF'}) {
    std::string utf8;
    AppendUtf8(utf8, code);
    Utf8Char c = DecodeUtf8Char(utf8, 0);
    EXPECT_TRUE(c.valid);
    EXPECT_EQ(c.codePoint, code);
    EXPECT_EQ(c.length, utf8.size());
  }
  std::string replaced;
  AppendUtf8(replaced, 0xD800);
  EXPECT_EQ(replaced, "\uFFFD");
}

}  // namespace
}  // namespace nodra
