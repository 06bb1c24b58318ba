#pragma once
// The main window: a launcher with one button per problem (each click opens one
// more problem window), short descriptions of the four problems, the menu, and
// a timer that now and then swaps a button's picture.
#include <random>

#include "ui/toolkit.h"

namespace nodra {

class TForm1 : public ui::Form {
 public:
  TForm1();

  // Runs when the window is created and every time it becomes the active one.
  void FormCreate();
  void botasign1Click();
  void botransClick();
  void botondistClick();
  void botonfluClick();
  void acercadeClick();
  void Salir1Click() { close(); }
  void BitBtn1Click() { close(); }
  void Ayuda1Click();
  void Timer1Timer();
  // One step of the animation for the drawn number r in 0..3: r = 0, 2, 3 show or
  // hide the twin lying over the assignment, distance or flow button; r = 1 moves
  // the transport button's picture to the other side of its caption.
  void animate(int r);

  // Components, in tab order.
  ui::SpeedButton botasign1{this, "botasign1"};
  ui::SpeedButton botasign2{this, "botasign2"};
  ui::BitBtn botrans{this, "botrans"};
  ui::BitBtn botondist{this, "botondist"};
  ui::BitBtn Botondist2{this, "Botondist2"};
  ui::BitBtn botonflu{this, "botonflu"};
  ui::BitBtn Botonflu2{this, "Botonflu2"};
  ui::Memo Memo2{this, "Memo2"};
  ui::Memo Memo1{this, "Memo1"};
  ui::Memo Memo3{this, "Memo3"};
  ui::Memo Memo4{this, "Memo4"};
  ui::BitBtn BitBtn1{this, "BitBtn1"};
  ui::Timer Timer1{this, "Timer1"};

  ui::MainMenu MainMenu1{this, "MainMenu1"};
  ui::MenuItem Asignacin1{MainMenu1, "Asignacin1", "&Asignación"};
  ui::MenuItem Transporte1{MainMenu1, "Transporte1", "&Transporte"};
  ui::MenuItem Distancia1{MainMenu1, "Distancia1", "&Distancia"};
  ui::MenuItem Flujo2{MainMenu1, "Flujo2", "&Flujo"};
  ui::MenuItem acercade{MainMenu1, "acercade", "Acerca de..."};
  ui::MenuItem Salir1{MainMenu1, "Salir1", "&Salir"};
  ui::MenuItem Ayuda1{MainMenu1, "Ayuda1", "?"};

 private:
  std::mt19937 random_;
};

}  // namespace nodra
