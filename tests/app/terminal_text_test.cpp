// Text for a terminal: control characters as visible escapes, line ends kept.
#include "app/terminal_text.h"

#include <gtest/gtest.h>

#include <string>

namespace nodra {
namespace {

TEST(TerminalText, ControlCharactersAreWrittenAsEscapesLineEndsAndPrintableTextStay) {
  struct Case {
    std::string in;
    TextEncoding encoding;
    std::string out;
  };
  const Case cases[] = {
      {"A\x1b[31mB\x1b]0;t\x07", TextEncoding::Utf8, "A\\x1b[31mB\\x1b]0;t\\x07"},
      {std::string("a\0b\x7f", 4), TextEncoding::Utf8, "a\\x00b\\x7f"},
      {"tab\tline\r\nend\n", TextEncoding::Utf8, "tab\tline\r\nend\n"},
      {"over\rwrite\r", TextEncoding::Utf8, "over\\x0dwrite\\x0d"},
      {"\xC2\x9B"
       "2J é \xC2\xA0",
       TextEncoding::Utf8, "\\u009b2J é \xC2\xA0"},                         // C1 CSI; é and NBSP stay
      {"\x80\xC2\x9B\r\n", TextEncoding::Windows1252, "\x80\xC2\x9B\r\n"},  // printable in Windows-1252
      {"\x1b", TextEncoding::Windows1252, "\\x1b"},
  };
  for (const Case& c : cases) EXPECT_EQ(TerminalText(c.in, c.encoding), c.out) << c.in;
}

}  // namespace
}  // namespace nodra
