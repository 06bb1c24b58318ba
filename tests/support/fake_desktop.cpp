/*
 * Plays the user for code that opens dialogs. A call is first recorded in a public list, then a
 * dialog takes the answer at the front of its queue, which is used up. Open and save dialogs share
 * one queue, so a test must fill it in the order they will come. With an empty queue a message box
 * gives Ok, while file and input dialogs give no value. Printing answers from a flag that stays as
 * set.
 */
#include "support/fake_desktop.h"

namespace ui {

namespace {
// A queued nullopt also cancels, and lets a later answer follow: with {nullopt, "a"} the first
// dialog is cancelled and the second gets "a".
template <class T>
std::optional<std::string> Next(std::deque<T>& queue) {
  if (queue.empty()) return std::nullopt;
  auto answer = queue.front();
  queue.pop_front();
  return answer;
}
}  // namespace

MessageResult FakeDesktopServices::messageBox(const std::string& text, const std::string& caption,
                                              MessageButtons buttons, MessageIcon icon) {
  messages.push_back({text, caption, buttons, icon});
  if (messageAnswers.empty()) return MessageResult::Ok;
  MessageResult r = messageAnswers.front();
  messageAnswers.pop_front();
  return r;
}

std::optional<std::string> FakeDesktopServices::openFileName(const FileDialogOptions& options) {
  fileDialogs.push_back({false, options});
  auto answer = Next(fileAnswers);
  // Only a given name gets the default extension; a cancelled dialog stays without a value.
  if (answer) *answer = WithDefaultExtension(*answer, options.defaultExt);
  return answer;
}

std::optional<std::string> FakeDesktopServices::saveFileName(const FileDialogOptions& options) {
  fileDialogs.push_back({true, options});
  auto answer = Next(fileAnswers);
  if (answer) *answer = WithDefaultExtension(*answer, options.defaultExt);
  return answer;
}

std::optional<std::string> FakeDesktopServices::inputQuery(const std::string& caption, const std::string& prompt,
                                                           const std::string& value) {
  inputs.push_back({caption, prompt, value});
  return Next(inputAnswers);
}

void FakeDesktopServices::showHelpTopic(const std::string& helpFile, int context) {
  lastHelpFile = helpFile;
  helpTopics.push_back(context);
}

void FakeDesktopServices::showHelpIndex(const std::string& helpFile) {
  lastHelpFile = helpFile;
  ++helpIndexRequests;
}

bool FakeDesktopServices::printHtml(const std::string& html, const std::string& title) {
  printed.push_back({html, title});
  // The document is recorded even when the answer is false.
  return printAnswer;
}

// A stand-in for the pages: the PDF header and the document, so that a test can
// see which document was written.
std::string FakeDesktopServices::pdfFromHtml(const std::string& html, const std::string& title) {
  pdfRequests.push_back({html, title});
  return "%PDF-1.4\n" + html;
}

std::vector<std::string> FakeDesktopServices::messageTexts() const {
  std::vector<std::string> out;
  for (const auto& m : messages) out.push_back(m.text);
  return out;
}

}  // namespace ui
