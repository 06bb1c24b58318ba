#include "app/console_desktop.h"

#include "app/terminal_text.h"
#include "workspace/file_io.h"

namespace nodra {

namespace {

std::optional<std::string> Next(std::deque<std::string>& answers) {
  if (answers.empty()) return std::nullopt;
  std::string answer = std::move(answers.front());
  answers.pop_front();
  return answer;
}

}  // namespace

ui::MessageResult ConsoleDesktop::messageBox(const std::string& text, const std::string& caption,
                                             ui::MessageButtons buttons, ui::MessageIcon icon) {
  messages_.push_back({text, caption, icon});
  err_ << TerminalText((subject_.empty() ? "" : subject_ + ": ") + CommandLineMessage(text), TextEncoding::Utf8)
       << '\n';
  err_.flush();
  // Nobody is there to answer: a question takes its first answer, as a user who
  // goes on would, except the one about saving changes, which nobody made.
  switch (buttons) {
    case ui::MessageButtons::Ok:
    case ui::MessageButtons::OkCancel: return ui::MessageResult::Ok;
    case ui::MessageButtons::YesNo:
    case ui::MessageButtons::YesNoCancel: return ui::MessageResult::Yes;
    default: return ui::MessageResult::Cancel;
  }
}

std::optional<std::string> ConsoleDesktop::openFileName(const ui::FileDialogOptions&) { return Next(fileAnswers); }

std::optional<std::string> ConsoleDesktop::saveFileName(const ui::FileDialogOptions&) { return Next(fileAnswers); }

std::optional<std::string> ConsoleDesktop::inputQuery(const std::string&, const std::string&, const std::string&) {
  return Next(inputAnswers);
}

}  // namespace nodra
