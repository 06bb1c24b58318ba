#pragma once
// What the program needs of a real desktop: message boxes, the open and save
// dialogs, the one-line input query and the help viewer. The Qt backend provides
// them on screen; a scripted fake answers them in tests (tests/support/fake_desktop.h).
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ui {

enum class MessageIcon { None, Information, Warning, Stop, Question };
// SaveDiscardCancel is the question before changes are lost: Guardar, No guardar,
// Cancelar; it answers Save, Discard or Cancel.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, SaveDiscardCancel };
enum class MessageResult { Ok, Cancel, Yes, No, Save, Discard };

struct FileDialogOptions {
  std::string title;
  // Description and pattern pairs separated by "|": "Flujos|*.flu|Todos los archivos|*.*".
  std::string filter;
  // Added to a chosen name that has no extension ("flu", without the point).
  std::string defaultExt;
  bool overwritePrompt = false;
  std::string fileName;  // initial name
  std::string folder;    // where the dialog starts when the name has no folder of its own
};

class DesktopServices {
 public:
  virtual ~DesktopServices() = default;

  virtual MessageResult messageBox(const std::string& text, const std::string& caption, MessageButtons buttons,
                                   MessageIcon icon) = 0;
  // The chosen file name, or nothing when the user cancels.
  virtual std::optional<std::string> openFileName(const FileDialogOptions& options) = 0;
  virtual std::optional<std::string> saveFileName(const FileDialogOptions& options) = 0;
  // The text the user accepted, or nothing when the user cancels.
  virtual std::optional<std::string> inputQuery(const std::string& caption, const std::string& prompt,
                                                const std::string& value) = 0;
  virtual void showHelpTopic(const std::string& helpFile, int context) = 0;
  virtual void showHelpIndex(const std::string& helpFile) = 0;

  // Printing of a rich-text (HTML) document titled `title`: the print dialog,
  // then the pages; false when the user cancelled or nothing could print.
  virtual bool printHtml(const std::string& html, const std::string& title) = 0;
  // The same document laid out as the pages of a PDF file (its bytes); empty
  // when this desktop cannot lay out pages.
  virtual std::string pdfFromHtml(const std::string& html, const std::string& title) = 0;
  // Several documents laid out at once, each as pdfFromHtml() lays it out; a
  // desktop may lay them out side by side. This default does one after the other.
  struct PdfRequest {
    std::string html;
    std::string title;
  };
  virtual std::vector<std::string> pdfsFromHtml(const std::vector<PdfRequest>& requests);

  // Puts `text` on the clipboard; a desktop without one keeps nothing.
  virtual void setClipboardText(const std::string& text);

  // Small values kept between sessions (the files opened last, the folder last
  // used). These defaults keep them for this run only; a desktop keeps them.
  virtual std::string setting(const std::string& key) const;
  virtual void setSetting(const std::string& key, const std::string& value);

 private:
  std::map<std::string, std::string> settings_;
};

// Adds the default extension to a file name whose last path component has none.
std::string WithDefaultExtension(const std::string& fileName, const std::string& defaultExt);

}  // namespace ui
