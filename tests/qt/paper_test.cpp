// Pages on paper, read back as a reader sees them (pdftotext -bbox): body text
// between 9 and 12 points on the PDF writer and on a printer of 1200 dots per
// inch, every cell of a wide table on the page with its labels, headings again on
// top of every page a table runs onto, the diagram's texts at their size.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "support/pdf_words.h"
#include "tests/qt/qt_test_support.h"
#include "ui/qt/diagram_export.h"
#include "ui/qt/diagram_scene.h"
#include "ui/qt/paged_document.h"
#include "ui/qt/qt_desktop_services.h"
#include "workspace/print_page.h"
#include "workspace/steps_html.h"

namespace {

using nodra::testing::PdfPage;
using nodra::testing::PdfWord;
using nodra::testing::ReadPdfWords;

constexpr double kMillimetre = 72 / 25.4;

// The export text of an n-node problem: a title, a grid with labels A1, A2, ...
// and cells r.c, and a report of n lines.
std::string ExportOfLargeProblem(int n) {
  std::string text = "Ruta más corta\r\n\r\n\r\nUn comentario.\r\n\r\n\r\nMatriz de datos:\r\n";
  auto label = [](int k) { return "N" + std::to_string(k); };
  for (int c = 1; c <= n; ++c) text += "\t" + label(c);
  text += "\r\n";
  for (int r = 1; r <= n; ++r) {
    text += label(r);
    for (int c = 1; c <= n; ++c) text += "\t" + std::to_string(r) + "." + std::to_string(c);
    text += "\r\n";
  }
  text += "\r\nMatriz Simétrica\r\n\r\n";
  for (int k = 1; k <= n; ++k) text += label(k) + "-" + label(k + 1) + "\r\n";
  return text + "\r\n";
}

// Every word but the page number at the foot of each page.
std::vector<PdfWord> BodyWords(const std::vector<PdfPage>& pages) {
  std::vector<PdfWord> words;
  for (const PdfPage& page : pages)
    for (const PdfWord& word : page.words)
      if (word.yMin < page.height - 12 * kMillimetre - 18) words.push_back(word);  // the foot: 18 points
  return words;
}

// Every word lies inside the page's margins of 15 mm at the sides: nothing is cut.
void ExpectInsideTheMargins(const std::vector<PdfPage>& pages) {
  for (const PdfPage& page : pages)
    for (const PdfWord& word : page.words) {
      EXPECT_GE(word.xMin, 15 * kMillimetre - 1) << word.text;
      EXPECT_LE(word.xMax, page.width - 15 * kMillimetre + 1) << word.text;
    }
}

struct Sizes {
  double smallest = 1e9, largest = 0;
  std::map<int, int> count;  // by whole points
};

Sizes SizesOf(const std::vector<PdfWord>& words) {
  Sizes s;
  for (const PdfWord& w : words) {
    s.smallest = std::min(s.smallest, w.points());
    s.largest = std::max(s.largest, w.points());
    ++s.count[int(w.points() + 0.5)];
  }
  return s;
}

// The print page of a 40-node problem: its text at 10 points (headings up to 20),
// its 41-column grid cut into bands that fit the page, each band with the row
// labels again in front, and all 1600 cells there.
void CheckPrintPageOfAFortyNodeProblem(const std::vector<PdfPage>& pages) {
  ASSERT_GE(pages.size(), 3u);
  for (const PdfPage& page : pages) {
    EXPECT_NEAR(page.width, 595, 1);  // A4
    EXPECT_NEAR(page.height, 842, 1);
  }
  const std::vector<PdfWord> words = BodyWords(pages);
  const Sizes sizes = SizesOf(words);
  EXPECT_GE(sizes.smallest, 9.9);
  EXPECT_LE(sizes.largest, 20.1);  // the page's title
  int body = 0;
  for (const PdfWord& w : words) body += w.points() >= 9 && w.points() <= 12;
  EXPECT_GT(body, int(words.size()) * 9 / 10) << "nearly every word is body text";
  ExpectInsideTheMargins(pages);

  std::set<std::string> cells;
  int rowLabels = 0;
  for (const PdfWord& w : words) {
    if (w.text.find('.') != std::string::npos && std::isdigit(static_cast<unsigned char>(w.text[0])))
      cells.insert(w.text);
    rowLabels += w.text == "N17";  // a row label: once per band, and once as a column label
  }
  EXPECT_EQ(cells.size(), 1600u);
  EXPECT_GE(rowLabels, 4) << "at least three bands, each with the row labels";
}

class Paper : public ::testing::Test {
 protected:
  Paper() { nodra_test::TestQtApplication(); }
};

TEST_F(Paper, ThePdfOfThePrintPageReadsAtTenPointsAndShowsEveryCell) {
  const std::string html = nodra::PrintPageHtml("Distancia en redes - red.dis", ExportOfLargeProblem(40));
  CheckPrintPageOfAFortyNodeProblem(ReadPdfWords(ui::qt::QtDesktopServices().pdfFromHtml(html, "red.dis")));
}

// The print dialog's printer: high resolution, as the print module makes it.
TEST_F(Paper, APrinterOf1200DotsPerInchPrintsTheSamePage) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("impreso.pdf"));
  {
    QPrinter printer(QPrinter::HighResolution);
    ASSERT_EQ(printer.resolution(), 1200);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    ui::qt::PrintOnPages(nodra::PrintPageHtml("Distancia en redes - red.dis", ExportOfLargeProblem(40)), printer);
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  CheckPrintPageOfAFortyNodeProblem(ReadPdfWords(file.readAll().toStdString()));
}

// A long table breaks across pages with its heading row on top of each.
TEST_F(Paper, ALongTableRepeatsItsHeadingsOnEveryPage) {
  nodra::StepTable table;
  table.rows.push_back({{"Nodo", nodra::CellRole::Heading},
                        {"Desde", nodra::CellRole::Heading},
                        {"Cantidad", nodra::CellRole::Heading}});
  for (int k = 1; k <= 150; ++k)
    table.rows.push_back({{"R" + std::to_string(k), nodra::CellRole::Heading}, {"A"}, {std::to_string(k)}});
  const nodra::StepsDocument document("Etiquetas", {"Paso"}, [table](int) {
    return nodra::Step{"Paso", {nodra::StepBlock::Of(table)}};
  });
  const std::vector<PdfPage> pages = ReadPdfWords(ui::qt::PdfFromHtml(nodra::WriteStepsHtml(document), "Etiquetas"));
  ASSERT_GE(pages.size(), 3u);
  for (std::size_t p = 1; p < pages.size(); ++p) {
    ASSERT_GE(pages[p].words.size(), 3u);
    EXPECT_EQ(pages[p].words[0].text, "Nodo") << "page " << p + 1;
    EXPECT_EQ(pages[p].words[1].text, "Desde") << "page " << p + 1;
  }
  int rows = 0;
  for (const PdfWord& w : BodyWords(pages))
    rows += w.text.size() > 1 && w.text[0] == 'R' && std::isdigit(static_cast<unsigned char>(w.text[1]));
  EXPECT_EQ(rows, 150);
}

// A transportation grid of 40 destinations: every band begins with both columns
// of labels, the supplies and the names of the origins.
TEST_F(Paper, BandsOfATransportationGridKeepBothColumnsOfLabels) {
  std::string text = "Matriz de datos:\r\n\tDemanda";
  for (int j = 1; j <= 40; ++j) text += "\t" + std::to_string(100 + j);
  text += "\r\nOferta\t";
  for (int j = 1; j <= 40; ++j) text += "\tDest " + std::to_string(j);
  text += "\r\n777\tOrig 1";
  for (int j = 1; j <= 40; ++j) text += "\t" + std::to_string(j) + ".5";
  text += "\r\n";
  const std::vector<PdfPage> pages = ReadPdfWords(ui::qt::PdfFromHtml(nodra::PrintPageHtml("t.trp", text), "t.trp"));
  int supplies = 0, names = 0, cells = 0;
  for (const PdfWord& w : BodyWords(pages)) {
    supplies += w.text == "777";
    names += w.text == "Orig";
    cells += w.text.ends_with(".5");
  }
  EXPECT_EQ(cells, 40);
  EXPECT_GE(supplies, 3) << "three bands or more";
  EXPECT_EQ(names, supplies);
  ExpectInsideTheMargins(pages);
}

// The diagram's PDF: a page the size of the picture, its texts of 9 points and more.
TEST_F(Paper, TheDiagramsPdfShowsItsTextsAtNinePointsOrMore) {
  ui::NetworkDiagram d;
  d.title = "Flujo Máximo = 3";
  d.layout = ui::DiagramLayout::Layered;
  for (const char* label : {"A", "B", "C"}) d.nodes.push_back({label, "", ui::NodeRole::Normal, 0});
  d.arcs.push_back({0, 1, "2/2", ui::ArcRole::Solution, 1, true});
  d.arcs.push_back({1, 2, "2/3", ui::ArcRole::Solution, 1, true});
  ui::qt::DiagramScene scene;
  scene.showDiagram(d);
  QByteArray pdf;
  ASSERT_TRUE(ui::qt::DiagramPicture(scene, QStringLiteral("pdf"), pdf).isEmpty());
  const std::vector<PdfPage> pages = ReadPdfWords(pdf.toStdString());
  ASSERT_EQ(pages.size(), 1u);
  std::set<std::string> texts;
  for (const PdfWord& w : pages[0].words) {
    texts.insert(w.text);
    EXPECT_GE(w.points(), 8.9) << w.text;
    EXPECT_LE(w.points(), 16) << w.text;
  }
  for (const char* text : {"A", "B", "C", "2/2", "2/3"}) EXPECT_TRUE(texts.count(text)) << text;
}

}  // namespace
