// The defined texts of the four problem windows, read from the live components in
// one table: captions, hints, names, menu items with their shortcuts and hints, and
// the defaults a new window shows. The same walk over the menus proves that no two
// items of one menu share a mnemonic.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "assignment/assignment_window.h"
#include "distance/distance_window.h"
#include "flow/flow_window.h"
#include "support/fake_desktop.h"
#include "transport/transport_window.h"
#include "ui/toolkit.h"

namespace nodra {
namespace {

// One row of the tables below. The members are strings of their own, so a row keeps what the
// component showed when the table was built and does not follow later changes to the window.
// `where` takes no part in the comparison; it only labels a failure.
struct Text {
  std::string where;  // window and component
  std::string shown;
  std::string expected;
};

// The texts every problem window defines in the parts it shares; `about` is the
// caption of the About item, which differs between the windows.
std::vector<Text> SharedTexts(ProblemWindow& w, const std::string& about) {
  // The prefix tells apart the rows of the four windows, which otherwise carry the same labels: a
  // window named "flujo" yields "flujo.Guardar1.shortcut".
  const std::string name = w.name() + ".";
  // The labels are fixed strings, not the components' own names: closeButton is labelled
  // "principal" for each window, while the tables of the single windows expect its name() to be
  // "SpeedButton6" or "salir". Texts are compared character by character, so the double blank in
  // the hint of Memo1 counts.
  return {
      {name + "SpeedButton2.hint", w.newButton.hint(), "Nuevo"},
      {name + "SpeedButton1.hint", w.openButton.hint(), "Abrir"},
      {name + "SpeedButton3.hint", w.saveButton.hint(), "Guardar"},
      {name + "SpeedButton4.hint", w.exportButton.hint(), "Exportar texto"},
      {name + "calcular.hint", w.calculateButton.hint(), "Calcular"},
      {name + "principal.hint", w.closeButton.hint(), "Principal"},
      {name + "SpeedButton7.hint", w.helpButton.hint(), "Ayuda"},
      {name + "SpeedButton8.hint", w.aboutButton.hint(), "Acerca de..."},
      {name + "Archivo1", w.fileMenu.caption(), "&Archivo"},
      {name + "Nuevo1", w.newItem.caption(), "&Nuevo"},
      {name + "Abrir1", w.openItem.caption(), "&Abrir"},
      {name + "Abrir1.hint", w.openItem.hint, "Recupera un problema guardado previamente"},
      {name + "Guardar1", w.saveItem.caption(), "&Guardar"},
      {name + "Guardar1.shortcut", w.saveItem.shortcut, "Ctrl+S"},
      {name + "Guardar1.hint", w.saveItem.hint, "Guarda el problema actual"},
      {name + "ExportarTexto1", w.exportTextItem.caption(), "&Exportar Texto"},
      {name + "ExportarTexto1.hint", w.exportTextItem.hint, "Guarda el problema como archivo de texto"},
      {name + "Salir1", w.closeItem.caption(), "&Salir"},
      {name + "calcular1", w.calculateItem.caption(), "&Calcular"},
      {name + "calcular1.shortcut", w.calculateItem.shortcut, "Ctrl+C"},
      {name + "Acercade1", w.aboutItem.caption(), about},
      {name + "N1", w.helpMenu.caption(), "?"},
      {name + "Memo1.hint", w.commentMemo.hint(), "Borre con doble clic  e ingrese un comentario"},
      {name + "edicion.hint", w.editLabels.hint(), "Seleccione para introducir encabezados"},
  };
}

// The last row checks a default rather than a fixed text, so the window must be read before
// anything changes its node count.
std::vector<Text> FlowTexts(FlowWindow& w) {
  return {
      {"flujo.caption", w.caption(), "flujo"},
      {"flujo.Label1", w.nodeCountLabel.caption(), "Cantidad de nodos"},
      {"flujo.Label1.hint", w.nodeCountLabel.hint(), "o Cantidad de lugares"},
      {"flujo.nnodos.hint", w.nodeCount.hint(), "Ingrese un número entre 2 y 50"},
      {"flujo.Label2", w.matrixLabel.caption(), "Matriz de datos"},
      {"flujo.capacidad.name", w.capacities.name(), "capacidad"},
      {"flujo.capacidad.hint", w.capacities.hint(), "Introduzca etiquetas en los encabezados  y capacidades en el resto."},
      {"flujo.edicion", w.editLabels.caption(), "Editar rótulos de filas y columnas"},
      {"flujo.principal.name", w.closeButton.name(), "SpeedButton6"},
      {"flujo.nnodos", w.nodeCount.text(), "5"},
  };
}

std::vector<Text> DistanceTexts(DistanceWindow& w) {
  // The hint of the costs ends in a blank after the "x", and the comparison includes it; trimming
  // either side would fail the row.
  return {
      {"distancia.caption", w.caption(), "Distancia en redes"},
      {"distancia.Label1", w.nodeCountLabel.caption(), "Cantidad de nodos"},
      {"distancia.Label1.hint", w.nodeCountLabel.hint(), "o Cantidad de lugares"},
      {"distancia.nnodos.hint", w.nodeCount.hint(), "Ingrese un número entre 2 y 50"},
      {"distancia.Label5", w.matrixLabel.caption(), "Matriz de distancias o de costos:"},
      {"distancia.costos.hint", w.costs.hint(),
       "Introduzca etiquetas en los encabezados  y costos en el resto. Para rutas prohibidas: x "},
      {"distancia.matriz", w.matrixGroup.caption(), "Matriz de distancias"},
      {"distancia.modelo", w.modelGroup.caption(), "Modelo"},
      {"distancia.edicion", w.editLabels.caption(), "Editar rótulos de filas y columnas"},
      {"distancia.principal.name", w.closeButton.name(), "salir"},
  };
}

std::vector<Text> TransportTexts(TransportWindow& w) {
  // Near-identical texts differ on purpose of the table: the hint of ndestinos has two blanks
  // before "entre", that of norigenes one. The empty `valor` holds only as long as no result has
  // been shown in the window.
  return {
      {"transporte.caption", w.caption(), "El problema de transporte"},
      {"transporte.label1.name", w.originCountLabel.name(), "label1"},
      {"transporte.label1", w.originCountLabel.caption(), "Cantidad de orígenes:"},
      {"transporte.label1.hint", w.originCountLabel.hint(), "o Cantidad de filas"},
      {"transporte.norigenes.hint", w.originCount.hint(), "Ingrese un número entre 2 y 50"},
      {"transporte.Label2", w.destinationCountLabel.caption(), "Cantidad de destinos:"},
      {"transporte.Label2.hint", w.destinationCountLabel.hint(), "o Cantidad de columnas"},
      {"transporte.ndestinos.hint", w.destinationCount.hint(), "Ingrese un número  entre 2 y 50"},
      {"transporte.Label5", w.matrixLabel.caption(), "Matriz de datos:"},
      {"transporte.costos.hint", w.costs.hint(),
       "Introduzca cantidades y etiquetas en los encabezados  y costos en el resto. Rutas prohibidas: x "},
      {"transporte.Label3", w.solutionLabel.caption(), "Solución: "},
      {"transporte.Label4", w.valueLabel.caption(), "Valor:"},
      {"transporte.RadioGroup1", w.objectiveBox.caption(), "Objetivo de la Optimización"},
      {"transporte.Minimizar", w.minimize.caption(), "Minimizar"},
      {"transporte.Maximizar", w.maximize.caption(), "Maximizar"},
      {"transporte.edicion", w.editLabels.caption(), "Editar encabezados de filas y columnas"},
      {"transporte.costos.name", w.costs.name(), "costos"},
      {"transporte.principal.name", w.closeButton.name(), "SpeedButton6"},
      {"transporte.norigenes", w.originCount.text(), "4"},
      {"transporte.ndestinos", w.destinationCount.text(), "4"},
      {"transporte.valor", w.value.caption(), ""},
  };
}

std::vector<Text> AssignmentTexts(AssignmentWindow& w) {
  // The cell rows probe the corners of the grid at 50, the upper limit named in the hints,
  // although the default counts are 5: headings and zero costs are expected over the full size
  // from the start. The first index of cell() runs over the tasks, which are the columns, and the
  // second over the servers, so (50, 0) is the heading "Tarea 50" and (0, 50) is "Serv 50".
  return {
      {"asignacion1.caption", w.caption(), "El problema de Asignación"},
      {"asignacion1.Label1", w.taskCountLabel.caption(), "Cantidad de tareas:"},
      {"asignacion1.Label1.hint", w.taskCountLabel.hint(), "o Cantidad de columnas"},
      {"asignacion1.ntareas.hint", w.taskCount.hint(), "Ingrese un número entre 2 y 50"},
      {"asignacion1.Label2", w.serverCountLabel.caption(), "Cantidad de servidores:"},
      {"asignacion1.Label2.hint", w.serverCountLabel.hint(), "o Cantidad de filas"},
      {"asignacion1.nserv.hint", w.serverCount.hint(), "Ingrese un número  entre 2 y 50"},
      {"asignacion1.Label5", w.matrixLabel.caption(), "Matriz de datos:"},
      {"asignacion1.costos.hint", w.costs.hint(),
       "Introduzca etiquetas en los encabezados  y costos en el resto. Para asignaciones prohibidas: x "},
      {"asignacion1.Label3", w.solutionLabel.caption(), "Solución:  "},
      {"asignacion1.Label4", w.valueLabel.caption(), "Valor:"},
      {"asignacion1.RadioGroup1", w.objectiveBox.caption(), "Objetivo de la Optimización"},
      {"asignacion1.Minimizar", w.minimize.caption(), "Minimizar"},
      {"asignacion1.Maximizar", w.maximize.caption(), "Maximizar"},
      {"asignacion1.edicion", w.editLabels.caption(), "Editar rótulos de filas y columnas"},
      {"asignacion1.costos.name", w.costs.name(), "costos"},
      {"asignacion1.principal.name", w.closeButton.name(), "salir"},
      {"asignacion1.ntareas", w.taskCount.text(), "5"},
      {"asignacion1.nserv", w.serverCount.text(), "5"},
      {"asignacion1.costos(0, 0)", w.costs.cell(0, 0), ""},
      {"asignacion1.costos(50, 0)", w.costs.cell(50, 0), "Tarea 50"},
      {"asignacion1.costos(0, 50)", w.costs.cell(0, 50), "Serv 50"},
      {"asignacion1.costos(50, 50)", w.costs.cell(50, 50), "0"},
  };
}

// The letter after "&" in a caption, lower case; 0 when it has none.
char Mnemonic(const std::string& caption) {
  // Only the first "&" counts: "Acerca &de..." gives 'd', and "?" has none and gives 0.
  const std::size_t at = caption.find('&');
  // The second condition covers a caption that ends in "&", where no letter follows.
  if (at == std::string::npos || at + 1 >= caption.size()) return 0;
  // The cast is needed because tolower is undefined for negative values other than EOF, which a
  // byte of an accented letter can be where char is signed.
  return char(std::tolower(static_cast<unsigned char>(caption[at + 1])));
}

// Each list of items (the menu bar, every item's own items) whose mnemonics repeat.
void FindRepeatedMnemonics(const std::string& where, const std::vector<ui::MenuItem*>& items,
                           std::vector<std::string>& repeated) {
  // A new map for each call confines the comparison to one list, so the same letter may serve in a
  // menu and again in a submenu. It maps each letter to the first caption that used it.
  std::map<char, std::string> taken;
  for (const ui::MenuItem* item : items) {
    // Items without a mnemonic are left out; otherwise two of them would clash on 0.
    if (const char m = Mnemonic(item->caption()); m != 0) {
      // emplace leaves an existing entry alone, so `it` points to the first holder of the letter.
      // Three items on one letter give two entries, first / second and first / third.
      auto [it, fresh] = taken.emplace(m, item->caption());
      if (!fresh) repeated.push_back(where + ": " + it->second + " / " + item->caption());
    }
    // Descends into every item, with or without a mnemonic; an item with an empty list ends the
    // recursion. The growing path, as in "menu > &Archivo", shows in which list a clash lies.
    FindRepeatedMnemonics(where + " > " + item->caption(), item->items(), repeated);
  }
}

// GoogleTest builds a new fixture for each test, so both tests start from newly created windows
// and the defaults in the tables hold.
class WindowTextsTest : public ::testing::Test {
 protected:
  WindowTextsTest() : app(desktop) {}
  // Members are initialized in the order of declaration: the desktop must precede the application
  // that receives it, and the application the windows it creates. Destruction runs the other way
  // round, so the desktop outlives the application.
  ui::FakeDesktopServices desktop;
  ui::Application app;
  // The windows are held by reference only; the fixture never deletes them.
  FlowWindow& flow = app.createForm<FlowWindow>();
  DistanceWindow& distance = app.createForm<DistanceWindow>();
  TransportWindow& transport = app.createForm<TransportWindow>();
  AssignmentWindow& assignment = app.createForm<AssignmentWindow>();
};

TEST_F(WindowTextsTest, EveryDefinedTextIsShownByItsComponent) {
  std::vector<Text> table;
  // All the texts are read before the first comparison. The caption of the About item is passed in
  // for each window because transport expects it without the dots.
  for (const std::vector<Text>& texts :
       {FlowTexts(flow), SharedTexts(flow, "Acerca &de..."), DistanceTexts(distance),
        SharedTexts(distance, "Acerca &de..."), TransportTexts(transport), SharedTexts(transport, "Acerca &de"),
        AssignmentTexts(assignment), SharedTexts(assignment, "Acerca &de...")})
    table.insert(table.end(), texts.begin(), texts.end());
  // EXPECT rather than ASSERT, so one run reports each text that differs, not just the first.
  for (const Text& t : table) EXPECT_EQ(t.shown, t.expected) << t.where;
}

TEST_F(WindowTextsTest, NoTwoItemsOfOneMenuShareAMnemonic) {
  std::vector<std::string> repeated;
  // Pointers to the base class suffice, since the walk needs only the name and the main menu.
  for (ProblemWindow* w : std::vector<ProblemWindow*>{&flow, &distance, &transport, &assignment})
    FindRepeatedMnemonics(w->name(), w->mainMenu.items(), repeated);
  // Comparing with an empty vector, instead of testing empty(), makes a failure print the clashing
  // captions.
  EXPECT_EQ(repeated, std::vector<std::string>{});

  // The check finds a repetition where there is one.
  ui::MainMenu menu(&flow, "menu");
  // Naming the menu in the constructor is enough to put the item in its list, on which the walk
  // below depends.
  ui::MenuItem file(menu, "file", "&Archivo");
  ui::MenuItem again(menu, "again", "&Abrir");
  FindRepeatedMnemonics("menu", menu.items(), repeated);
  // "&Archivo" takes 'a' first and "&Abrir" then finds it taken, which gives this single entry.
  // `repeated` is not cleared after the windows, so a clash found there fails this comparison too.
  EXPECT_EQ(repeated, std::vector<std::string>{"menu: &Archivo / &Abrir"});
}

}  // namespace
}  // namespace nodra
