#include "app/cli_pdf_desktop.h"

#include <QGuiApplication>

#include "ui/qt/paged_document.h"
#include "workspace/problem_file_opener.h"

namespace nodra::cli {

std::string PdfConsoleDesktop::pdfFromHtml(const std::string& html, const std::string& title) {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
  return ui::qt::PdfFromHtml(html, title);
}

bool IsPdfPath(const std::string& path) { return ExtensionOf(path) == "pdf"; }

}  // namespace nodra::cli
