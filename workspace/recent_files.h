#pragma once
// The problem files opened or saved last, of every kind, newest first, kept
// between sessions by the desktop; and the folder the open and save dialogs start
// in, the one last used.
#include <string>
#include <vector>

#include "ui/signal.h"

namespace nodra {

inline constexpr int kRecentFiles = 8;

std::vector<std::string> RecentFiles();
// `path` becomes the newest (once in the list); its folder becomes the last used.
void RememberRecentFile(const std::string& path);
// The folder of the last file opened, saved or exported; empty at first.
std::string LastFolder();
void RememberFolderOf(const std::string& path);

// Raised when the list changes, so that every window's menu follows it.
ui::Signal<>& RecentFilesChanged();

}  // namespace nodra
