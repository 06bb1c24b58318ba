// Fuzzes the reading of practice answers: a label set drawn from the input (labels
// and prefixes, some of them the window's own, some raw bytes), a series of
// readings (reference, number, word, atEnd) over the rest of the input as the
// answer, then ReadReferenceList, ReadYesNo, CanonicalDecimal and FoldForAnswer on
// the same text. Checks what the readers promise: every reference is an index of
// the set, a number is in CanonicalDecimal's form and reads back to itself, a word
// is one of those asked for, rest() is what is left of the text as typed, atEnd()
// exactly when nothing but separators is left, folding is idempotent, and a label
// as shown reads as itself.
//
// The input: a byte of counts (bits 0-3: labels, 0..15 used as 0..8; bits 4-5:
// prefixes; bits 6-7: words), each label, prefix and word (a byte: below 0xC0 a
// token of the table and a number, above it that many raw bytes), four bytes of
// readings (two bits each), then the answer.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_window.h"
#include "workspace/answer_scanner.h"

namespace {

void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "answer_scanner: %s\n", what);
  std::abort();
}

// Names the windows give rows, columns and nodes, and words the questions read.
constexpr std::array<std::string_view, 24> kNames{
    "Orig ", "Dest ", "Serv ", "Tarea ", "Fila ", "Columna ", "A", "B", "Ñ", "Á",   "o", "d",
    "f",     "c",     "fila",  "origen", "sí",    "no",       "x", "3", "→", "A B", "",  "Ñandú"};

std::string NameFrom(nodra::fuzz::Bytes& in) {
  const unsigned choice = in.byte();
  if (choice >= 0xC0) return in.text(choice - 0xC0);
  std::string name(kNames[choice % kNames.size()]);
  if (choice / kNames.size() % 2 == 1) name += std::to_string(1 + choice / 48);
  return name;
}

bool EndsWith(std::string_view text, std::string_view tail) {
  return tail.size() <= text.size() && text.substr(text.size() - tail.size()) == tail;
}

std::string_view TrimmedEnd(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
    text.remove_suffix(1);
  return text;
}

// A decimal in CanonicalDecimal's form: digits with at most one point, a sign only
// before a value other than zero, and the same text once read again.
void CheckCanonical(const std::string& value) {
  Check(!value.empty(), "an empty decimal");
  Check(value.find_first_not_of("0123456789.-") == std::string::npos, "a decimal with other characters");
  Check(value.find('-', 1) == std::string::npos, "a sign inside a decimal");
  Check(value != "-0", "a negative zero");
  Check(std::count(value.begin(), value.end(), '.') <= 1, "two points in a decimal");
  Check(value.back() != '.', "a decimal ending in its point");
  const std::optional<std::string> again = nodra::CanonicalDecimal(value);
  Check(again && *again == value, "a canonical decimal that does not read back to itself");
}

// The readings over `answer`, checked as they go.
void Scan(const std::string& answer, const nodra::LabelSet& set, const std::vector<std::string>& words,
          std::uint32_t readings) {
  nodra::AnswerScanner scanner(answer);
  const std::string_view typed = TrimmedEnd(answer);
  std::size_t left = scanner.rest().size();
  Check(left <= typed.size(), "rest() longer than the answer");
  for (int k = 0; k < 16; ++k) {
    switch ((readings >> (2 * k)) & 3) {
      case 0:
        if (const std::optional<int> r = scanner.reference(set))
          Check(*r >= 0 && std::size_t(*r) < set.labels.size(), "a reference outside the label set");
        break;
      case 1:
        if (const std::optional<std::string> n = scanner.number()) CheckCanonical(*n);
        break;
      case 2:
        if (const std::optional<std::string> w = scanner.word(words))
          Check(std::find(words.begin(), words.end(), *w) != words.end(), "a word not asked for");
        break;
      default: {
        const bool end = scanner.atEnd();
        Check(end == scanner.rest().empty(), "atEnd() and rest() disagree");
        break;
      }
    }
    const std::string rest = scanner.rest();
    Check(EndsWith(typed, rest), "rest() is not what is left of the answer as typed");
    Check(rest.size() <= left, "rest() grew");
    left = rest.size();
  }
}

// Each label as shown reads as a label folded alike, with nothing left: labels are
// matched before the short forms, the longest first.
void CheckLabelsReadBack(const nodra::LabelSet& set) {
  for (const std::string& label : set.labels) {
    if (nodra::FoldForAnswer(label).empty()) continue;
    nodra::AnswerScanner probe(label);
    probe.atEnd();
    if (probe.rest() != label) continue;  // it begins with a separator or a blank, which the scanner skips
    nodra::AnswerScanner scanner(label);
    const std::optional<int> read = scanner.reference(set);
    Check(read.has_value(), "a label as shown is not read");
    Check(nodra::FoldForAnswer(set.labels[std::size_t(*read)]) == nodra::FoldForAnswer(label),
          "a label as shown reads as another label");
    Check(scanner.atEnd(), "a label as shown leaves something to read");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace nodra;
  fuzz::Bytes in(data, size);
  const unsigned counts = in.byte();
  LabelSet set;
  const unsigned labels = std::min(counts & 15U, 8U);
  for (unsigned k = 0; k < labels; ++k) set.labels.push_back(NameFrom(in));
  for (unsigned k = 0; k < ((counts >> 4) & 3U); ++k) set.prefixes.push_back(NameFrom(in));
  std::vector<std::string> words;
  for (unsigned k = 0; k < (counts >> 6); ++k) words.push_back(NameFrom(in));
  std::uint32_t readings = 0;
  for (int k = 0; k < 4; ++k) readings = readings << 8 | in.byte();
  const std::string answer = in.text(255) + in.text(255);

  Scan(answer, set, words, readings);
  CheckLabelsReadBack(set);

  if (const std::optional<std::vector<int>> list = ReadReferenceList(answer, set))
    for (int r : *list) Check(r >= 0 && std::size_t(r) < set.labels.size(), "a listed reference outside the set");
  if (const std::optional<bool> yes = ReadYesNo(answer)) {
    const std::string folded = FoldForAnswer(answer);
    Check(folded.find(*yes ? 's' : 'n') != std::string::npos || folded.find('y') != std::string::npos,
          "a yes or no read from a text without its letter");
  }
  if (const std::optional<std::string> value = CanonicalDecimal(answer)) CheckCanonical(*value);

  const std::string folded = FoldForAnswer(answer);
  Check(folded.size() <= answer.size(), "folding lengthened the text");
  Check(FoldForAnswer(folded) == folded, "folding twice changed the text");
  if (std::all_of(answer.begin(), answer.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    std::string lowered = answer;
    for (char& c : lowered) c = char(std::tolower(static_cast<unsigned char>(c)));
    Check(folded == lowered, "an ASCII text folded otherwise than lowered");
  }
  return 0;
}
