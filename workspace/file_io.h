#pragma once
// Files as whole byte strings: problem files and text exports are written in one
// piece and read in one piece, within one command.
//
//   SaveFileAtomically("/home/ana/red.flu", bytes);        // throws RunTimeError
//   std::optional<std::string> b = ReadFileBytes(path, 55899);
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace nodra {

// Creates or replaces the file at `path` with `bytes`. The bytes go to a new file
// in the same folder, are flushed to the disk, and only then take the name, so a
// failure part-way leaves any previous file whole. A replaced file keeps its
// permissions; a link is followed and its target replaced. On failure throws
// RunTimeError with the I/O message of IoErrorMessage.
void SaveFileAtomically(const std::string& path, std::string_view bytes);

// At most `maxBytes` bytes from the start of the file; nullopt when it cannot be
// read (missing, a folder, no permission).
std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes);

// The run-time's message for a failed write: "File access denied", "Disk full",
// "Path not found", "Too many open files", otherwise "I/O error <errno>".
std::string IoErrorMessage(int errnum);

}  // namespace nodra
