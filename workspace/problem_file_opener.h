#pragma once
// Opening a problem file of any kind in a new window of its kind (its kind from
// the extension: .flu, .asg, .trp, .dis). The application, which knows the four
// windows, installs how; a dropped file or a recent file of another kind goes
// through it.
#include <functional>
#include <string>

namespace nodra {

// Opens `path` as Abrir would, in a new window of its kind; says so in a message
// box when it cannot, and returns whether it did.
using ProblemFileOpener = std::function<bool(const std::string& path)>;

void SetProblemFileOpener(ProblemFileOpener opener);
bool OpenInWindowOfItsKind(const std::string& path);

// The extension of `path` in lower case, without its point ("flu"); empty when none.
std::string ExtensionOf(const std::string& path);

}  // namespace nodra
