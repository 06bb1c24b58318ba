/*
 * Lays out the start window in four columns, one for each kind of problem, with buttons on top, an
 * explanatory memo below and an exit button along the bottom. The problem buttons and their menu
 * items lead to the same handlers, which create a form of the matching window class through the
 * current application, so that must exist by then. A timer drives the decoration apart from this:
 * a tick draws a number from random_, and animate changes the look of one column's button with it.
 * Both the constructor and the form's activation seed random_.
 */
#include "app/main_window.h"

#include <chrono>

#include "assignment/assignment_window.h"
#include "distance/distance_window.h"
#include "flow/flow_window.h"
#include "transport/transport_window.h"
#include "ui/application.h"
#include "workspace/windows/exercise_sheet_dialog.h"
#include "workspace/windows/show_message.h"

namespace nodra {

namespace {

// Each entry is one line of the memo, broken by hand for a narrow column, and an empty entry is a
// blank line. A longer text needs its own breaks here.
const std::vector<std::string> kAssignmentText = {"",
                                                  "El problema de ",
                                                  "Asignación consiste ",
                                                  "en asignar tareas a ",
                                                  "servidores con un ",
                                                  "costo mínimo o con un ",
                                                  "beneficio máximo.",
                                                  "",
                                                  "Cada servidor ",
                                                  "puede trabajar sólo en ",
                                                  "una tarea y cada tarea ",
                                                  "requiere de un solo ",
                                                  "servidor."};

const std::vector<std::string> kTransportText = {"",
                                                 "En el problema de ",
                                                 "Transporte se tienen m ",
                                                 "orígenes y n destinos. ",
                                                 "Cada origen tiene una ",
                                                 "cantidad de mercadería ",
                                                 "en oferta y cada destino ",
                                                 "tiene en cambio una ",
                                                 "demanda. ",
                                                 "",
                                                 "El problema consiste",
                                                 "en decidir qué cantidades ",
                                                 "se enviarán desde cada ",
                                                 "origen a cada destino de ",
                                                 "modo de minimizar el ",
                                                 "costo global."};

const std::vector<std::string> kDistanceText = {"",
                                                "Dentro de los ",
                                                "algoritmos de distancia ",
                                                "en redes tenemos: ",
                                                "",
                                                " * Ruta más corta de un ",
                                                "origen a un destino;  ",
                                                "",
                                                " * Árbol de mínima ",
                                                "expansión: conecta ",
                                                "todos los nodos por ",
                                                "medio de un árbol;",
                                                "",
                                                " * Viajante de comercio: ",
                                                "cómo recorrer todos los ",
                                                "nodos de modo de ",
                                                "minimizar la distancia ",
                                                "recorrida."};

const std::vector<std::string> kFlowText = {"",
                                            "El problema consiste en ",
                                            "encontrar cuál es el flujo ",
                                            "máximo que puede  ",
                                            "circular por una red ",
                                            "desde el nodo origen ",
                                            "(el primero) al nodo ",
                                            "destino ",
                                            "(el último).",
                                            "",
                                            "Para esto se ingresa en ",
                                            "la matriz de datos la ",
                                            "capacidad de cada arco."};

template <class Window>
void OpenProblemWindow() {
  // The form is reached through a reference that is not kept, so its lifetime is not managed here.
  // A second click asks for another form instead of looking for one already open.
  ui::Application::current().createForm<Window>().show();
}

}  // namespace

MainWindow::MainWindow() : ui::Form("Form1") {
  setCaption("NODRA Investigación Operativa: problemas de redes");
  setBounds(0, 0, 629, 460);
  // The columns start at 0, 155, 310 and 465, and the last one ends at 620; the exit button spans
  // 1 to 621 and ends at height 413. A change to this size must keep room for both.
  setClientSize(621, 414);  // inside the frame and below the menu bar
  helpContext = 50;
  borderStyle = ui::BorderStyle::Single;
  menu = &mainMenu;
  cancelButton = &exitButton;

  ui::Font bold;
  bold.bold = true;
  setFont(bold);

  // Both buttons take the same rectangle, caption and handler, so a click does the same whichever
  // of them is showing. Only the glyph differs, and that is what makes hiding and showing the
  // overlay look like a moving picture.
  assignmentButton.setBounds(0, 32, 155, 41);
  assignmentOverlay.setBounds(0, 32, 155, 41);
  for (ui::SpeedButton* b : {&assignmentButton, &assignmentOverlay}) {
    b->setCaption("&Asignación ");
    b->setHint("Clic");
    b->setFont(bold);
    b->onClick = [this] { assignmentClicked(); };
  }
  assignmentButton.setGlyph("asignacion1");
  assignmentOverlay.setGlyph("asignacion2");

  // One row for each remaining button. The references bind to members of this form, and the
  // handler is a member pointer so that a button and its overlay can name the same one.
  struct Bit {
    ui::BitBtn& button;
    int left;
    const char* caption;
    const char* glyph;
    void (MainWindow::*click)();
  };
  // Transport has a single row because its animation moves the glyph from side to side and needs
  // no second button.
  const Bit bits[] = {{transportButton, 155, "&Transporte", "transporte", &MainWindow::transportClicked},
                      {distanceButton, 310, "&Distancia", "distancia1", &MainWindow::distanceClicked},
                      {distanceOverlay, 310, "&Distancia", "distancia2", &MainWindow::distanceClicked},
                      {flowButton, 465, "&Flujo", "flujo1", &MainWindow::flowClicked},
                      {flowOverlay, 465, "&Flujo", "flujo2", &MainWindow::flowClicked}};
  for (const Bit& b : bits) {
    b.button.setBounds(b.left, 32, 155, 41);
    b.button.setCaption(b.caption);
    b.button.setGlyph(b.glyph);
    b.button.setHint("clic");
    b.button.setFont(bold);
    // The member pointer is copied into the handler, since b and the table are locals that are
    // gone when the constructor returns, long before a click.
    b.button.onClick = [this, click = b.click] { (this->*click)(); };
  }

  struct Description {
    ui::Memo& memo;
    int left;
    int width;
    const std::vector<std::string>& lines;
  };
  const Description descriptions[] = {{assignmentText, 0, 155, kAssignmentText},
                                      {transportText, 155, 158, kTransportText},
                                      {distanceText, 310, 155, kDistanceText},
                                      {flowText, 465, 155, kFlowText}};
  // The memos run from 72 to 377, just under the buttons, which end at 73, and just above the exit
  // button at 380. They are read-only because they only explain the problems.
  for (const Description& d : descriptions) {
    d.memo.setBounds(d.left, 72, d.width, 305);
    d.memo.setReadOnly(true);
    d.memo.setAlignment(ui::Alignment::Center);
    d.memo.setLines(d.lines);
  }

  exitButton.setBounds(1, 380, 620, 33);
  exitButton.setCaption("&Salir");
  exitButton.kind = ui::BitBtnKind::Cancel;
  exitButton.setGlyph("salir");
  exitButton.setFont(bold);
  exitButton.onClick = [this] { exitButtonClicked(); };

  // The timer is enabled from the start, so its handler must be able to run as soon as the
  // constructor is done; random_ is seeded below for that reason.
  animationTimer.interval = 500;
  animationTimer.enabled = true;
  animationTimer.onTimer = [this] { animationTimerFired(); };

  // The menu items call the handlers of the buttons, so a change to how a problem window opens
  // reaches both ways in.
  assignmentItem.onClick = [this] { assignmentClicked(); };
  transportItem.onClick = [this] { transportClicked(); };
  distanceItem.onClick = [this] { distanceClicked(); };
  flowItem.onClick = [this] { flowClicked(); };
  aboutItem.onClick = [this] { aboutClicked(); };
  sheetItem.hint = "Una hoja de problemas al azar para una clase, con sus soluciones";
  sheetItem.onClick = [] { OpenExerciseSheetDialog(nullptr); };
  quitItem.shortcut = "Ctrl+Q";  // as Terminar Nodra in the problem windows
  quitItem.onClick = [this] { quitClicked(); };
  helpItem.onClick = [this] { helpClicked(); };

  // Activation seeds the generator again each time it is raised. The direct call covers the time
  // before the first activation.
  onActivate = [this] { buildComponents(); };
  buildComponents();
}

void MainWindow::buildComponents() {
  // The design is never rescaled to the screen, so only the seed matters here.
  random_.seed(static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void MainWindow::assignmentClicked() { OpenProblemWindow<AssignmentWindow>(); }

void MainWindow::transportClicked() { OpenProblemWindow<TransportWindow>(); }

void MainWindow::distanceClicked() { OpenProblemWindow<DistanceWindow>(); }

void MainWindow::flowClicked() { OpenProblemWindow<FlowWindow>(); }

void MainWindow::aboutClicked() { ShowAboutBox(); }

// The help file is read at the moment of the click, so a name given to the application after this
// window was built is still used.
void MainWindow::helpClicked() {
  ui::Application& app = ui::Application::current();
  app.desktop().showHelpIndex(app.helpFile);
}

// Both bounds are included, so 0, 1, 2 and 3 are equally likely and a given button changes on
// about one tick in four.
void MainWindow::animationTimerFired() { animate(std::uniform_int_distribution<int>(0, 3)(random_)); }

// Takes the number as a parameter, apart from the random draw, so a given change can be asked for
// directly. For example, r = 2 with the distance overlay visible hides it and leaves distancia1
// showing; the next 2 brings distancia2 back. A number outside 0 to 3 changes nothing.
void MainWindow::animate(int r) {
  switch (r) {
    case 0: assignmentOverlay.setVisible(!assignmentOverlay.visible()); break;
    case 1:
      // The present layout is the only state: Left becomes Right, and anything else becomes Left.
      transportButton.setLayout(transportButton.layout() == ui::GlyphLayout::Left ? ui::GlyphLayout::Right
                                                                                  : ui::GlyphLayout::Left);
      break;
    case 2: distanceOverlay.setVisible(!distanceOverlay.visible()); break;
    case 3: flowOverlay.setVisible(!flowOverlay.visible()); break;
    default: break;
  }
}

}  // namespace nodra
