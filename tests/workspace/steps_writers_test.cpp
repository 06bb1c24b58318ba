// The plain-text and HTML writers of a steps document.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

#include "tests/support/sample_steps.h"
#include "workspace/run_time_error.h"
#include "workspace/step_roles.h"
#include "workspace/steps_html.h"
#include "workspace/steps_text.h"

namespace nodra {
namespace {

using testing::SampleSteps;

// Counts the places where `what` occurs without overlap, since the search goes on behind each
// match: "aa" is found once in "aaa". `what` must not be empty, because an empty text would match
// at the same place forever.
std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

TEST(StepsText, TitlesBodiesAndTablesWithMarkedCellsOneStepAfterAnother) {
  int built = 0;
  const StepsDocument document = SampleSteps(&built, 2);
  EXPECT_EQ(built, 0) << "a document makes no step before it is asked for one";
  EXPECT_EQ(WriteStepsText(document),
            "Marcas de las tablas: [x] en el camino; |x| saturada.\n"
            "\n"
            "Red inicial\n"
            "Se etiqueta <A> desde el origen.\n"
            "Flujo acumulado: 0\n"
            "Flujos\n"
            "\tA\tB\n"
            "A\t0\t[1]\n"
            "B\t|1 & 2|\t\n"
            "\n"
            "Iteración 1: A → B\n"
            "Se etiqueta <A> desde el origen.\n"
            "Flujo acumulado: 1\n"
            "Flujos\n"
            "\tA\tB\n"
            "A\t0\t[2]\n"
            "B\t|1 & 2|\t\n");
  EXPECT_EQ(built, 2);
  EXPECT_EQ(WriteStepsText(StepsDocument::Message("flujo", "Todavía no")), "");
}

TEST(StepsHtml, OneSelfContainedUtf8PageWithEveryStepInOrderAndItsTextEscaped) {
  const std::string page = WriteStepsHtml(SampleSteps());
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\n", 0), 0u);
  EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(page.find("<title>Flujo máximo</title>"), std::string::npos);
  // Self-contained: nothing is fetched from elsewhere.
  for (const char* outside : {"src=", "href=", "@import", "url("})
    EXPECT_EQ(page.find(outside), std::string::npos) << outside;
  const std::size_t first = page.find("<h2>Red inicial</h2>");
  const std::size_t second = page.find("<h2>Iteración 1: A → B</h2>");
  const std::size_t third = page.find("<h2>Iteración 2: A → B</h2>");
  ASSERT_NE(first, std::string::npos);
  EXPECT_LT(first, second);
  EXPECT_LT(second, third);
  EXPECT_NE(third, std::string::npos);
  EXPECT_EQ(Count(page, "<section>"), 3u);
  EXPECT_NE(page.find("Se etiqueta &lt;A&gt; desde el origen."), std::string::npos);
  EXPECT_EQ(page.find("<A>"), std::string::npos);
  EXPECT_NE(page.find("<b>Flujo acumulado: 2</b>"), std::string::npos);
  EXPECT_EQ(page.substr(page.size() - 8), "</html>\n");
}

TEST(StepsHtml, CellsThatMatterAreColouredByRoleBoldAndExplainedHeadingsAreHeadings) {
  Step step;
  step.title = "Paso";
  step.blocks.push_back(StepBlock::Of(testing::SampleTable("5")));
  const std::string html = StepHtml(step);
  EXPECT_NE(html.find("<th align=\"center\" bgcolor=\"#e4e4e4\">A</th>"), std::string::npos) << html;
  const std::size_t onPath = html.find("<b>5</b>");
  const std::size_t saturated = html.find("<b>1 &amp; 2</b>");
  ASSERT_NE(onPath, std::string::npos);
  ASSERT_NE(saturated, std::string::npos);
  // The two roles have different colours, each named once in the legend.
  const std::string pathCell = html.substr(html.rfind("<td", onPath), onPath - html.rfind("<td", onPath));
  // Goes back from the bold text to its own <td, so the piece holds just the cell's opening tag
  // and the bold tag. The two pieces can then differ only in how the cells are marked.
  const std::string cutCell = html.substr(html.rfind("<td", saturated), saturated - html.rfind("<td", saturated));
  EXPECT_NE(pathCell.find("bgcolor"), std::string::npos);
  EXPECT_NE(pathCell, cutCell);
  EXPECT_EQ(Count(html, "en el camino"), 1u);
  EXPECT_EQ(Count(html, "saturada"), 1u);
  EXPECT_EQ(html.find("<b>0</b>"), std::string::npos) << "a plain cell is not marked";

  const std::string none = WriteStepsHtml(StepsDocument::Message("flujo", "Los pasos no están disponibles"));
  EXPECT_NE(none.find("<p>Los pasos no están disponibles</p>"), std::string::npos);
  EXPECT_EQ(none.find("<section>"), std::string::npos);
}

TEST(StepsHtml, OnScreenALargeTableIsAlignedTextWithTheSameMarksASmallOneStaysATable) {
  Step small;
  small.title = "Paso";
  small.blocks.push_back(StepBlock::Of(testing::SampleTable("5")));
  EXPECT_EQ(StepScreenHtml(small), StepHtml(small));

  // 18 x 18 cells: one cell on the path, labels with accents keep the columns straight.
  StepTable big;
  for (int r = 0; r < 18; ++r) {
    std::vector<StepCell> row;
    for (int c = 0; c < 18; ++c)
      row.push_back(
          {r == 0 && c == 1 ? "Á" : std::to_string(r * c), r == 2 && c == 3 ? CellRole::OnPath : CellRole::None});
    big.rows.push_back(row);
  }
  Step large{"Paso", {StepBlock::Of(big)}};
  const std::string screen = StepScreenHtml(large);
  EXPECT_EQ(screen.find("<table"), std::string::npos);
  ASSERT_NE(screen.find("<pre>"), std::string::npos);
  EXPECT_NE(screen.find("<b>  6 </b></span>"), std::string::npos) << screen.substr(0, 600);
  EXPECT_EQ(Count(screen, "en el camino"), 1u);
  // Every row of the grid has the same width in characters.
  const std::string pre = screen.substr(screen.find("<pre>") + 5, screen.find("</pre>") - screen.find("<pre>") - 5);
  std::string plain;
  for (std::size_t i = 0; i < pre.size(); ++i) {
    if (pre[i] == '<')
      i = pre.find('>', i);
    else
      plain += pre[i];
  }
  std::size_t width = 0, rows = 0;
  for (std::size_t start = 0, end; (end = plain.find('\n', start)) != std::string::npos; start = end + 1, ++rows) {
    std::size_t chars = 0;
    for (std::size_t i = start; i < end; ++i) chars += (static_cast<unsigned char>(plain[i]) & 0xC0) != 0x80;
    if (rows == 0) width = chars;
    EXPECT_EQ(chars, width) << "row " << rows;
  }
  EXPECT_EQ(rows, 18u);
  EXPECT_NE(StepHtml(large).find("<table"), std::string::npos) << "the export keeps the table";
}

// CIE L*a*b* of an sRGB colour "#rrggbb" (D65).
std::array<double, 3> Lab(const std::string& hex) {
  double rgb[3];
  for (int k = 0; k < 3; ++k) {
    const double c = std::stoi(hex.substr(std::size_t(1 + 2 * k), 2), nullptr, 16) / 255.0;
    rgb[k] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  }
  const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
  const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
  const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// Every colour is told apart from every other at a glance (a CIE76 distance of 15
// or more; about 2 is just noticeable), each is light enough for black bold text,
// and every marked role has its own mark and its own words.
TEST(StepRoles, EachRoleHasAColourAMarkAndWordsOfItsOwn) {
  std::set<std::string> marks, meanings;
  for (CellRole a : kAllCellRoles) {
    const RoleLook la = LookOf(a);
    if (a == CellRole::None) continue;
    ASSERT_NE(la.colour, nullptr);
    EXPECT_GE(Lab(la.colour)[0], 55) << la.colour << " too dark for black text";
    for (CellRole b : kAllCellRoles) {
      if (b == CellRole::None || int(b) <= int(a)) continue;
      const auto p = Lab(la.colour), q = Lab(LookOf(b).colour);
      const double distance = std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
      EXPECT_GE(distance, 15) << la.colour << " (" << la.meaning << ") and " << LookOf(b).colour << " ("
                              << LookOf(b).meaning << ")";
    }
    if (!IsMarked(a)) continue;
    EXPECT_TRUE(marks.insert(MarkedText(a, "x")).second) << MarkedText(a, "x");
    EXPECT_TRUE(meanings.insert(la.meaning).second) << la.meaning;
    EXPECT_NE(MarkedText(a, "x"), "x");
  }
  // The loop has one name everywhere.
  EXPECT_EQ(std::string(LookOf(CellRole::LoopPlus).meaning), "+ en el ciclo");
}

// Basic, dummy and forbidden cells of one table: three marks in the text, listed
// once at the top; three colours in HTML, each in the legend under the table.
TEST(StepsText, DifferentRolesGetDifferentMarksListedOnceAtTheTop) {
  StepTable table{"Tabla",
                  {{{"5", CellRole::Basic}, {"0", CellRole::Dummy}, {"x", CellRole::Forbidden}},
                   {{"7", CellRole::Basic}, {"1", CellRole::None}, {"2", CellRole::LoopPlus}}}};
  const StepsDocument document("Transporte", {"Paso 1", "Paso 2"}, [table](int k) {
    return Step{k == 0 ? "Paso 1" : "Paso 2", {StepBlock::Of(table)}};
  });
  const std::string text = WriteStepsText(document);
  EXPECT_EQ(text.rfind("Marcas de las tablas: (x) básica; ⊕x + en el ciclo; #x# prohibida; _x_ ficticia.\n\n", 0), 0u)
      << text;
  EXPECT_EQ(Count(text, "Marcas de las tablas"), 1u);
  EXPECT_EQ(Count(text, "(5)\t_0_\t#x#\n(7)\t1\t⊕2\n"), 2u) << text;

  const std::string html = WriteStepsHtml(document);
  EXPECT_EQ(Count(html, "<p class=\"leyenda\">"), 2u) << "a legend under each coloured table";
  // The page gives each role a class of its style sheet, in that role's colour.
  for (CellRole role : {CellRole::Basic, CellRole::Dummy, CellRole::Forbidden, CellRole::LoopPlus}) {
    const std::string name = "r" + std::to_string(int(role));
    EXPECT_EQ(Count(html, "<td class=\"" + name + "\">"), role == CellRole::Basic ? 4u : 2u) << LookOf(role).meaning;
    EXPECT_NE(html.find("." + name + " { background-color: " + LookOf(role).colour + ";"), std::string::npos);
  }
}

// Labels with markup and control characters, in every place a step puts text: the
// page and both fragments hold them as text and hold no character XML cannot.
TEST(StepsHtml, LabelsWithMarkupOrControlCharactersAreTextInThePageAndTheFragments) {
  const std::string hostile = "<script>1</script> A&B \"q' E\x1b[31mF\x01";
  const StepsDocument document(hostile, {hostile}, [&](int) {
    Step step{hostile, {StepBlock::Sentence(hostile), StepBlock::Key(hostile)}};
    StepTable table{hostile, {{{hostile, CellRole::Heading}, {hostile, CellRole::Chosen}}}};
    step.blocks.push_back(StepBlock::Of(table));
    for (int k = 0; k < 400; ++k) table.rows.push_back({{hostile, CellRole::None}});  // on screen: aligned text
    step.blocks.push_back(StepBlock::Of(table));
    return step;
  });
  const std::string escaped = "&lt;script&gt;1&lt;/script&gt; A&amp;B &quot;q&#39; E\uFFFD[31mF\uFFFD";
  const Step step = document.step(0);
  for (const std::string& html : {WriteStepsHtml(document), StepHtml(step), StepScreenHtml(step)}) {
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("A&B"), std::string::npos);
    for (char c = 1; c < 0x20; ++c) {
      if (c == '\t' || c == '\n' || c == '\r') continue;
      EXPECT_EQ(html.find(c), std::string::npos) << int(c);
    }
    EXPECT_GE(Count(html, escaped), 4u) << html.substr(0, 400);
  }
  EXPECT_EQ(MessageHtml(hostile), "<p>" + escaped + "</p>\n");
}

// A step whose builder fails is written with its title and a sentence that says
// why, in every writer; the steps before and after it are written as they are.
TEST(StepsDocument, AStepThatCannotBeBuiltSaysSoAndTheOthersAreWritten) {
  const StepsDocument document("Transporte", {"Tabla", "Iteración 1", "Iteración 2", "Final"}, [](int k) -> Step {
    if (k == 1) throw RunTimeError(kFloatingPointOverflow);
    if (k == 2) throw std::out_of_range("vector");
    return {k == 0 ? "Tabla" : "Final", {StepBlock::Key("Costo total: 50")}};
  });
  const std::string text = WriteStepsText(document);
  EXPECT_EQ(Count(text, "Costo total: 50"), 2u);
  EXPECT_NE(text.find("Iteración 1\nEste paso no se puede mostrar: uno de sus números está fuera del rango"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Iteración 2\nEste paso no se puede mostrar por un error interno del programa."),
            std::string::npos);
  EXPECT_EQ(Count(WriteStepsHtml(document), "Este paso no se puede mostrar"), 2u);
}

// A document too large for its budget: the writers build and write the steps the
// folds keep, and the summary in place of each part left out; the list of steps
// keeps every title.
TEST(StepsWriters, APartLeftOutIsOneSummaryAndItsStepsAreNeitherBuiltNorWritten) {
  std::vector<std::string> titles{"Inicio"};
  for (int k = 1; k <= 300; ++k) titles.push_back("Paso " + std::to_string(k));
  titles.push_back("Final");
  int built = 0;
  StepsDocument document("Método", titles, [&](int k) {
    ++built;
    return Step{titles[std::size_t(k)], {StepBlock::Sentence("cuerpo")}};
  });
  std::vector<std::size_t> weights(titles.size(), 10'000);  // 3 million cells in all
  document.setFolding({{1, 300}}, weights, [](StepRange left) {
    return "Pasos " + std::to_string(left.first) + " a " + std::to_string(left.last) + " resumidos.";
  });
  ASSERT_EQ(document.folds().size(), 1u);
  const StepRange left = document.folds()[0].steps;
  EXPECT_EQ(left.first + left.last, 301) << "as many steps kept at each end";
  const int kept = 302 - (left.last - left.first + 1);
  EXPECT_LE(kept * 10'000, int(kExportCellBudget));
  EXPECT_GT((kept + 2) * 10'000, int(kExportCellBudget)) << "as many as the budget allows";

  const std::string text = WriteStepsText(document);
  EXPECT_EQ(built, kept);
  EXPECT_EQ(Count(text, "cuerpo"), std::size_t(kept));
  EXPECT_EQ(Count(text, document.folds()[0].summary), 1u);
  EXPECT_NE(text.find("Paso " + std::to_string(left.first - 1) + "\ncuerpo\n\n" + document.folds()[0].summary +
                      "\n\nPaso " + std::to_string(left.last + 1) + "\n"),
            std::string::npos);
  const std::string html = WriteStepsHtml(document);
  EXPECT_EQ(Count(html, "<p class=\"resumen\">" + document.folds()[0].summary + "</p>"), 1u);
  EXPECT_EQ(Count(html, "cuerpo"), std::size_t(kept));
  // The page for paper keeps fewer.
  EXPECT_LT(Count(WriteStepsHtml(document, StepsPage::Paper), "cuerpo"), std::size_t(kept));
  EXPECT_EQ(document.stepCount(), 302);
}

}  // namespace
}  // namespace nodra
