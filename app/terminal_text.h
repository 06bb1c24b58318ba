#pragma once
// Text for a terminal. A label or a file name can hold ESC and the other control
// characters, which a terminal takes as commands (colours, moving the cursor,
// retitling the window, answering back); each is written as a visible escape
// instead, "\x1b". TAB and LF stay, and so does a CR just before an LF (the text
// exports' line ends). In UTF-8 text the C1 controls, U+0080 to U+009F, are written
// likewise ("\u009b"); in Windows-1252 those bytes are printable characters.
//
//   out << TerminalText("A\x1b[2JB", TextEncoding::Utf8);   // A\x1b[2JB, as 9 characters
#include <string>
#include <string_view>

namespace nodra {

enum class TextEncoding { Utf8, Windows1252 };

std::string TerminalText(std::string_view text, TextEncoding encoding);

}  // namespace nodra
