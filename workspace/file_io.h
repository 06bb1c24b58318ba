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
// never leaves a damaged file. Every output of Nodra is written here: problem
// files, text exports, steps, pictures, the command line's outputs.
// - Links are followed as the kernel follows them, and a link another user left in
//   a shared sticky folder is refused (workspace/output_path.h). A link to a file
//   not yet made is followed and the file created.
// - The bytes go to a temporary file in the same folder (".nodra-save-<pid>-<n>.tmp"),
//   are flushed to the disk, and only then take the name; a replaced file keeps its
//   permissions and, where allowed, its group. Temporaries a dead process left in
//   that folder are removed first.
// - A file with more than one hard link, or one whose folder allows no new file, is
//   written in place: its old bytes are kept in memory and written back when the
//   write fails.
// - A write-protected file (no write permission) is refused, not replaced.
// - What is not a regular file (a device, a named pipe) is opened and written as it
//   is, never replaced; a pipe nobody reads and a socket are refused.
// On failure throws RunTimeError; for the system's errors its message is
// RunTimeIoMessage and it carries the errno. The calls go through CurrentFileCalls() (workspace/file_calls.h).
void SaveFileAtomically(const std::string& path, std::string_view bytes);

// At most `maxBytes` bytes from the start of the file; nullopt when it cannot be
// read (missing, a folder, no permission).
std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes);

// The message for a failed write, in Spanish and without the error's number:
// "Acceso denegado al archivo", "Disco lleno", "No se encontró la carpeta"...
std::string IoErrorMessage(int errnum);

// What the standard error box of a window shows for a failed write: the run-time's
// own "File access denied" and "Disk full" for those two errors, IoErrorMessage for
// every other one.
std::string RunTimeIoMessage(int errnum);

// The message of `error` for the command line, which speaks Spanish throughout.
std::string CommandLineMessage(const std::exception& error);
// A message of the windows for the command line: the run-time's and the grid's
// English messages of the error box in Spanish, any other as it is.
std::string CommandLineMessage(const std::string& message);

}  // namespace nodra
