/*
 * Turns HTML into PDF text for modes without windows, but only while the running application is a
 * QGuiApplication; under a plain QCoreApplication the results are empty.
 */
#include "app/cli_pdf_desktop.h"

#include <QGuiApplication>

#include "ui/qt/paged_document.h"
#include "workspace/problem_file_opener.h"

namespace nodra::cli {

std::string PdfConsoleDesktop::pdfFromHtml(const std::string& html, const std::string& title) {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
  return ui::qt::PdfFromHtml(html, title);
}

std::vector<std::string> PdfConsoleDesktop::pdfsFromHtml(const std::vector<PdfRequest>& requests) {
  // One empty string for each request, so the caller can still match results to requests by
  // position.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return std::vector<std::string>(requests.size());
  std::vector<std::pair<std::string, std::string>> documents;
  documents.reserve(requests.size());
  for (const PdfRequest& r : requests) documents.emplace_back(r.html, r.title);
  return ui::qt::PdfsFromHtml(documents);
}

bool IsPdfPath(const std::string& path) { return ExtensionOf(path) == "pdf"; }

}  // namespace nodra::cli
