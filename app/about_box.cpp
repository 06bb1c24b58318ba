/*
 * Lays out a dialog once, in its constructor: a white framed panel with pictures and credits, and
 * below it a button that closes the form, all on controls the header has already created with
 * their parents.
 */
#include "app/about_box.h"

#include "workspace/messages.h"

namespace nodra {

TAboutBox::TAboutBox() : ui::Form(kAboutBoxName) {
  setCaption("Acerca de ...");
  setClientSize(431, 298);
  borderStyle = ui::BorderStyle::Dialog;

  Panel1.setBounds(24, 8, 377, 249);
  Panel1.color = ui::kWhite;
  Panel1.bevelInner = ui::Bevel::Raised;
  Panel1.bevelOuter = ui::Bevel::None;
  Panel1.bevelWidth = 3;
  Panel1.borderWidth = 5;
  Panel1.singleBorder = true;

  // Inside the frame (1), the border (5) and the bevel (3).
  ProgramIcon.setBounds(10, 10, 153, 153);
  ProgramIcon.picture = "programa";
  Image1.setBounds(230, 10, 137, 33);
  Image1.picture = "titulo";
  Image1.stretch = true;

  struct Credit {
    ui::Label& label;
    int top;
    int height;
    const char* text;
    bool bold;
  };
  // The rows must not overlap: each top lies past the previous top plus height, as 56 + 16 = 72
  // before 76, and the last row ends at 190 + 48 = 238, inside the panel's 249.
  const Credit credits[] = {
      {ProductName, 56, 16, "Nodra", true},
      {Subject, 76, 32, "Investigación Operativa: problemas de redes", false},
      {Version, 112, 16, "Versión 1.0", false},
      {Purpose, 136, 48, "Herramienta para aprender a plantear y resolver problemas de redes.", false},
      {Problems, 190, 48, "Asignación, transporte, distancia en redes y flujo máximo.", false},
  };
  for (const Credit& c : credits) {
    c.label.setBounds(176, c.top, 190, c.height);
    c.label.setWordWrap(true);
    c.label.setCaption(c.text);
    ui::Font font;
    font.bold = c.bold;
    c.label.setFont(font);
  }

  OKButton.setBounds(183, 266, 58, 27);
  OKButton.setCaption("OK");
  OKButton.kind = ui::BitBtnKind::Ok;
  OKButton.setGlyph("ok");
  ui::Font bold;
  bold.bold = true;
  OKButton.setFont(bold);
  // Capturing this is enough because the button is a member of the form.
  OKButton.onClick = [this] { OKButtonClick(); };
}

}  // namespace nodra
