/*
 * Reads an answer by moving a cursor over a folded copy of it, so labels, words and numbers are
 * compared without regard to case or accents. Each reading method first skips separators, then
 * tries to match one piece at the cursor and accepts it just when a separator or the end follows.
 * A failed read leaves the cursor at the start of the unmatched piece, so a caller can try another
 * method there or show rest(). A table from folded to original bytes lets rest() return the user's
 * own spelling. ReadReferenceList and ReadYesNo are complete readers built on the scanner.
 */
#include "workspace/answer_scanner.h"

#include <array>
#include <cctype>

#include "workspace/math/decimal_text.h"

namespace nodra {

namespace {

// The base letter of U+00C0..U+00FF in lower case ('*': kept as it is: the signs
// of multiplication and division, the thorns).
constexpr std::string_view kLatin1Base =
    "aaaaaaaceeeeiiiidnooooo*ouuuuy*s"
    "aaaaaaaceeeeiiiidnooooo*ouuuuy*y";
// FoldForAnswer indexes the table with a continuation byte minus 0x80, which runs from 0 to 63, so
// a lost or extra letter would shift the bases or read past the end.
static_assert(kLatin1Base.size() == 64);

// Multi-byte separators: the arrows, the dashes and the minus sign a student may
// type or paste.
constexpr std::array<std::string_view, 6> kWideSeparators = {"→", "⟶", "–", "—", "−", "↔"};
// Also listed in kWideSeparators: whether it separates or is a sign is decided by skipSeparators.
constexpr std::string_view kMinusSign = "−";

// Point and comma are here too, so in a list of references "1,2" is two items; number() takes its
// decimal mark itself, before asking for a boundary.
bool IsNarrowSeparator(char c) {
  switch (c) {
    case ' ':
    case '\t':
    case '\r':
    case '\n':
    case ',':
    case ';':
    case ':':
    case '-':
    case '>':
    case '<':
    case '(':
    case ')':
    case '[':
    case ']':
    case '{':
    case '}':
    case '=':
    case '.':
    case '/':
    case '|': return true;
    default: return false;
  }
}

// The length of the separator at `pos` of `text`, 0 when there is none.
std::size_t SeparatorAt(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  if (IsNarrowSeparator(text[pos])) return 1;
  // substr stops at the end of the text, so a multi-byte sequence cut short there compares unequal
  // instead of reading further.
  for (std::string_view wide : kWideSeparators)
    if (text.substr(pos, wide.size()) == wide) return wide.size();
  return 0;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of the digits at `pos` (at most 9 of them), and where they end.
std::optional<std::pair<int, std::size_t>> DigitsAt(std::string_view text, std::size_t pos) {
  std::size_t end = pos;
  long value = 0;
  while (end < text.size() && IsDigit(text[end])) {
    // A tenth digit makes the read fail rather than cutting the number; nine digits reach
    // 999999999, which still fits a 32-bit int.
    if (end - pos >= 9) return std::nullopt;
    value = value * 10 + (text[end] - '0');
    ++end;
  }
  if (end == pos) return std::nullopt;
  return std::make_pair(int(value), end);
}

}  // namespace

// Works on UTF-8 bytes: "Á" is C3 81, and 0x81 - 0x80 = 1 picks 'a'. Bytes outside ASCII and the
// C3 pairs pass through unchanged, so the arrows still match kWideSeparators afterwards.
std::string FoldForAnswer(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  for (std::size_t k = 0; k < text.size(); ++k) {
    const auto c = static_cast<unsigned char>(text[k]);
    if (c < 0x80) {
      folded += char(std::tolower(c));
    } else if (c == 0xC3 && k + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[k + 1]);
      const char base = next >= 0x80 && next <= 0xBF ? kLatin1Base[next - 0x80] : '*';
      if (next == 0x91 || next == 0xB1) {  // Ñ and ñ: a letter of its own, not an N with a mark
        folded += "\xC3\xB1";
        ++k;
      } else if (base != '*') {
        folded += base;
        ++k;
      } else {
        // Just the lead byte is copied; the next round of the loop handles the byte after it, so
        // "×" comes out whole.
        folded += text[k];
      }
    } else {
      folded += text[k];
    }
  }
  return folded;
}

std::optional<std::string> CanonicalDecimal(std::string_view text) {
  std::string typed(text);
  std::size_t first = typed.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  std::size_t last = typed.find_last_not_of(" \t");
  typed = typed.substr(first, last - first + 1);
  // The typographic minus has three bytes; it becomes '-' before the check below, which accepts
  // ASCII characters alone.
  if (typed.compare(0, kMinusSign.size(), kMinusSign) == 0) typed.replace(0, kMinusSign.size(), "-");
  for (char& c : typed)
    if (c == ',') c = '.';
  // Only decimal digits: "$1F" is a file's number syntax, not an answer.
  for (char c : typed)
    if (!(IsDigit(c) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return std::nullopt;
  const std::optional<DecimalText> decimal = ParseDecimalText(typed);
  // The limit on the exponent bounds the zeros appended below to 400.
  if (!decimal || decimal->exponent > 400 || decimal->exponent < -400) return std::nullopt;
  std::string digits = decimal->digits;
  long exponent = decimal->exponent;
  // Drops zeros at the end of the fraction: digits "1250" with exponent -2 become "125" with -1,
  // written "12.5". Zeros before the decimal point stay, because the loop stops at exponent 0.
  while (exponent < 0 && digits.size() > 1 && digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  // Returned before the sign is used, so that "-0" and "0" compare equal.
  if (digits == "0") return "0";
  if (exponent > 0) digits.append(std::size_t(exponent), '0');
  return ScaledDecimalText(decimal->negative, digits, exponent < 0 ? int(-exponent) : 0);
}

// Folds one character at a time to learn the origin of each folded byte. "Á 3" gives the folded "a
// 3" and the origins 0, 2, 3 and, for the end, 4.
AnswerScanner::AnswerScanner(std::string_view text) : original_(text) {
  // Folding keeps ASCII byte for byte and turns a two-byte Latin-1 letter into one
  // byte (or two, for ñ): remember where each folded byte came from.
  for (std::size_t k = 0; k < original_.size(); ++k) {
    const auto c = static_cast<unsigned char>(original_[k]);
    // As FoldForAnswer pairs them: 0xC3 and a continuation byte ("\xC3\xC3\x91" is a
    // stray byte and an Ñ).
    const bool pair =
        c == 0xC3 && k + 1 < original_.size() && (static_cast<unsigned char>(original_[k + 1]) & 0xC0) == 0x80;
    const std::size_t length = pair ? 2 : 1;
    for (char f : FoldForAnswer(std::string_view(original_).substr(k, length))) {
      folded_ += f;
      originalAt_.push_back(k);
    }
    k += length - 1;
  }
  // One entry more than there are folded bytes, so rest() finds the end of the original when the
  // cursor is at the end.
  originalAt_.push_back(original_.size());
}

// With keepMinus a minus stops the skipping when a digit, point or comma follows it directly: "-5"
// keeps its sign, "- 5" loses it. The cursor never passes folded_.size(), which the compare call
// below relies on.
void AnswerScanner::skipSeparators(bool keepMinus) {
  for (;;) {
    if (keepMinus) {
      const std::size_t sign = folded_.compare(pos_, kMinusSign.size(), kMinusSign) == 0 ? kMinusSign.size()
                               : pos_ < folded_.size() && folded_[pos_] == '-'           ? 1
                                                                                         : 0;
      if (sign > 0 && pos_ + sign < folded_.size() &&
          (IsDigit(folded_[pos_ + sign]) || folded_[pos_ + sign] == '.' || folded_[pos_ + sign] == ','))
        return;
    }
    const std::size_t length = SeparatorAt(folded_, pos_);
    if (length == 0) return;
    pos_ += length;
  }
}

bool AnswerScanner::boundaryAt(std::size_t pos) const { return pos >= folded_.size() || SeparatorAt(folded_, pos); }

// Moves the cursor past the separators, a minus included, so call it after the last number has
// been read and not just before number().
bool AnswerScanner::atEnd() {
  skipSeparators(false);
  return pos_ >= folded_.size();
}

// Tries whole labels, then a prefix with a number, then a bare number. With "O3" and the prefix
// "o", the digits give 3 and the result is index 2.
std::optional<int> AnswerScanner::reference(const LabelSet& set) {
  skipSeparators(false);
  const std::string_view here = std::string_view(folded_).substr(pos_);
  // A label as shown, the longest that matches.
  int best = -1;
  std::size_t bestLength = 0;
  for (std::size_t k = 0; k < set.labels.size(); ++k) {
    const std::string label = FoldForAnswer(set.labels[k]);
    // Equal lengths keep the earlier label, so of two labels that fold alike the first one wins.
    if (label.empty() || label.size() <= bestLength) continue;
    if (here.substr(0, label.size()) == label && boundaryAt(pos_ + label.size())) {
      best = int(k);
      bestLength = label.size();
    }
  }
  if (best >= 0) {
    pos_ += bestLength;
    return best;
  }
  const int count = int(set.labels.size());
  // A short form and a number ("O3", "orig. 3", "fila 2"), the longest prefix first.
  std::optional<std::pair<int, std::size_t>> found;
  std::size_t foundPrefix = 0;
  for (const std::string& prefix : set.prefixes) {
    const std::string p = FoldForAnswer(prefix);
    // A prefix counts as found only together with a valid number: in "orig 3" the prefix "o"
    // matches but has no digits after it, and "orig" is the one used.
    if (p.empty() || p.size() <= foundPrefix || here.substr(0, p.size()) != p) continue;
    std::size_t at = pos_ + p.size();
    while (at < folded_.size() && (folded_[at] == ' ' || folded_[at] == '.')) ++at;
    const auto digits = DigitsAt(folded_, at);
    if (digits && boundaryAt(digits->second) && digits->first >= 1 && digits->first <= count) {
      found = digits;
      foundPrefix = p.size();
    }
  }
  if (!found) {
    const auto digits = DigitsAt(folded_, pos_);
    if (digits && boundaryAt(digits->second) && digits->first >= 1 && digits->first <= count) found = digits;
  }
  if (!found) return std::nullopt;
  pos_ = found->second;
  return found->first - 1;
}

// Returns the word as spelled in `words`, not as typed or folded, so the caller can compare it
// with its own list.
std::optional<std::string> AnswerScanner::word(const std::vector<std::string>& words) {
  skipSeparators(false);
  std::optional<std::string> best;
  std::size_t bestLength = 0;
  for (const std::string& w : words) {
    const std::string folded = FoldForAnswer(w);
    if (folded.empty() || folded.size() <= bestLength) continue;
    if (folded_.compare(pos_, folded.size(), folded) == 0 && boundaryAt(pos_ + folded.size())) {
      best = w;
      bestLength = folded.size();
    }
  }
  if (best) pos_ += bestLength;
  return best;
}

std::optional<std::string> AnswerScanner::number() {
  skipSeparators(true);
  std::size_t at = pos_;
  std::string typed;
  if (folded_.compare(at, kMinusSign.size(), kMinusSign) == 0) {
    typed += '-';
    at += kMinusSign.size();
  } else if (at < folded_.size() && (folded_[at] == '-' || folded_[at] == '+')) {
    typed += folded_[at++];
  }
  const std::size_t digitsStart = at;
  while (at < folded_.size() && IsDigit(folded_[at])) typed += folded_[at++];
  // The mark belongs to the number only if a digit follows: "3,4" is one number, while "3, 4" is
  // read as 3 and then 4.
  if (at + 1 < folded_.size() && (folded_[at] == '.' || folded_[at] == ',') && IsDigit(folded_[at + 1])) {
    typed += '.';
    ++at;
    while (at < folded_.size() && IsDigit(folded_[at])) typed += folded_[at++];
  }
  if (at == digitsStart) return std::nullopt;
  if (at < folded_.size() && folded_[at] == 'e') {
    std::size_t e = at + 1;
    std::string exponent = "e";
    if (e < folded_.size() && (folded_[e] == '-' || folded_[e] == '+')) exponent += folded_[e++];
    const std::size_t expDigits = e;
    while (e < folded_.size() && IsDigit(folded_[e])) exponent += folded_[e++];
    // An 'e' without digits stays unread, and the boundary test below then rejects the whole
    // piece, as in "2e".
    if (e > expDigits && boundaryAt(e)) {
      typed += exponent;
      at = e;
    }
  }
  if (!boundaryAt(at)) return std::nullopt;
  std::optional<std::string> value = CanonicalDecimal(typed);
  if (value) pos_ = at;
  return value;
}

std::string AnswerScanner::rest() const {
  std::string left = original_.substr(originalAt_[std::min(pos_, originalAt_.size() - 1)]);
  const std::size_t first = left.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const std::size_t last = left.find_last_not_of(" \t\r\n");
  return left.substr(first, last - first + 1);
}

// Text of nothing but separators gives an empty list, not nullopt. The loop ends because each
// reference consumes at least one byte.
std::optional<std::vector<int>> ReadReferenceList(std::string_view text, const LabelSet& set) {
  AnswerScanner scanner(text);
  std::vector<int> found;
  while (!scanner.atEnd()) {
    const std::optional<int> next = scanner.reference(set);
    if (!next) return std::nullopt;
    found.push_back(*next);
  }
  return found;
}

// The word must be the whole answer: "no" with a closing point is accepted, "no 3" is not.
std::optional<bool> ReadYesNo(std::string_view text) {
  AnswerScanner scanner(text);
  const std::optional<std::string> w = scanner.word({"sí", "si", "s", "yes", "no", "n"});
  if (!w || !scanner.atEnd()) return std::nullopt;
  return *w == "no" || *w == "n" ? false : true;
}

}  // namespace nodra
