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

// One row of the comparison table. `shown` is a copy taken while the row is built, so a row
// records what the component held at that moment, and `where` serves only to name the row when the
// comparison fails.
struct Text {
  std::string where;  // window and component
  std::string shown;
  std::string expected;
};

// The texts every problem window defines in the parts it shares; `about` is the
// caption of the About item, which differs between the windows.
std::vector<Text> SharedTexts(ProblemWindow& w, const std::string& about) {
  // The window's own name starts each label, because the same rows are built for four windows and
  // a failure must tell which one it came from.
  const std::string name = w.name() + ".";
  // Captions are compared raw, with the "&" that marks the mnemonic still in them. The match is
  // exact, so the double space in the Memo1 hint counts as part of the text.
  return {
      {name + "SpeedButton2.hint", w.SpeedButton2.hint(), "Nuevo"},
      {name + "SpeedButton1.hint", w.SpeedButton1.hint(), "Abrir"},
      {name + "SpeedButton3.hint", w.SpeedButton3.hint(), "Guardar"},
      {name + "SpeedButton4.hint", w.SpeedButton4.hint(), "Exportar texto"},
      {name + "calcular.hint", w.calcular.hint(), "Calcular"},
      {name + "principal.hint", w.principal.hint(), "Principal"},
      {name + "SpeedButton7.hint", w.SpeedButton7.hint(), "Ayuda"},
      {name + "SpeedButton8.hint", w.SpeedButton8.hint(), "Acerca de..."},
      {name + "Archivo1", w.Archivo1.caption(), "&Archivo"},
      {name + "Nuevo1", w.Nuevo1.caption(), "&Nuevo"},
      {name + "Abrir1", w.Abrir1.caption(), "&Abrir"},
      {name + "Abrir1.hint", w.Abrir1.hint, "Recupera un problema guardado previamente"},
      {name + "Guardar1", w.Guardar1.caption(), "&Guardar"},
      {name + "Guardar1.shortcut", w.Guardar1.shortcut, "Ctrl+S"},
      {name + "Guardar1.hint", w.Guardar1.hint, "Guarda el problema actual"},
      {name + "ExportarTexto1", w.ExportarTexto1.caption(), "&Exportar Texto"},
      {name + "ExportarTexto1.hint", w.ExportarTexto1.hint, "Guarda el problema como archivo de texto"},
      {name + "Salir1", w.Salir1.caption(), "&Salir"},
      {name + "calcular1", w.calcular1.caption(), "&Calcular"},
      {name + "calcular1.shortcut", w.calcular1.shortcut, "Ctrl+C"},
      {name + "Acercade1", w.Acercade1.caption(), about},
      {name + "N1", w.N1.caption(), "?"},
      {name + "Memo1.hint", w.Memo1.hint(), "Borre con doble clic  e ingrese un comentario"},
      {name + "edicion.hint", w.edicion.hint(), "Seleccione para introducir encabezados"},
  };
}

// Adds what the shared rows leave out for this window: its labels, its grid and the "5" its size
// field starts with. The component's own name is checked as well as its texts, because it can
// differ from the C++ member: `principal` is named "SpeedButton6" here and "salir" in the distance
// window.
std::vector<Text> FlowTexts(Tflujo& w) {
  return {
      {"flujo.caption", w.caption(), "flujo"},
      {"flujo.Label1", w.Label1.caption(), "Cantidad de nodos"},
      {"flujo.Label1.hint", w.Label1.hint(), "o Cantidad de lugares"},
      {"flujo.nnodos.hint", w.nnodos.hint(), "Ingrese un número entre 2 y 50"},
      {"flujo.Label2", w.Label2.caption(), "Matriz de datos"},
      {"flujo.capacidad.name", w.capacidad.name(), "capacidad"},
      {"flujo.capacidad.hint", w.capacidad.hint(), "Introduzca etiquetas en los encabezados  y capacidades en el resto."},
      {"flujo.edicion", w.edicion.caption(), "Editar rótulos de filas y columnas"},
      {"flujo.principal.name", w.principal.name(), "SpeedButton6"},
      {"flujo.nnodos", w.nnodos.text(), "5"},
  };
}

// Holds captions, hints and one component name, but no row for a starting value. The `costos` hint
// ends in a space, which belongs to the expected text.
std::vector<Text> DistanceTexts(Tdistancia& w) {
  return {
      {"distancia.caption", w.caption(), "Distancia en redes"},
      {"distancia.Label1", w.Label1.caption(), "Cantidad de nodos"},
      {"distancia.Label1.hint", w.Label1.hint(), "o Cantidad de lugares"},
      {"distancia.nnodos.hint", w.nnodos.hint(), "Ingrese un número entre 2 y 50"},
      {"distancia.Label5", w.Label5.caption(), "Matriz de distancias o de costos:"},
      {"distancia.costos.hint", w.costos.hint(),
       "Introduzca etiquetas en los encabezados  y costos en el resto. Para rutas prohibidas: x "},
      {"distancia.matriz", w.matriz.caption(), "Matriz de distancias"},
      {"distancia.modelo", w.modelo.caption(), "Modelo"},
      {"distancia.edicion", w.edicion.caption(), "Editar rótulos de filas y columnas"},
      {"distancia.principal.name", w.principal.name(), "salir"},
  };
}

// The last three rows fix the state before any calculation: both size fields hold "4" and `valor`
// has an empty caption. An expected empty string is a real check here, since a result already
// present in a new window would fail it.
std::vector<Text> TransportTexts(Ttransporte& w) {
  return {
      {"transporte.caption", w.caption(), "El problema de transporte"},
      {"transporte.label1.name", w.label1.name(), "label1"},
      {"transporte.label1", w.label1.caption(), "Cantidad de orígenes:"},
      {"transporte.label1.hint", w.label1.hint(), "o Cantidad de filas"},
      {"transporte.norigenes.hint", w.norigenes.hint(), "Ingrese un número entre 2 y 50"},
      {"transporte.Label2", w.Label2.caption(), "Cantidad de destinos:"},
      {"transporte.Label2.hint", w.Label2.hint(), "o Cantidad de columnas"},
      {"transporte.ndestinos.hint", w.ndestinos.hint(), "Ingrese un número  entre 2 y 50"},
      {"transporte.Label5", w.Label5.caption(), "Matriz de datos:"},
      {"transporte.costos.hint", w.costos.hint(),
       "Introduzca cantidades y etiquetas en los encabezados  y costos en el resto. Rutas prohibidas: x "},
      {"transporte.Label3", w.Label3.caption(), "Solución: "},
      {"transporte.Label4", w.Label4.caption(), "Valor:"},
      {"transporte.RadioGroup1", w.RadioGroup1.caption(), "Objetivo de la Optimización"},
      {"transporte.Minimizar", w.Minimizar.caption(), "Minimizar"},
      {"transporte.Maximizar", w.Maximizar.caption(), "Maximizar"},
      {"transporte.edicion", w.edicion.caption(), "Editar encabezados de filas y columnas"},
      {"transporte.costos.name", w.costos.name(), "costos"},
      {"transporte.principal.name", w.principal.name(), "SpeedButton6"},
      {"transporte.norigenes", w.norigenes.text(), "4"},
      {"transporte.ndestinos", w.ndestinos.text(), "4"},
      {"transporte.valor", w.valor.caption(), ""},
  };
}

// Besides texts, this table samples the corners of the cost grid. The first index of `cell` is the
// column: (50, 0) is the heading "Tarea 50" and (0, 50) the heading "Serv 50". Row 0 and column 0
// hold headings, so data runs from 1 to 50. The headings must reach 50 although the size fields
// start at "5", because 50 is the largest size the hints allow.
std::vector<Text> AssignmentTexts(Tasignacion1& w) {
  return {
      {"asignacion1.caption", w.caption(), "El problema de Asignación"},
      {"asignacion1.Label1", w.Label1.caption(), "Cantidad de tareas:"},
      {"asignacion1.Label1.hint", w.Label1.hint(), "o Cantidad de columnas"},
      {"asignacion1.ntareas.hint", w.ntareas.hint(), "Ingrese un número entre 2 y 50"},
      {"asignacion1.Label2", w.Label2.caption(), "Cantidad de servidores:"},
      {"asignacion1.Label2.hint", w.Label2.hint(), "o Cantidad de filas"},
      {"asignacion1.nserv.hint", w.nserv.hint(), "Ingrese un número  entre 2 y 50"},
      {"asignacion1.Label5", w.Label5.caption(), "Matriz de datos:"},
      {"asignacion1.costos.hint", w.costos.hint(),
       "Introduzca etiquetas en los encabezados  y costos en el resto. Para asignaciones prohibidas: x "},
      {"asignacion1.Label3", w.Label3.caption(), "Solución:  "},
      {"asignacion1.Label4", w.Label4.caption(), "Valor:"},
      {"asignacion1.RadioGroup1", w.RadioGroup1.caption(), "Objetivo de la Optimización"},
      {"asignacion1.Minimizar", w.Minimizar.caption(), "Minimizar"},
      {"asignacion1.Maximizar", w.Maximizar.caption(), "Maximizar"},
      {"asignacion1.edicion", w.edicion.caption(), "Editar rótulos de filas y columnas"},
      {"asignacion1.costos.name", w.costos.name(), "costos"},
      {"asignacion1.principal.name", w.principal.name(), "salir"},
      {"asignacion1.ntareas", w.ntareas.text(), "5"},
      {"asignacion1.nserv", w.nserv.text(), "5"},
      {"asignacion1.costos(0, 0)", w.costos.cell(0, 0), ""},
      {"asignacion1.costos(50, 0)", w.costos.cell(50, 0), "Tarea 50"},
      {"asignacion1.costos(0, 50)", w.costos.cell(0, 50), "Serv 50"},
      {"asignacion1.costos(50, 50)", w.costos.cell(50, 50), "0"},
  };
}

// The letter after "&" in a caption, lower case; 0 when it has none.
char Mnemonic(const std::string& caption) {
  // For "Acerca &de..." the mark is found at index 7 and the result is 'd', the character at index
  // 8.
  const std::size_t at = caption.find('&');
  // A mark at the very end has no letter after it and counts as no mnemonic; the bound also keeps
  // the next line from reading past the text.
  if (at == std::string::npos || at + 1 >= caption.size()) return 0;
  // The cast is needed because `tolower` is undefined for negative values, which a plain char can
  // hold for the bytes of accented letters.
  return char(std::tolower(static_cast<unsigned char>(caption[at + 1])));
}

// Each list of items (the menu bar, every item's own items) whose mnemonics repeat.
void FindRepeatedMnemonics(const std::string& where, const std::vector<ui::MenuItem*>& items,
                           std::vector<std::string>& repeated) {
  // The map is local to one call, so letters are compared only within one list. An "a" in the menu
  // bar does not clash with an "a" inside one of its menus.
  std::map<char, std::string> taken;
  for (const ui::MenuItem* item : items) {
    if (const char m = Mnemonic(item->caption()); m != 0) {
      // `emplace` leaves an existing entry alone, so the first item keeps the letter and each
      // later one is reported against it. Three items sharing a letter give two reports, both
      // naming the first.
      auto [it, fresh] = taken.emplace(m, item->caption());
      if (!fresh) repeated.push_back(where + ": " + it->second + " / " + item->caption());
    }
    // Runs for items without a mnemonic too, since their own items may still clash. The recursion
    // ends at items whose list is empty, and the growing path tells in which menu a clash lies.
    FindRepeatedMnemonics(where + " > " + item->caption(), item->items(), repeated);
  }
}

// Each test gets its own application with all four windows newly created, so the tables see
// starting values that no other test has changed.
class WindowTextsTest : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, not in the order written here.
  // `desktop` must stay above `app`, and `app` above the four windows, because each is used to
  // make the next.
  WindowTextsTest() : app(desktop) {}
  ui::FakeDesktopServices desktop;
  ui::Application app;
  // The fixture holds references to the forms that `createForm` returns and does not delete them
  // itself.
  Tflujo& flow = app.createForm<Tflujo>();
  Tdistancia& distance = app.createForm<Tdistancia>();
  Ttransporte& transport = app.createForm<Ttransporte>();
  Tasignacion1& assignment = app.createForm<Tasignacion1>();
};

TEST_F(WindowTextsTest, EveryDefinedTextIsShownByItsComponent) {
  // All rows are gathered before any is compared, so every text is read from windows that are all
  // already created.
  std::vector<Text> table;
  for (const std::vector<Text>& texts :
       {FlowTexts(flow), SharedTexts(flow, "Acerca &de..."), DistanceTexts(distance),
        SharedTexts(distance, "Acerca &de..."), TransportTexts(transport), SharedTexts(transport, "Acerca &de"),
        AssignmentTexts(assignment), SharedTexts(assignment, "Acerca &de...")})
    table.insert(table.end(), texts.begin(), texts.end());
  // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run lists every wrong
  // text with its place.
  for (const Text& t : table) EXPECT_EQ(t.shown, t.expected) << t.where;
}

TEST_F(WindowTextsTest, NoTwoItemsOfOneMenuShareAMnemonic) {
  std::vector<std::string> repeated;
  // The four window types are walked through their common base, which gives the name and the main
  // menu.
  for (ProblemWindow* w : std::vector<ProblemWindow*>{&flow, &distance, &transport, &assignment})
    FindRepeatedMnemonics(w->name(), w->MainMenu1.items(), repeated);
  // Comparing with an empty list, instead of testing for emptiness, makes a failure print the
  // clashing captions.
  EXPECT_EQ(repeated, std::vector<std::string>{});

  // The check finds a repetition where there is one.
  ui::MainMenu menu(&flow, "menu");
  // Both items are made with `menu` as parent and must appear in `menu.items()` in this order, as
  // the expected message names the first holder of the letter first.
  ui::MenuItem file(menu, "file", "&Archivo");
  ui::MenuItem again(menu, "again", "&Abrir");
  // `repeated` is used again without being cleared, so the exact result below also relies on the
  // windows having added nothing. "&Archivo" takes 'a', then "&Abrir" finds it taken and gives the
  // single entry.
  FindRepeatedMnemonics("menu", menu.items(), repeated);
  EXPECT_EQ(repeated, std::vector<std::string>{"menu: &Archivo / &Abrir"});
}

}  // namespace
}  // namespace nodra
