#pragma once
// A practice answer read generously, piece by piece: labels as the window shows
// them or their short forms ("Orig 3", "O3", "origen 3", "3"), node labels, paths
// with or without arrows ("A C B E", "A → C → B → E", "A-C-B-E"), numbers with a
// point or a comma, keywords ("fila", "sí"). Case and accents do not matter.
//
//   LabelSet rows{{"Orig 1", "Orig 2", "Orig 3"}, {"origen", "orig", "o", "fila", "f"}};
//   LabelSet cols{{"Dest 1", "Dest 2"}, {"destino", "dest", "d", "columna", "c"}};
//   AnswerScanner s("O3 D1");
//   int r = *s.reference(rows), c = *s.reference(cols);   // 2, 0
//   bool whole = s.atEnd();                               // true
//
//   AnswerScanner n(" 12,50 ");
//   std::string v = *n.number();                          // "12.5"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nodra {

// The names a reference can take: the labels as shown (index k for labels[k]),
// and words that a number k may follow for index k - 1 ("o" in "O3").
struct LabelSet {
  std::vector<std::string> labels;
  std::vector<std::string> prefixes;
};

// `text` in lower case with the accents of Spanish and Latin-1 letters removed
// ("Árbol" -> "arbol", "→" kept; ñ stays a letter apart from n): how answers and
// labels are compared.
std::string FoldForAnswer(std::string_view text);

// The decimal a number text means, comma or point, in the shortest form ("12,50"
// -> "12.5", "-0" -> "0", "1e2" -> "100"); nullopt when it is no number.
std::optional<std::string> CanonicalDecimal(std::string_view text);

class AnswerScanner {
 public:
  explicit AnswerScanner(std::string_view text);

  // Only separators (blanks, commas, semicolons, colons, arrows, hyphens,
  // brackets) are left.
  bool atEnd();
  // The next reference to one of `set`: the longest label that matches, or a
  // prefix and a number, or a bare number 1..labels.size(). Consumed on success.
  std::optional<int> reference(const LabelSet& set);
  // The next of `words` (folded, whole words), consumed on success.
  std::optional<std::string> word(const std::vector<std::string>& words);
  // The next number, its sign and a decimal comma or point read as one number
  // ("-2,5"), in CanonicalDecimal's form. Consumed on success.
  std::optional<std::string> number();
  // What is left to read, as typed, for "no se entiende «...»".
  std::string rest() const;

 private:
  void skipSeparators(bool keepMinus);
  bool boundaryAt(std::size_t pos) const;

  std::string original_;
  std::string folded_;
  std::vector<std::size_t> originalAt_;  // folded byte -> original byte
  std::size_t pos_ = 0;
};

// Every reference of `set` in `text`, in order ("A C B E", "A → C → B → E");
// nullopt when something else is in it.
std::optional<std::vector<int>> ReadReferenceList(std::string_view text, const LabelSet& set);

// "sí"/"si"/"s"/"yes" -> true, "no"/"n" -> false.
std::optional<bool> ReadYesNo(std::string_view text);

}  // namespace nodra
