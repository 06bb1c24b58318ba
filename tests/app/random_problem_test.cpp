// Random problems in the four windows: the sizes and ranges asked for, problems
// that Nodra's own Calculate solves over many seeds, one undo step, the dialog,
// and `nodra --generar` writing the same problem with fixed bytes for a seed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>

#include "app/random_problem_file.h"
#include "assignment/assignment_window.h"
#include "distance/distance_report.h"
#include "distance/distance_window.h"
#include "flow/flow_window.h"
#include "support/window_fixture.h"
#include "support/window_kinds.h"
#include "transport/transport_settings.h"
#include "transport/transport_window.h"
#include "workspace/messages.h"
#include "workspace/problem_record.h"
#include "workspace/windows/random_problem_dialog.h"

namespace nodra {
namespace {

using Lines = std::vector<std::string>;

// The data cells of each kind: (col, row) ranges of the costs or capacities.
struct DataCells {
  // Both ends are inclusive. Row and column 0 are never data, so a last index plus one is also the
  // grid's full column or row count.
  int firstCol, lastCol, firstRow, lastRow;
};
// The transportation grid keeps two leading rows and columns: amounts in the first, labels in the
// second. A problem of 3 rows and 4 columns thus has its costs in columns 2 to 5 and rows 2 to 4.
// The other grids have a single line of labels.
DataCells DataOf(const RandomProblemOptions& o) {
  switch (o.kind) {
    case RandomProblemKind::Transport: return {2, o.cols + 1, 2, o.rows + 1};
    case RandomProblemKind::Assignment: return {1, o.cols, 1, o.rows};
    // Flow and distance tables run from node to node, so the row count gives both ends and cols is
    // not looked at.
    default: return {1, o.rows, 1, o.rows};
  }
}

// Draws options at random within the limits, to try the generator over many.
RandomProblemOptions AnyOptions(RandomProblemKind kind, RandomSource& pick) {
  // Fields not drawn below, such as the amounts and the trait, keep the defaults of the kind.
  RandomProblemOptions o = DefaultRandomProblemOptions(kind);
  o.rows = int(pick.between(2, kind == RandomProblemKind::Transport ? 9 : 10));
  // Networks are square, so cols copies rows and takes no draw from pick.
  o.cols = kind == RandomProblemKind::Flow || kind == RandomProblemKind::Distance ? o.rows : int(pick.between(2, 9));
  o.decimals = int(pick.below(3));
  // Range ends are in hundredths: 437 stands for 4.37.
  o.from = pick.between(0, 500);
  // The range is at least 100 hundredths wide, so it holds a whole number even when decimals is 0:
  // 437 to 537 holds 500. It also keeps the upper end above zero, which a flow network needs.
  o.to = o.from + pick.between(100, 5000);
  o.forbiddenShare = int(pick.between(0, 7000));
  o.arcShare = int(pick.between(0, 10000));
  o.equalTotals = pick.chance(5000);
  o.symmetric = pick.chance(5000);
  o.model = int(pick.below(3));
  // Symmetry is forced after its own draw, so the sequence taken from pick has the same length for
  // each model.
  if (o.model == 1) o.symmetric = true;
  o.seed = pick.next();
  return o;
}

// Inside nodra, plain testing names nodra::testing, home of WindowTest and WindowKind, so
// GoogleTest's own names need the leading "::". The base class depends on W, which is why its
// members are reached through this->.
template <class W>
class RandomProblemTest : public testing::WindowTest<W> {
 protected:
  static inline const RandomProblemKind kKind = testing::WindowKind<W>::row().id;

  // Nodra's own Calculate gives a solution (for the tour, one without "x").
  ::testing::AssertionResult solves(W& w, const RandomProblemOptions& o) {
    // A message left by an earlier run would otherwise be taken for a refusal of this problem.
    this->desktop.messages.clear();
    // The answer is for the question about the origin node. Assigning the list, rather than
    // appending to it, keeps answers that a model did not use from piling up over the runs.
    if constexpr (std::is_same_v<W, DistanceWindow>) this->desktop.inputAnswers = {"1"};
    w.calculateButton.click();
    // Any message at all counts as a failure, and its text becomes the explanation.
    if (!this->desktop.messages.empty())
      return ::testing::AssertionFailure() << "message: " << this->desktop.messages[0].text;
    if constexpr (std::is_same_v<W, FlowWindow>) {
      // A maximum flow of 0 is rejected too: a drawn network must be able to carry something from
      // source to sink.
      if (w.resultMemo.line(0) == "Flujo Máximo = 0" || !w.resultMemo.line(0).starts_with("Flujo Máximo = "))
        return ::testing::AssertionFailure() << w.resultMemo.line(0);
    } else if constexpr (std::is_same_v<W, DistanceWindow>) {
      const Lines& lines = w.resultMemo.lines();
      if (o.model == 0) {  // every node reached from the first
        // Each route reported has one "Costo total" line, and the origin has none to itself: 5
        // nodes must give 4 lines.
        const auto routes = std::count_if(lines.begin(), lines.end(),
                                          [](const std::string& l) { return l.find("Costo total") != l.npos; });
        if (routes != o.rows - 1) return ::testing::AssertionFailure() << routes << " routes of " << o.rows;
      }
      // Checked for each model, though only a tour can write this line.
      if (std::find(lines.begin(), lines.end(), distance::kTourApologyLine) != lines.end())
        return ::testing::AssertionFailure() << "a tour through an x";
    } else {
      // Assignment and transportation show their optimum in the value label, so an empty caption
      // means that no solution was reached.
      if (w.value.caption().empty()) return ::testing::AssertionFailure() << "no value";
    }
    return ::testing::AssertionSuccess();
  }
};

using Windows = ::testing::Types<FlowWindow, AssignmentWindow, TransportWindow, DistanceWindow>;
// Each TYPED_TEST below runs once per window type, so its body has to hold for all four kinds or
// branch on kKind.
TYPED_TEST_SUITE(RandomProblemTest, Windows);

TYPED_TEST(RandomProblemTest, ProblemsKeepTheirSizesAndRangesAndNodrasCalculateSolvesThem) {
  auto& w = this->window;
  // The seed is fixed, so a failing run number can be reproduced; adding the kind gives each
  // window its own sequence of options.
  RandomSource pick(2024 + int(TestFixture::kKind));
  for (int run = 0; run < 150; ++run) {
    const RandomProblemOptions o = AnyOptions(TestFixture::kKind, pick);
    // The options drawn must be valid in themselves, so that a later failure points to the
    // generator and not to the draw.
    ASSERT_EQ(CheckRandomProblemOptions(o, {2, 50, 2, 50}), std::nullopt);
    // Equal totals need the possible sums of supplies and of demands to overlap. With amounts from
    // 1 to 2, 2 rows supply 2 to 4 while 48 columns demand 48 to 96, so no draw could balance
    // them. Such options are skipped here.
    if (o.kind == RandomProblemKind::Transport && o.equalTotals &&
        (o.rows * o.amountFrom > o.cols * o.amountTo || o.cols * o.amountFrom > o.rows * o.amountTo))
      continue;
    // An ASSERT, since the cells read below would mean nothing after a failed filling. The command
    // words printed tell how to ask for the same problem again.
    ASSERT_TRUE(w.fillWithRandomProblem(o)) << run << ":" << ::testing::PrintToString(GenerateCommandWords(o));
    const DataCells data = DataOf(o);
    EXPECT_EQ(w.dataGrid().colCount(), data.lastCol + 1) << run;
    EXPECT_EQ(w.dataGrid().rowCount(), data.lastRow + 1) << run;
    // The pattern asks for exactly the decimals chosen, trailing zeros included: with one decimal,
    // "56.0" matches and "56" does not.
    const std::regex number(o.decimals == 0 ? "[0-9]+" : o.decimals == 1 ? "[0-9]+\\.[0-9]" : "[0-9]+\\.[0-9]{2}");
    int forbidden = 0;
    for (int c = data.firstCol; c <= data.lastCol; ++c)
      for (int r = data.firstRow; r <= data.lastRow; ++r) {
        const std::string& text = w.dataGrid().cell(c, r);
        if (o.kind != RandomProblemKind::Flow && o.kind != RandomProblemKind::Transport && c == r) continue;
        if (o.kind == RandomProblemKind::Flow && text == "0") continue;  // an arc left out, or the diagonal
        if (text == "x") {
          ++forbidden;
          continue;
        }
        ASSERT_TRUE(std::regex_match(text, number)) << text << " at " << c << "," << r << " run " << run;
        // The optional can be dereferenced because the pattern has just been matched. The result
        // is in hundredths like from and to, so "70.6" is compared as 7060.
        const std::int64_t value = *ParseHundredths(text);
        EXPECT_GE(value, o.from) << text;
        EXPECT_LE(value, o.to) << text;
      }
    // A flow table marks a missing arc with 0, not x, so an x there is an error whatever the
    // share. The opposite is not checked: a positive share may still draw no x in a small table.
    if (o.forbiddenShare == 0 || o.kind == RandomProblemKind::Flow) {
      EXPECT_EQ(forbidden, 0);
    }
    // The x cells must mirror as well, since the texts are compared and not the numbers.
    if (o.kind == RandomProblemKind::Distance && o.symmetric) {
      for (int i = 1; i <= o.rows; ++i)
        for (int j = 1; j <= o.rows; ++j) ASSERT_EQ(w.dataGrid().cell(j, i), w.dataGrid().cell(i, j));
    }
    EXPECT_TRUE(this->solves(w, o)) << "run " << run << ": " << Lines(GenerateCommandWords(o)).size();
  }
}

TYPED_TEST(RandomProblemTest, TheFillingIsOneUndoStepThatLeavesTheLabelsAndCountsAsAChange) {
  auto& w = this->window;
  // A label cell: the transportation grid keeps its labels in row 1.
  const int labelCol = TestFixture::kKind == RandomProblemKind::Transport ? 2 : 1;
  const int labelRow = TestFixture::kKind == RandomProblemKind::Transport ? 1 : 0;
  // The label can be typed only while label editing is on. It is turned off again so that the
  // filling meets the window in its usual state.
  w.editLabels.setChecked(true);
  ui::TypeIntoCell(w.dataGrid(), labelCol, labelRow, "Norte");
  w.editLabels.setChecked(false);
  const std::string file = this->path("antes." + w.settings().defaultExt);
  this->desktop.fileAnswers = {file};
  // Saving makes the present problem the unchanged one. Without it, problemChanged() would still
  // be true after the undo because of the label typed.
  w.saveItem.click();
  const ProblemSnapshot before = *w.problemState();
  RandomProblemOptions o = DefaultRandomProblemOptions(TestFixture::kKind);
  // The label's column or row is within a 3 by 3 problem, so the resizing has no reason to drop
  // it.
  o.rows = o.cols = 3;
  o.seed = 99;
  ASSERT_TRUE(w.fillWithRandomProblem(o));
  EXPECT_EQ(w.dataGrid().cell(labelCol, labelRow), "Norte");
  EXPECT_EQ(w.commentMemo.line(0), RandomProblemComment(o)[0]);
  EXPECT_TRUE(w.problemChanged());
  EXPECT_EQ(w.undoItem.caption(), "&Deshacer problema aleatorio");
  w.undoItem.click();
  // One click must bring back the whole snapshot; a filling recorded as several steps would stop
  // halfway.
  EXPECT_EQ(*w.problemState(), before);
  EXPECT_EQ(w.undoItem.caption(), "&Deshacer escritura en la celda");  // the label, typed before
  EXPECT_FALSE(w.problemChanged());
  w.redoItem.click();
  EXPECT_EQ(w.commentMemo.line(0), RandomProblemComment(o)[0]);
}

TYPED_TEST(RandomProblemTest, TheDialogStartsFromTheWindowAndAceptarFillsItAsTheSeedSays) {
  auto& w = this->window;
  EXPECT_EQ(w.randomProblemItem.caption(), "Problema a&leatorio...");
  EXPECT_TRUE(w.randomProblemItem.enabled);
  w.randomProblemItem.click();
  RandomProblemDialog* dialog = nullptr;
  // The window gives no handle to its dialog, so it is looked for among the application's forms by
  // type.
  for (const auto& form : this->app.forms())
    if (auto* d = dynamic_cast<RandomProblemDialog*>(form.get())) dialog = d;
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->visible());
  EXPECT_EQ(dialog->helpContext, kRandomProblemHelpContext);
  EXPECT_THAT(dialog->seedField.text(), ::testing::MatchesRegex("[0-9]+"));
  const std::string firstSeed = dialog->seedField.text();
  // The window's own sizes are the dialog's.
  const RandomProblemOptions shown = dialog->read().options;
  EXPECT_EQ(shown.rows, w.randomProblemOptions().rows);
  EXPECT_EQ(shown.cols, w.randomProblemOptions().cols);

  // 50 is above 7, so accepting must be refused with one message and leave the dialog open for
  // correction.
  dialog->fromField.setText("50");
  dialog->toField.setText("7");
  dialog->acceptButton.click();
  EXPECT_EQ(this->desktop.messageTexts(),
            Lines{"El primer número del rango («desde») no puede ser mayor que el segundo («hasta»)"});
  EXPECT_TRUE(dialog->visible());
  dialog->toField.setText("70");
  dialog->rowsField.setText("3");
  dialog->columnsField.setText("3");
  dialog->seedField.setText("42");
  dialog->acceptButton.click();
  EXPECT_FALSE(dialog->visible());
  const ProblemSnapshot filled = *w.problemState();

  // The traits offered are the kind's, after "Ninguno"; the one chosen is read.
  std::vector<std::string> traits{"Ninguno"};
  // The expected list is built from the table of traits in its own order, so a trait added to the
  // table needs no change here.
  for (const RandomTraitInfo& t : RandomTraits())
    if (t.kind == TestFixture::kKind) traits.push_back(std::string(t.name) + ": " + t.meaning);
  EXPECT_EQ(dialog->traitGroup.items(), traits);
  EXPECT_EQ(dialog->read().options.trait, RandomTrait::None);
  // Index 0 is "Ninguno", so index 1 must be read as the first trait in the table that belongs to
  // this kind.
  dialog->traitGroup.setItemIndex(1);
  EXPECT_EQ(
      dialog->read().options.trait,
      RandomTraits()[std::size_t(std::find_if(RandomTraits().begin(), RandomTraits().end(),
                                              [](const RandomTraitInfo& t) { return t.kind == TestFixture::kKind; }) -
                                 RandomTraits().begin())]
          .trait);
  dialog->traitGroup.setItemIndex(0);

  // The same options and seed typed again give the same problem.
  RandomProblemOptions o = dialog->read().options;
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.from, 5000);
  // Undoing first starts the second filling from the same state as the first, labels and sizes
  // included, so that the snapshots can be compared whole.
  w.undoItem.click();
  ASSERT_TRUE(w.fillWithRandomProblem(o));
  EXPECT_EQ(*w.problemState(), filled);
  // The item shows the same form again: the pointer found earlier is still used to read the new
  // seed.
  w.randomProblemItem.click();
  EXPECT_NE(dialog->seedField.text(), "42");  // a new seed each time
  EXPECT_NE(dialog->seedField.text(), firstSeed);
  // A decimal comma is a decimal point here too.
  dialog->fromField.setText("0,5");
  // Shares are kept in ten-thousandths, so 0,25 reads as 2500. The one field means arcs for a flow
  // network and forbidden cells for the other kinds.
  dialog->shareField.setText("0,25");
  const RandomProblemDialog::Reading comma = dialog->read();
  EXPECT_EQ(comma.refusal, std::nullopt);
  EXPECT_EQ(comma.options.from, 50);
  EXPECT_EQ(
      w.randomProblemOptions().kind == RandomProblemKind::Flow ? comma.options.arcShare : comma.options.forbiddenShare,
      2500);
  dialog->dismissButton.click();
  EXPECT_FALSE(dialog->visible());
}

// The data grid as it shows, row by row, from (firstCol, firstRow) on.
std::string Grid(ProblemWindow& w, int firstCol, int firstRow, int lastCol, int lastRow) {
  std::string text;
  for (int r = firstRow; r <= lastRow; ++r) {
    // An empty cell still gets its separator, which is why the transportation golden has a line
    // starting with a space and "Oferta" followed by two.
    for (int c = firstCol; c <= lastCol; ++c) text += (c == firstCol ? "" : " ") + w.dataGrid().cell(c, r);
    text += "\n";
  }
  return text;
}

class GeneratedFiles : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const {
    // The process number keeps test programs running at the same time from writing over each
    // other's files.
    return (std::filesystem::temp_directory_path() / ("nodra-generar-" + std::to_string(::getpid()) + name)).string();
  }
  static void WriteBytes(const std::string& file, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // function returns.
    std::ofstream(file, std::ios::binary) << bytes;
  }
  static std::string Read(const std::string& file) {
    // Binary mode keeps line-end translation from altering the bytes compared. A file that cannot
    // be opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(GeneratedFiles, TheSameOptionsAndSeedGiveTheSameBytesAndTheWindowsProblem) {
  GenerateArguments a;
  a.kind = "transporte";
  a.rows = "3";
  a.cols = "4";
  a.forbidden = "0.3";
  a.equalTotals = true;
  a.seed = "2026";
  a.output = path("a.trp");
  std::ostringstream err;
  ASSERT_EQ(GenerateProblemFile(a, err), 0) << err.str();
  const std::string first = Read(*a.output);
  EXPECT_EQ(first.size(), transport::kTransportRecord.size());
  ASSERT_EQ(GenerateProblemFile(a, err), 0);
  EXPECT_EQ(Read(*a.output), first);

  // The window shows what the file holds.
  ui::FakeDesktopServices desktop;
  ui::Application app(desktop);
  auto& w = app.createForm<TransportWindow>();
  RandomProblemOptions o = *ReadGenerateArguments(a).options;
  ASSERT_TRUE(w.fillWithRandomProblem(o));
  // The arguments of the command line and the options given to the window must lead to one record,
  // byte for byte, so the two ways of generating cannot drift apart.
  EXPECT_EQ(EncodeProblemRecord(transport::kTransportRecord, w.problemRecord()), first);
  std::filesystem::remove(*a.output);
}

TEST_F(GeneratedFiles, OneGoldenProblemPerKindForAFixedSeed) {
  struct Golden {
    const char* name;
    std::function<void(GenerateArguments&)> options;
    int firstCol, firstRow, lastCol, lastRow;  // what the golden shows of the grid
    const char* grid;
  };
  const Golden goldens[] = {
      {"flujo", [](GenerateArguments& a) { a.size = "4"; }, 1, 1, 4, 4,
       "0 0 8 85\n"
       "76 0 0 56\n"
       "0 0 0 0\n"
       "0 2 21 0\n"},
      {"asignacion",
       [](GenerateArguments& a) {
         a.rows = "3";
         a.cols = "3";
         a.forbidden = "0.3";
       },
       1, 1, 3, 3,
       "34 8 35\n"
       "36 56 98\n"
       "76 28 2\n"},
      {"transporte",
       [](GenerateArguments& a) {
         a.rows = "2";
         a.cols = "3";
         a.decimals = "1";
         // The supplies 38 + 22 and the demands 4 + 17 + 39 both come to 60. The one decimal asked
         // for shows in the costs only.
         a.equalTotals = true;
       },
       0, 0, 4, 3,
       " Demanda 4 17 39\n"
       "Oferta  Dest 1 Dest 2 Dest 3\n"
       "38 Orig 1 70.6 56.0 90.9\n"
       "22 Orig 2 74.6 12.0 96.0\n"},
      {"distancia",
       [](GenerateArguments& a) {
         a.size = "4";
         a.forbidden = "0.4";
         a.model = "viajante";
       },
       1, 1, 4, 4,
       "0 x 8 85\n"
       "x 0 35 76\n"
       "8 35 0 42\n"
       "85 76 42 0\n"},
  };
  for (const Golden& g : goldens) {
    GenerateArguments a;
    a.kind = g.name;
    g.options(a);
    a.seed = "7";
    // The extension must suit the kind, since the generator refuses any other.
    const std::string file = path(std::string("golden") + (a.kind == "flujo"        ? ".flu"
                                                           : a.kind == "asignacion" ? ".asg"
                                                           : a.kind == "transporte" ? ".trp"
                                                                                    : ".dis"));
    a.output = file;
    std::ostringstream err;
    ASSERT_EQ(GenerateProblemFile(a, err), 0) << err.str();
    const std::string bytes = Read(file);
    std::filesystem::remove(file);
    // The file opens in a window of its kind showing the golden grid.
    ui::FakeDesktopServices desktop;
    // The application is declared after the desktop services it refers to, so it is destroyed
    // before them, with the window it created.
    ui::Application app(desktop);
    ProblemWindow* w = nullptr;
    if (a.kind == "flujo") w = &app.createForm<FlowWindow>();
    if (a.kind == "asignacion") w = &app.createForm<AssignmentWindow>();
    if (a.kind == "transporte") w = &app.createForm<TransportWindow>();
    if (a.kind == "distancia") w = &app.createForm<DistanceWindow>();
    desktop.fileAnswers = {file};
    // The file was removed once read, so its bytes are put back for the window to open.
    WriteBytes(file, bytes);
    w->openItem.click();
    std::filesystem::remove(file);
    EXPECT_EQ(Grid(*w, g.firstCol, g.firstRow, g.lastCol, g.lastRow), g.grid) << g.name;
    EXPECT_EQ(w->commentMemo.line(0).substr(0, 20), "Problema aleatorio: ") << g.name;
  }
}

// Each trait, asked for, shows in the steps the window writes of the problem drawn.
using RandomTraits = testing::WindowTest<TransportWindow>;
TEST_F(RandomTraits, TheProblemDrawnShowsItsTraitInItsSteps) {
  auto stepsText = [](ProblemWindow& w) {
    const StepsDocument d = w.stepsDocument();
    std::string all;
    for (int k = 0; k < d.stepCount(); ++k) {
      const Step step = d.step(k);
      // Titles and block texts go into one string, so a phrase can be searched for without knowing
      // which step holds it.
      all += step.title + "\n";
      for (const StepBlock& b : step.blocks) all += b.text + "\n";
    }
    return all;
  };
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    RandomProblemOptions o = DefaultRandomProblemOptions(RandomProblemKind::Transport);
    o.seed = seed;
    o.trait = RandomTrait::Degenerate;
    auto& t = app.createForm<TransportWindow>();
    ASSERT_TRUE(t.fillWithRandomProblem(o));
    t.calculateButton.click();
    const std::string transport = stepsText(t);
    // Either sign of degeneracy will do: a step that moves nothing, or a tie that leaves a basic
    // cell at zero.
    EXPECT_TRUE(transport.find("θ = 0:") != std::string::npos || transport.find("Empate en θ") != std::string::npos)
        << transport;
    o.trait = RandomTrait::ForbiddenInBasis;
    // Forbidden cells must exist for one to enter the starting basis, so their share is set to
    // 0.3.
    o.forbiddenShare = 3000;
    ASSERT_TRUE(t.fillWithRandomProblem(o));
    t.calculateButton.click();
    EXPECT_NE(stepsText(t).find("La regla de la esquina noroeste no mira los costos: envía mercadería por"),
              std::string::npos);

    // Starting again from the defaults drops the trait and share of the previous kind, and the
    // seed with them, so it is set anew.
    o = DefaultRandomProblemOptions(RandomProblemKind::Assignment);
    o.seed = seed;
    o.trait = RandomTrait::SeveralCoverings;
    auto& a = app.createForm<AssignmentWindow>();
    ASSERT_TRUE(a.fillWithRandomProblem(o));
    a.calculateButton.click();
    const std::string assignment = stepsText(a);
    std::size_t adjustments = 0;
    // Each search starts one character past the last match, so every adjustment is counted once.
    // Two are needed to show that the first covering was not enough.
    for (std::size_t at = 0; (at = assignment.find("Menor elemento no cubierto", at)) != std::string::npos; ++at)
      ++adjustments;
    EXPECT_GE(adjustments, 2u) << assignment;

    o = DefaultRandomProblemOptions(RandomProblemKind::Flow);
    o.rows = o.cols = 8;  // five nodes seldom need flow returned
    o.seed = seed;
    o.trait = RandomTrait::Backward;
    auto& f = app.createForm<FlowWindow>();
    ASSERT_TRUE(f.fillWithRandomProblem(o));
    EXPECT_NE(GenerateCommandWords(o).size(), 0u);
    const std::vector<std::string> comment = f.commentMemo.lines();
    // The comment records the trait as the command line writes it; all lines are searched, since
    // its position in the comment is not fixed here.
    EXPECT_TRUE(std::any_of(comment.begin(), comment.end(),
                            [](const std::string& l) { return l.find("--rasgo retroceso") != std::string::npos; }));
    f.calculateButton.click();
    EXPECT_NE(stepsText(f).find(" se devuelve flujo: el arco "), std::string::npos) << stepsText(f);

    o = DefaultRandomProblemOptions(RandomProblemKind::Distance);
    o.rows = o.cols = 4;  // four nodes seldom have a route of three links (2 seeds in 20)
    o.seed = seed;
    o.model = 0;
    o.trait = RandomTrait::RouteWithIntermediates;
    auto& d = app.createForm<DistanceWindow>();
    ASSERT_TRUE(d.fillWithRandomProblem(o));
    d.setOriginAnswer("1");
    d.calculateButton.click();
    // Some route of the report has three links or more: four nodes and three dashes.
    const std::vector<std::string> report = d.resultMemo.lines();
    EXPECT_TRUE(std::any_of(report.begin(), report.end(),
                            [](const std::string& l) {
                              return l.find("Costo total") != std::string::npos &&
                                     std::count(l.begin(), l.end(), '-') >= 3;
                            }))
        << "seed " << seed;
  }
}

TEST_F(GeneratedFiles, UsageErrorsExitWithTwoAndASpanishMessage) {
  struct Case {
    const char* name;
    std::function<void(GenerateArguments&)> change;
    const char* message;
  };
  const Case cases[] = {
      {"kind", [](GenerateArguments& a) { a.kind = "red"; },
       "El tipo de problema de --generar debe ser flujo, asignacion, transporte o distancia"},
      {"size", [](GenerateArguments& a) { a.size = "51"; }, "La cantidad de nodos debe ser un número entre 2 y 50"},
      {"size text", [](GenerateArguments& a) { a.size = "cinco"; },
       "La cantidad de nodos debe ser un número entre 2 y 50"},
      {"rows of a network", [](GenerateArguments& a) { a.rows = "3"; },
       "La opción --filas no vale con --generar flujo"},
      {"range",
       [](GenerateArguments& a) {
         a.from = "10";
         a.to = "5";
       },
       "El primer número del rango («desde») no puede ser mayor que el segundo («hasta»)"},
      {"decimals", [](GenerateArguments& a) { a.decimals = "3"; }, "Los decimales deben ser 0, 1 o 2"},
      {"arcs", [](GenerateArguments& a) { a.arcs = "1.5"; }, "La proporción de arcos debe ser un número entre 0 y 1"},
      {"no capacity",
       [](GenerateArguments& a) {
         // Equal ends pass the check on their order, so this case reaches the rule on capacities.
         a.from = "0";
         a.to = "0";
       },
       "Las capacidades de una red de flujo necesitan un «hasta» mayor que 0"},
      {"seed", [](GenerateArguments& a) { a.seed = "-4"; },
       "La semilla debe ser un número entero de 0 a 18446744073709551615"},
      {"extension", [](GenerateArguments& a) { a.output = "red.dis"; },
       "El archivo de un problema de flujo debe terminar en .flu"},
      {"no output", [](GenerateArguments& a) { a.output.reset(); }, "Falta -o ARCHIVO: el archivo .flu que se escribe"},
      {"unknown trait", [](GenerateArguments& a) { a.trait = "raro"; },
       "El rasgo de --rasgo debe ser uno de estos: retroceso, degenerado, prohibidas-en-base, varias-coberturas, "
       "ruta-con-intermedios"},
      {"trait of another kind", [](GenerateArguments& a) { a.trait = "degenerado"; },
       "El rasgo «degenerado» no vale con un problema de flujo máximo"},
      {"no trait within the draws",
       [](GenerateArguments& a) {
         // With two nodes there is no intermediate one through which flow could be returned, so
         // the search uses up its attempts.
         a.size = "2";
         a.trait = "retroceso";
       },
       "No se encontró en 1000 intentos un problema con el rasgo «retroceso» (algún camino devuelve flujo) con estas "
       "opciones: pruebe con otro tamaño, otro rango u otra semilla"},
  };
  for (const Case& c : cases) {
    GenerateArguments a;
    a.kind = "flujo";
    a.output = path("usage.flu");
    // The change comes after the valid defaults, so each case breaks one thing and may also
    // replace or clear the output name.
    c.change(a);
    std::ostringstream err;
    EXPECT_EQ(GenerateProblemFile(a, err), 2) << c.name;
    EXPECT_EQ(err.str(), std::string("nodra: ") + c.message + "\n") << c.name;
    EXPECT_FALSE(std::filesystem::exists(path("usage.flu"))) << c.name;
  }
  GenerateArguments a;
  a.kind = "transporte";
  // Supplies add up to 4 at most and demands to 48 at least, so equal totals are impossible.
  a.rows = "2";
  a.cols = "48";
  a.amountFrom = "1";
  a.amountTo = "2";
  a.equalTotals = true;
  a.output = path("t.trp");
  std::ostringstream err;
  EXPECT_EQ(GenerateProblemFile(a, err), 2);
  EXPECT_THAT(err.str(), ::testing::HasSubstr("no pueden ser iguales"));
  // With the totals free the arguments are valid, so what fails is writing to a folder that does
  // not exist: status 1, apart from the 2 of usage errors.
  a.equalTotals = false;
  a.output = "/nonexistent-folder/t.trp";
  EXPECT_EQ(GenerateProblemFile(a, err), 1);
}

}  // namespace
}  // namespace nodra
