// The printed page of a problem: the export's lines as paragraphs, each run of
// TAB-separated lines as one table with its first row and column as headings.
#include <gtest/gtest.h>

#include "workspace/print_page.h"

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

}  // namespace
}  // namespace nodra
