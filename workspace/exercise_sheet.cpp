/*
 * Builds a sheet of random exercises from one set of options and writes it as HTML or PDF, with an
 * optional key and problem files. BuildExerciseSheet generates, fills and calculates one document
 * per exercise; the page writers then turn these into HTML, and the key also asks the documents
 * for their steps. WriteExerciseSheet prepares the pages in memory before it touches the disk, and
 * puts files back when a write fails. The key closes with a command line made from the same
 * options, seed included, so the option words and the way seeds are derived must stay in step with
 * what the sheet used. A failed build returns a message and no exercises.
 */
#include "workspace/exercise_sheet.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "ui/desktop_services.h"
#include "ui/markup_text.h"
#include "workspace/file_io.h"
#include "workspace/problem_file_opener.h"
#include "workspace/step_folds.h"
#include "workspace/steps_html.h"

namespace nodra {

namespace {

// These kinds have a single size, used for both rows and columns; the others take the two counts
// separately.
bool Nodes(RandomProblemKind kind) { return kind == RandomProblemKind::Flow || kind == RandomProblemKind::Distance; }

// SplitMix64: one seed per exercise, far apart even for neighbouring sheet seeds.
std::uint64_t Mixed(std::uint64_t x) {
  // The arithmetic is unsigned and wraps at 64 bits by design. Changing a constant or a shift
  // would give other exercises for a seed already printed on a key.
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

std::string Escaped(const std::string& text) { return ui::EscapeMarkup(text); }

bool IsPdf(const std::string& path) { return ExtensionOf(path) == "pdf"; }

// Pads to at least two digits: 7 gives "07", and 100 stays "100".
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The page's look. In a browser, style rules; on paper only what the PDF writer
// lays out fast: a rule that reaches every table cell makes a 50 x 50 table take
// three times as long, so the tables carry their look in their attributes.
const char* kSheetStyle =
    "h1 { font-size: 16pt; }\n"
    "h2.ejercicio { font-size: 13pt; margin-top: 1.2em; }\n"
    "h2.nueva { page-break-before: always; break-before: page; }\n"
    "h3 { font-size: 12pt; }\n"
    "h4 { font-size: 11pt; margin-top: 1em; }\n"
    "p { font-size: 11pt; }\n"
    "p.clave { font-weight: bold; }\n"
    "p.orden { font-family: \"DejaVu Sans Mono\", monospace; font-size: 9pt; }\n";
// The header group makes a browser repeat a table's heading rows on each printed page the table
// reaches.
const char* kBrowserStyle =
    "body { font-family: \"DejaVu Sans\", Arial, sans-serif; font-size: 11pt; margin: 2em; color: #000; }\n"
    "table.paso td, table.paso th { font-size: 10pt; padding: 2px 6px; }\n"
    "thead { display: table-header-group; }\n";

// `steps`: the page shows steps, which bring their own style.
std::string PageStart(const std::string& title, SheetPage page, bool steps) {
  // The order of the parts matters: between rules of equal weight the later one wins in CSS, so
  // the sheet's own heading sizes prevail over those of the steps.
  std::string style;
  if (steps) style += StepsPageStyle(page == SheetPage::Paper ? StepsPage::Paper : StepsPage::Export);
  if (page == SheetPage::Browser) style += kBrowserStyle;
  style += kSheetStyle;
  return "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + Escaped(title) +
         "</title>\n<style>\n" + style + "</style>\n</head>\n<body>\n";
}

// The steps' sections with their titles one level below the exercise's heading
// and "Pasos de la solución" (a title's text is escaped: no "<h2>" in it).
std::string UnderExerciseHeading(std::string sections) {
  // The search goes on after the replaced tag, and opening and closing tags are changed in
  // separate passes. Only the bare tags match: an "<h2" with attributes would keep its level.
  for (const auto& [from, to] : {std::pair<std::string_view, std::string_view>{"<h2>", "<h4>"}, {"</h2>", "</h4>"}})
    for (std::size_t at = sections.find(from); at != std::string::npos; at = sections.find(from, at + to.size()))
      sections.replace(at, from.size(), to);
  return sections;
}

std::string Heading(const ExerciseSheetOptions& options, const std::string& title) {
  std::string out = "<h1>" + Escaped(title) + "</h1>\n";
  if (!options.date.empty()) out += "<p class=\"fecha\">" + Escaped(options.date) + "</p>\n";
  return out;
}

// The class "nueva" is what carries the page break in kSheetStyle, so the two names must change
// together.
std::string ExerciseHeading(const BuiltExercise& e, bool newPage) {
  return std::string("<h2 class=\"ejercicio") + (newPage ? " nueva" : "") + "\">Ejercicio " + std::to_string(e.number) +
         "</h2>\n";
}

// Counts the bytes that are not UTF-8 continuation bytes, so "ñ", two bytes long, is one character
// and does not widen its column.
std::size_t Characters(const std::string& text) {
  std::size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

// On paper, a table wider than the page goes in bands of columns, each with the
// row labels in front and the heading rows on top, cut here from the texts'
// lengths: the page layout would cut it too, but copying cell by cell takes it
// several times as long as laying out the bands themselves. The widths are
// generous (bold digits of 10 points, the padding and the border), so the layout
// finds nothing left to cut.
std::vector<StepTable> PaperBands(const StepTable& table) {
  // With these figures a cell of 5 characters takes 5 × 8 + 14 = 54 points. Of 20 such columns, 9
  // fit in a band (486 points): the labels and 8 others. The 19 columns after the labels go in
  // bands of 8, 8 and 3.
  constexpr double kPageWidth = 500;  // points inside the margins of an A4 page, a little to spare
  constexpr double kCharacter = 8;    // points
  constexpr double kCellFrame = 14;   // points of padding and border
  std::vector<double> widths;
  for (const std::vector<StepCell>& row : table.rows) {
    // Rows may differ in length; the widths grow to the longest one.
    if (widths.size() < row.size()) widths.resize(row.size(), 0);
    for (std::size_t c = 0; c < row.size(); ++c)
      widths[c] = std::max(widths[c], double(Characters(row[c].text)) * kCharacter + kCellFrame);
  }
  double total = 0;
  for (double w : widths) total += w;
  // With fewer than three columns there is nothing to cut, since a band holds the label column and
  // at least one more.
  if (total <= kPageWidth || widths.size() < 3) return {table};
  std::vector<StepTable> bands;
  for (std::size_t first = 1; first < widths.size();) {
    // The band's first column is taken without asking whether it fits, so a single column too wide
    // for the page still advances the loop.
    double used = widths[0] + widths[first];
    std::size_t end = first + 1;
    while (end < widths.size() && used + widths[end] <= kPageWidth) used += widths[end++];
    // The caption goes on the first band alone; the later ones have an empty caption.
    StepTable band{bands.empty() ? table.caption : std::string(), {}};
    for (const std::vector<StepCell>& row : table.rows) {
      std::vector<StepCell> part;
      // An empty row stays in the band as an empty row, and a short one may contribute just its
      // label, so the bands keep the same number of rows.
      if (!row.empty()) part.push_back(row[0]);
      for (std::size_t c = first; c < end && c < row.size(); ++c) part.push_back(row[c]);
      band.rows.push_back(std::move(part));
    }
    bands.push_back(std::move(band));
    first = end;
  }
  return bands;
}

std::string TableHtml(const StepTable& table, SheetPage page) {
  if (page == SheetPage::Browser) return StepTableHtml(table);
  std::string out;
  for (const StepTable& band : PaperBands(table)) out += StepTableHtml(band);
  return out;
}

}  // namespace

// Depends on nothing but the sheet's options, the kind and the index, so an exercise can be
// generated again on its own.
RandomProblemOptions ExerciseProblemOptions(const ExerciseSheetOptions& s, RandomProblemKind kind, int index) {
  RandomProblemOptions o = DefaultRandomProblemOptions(kind);
  o.rows = Nodes(kind) ? s.nodes : s.rows;
  o.cols = Nodes(kind) ? s.nodes : s.cols;
  o.from = s.from;
  o.to = s.to;
  o.decimals = s.decimals;
  // A flow network takes its density from arcShare, so the sheet's forbidden share is not passed
  // on to it.
  o.forbiddenShare = kind == RandomProblemKind::Flow ? 0 : s.forbiddenShare;
  o.arcShare = s.arcShare;
  o.amountFrom = s.amountFrom;
  o.amountTo = s.amountTo;
  o.equalTotals = s.equalTotals;
  o.symmetric = s.symmetric;
  o.model = s.model;
  // The sheet's traits may belong to different kinds; each exercise takes those of its own kind,
  // and when several match, the last one stays.
  for (RandomTrait trait : s.traits)
    if (const RandomTraitInfo* info = InfoOf(trait); info && info->kind == kind) o.trait = trait;
  // The index is mixed before the XOR. With the bare index, sheet seed 4 at index 1 and sheet seed
  // 5 at index 0 would both give 5, and neighbouring sheets would share exercises.
  o.seed = Mixed(s.seed ^ Mixed(std::uint64_t(index)));
  return o;
}

std::string BuiltExercise::fileName() const {
  return "ejercicio_" + TwoDigits(number) + "." + (kind ? kind->extension : "");
}

// Exercises are numbered across the kinds in the order of options.counts: counts of 2 and 3 give
// the numbers 1 to 2 and 3 to 5. On failure the result has its message set and its exercises
// cleared, so a partial sheet is never returned.
ExerciseSheet BuildExerciseSheet(const ExerciseSheetOptions& options, const std::vector<const ProblemKind*>& kinds) {
  ExerciseSheet sheet;
  sheet.options = options;
  auto rowOf = [&kinds](RandomProblemKind id) -> const ProblemKind* {
    for (const ProblemKind* k : kinds)
      if (k->id == id) return k;
    return nullptr;
  };
  int index = 0;
  for (const SheetKindCount& count : options.counts) {
    const ProblemKind* kind = rowOf(count.kind);
    // A kind without a row or without these two functions is a mistake in the program, so it
    // throws instead of becoming a message for the user.
    if (!kind || !kind->generateRandom || !kind->createDocument)
      throw std::logic_error("a sheet's kind without its row");
    for (int k = 0; k < count.count; ++k, ++index) {
      BuiltExercise e;
      e.kind = kind;
      e.number = index + 1;
      e.options = ExerciseProblemOptions(options, count.kind, index);
      const std::optional<GeneratedProblem> problem = kind->generateRandom(e.options);
      if (!problem) {
        // When a trait was asked for, the request itself is blamed and the message speaks of the
        // trait; otherwise the general message is used.
        sheet.usageError = e.options.trait != RandomTrait::None;
        sheet.failure = "Ejercicio " + std::to_string(e.number) + ": " +
                        (sheet.usageError ? NoRandomTraitMessage(e.options) : std::string(kNoRandomProblemMessage));
        sheet.exercises.clear();
        return sheet;
      }
      e.document = kind->createDocument();
      // The data and the objective have to be in place before calculate, and the exercise is taken
      // from the document after it, because it includes the answer and the solution tables printed
      // in the key.
      e.document->fillWithRandomProblem(e.options, *problem);
      e.document->chooseObjective(options.maximize ? Objective::Maximize : Objective::Minimize);
      CalculateAnswers answers;
      // An origin of 0 or less leaves the answer at its default.
      if (options.origin > 0) answers.origin = std::to_string(options.origin);
      e.document->calculate(answers);
      e.exercise = e.document->sheetExercise();
      const std::vector<StepMethod> methods = e.document->stepMethods();
      // The first requested method that this document offers is taken, so one list can name
      // methods for several kinds. Without a match e.method keeps its initial value.
      for (const std::string& name : options.methods)
        if (HasMethod(methods, name)) {
          e.method = name;
          break;
        }
      sheet.exercises.push_back(std::move(e));
    }
  }
  // Checked once the exercises exist, because the methods that apply are known from their
  // documents. A name that no exercise took fails the whole sheet instead of being ignored.
  for (const std::string& name : options.methods) {
    const bool used = std::any_of(sheet.exercises.begin(), sheet.exercises.end(),
                                  [&name](const BuiltExercise& e) { return e.method == name; });
    if (!used) {
      sheet.failure = "«" + name + "» no es un método de los pasos de ninguno de los problemas de la hoja";
      sheet.usageError = true;
      sheet.exercises.clear();
      return sheet;
    }
  }
  return sheet;
}

// Writes the statements and data tables alone; the answers and solutions go into WriteKeyHtml. The
// first exercise shares the page with the title and each later one asks for a new page.
std::string WriteSheetHtml(const ExerciseSheet& sheet, SheetPage page) {
  std::string out = PageStart(sheet.options.title, page, false) + Heading(sheet.options, sheet.options.title);
  for (const BuiltExercise& e : sheet.exercises) {
    out += ExerciseHeading(e, e.number > 1);
    for (const std::string& sentence : e.exercise.statement) out += "<p>" + Escaped(sentence) + "</p>\n";
    for (const StepTable& table : e.exercise.data) out += TableHtml(table, page);
  }
  out += "</body>\n</html>\n";
  return out;
}

// `command` is the finished shell line, printed at the end. Without steps the answers follow one
// another; with them, each exercise after the first starts a page.
std::string WriteKeyHtml(const ExerciseSheet& sheet, SheetPage page, const std::string& command) {
  const std::string title = "Soluciones: " + sheet.options.title;
  std::string out = PageStart(title, page, sheet.options.withSteps) + Heading(sheet.options, title);
  // The steps of every exercise share one budget of table cells, as one steps page
  // has: each gets its part, and a part never smaller than a fortieth of the whole.
  const std::size_t total = page == SheetPage::Paper ? kPaperCellBudget : kExportCellBudget;
  // At least 1, so that a sheet without exercises does not divide by zero.
  const std::size_t count = std::max<std::size_t>(sheet.exercises.size(), 1);
  // Four exercises get a quarter of the total each. Beyond 40 the part stays at a fortieth, so 80
  // exercises may use twice the total between them.
  const std::size_t budget = std::max(total / count, total / 40);
  for (const BuiltExercise& e : sheet.exercises) {
    out += ExerciseHeading(e, sheet.options.withSteps && e.number > 1);
    const std::string answer = e.exercise.answer.empty() ? "sin resultado" : e.exercise.answer;
    out += "<p class=\"clave\">Ejercicio " + std::to_string(e.number) + ": " + Escaped(answer) + "</p>\n";
    for (const std::string& line : e.exercise.answerLines) out += "<p>" + Escaped(line) + "</p>\n";
    for (const StepTable& table : e.exercise.solution) out += TableHtml(table, page);
    if (sheet.options.withSteps) {
      // The sheet is const but the documents it points to are not: this changes the document's
      // method, and it must come before stepsDocument, which is asked for the steps to print.
      e.document->setStepMethod(e.method);
      out += "<h3>Pasos de la solución</h3>\n" +
             UnderExerciseHeading(StepsSectionsHtml(
                 e.document->stepsDocument(), page == SheetPage::Paper ? StepsPage::Paper : StepsPage::Export, budget));
    }
  }
  // The command was quoted for the shell already; here it is escaped once more for HTML, so that
  // the page shows it exactly as it is to be typed.
  out += "<hr>\n<p>Para hacer otra vez esta hoja y sus soluciones:</p>\n<p class=\"orden\">" + Escaped(command) +
         "</p>\n</body>\n</html>\n";
  return out;
}

// Joins the words so that a POSIX shell splits them back into the same list. An empty word becomes
// '', which keeps its place as an argument, as an empty date needs.
std::string ShellLine(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) {
    if (!line.empty()) line += ' ';
    // The cast is needed because isalnum is undefined for negative char values, which the bytes of
    // accented letters have where char is signed.
    const bool plain = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("-_.,:/=+").find(c) != std::string::npos;
    });
    if (plain) {
      line += word;
      continue;
    }
    line += '\'';
    // Nothing can be escaped inside single quotes, so an apostrophe closes them, adds an escaped
    // one and opens them again: it's becomes 'it'\''s'.
    for (char c : word) line += c == '\'' ? std::string("'\\''") : std::string(1, c);
    line += '\'';
  }
  return line;
}

// Gives the arguments one by one and unquoted; ShellLine does the quoting. Options that have no
// effect on the kinds present are left out.
std::vector<std::string> SheetCommandWords(const ExerciseSheetOptions& o, const std::vector<std::string>& kindNames,
                                           const std::string& sheetPath, const std::string& keyPath,
                                           const std::string& filesFolder) {
  std::vector<std::string> w = {"nodra", "--hoja"};
  std::string kinds;
  bool nodes = false, matrices = false, flow = false, transport = false, distance = false, objective = false;
  for (const SheetKindCount& c : o.counts) {
    const std::size_t k = std::size_t(c.kind);
    // kindNames is indexed by the value of the kind, so its order must follow the enumeration; a
    // value past its end is written as "?". Kinds a and b with counts 2 and 3 give "a:2,b:3".
    kinds += (kinds.empty() ? "" : ",") + (k < kindNames.size() ? kindNames[k] : std::string("?")) + ":" +
             std::to_string(c.count);
    nodes = nodes || Nodes(c.kind);
    matrices = matrices || !Nodes(c.kind);
    flow = flow || c.kind == RandomProblemKind::Flow;
    transport = transport || c.kind == RandomProblemKind::Transport;
    distance = distance || c.kind == RandomProblemKind::Distance;
    objective = objective || c.kind == RandomProblemKind::Assignment || c.kind == RandomProblemKind::Transport;
  }
  w.insert(w.end(), {"--tipos", kinds});
  if (nodes) w.insert(w.end(), {"--tamano", std::to_string(o.nodes)});
  if (matrices) w.insert(w.end(), {"--filas", std::to_string(o.rows), "--columnas", std::to_string(o.cols)});
  w.insert(w.end(), {"--desde", FormatHundredths(o.from), "--hasta", FormatHundredths(o.to), "--decimales",
                     std::to_string(o.decimals)});
  // A sheet with flow problems alone skips this, as ExerciseProblemOptions sets their forbidden
  // share to 0.
  if (matrices || distance) w.insert(w.end(), {"--prohibidas", FormatShare(o.forbiddenShare)});
  if (flow) w.insert(w.end(), {"--arcos", FormatShare(o.arcShare)});
  if (transport) {
    w.insert(w.end(), {"--cantidades", std::to_string(o.amountFrom), std::to_string(o.amountTo)});
    if (o.equalTotals) w.push_back("--totales-iguales");
  }
  if (distance) {
    static const char* const kModels[] = {"rutas", "arbol", "viajante"};
    w.push_back(o.symmetric ? "--simetrica" : "--no-simetrica");
    // The clamp keeps the index inside the three names: a model of 5 is written as the last one.
    w.insert(w.end(), {"--modelo", kModels[std::clamp(o.model, 0, 2)]});
    if (o.origin > 0) w.insert(w.end(), {"--origen", std::to_string(o.origin)});
  }
  if (objective && o.maximize) w.push_back("--maximizar");
  for (RandomTrait trait : o.traits)
    if (const RandomTraitInfo* info = InfoOf(trait)) w.insert(w.end(), {"--rasgo", info->name});
  for (const std::string& method : o.methods) w.insert(w.end(), {"--metodo", method});
  // Written for each sheet, even with an empty date: the seed is what makes the repeated command
  // produce the same exercises.
  w.insert(w.end(), {"--semilla", std::to_string(o.seed), "--titulo", o.title, "--fecha", o.date});
  if (!sheetPath.empty()) w.insert(w.end(), {"-o", sheetPath});
  if (!keyPath.empty()) w.insert(w.end(), {"--soluciones", keyPath});
  if (o.withSteps) w.push_back("--con-pasos");
  if (!filesFolder.empty()) w.insert(w.end(), {"--archivos", filesFolder});
  return w;
}

// Returns the empty string on success and otherwise a sentence for the user. The pages and PDFs
// are finished before the first write, so a failure in preparing them changes no file.
std::string WriteExerciseSheet(const ExerciseSheet& sheet, const SheetOutputs& outputs,
                               const std::vector<std::string>& kindNames, ui::DesktopServices& desktop) {
  struct Output {
    std::string path;
    std::string bytes;
  };
  std::vector<Output> written;
  const std::string command =
      ShellLine(SheetCommandWords(sheet.options, kindNames, outputs.sheetPath, outputs.keyPath, outputs.filesFolder));
  // The extension of each path decides its format separately, so the sheet can be a PDF while the
  // key is HTML.
  auto page = [](const std::string& path) { return IsPdf(path) ? SheetPage::Paper : SheetPage::Browser; };
  // The sheet must stay the first element: the titles of the PDF requests tell it from the key by
  // its address.
  written.push_back({outputs.sheetPath, WriteSheetHtml(sheet, page(outputs.sheetPath))});
  if (!outputs.keyPath.empty())
    written.push_back({outputs.keyPath, WriteKeyHtml(sheet, page(outputs.keyPath), command)});
  // The PDF files are laid out together: the sheet's and the key's take about as
  // long each, and a desktop may lay them out side by side.
  std::vector<ui::DesktopServices::PdfRequest> requests;
  for (const Output& o : written)
    if (IsPdf(o.path))
      requests.push_back({o.bytes, (&o == &written.front() ? "" : "Soluciones: ") + sheet.options.title});
  if (!requests.empty()) {
    const std::vector<std::string> pdfs = desktop.pdfsFromHtml(requests);
    std::size_t next = 0;
    // The results are matched by position: this loop filters `written` with the same test and in
    // the same order as the one that made the requests. A missing or empty result counts as a
    // failure.
    for (Output& o : written)
      if (IsPdf(o.path)) {
        o.bytes = next < pdfs.size() ? pdfs[next++] : std::string();
        if (o.bytes.empty()) return "No se pudo preparar el documento PDF";
      }
  }
  // A failure part-way leaves every file as it was before the command: what was
  // written already gets its old bytes back, or goes when it was new.
  struct Previous {
    std::string path;
    std::optional<std::string> bytes;  // nullopt: there was no file
  };
  std::vector<Previous> replaced;
  auto before = [](const std::string& path) -> Previous {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return {path, std::nullopt};
    return {path, ReadFileBytes(path, std::numeric_limits<std::size_t>::max()).value_or(std::string())};
  };
  auto putBack = [&replaced] {
    // Goes backwards so that a path written twice ends with its oldest contents: the second entry
    // holds the bytes of the first write, and the first entry holds what was there before the
    // command.
    for (auto it = replaced.rbegin(); it != replaced.rend(); ++it) try {
        if (it->bytes) {
          SaveFileAtomically(it->path, *it->bytes);
        } else {
          std::error_code error;
          std::filesystem::remove(it->path, error);
        }
      } catch (const std::runtime_error&) {
        // Nothing more can be done for this one; the others still go back.
      }
  };
  std::string current;
  try {
    for (const Output& o : written) {
      current = o.path;
      // The old contents are read before the save and recorded after it has returned, so
      // `replaced` lists completed writes only.
      Previous old = before(o.path);
      SaveFileAtomically(o.path, o.bytes);
      replaced.push_back(std::move(old));
    }
    if (!outputs.filesFolder.empty()) {
      current = outputs.filesFolder;
      std::error_code error;
      std::filesystem::create_directories(outputs.filesFolder, error);
      for (const BuiltExercise& e : sheet.exercises) {
        // Set before the save, so that the message below names the file at which the work stopped.
        current = (std::filesystem::path(outputs.filesFolder) / e.fileName()).string();
        Previous old = before(current);
        e.document->save(current);
        replaced.push_back(std::move(old));
      }
    }
  } catch (const std::runtime_error& error) {
    // The standard library's filesystem_error derives from runtime_error, so errors thrown by
    // std::filesystem calls also lead here.
    putBack();
    return "No se pudo escribir " + current + ": " + CommandLineMessage(error);
  }
  return {};
}

}  // namespace nodra
