#pragma once
// The message box with which a window reports a failure it detects itself: a
// Spanish text, the caption "Error" (or another), an OK button, no icon.
#include <string>

namespace nodra {

inline constexpr const char* kErrorCaption = "Error";
inline constexpr const char* kNoSolutionCaption = "No hay solución";
inline constexpr const char* kInfeasibleMessage = "Este problema es infactible";
inline constexpr const char* kUnreadableFileMessage = "No se pudo leer el archivo";

void ShowMessage(const std::string& text, const std::string& caption = kErrorCaption);

// The application's single About box, shared by every window.
void ShowAboutBox();
inline constexpr const char* kAboutBoxName = "AboutBox";

}  // namespace nodra
