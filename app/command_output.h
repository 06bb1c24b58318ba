#pragma once
// Where a command-line mode writes what it made: to the file named by -o (whole,
// or not at all) or to standard output. A failure is told on standard error.
#include <optional>
#include <ostream>
#include <string>

#include "app/console_desktop.h"

namespace nodra {

// False (and the message) when the bytes could not be written.
bool WriteCommandOutput(const std::string& bytes, const std::optional<std::string>& path, std::ostream& out,
                        ConsoleDesktop& desktop);

}  // namespace nodra
