/*
 * Scans UTF-8 text for characters Windows-1252 cannot encode and words the result for the user.
 * The window's question and the command line's notice shorten their list alike; only the notice
 * runs the scan itself and then encodes the text.
 */
#include "workspace/lost_characters.h"

#include <algorithm>

#include "workspace/numbers.h"
#include "workspace/text.h"
#include "workspace/windows1252.h"

namespace nodra {

namespace {

constexpr std::size_t kListed = 10;

// "ł, →, Ω" for the first ten, then " y 3 más".
std::string Listed(const std::vector<std::string>& lost) {
  std::string list;
  for (std::size_t i = 0; i < lost.size() && i < kListed; ++i) list += (i ? ", " : "") + lost[i];
  if (lost.size() > kListed) list += " y " + FormatInteger(int(lost.size() - kListed)) + " más";
  return list;
}

}  // namespace

std::vector<std::string> CharactersWithoutWindows1252(std::string_view utf8) {
  std::vector<std::string> lost;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const Utf8Char c = DecodeUtf8Char(utf8, pos);
    if (!c.valid || !Windows1252Byte(c.codePoint)) {
      // Every invalid byte is shown as the same replacement character, so several of them take one
      // entry, shared with a genuine U+FFFD in the text.
      std::string shown = c.valid ? std::string(utf8.substr(pos, c.length)) : "\xEF\xBF\xBD";  // U+FFFD
      if (std::find(lost.begin(), lost.end(), shown) == lost.end()) lost.push_back(std::move(shown));
    }
    // An invalid byte must also carry a length of at least 1, or the loop would not advance.
    pos += c.length;
  }
  return lost;
}

std::string LostCharactersQuestion(const std::vector<std::string>& lost) {
  return "El archivo se escribe en Windows-1252, que no tiene estos caracteres: " + Listed(lost) +
         ".\nSi lo guarda, cada uno quedará escrito como «?».\n¿Desea guardarlo así?";
}

std::string EncodeWindows1252Noting(std::string_view utf8, std::ostream& err) {
  const std::vector<std::string> lost = CharactersWithoutWindows1252(utf8);
  if (!lost.empty())
    err << "nodra: el archivo no admite estos caracteres y los escribe como «?»: " << Listed(lost) << "\n";
  return EncodeWindows1252(utf8);
}

}  // namespace nodra
