#pragma once
// The run-time error of the system: an overflow of a stored real, an I/O failure
// while saving or exporting. It ends the running command; the event dispatcher
// shows its message in the standard error box and the window keeps its state.
#include <stdexcept>
#include <string>

namespace nodra {

class RunTimeError : public std::runtime_error {
 public:
  explicit RunTimeError(const std::string& message) : std::runtime_error(message) {}
};

inline constexpr const char* kFloatingPointOverflow = "Floating point overflow";
inline constexpr const char* kInvalidFloatingPointOperation = "Invalid floating point operation";

}  // namespace nodra
