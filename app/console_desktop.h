#pragma once
// The desktop services of a run without a display (the command line): a message
// box becomes a line on standard error, prefixed with the file being worked on;
// the open and save dialogs and the one-line query take answers given beforehand
// (none left: Cancel); help and printing do nothing.
//
//   ConsoleDesktop desktop(std::cerr);
//   ui::Application app(desktop);
//   desktop.setSubject("red.flu");
//   desktop.fileAnswers.push_back("/tmp/export.txt");   // for the next dialog
#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "ui/desktop_services.h"

namespace nodra {

class ConsoleDesktop : public ui::DesktopServices {
 public:
  explicit ConsoleDesktop(std::ostream& err) : err_(err) {}

  // The name before every message ("red.flu: No se pudo leer el archivo").
  void setSubject(std::string subject) { subject_ = std::move(subject); }

  ui::MessageResult messageBox(const std::string& text, const std::string& caption, ui::MessageButtons buttons,
                               ui::MessageIcon icon) override;
  std::optional<std::string> openFileName(const ui::FileDialogOptions& options) override;
  std::optional<std::string> saveFileName(const ui::FileDialogOptions& options) override;
  std::optional<std::string> inputQuery(const std::string& caption, const std::string& prompt,
                                        const std::string& value) override;
  void showHelpTopic(const std::string&, int) override {}
  void showHelpIndex(const std::string&) override {}
  bool printHtml(const std::string&, const std::string&) override { return false; }
  std::string pdfFromHtml(const std::string&, const std::string&) override { return {}; }

  std::deque<std::string> fileAnswers;
  std::deque<std::string> inputAnswers;

  // Every message shown so far, in order.
  struct Message {
    std::string text, caption;
    ui::MessageIcon icon;
  };
  const std::vector<Message>& messages() const { return messages_; }

 private:
  std::ostream& err_;
  std::string subject_;
  std::vector<Message> messages_;
};

}  // namespace nodra
