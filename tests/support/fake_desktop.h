#pragma once
// Scripted desktop services for tests: records every message box, dialog and help
// request, and answers each dialog from a queue (an empty queue answers Cancel).
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ui/desktop_services.h"

namespace ui {

class FakeDesktopServices : public DesktopServices {
 public:
  struct Message {
    std::string text;
    std::string caption;
    MessageButtons buttons;
    MessageIcon icon;
  };
  struct FileDialogCall {
    bool save;
    FileDialogOptions options;
  };
  struct InputCall {
    std::string caption, prompt, value;
  };

  MessageResult messageBox(const std::string& text, const std::string& caption, MessageButtons buttons,
                           MessageIcon icon) override;
  std::optional<std::string> openFileName(const FileDialogOptions& options) override;
  std::optional<std::string> saveFileName(const FileDialogOptions& options) override;
  std::optional<std::string> inputQuery(const std::string& caption, const std::string& prompt,
                                        const std::string& value) override;
  void showHelpTopic(const std::string& helpFile, int context) override;
  void showHelpIndex(const std::string& helpFile) override;
  bool printHtml(const std::string& html, const std::string& title) override;
  std::string pdfFromHtml(const std::string& html, const std::string& title) override;
  void setClipboardText(const std::string& text) override { clipboard = text; }

  // Scripted answers, used in order.
  std::deque<std::optional<std::string>> fileAnswers;   // for open and save dialogs
  std::deque<std::optional<std::string>> inputAnswers;  // for input queries
  std::deque<MessageResult> messageAnswers;             // default: Ok
  bool printAnswer = true;                              // the print dialog accepted

  // What happened.
  std::vector<Message> messages;
  std::vector<FileDialogCall> fileDialogs;
  std::vector<InputCall> inputs;
  std::vector<int> helpTopics;  // contexts asked for
  int helpIndexRequests = 0;
  std::string lastHelpFile;
  std::string clipboard;  // the text last put on the clipboard
  struct Document {
    std::string html, title;
  };
  std::vector<Document> printed;      // documents sent to print (accepted or not)
  std::vector<Document> pdfRequests;  // documents laid out as PDF

  // The texts of the recorded messages, for compact expectations.
  std::vector<std::string> messageTexts() const;
};

}  // namespace ui
