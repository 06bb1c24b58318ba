/*
 * Checks how characters with no Windows-1252 byte are found, put to the user and replaced on
 * encoding. CharactersWithoutWindows1252 gives the list that the question shows, and
 * EncodeWindows1252Noting writes "?" in their place and names them on a stream.
 */
#include "workspace/lost_characters.h"

#include <gtest/gtest.h>

#include <sstream>

#include "workspace/problem_record.h"

namespace nodra {
namespace {

using Texts = std::vector<std::string>;

// A repeated character is listed at its first place only, as the second arrow shows. A byte that
// is not valid UTF-8 is reported as the replacement character U+FFFD.
TEST(LostCharacters, EachCharacterWithoutAByteOnceInOrderOfAppearance) {
  const struct {
    const char* text;
    Texts lost;
  } cases[] = {
      {"Ñandú, € y ‰: todo cabe", {}}, {"Łódź → Ω → ł", {"Ł", "ź", "→", "Ω", "ł"}},  // "ó" has its byte
      {"un emoji 😀 y otro 😀", {"😀"}},  {"byte suelto \xFF aquí", {"\xEF\xBF\xBD"}}, {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(CharactersWithoutWindows1252(c.text), c.lost) << c.text;
}

TEST(LostCharacters, TheQuestionListsTenAndCountsTheRest) {
  EXPECT_EQ(LostCharactersQuestion({"ł", "→"}),
            "El archivo se escribe en Windows-1252, que no tiene estos caracteres: ł, →.\n"
            "Si lo guarda, cada uno quedará escrito como «?».\n¿Desea guardarlo así?");
  // Twelve letters: ten are listed and the other two become "y 2 más".
  const Texts greek{"α", "β", "γ", "δ", "ε", "ζ", "η", "θ", "ι", "κ", "λ", "μ"};
  const std::string question = LostCharactersQuestion(greek);
  EXPECT_NE(question.find("α, β, γ, δ, ε, ζ, η, θ, ι, κ y 2 más."), std::string::npos) << question;
}

TEST(LostCharacters, TheCommandLineWritesQuestionMarksAndSaysSo) {
  std::ostringstream err;
  EXPECT_EQ(EncodeWindows1252Noting("año → Ω", err), "a\xF1o ? ?");
  EXPECT_EQ(err.str(), "nodra: el archivo no admite estos caracteres y los escribe como «?»: →, Ω\n");
  std::ostringstream quiet;
  EXPECT_EQ(EncodeWindows1252Noting("año", quiet), "a\xF1o");
  EXPECT_EQ(quiet.str(), "");
}

TEST(LostCharacters, ARecordCountsOnlyWhatItStores) {
  ProblemRecord record;
  record.comment[0] = std::string(40, 'c') + "ł";  // past the 40 characters of a line
  record.cells[3][4] = "→";
  record.texts = {"Ω"};
  // Ω comes before the arrow although the cell was set first: the stored texts are gathered in the
  // record's order.
  EXPECT_EQ(CharactersWithoutWindows1252(StoredTexts(record)), (Texts{"Ω", "→"}));
}

}  // namespace
}  // namespace nodra
