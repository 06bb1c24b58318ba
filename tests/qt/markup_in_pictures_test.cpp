// Labels that look like markup or hold control characters, in the exported
// drawing: the SVG always parses, its title and texts are the labels as text,
// and the PDF's title holds no control character.
#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <string>

#include "tests/qt/qt_test_support.h"
#include "ui/qt/diagram_export.h"
#include "ui/qt/diagram_scene.h"

namespace {

using ui::DiagramLayout;
using ui::DiagramNode;
using ui::NetworkDiagram;
using ui::NodeRole;

const char* const kLabels[] = {"<script>1</script>", "A&B", "\"q'", "E\x1b[31mF", "G\x01H\x7f"};

NetworkDiagram Hostile() {
  NetworkDiagram d;
  d.title = "Rutas más cortas desde <script>1</script> & A&B \x1b\x0c";
  d.layout = DiagramLayout::Free;
  for (const char* label : kLabels) d.nodes.push_back({label, "d = 1 & <2>", NodeRole::Normal, 0});
  for (int k = 1; k < 5; ++k) d.arcs.push_back({0, k, "</text>&\x02", ui::ArcRole::Normal, 0, false});
  return d;
}

TEST(MarkupInPictures, SvgOfHostileLabelsParsesAndHoldsThemAsText) {
  nodra_test::TestQtApplication();
  ui::qt::DiagramScene scene;
  scene.showDiagram(Hostile());
  QByteArray svg, pdf;
  ASSERT_EQ(ui::qt::DiagramPicture(scene, QStringLiteral("svg"), svg), QString());
  ASSERT_EQ(ui::qt::DiagramPicture(scene, QStringLiteral("pdf"), pdf), QString());

  QXmlStreamReader xml(svg);
  QString title;
  QStringList texts, elements;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    elements << xml.name().toString();
    if (xml.name() == QLatin1String("title"))
      title = xml.readElementText();
    else if (xml.name() == QLatin1String("text"))
      texts << xml.readElementText();
  }
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
  EXPECT_FALSE(elements.contains(QStringLiteral("script")));
  EXPECT_EQ(title, QString::fromUtf8("Rutas más cortas desde <script>1</script> & A&B \uFFFD\uFFFD"));
  // Each label is in some text (a long one in the legend that names its short form);
  // a control character is U+FFFD.
  const QString all = texts.join(QLatin1Char('|'));
  for (const QString& label : {QStringLiteral("<script>1</script>"), QStringLiteral("A&B"), QStringLiteral("\"q'"),
                               QString::fromUtf8("E\uFFFD[31mF"), QString::fromUtf8("G\uFFFDH")})
    EXPECT_TRUE(all.contains(label)) << label.toStdString() << "\n" << all.toStdString();
  EXPECT_TRUE(all.contains(QString::fromUtf8("</text>&\uFFFD")));

  // The PDF's title is UTF-16 text: no control character in it.
  const qsizetype at = pdf.indexOf("/Title");
  ASSERT_GE(at, 0);
  const QByteArray info = pdf.mid(at, pdf.indexOf('\n', at) - at);
  EXPECT_FALSE(info.contains(QByteArray("\x00\x1b", 2))) << info.toHex().toStdString();
  EXPECT_FALSE(info.contains(QByteArray("\x00\x0c", 2)));
}

}  // namespace
