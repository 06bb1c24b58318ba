/*
 * Builds the About form in its constructor: a white framed panel with the pictures, a column of
 * captions and an OK button. The controls are members created with their parents before the
 * constructor body runs, so the body only places and dresses them. A click on OK goes through
 * okClicked, which closes the form.
 */
#include "app/about_box.h"

#include "workspace/messages.h"

namespace nodra {

AboutBox::AboutBox() : ui::Form(kAboutBoxName) {
  setCaption("Acerca de ...");
  setClientSize(431, 298);
  borderStyle = ui::BorderStyle::Dialog;

  panel.setBounds(24, 8, 377, 249);
  panel.color = ui::kWhite;
  panel.bevelInner = ui::Bevel::Raised;
  panel.bevelOuter = ui::Bevel::None;
  panel.bevelWidth = 3;
  panel.borderWidth = 5;
  panel.singleBorder = true;

  // Inside the frame (1), the border (5) and the bevel (3).
  programIcon.setBounds(10, 10, 153, 153);
  programIcon.picture = "programa";
  titleImage.setBounds(230, 10, 137, 33);
  titleImage.picture = "titulo";
  titleImage.stretch = true;

  // label is a reference, so the loop below changes the form's own members.
  struct Credit {
    ui::Label& label;
    int top;
    int height;
    const char* text;
    bool bold;
  };
  const Credit credits[] = {
      {productName, 56, 16, "Nodra", true},
      {subject, 76, 32, "Investigación Operativa: problemas de redes", false},
      {version, 112, 16, "Versión 1.0", false},
      {purpose, 136, 48, "Herramienta para aprender a plantear y resolver problemas de redes.", false},
      {problems, 190, 48, "Asignación, transporte, distancia en redes y flujo máximo.", false},
  };
  // The rows do not overlap, and the last ends at 190 + 48 = 238, inside the frame's lower edge at
  // 249 - 9 = 240.
  for (const Credit& c : credits) {
    c.label.setBounds(176, c.top, 190, c.height);
    c.label.setWordWrap(true);
    c.label.setCaption(c.text);
    ui::Font font;
    font.bold = c.bold;
    c.label.setFont(font);
  }

  // Centred under the panel: 183 + 29 and 24 + 188 both give 212.
  okButton.setBounds(183, 266, 58, 27);
  okButton.setCaption("OK");
  okButton.kind = ui::BitBtnKind::Ok;
  okButton.setGlyph("ok");
  ui::Font bold;
  bold.bold = true;
  okButton.setFont(bold);
  okButton.onClick = [this] { okClicked(); };
}

}  // namespace nodra
