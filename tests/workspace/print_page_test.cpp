// The printed page of a problem: the export's lines as paragraphs, each run of
// TAB-separated lines as one table with its first row and column as headings.
#include "workspace/print_page.h"

#include <gtest/gtest.h>

namespace nodra {
namespace {

TEST(PrintPage, LinesBecomeParagraphsAndTabRunsBecomeTablesWithHeadings) {
  const std::string text =
      "Un comentario\r\nMatriz de datos:\r\n\tA\tB\t\r\nA\t0\t3\t\r\nB\t1\t0\t\r\n\r\nFlujo Máximo = 3\r\n";
  const StepsDocument page = PrintPage("flujo - red.flu", text);
  EXPECT_EQ(page.title(), "flujo - red.flu");
  ASSERT_EQ(page.stepCount(), 1);
  const Step step = page.step(0);
  ASSERT_EQ(step.blocks.size(), 4u);
  EXPECT_EQ(step.blocks[0].text, "Un comentario");
  EXPECT_EQ(step.blocks[1].text, "Matriz de datos:");
  ASSERT_EQ(step.blocks[2].kind, StepBlock::Kind::Table);
  const auto& rows = step.blocks[2].table.rows;
  ASSERT_EQ(rows.size(), 3u);
  ASSERT_EQ(rows[1].size(), 3u);  // the TAB after the last cell adds none
  EXPECT_EQ(rows[0][1].text, "A");
  EXPECT_EQ(rows[0][1].role, CellRole::Heading);
  EXPECT_EQ(rows[2][0].role, CellRole::Heading);
  EXPECT_EQ(rows[1][2].text, "3");
  EXPECT_EQ(rows[1][2].role, CellRole::None);
  EXPECT_EQ(step.blocks[3].text, "Flujo Máximo = 3");
}

// The transportation grid is labelled twice, by amounts and by names: its first two
// rows and columns are headings, and its head (in the page's HTML) is both rows.
TEST(PrintPage, TheTransportationGridHasTwoRowsAndColumnsOfLabels) {
  const std::string text =
      "\tDemanda\t10\t20\r\nOferta\t\tDest 1\tDest 2\r\n30\tOrig 1\t4\t5\r\n\r\nCosto total: 170\r\n";
  const Step step = PrintPage("transporte", text).step(0);
  const StepTable& table = step.blocks[0].table;
  ASSERT_EQ(table.rows.size(), 3u);
  for (std::size_t r = 0; r < 3; ++r)
    for (std::size_t c = 0; c < 4; ++c)
      EXPECT_EQ(table.rows[r][c].role == CellRole::Heading, r < 2 || c < 2) << r << "," << c;
  const std::string html = PrintPageHtml("transporte", text);
  const std::size_t head = html.find("<thead>"), end = html.find("</thead>");
  ASSERT_NE(end, std::string::npos);
  EXPECT_NE(html.substr(head, end - head).find("Dest 2"), std::string::npos) << "the second row is in the head";
  EXPECT_EQ(html.substr(head, end - head).find("Orig 1"), std::string::npos);
}

}  // namespace
}  // namespace nodra
