// The four problem documents without a window: a file opened and calculated in its
// document gives what its window shows after Abrir and Calculate (the export, the
// steps, the diagram, the record, the messages), and the registry's rows agree
// with the windows they create.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/problem_files.h"
#include "app/problem_kinds.h"
#include "distance/distance_document.h"
#include "distance/origin_question.h"
#include "support/window_fixture.h"
#include "support/window_kinds.h"
#include "workspace/problem_document.h"
#include "workspace/steps_text.h"

namespace nodra {
namespace {

using Lines = std::vector<std::string>;

// What the diagram window would draw, as text to compare.
std::string DiagramText(const NetworkDiagram& d) {
  // Writes one line for each node and arc, in the diagram's order, so a failed comparison shows
  // which one differs. The roles and the layout are written as numbers.
  std::ostringstream out;
  out << d.title << " layout " << int(d.layout) << "\n";
  for (const auto& n : d.nodes) out << n.label << "|" << n.text << "|" << int(n.role) << "|" << n.column << "\n";
  for (const auto& a : d.arcs)
    out << a.from << ">" << a.to << "|" << a.text << "|" << int(a.role) << "|" << a.weight << "|" << a.directed << "\n";
  return out.str();
}

// Runs the same tests for each kind of problem. K supplies what differs between the kinds: the
// registry row, the grid, the fields and how a problem is typed. Names from the base class need
// "this->" because the base depends on W.
template <class W>
class ProblemDocumentTest : public testing::WindowTest<W> {
 protected:
  using K = testing::WindowKind<W>;

  // Saves through the window's own Save command, with the dialog's answer put in beforehand, and
  // returns the path for the caller to open.
  std::string saved(W& w, const std::string& name) {
    const std::string file = this->path(name + "." + K::row().extension);
    this->desktop.fileAnswers = {file};
    w.saveClicked();
    return file;
  }
  // The file as a user sees it: Abrir in a new window, then Calculate where Abrir
  // does not calculate.
  W& openedAsUser(const std::string& file) {
    // The application owns the new window, so the reference stays good after this function
    // returns.
    W& w = this->app.template createForm<W>();
    this->desktop.fileAnswers = {file};
    // Waits for a kind that asks a question before calculating, as the distance problem does for
    // its origin.
    this->desktop.inputAnswers = {"1"};
    w.openClicked();
    if (!K::row().calculatesOnOpen) w.calculateClicked();
    return w;
  }
  // Reads back the bytes of the file the window wrote. Each call uses the same target, so the text
  // is returned and not the path.
  std::string exportOf(W& w) {
    const std::string target = this->path("ventana.txt");
    this->desktop.fileAnswers = {target};
    w.exportTextClicked();
    return this->ReadAll(target);
  }
  // Open, then Calculate where Open does not calculate, in a document of the kind.
  std::unique_ptr<ProblemDocument> openedAlone(const std::string& file, CalculateRun& run) {
    std::unique_ptr<ProblemDocument> document = K::row().createDocument();
    // A kind that calculates on opening reports into run here; for the others the next line fills
    // it. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(document->open(file, &run)) << file;
    if (!K::row().calculatesOnOpen) run = document->calculate({});
    return document;
  }
};

using Windows = ::testing::Types<FlowWindow, DistanceWindow, TransportWindow, AssignmentWindow>;
// Each typed test below runs once per window class, with a fixture of its own.
TYPED_TEST_SUITE(ProblemDocumentTest, Windows);

TYPED_TEST(ProblemDocumentTest, AFileCalculatedInItsDocumentGivesWhatItsWindowShows) {
  using K = typename TestFixture::K;
  TypeParam& typed = this->window;
  K::typeSolvable(typed);
  // The label is typed while the box for editing labels is checked, and the box is unchecked again
  // before saving.
  typed.editLabels.setChecked(true);
  ui::TypeIntoCell(K::grid(typed), K::kFirstData - 1, K::kFirstData, "Norte");  // a row label
  typed.editLabels.setChecked(false);
  // Had the label not been taken, the comparisons below would still agree but would say nothing
  // about labels.
  ASSERT_EQ(K::grid(typed).cell(K::kFirstData - 1, K::kFirstData), "Norte");
  const std::string file = this->saved(typed, "problema");

  TypeParam& shown = this->openedAsUser(file);
  ASSERT_TRUE(shown.calculatedRevision());
  const std::string exported = this->exportOf(shown);
  // Without this, two empty exports would count as equal.
  ASSERT_FALSE(exported.empty());

  CalculateRun run;
  std::unique_ptr<ProblemDocument> document = this->openedAlone(file, run);
  EXPECT_TRUE(run.calculated);
  EXPECT_TRUE(run.messages.empty());
  EXPECT_FALSE(document->changedSinceCalculate());
  // Compares the bytes as they go into a file, line ends and encoding included, and not only the
  // text.
  EXPECT_EQ(document->exportReport().bytes(), exported);
  EXPECT_EQ(WriteStepsText(document->stepsDocument()), WriteStepsText(shown.stepsDocument()));
  // Step -1 asks for the final solution and 0 for the first step, so both ways of drawing are
  // compared.
  EXPECT_EQ(DiagramText(document->networkDiagram(-1)), DiagramText(shown.networkDiagram(-1)));
  EXPECT_EQ(DiagramText(document->networkDiagram(0)), DiagramText(shown.networkDiagram(0)));
  // Encoding both records compares everything a saved file would hold.
  EXPECT_EQ(EncodeProblemRecord(*K::row().record, document->record()),
            EncodeProblemRecord(*K::row().record, shown.problemRecord()));
  EXPECT_EQ(document->fileName(), file);
}

TYPED_TEST(ProblemDocumentTest, ARefusedCalculateSaysInTheDocumentWhatTheWindowSays) {
  using K = typename TestFixture::K;
  TypeParam& typed = this->window;
  // A size of 60 can be typed and saved but not calculated, so the refusal comes only after the
  // file has been opened.
  K::resize(typed, "60");
  const std::string file = this->saved(typed, "grande");

  // Drops what was said while typing and saving, so that only the messages of opening and
  // calculating are compared.
  this->desktop.messages.clear();
  TypeParam& shown = this->openedAsUser(file);
  EXPECT_FALSE(shown.calculatedRevision());
  std::vector<ShownMessage> said;
  // Puts the desktop's messages into the form the document reports them in, so text, caption and
  // order are compared at once.
  for (const auto& m : this->desktop.messages) said.push_back({m.text, m.caption});
  ASSERT_FALSE(said.empty());

  CalculateRun run;
  std::unique_ptr<ProblemDocument> document = this->openedAlone(file, run);
  EXPECT_FALSE(run.calculated);
  EXPECT_EQ(run.messages, said);
  EXPECT_EQ(document->field(0), K::fields(shown).at(0)) << "the refused field takes its reset text";
  EXPECT_EQ(WriteStepsText(document->stepsDocument()), WriteStepsText(shown.stepsDocument()));
}

TYPED_TEST(ProblemDocumentTest, TheRowOfTheKindIsTheOneOfItsWindowAndItsFiles) {
  using K = typename TestFixture::K;
  const ProblemKind& row = K::row();
  TypeParam& w = this->window;
  EXPECT_EQ(w.settings().defaultExt, row.extension);
  // Compares addresses: window and registry must point to the very same record description, not to
  // two that look alike.
  EXPECT_EQ(w.settings().record, row.record);
  EXPECT_EQ(w.helpContext, row.helpContext);
  EXPECT_EQ(w.caption(), row.caption);
  // Neither the folder nor the capital letter matters; the extension alone decides the kind.
  EXPECT_EQ(KindOfFile(std::string("a/b/Red.") + row.extension), &row);
  EXPECT_EQ(KindNamed(row.commandName), &row);
  EXPECT_EQ(&KindOf(row.id), &row);
  EXPECT_EQ(&w.document().kind(), &row);
  // Opens one more window in the same application; the cast then proves that the row creates the
  // class under test.
  ProblemWindow& created = row.createWindow(this->app);
  EXPECT_NE(dynamic_cast<TypeParam*>(&created), nullptr);
  EXPECT_EQ(&row.createDocument()->kind(), &row);
  // A new document holds the problem a new window shows.
  EXPECT_EQ(row.createDocument()->problem(), *w.problemState());
}

TEST(ProblemKinds, EveryRowHasItsOwnExtensionAndWordInTheOrderTheProgramNamesThem) {
  std::vector<std::string> words;
  std::set<std::string> extensions;
  for (const ProblemKind* kind : ProblemKinds()) {
    words.push_back(kind->commandName);
    // insert reports false when the extension is already in the set, so two kinds that share one
    // fail here with its name.
    EXPECT_TRUE(extensions.insert(kind->extension).second) << kind->extension;
    EXPECT_NE(kind->record, nullptr);
    EXPECT_NE(kind->generateRandom, nullptr);
  }
  EXPECT_EQ(words, (Lines{"flujo", "asignacion", "transporte", "distancia"}));
  EXPECT_EQ(KindOfFile("notas.txt"), nullptr);
  // The whole word has to match: "flujos" begins with a known name and is still unknown.
  EXPECT_EQ(KindNamed("flujos"), nullptr);
  EXPECT_EQ(UnknownKindMessage("notas.txt"),
            "Nodra no sabe qué problema guarda notas.txt: los problemas se guardan con la extensión .flu (flujo "
            "máximo), .asg (asignación), .trp (transporte) o .dis (distancia en redes)");
}

class DistanceDocumentTest : public testing::WindowTest<DistanceWindow> {};

TEST_F(DistanceDocumentTest, TheOriginIsAnAnswerTheDocumentTakesAndTheTreeMakesTheMatrixSymmetric) {
  // Index 1 is the matrix that is not symmetric, so a cost typed on one side is not copied to the
  // other.
  window.matrixGroup.setItemIndex(1);
  window.nodeCount.setText("3");
  // The three costs 4, 1 and 2 each fill one cell of a different pair, (2, 1), (3, 2) and (1, 3),
  // so making the matrix symmetric later has something to change.
  ui::TypeIntoCell(window.costs, 2, 1, "4");
  ui::TypeIntoCell(window.costs, 3, 2, "1");
  ui::TypeIntoCell(window.costs, 1, 3, "2");
  desktop.fileAnswers = {path("rutas.dis")};
  window.saveClicked();

  DistanceDocument document;
  ASSERT_TRUE(document.open(path("rutas.dis")));
  // The origin is passed in as an answer, by the node's name here and by its row number further
  // down; both must give the same export.
  const CalculateRun fromB = document.calculate({"B"});
  EXPECT_TRUE(fromB.calculated);
  const std::string routesFromB = document.exportReport().text();
  const CalculateRun fromTwo = document.calculate({"2"});
  EXPECT_EQ(document.exportReport().text(), routesFromB) << "row 2 is node B";
  EXPECT_EQ(document.calculationCount(), 2);

  // With 3 nodes there is no row 9, so the calculation is refused with a message.
  const CalculateRun wrong = document.calculate({"9"});
  EXPECT_FALSE(wrong.calculated);
  EXPECT_EQ(wrong.messages, (std::vector<ShownMessage>{{distance::kOriginMessage, "Error"}}));
  EXPECT_EQ(document.stepsDocument().message(), kCalculateFirstMessage) << "a refused Calculate leaves no steps";

  // The tree of a matrix not marked "Simétrica": switched, said, and calculated.
  window.modelGroup.setItemIndex(1);
  // The window makes its own matrix symmetric here and says so; that message is kept to compare
  // with the document's.
  window.calculateClicked();
  const Lines windowSaid = desktop.messageTexts();
  desktop.fileAnswers = {path("arbol.dis")};
  window.modelGroup.setItemIndex(1);
  // Calculating has just made the window's matrix symmetric, so it is set back before saving;
  // otherwise the document would open a file with nothing left to switch.
  window.matrixGroup.setItemIndex(1);
  window.saveAsClicked();  // to another file than the one it came from
  DistanceDocument tree;
  ASSERT_TRUE(tree.open(path("arbol.dis")));
  const CalculateRun run = tree.calculate({});
  EXPECT_TRUE(run.calculated);
  ASSERT_FALSE(run.messages.empty());
  // The window's list also holds earlier messages, so its last one is compared with the document's
  // first.
  EXPECT_EQ(run.messages.front().text, windowSaid.back());
  EXPECT_TRUE(tree.symmetric());
  EXPECT_EQ(tree.cell(1, 2), tree.cell(2, 1));
}

}  // namespace
}  // namespace nodra
