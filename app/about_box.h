#pragma once
// The About box: one instance for the whole application, named "AboutBox", shown
// (not modal) by the About command of every window and hidden by its OK button.
#include "ui/toolkit.h"

namespace nodra {

class TAboutBox : public ui::Form {
 public:
  TAboutBox();

  void OKButtonClick() { close(); }

  ui::Panel Panel1{this, "Panel1"};
  ui::Image ProgramIcon{&Panel1, "ProgramIcon"};
  ui::Image Image1{&Panel1, "Image1"};
  ui::Label ProductName{&Panel1, "ProductName"};
  ui::Label Subject{&Panel1, "Subject"};
  ui::Label Version{&Panel1, "Version"};
  ui::Label Purpose{&Panel1, "Purpose"};
  ui::Label Problems{&Panel1, "Problems"};
  ui::BitBtn OKButton{this, "OKButton"};
};

}  // namespace nodra
