// An exercise sheet and its key on paper, read back as a reader sees them
// (pdftotext -bbox): every word of every exercise's table inside the page's
// margins at the largest sizes and widest numbers, each exercise on a page of its
// own, body text of 10 to 12 points, and a table that runs onto another page with
// its headings again on top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/problem_kinds.h"
#include "support/pdf_words.h"
#include "tests/qt/qt_test_support.h"
#include "ui/qt/qt_desktop_services.h"
#include "workspace/exercise_sheet.h"

namespace {

using nodra::testing::PdfPage;
using nodra::testing::PdfWord;
using nodra::testing::ReadPdfWords;

constexpr double kMillimetre = 72 / 25.4;

class SheetPaper : public ::testing::Test {
 protected:
  SheetPaper() { nodra_test::TestQtApplication(); }
  std::vector<PdfPage> pages(const std::string& html) { return ReadPdfWords(desktop.pdfFromHtml(html, "hoja")); }
  ui::qt::QtDesktopServices desktop;
};

nodra::ExerciseSheet Sheet(int nodes, int rows, int decimals) {
  nodra::ExerciseSheetOptions o;
  o.counts = {{nodra::RandomProblemKind::Flow, 1},
              {nodra::RandomProblemKind::Assignment, 1},
              {nodra::RandomProblemKind::Transport, 1},
              {nodra::RandomProblemKind::Distance, 1}};
  o.nodes = nodes;
  o.rows = o.cols = rows;
  o.decimals = decimals;
  o.from = 100000;  // 1000 to 999999: the widest numbers
  o.to = nodra::kLargestRandomNumber;
  o.seed = 8;
  o.date = "4 de enero de 2027";
  return nodra::BuildExerciseSheet(o, nodra::ProblemKinds());
}

bool IsFoot(const PdfPage& page, const PdfWord& word) { return word.yMin > page.height - 12 * kMillimetre - 18; }

TEST_F(SheetPaper, EveryTableFitsThePageAndEachExerciseStartsAPage) {
  for (const auto& [nodes, rows, decimals] : {std::tuple{6, 4, 0}, std::tuple{50, 48, 2}}) {
    SCOPED_TRACE(std::to_string(nodes) + " nodes");
    const nodra::ExerciseSheet sheet = Sheet(nodes, rows, decimals);
    ASSERT_EQ(sheet.failure, "");
    const std::vector<PdfPage> read = pages(nodra::WriteSheetHtml(sheet, nodra::SheetPage::Paper));
    ASSERT_FALSE(read.empty());
    int exercises = 0;
    for (std::size_t p = 0; p < read.size(); ++p) {
      const PdfPage& page = read[p];
      EXPECT_NEAR(page.width, 595, 1);
      for (const PdfWord& w : page.words) {
        EXPECT_GE(w.xMin, 15 * kMillimetre - 1) << w.text << " on page " << p + 1;
        EXPECT_LE(w.xMax, page.width - 15 * kMillimetre + 1) << w.text << " on page " << p + 1;
        if (!IsFoot(page, w)) {
          EXPECT_GE(w.points(), 9.5) << w.text;
        }
      }
      for (std::size_t k = 0; k + 1 < page.words.size(); ++k)
        if (page.words[k].text == "Ejercicio") {
          ++exercises;
          // The first words of the page: after the title and the date on the first.
          EXPECT_LT(k, p == 0 ? 10u : 1u) << "Ejercicio " << page.words[k + 1].text << " starts page " << p + 1;
        }
    }
    EXPECT_EQ(exercises, 4);
    int body = 0, words = 0;
    for (const PdfPage& page : read)
      for (const PdfWord& w : page.words)
        if (!IsFoot(page, w) && w.text.find_first_of("0123456789") == std::string::npos) {
          ++words;
          body += w.points() >= 9.5 && w.points() <= 12.5;
        }
    EXPECT_GT(body, words * 8 / 10) << "most words are body text";
  }
}

// The arcs that carry flow in a network of 50 nodes fill more than a page of the
// key: every page they run onto starts with the table's headings.
TEST_F(SheetPaper, AKeysTableThatRunsOntoAnotherPageRepeatsItsHeadings) {
  nodra::ExerciseSheetOptions o;
  o.counts = {{nodra::RandomProblemKind::Flow, 1}};
  o.nodes = 50;
  o.arcShare = 9000;
  o.seed = 3;
  const nodra::ExerciseSheet sheet = nodra::BuildExerciseSheet(o, nodra::ProblemKinds());
  ASSERT_EQ(sheet.failure, "");
  const std::vector<PdfPage> read = pages(nodra::WriteKeyHtml(sheet, nodra::SheetPage::Paper, "nodra --hoja"));
  int pagesWithArcs = 0;
  for (std::size_t p = 0; p < read.size(); ++p) {
    const std::vector<PdfWord>& words = read[p].words;
    bool arcs = false;
    for (const PdfWord& w : words) arcs = arcs || w.text == "→";
    if (!arcs) continue;
    ++pagesWithArcs;
    if (p == 0) continue;
    ASSERT_GE(words.size(), 3u);
    EXPECT_EQ(words[0].text, "Arco") << "page " << p + 1;
    EXPECT_EQ(words[1].text, "Capacidad") << "page " << p + 1;
    EXPECT_EQ(words[2].text, "Flujo") << "page " << p + 1;
  }
  EXPECT_GE(pagesWithArcs, 2) << "the table runs onto a second page";
}

}  // namespace
