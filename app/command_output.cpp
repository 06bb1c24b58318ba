/*
 * Turns a failed write, to a file or to a stream, into one message on the desktop and a false
 * result, so callers need no handler for the std::runtime_error of a save.
 */
#include "app/command_output.h"

#include <stdexcept>

#include "workspace/file_io.h"
#include "workspace/messages.h"

namespace nodra {

bool WriteCommandOutput(const std::string& bytes, const std::optional<std::string>& path, std::ostream& out,
                        ConsoleDesktop& desktop) {
  if (path) {
    try {
      SaveFileAtomically(*path, bytes);
      return true;
    } catch (const std::runtime_error& error) {
      desktop.setSubject("");
      desktop.messageBox("No se pudo escribir " + *path + ": " + CommandLineMessage(error), kErrorCaption,
                         ui::MessageButtons::Ok, ui::MessageIcon::Stop);
      return false;
    }
  }
  // The flush comes before the stream is tested, because buffered bytes may fail only when they
  // are pushed out.
  out.write(bytes.data(), std::streamsize(bytes.size()));
  out.flush();
  if (out) return true;
  desktop.setSubject("");
  desktop.messageBox("No se pudo escribir la salida", kErrorCaption, ui::MessageButtons::Ok, ui::MessageIcon::Stop);
  return false;
}

}  // namespace nodra
