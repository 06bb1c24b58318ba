/*
 * Keeps one process-wide handler for opening problem files and extracts lower-case extensions from
 * paths. Until a handler is set, opening returns false.
 */
#include "workspace/problem_file_opener.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace nodra {

namespace {
ProblemFileOpener& Opener() {
  // Built on first use, so it exists whenever a handler is installed.
  static ProblemFileOpener opener;
  return opener;
}
}  // namespace

void SetProblemFileOpener(ProblemFileOpener opener) { Opener() = std::move(opener); }

bool OpenInWindowOfItsKind(const std::string& path) { return Opener() ? Opener()(path) : false; }

std::string ExtensionOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  // A dot in a directory name does not count: "a.b/c" has no extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = path.substr(dot + 1);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext;
}

}  // namespace nodra
