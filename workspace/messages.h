#pragma once
// The messages a problem reports of itself (a window shows each in a message box:
// a Spanish text, the caption "Error" or another, an OK button, no icon).
namespace nodra {

inline constexpr const char* kErrorCaption = "Error";
inline constexpr const char* kNoSolutionCaption = "No hay solución";
inline constexpr const char* kInfeasibleMessage = "Este problema es infactible";
inline constexpr const char* kUnreadableFileMessage = "No se pudo leer el archivo";

// The name of the application's single About box, shared by every window.
inline constexpr const char* kAboutBoxName = "AboutBox";

}  // namespace nodra
