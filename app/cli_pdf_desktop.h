#pragma once
// The console desktop of a mode that writes a PDF file: the pages are laid out
// as the windows lay them out (ui/qt/paged_document.h), off screen.
#include "app/console_desktop.h"

namespace nodra::cli {

class PdfConsoleDesktop : public ConsoleDesktop {
 public:
  using ConsoleDesktop::ConsoleDesktop;
  // Empty (so the window says it could not) when no painting application runs.
  std::string pdfFromHtml(const std::string& html, const std::string& title) override;
  std::vector<std::string> pdfsFromHtml(const std::vector<PdfRequest>& requests) override;
};

// Whether a path names a PDF file (".pdf", any case).
bool IsPdfPath(const std::string& path);

}  // namespace nodra::cli
