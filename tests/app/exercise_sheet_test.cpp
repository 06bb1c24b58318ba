// Exercise sheets and their keys: the key states what each problem's file gives
// when it is opened and calculated again (its text export, as the window shows it),
// the same options give the same pages, and the options read from texts are
// refused with their reason.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>

#include "app/problem_kinds.h"
#include "support/fake_desktop.h"
#include "workspace/exercise_sheet_arguments.h"
#include "workspace/file_io.h"

namespace nodra {
namespace {

namespace fs = std::filesystem;

// Owns one folder on disk for the length of a test: the constructor makes it and the destructor
// removes it with everything the test wrote there. Keep it as a plain local, since a copy would
// remove the same folder as soon as either of the two went away.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    // mkdtemp writes the unique name over the six X's in place, so the pattern has to be a
    // modifiable string; path takes it only after the call has succeeded.
    std::string pattern = (fs::temp_directory_path() / "nodra-hoja-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path = pattern;
  }
  ~TemporaryFolder() { fs::remove_all(path); }
  fs::path path;
};

// The tests set further fields on the result. The date is a fixed text, so the day of the run
// cannot make two sheets differ.
ExerciseSheetOptions Options(std::vector<SheetKindCount> counts, std::uint64_t seed) {
  ExerciseSheetOptions o;
  o.counts = std::move(counts);
  o.seed = seed;
  o.date = "4 de enero de 2027";
  return o;
}

// The number that ends a key's value: "costo mínimo 1020" -> "1020".
std::string LastWord(const std::string& text) { return text.substr(text.find_last_of(' ') + 1); }

// The key writes the exact sum of the costs as typed (112.2) where the window's
// report prints the sum of stored reals (112.2000000001): equal within the reals' precision.
void ExpectNumberAfter(const std::string& report, const std::string& prefix, const std::string& number) {
  // The first place where the prefix stands decides, so a caller passes a prefix that cannot occur
  // earlier with another number behind it.
  const std::size_t at = report.find(prefix);
  ASSERT_NE(at, std::string::npos) << prefix;
  // stod skips leading blanks and stops at the first character that is not part of the number, so
  // the rest of the report does no harm; with no number there it throws and the test fails.
  const double shown = std::stod(report.substr(at + prefix.size()));
  // The tolerance grows with the number and has a floor of 1e-9: at 112.2 it is about 1.1e-7,
  // which accepts 112.2000000001, while below 1 it stays at 1e-9.
  EXPECT_NEAR(std::stod(number), shown, 1e-9 * std::max(1.0, std::abs(shown))) << prefix;
}

// What the export of the document opened from `file` must hold for the key's
// answer of `e`: the value line and every row of the solution, as the window writes them.
void ExpectExportHoldsTheAnswer(const BuiltExercise& e, const std::string& file) {
  // Adds the file's path to the failures below, since one test runs this for many files.
  SCOPED_TRACE(file);
  // A new document of the kind is used, not the one kept in the exercise, so that what is compared
  // has really gone through the file.
  std::unique_ptr<ProblemDocument> opened = e.kind->createDocument();
  ASSERT_TRUE(opened->open(file));
  // Kinds that calculate when opened have their result already; the others would have nothing to
  // export without this call.
  if (!opened->kind().calculatesOnOpen) opened->calculate({});
  const std::string report = opened->exportReport().text();
  const std::string value = LastWord(e.exercise.answer);
  ASSERT_FALSE(e.exercise.solution.empty());
  // The loops below start at row 1, so row 0 is never looked for in the report.
  const std::vector<std::vector<StepCell>>& rows = e.exercise.solution.front().rows;
  // at() throws on a missing row or column, which ends the test instead of reading past a short
  // row.
  auto cellText = [&rows](std::size_t r, std::size_t c) { return rows.at(r).at(c).text; };
  switch (e.kind->id) {
    case RandomProblemKind::Flow:
      // The line end belongs to the search: without it a value of 12 would also be found in a line
      // that says 120.
      EXPECT_NE(report.find("Flujo Máximo = " + value + "\r\n"), std::string::npos) << e.exercise.answer;
      for (std::size_t r = 1; r < rows.size(); ++r) {
        const std::string arc = cellText(r, 0);
        // The arrow with its two spaces takes 5 bytes in UTF-8, 1 + 3 + 1. For "A → B" it is found
        // at byte 1, so from is "A" and to starts at byte 6, "B".
        const std::string from = arc.substr(0, arc.find(" → ")), to = arc.substr(arc.find(" → ") + 5);
        EXPECT_NE(report.find("De  " + from + " a " + to + ":   " + cellText(r, 2) + "\r\n"), std::string::npos) << arc;
      }
      break;
    case RandomProblemKind::Assignment:
    case RandomProblemKind::Transport:
      // One or more blanks may stand before the value, so the check does not depend on how wide
      // the report pads the number.
      EXPECT_TRUE(std::regex_search(report, std::regex("Valor: +" + value + "\r\n"))) << e.exercise.answer;
      for (std::size_t r = 1; r < rows.size(); ++r) {
        std::string from = cellText(r, 0), to = cellText(r, 1);
        if (from.starts_with("(sin") || to.starts_with("(sin")) continue;  // a server or task left over
        // " (ficticio)" is 11 bytes long, all of them ASCII; the export names the row or column
        // without that mark, so it is cut from either end before the line is put together.
        for (std::string* name : {&from, &to})
          if (name->ends_with(" (ficticio)")) name->erase(name->size() - 11);
        // Transport rows carry an amount as third field, as in "A", "B", "20" with tabs between;
        // an assignment line ends after the pair.
        const std::string line =
            from + "\t" + to + (e.kind->id == RandomProblemKind::Transport ? "\t" + cellText(r, 2) : "");
        EXPECT_NE(report.find(line + "\r\n"), std::string::npos) << line;
      }
      break;
    case RandomProblemKind::Distance:
      for (std::size_t r = 1; r < rows.size(); ++r) {
        std::string route = cellText(r, 1);
        // Each pass turns one arrow of 5 bytes into a hyphen, until none is left: "A → C → B"
        // becomes "A-C → B" and then "A-C-B", the form the export uses.
        for (std::size_t at; (at = route.find(" → ")) != std::string::npos;) route.replace(at, 5, "-");
        // The line break in front ties the route to the start of its line; otherwise "C-B" would
        // also be found at the end of "A-C-B" and the wrong cost read.
        ExpectNumberAfter(report, "\n" + route + ";  Costo total: ", cellText(r, 2));
      }
      break;
  }
}

// Every kind twice, with forbidden cells, unequal totals and decimals: the key's
// value and solution are those of the files written beside it, opened again.
TEST(ExerciseSheet, TheKeyStatesWhatEachFileGivesWhenOpenedAgain) {
  // Whole numbers first, then two decimals, each with its own seed: 41 and 43.
  for (int decimals : {0, 2}) {
    ExerciseSheetOptions o = Options({{RandomProblemKind::Flow, 2},
                                      {RandomProblemKind::Assignment, 2},
                                      {RandomProblemKind::Transport, 2},
                                      {RandomProblemKind::Distance, 2}},
                                     41 + std::uint64_t(decimals));
    o.decimals = decimals;
    o.forbiddenShare = 1000;
    o.nodes = 7;
    o.rows = 5;
    const ExerciseSheet sheet = BuildExerciseSheet(o, ProblemKinds());
    // Comparing with the empty text prints the failure's words if there is one, and stops before
    // the exercises are used.
    ASSERT_EQ(sheet.failure, "");
    ASSERT_EQ(sheet.exercises.size(), 8u);
    TemporaryFolder folder;
    ui::FakeDesktopServices desktop;
    const std::string keyPath = (folder.path / "clave.html").string();
    ASSERT_EQ(WriteExerciseSheet(sheet, {(folder.path / "hoja.html").string(), keyPath, (folder.path / "p").string()},
                                 SheetKindNames(ProblemKinds()), desktop),
              "");
    const std::string key = *ReadFileBytes(keyPath, 1 << 24);
    for (const BuiltExercise& e : sheet.exercises) {
      // The "<" that follows must come right after the answer, so an answer that is only the
      // beginning of a longer one does not pass.
      EXPECT_NE(key.find("Ejercicio " + std::to_string(e.number) + ": " + e.exercise.answer + "<"), std::string::npos);
      ExpectExportHoldsTheAnswer(e, (folder.path / "p" / e.fileName()).string());
    }
    // Exercises are numbered through the kinds in the order asked for: two flow problems come
    // first, so index 2 is number 3 and the first assignment.
    EXPECT_EQ(sheet.exercises[2].fileName(), "ejercicio_03.asg");
  }
}

// The tree and the tour: the value the window's report states.
TEST(ExerciseSheet, TheTreeAndTheTourStateTheWindowsLength) {
  // Each model of the distance problem has its own line in the report, so the model and the text
  // to look for go together.
  const struct {
    int model;
    const char* line;
  } cases[] = {{1, "Longitud del árbol: "}, {2, "Costo= "}};
  for (const auto& c : cases) {
    ExerciseSheetOptions o = Options({{RandomProblemKind::Distance, 3}}, 5);
    o.model = c.model;
    o.decimals = 1;
    const ExerciseSheet sheet = BuildExerciseSheet(o, ProblemKinds());
    ASSERT_EQ(sheet.exercises.size(), 3u);
    // Here the report comes from the document the exercise was built with; no file is written or
    // opened in this test.
    for (const BuiltExercise& e : sheet.exercises)
      ExpectNumberAfter(e.document->exportReport().text(), c.line, LastWord(e.exercise.answer));
  }
}

TEST(ExerciseSheet, TheSameOptionsGiveTheSameSheetAndKey) {
  ExerciseSheetOptions o = Options({{RandomProblemKind::Transport, 2}, {RandomProblemKind::Flow, 1}}, 77);
  o.withSteps = true;
  o.maximize = true;
  // Builds the sheet anew on each call and joins both pages, so a single comparison covers
  // problems, answers and steps.
  auto pages = [](const ExerciseSheetOptions& options) {
    const ExerciseSheet sheet = BuildExerciseSheet(options, ProblemKinds());
    return WriteSheetHtml(sheet, SheetPage::Browser) + WriteKeyHtml(sheet, SheetPage::Paper, "orden");
  };
  const std::string first = pages(o);
  EXPECT_EQ(pages(o), first);
  EXPECT_NE(first.find("beneficio máximo"), std::string::npos);
  EXPECT_NE(first.find("maximizar el beneficio total"), std::string::npos);
  // Only the seed changes here. Without this check, pages that ignored the seed would pass the
  // comparison above.
  o.seed = 78;
  EXPECT_NE(pages(o), first);
}

// The command at the foot of the key, read back, gives the same options.
TEST(ExerciseSheet, TheCommandAtTheFootMakesTheSameOptions) {
  ExerciseSheetOptions o = Options({{RandomProblemKind::Flow, 2}, {RandomProblemKind::Distance, 1}}, 123);
  o.model = 2;
  o.symmetric = false;
  o.traits = {RandomTrait::Backward};
  o.methods = {"camino-mas-corto"};
  o.title = "Práctica 3";
  o.withSteps = true;
  const std::vector<std::string> words = SheetCommandWords(o, SheetKindNames(ProblemKinds()), "h.pdf", "c.pdf", "");
  SheetArguments a;
  // The first two words are passed over; from the third on, words are matched against the option
  // names, and a word that matches none of them, such as an output file, is skipped.
  for (std::size_t k = 2; k < words.size(); ++k) {
    const std::string& w = words[k];
    // Moves k to the option's value, so the loop does not read that value as an option. The
    // reference w still names the option itself, so the tests further down in the same pass are
    // not confused. at() throws if an option comes last without its value.
    auto next = [&] { return words.at(++k); };
    if (w == "--tipos") a.kinds = next();
    if (w == "--tamano") a.size = next();
    if (w == "--desde") a.from = next();
    if (w == "--hasta") a.to = next();
    if (w == "--decimales") a.decimals = next();
    if (w == "--prohibidas") a.forbidden = next();
    if (w == "--arcos") a.arcs = next();
    if (w == "--modelo") a.model = next();
    if (w == "--no-simetrica") a.notSymmetric = true;
    // Options that may be repeated add to a list, where the others set a single text.
    if (w == "--rasgo") a.traits.push_back(next());
    if (w == "--metodo") a.methods.push_back(next());
    if (w == "--semilla") a.seed = next();
    if (w == "--titulo") a.title = next();
    if (w == "--fecha") a.date = next();
    if (w == "--con-pasos") a.withSteps = true;
  }
  const SheetReading reading = ReadSheetArguments(a, ProblemKinds());
  ASSERT_FALSE(reading.refusal) << *reading.refusal;
  EXPECT_EQ(reading.options, o);
  // A plain word stays bare and one with a space is put in single quotes. A quote inside cannot be
  // escaped there, so it closes the quotes, adds \' and opens them again: it's becomes 'it'\''s'.
  EXPECT_EQ(ShellLine({"nodra", "--titulo", "Práctica 3", "it's"}), "nodra --titulo 'Práctica 3' 'it'\\''s'");
}

// Each case changes fresh arguments in one respect and names a part of the refusal it expects, so
// the rest of the wording may change without breaking the test.
TEST(ExerciseSheet, OptionsThatCannotMakeASheetAreRefusedWithTheirReason) {
  const struct {
    const char* name;
    void (*set)(SheetArguments&);
    const char* reason;
  } cases[] = {
      {"unknown kind", [](SheetArguments& a) { a.kinds = "flujo,redes"; },
       "Los tipos de --tipos deben ser flujo, asignacion, transporte o distancia"},
      {"kind twice", [](SheetArguments& a) { a.kinds = "flujo,flujo:2"; }, "aparece dos veces"},
      {"no exercise", [](SheetArguments& a) { a.kinds = "flujo:0"; }, "no tiene ejercicios"},
      {"kind's count not a number", [](SheetArguments& a) { a.kinds = "flujo,asignacion:tres"; },
       "La cantidad de problemas de asignación debe ser un número entre 0 y 100"},
      {"count zero", [](SheetArguments& a) { a.count = "0"; }, "--cantidad debe ser un número entre 1 y 100"},
      {"too many", [](SheetArguments& a) { a.kinds = "flujo:60,distancia:60"; }, "a lo sumo 100 ejercicios"},
      {"arcs without flow",
       [](SheetArguments& a) {
         // The kinds are limited to transport first, so that the sheet has no flow problem for the
         // arcs to apply to.
         a.kinds = "transporte";
         a.arcs = "0.5";
       },
       "--arcos necesita flujo"},
      {"size out of range",
       [](SheetArguments& a) {
         // 51 is the first size above the upper limit of 50.
         a.kinds = "flujo";
         a.size = "51";
       },
       "entre 2 y 50"},
      {"bad range",
       [](SheetArguments& a) {
         a.from = "9";
         a.to = "3";
       },
       "no puede ser mayor"},
      {"bad trait", [](SheetArguments& a) { a.traits = std::vector<std::string>{"raro"}; },
       "El rasgo «raro» no existe; los rasgos son: retroceso"},
      {"trait of a missing kind",
       [](SheetArguments& a) {
         // Unlike "raro" above, this trait exists but belongs to a kind the sheet does not have,
         // and gets a different reason.
         a.kinds = "flujo";
         a.traits = std::vector<std::string>{"degenerado"};
       },
       "El rasgo «degenerado» es de transporte, y la hoja no lleva problemas de transporte"},
      {"bad seed", [](SheetArguments& a) { a.seed = "-4"; }, "La semilla"},
      {"origin beyond the nodes",
       [](SheetArguments& a) {
         // No size is given, so the origin is held against the default of 5 nodes.
         a.kinds = "distancia";
         a.origin = "9";
       },
       "de 1 a 5"},
      {"empty title", [](SheetArguments& a) { a.title = "  "; }, "El título de la hoja está vacío"},
  };
  for (const auto& c : cases) {
    SheetArguments arguments;
    c.set(arguments);
    const SheetReading r = ReadSheetArguments(arguments, ProblemKinds());
    // Must stop here when nothing was refused, because the next line reads the refusal's text.
    ASSERT_TRUE(r.refusal) << c.name;
    EXPECT_NE(r.refusal->find(c.reason), std::string::npos) << c.name << ": " << *r.refusal;
  }
  // A method that none of the kinds' steps has is found once the problems are built.
  ExerciseSheetOptions o = Options({{RandomProblemKind::Flow, 1}}, 3);
  // The options are built directly, without ReadSheetArguments, so it is BuildExerciseSheet that
  // has to refuse the method and mark the failure as a usage error.
  o.methods = {"vogel"};
  const ExerciseSheet sheet = BuildExerciseSheet(o, ProblemKinds());
  EXPECT_TRUE(sheet.usageError);
  EXPECT_NE(sheet.failure.find("«vogel» no es un método"), std::string::npos);
}

}  // namespace
}  // namespace nodra
