/*
 * Keeps the recent list and the last folder as two text settings of the desktop, read afresh on
 * each call, so no copy lives here. Remembering a file stores the list, then its folder, and
 * raises the signal last, so a listener that reads either gets the new value. With no application,
 * reads come back empty and writes do nothing.
 */
#include "workspace/recent_files.h"

#include <algorithm>
#include <filesystem>

#include "ui/application.h"

namespace nodra {

namespace {

constexpr const char* kListKey = "archivos_recientes";
constexpr const char* kFolderKey = "carpeta";

ui::DesktopServices* Desktop() { return ui::Application::exists() ? &ui::Application::current().desktop() : nullptr; }

// The list is kept as one value, a name a line: names of files hold no line ends.
std::vector<std::string> Split(const std::string& text) {
  // Empty lines are skipped and the last name needs no line end: "a\n\nb" gives "a" and "b".
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::vector<std::string> RecentFiles() {
  ui::DesktopServices* desktop = Desktop();
  if (!desktop) return {};
  std::vector<std::string> files = Split(desktop->setting(kListKey));
  if (files.size() > std::size_t(kRecentFiles)) files.resize(std::size_t(kRecentFiles));
  return files;
}

void RememberRecentFile(const std::string& path) {
  ui::DesktopServices* desktop = Desktop();
  // A name with a line end would read back as two entries.
  if (!desktop || path.empty() || path.find('\n') != std::string::npos) return;
  std::error_code error;
  // Made absolute and normalized as text, so "a/../b" and "b" are one entry; links are not
  // resolved.
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  const std::string name = error ? path : absolute.lexically_normal().string();
  std::vector<std::string> files = RecentFiles();
  // Erasing first moves a known file to the front instead of listing it twice.
  files.erase(std::remove(files.begin(), files.end(), name), files.end());
  files.insert(files.begin(), name);
  if (files.size() > std::size_t(kRecentFiles)) files.resize(std::size_t(kRecentFiles));
  std::string joined;
  for (const std::string& f : files) joined += f + "\n";
  desktop->setSetting(kListKey, joined);
  RememberFolderOf(name);
  RecentFilesChanged().emit();
}

std::string LastFolder() {
  ui::DesktopServices* desktop = Desktop();
  return desktop ? desktop->setting(kFolderKey) : std::string();
}

void RememberFolderOf(const std::string& path) {
  ui::DesktopServices* desktop = Desktop();
  if (!desktop || path.empty()) return;
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::absolute(path, error).parent_path();
  if (!error && !folder.empty()) desktop->setSetting(kFolderKey, folder.string());
}

ui::Signal<>& RecentFilesChanged() {
  static ui::Signal<> signal;
  return signal;
}

}  // namespace nodra
