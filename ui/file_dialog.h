#pragma once
// The open and save dialog components of a window: their options live on the
// window; execute() asks the desktop and keeps the chosen name.
#include <string>

#include "ui/component.h"
#include "ui/desktop_services.h"

namespace ui {

class FileDialog : public Component {
 public:
  enum class Kind { Open, Save };
  FileDialog(Container* parent, std::string name, Kind kind) : Component(parent, std::move(name)), kind_(kind) {}

  Kind kind() const { return kind_; }
  FileDialogOptions options;
  const std::string& fileName() const { return fileName_; }

  // True when the user chose a file; false when the dialog was cancelled.
  bool execute();

 private:
  Kind kind_;
  std::string fileName_;
};

}  // namespace ui
