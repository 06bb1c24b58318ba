#pragma once
// The main window: a launcher with one button per problem (each click opens one
// more problem window), short descriptions of the four problems, the menu, and
// a timer that now and then swaps a button's picture.
#include <random>

#include "ui/toolkit.h"

namespace nodra {

class MainWindow : public ui::Form {
 public:
  MainWindow();

  // Runs when the window is created and every time it becomes the active one.
  void buildComponents();
  void assignmentClicked();
  void transportClicked();
  void distanceClicked();
  void flowClicked();
  void aboutClicked();
  void quitClicked() { close(); }
  void exitButtonClicked() { close(); }
  void helpClicked();
  void animationTimerFired();
  // One step of the animation for the drawn number r in 0..3: r = 0, 2, 3 show or
  // hide the twin lying over the assignment, distance or flow button; r = 1 moves
  // the transport button's picture to the other side of its caption.
  void animate(int r);

  // Components, in tab order.
  ui::SpeedButton assignmentButton{this, "botasign1"};
  ui::SpeedButton assignmentOverlay{this, "botasign2"};
  ui::BitBtn transportButton{this, "botrans"};
  ui::BitBtn distanceButton{this, "botondist"};
  ui::BitBtn distanceOverlay{this, "Botondist2"};
  ui::BitBtn flowButton{this, "botonflu"};
  ui::BitBtn flowOverlay{this, "Botonflu2"};
  ui::Memo assignmentText{this, "Memo2"};
  ui::Memo transportText{this, "Memo1"};
  ui::Memo distanceText{this, "Memo3"};
  ui::Memo flowText{this, "Memo4"};
  ui::BitBtn exitButton{this, "BitBtn1"};
  ui::Timer animationTimer{this, "Timer1"};

  ui::MainMenu mainMenu{this, "MainMenu1"};
  ui::MenuItem fileMenu{mainMenu, "Archivo1", "Ar&chivo"};
  ui::MenuItem sheetItem{fileMenu, "HojaEjercicios1", "&Hoja de ejercicios..."};
  ui::MenuItem assignmentItem{mainMenu, "Asignacin1", "&Asignación"};
  ui::MenuItem transportItem{mainMenu, "Transporte1", "&Transporte"};
  ui::MenuItem distanceItem{mainMenu, "Distancia1", "&Distancia"};
  ui::MenuItem flowItem{mainMenu, "Flujo2", "&Flujo"};
  ui::MenuItem aboutItem{mainMenu, "acercade", "Acerca de..."};
  ui::MenuItem quitItem{mainMenu, "Salir1", "&Salir"};
  ui::MenuItem helpItem{mainMenu, "Ayuda1", "?"};

 private:
  std::mt19937 random_;
};

}  // namespace nodra
