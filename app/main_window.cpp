/*
 * Lays out the launcher: four columns, each with a problem's button above its description, an exit
 * button across the bottom and a menu that repeats the commands. The four problem commands run the
 * same handler from the button and from the menu, and those handlers go through OpenProblemWindow,
 * which makes a new form at every call. The constructor connects everything and seeds the
 * generator; from then on the timer draws a number from it and animate changes one button.
 */
#include "app/main_window.h"

#include <chrono>

#include "assignment/assignment_window.h"
#include "distance/distance_window.h"
#include "flow/flow_window.h"
#include "transport/transport_window.h"
#include "ui/application.h"
#include "workspace/messages.h"

namespace nodra {

namespace {

// The descriptions are broken into short lines by hand because their columns are only about 155
// wide.
const std::vector<std::string> kAssignmentText = {
    "", "El problema de ", "Asignación consiste ", "en asignar tareas a ", "servidores con un ",
    "costo mínimo o con un ", "beneficio máximo.", "", "Cada servidor ", "puede trabajar sólo en ",
    "una tarea y cada tarea ", "requiere de un solo ", "servidor."};

const std::vector<std::string> kTransportText = {
    "", "En el problema de ", "Transporte se tienen m ", "orígenes y n destinos. ", "Cada origen tiene una ",
    "cantidad de mercadería ", "en oferta y cada destino ", "tiene en cambio una ", "demanda. ", "",
    "El problema consiste", "en decidir qué cantidades ", "se enviarán desde cada ", "origen a cada destino de ",
    "modo de minimizar el ", "costo global."};

const std::vector<std::string> kDistanceText = {
    "", "Dentro de los ", "algoritmos de distancia ", "en redes tenemos: ", "", " * Ruta más corta de un ",
    "origen a un destino;  ", "", " * Árbol de mínima ", "expansión: conecta ", "todos los nodos por ",
    "medio de un árbol;", "", " * Viajante de comercio: ", "cómo recorrer todos los ", "nodos de modo de ",
    "minimizar la distancia ", "recorrida."};

const std::vector<std::string> kFlowText = {
    "", "El problema consiste en ", "encontrar cuál es el flujo ", "máximo que puede  ", "circular por una red ",
    "desde el nodo origen ", "(el primero) al nodo ", "destino ", "(el último).", "", "Para esto se ingresa en ",
    "la matriz de datos la ", "capacidad de cada arco."};

// Creates one more window of the given class and shows it. The reference is not kept, so an
// earlier window of the same kind is neither reused nor brought forward. An Application must
// already exist, since current() is asked for it.
template <class Window>
void OpenProblemWindow() {
  ui::Application::current().createForm<Window>().show();
}

}  // namespace

TForm1::TForm1() : ui::Form("Form1") {
  setCaption("NODRA Investigación Operativa: problemas de redes");
  setBounds(0, 0, 629, 460);
  setClientSize(621, 414);  // inside the frame and below the menu bar
  helpContext = 50;
  borderStyle = ui::BorderStyle::Single;
  menu = &MainMenu1;
  cancelButton = &BitBtn1;

  ui::Font bold;
  bold.bold = true;
  setFont(bold);

  // The twins share place, caption and handler, so a click does the same whichever of them is
  // visible; only the glyph differs.
  botasign1.setBounds(0, 32, 155, 41);
  botasign2.setBounds(0, 32, 155, 41);
  for (ui::SpeedButton* b : {&botasign1, &botasign2}) {
    b->setCaption("&Asignación ");
    b->setHint("Clic");
    b->setFont(bold);
    b->onClick = [this] { botasign1Click(); };
  }
  botasign1.setGlyph("asignacion1");
  botasign2.setGlyph("asignacion2");

  struct Bit {
    ui::BitBtn& button;
    int left;
    const char* caption;
    const char* glyph;
    void (TForm1::*click)();
  };
  // The left edges advance by the button width: 0 for the assignment pair above, then 155, 310 and
  // 465, which ends at 620 of the 621 client width. Rows with the same left edge are twins, and
  // the later one is the one that animate hides and shows.
  const Bit bits[] = {{botrans, 155, "&Transporte", "transporte", &TForm1::botransClick},
                      {botondist, 310, "&Distancia", "distancia1", &TForm1::botondistClick},
                      {Botondist2, 310, "&Distancia", "distancia2", &TForm1::botondistClick},
                      {botonflu, 465, "&Flujo", "flujo1", &TForm1::botonfluClick},
                      {Botonflu2, 465, "&Flujo", "flujo2", &TForm1::botonfluClick}};
  for (const Bit& b : bits) {
    b.button.setBounds(b.left, 32, 155, 41);
    b.button.setCaption(b.caption);
    b.button.setGlyph(b.glyph);
    b.button.setHint("clic");
    b.button.setFont(bold);
    // The member pointer is copied into the lambda because bits and b are gone when the
    // constructor ends, while clicks come later. Capturing b by reference would dangle.
    b.button.onClick = [this, click = b.click] { (this->*click)(); };
  }

  struct Description {
    ui::Memo& memo;
    int left;
    int width;
    const std::vector<std::string>& lines;
  };
  // The memo names do not follow the columns: Memo2 stands in the first and Memo1 in the second.
  // The left edge and the text in the same row decide what is shown where.
  const Description descriptions[] = {{Memo2, 0, 155, kAssignmentText},
                                      {Memo1, 155, 158, kTransportText},
                                      {Memo3, 310, 155, kDistanceText},
                                      {Memo4, 465, 155, kFlowText}};
  for (const Description& d : descriptions) {
    d.memo.setBounds(d.left, 72, d.width, 305);
    d.memo.setReadOnly(true);
    d.memo.setAlignment(ui::Alignment::Center);
    d.memo.setLines(d.lines);
  }

  // The button starts at 380, below the memos that end at 72 + 305 = 377, and ends at 413, inside
  // the client height of 414.
  BitBtn1.setBounds(1, 380, 620, 33);
  BitBtn1.setCaption("&Salir");
  BitBtn1.kind = ui::BitBtnKind::Cancel;
  BitBtn1.setGlyph("salir");
  BitBtn1.setFont(bold);
  BitBtn1.onClick = [this] { BitBtn1Click(); };

  Timer1.interval = 500;
  Timer1.enabled = true;
  Timer1.onTimer = [this] { Timer1Timer(); };

  Asignacin1.onClick = [this] { botasign1Click(); };
  Transporte1.onClick = [this] { botransClick(); };
  Distancia1.onClick = [this] { botondistClick(); };
  Flujo2.onClick = [this] { botonfluClick(); };
  acercade.onClick = [this] { acercadeClick(); };
  Salir1.onClick = [this] { Salir1Click(); };
  Ayuda1.onClick = [this] { Ayuda1Click(); };

  onActivate = [this] { FormCreate(); };
  // The direct call seeds the generator here, so the first timer tick does not depend on an
  // activation having come before it.
  FormCreate();
}

// Reseeds from the clock at every call, so each activation begins a new sequence of pictures.
void TForm1::FormCreate() {
  // The design is never rescaled to the screen, so only the seed matters here.
  random_.seed(static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
}

void TForm1::botasign1Click() { OpenProblemWindow<Tasignacion1>(); }

void TForm1::botransClick() { OpenProblemWindow<Ttransporte>(); }

void TForm1::botondistClick() { OpenProblemWindow<Tdistancia>(); }

void TForm1::botonfluClick() { OpenProblemWindow<Tflujo>(); }

void TForm1::acercadeClick() { ShowAboutBox(); }

void TForm1::Ayuda1Click() {
  ui::Application& app = ui::Application::current();
  app.desktop().showHelpIndex(app.helpFile);
}

// Both bounds are inclusive: the draw is 0, 1, 2 or 3 with equal chance, and every tick changes
// exactly one button.
void TForm1::Timer1Timer() { animate(std::uniform_int_distribution<int>(0, 3)(random_)); }

// Each case flips a state, so the same r twice restores the picture. Hiding a twin uncovers the
// button beneath it, which then takes the clicks. The transport button has no twin and moves its
// glyph instead. A number outside 0..3 changes nothing.
void TForm1::animate(int r) {
  switch (r) {
    case 0: botasign2.setVisible(!botasign2.visible()); break;
    case 1:
      botrans.setLayout(botrans.layout() == ui::GlyphLayout::Left ? ui::GlyphLayout::Right : ui::GlyphLayout::Left);
      break;
    case 2: Botondist2.setVisible(!Botondist2.visible()); break;
    case 3: Botonflu2.setVisible(!Botonflu2.visible()); break;
    default: break;
  }
}

}  // namespace nodra
