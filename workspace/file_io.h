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

// Creates or replaces the file at `path` with `bytes`, so that a failure part-way
// never leaves a damaged file:
// - The bytes go to a temporary file in the same folder (".nodra-save-<pid>-<n>.tmp"),
//   are flushed to the disk, and only then take the name; a replaced file keeps its
//   permissions and, where allowed, its group. Temporaries a dead process left in
//   that folder are removed first.
// - A file with more than one hard link, or one whose folder allows no new file, is
//   written in place: its old bytes are kept in memory and written back when the
//   write fails.
// - A write-protected file (no write permission) is refused, not replaced.
// - A link is followed to its target, which is created when it does not exist.
// On failure throws RunTimeError with the I/O message of IoErrorMessage. The calls
// go through CurrentFileCalls() (workspace/file_calls.h).
void SaveFileAtomically(const std::string& path, std::string_view bytes);

// At most `maxBytes` bytes from the start of the file; nullopt when it cannot be
// read (missing, a folder, no permission).
std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes);

// The run-time's message for a failed write: "File access denied", "Disk full",
// "Path not found", "Too many open files", otherwise "I/O error <errno>".
std::string IoErrorMessage(int errnum);

}  // namespace nodra
