#pragma once
// Characters a problem file or a text export cannot hold: Windows-1252 has no byte
// for them (ł, →, Ω, an emoji), so they are written as "?". A window asks before
// writing them; the command line writes them and says so on standard error.
//
//   std::vector<std::string> lost = CharactersWithoutWindows1252("Łódź → Ω");  // {"Ł", "→", "Ω"}
//   if (!lost.empty() && !Ask(LostCharactersQuestion(lost))) return;
//   std::string bytes = EncodeWindows1252Noting(text, std::cerr);             // the command line
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace nodra {

// Each character of `utf8` without a Windows-1252 byte once, in the order of its
// first appearance; an invalid UTF-8 byte counts as a character of its own.
std::vector<std::string> CharactersWithoutWindows1252(std::string_view utf8);

// The question a window asks before writing them: lists the first ten, says how
// many more there are, and that they will be written as "?".
std::string LostCharactersQuestion(const std::vector<std::string>& lost);
inline constexpr const char* kLostCharactersCaption = "Caracteres que el archivo no admite";

// The Windows-1252 bytes of `utf8`; when some characters become "?", one line on
// `err` names them (the first ten) first.
std::string EncodeWindows1252Noting(std::string_view utf8, std::ostream& err);

}  // namespace nodra
