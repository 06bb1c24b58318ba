/*
 * Turns typed answers into cells, signed cells, values and potentials. Text is folded or handed to
 * an AnswerScanner first; ValueReader then parses numbers and multiples of M, while the scanner
 * resolves labels against the rows and columns. Scanner indexes count from 0 and are shifted here
 * to routes and potentials counted from 1. Reading is all or nothing: text that does not fit gives
 * nullopt, or in ReadPotentials a result whose readable stays false.
 */
#include "transport/practice_reading.h"

#include <array>

namespace nodra::transport {

namespace {

constexpr std::string_view kMinusSign = "−";  // U+2212
constexpr std::string_view kEnDash = "–";     // U+2013, a minus as word processors write it

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Bytes from 0x80 up are pieces of multi-byte UTF-8 characters and count as letters, so an
// accented character continues a word. The cast is needed where char is signed, since those bytes
// would compare as negative.
bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}
// What may stand beside a sign written alone: a blank, a bracket, a comma.
bool IsLooseMark(char c) {
  return IsBlank(c) || c == ',' || c == ';' || c == ':' || c == '(' || c == ')' || c == '[' || c == ']' || c == '|';
}

// The length of a sign at `pos` (+1 or -1 in `sign`), 0 when there is none.
std::size_t SignAt(std::string_view s, std::size_t pos, int* sign) {
  // When no sign is found, `sign` is left untouched, so callers set its default first: 1 in Term,
  // 0 in value().
  if (pos >= s.size()) return 0;
  if (s[pos] == '+') return *sign = 1, 1;
  if (s[pos] == '-') return *sign = -1, 1;
  for (std::string_view minus : {kMinusSign, kEnDash})
    if (s.substr(pos, minus.size()) == minus) return *sign = -1, minus.size();
  return 0;
}

// A term: a number, M or a number of Ms ("2M", "2*M"), with its sign.
struct Term {
  bool m = false;
  std::string number;  // as typed, '.' for the decimal mark; "1" for a bare M
  int sign = 1;
};

// A cursor over folded text. s_ is only a view, so the string behind it must outlive the reader.
// After a nullopt, pos_ may already stand past blanks or a sign, so callers give up instead of
// trying again.
class ValueReader {
 public:
  explicit ValueReader(std::string_view folded) : s_(folded) {}

  std::size_t pos() const { return pos_; }
  // With listMarks, the separators and brackets between values are skipped too; inside a value
  // only blanks may be.
  void skip(bool listMarks) {
    while (
        pos_ < s_.size() &&
        (IsBlank(s_[pos_]) || (listMarks && (s_[pos_] == ',' || s_[pos_] == ';' || s_[pos_] == '|' || s_[pos_] == '(' ||
                                             s_[pos_] == ')' || s_[pos_] == '[' || s_[pos_] == ']'))))
      ++pos_;
  }
  bool atEnd(bool listMarks) {
    skip(listMarks);
    return pos_ >= s_.size();
  }

  // One value: a term, and a second of the other kind joined by a sign ("M - 3",
  // "3,5 + 2M"); "M -3" is two values (a sign against its digits after a blank
  // begins the next one).
  std::optional<MValue> value() {
    skip(false);
    std::optional<Term> first = term(true);
    if (!first) return std::nullopt;
    // The end of the first term. If what follows is not a second part of this value, pos_ comes
    // back here and the sign is left for the next value.
    const std::size_t back = pos_;
    const bool blankBefore = pos_ < s_.size() && IsBlank(s_[pos_]);
    skip(false);
    int sign = 0;
    if (const std::size_t length = SignAt(s_, pos_, &sign)) {
      pos_ += length;
      const bool blankAfter = pos_ < s_.size() && IsBlank(s_[pos_]);
      skip(false);
      std::optional<Term> second = term(false);
      // "M-3" and "M - 3" join. "3 - 2" does not, both terms being plain numbers: the value is 3,
      // and a list then reads -2 as its next value, while ReadMValue refuses the leftover text.
      if (second && second->m != first->m && (blankAfter || !blankBefore)) {
        second->sign = sign;
        return Combine(*first, &*second);
      }
    }
    pos_ = back;
    return Combine(*first, nullptr);
  }

 private:
  std::optional<Term> term(bool signed_) {
    Term t;
    if (signed_) {
      if (const std::size_t length = SignAt(s_, pos_, &t.sign)) {
        pos_ += length;
        skip(false);
      }
    }
    const std::size_t start = pos_;
    std::size_t at = pos_;
    while (at < s_.size() && IsDigit(s_[at])) t.number += s_[at++];
    // A point or comma is a decimal mark only with a digit on both sides: "3,5" is 3.5, while "3,
    // 5" stops at 3 and leaves the comma as a separator.
    if (at > start && at + 1 < s_.size() && (s_[at] == '.' || s_[at] == ',') && IsDigit(s_[at + 1])) {
      t.number += '.';
      ++at;
      while (at < s_.size() && IsDigit(s_[at])) t.number += s_[at++];
    }
    std::size_t m = at;
    // The multiplication mark is passed only tentatively: `at` stays behind the digits unless an m
    // follows, so "2*3" reads 2 and leaves "*3" unread.
    if (at > start && m < s_.size() && (s_[m] == '*' || s_[m] == 'x')) ++m;
    // The middle dot takes two bytes in UTF-8. m never exceeds the size here, which substr
    // requires.
    if (at > start && s_.substr(m, 2) == "·") m += 2;
    if (m < s_.size() && s_[m] == 'm' && (m + 1 == s_.size() || !IsLetter(s_[m + 1]))) {
      t.m = true;
      at = m + 1;
      if (t.number.empty()) t.number.push_back('1');  // a bare M
    }
    if (t.number.empty()) return std::nullopt;
    // A term glued to a letter or digit, such as "3a" or "m3", is refused rather than read in
    // part.
    if (at < s_.size() && (IsLetter(s_[at]) || IsDigit(s_[at]))) return std::nullopt;
    pos_ = at;
    return t;
  }

  // The two terms must be of different kinds, as value() checks, or the second would overwrite the
  // first. A kind that was not written keeps MValue's "0": "2M" gives m "2" and number "0".
  static std::optional<MValue> Combine(const Term& a, const Term* b) {
    MValue v;
    for (const Term* t : {&a, b}) {
      if (!t) continue;
      const std::optional<std::string> number = CanonicalDecimal((t->sign < 0 ? "-" : "") + t->number);
      if (!number) return std::nullopt;
      (t->m ? v.m : v.number) = *number;
    }
    return v;
  }

  std::string_view s_;
  std::size_t pos_ = 0;
};

// Where a potential's name begins: "u" or "v" alone, or before a number or a bracket.
bool PotentialStartAt(std::string_view s, std::size_t k) {
  // Needs the text's start or a loose mark before the letter and no letter after it, so the u of
  // "sur" or "uno" starts nothing.
  if (s[k] != 'u' && s[k] != 'v') return false;
  if (k > 0 && !IsLooseMark(s[k - 1])) return false;
  return k + 1 == s.size() || !IsLetter(s[k + 1]);
}

std::string Trimmed(std::string_view s) {
  std::size_t first = 0, last = s.size();
  while (first < last && IsBlank(s[first])) ++first;
  while (last > first && IsBlank(s[last - 1])) --last;
  return std::string(s.substr(first, last - first));
}

}  // namespace

std::optional<Route> ReadCell(std::string_view text, const LabelSet& rows, const LabelSet& cols,
                              const std::vector<std::string>& lead) {
  AnswerScanner s(text);
  // The result is ignored because the leading word is optional.
  if (!lead.empty()) s.word(lead);
  const std::optional<int> i = s.reference(rows);
  if (!i) return std::nullopt;
  const std::optional<int> j = s.reference(cols);
  // Anything left after the column makes the answer unreadable, so a third reference is not
  // dropped silently.
  if (!j || !s.atEnd()) return std::nullopt;
  return Route{*i + 1, *j + 1};
}

std::optional<std::vector<SignedCell>> ReadSignedCells(std::string_view text, const LabelSet& rows,
                                                       const LabelSet& cols) {
  std::string folded = FoldForAnswer(text);
  {
    const std::string trimmed = Trimmed(folded);
    folded = trimmed.compare(0, 5, "ciclo") == 0 ? trimmed.substr(5) : trimmed;
  }
  // Split at every sign written alone (a sign inside a label, "Planta-Norte", is none).
  std::vector<std::string> segments{""};
  // signs[k] stands between segments[k] and segments[k + 1], so there is always one more segment
  // than signs.
  std::vector<int> signs;
  for (std::size_t k = 0; k < folded.size();) {
    int sign = 0;
    const std::size_t length = SignAt(folded, k, &sign);
    // One loose side is enough. In "planta-norte" both neighbours are letters, so the hyphen stays
    // in its segment.
    if (length > 0 &&
        ((k == 0 || IsLooseMark(folded[k - 1])) || (k + length == folded.size() || IsLooseMark(folded[k + length])))) {
      signs.push_back(sign);
      segments.emplace_back();
      k += length;
      continue;
    }
    segments.back() += folded[k++];
  }
  // Decided once for the whole answer. "+ 3,1 1,2; − 1,1" has an empty first segment, so segment g
  // takes signs[g - 1]: the first two cells get +1, the last -1. In "3,1 +, 1,1 −" segment g takes
  // signs[g], and a final segment with no sign after it keeps 0.
  const bool leading = !signs.empty() && Trimmed(segments.front()).empty() && segments.size() > 1;
  std::vector<SignedCell> cells;
  for (std::size_t g = 0; g < segments.size(); ++g) {
    int sign = 0;
    if (leading && g > 0) sign = signs[g - 1];
    if (!leading && g < signs.size()) sign = signs[g];
    AnswerScanner s(segments[g]);
    while (!s.atEnd()) {
      const std::optional<int> i = s.reference(rows);
      // The column is read only once a row was found; half a cell voids the whole answer.
      const std::optional<int> j = i ? s.reference(cols) : std::nullopt;
      if (!j) return std::nullopt;
      cells.push_back({{*i + 1, *j + 1}, sign});
    }
  }
  return cells;
}

std::optional<MValue> ReadMValue(std::string_view text) {
  const std::string folded = FoldForAnswer(text);
  ValueReader r(folded);
  std::optional<MValue> v = r.value();
  // Only blanks may follow the value, so "3;" is refused. ReadPotentials therefore strips
  // separators before it calls this.
  if (!v || !r.atEnd(false)) return std::nullopt;
  return v;
}

std::string WithoutLead(std::string_view text, const std::vector<std::string>& words) {
  std::string folded = Trimmed(FoldForAnswer(text));
  // The longest matching word wins whatever their order, so "costo" cannot cut "costo total" in
  // half.
  std::size_t best = 0;
  for (const std::string& w : words) {
    const std::string f = FoldForAnswer(w);
    if (f.size() > best && folded.compare(0, f.size(), f) == 0 &&
        (f.size() == folded.size() || !IsLetter(folded[f.size()])))
      best = f.size();
  }
  // With no label the text still comes back folded and trimmed, not as typed.
  if (best == 0) return folded;
  std::size_t at = best;
  while (at < folded.size() && (IsBlank(folded[at]) || folded[at] == ':' || folded[at] == '=')) ++at;
  return folded.substr(at);
}

PotentialsReading ReadPotentials(std::string_view text, const LabelSet& rows, const LabelSet& cols) {
  const int m = int(rows.labels.size()), n = int(cols.labels.size());
  // Each early return leaves readable false, possibly with u and v partly filled, so callers must
  // look at it first.
  PotentialsReading out;
  // Slot 0 stays empty so that indexes match rows and columns counted from 1.
  out.u.assign(std::size_t(m + 1), std::nullopt);
  out.v.assign(std::size_t(n + 1), std::nullopt);
  const std::string folded = FoldForAnswer(text);
  std::vector<std::size_t> starts;
  for (std::size_t k = 0; k < folded.size(); ++k)
    if (PotentialStartAt(folded, k)) starts.push_back(k);
  auto readList = [](std::string_view body, std::vector<MValue>& values) {
    ValueReader r(body);
    while (!r.atEnd(true)) {
      std::optional<MValue> v = r.value();
      if (!v) return false;
      values.push_back(*v);
    }
    return true;
  };
  auto give = [&](bool isU, int k, const MValue& value) {
    std::optional<MValue>& slot = (isU ? out.u : out.v)[std::size_t(k)];
    // Only the first repeat is named, but the slot takes the latest value. A potential given by a
    // list and again by itself counts as repeated.
    if (slot && out.repeated.empty())
      out.repeated = std::string(isU ? "u[" : "v[") + (isU ? rows : cols).labels[std::size_t(k - 1)] + "]";
    slot = value;
  };
  if (starts.empty()) {
    std::vector<MValue> values;
    if (!readList(folded, values)) return out;
    // A wrong count is still readable: listed reports it, and u and v stay empty. With m = 3 and n
    // = 4, seven values fill both, and values[3] is v[1].
    out.listed = int(values.size());
    if (int(values.size()) == m + n) {
      for (int i = 1; i <= m; ++i) out.u[std::size_t(i)] = values[std::size_t(i - 1)];
      for (int j = 1; j <= n; ++j) out.v[std::size_t(j)] = values[std::size_t(m + j - 1)];
    }
    out.readable = true;
    return out;
  }
  // Words before the first potential make the answer unreadable.
  if (!Trimmed(folded.substr(0, starts.front())).empty()) return out;
  for (std::size_t s = 0; s < starts.size(); ++s) {
    const bool isU = folded[starts[s]] == 'u';
    const std::size_t end = s + 1 < starts.size() ? starts[s + 1] : folded.size();
    std::string body = folded.substr(starts[s] + 1, end - starts[s] - 1);
    std::size_t at = 0;
    while (at < body.size() && (IsBlank(body[at]) || body[at] == '_')) ++at;
    // A mark right after the letter, with no label between, means a list for the whole side.
    if (at < body.size() && (body[at] == '=' || body[at] == ':')) {
      // A list for every u (or v) in order: "u: 0 3 -2".
      std::vector<MValue> values;
      if (!readList(std::string_view(body).substr(at + 1), values)) return out;
      const int count = isU ? m : n;
      // Unlike the plain list above, a labelled list of the wrong length is unreadable.
      if (int(values.size()) != count) return out;
      for (int k = 1; k <= count; ++k) give(isU, k, values[std::size_t(k - 1)]);
      continue;
    }
    AnswerScanner scanner(body);
    const std::optional<int> k = scanner.reference(isU ? rows : cols);
    if (!k) return out;
    std::string rest = scanner.rest();
    // Trims what surrounds the value: a rest of "] = 3; " becomes "3", which ReadMValue must then
    // take whole.
    std::size_t from = 0;
    while (from < rest.size() &&
           (IsBlank(rest[from]) || rest[from] == ']' || rest[from] == ')' || rest[from] == '=' || rest[from] == ':'))
      ++from;
    std::size_t to = rest.size();
    while (to > from && (IsBlank(rest[to - 1]) || rest[to - 1] == ',' || rest[to - 1] == ';' || rest[to - 1] == '|'))
      --to;
    const std::optional<MValue> value = ReadMValue(std::string_view(rest).substr(from, to - from));
    if (!value) return out;
    give(isU, *k + 1, *value);
  }
  out.readable = true;
  return out;
}

}  // namespace nodra::transport
