// The dialog "Hoja de ejercicios" and `nodra --hoja` make one sheet: the dialog's
// fields reach the builder as the command's options do, so the command printed at
// the foot of the dialog's key, run as it stands, writes the same sheet and key.
// And every window's Archivo menu opens the dialog.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "app/main_window.h"
#include "app/problem_kinds.h"
#include "flow/flow_kind.h"
#include "flow/flow_window.h"
#include "support/fake_desktop.h"
#include "tests/cli/nodra_process.h"
#include "ui/application.h"
#include "workspace/windows/exercise_sheet_dialog.h"

namespace nodra {
namespace {

namespace fs = std::filesystem;
using testing::FileBytes;

// The words of a command line as a shell reads them: blanks apart, '...' quoted.
std::vector<std::string> ShellWords(const std::string& line) {
  // Quotes open and close inside a word without ending it, and a backslash outside quotes takes
  // the next character as it is. So 'a'\''b' is read as the single word a'b.
  std::vector<std::string> words;
  std::string word;
  // any tells an empty quoted word from no word: in a '' b the middle word is empty and still
  // counts, while two blanks in a row add nothing.
  bool quoted = false, any = false;
  for (std::size_t k = 0; k < line.size(); ++k) {
    const char c = line[k];
    if (c == '\\' && !quoted && k + 1 < line.size()) {
      word += line[++k];
      any = true;
    } else if (c == '\'') {
      quoted = !quoted;
      any = true;
    } else if (c == ' ' && !quoted) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  // The last word has no blank after it to push it.
  if (any) words.push_back(word);
  return words;
}

std::string Unescaped(std::string text) {
  // &amp; is last on purpose: &amp;lt; has to become the text &lt;, and turning the ampersand
  // first would make it a < instead.
  const std::pair<const char*, const char*> entities[] = {
      {"&quot;", "\""}, {"&#39;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities)
    for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
      text.replace(at, std::strlen(entity), character);
  return text;
}

class SheetDialogTest : public ::testing::Test {
 protected:
  // The desktop is declared before the application that is built on it, so it is also destroyed
  // after it.
  SheetDialogTest() : app(desktop) {
    std::string pattern = (fs::temp_directory_path() / "nodra-dialogo-XXXXXX").string();
    if (::mkdtemp(pattern.data())) root = pattern;
    SetSheetKinds(ProblemKinds());
  }
  ~SheetDialogTest() override { fs::remove_all(root); }

  ui::FakeDesktopServices desktop;
  ui::Application app;
  fs::path root;
};

TEST_F(SheetDialogTest, TheCommandAtTheFootOfTheDialogsKeyWritesTheSameSheetAndKey) {
  ExerciseSheetDialog& dialog = app.createForm<ExerciseSheetDialog>();
  // Opened for the flow kind, the dialog proposes two flow problems and none of the others checked
  // here; the counts set next add to those two.
  dialog.open(ProblemKinds(), &FlowKind());
  EXPECT_EQ(dialog.flowCount.text(), "2");
  EXPECT_EQ(dialog.transportCount.text(), "0");
  dialog.transportCount.setText("1");
  dialog.distanceCount.setText("1");
  dialog.nodesField.setText("6");
  dialog.decimalsGroup.setItemIndex(1);
  dialog.modelGroup.setItemIndex(2);
  dialog.symmetricBox.setChecked(false);
  dialog.objectiveGroup.setItemIndex(1);
  dialog.traitsField.setText("retroceso");
  dialog.methodsField.setText("camino-mas-corto, vecino-mas-cercano");
  dialog.seedField.setText("2027");
  // The quotes in the title have to survive both the shell's quoting and the page's escaping on
  // their way into the printed command.
  dialog.titleField.setText("Práctica 'redes' 1");
  dialog.stepsBox.setChecked(true);
  dialog.filesBox.setChecked(true);
  // The answer to the file question is queued before the click, because accepting asks for it at
  // once.
  desktop.fileAnswers.push_back((root / "dialogo.html").string());
  dialog.acceptClicked();
  ASSERT_EQ(desktop.messageTexts(), std::vector<std::string>{});
  EXPECT_FALSE(dialog.visible());
  const std::string sheet = FileBytes((root / "dialogo.html").string());
  // One name is answered and the others follow from it: dialogo.html gives dialogo_soluciones.html
  // for the key and dialogo_archivos for the problem files.
  const std::string key = FileBytes((root / "dialogo_soluciones.html").string());
  ASSERT_FALSE(sheet.empty());
  // Two flow problems, one transportation and one distance make four exercises, so the distance
  // problem is number 04.
  EXPECT_TRUE(fs::exists(root / "dialogo_archivos" / "ejercicio_04.dis"));
  EXPECT_NE(key.find("beneficio máximo"), std::string::npos);

  // The command the key prints, with the outputs named elsewhere.
  const std::string start = "<p class=\"orden\">";
  const std::size_t at = key.find(start);
  ASSERT_NE(at, std::string::npos);
  // The entities are undone first and the words split afterwards, since the splitting needs the
  // real quote characters.
  std::vector<std::string> words =
      ShellWords(Unescaped(key.substr(at + start.size(), key.find("</p>", at) - at - start.size())));
  ASSERT_GE(words.size(), 2u);
  EXPECT_EQ(words[0], "nodra");
  // The program's name is dropped; RunNodra takes only the arguments.
  std::vector<std::string> args(words.begin() + 1, words.end());
  // Only the three output paths are changed, so this run leaves the dialog's files alone for the
  // comparison. The bound k + 1 keeps the value after an option inside the list.
  for (std::size_t k = 0; k + 1 < args.size(); ++k) {
    if (args[k] == "-o") args[k + 1] = (root / "orden.html").string();
    if (args[k] == "--soluciones") args[k + 1] = (root / "orden_soluciones.html").string();
    if (args[k] == "--archivos") args[k + 1] = (root / "orden_archivos").string();
  }
  const testing::NodraRun run = testing::RunNodra(args, root);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(FileBytes((root / "orden.html").string()), sheet);
  // The key prints its own command with the output paths in it, so the two keys differ in those
  // names; the expected text is the dialog's key with them renamed.
  std::string expected = key;
  for (const char* name : {"/dialogo.html", "/dialogo_soluciones.html", "/dialogo_archivos"}) {
    // Position 1 skips the slash and 7 is the length of dialogo: /dialogo_archivos becomes
    // /orden_archivos.
    const std::string renamed = std::string(name).replace(1, 7, "orden");
    for (std::size_t p; (p = expected.find(name)) != std::string::npos;)
      expected.replace(p, std::strlen(name), renamed);
  }
  EXPECT_EQ(FileBytes((root / "orden_soluciones.html").string()), expected);
}

TEST_F(SheetDialogTest, ARefusedOptionShowsItsReasonAndTheDialogStays) {
  ExerciseSheetDialog& dialog = app.createForm<ExerciseSheetDialog>();
  // With no kind given the dialog falls back to one assignment problem.
  dialog.open(ProblemKinds(), nullptr);
  EXPECT_EQ(dialog.assignmentCount.text(), "1");
  dialog.nodesField.setText("80");
  dialog.acceptClicked();
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_NE(desktop.messages[0].text.find("entre 2 y 50"), std::string::npos);
  EXPECT_TRUE(dialog.visible());
  // The options are checked before the file question, so a refused 80 nodes never asks where to
  // save.
  EXPECT_TRUE(desktop.fileDialogs.empty());
}

TEST_F(SheetDialogTest, EveryWindowsArchivoMenuOpensTheDialog) {
  MainWindow& main = app.createForm<MainWindow>();
  main.sheetItem.click();
  FlowWindow& flow = app.createForm<FlowWindow>();
  flow.sheetItem.click();
  int shown = 0;
  // The application holds forms of several types, so the dialogs are picked out by their type and
  // counted.
  for (const std::unique_ptr<ui::Form>& form : app.forms())
    if (auto* dialog = dynamic_cast<ExerciseSheetDialog*>(form.get())) {
      ++shown;
      EXPECT_TRUE(dialog->visible());
      // The main window's click came first; that the fields now show the flow window's proposal
      // means the second opening filled the same dialog anew.
      EXPECT_EQ(dialog->flowCount.text(), "2") << "opened last from the flow window";
      EXPECT_EQ(dialog->assignmentCount.text(), "0");
    }
  EXPECT_EQ(shown, 1) << "one dialog for the application";
}

}  // namespace
}  // namespace nodra
