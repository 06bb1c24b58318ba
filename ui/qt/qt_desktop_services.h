#pragma once
// The desktop services on a real desktop: Qt's message boxes, its own (not the
// platform's) file dialogs, so that they speak Spanish with Qt's translations,
// the one-line input dialog and Nodra's help viewer.
#include <functional>
#include <memory>

#include "ui/desktop_services.h"

class QWidget;

namespace ui::qt {

class HelpViewer;

class QtDesktopServices : public DesktopServices {
 public:
  QtDesktopServices();
  ~QtDesktopServices() override;

  MessageResult messageBox(const std::string& text, const std::string& caption, MessageButtons buttons,
                           MessageIcon icon) override;
  std::optional<std::string> openFileName(const FileDialogOptions& options) override;
  std::optional<std::string> saveFileName(const FileDialogOptions& options) override;
  std::optional<std::string> inputQuery(const std::string& caption, const std::string& prompt,
                                        const std::string& value) override;
  void showHelpTopic(const std::string& helpFile, int context) override;
  void showHelpIndex(const std::string& helpFile) override;
  // Kept with QSettings, in the user's configuration folder.
  std::string setting(const std::string& key) const override;
  void setSetting(const std::string& key, const std::string& value) override;
  bool printHtml(const std::string& html, const std::string& title) override;
  std::string pdfFromHtml(const std::string& html, const std::string& title) override;
  std::vector<std::string> pdfsFromHtml(const std::vector<PdfRequest>& requests) override;
  void setClipboardText(const std::string& text) override;

  // Where a dialog goes when no window is active: over the window `window` names
  // (the binding gives the window last active).
  static void setWindowOfCommand(std::function<QWidget*()> window);

  // The viewer, once help was asked for (for tests and screenshots).
  HelpViewer* helpViewer() const { return help_.get(); }

 private:
  std::optional<std::string> fileName(const FileDialogOptions& options, bool save);
  HelpViewer& viewer();

  std::unique_ptr<HelpViewer> help_;
};

}  // namespace ui::qt
