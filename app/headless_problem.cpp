#include "app/headless_problem.h"

#include <filesystem>

#include "app/problem_files.h"
#include "distance/distance_window.h"
#include "ui/dispatcher.h"
#include "workspace/messages.h"

namespace nodra {

namespace {

bool ShownSince(const ConsoleDesktop& desktop, std::size_t from, const std::string& text) {
  for (std::size_t i = from; i < desktop.messages().size(); ++i)
    if (desktop.messages()[i].text == text) return true;
  return false;
}

}  // namespace

HeadlessProblem OpenAndCalculate(ui::Application& app, ConsoleDesktop& desktop, const std::string& path,
                                 const std::optional<std::string>& origin) {
  desktop.setSubject(std::filesystem::path(path).filename().string());
  ProblemWindow* window = CreateWindowForFile(app, path);
  if (!window) {
    desktop.setSubject("");
    desktop.messageBox(UnknownKindMessage(path), kErrorCaption, ui::MessageButtons::Ok, ui::MessageIcon::None);
    return {HeadlessStatus::UnknownKind, nullptr};
  }
  if (auto* distance = dynamic_cast<DistanceWindow*>(window)) distance->setOriginAnswer(origin.value_or("1"));
  const std::size_t before = desktop.messages().size();
  // Run as the window's own events run: a run-time error shows in the standard
  // error box (here, standard error) and ends the command.
  bool opened = false;
  ui::RaiseEvent([&] { opened = window->openFile(path); });
  if (!opened) {
    const bool unreadable = ShownSince(desktop, before, kUnreadableFileMessage);
    return {unreadable ? HeadlessStatus::Unreadable : HeadlessStatus::Refused, window};
  }
  if (!OpenCalculates(path)) window->calculateButton.click();
  const bool calculated = window->calculatedRevision() && !window->changedSinceCalculate();
  return {calculated ? HeadlessStatus::Calculated : HeadlessStatus::Refused, window};
}

}  // namespace nodra
