#include "ui/qt/paged_document.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QThread>
#include <memory>

#include "ui/markup_text.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/table_bands.h"

namespace ui::qt {

namespace {

QFont PaperFont(double points) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  return font;
}

}  // namespace

void PrintOnPages(const std::string& html, QPagedPaintDevice& device) {
  device.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 12), QPageLayout::Millimeter));
  QPainter painter(&device);
  if (!painter.isActive()) return;

  // The application's font is sized in screen pixels, which on a device of 1200
  // dots per inch make text of about one point: the paper has a font in points.
  QTextDocument document;
  document.setDefaultFont(PaperFont(kPaperBodyPoints));
  document.setHtml(ToQt(html));
  // Tables are cut to the width inside the document's margins (less a little for
  // the rounding of the measures) before the layout is made, which every cut
  // would make again.
  const double pixel = device.logicalDpiX() / 96.0;
  CutWideTablesIntoBands(document, (device.width() - 2 * document.documentMargin() * pixel) * 0.99, device);
  // Laid out for the device itself: fonts in points come out at their size, and
  // lengths in pixels (cell padding, borders) are scaled from the screen's.
  document.documentLayout()->setPaintDevice(&device);

  // Each page: its part of the document, then its number in the bottom margin.
  const double point = device.logicalDpiY() / 72.0;
  const QSizeF body(device.width(), device.height() - 18 * point);
  document.setPageSize(body);
  const int pages = document.pageCount();
  for (int k = 0; k < pages; ++k) {
    if (k > 0) device.newPage();
    painter.save();
    painter.translate(0, -k * body.height());
    document.drawContents(&painter, QRectF(QPointF(0, k * body.height()), body));
    painter.restore();
    painter.setFont(PaperFont(8));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, body.height(), body.width(), device.height() - body.height()),
                     Qt::AlignRight | Qt::AlignBottom, QStringLiteral("%1 / %2").arg(k + 1).arg(pages));
  }
}

std::string PdfFromHtml(const std::string& html, const std::string& title) {
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&bytes);
    writer.setTitle(ToQt(XmlCharacters(title)));
    writer.setCreator(QStringLiteral("Nodra"));
    PrintOnPages(html, writer);
  }  // the writer ends the file when it goes
  return bytes.data().toStdString();
}

std::vector<std::string> PdfsFromHtml(const std::vector<std::pair<std::string, std::string>>& documents) {
  std::vector<std::string> pdfs(documents.size());
  // A document is laid out wholly within one thread (its fonts, its layout's
  // timers): the first here, each other on a thread started for it.
  std::vector<std::unique_ptr<QThread>> threads;
  for (std::size_t k = 1; k < documents.size(); ++k) {
    threads.emplace_back(
        QThread::create([&pdfs, &documents, k] { pdfs[k] = PdfFromHtml(documents[k].first, documents[k].second); }));
    threads.back()->start();
  }
  if (!documents.empty()) pdfs[0] = PdfFromHtml(documents[0].first, documents[0].second);
  for (const std::unique_ptr<QThread>& thread : threads) thread->wait();
  return pdfs;
}

}  // namespace ui::qt
