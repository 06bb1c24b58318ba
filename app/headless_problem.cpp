/*
 * Picks the kind of problem from the path, has it create the document, then opens and calculates
 * it inside one event whose outcome is read back through the status.
 */
#include "app/headless_problem.h"

#include <filesystem>

#include "app/problem_files.h"
#include "app/problem_kinds.h"
#include "ui/dispatcher.h"
#include "workspace/messages.h"

namespace nodra {

namespace {

void Show(ConsoleDesktop& desktop, const CalculateRun& run) {
  for (const ShownMessage& m : run.messages)
    desktop.messageBox(m.text, m.caption, ui::MessageButtons::Ok, ui::MessageIcon::None);
}

}  // namespace

HeadlessProblem OpenAndCalculate(ConsoleDesktop& desktop, const std::string& path,
                                 const std::optional<std::string>& origin) {
  desktop.setSubject(std::filesystem::path(path).filename().string());
  const ProblemKind* kind = KindOfFile(path);
  if (!kind) {
    desktop.setSubject("");
    desktop.messageBox(UnknownKindMessage(path), kErrorCaption, ui::MessageButtons::Ok, ui::MessageIcon::None);
    return {HeadlessStatus::UnknownKind, nullptr};
  }
  // Refused stands until the event below changes it, so a run-time error that cuts the event short
  // leaves the right status with no extra code.
  HeadlessProblem problem{HeadlessStatus::Refused, kind->createDocument()};
  ProblemDocument& document = *problem.document;
  // Run as a window's own events run: a run-time error shows in the standard error
  // box (here, standard error) and ends the command.
  ui::RaiseEvent([&] {
    CalculateRun run;
    if (!document.open(path, &run)) {
      desktop.messageBox(kUnreadableFileMessage, kErrorCaption, ui::MessageButtons::Ok, ui::MessageIcon::None);
      problem.status = HeadlessStatus::Unreadable;
      return;
    }
    Show(desktop, run);
    // A kind that calculates on open has already filled run; for the others this result replaces
    // the one from opening, whose messages are out by then.
    if (!kind->calculatesOnOpen) {
      run = document.calculate({origin});
      Show(desktop, run);
    }
    if (run.calculated) problem.status = HeadlessStatus::Calculated;
  });
  return problem;
}

}  // namespace nodra
