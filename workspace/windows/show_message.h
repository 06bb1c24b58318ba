#pragma once
// The message box with which a window reports a failure it detects itself: a
// Spanish text, the caption "Error" (or another), an OK button, no icon.
#include <string>

#include "workspace/messages.h"

namespace nodra {

void ShowMessage(const std::string& text, const std::string& caption = kErrorCaption);

// The application's single About box, shared by every window.
void ShowAboutBox();

}  // namespace nodra
