// The commands the four problem windows share, tested once over the four: New after
// a calculation, Save then Open in another window, a short, foreign or missing file
// refused, an overflowing stored cost, help and close, the comment's double click,
// label editing, the steps before a Calculate, the file dialogs and the layout.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/failing_file_calls.h"
#include "support/layout_check.h"
#include "support/window_fixture.h"
#include "support/window_kinds.h"
#include "workspace/file_calls.h"
#include "workspace/problem_record.h"
#include "workspace/steps_document.h"
#include "workspace/windows/problem_grid.h"

namespace nodra {
namespace {

using Lines = std::vector<std::string>;

// Drives each command of the four windows through its button or menu item and compares what the
// user would see before and after. The fixture's save and open helpers queue the desktop's answers
// and click; Snapshot flattens a window into lines so that two states compare as a whole. Round
// trips use a second window, which can know the problem only from the file. Failures are produced
// with damaged files, edited records and file calls that return errors.
template <class W>
using Kind = testing::WindowKind<W>;

// W is one of the four window types and K its traits: where data cells start, how to resize, type
// a solvable problem and read the results. Code that needs a data or heading cell counts from
// K::kFirstData, as the kinds do not all begin at the same index.
template <class W>
class SharedCommandsTest : public testing::WindowTest<W> {
 protected:
  using K = Kind<W>;

  // Everything a command could change: fields, every cell, the comment, the results.
  static Lines Snapshot(W& w) {
    Lines shown = K::fields(w);
    ui::StringGrid& grid = K::grid(w);
    shown.push_back(std::to_string(grid.colCount()) + " x " + std::to_string(grid.rowCount()));
    // Covers the full square of stored cells, including those outside the current size, which a
    // look at the visible grid would miss.
    for (int c = 0; c < kProblemCells; ++c)
      for (int r = 0; r < kProblemCells; ++r) shown.push_back(grid.cell(c, r));
    for (const std::string& line : w.commentMemo.lines()) shown.push_back(line);
    for (const std::string& line : K::results(w)) shown.push_back(line);
    return shown;
  }

  std::string file(const std::string& name) const {
    return this->path(name + "." + this->window.settings().defaultExt);
  }

  // Guardar asks for a name only while the problem has no file of its own. In a window that has
  // already saved or opened one, the queued name goes unused and that earlier file is written.
  void save(W& w, const std::string& file) {
    this->desktop.fileAnswers = {file};
    w.saveItem.click();
  }
  // Abrir; a changed problem asks first, and its changes are given up (No guardar).
  void open(W& w, const std::string& file) {
    // Discard is queued only when the question will come; left unused, it would answer some later
    // box.
    if (w.problemChanged()) this->desktop.messageAnswers = {ui::MessageResult::Discard};
    this->desktop.fileAnswers = {file};
    w.openItem.click();
  }
};

using Windows = ::testing::Types<FlowWindow, DistanceWindow, TransportWindow, AssignmentWindow>;
TYPED_TEST_SUITE(SharedCommandsTest, Windows);

// Reads Linux's /proc. The iterator has the directory open while it counts, so the figure includes
// that descriptor too; compare two calls instead of relying on the number itself.
std::size_t OpenDescriptors() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

TYPED_TEST(SharedCommandsTest, AShortForeignOrMissingFileIsRefusedAndChangesNothing) {
  using K = Kind<TypeParam>;
  TypeParam& w = this->window;
  K::typeSolvable(w);
  w.calculateButton.click();
  const Lines before = TestFixture::Snapshot(w);
  const std::size_t size = w.settings().record->size();

  std::vector<std::string> files{this->file("no-existe"), this->file("corto")};
  // One byte short of a whole record is the nearest miss, so a reader that checks the length
  // loosely would let it through.
  this->WriteAll(files[1], std::string(size - 1, '\x01'));
  // A maximum-flow record is the shortest kind: the other windows refuse it. (A file
  // of a longer kind holds a whole flow record, which the flow window reads.)
  if (size > 55895u) {
    files.push_back(this->path("red.flu"));
    std::string flu(55895, '\0');
    flu[1271] = 1;
    flu[1272] = '5';
    this->WriteAll(files.back(), flu);
  }
  this->desktop.messages.clear();
  const std::size_t descriptors = OpenDescriptors();
  // With two files each is opened 30 times, with three 20 times. The repetition makes even one
  // leaked descriptor per failure show up clearly in the count.
  const int tries = 60;  // a multiple of every count of files
  for (int i = 0; i < tries; ++i) this->open(w, files[std::size_t(i) % files.size()]);
  EXPECT_EQ(OpenDescriptors(), descriptors) << "every failed read closed its file";
  // The problem typed stays changed: each Abrir asks about it again, then refuses.
  ASSERT_EQ(this->desktop.messages.size(), std::size_t(2 * tries));
  // Odd positions hold the refusals; the even ones are the questions answered with Discard.
  for (std::size_t i = 1; i < this->desktop.messages.size(); i += 2) {
    const auto& m = this->desktop.messages[i];
    EXPECT_EQ(m.text, "No se pudo leer el archivo");
    EXPECT_EQ(m.caption, "Error");
    EXPECT_EQ(m.buttons, ui::MessageButtons::Ok);
    EXPECT_EQ(m.icon, ui::MessageIcon::None);
  }
  // Discard was answered sixty times, yet the problem is still there: giving up the changes takes
  // effect only once a file has been read.
  EXPECT_EQ(TestFixture::Snapshot(w), before);
  EXPECT_EQ(w.commentMemo.line(0), K::kFirstCommentLine);
}

TYPED_TEST(SharedCommandsTest, SavedProblemsOpenInAnotherWindowWithHiddenCellsAndCutTexts) {
  using K = Kind<TypeParam>;
  TypeParam& w = this->window;
  const int first = K::kFirstData;
  // The size must be 12 while typing, because the cell used below is the eleventh data column and
  // tenth data row. Shrinking to 8 then hides it without emptying it.
  K::resize(w, "12");
  // Headings are fixed cells and take typing only while label editing is on.
  w.editLabels.setChecked(true);
  ui::TypeIntoCell(K::grid(w), first + 10, first + 9, "4");                    // hidden once the size is 8
  ui::TypeIntoCell(K::grid(w), first - 1, first, "123456789012345678901234");  // a label of 24 characters
  w.editLabels.setChecked(false);
  w.commentMemo.setLine(1, "Una línea de más de cuarenta caracteres que se corta");
  K::resize(w, "8");
  this->save(w, this->file("problema"));
  ASSERT_TRUE(this->desktop.messages.empty()) << this->desktop.messageTexts()[0];

  auto& other = this->app.template createForm<TypeParam>();
  this->open(other, this->file("problema"));
  EXPECT_EQ(K::fields(other), K::fields(w));
  EXPECT_EQ(K::grid(other).colCount(), K::grid(w).colCount());
  EXPECT_EQ(K::grid(other).rowCount(), K::grid(w).rowCount());
  // Of the 24 characters typed, the file keeps the first 20.
  EXPECT_EQ(K::grid(other).cell(first - 1, first), "12345678901234567890");
  // The cut falls after 40 characters, not bytes: the í and the á count once each, and the
  // fortieth character is the space after "caracteres".
  EXPECT_EQ(other.commentMemo.line(1), "Una línea de más de cuarenta caracteres ");
  EXPECT_EQ(other.commentMemo.line(2), w.commentMemo.line(2));
  // Growing the second window shows the 4 again, which proves that hidden cells are written to the
  // file and read back.
  K::resize(other, "12");
  EXPECT_EQ(K::grid(other).cell(first + 10, first + 9), "4");
  EXPECT_EQ(this->desktop.fileDialogs.back().options.filter, w.settings().openFilter);
  EXPECT_FALSE(this->desktop.fileDialogs.back().save);
}

TYPED_TEST(SharedCommandsTest, AnOverflowingStoredCostEndsInTheStandardErrorBox) {
  using K = Kind<TypeParam>;
  TypeParam& w = this->window;
  const int first = K::kFirstData;
  K::typeSolvable(w);
  this->save(w, this->file("grande"));
  const RecordLayout& layout = *w.settings().record;
  std::optional<ProblemRecord> record = DecodeProblemRecord(layout, this->ReadAll(this->file("grande")));
  ASSERT_TRUE(record);
  // The cost is put into the decoded record, so it reaches the window from the file and not
  // through typing. 1e39 is above the largest float, about 3.4e38, though a double can hold it.
  // The indexes are column, then row, as in grid.cell().
  record->cells[std::size_t(first)][std::size_t(first + 1)] = "1e39";
  this->WriteAll(this->file("grande"), EncodeProblemRecord(layout, *record));

  auto& other = this->app.template createForm<TypeParam>();
  // Taken before opening, from a window that has calculated nothing, so equality at the end means
  // that no partial result was left.
  const Lines results = K::results(other);
  this->open(other, this->file("grande"));
  // A kind that calculates on open fails during Abrir; the others load quietly and fail at
  // Calculate. Either way exactly one box is expected.
  if (!K::row().calculatesOnOpen) {
    EXPECT_TRUE(this->desktop.messages.empty());
    other.calculateButton.click();
  }
  ASSERT_EQ(this->desktop.messages.size(), 1u);
  EXPECT_EQ(this->desktop.messages[0].text, "Floating point overflow");
  EXPECT_EQ(this->desktop.messages[0].caption, "Nodra");
  EXPECT_EQ(this->desktop.messages[0].icon, ui::MessageIcon::Stop);
  EXPECT_EQ(K::grid(other).cell(first, first + 1), "1e39") << "the problem is loaded";
  EXPECT_EQ(K::results(other), results) << "no result is shown";
}

TYPED_TEST(SharedCommandsTest, NewAfterACalculationRestoresTheGridEmptiesTheCommentAndKeepsLabelEditing) {
  using K = Kind<TypeParam>;
  TypeParam& w = this->window;
  const int first = K::kFirstData;
  // An untouched window gives the expected cells, so the test need not repeat the defaults of each
  // kind.
  auto& fresh = this->app.template createForm<TypeParam>();
  K::typeSolvable(w);
  w.calculateButton.click();
  ASSERT_TRUE(this->desktop.messages.empty()) << this->desktop.messageTexts()[0];
  w.editLabels.setChecked(true);
  ui::TypeIntoCell(K::grid(w), first - 1, first, "Ana");
  w.commentMemo.setLines(Lines(34, "comentario"));

  this->desktop.messageAnswers = {ui::MessageResult::Discard};  // the question before New: No guardar
  w.newItem.click();
  // ASSERT stops at the first differing cell; EXPECT could report thousands. The heading typed as
  // "Ana" is compared as well, so New must restore labels too.
  for (int c = 0; c < kProblemCells; ++c)
    for (int r = 0; r < kProblemCells; ++r)
      ASSERT_EQ(K::grid(w).cell(c, r), K::grid(fresh).cell(c, r)) << c << ", " << r;
  // 31 empty lines, then resize adds three "comentario" to reach the 34 the memo had.
  Lines comment(31, "");
  comment.resize(34, "comentario");
  EXPECT_EQ(w.commentMemo.lines(), comment) << "lines from 31 on stay";
  EXPECT_TRUE(w.editLabels.checked()) << "New keeps label editing";
}

TYPED_TEST(SharedCommandsTest, HelpShowsTheWindowsTopicAndCloseHidesTheWindow) {
  using K = Kind<TypeParam>;
  TypeParam& w = this->window;
  w.show();
  w.helpButton.click();
  w.helpMenu.click();
  w.help();  // F1
  // Round parentheses make three copies of the topic, one for each way of asking; braces would
  // make a list of two numbers.
  EXPECT_EQ(this->desktop.helpTopics, (std::vector<int>(3, K::row().helpContext)));
  EXPECT_EQ(this->desktop.lastHelpFile, "nodra.hlp");
  w.closeButton.click();
  EXPECT_FALSE(w.visible());
  w.show();
  w.closeItem.click();
  EXPECT_FALSE(w.visible());
}

TYPED_TEST(SharedCommandsTest, AFailedSaveOrExportShowsTheStandardErrorBoxAndKeepsTheOldFile) {
  TypeParam& w = this->window;
  const std::string problem = this->file("red");
  const std::string report = this->path("informe.txt");
  this->WriteAll(problem, "el archivo anterior");
  this->WriteAll(report, "el informe anterior");
  {
    // calls is declared before installed, so the replacement is taken out before the object it
    // points to is destroyed. The inner block ends the failure before the next command runs.
    testing::FailingFileCalls calls(testing::FileCall::Fsync, ENOSPC);
    ScopedFileCalls installed(calls);
    this->save(w, problem);
  }
  {
    testing::FailingFileCalls calls(testing::FileCall::Write, EIO, 3);
    ScopedFileCalls installed(calls);
    this->desktop.fileAnswers = {report};
    w.exportTextItem.click();
  }
  // Only the file is read-only while its folder stays writable. Replacing it by a rename would
  // succeed on such a file, so the refusal has to come from the file's own permission.
  ASSERT_EQ(::chmod(problem.c_str(), 0444), 0);
  this->save(w, problem);
  EXPECT_EQ(this->desktop.messageTexts(),
            (Lines{"Disk full", "Error de entrada o salida del disco", "File access denied"}));
  for (const auto& m : this->desktop.messages) {
    EXPECT_EQ(m.caption, "Nodra");
    EXPECT_EQ(m.icon, ui::MessageIcon::Stop);
  }
  EXPECT_EQ(this->ReadAll(problem), "el archivo anterior");
  EXPECT_EQ(this->ReadAll(report), "el informe anterior");
  // The folder should hold just the problem and the report; a third entry would be left over from
  // one of the failed writes.
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(this->folder)) ++files;
  EXPECT_EQ(files, 2u) << "no temporary remains";
}

TYPED_TEST(SharedCommandsTest, CharactersTheFileCannotHoldAreNamedBeforeWritingAndCancelWritesNothing) {
  using K = Kind<TypeParam>;
  TypeParam& w = this->window;
  w.commentMemo.setLine(0, "Rutas de Łódź → Gdańsk");
  w.editLabels.setChecked(true);
  ui::TypeIntoCell(K::grid(w), K::kFirstData - 1, K::kFirstData, "Ω");  // a row label
  // Each character is named once, in the order met: the comment first, then the label. The ó is
  // not listed because Windows-1252 has it.
  const std::string question =
      "El archivo se escribe en Windows-1252, que no tiene estos caracteres: Ł, ź, →, ń, Ω.\n"
      "Si lo guarda, cada uno quedará escrito como «?».\n¿Desea guardarlo así?";
  const std::string problem = this->file("red");
  const std::string report = this->path("informe.txt");

  // One Cancel for the save and one for the export, since each asks for itself.
  this->desktop.messageAnswers = {ui::MessageResult::Cancel, ui::MessageResult::Cancel};
  this->save(w, problem);
  this->desktop.fileAnswers = {report};
  w.exportTextItem.click();
  EXPECT_FALSE(std::filesystem::exists(problem));
  EXPECT_FALSE(std::filesystem::exists(report));

  this->desktop.messageAnswers = {ui::MessageResult::Ok, ui::MessageResult::Ok};
  this->save(w, problem);
  this->desktop.fileAnswers = {report};
  w.exportTextItem.click();
  // Two cancelled and two accepted questions. The cancelled ones must not silence those that
  // follow.
  ASSERT_EQ(this->desktop.messages.size(), 4u);
  for (const auto& m : this->desktop.messages) {
    EXPECT_EQ(m.text, question);
    EXPECT_EQ(m.caption, "Caracteres que el archivo no admite");
    EXPECT_EQ(m.buttons, ui::MessageButtons::OkCancel);
    EXPECT_EQ(m.icon, ui::MessageIcon::Warning);
  }
  const std::optional<ProblemRecord> saved = DecodeProblemRecord(*w.settings().record, this->ReadAll(problem));
  ASSERT_TRUE(saved);
  // Each of the unsupported characters became one question mark, and the ó came back intact from
  // the decoder.
  EXPECT_EQ(saved->comment[0], "Rutas de ?ód? ? Gda?sk");
  EXPECT_EQ(saved->cells[std::size_t(K::kFirstData - 1)][std::size_t(K::kFirstData)], "?");
  // The report is searched as raw bytes, where ó is the single byte F3. The literal is split
  // because a hex escape takes in every hex digit after it, and the d of "ód" is one.
  EXPECT_NE(this->ReadAll(report).find("Rutas de ?\xF3"
                                       "d? ? Gda?sk"),
            std::string::npos);
}

// The seed corpus of the fuzzer of each kind holds valid files: each opens in its
// window (they are regenerated by tests/fuzz/make_corpus.py when the layout changes).
TYPED_TEST(SharedCommandsTest, TheFuzzingSeedsAreFilesTheWindowReads) {
  using K = Kind<TypeParam>;
  const std::filesystem::path corpus = std::filesystem::path(NODRA_SOURCE_DIR) / "tests/fuzz/corpus" / K::kCorpus;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    // A new window for each seed has no changes, so opening raises no question and nothing of the
    // previous seed remains.
    auto& w = this->app.template createForm<TypeParam>();
    this->desktop.messages.clear();
    this->open(w, entry.path().string());
    // Only the refusal text fails: a seed may be readable and still raise another box, for example
    // while calculating.
    for (const std::string& text : this->desktop.messageTexts())
      EXPECT_NE(text, "No se pudo leer el archivo") << entry.path();
    ++files;
  }
  // An empty corpus folder would pass the loop without checking anything.
  EXPECT_GE(files, 3);
}

TYPED_TEST(SharedCommandsTest, DoubleClickEmptiesTheFirst31CommentLinesOnly) {
  TypeParam& w = this->window;
  std::string typed;
  // The break goes before each line but the first, so the text has exactly 40 lines with no empty
  // one at the end.
  for (int i = 0; i < 40; ++i) typed += (i ? "\n" : "") + std::string("línea ") + std::to_string(i);
  w.commentMemo.setText(typed);
  w.commentMemo.dblClick();
  ASSERT_EQ(w.commentMemo.lineCount(), 40u);
  for (std::size_t i = 0; i < 31; ++i) EXPECT_EQ(w.commentMemo.line(i), "") << i;
  for (std::size_t i = 31; i < 40; ++i) EXPECT_EQ(w.commentMemo.line(i), "línea " + std::to_string(i)) << i;
}

TYPED_TEST(SharedCommandsTest, LabelEditingFreesTheHeadingsAndACalculateFixesThemAgain) {
  using K = Kind<TypeParam>;
  TypeParam& w = this->window;
  ui::StringGrid& grid = K::grid(w);
  K::typeSolvable(w);
  EXPECT_FALSE(w.editLabels.checked()) << "a new window starts with its headings fixed";
  w.editLabels.setChecked(true);
  // With no fixed columns or rows the headings become ordinary cells that can be typed into.
  EXPECT_EQ(std::make_pair(grid.fixedCols(), grid.fixedRows()), std::make_pair(0, 0));
  w.editLabels.setChecked(false);
  EXPECT_EQ(std::make_pair(grid.fixedCols(), grid.fixedRows()), std::make_pair(K::kFirstData, K::kFirstData));

  // Editing is switched on again so that the calculation itself has something to end.
  w.editLabels.setChecked(true);
  w.calculateButton.click();
  ASSERT_TRUE(this->desktop.messages.empty()) << this->desktop.messageTexts()[0];
  EXPECT_FALSE(w.editLabels.checked()) << "a Calculate ends label editing";
  EXPECT_EQ(std::make_pair(grid.fixedCols(), grid.fixedRows()), std::make_pair(K::kFirstData, K::kFirstData));
}

TYPED_TEST(SharedCommandsTest, BeforeACalculateTheStepsAreAMessageOnly) {
  const StepsDocument steps = this->window.stepsDocument();
  // An empty document still carries a message, so whoever shows the steps has a text to display
  // before the first calculation.
  EXPECT_TRUE(steps.empty());
  EXPECT_FALSE(steps.message().empty());
}

TYPED_TEST(SharedCommandsTest, SaveAsksBeforeOverwritingAndExportAsksForATextFile) {
  TypeParam& w = this->window;
  this->save(w, this->file("red"));
  // The name is given without an extension; the last check finds informe.txt, so the default one
  // was added.
  this->desktop.fileAnswers = {this->path("informe")};
  w.exportTextItem.click();
  ASSERT_EQ(this->desktop.fileDialogs.size(), 2u);
  const auto& save = this->desktop.fileDialogs[0];
  EXPECT_TRUE(save.save);
  EXPECT_EQ(save.options.defaultExt, w.settings().defaultExt);
  EXPECT_TRUE(save.options.overwritePrompt);
  const auto& report = this->desktop.fileDialogs[1];
  EXPECT_TRUE(report.save);
  EXPECT_EQ(report.options.filter, "Texto|*.txt");
  EXPECT_EQ(report.options.defaultExt, "txt");
  EXPECT_FALSE(report.options.overwritePrompt);
  EXPECT_TRUE(std::filesystem::exists(this->path("informe.txt")));
}

TYPED_TEST(SharedCommandsTest, OpenReplacesTheFirst31CommentLinesAndKeepsTheLinesPastThem) {
  TypeParam& w = this->window;
  w.commentMemo.setLines({"Problema guardado"});
  this->save(w, this->file("problema"));
  auto& other = this->app.template createForm<TypeParam>();
  other.commentMemo.setLines(Lines(35, "comentario"));
  this->open(other, this->file("problema"));
  Lines comment(31, "");
  comment[0] = "Problema guardado";
  comment.resize(35, "comentario");
  EXPECT_EQ(other.commentMemo.lines(), comment);
}

// With 2, the default and 50 in the size fields (the grid's pixels stop growing before
// 50) no control of the window is hidden, cut by the client area or laid over another.
TYPED_TEST(SharedCommandsTest, ControlsStayApartInsideTheClientArea) {
  using K = Kind<TypeParam>;
  TypeParam& w = this->window;
  // Read before any resize, while the first field still shows the window's starting size.
  const std::string defaultSize = K::fields(w)[0];
  for (const std::string& size : {std::string("2"), defaultSize, std::string("50")}) {
    K::resize(w, size);
    std::vector<const ui::Control*> controls;
    // Children also include components that are not controls and have no place in the layout; the
    // cast drops them.
    for (const ui::Component* c : w.children())
      if (auto* control = dynamic_cast<const ui::Control*>(c)) {
        EXPECT_GT(control->width(), 0) << control->name() << " at " << size;
        EXPECT_GT(control->height(), 0) << control->name() << " at " << size;
        controls.push_back(control);
      }
    // Guards the overlap check against passing on a list that is nearly empty.
    ASSERT_GT(controls.size(), 10u) << "the toolbar's ten buttons and the window's own controls";
    testing::ExpectApartInsideTheClientArea(w, controls, "at " + size);
  }
}

}  // namespace
}  // namespace nodra
