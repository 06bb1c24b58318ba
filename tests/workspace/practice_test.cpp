// The practice's shared parts: answers read generously, and the score kept over a
// kind's questions.
#include "workspace/practice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "workspace/answer_scanner.h"

namespace nodra {
namespace {

// The first list holds the labels, the second the words that may stand before a number in their
// place. A reference comes back as an index from 0, so "Orig 3", "fila 3" and a bare "3" all give
// 2.
const LabelSet kRows{{"Orig 1", "Orig 2", "Orig 3"}, {"origen", "orig", "o", "fila", "f"}};
const LabelSet kCols{{"Dest 1", "Dest 2", "Dest 3", "Dest 4"}, {"destino", "dest", "d", "columna", "c"}};
// "AC" begins with the label "A" on purpose, to test that the longest label wins.
const LabelSet kNodes{{"A", "B", "C", "E", "Ñu", "AC"}, {"nodo", "n"}};

TEST(AnswerScanner, ReadsACellInEveryForm) {
  struct Case {
    const char* typed;
    std::optional<std::pair<int, int>> cell;
  };
  const Case cases[] = {
      {"Orig 3, Dest 1", std::make_pair(2, 0)},
      {"orig 3 dest 1", std::make_pair(2, 0)},
      {"3,1", std::make_pair(2, 0)},
      {" (3; 4) ", std::make_pair(2, 3)},
      {"O3 D1", std::make_pair(2, 0)},
      {"o3d1", std::nullopt},  // no blank or comma between the two: not read as a cell
      {"F2 C4", std::make_pair(1, 3)},
      {"fila 2, columna 4", std::make_pair(1, 3)},
      {"ORIGEN 1 - DESTINO 2", std::make_pair(0, 1)},
      {"4,1", std::nullopt},  // there is no fourth origin
      {"Orig 3", std::nullopt},
      {"Orig 3, Dest 1, Dest 2", std::nullopt},
      {"tres, uno", std::nullopt},
  };
  for (const Case& c : cases) {
    AnswerScanner s(c.typed);
    // The scanner keeps its place between calls, so the row must be read before the column.
    // Reading to the end then rejects a third reference, as in "Orig 3, Dest 1, Dest 2".
    const std::optional<int> row = s.reference(kRows);
    const std::optional<int> col = row ? s.reference(kCols) : std::nullopt;
    const bool read = row && col && s.atEnd();
    ASSERT_EQ(read, c.cell.has_value()) << c.typed;
    if (read) {
      EXPECT_EQ(std::make_pair(*row, *col), *c.cell) << c.typed;
    }
  }
}

TEST(AnswerScanner, ReadsPathsWithOrWithoutArrowsAndTheLongestLabel) {
  // Indices follow the order of kNodes, so A C B E is 0, 2, 1, 3. Bare numbers are positions
  // counted from 1, which makes "1 3 2 4" the same path.
  const std::vector<int> path{0, 2, 1, 3};
  for (const char* typed : {"A C B E", "A → C → B → E", "A->C->B->E", "a-c-b-e", "A, C, B, E", "1 3 2 4"})
    EXPECT_EQ(ReadReferenceList(typed, kNodes), path) << typed;
  EXPECT_EQ(ReadReferenceList("AC ñu", kNodes), (std::vector<int>{5, 4}));  // a label of two letters; accents folded
  // One unknown label rejects the whole list; no partial path is returned.
  EXPECT_EQ(ReadReferenceList("A X", kNodes), std::nullopt);
  // N and Ñ are two letters (and two default node labels), in either case.
  const LabelSet letters{{"N", "Ñ", "Ó"}, {}};
  EXPECT_EQ(ReadReferenceList("ñ N Ñ n ó O", letters), (std::vector<int>{1, 0, 1, 0, 2, 2}));
  // A stray lead byte before a letter folds apart from it, as in the label.
  const LabelSet stray{{"s\xC3\xC3\x91"}, {}};
  EXPECT_EQ(ReadReferenceList("S\xC3\xC3\x91", stray), std::vector<int>{0});
  // An empty text is an empty list, distinct from nullopt, which means it could not be read.
  EXPECT_EQ(ReadReferenceList("", kNodes), std::vector<int>{});
}

// The number comes back as normalized text: the comma becomes a point, and idle zeros and the sign
// of -0 go, so "12,50" gives "12.5".
TEST(AnswerScanner, ReadsNumbersWithAPointOrAComma) {
  struct Case {
    const char* typed;
    std::optional<std::string> value;
  };
  const Case cases[] = {
      {"12,50", "12.5"},
      {" 12.5 ", "12.5"},
      {"-2,5", "-2.5"},
      {"−3", "-3"},
      {"0", "0"},
      {"-0", "0"},
      {"1e2", "100"},
      {"0,10", "0.1"},
      {"007", "7"},
      {"12,5,3", std::nullopt},
      {"doce", std::nullopt},
      {"$1F", std::nullopt},
      {"", std::nullopt},
      {"1e999999", std::nullopt},
  };
  for (const Case& c : cases) {
    AnswerScanner s(c.typed);
    std::optional<std::string> value = s.number();
    // A number followed by anything else counts as unread, whatever its first part was.
    if (value && !s.atEnd()) value.reset();
    EXPECT_EQ(value, c.value) << c.typed;
  }
  AnswerScanner list("u1 = 0; u2 = -5, 5");
  EXPECT_EQ(list.word({"u"}), std::nullopt);  // "u1" is one word
  // Successive calls consume the text from left to right, passing over "=" and ";". The dash
  // before 5 is kept as a sign, although between two references a dash only separates them.
  AnswerScanner potentials("u 1 = 0; u 2 = -5");
  ASSERT_EQ(potentials.word({"u", "v"}), "u");
  ASSERT_EQ(potentials.reference(kRows), 0);
  EXPECT_EQ(potentials.number(), "0");
  ASSERT_EQ(potentials.word({"u", "v"}), "u");
  ASSERT_EQ(potentials.reference(kRows), 1);
  EXPECT_EQ(potentials.number(), "-5");
  EXPECT_TRUE(potentials.atEnd());
}

TEST(AnswerScanner, YesNoAndWhatIsLeftAsTyped) {
  EXPECT_EQ(ReadYesNo(" Sí "), true);
  EXPECT_EQ(ReadYesNo("no"), false);
  EXPECT_EQ(ReadYesNo("quizás"), std::nullopt);
  AnswerScanner s("Orig 1, Ñandú 3");
  ASSERT_EQ(s.reference(kRows), 0);
  // The failed reference consumes no word, so the rest still holds it, with its capital and
  // accents as typed although matching folds them.
  EXPECT_EQ(s.reference(kCols), std::nullopt);
  EXPECT_EQ(s.rest(), "Ñandú 3");
}

// Questions whose answers are the numbers 1, 2, 3; any even number is also right
// for the second, and then the third asks for that number plus one.
class CountingEngine : public PracticeEngine {
 public:
  bool finished() const override { return index_ == 3; }
  PracticeQuestion question() const override {
    return {"¿Qué número sigue?", "un número", "Paso " + std::to_string(index_ + 1)};
  }
  // The state moves only on a right answer; an unreadable or wrong one leaves the same question
  // open for another try.
  AnswerCheck check(const std::string& answer) override {
    AnswerScanner s(answer);
    const std::optional<std::string> n = s.number();
    if (!n || !s.atEnd()) return {Verdict::Unreadable, "no se entiende «" + answer + "»: escriba un número"};
    const int value = std::stoi(*n);
    const bool right = value == expected_ || (index_ == 1 && value % 2 == 0);
    if (!right) return {Verdict::Wrong, "no es " + *n};
    // The next question follows from the answer given, not from the fixed series: 4 for the second
    // question makes 5 the right answer to the third.
    expected_ = value + 1;
    ++index_;
    return {Verdict::Right, value == expected_ - 1 ? "" : "el método elige otro"};
  }
  std::string hint() const override { return "cuente"; }
  std::string methodAnswer() const override { return std::to_string(expected_); }
  StepsDocument stepsSoFar() const override { return {}; }

 private:
  int index_ = 0;
  int expected_ = 1;
};

// The first question scores despite its failed tries; the second loses its point to the hint and
// the third to the shown answer, hence 1 of 3.
TEST(PracticeSession, ScoresRightAnswersAndListsTheQuestionsThatNeededHelp) {
  PracticeSession session(std::make_unique<CountingEngine>());
  EXPECT_EQ(session.prompt(), "Pregunta 1: ¿Qué número sigue? (un número)");
  EXPECT_EQ(session.reply("uno").text, "Incorrecto: no se entiende «uno»: escriba un número");
  // A blank reply is answered by the session itself; the engine would have called it unreadable.
  EXPECT_EQ(session.reply("  ").text, "Escriba una respuesta (un número).");
  EXPECT_EQ(session.reply("5").kind, PracticeReply::Kind::Wrong);
  EXPECT_EQ(session.reply(" 1 ").kind, PracticeReply::Kind::Right);  // wrong tries do not lose the point
  // Commands are recognized in either case. A hint leaves the question open but marks it as
  // helped.
  EXPECT_EQ(session.reply("PISTA").text, "Pista: cuente");
  EXPECT_EQ(session.reply("4").kind, PracticeReply::Kind::Right);  // an alternative: the practice goes on from 4
  EXPECT_EQ(session.questionNumber(), 3);
  // Showing the answer also moves the practice on. The engine advances only inside check, so the
  // session must pass it an accepted answer to reach the end.
  const PracticeReply shown = session.reply("mostrar");
  EXPECT_EQ(shown.kind, PracticeReply::Kind::Shown);
  EXPECT_EQ(shown.text, "Respuesta: 5");
  EXPECT_TRUE(session.finished());
  EXPECT_EQ(session.score(), "Puntaje: 1 de 3");
  // The summary keeps the title and text each question had when help was asked for, along with the
  // kind of help.
  EXPECT_EQ(session.summary(),
            "Puntaje: 1 de 3\nPreguntas que necesitaron ayuda:\n"
            "- Pregunta 2 (Paso 2): ¿Qué número sigue? — Pista\n"
            "- Pregunta 3 (Paso 3): ¿Qué número sigue? — Mostrar\n");
  EXPECT_EQ(session.reply("6").text, "La práctica terminó.");
}

TEST(PracticeSession, InputThatEndsEarlyCountsTheQuestionReached) {
  PracticeSession session(std::make_unique<CountingEngine>());
  session.reply("1");
  // The total includes the question now open: one answered and the second waiting give 1 of 2.
  EXPECT_EQ(session.score(), "Puntaje: 1 de 2");
  // A session without an engine counts as finished from the start, with no question reached, and
  // still answers replies.
  PracticeSession none(nullptr);
  EXPECT_TRUE(none.finished());
  EXPECT_EQ(none.score(), "Puntaje: 0 de 0");
  EXPECT_EQ(none.reply("1").kind, PracticeReply::Kind::Wrong);
}

}  // namespace
}  // namespace nodra
