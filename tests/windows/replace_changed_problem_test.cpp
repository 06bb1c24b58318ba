// What replaces a changed problem in its window asks first, as closing does:
// Nuevo, Abrir, a recent file of the window's kind and a random problem. Guardar
// writes to the problem's own file, Guardar como... asks for a name, and Undo of
// Abrir brings back the problem and the file the window had before.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/window_fixture.h"
#include "support/window_kinds.h"
#include "workspace/problem_record.h"
#include "workspace/recent_files.h"
#include "workspace/windows/random_problem_dialog.h"

namespace nodra {
namespace {

using ui::MessageResult;
using Lines = std::vector<std::string>;

// Runs the same tests over the four problem windows, with WindowKind supplying what differs
// between them. File and message boxes are answered from queues on the fake desktop, so a test
// fills the queues first, then clicks, then reads which boxes were shown. A second window writes
// the files to be opened, which keeps the window under test free of a file of its own. Results are
// judged by the problem snapshot, the changed flag and the bytes or comment found on disk.
template <class W>
class ReplaceChangedProblemTest : public testing::WindowTest<W> {
 protected:
  using K = testing::WindowKind<W>;

  // The extension comes from the window's settings, so the same base name gives each kind a file
  // of its own type.
  std::string file(const std::string& name) const {
    return this->path(name + "." + this->window.settings().defaultExt);
  }

  // A problem of the kind saved by another window under `name`, with `comment`.
  std::string savedElsewhere(const std::string& name, const std::string& comment) {
    // The other window stays open after saving. Its file answer replaces whatever was queued, so
    // callers queue their own answers after this call.
    W& other = this->app.template createForm<W>();
    K::typeSolvable(other);
    ui::TypeIntoCell(K::grid(other), K::kTypedCol, K::kTypedRow, "5");
    other.commentMemo.setText(comment);
    this->desktop.fileAnswers = {file(name)};
    other.saveAsClicked();
    return file(name);
  }

  std::string commentSaved(const std::string& path) const {
    // Decoding can fail, and the placeholder text then makes the caller's comparison fail with a
    // readable message instead of dereferencing an empty optional. Only the first comment line is
    // returned.
    const std::optional<ProblemRecord> record =
        DecodeProblemRecord(*this->window.settings().record, this->ReadAll(path));
    return record ? record->comment[0] : "(unreadable)";
  }

  // The random-problem dialog on screen.
  RandomProblemDialog* randomDialog() {
    // The visible() test passes over a dialog that is closed but still listed among the forms.
    for (const auto& form : this->app.forms())
      if (auto* d = dynamic_cast<RandomProblemDialog*>(form.get()); d && d->visible()) return d;
    return nullptr;
  }

  // An empty list counts as nothing shown too; a single non-empty line is enough for false.
  static bool NothingShown(const Lines& results) {
    for (const std::string& line : results)
      if (!line.empty()) return false;
    return true;
  }
};

using Windows = ::testing::Types<FlowWindow, DistanceWindow, TransportWindow, AssignmentWindow>;
TYPED_TEST_SUITE(ReplaceChangedProblemTest, Windows);

TYPED_TEST(ReplaceChangedProblemTest, EachCommandThatReplacesTheProblemAsksAndEachAnswerDoesWhatItSays) {
  using K = typename TestFixture::K;
  const std::string other = this->savedElsewhere("otro", "Otro problema");  // also the newest recent file
  struct Command {
    const char* name;
    std::function<void(TypeParam&)> run;
  };
  // Each run clicks through its whole command, so the boxes it raises have been answered when it
  // returns. The ASSERT in the random command leaves only its lambda, and the checks after the run
  // still execute.
  const Command commands[] = {
      {"Nuevo", [](TypeParam& w) { w.newButton.click(); }},
      {"Abrir", [](TypeParam& w) { w.openItem.click(); }},
      {"reciente", [](TypeParam& w) { w.recentMenu.items().at(1)->click(); }},
      {"aleatorio",
       [this](TypeParam& w) {
         w.randomProblemItem.click();
         RandomProblemDialog* dialog = this->randomDialog();
         ASSERT_NE(dialog, nullptr);
         dialog->seedField.setText("7");
         dialog->acceptButton.click();
       }},
  };
  struct Answer {
    const char* name;
    MessageResult answer;
    std::optional<std::string> saveDialog;  // what the save dialog answers, when Guardar shows it
    bool saves;
    bool replaces;
  };
  const std::string saved = this->file("guardado");
  const std::string unwritable = this->path("no-existe/guardado." + this->window.settings().defaultExt);
  // Only a completed save or No guardar lets the problem go. The last row names a folder that does
  // not exist, so the dialog is answered but the write fails, and the problem must stay just as
  // after Cancelar.
  const Answer answers[] = {
      {"Cancelar", MessageResult::Cancel, std::nullopt, false, false},
      {"No guardar", MessageResult::Discard, std::nullopt, false, true},
      {"Guardar", MessageResult::Save, saved, true, true},
      {"Guardar, its dialog cancelled", MessageResult::Save, std::nullopt, false, false},
      {"Guardar, the save failing", MessageResult::Save, unwritable, false, false},
  };
  // Four commands by five answers make twenty rounds, each with a new window, so no file name or
  // undo step is carried over from the round before.
  for (const Command& command : commands)
    for (const Answer& a : answers) {
      const std::string name = std::string(command.name) + " / " + a.name;
      // Without this, the file saved by an earlier Guardar round would satisfy or break the
      // exists() check of a later one.
      std::filesystem::remove(saved);
      // Rounds that save put another file in the recent list; remembering this one again makes it
      // the entry that the recent command clicks.
      RememberRecentFile(other);  // the recent file clicked
      TypeParam& w = this->app.template createForm<TypeParam>();
      w.show();
      ui::TypeIntoCell(K::grid(w), K::kTypedCol, K::kTypedRow, "6");
      w.commentMemo.setText("Cambiado");
      // Taken after both edits and before the command, so equality later means that nothing at all
      // was replaced.
      const ProblemSnapshot before = *w.problemState();
      this->desktop.messages.clear();
      this->desktop.fileDialogs.clear();
      this->desktop.messageAnswers = {a.answer};
      this->desktop.fileAnswers.clear();
      // Answers are used in order, so the save dialog's must come before Abrir's. Abrir with
      // Guardar consumes {saved, other}; Abrir with No guardar consumes only {other}, and a stray
      // nullopt in front would cancel the opening.
      if (a.answer == MessageResult::Save) this->desktop.fileAnswers.push_back(a.saveDialog);
      this->desktop.fileAnswers.push_back(other);  // for Abrir's own dialog

      command.run(w);

      ASSERT_FALSE(this->desktop.messages.empty()) << name;
      EXPECT_EQ(this->desktop.messages[0].text, "¿Guardar los cambios del " + std::string(K::row().problemName) + "?")
          << name;
      EXPECT_EQ(this->desktop.messages[0].buttons, ui::MessageButtons::SaveDiscardCancel) << name;
      EXPECT_EQ(*w.problemState() == before, !a.replaces) << name;
      const bool opens = std::string(command.name) == "Abrir" || std::string(command.name) == "reciente";
      // A kept problem must still count as changed, and an opened one as unchanged. After Nuevo or
      // a random problem the flag is not checked.
      if (!a.replaces || opens) {
        EXPECT_EQ(w.problemChanged(), !a.replaces) << name;
      }
      EXPECT_EQ(std::filesystem::exists(saved), a.saves) << name;
      if (a.saves) {
        EXPECT_EQ(this->commentSaved(saved), "Cambiado") << name;
      }
      // Abrir shows its own dialog only once the problem may go.
      const bool openDialog = std::string(command.name) == "Abrir" && a.replaces;
      // Abrir with Guardar gives 1 + 1 = 2 dialogs, Nuevo with Guardar 1, and Abrir with the save
      // dialog cancelled 1 + 0 = 1.
      const std::size_t dialogs = (a.answer == MessageResult::Save ? 1u : 0u) + (openDialog ? 1u : 0u);
      ASSERT_EQ(this->desktop.fileDialogs.size(), dialogs) << name;
      if (a.answer == MessageResult::Save) {
        EXPECT_TRUE(this->desktop.fileDialogs[0].save) << name;
      }
      // An empty optional never equals the path, so this holds only for the failing save: the
      // question comes first, then the error box.
      if (a.saveDialog == unwritable) {
        ASSERT_EQ(this->desktop.messages.size(), 2u) << name;
        EXPECT_EQ(this->desktop.messages[1].icon, ui::MessageIcon::Stop) << name;
      }
      if (std::string(command.name) == "aleatorio") {
        RandomProblemDialog* open = this->randomDialog();
        EXPECT_EQ(open != nullptr, !a.replaces) << name << ": a cancelled question leaves the dialog open";
        // A dialog left open would be the first one randomDialog() finds in the next round, and
        // that round would drive the wrong window.
        if (open) open->dismissButton.click();
      }
      EXPECT_EQ(this->commentSaved(other), "Otro problema") << name;
      this->desktop.messageAnswers.clear();
      w.close();  // answers Ok to any question: the window stays, out of the way
    }
}

// Three replacements follow each other, so a question would also appear if opening a file wrongly
// left the window marked as changed.
TYPED_TEST(ReplaceChangedProblemTest, AnUnchangedProblemIsReplacedWithoutAQuestion) {
  TypeParam& w = this->window;
  const std::string other = this->savedElsewhere("otro", "Otro problema");
  this->desktop.messages.clear();
  this->desktop.fileAnswers = {other};
  w.openItem.click();
  EXPECT_EQ(w.commentMemo.line(0), "Otro problema");
  w.recentMenu.items().at(1)->click();  // the same file again, just opened
  w.newButton.click();
  EXPECT_EQ(w.commentMemo.line(0), "");
  // Only the question's buttons are ruled out; a box of another sort, such as one raised while
  // opening, does not fail the test.
  for (const auto& m : this->desktop.messages) EXPECT_NE(m.buttons, ui::MessageButtons::SaveDiscardCancel) << m.text;
}

// Undo after Abrir gives back the earlier problem with its file: Guardar writes
// there, never over the file opened, and no result of the file opened stays.
TYPED_TEST(ReplaceChangedProblemTest, UndoOfAbrirBringsBackTheEarlierProblemAndItsFileWithNoResultOfTheOther) {
  using K = typename TestFixture::K;
  TypeParam& w = this->window;
  const std::string other = this->savedElsewhere("otro", "Otro problema");
  const std::string otherBytes = this->ReadAll(other);
  K::typeSolvable(w);
  const std::string earlier = this->file("antes");
  this->desktop.fileAnswers = {earlier};
  w.saveItem.click();
  // The edit after the save gives the window both a file and an unsaved change, and the
  // calculation gives it results. Undo has to deal with all three.
  w.commentMemo.setText("Cambiado antes de abrir");
  w.calculateButton.click();
  const ProblemSnapshot before = *w.problemState();

  this->desktop.messageAnswers = {MessageResult::Discard};
  this->desktop.fileAnswers = {other};
  w.openItem.click();
  ASSERT_EQ(w.commentMemo.line(0), "Otro problema");
  // For a kind that calculates on open these are the opened file's results; for the others they
  // are still those of the calculation made before opening.
  const Lines openedResults = K::results(w);
  EXPECT_EQ(w.undoItem.caption(), "&Deshacer Abrir");

  w.undoItem.click();
  EXPECT_EQ(*w.problemState(), before);
  if (K::row().calculatesOnOpen) {
    EXPECT_FALSE(TestFixture::NothingShown(openedResults));
    EXPECT_TRUE(TestFixture::NothingShown(K::results(w))) << "the results of the file opened went";
  } else {
    EXPECT_EQ(K::results(w), openedResults) << "Abrir calculated nothing: the window shows what it showed";
  }
  EXPECT_TRUE(w.problemChanged()) << "the change made after saving is unsaved again";
  this->desktop.messages.clear();
  this->desktop.fileDialogs.clear();
  // This save also changes what the second undo below must report: the earlier problem now matches
  // its file, so it comes back as unchanged.
  w.saveItem.click();
  EXPECT_TRUE(this->desktop.fileDialogs.empty()) << "Guardar goes to the earlier file";
  EXPECT_EQ(this->commentSaved(earlier), "Cambiado antes de abrir");
  EXPECT_EQ(this->ReadAll(other), otherBytes) << "the file opened is untouched";
  EXPECT_FALSE(w.problemChanged());

  w.redoItem.click();
  EXPECT_EQ(w.commentMemo.line(0), "Otro problema");
  EXPECT_FALSE(w.problemChanged()) << "the file opened, as it was opened";
  // Redo brings back the opened problem without calculating it again, so the results emptied by
  // the undo stay empty.
  if (K::row().calculatesOnOpen) {
    EXPECT_TRUE(TestFixture::NothingShown(K::results(w)));
  }
  w.undoItem.click();
  EXPECT_FALSE(w.problemChanged()) << "the earlier problem, as saved just now";
}

TYPED_TEST(ReplaceChangedProblemTest, GuardarWritesToTheProblemsFileAndGuardarComoAlwaysAsks) {
  using K = typename TestFixture::K;
  TypeParam& w = this->window;
  EXPECT_EQ(w.saveAsItem.caption(), "Guardar c&omo...");
  EXPECT_EQ(w.saveAsItem.shortcut, "Ctrl+Shift+S");
  const std::vector<ui::MenuItem*> items = w.fileMenu.items();
  const auto at = std::find(items.begin(), items.end(), &w.saveItem);
  ASSERT_NE(at, items.end());
  // Checked before the next line dereferences at + 1.
  ASSERT_NE(at + 1, items.end());
  EXPECT_EQ(*(at + 1), &w.saveAsItem);

  const std::string first = this->file("primero"), second = this->file("segundo");
  struct Step {
    const char* name;
    std::function<void()> run;
    std::optional<std::string> dialogAnswer;  // nullopt: no dialog expected
    bool dialogShown;
    std::string startsAt;  // the name the dialog starts with
    std::string writes;    // "" when nothing is written
  };
  // The steps build on each other. Guardar como moves the window from first to second; cancelling
  // it keeps second as the file but leaves the change unsaved, and the last Guardar then writes
  // that file without asking.
  const Step steps[] = {
      {"Guardar, a new problem", [&] { w.saveItem.click(); }, first, true, "", first},
      {"Guardar again", [&] { w.saveButton.click(); }, std::nullopt, false, "", first},
      {"Guardar como", [&] { w.saveAsItem.click(); }, second, true, first, second},
      {"Guardar como, cancelled", [&] { w.saveAsItem.click(); }, std::nullopt, true, second, ""},
      {"Guardar after Guardar como", [&] { w.saveItem.click(); }, std::nullopt, false, "", second},
  };
  int typed = 0;
  for (const Step& s : steps) {
    // A new number and comment in each step make the problem changed again, so the flag checked at
    // the end of the step reflects that step alone.
    ui::TypeIntoCell(K::grid(w), K::kTypedCol, K::kTypedRow, std::to_string(++typed));
    const std::string comment = "Paso " + std::to_string(typed);
    w.commentMemo.setText(comment);
    this->desktop.fileDialogs.clear();
    // In steps that expect no dialog the queued answer is nullopt, so a dialog shown by mistake is
    // cancelled and then caught by the count.
    this->desktop.fileAnswers = {s.dialogAnswer};
    s.run();
    ASSERT_EQ(this->desktop.fileDialogs.size(), s.dialogShown ? 1u : 0u) << s.name;
    if (s.dialogShown) {
      EXPECT_TRUE(this->desktop.fileDialogs[0].save) << s.name;
      EXPECT_EQ(this->desktop.fileDialogs[0].options.fileName, s.startsAt) << s.name;
      EXPECT_EQ(this->desktop.fileDialogs[0].options.filter, w.settings().saveFilter) << s.name;
    }
    if (!s.writes.empty()) {
      EXPECT_EQ(this->commentSaved(s.writes), comment) << s.name;
    }
    EXPECT_EQ(w.problemChanged(), s.writes.empty()) << s.name;
  }
  // The streamed text is evaluated only on failure, when there is at least one message to index.
  EXPECT_TRUE(this->desktop.messages.empty()) << this->desktop.messageTexts()[0];

  // A file of another name (opened through "Todos los archivos") is never
  // overwritten with the window's record unasked.
  const std::string copy = this->path("copia.bak");
  // The copy holds a valid record and differs only in its extension. Its comment is "Paso 5",
  // because the fifth step was the last to write second.
  this->WriteAll(copy, this->ReadAll(second));
  this->desktop.messageAnswers = {MessageResult::Discard};
  this->desktop.fileAnswers = {copy};
  w.openItem.click();
  ASSERT_EQ(w.commentMemo.line(0), "Paso 5");
  this->desktop.fileDialogs.clear();
  // Cancelling is enough here: the dialog's appearance and its starting name show that Guardar did
  // not go straight to the file.
  this->desktop.fileAnswers = {std::nullopt};
  w.saveItem.click();
  ASSERT_EQ(this->desktop.fileDialogs.size(), 1u);
  EXPECT_EQ(this->desktop.fileDialogs[0].options.fileName, copy);
}

}  // namespace
}  // namespace nodra
