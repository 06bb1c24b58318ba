#pragma once
// The About box: one instance for the whole application, named "AboutBox", shown
// (not modal) by the About command of every window and hidden by its OK button.
#include "ui/toolkit.h"

namespace nodra {

class AboutBox : public ui::Form {
 public:
  AboutBox();

  void okClicked() { close(); }

  ui::Panel panel{this, "Panel1"};
  ui::Image programIcon{&panel, "ProgramIcon"};
  ui::Image titleImage{&panel, "Image1"};
  ui::Label productName{&panel, "ProductName"};
  ui::Label subject{&panel, "Subject"};
  ui::Label version{&panel, "Version"};
  ui::Label purpose{&panel, "Purpose"};
  ui::Label problems{&panel, "Problems"};
  ui::BitBtn okButton{this, "OKButton"};
};

}  // namespace nodra
