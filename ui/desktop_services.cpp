/*
 * Default services for a desktop that does not override them, with settings held in memory, and
 * the completion of file names.
 */
#include "ui/desktop_services.h"

namespace ui {

std::vector<std::string> DesktopServices::pdfsFromHtml(const std::vector<PdfRequest>& requests) {
  std::vector<std::string> pdfs;
  pdfs.reserve(requests.size());
  for (const PdfRequest& r : requests) pdfs.push_back(pdfFromHtml(r.html, r.title));
  return pdfs;
}

std::string WithDefaultExtension(const std::string& fileName, const std::string& defaultExt) {
  if (defaultExt.empty() || fileName.empty()) return fileName;
  // Only the part after the last slash is searched for a point: "/a.b/plan" with "flu" becomes
  // "/a.b/plan.flu", while "plan." stays as it is.
  std::size_t slash = fileName.find_last_of('/');
  std::size_t base = slash == std::string::npos ? 0 : slash + 1;
  if (fileName.find('.', base) != std::string::npos) return fileName;
  return fileName + "." + defaultExt;
}

void DesktopServices::setClipboardText(const std::string&) {}

std::string DesktopServices::setting(const std::string& key) const {
  auto it = settings_.find(key);
  return it == settings_.end() ? std::string() : it->second;
}

void DesktopServices::setSetting(const std::string& key, const std::string& value) { settings_[key] = value; }

}  // namespace ui
