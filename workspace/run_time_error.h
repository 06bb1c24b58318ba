#pragma once
// The run-time error of the system: an overflow of a stored real, an I/O failure
// while saving or exporting. It ends the running command; the event dispatcher
// shows its message in the standard error box and the window keeps its state.
#include <stdexcept>
#include <string>

namespace nodra {

class RunTimeError : public std::runtime_error {
 public:
  // `systemError`: the errno of a failed system call, 0 for any other error.
  explicit RunTimeError(const std::string& message, int systemError = 0)
      : std::runtime_error(message), systemError_(systemError) {}
  int systemError() const { return systemError_; }

 private:
  int systemError_ = 0;
};

inline constexpr const char* kFloatingPointOverflow = "Floating point overflow";
inline constexpr const char* kInvalidFloatingPointOperation = "Invalid floating point operation";

}  // namespace nodra
