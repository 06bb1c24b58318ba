// The design of the windows read from their live components in one table, a row per
// component property: captions, hints, names, menu items with their shortcuts and
// hints, the defaults a new window shows, and the places, sizes, fonts and options a
// window gets when it is made. The same walk over the menus proves that no two items
// of one menu share a mnemonic.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "assignment/assignment_window.h"
#include "distance/distance_window.h"
#include "flow/flow_window.h"
#include "support/fake_desktop.h"
#include "transport/transport_window.h"
#include "ui/toolkit.h"

namespace nodra {
namespace {

// One row of the table. Both values are texts, so captions, numbers, sizes and fonts all go
// through one comparison, and `where` names the row in a failure.
struct Property {
  std::string where;  // window, component and property
  std::string shown;
  std::string expected;
};

// Properties that are not texts, written as the table reads them.
std::string Shown(bool yes) { return yes ? "yes" : "no"; }
// Integers need their own overloads: with Shown(bool) alone, a count of 6 would convert to true
// and read "yes".
std::string Shown(int value) { return std::to_string(value); }
std::string Shown(std::size_t value) { return std::to_string(value); }
// Written as left, top, width, height, so the last two numbers are a size and not the far corner:
// {0, 32, 155, 41} reads "0, 32, 155, 41".
std::string Shown(const ui::Rect& r) {
  return std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.width) + ", " +
         std::to_string(r.height);
}
std::string SizeOf(const ui::Form& form) {
  return std::to_string(form.width()) + " x " + std::to_string(form.height());
}
std::string ClientSizeOf(const ui::Form& form) {
  return std::to_string(form.clientWidth()) + " x " + std::to_string(form.clientHeight());
}
// The two colours the design names read as words; any other falls back to its parts, so red 255
// with green and blue 0 would read "255/0/0".
std::string Shown(ui::Color c) {
  if (c == ui::kBlack) return "black";
  if (c == ui::kMaroon) return "maroon";
  return std::to_string(c.r) + "/" + std::to_string(c.g) + "/" + std::to_string(c.b);
}
// The family, the style and the colour; the point size is compared where the design
// asks for one font larger than another.
std::string Shown(const ui::Font& f) {
  // A bold maroon font reads "Times New Roman, bold, maroon"; a style that is off adds nothing, so
  // a row also fails when an unexpected italic appears.
  return f.family + (f.bold ? ", bold" : "") + (f.italic ? ", italic" : "") + ", " + Shown(f.color);
}
std::string Shown(ui::ScrollBars bars) {
  switch (bars) {
    case ui::ScrollBars::None: return "none";
    case ui::ScrollBars::Horizontal: return "horizontal";
    case ui::ScrollBars::Vertical: return "vertical";
    case ui::ScrollBars::Both: return "both";
  }
  // Reached just for a value outside the enumerators. The switch has no default, so a compiler can
  // warn when one is added and not handled here.
  return "?";
}
std::string Shown(ui::BitBtnKind kind) {
  switch (kind) {
    case ui::BitBtnKind::Custom: return "custom";
    case ui::BitBtnKind::Ok: return "ok";
    case ui::BitBtnKind::Cancel: return "cancel";
  }
  return "?";
}
std::string Shown(ui::Alignment alignment) {
  switch (alignment) {
    case ui::Alignment::Left: return "left";
    case ui::Alignment::Center: return "center";
    case ui::Alignment::Right: return "right";
  }
  return "?";
}
std::string Joined(const std::vector<std::string>& items, const std::string& between) {
  std::string text;
  // The separator goes before each item but the first, so there is none at the ends, and an empty
  // list gives an empty text.
  for (std::size_t i = 0; i < items.size(); ++i) text += (i ? between : "") + items[i];
  return text;
}

// The controls of a window: every one of them is laid out (see the typed window suite).
std::size_t ControlCount(const ui::Form& form) {
  std::size_t count = 0;
  // children() may hold components that are not controls; the cast tells them apart, and its true
  // or false adds 1 or 0.
  for (const ui::Component* c : form.children()) count += dynamic_cast<const ui::Control*>(c) != nullptr;
  return count;
}

// The two captions of a window with an objective: "Valor:" and the value itself, the
// value in a larger font.
std::vector<Property> ValueFonts(const std::string& name, ObjectiveSolutionWindow& w) {
  // `name` already ends in a dot. The sizes are compared with each other and not with fixed
  // numbers, so both may change as long as the value stays the larger.
  const ui::Font label = w.valueLabel.font(), value = w.value.font();
  return {
      {name + "Label4.font", Shown(label), "Times New Roman, bold, black"},
      {name + "valor.font", Shown(value), "Times New Roman, bold, maroon"},
      {name + "valor.font larger than Label4's", Shown(value.pointSize > label.pointSize), "yes"},
  };
}

// The solution grid of a window with an objective as it is made: read only, six by
// six cells with one heading row and column, cells of 58 x 20 pixels.
std::vector<Property> SolutionGrid(const std::string& name, ObjectiveSolutionWindow& w) {
  // Column and row 1 are the first after the headings, so the width and height come from data
  // cells; index 0 would measure a heading instead. The last two rows add the objective, which
  // starts as minimizing.
  const ui::StringGrid& g = w.solution;
  return {
      {name + "solucion.goEditing", Shown(g.hasOption(ui::goEditing)), "no"},
      {name + "solucion.goColSizing", Shown(g.hasOption(ui::goColSizing)), "yes"},
      {name + "solucion.colCount", Shown(g.colCount()), "6"},
      {name + "solucion.rowCount", Shown(g.rowCount()), "6"},
      {name + "solucion.fixedCols", Shown(g.fixedCols()), "1"},
      {name + "solucion.fixedRows", Shown(g.fixedRows()), "1"},
      {name + "solucion.colWidth(1)", Shown(g.colWidth(1)), "58"},
      {name + "solucion.rowHeight(1)", Shown(g.rowHeight(1)), "20"},
      {name + "Minimizar.checked", Shown(w.minimize.checked()), "yes"},
      {name + "Maximizar.checked", Shown(w.maximize.checked()), "no"},
  };
}

// What every problem window defines in the parts it shares; `about` is the caption of
// the About item, which differs between the windows.
std::vector<Property> SharedDesign(ProblemWindow& w, const std::string& about) {
  // The window's own name starts each row, since these rows are built once for each of the four
  // windows and a failure has to tell which one it came from.
  const std::string name = w.name() + ".";
  // The rows use a naming of their own, not the C++ members: saveButton appears as SpeedButton3.
  // Where no property follows the name, the caption is meant here.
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

std::vector<Property> FlowDesign(FlowWindow& w) {
  return {
      {"flujo.caption", w.caption(), "flujo"},
      {"flujo.Label1", w.nodeCountLabel.caption(), "Cantidad de nodos"},
      {"flujo.Label1.hint", w.nodeCountLabel.hint(), "o Cantidad de lugares"},
      {"flujo.nnodos.hint", w.nodeCount.hint(), "Ingrese un número entre 2 y 50"},
      {"flujo.Label2", w.matrixLabel.caption(), "Matriz de datos"},
      {"flujo.capacidad.name", w.capacities.name(), "capacidad"},
      {"flujo.capacidad.hint", w.capacities.hint(),
       "Introduzca etiquetas en los encabezados  y capacidades en el resto."},
      {"flujo.edicion", w.editLabels.caption(), "Editar rótulos de filas y columnas"},
      {"flujo.principal.name", w.closeButton.name(), "SpeedButton6"},
      {"flujo.nnodos", w.nodeCount.text(), "5"},
      {"flujo.capacidad(0, 1)", w.capacities.cell(0, 1), "A"},
      {"flujo.capacidad(8, 0)", w.capacities.cell(8, 0), "H"},
      {"flujo.capacidad(3, 2)", w.capacities.cell(3, 2), "0"},
      {"flujo.Memo1.lineCount", Shown(w.commentMemo.lineCount()), "32"},
      {"flujo.Memo1(31)", w.commentMemo.line(31), ""},
  };
}

// Memo2 is checked by two rows together: 55 lines, and all of them joined without a separator
// giving an empty text, which proves that each line is blank. An itemIndex of 0 is the first
// choice of a group. The headings at (0, 1) and (1, 0) confirm that rows and columns both begin
// with A.
std::vector<Property> DistanceDesign(DistanceWindow& w) {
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
      {"distancia.matriz.items", Joined(w.matrixGroup.items(), " | "), "Simétrica | No Simétrica"},
      {"distancia.matriz.itemIndex", Shown(w.matrixGroup.itemIndex()), "0"},
      {"distancia.matriz.columns", Shown(w.matrixGroup.columns), "2"},
      {"distancia.modelo.items", Joined(w.modelGroup.items(), " | "),
       "Ruta más corta | Árbol de mínima expansión | Viajante de comercio"},
      {"distancia.modelo.itemIndex", Shown(w.modelGroup.itemIndex()), "0"},
      {"distancia.Memo2.lineCount", Shown(w.resultMemo.lineCount()), "55"},
      {"distancia.Memo2.text", Joined(w.resultMemo.lines(), ""), ""},
      {"distancia.Memo2.verticalScrollBar", Shown(w.resultMemo.verticalScrollBar()), "yes"},
      {"distancia.Memo2.wrapColumns", Shown(w.resultMemo.wrapColumns()), "0"},
      {"distancia.size", SizeOf(w), "640 x 480"},
      {"distancia.controls", Shown(ControlCount(w)), "21"},  // the notice of hidden results included
      {"distancia.costos(0, 1)", w.costs.cell(0, 1), "A"},
      {"distancia.costos(1, 0)", w.costs.cell(1, 0), "A"},
      {"distancia.costos(3, 2)", w.costs.cell(3, 2), "0"},
  };
}

// The cost grid has two heading rows and two heading columns: index 0 holds the amounts, index 1
// the labels, and the costs start at (2, 2). With 4 origins and 4 destinations this gives 4 + 2 =
// 6 columns and rows. Changing the fixed counts without moving the data would shift what these
// cells mean.
std::vector<Property> TransportDesign(TransportWindow& w) {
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
      {"transporte.edicion.checked", Shown(w.editLabels.checked()), "no"},
      {"transporte.Memo1.lineCount", Shown(w.commentMemo.lineCount()), "29"},
      {"transporte.Memo1(13)", w.commentMemo.line(13), "supera a la oferta, no se enviará toda"},
      {"transporte.Memo1(14)", w.commentMemo.line(14), "la demanda."},
      {"transporte.size", SizeOf(w), "640 x 480"},
      {"transporte.costos.colCount", Shown(w.costs.colCount()), "6"},
      {"transporte.costos.rowCount", Shown(w.costs.rowCount()), "6"},
      {"transporte.costos.fixedCols", Shown(w.costs.fixedCols()), "2"},
      {"transporte.costos.fixedRows", Shown(w.costs.fixedRows()), "2"},
      {"transporte.costos.goRowMoving", Shown(w.costs.hasOption(ui::goRowMoving)), "yes"},
      {"transporte.costos.goAlwaysShowEditor", Shown(w.costs.hasOption(ui::goAlwaysShowEditor)), "yes"},
      {"transporte.costos.scrollBars", Shown(w.costs.scrollBars()), "none"},
      {"transporte.costos(1, 2)", w.costs.cell(1, 2), "Orig 1"},
      {"transporte.costos(0, 2)", w.costs.cell(0, 2), "0"},
      {"transporte.costos(3, 0)", w.costs.cell(3, 0), "0"},
      {"transporte.costos(2, 2)", w.costs.cell(2, 2), "0"},
  };
}

// One heading row and column here, so 5 tasks and 5 servers give 5 + 1 = 6. The rows at 50 read
// cells beyond that visible size: headings and zeros are filled up to 50, the largest count the
// hints allow.
std::vector<Property> AssignmentDesign(AssignmentWindow& w) {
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
      {"asignacion1.costos(0, 1)", w.costs.cell(0, 1), "Serv 1"},
      {"asignacion1.costos(2, 1)", w.costs.cell(2, 1), "0"},
      {"asignacion1.costos.colCount", Shown(w.costs.colCount()), "6"},
      {"asignacion1.costos.rowCount", Shown(w.costs.rowCount()), "6"},
      {"asignacion1.Memo1.lineCount", Shown(w.commentMemo.lineCount()), "30"},
      {"asignacion1.Memo1(12)", w.commentMemo.line(12), "asignar."},
      {"asignacion1.size", SizeOf(w), "640 x 480"},
      {"asignacion1.controls", Shown(ControlCount(w)), "25"},  // the notice of hidden results included
  };
}

// The main window: its buttons (each opening kind twice, the second a picture laid
// over the first for the animation), the four descriptions and the exit button.
std::vector<Property> MainWindowDesign(MainWindow& w) {
  // The fixed properties come first; the loops below append the rows of each button and each
  // description to the same list. A missing cancel button reads as an empty text, so its row fails
  // instead of a null pointer being followed.
  std::vector<Property> rows = {
      {"Form1.caption", w.caption(), "NODRA Investigación Operativa: problemas de redes"},
      {"Form1.size", SizeOf(w), "629 x 460"},
      {"Form1.helpContext", Shown(w.helpContext), "50"},
      {"Form1.cancelButton", w.cancelButton ? w.cancelButton->name() : "", "BitBtn1"},
      {"Form1.BitBtn1.kind", Shown(w.exitButton.kind), "cancel"},
  };
  struct Button {
    ui::Control& control;
    std::string caption, hint, glyph;
    ui::Rect bounds;
  };
  // caption() is not reached through ui::Control here, so the cast picks the class. A pointer cast
  // gives null for a mismatch and leads on to BitBtn; the reference cast then throws std::bad_cast
  // if the control is neither.
  auto caption = [](ui::Control& c) {
    if (auto* s = dynamic_cast<ui::SpeedButton*>(&c)) return s->caption();
    return dynamic_cast<ui::BitBtn&>(c).caption();
  };
  auto glyph = [](ui::Control& c) {
    if (auto* s = dynamic_cast<ui::SpeedButton*>(&c)) return s->glyph();
    return dynamic_cast<ui::BitBtn&>(c).glyph();
  };
  // A button and its overlay have equal bounds and differ in their glyph: at {0, 32, 155, 41} lie
  // asignacion1 and asignacion2. The next place begins where the one before ends, 0 + 155 = 155,
  // then 310 and 465, and the exit button spans 4 x 155 = 620.
  const Button buttons[] = {
      {w.assignmentButton, "&Asignación ", "Clic", "asignacion1", {0, 32, 155, 41}},
      {w.assignmentOverlay, "&Asignación ", "Clic", "asignacion2", {0, 32, 155, 41}},
      {w.transportButton, "&Transporte", "clic", "transporte", {155, 32, 155, 41}},
      {w.distanceButton, "&Distancia", "clic", "distancia1", {310, 32, 155, 41}},
      {w.distanceOverlay, "&Distancia", "clic", "distancia2", {310, 32, 155, 41}},
      {w.flowButton, "&Flujo", "clic", "flujo1", {465, 32, 155, 41}},
      {w.flowOverlay, "&Flujo", "clic", "flujo2", {465, 32, 155, 41}},
      {w.exitButton, "&Salir", "", "salir", {1, 380, 620, 33}},
  };
  // A set keeps one copy of each name, so it reaches the size 8 expected below just when none of
  // the eight buttons repeats a picture.
  std::set<std::string> pictures;
  for (const Button& b : buttons) {
    const std::string name = "Form1." + b.control.name();
    rows.push_back({name + ".caption", caption(b.control), b.caption});
    rows.push_back({name + ".hint", b.control.hint(), b.hint});
    rows.push_back({name + ".glyph", glyph(b.control), b.glyph});
    rows.push_back({name + ".bounds", Shown(b.control.bounds()), Shown(b.bounds)});
    rows.push_back({name + ".font.bold", Shown(b.control.font().bold), "yes"});
    pictures.insert(glyph(b.control));
  }
  rows.push_back({"Form1 buttons, each with its own picture", Shown(pictures.size()), "8"});

  // The descriptions: centred, read only, not bold, their first line empty. Blanks
  // inside and at the end of a line are part of the text.
  struct Description {
    ui::Memo& memo;
    ui::Rect bounds;
    std::size_t lines;
    std::string line2, last;
  };
  // Each entry gives the place, the number of lines, the third line and the last one. The blanks
  // at the ends, as in "Transporte se tienen m ", are compared like other characters, so trimming
  // them would fail the row.
  const Description descriptions[] = {
      {w.assignmentText, {0, 72, 155, 305}, 13, "Asignación consiste ", "servidor."},
      {w.transportText, {155, 72, 158, 305}, 16, "Transporte se tienen m ", "costo global."},
      {w.distanceText, {310, 72, 155, 305}, 18, "algoritmos de distancia ", "recorrida."},
      {w.flowText, {465, 72, 155, 305}, 13, "encontrar cuál es el flujo ", "capacidad de cada arco."},
  };
  for (const Description& d : descriptions) {
    const std::string name = "Form1." + d.memo.name();
    rows.push_back({name + ".bounds", Shown(d.memo.bounds()), Shown(d.bounds)});
    rows.push_back({name + ".lineCount", Shown(d.memo.lineCount()), Shown(d.lines)});
    rows.push_back({name + "(0)", d.memo.line(0), ""});
    rows.push_back({name + "(2)", d.memo.line(2), d.line2});
    // back() on an empty list is undefined, so an empty memo is read as an empty text and fails by
    // comparison.
    rows.push_back({name + ".last", d.memo.lines().empty() ? "" : d.memo.lines().back(), d.last});
    rows.push_back({name + ".readOnly", Shown(d.memo.readOnly()), "yes"});
    rows.push_back({name + ".alignment", Shown(d.memo.alignment()), "center"});
    rows.push_back({name + ".font.bold", Shown(d.memo.font().bold), "no"});
  }
  rows.push_back({"Form1.Memo3(5)", w.distanceText.line(5), " * Ruta más corta de un "});
  rows.push_back({"Form1.Memo3(6)", w.distanceText.line(6), "origen a un destino;  "});
  rows.push_back({"Form1.Memo4(3)", w.flowText.line(3), "máximo que puede  "});
  rows.push_back({"Form1.Memo1(10)", w.transportText.line(10), "El problema consiste"});
  return rows;
}

// The client size is taken and not the outer one, since the button's bounds are measured inside
// it: 266 + 27 = 293 leaves 5 pixels below the button in a height of 298.
std::vector<Property> AboutBoxDesign(AboutBox& w) {
  return {
      {"AboutBox.caption", w.caption(), "Acerca de ..."},
      {"AboutBox.clientSize", ClientSizeOf(w), "431 x 298"},
      {"AboutBox.OKButton.kind", Shown(w.okButton.kind), "ok"},
      {"AboutBox.OKButton.bounds", Shown(w.okButton.bounds()), "183, 266, 58, 27"},
      {"AboutBox.Image1.picture", w.titleImage.picture, "titulo"},
      {"AboutBox.ProgramIcon.width", Shown(w.programIcon.bounds().width), "153"},
  };
}

// The letter after "&" in a caption, lower case; 0 when it has none.
char Mnemonic(const std::string& caption) {
  // "&Archivo" gives 'a' and "Acerca &de..." gives 'd', while "?" has no mark and gives 0.
  const std::size_t at = caption.find('&');
  if (at == std::string::npos || at + 1 >= caption.size()) return 0;
  // tolower takes an int that must fit an unsigned char; a plain char may be negative for the
  // bytes of accented letters, hence the cast.
  return char(std::tolower(static_cast<unsigned char>(caption[at + 1])));
}

// Each list of items (the menu bar, every item's own items) whose mnemonics repeat.
void FindRepeatedMnemonics(const std::string& where, const std::vector<ui::MenuItem*>& items,
                           std::vector<std::string>& repeated) {
  // A new map for each call, so letters clash between items of one list; the same letter in a
  // submenu or in another menu is no repetition.
  std::map<char, std::string> taken;
  for (const ui::MenuItem* item : items) {
    if (const char m = Mnemonic(item->caption()); m != 0) {
      // emplace leaves an existing entry alone, so the first item keeps the letter and a third one
      // with it is reported against that first.
      auto [it, fresh] = taken.emplace(m, item->caption());
      if (!fresh) repeated.push_back(where + ": " + it->second + " / " + item->caption());
    }
    // Goes down into the item's own list, whether or not the item has a mnemonic, and adds to the
    // same result; a list without items ends the descent.
    FindRepeatedMnemonics(where + " > " + item->caption(), item->items(), repeated);
  }
}

// Runs the start-up on a fake desktop and holds one new window of each problem kind, so the tests
// read defaults that no user action has changed.
class WindowDesignTest : public ::testing::Test {
 protected:
  WindowDesignTest() : app(desktop) {
    // Members are initialized before this body runs, so the four problem windows already exist
    // when the start-up makes its forms.
    StartNodra(app);
    // Stopped so that the animation cannot change the buttons while their properties are read.
    main().animationTimer.enabled = false;
  }
  // The one form of its kind the start-up made.
  template <class Form>
  Form& made() {
    for (const auto& form : app.forms())
      if (auto* found = dynamic_cast<Form*>(form.get())) return *found;
    throw std::logic_error("a form the start-up did not make");
  }
  MainWindow& main() { return made<MainWindow>(); }
  AboutBox& aboutBox() { return made<AboutBox>(); }

  // The order of these members matters: the application is constructed over the desktop, and the
  // windows are created by the application. Destruction runs the other way, so the desktop
  // outlives its users.
  ui::FakeDesktopServices desktop;
  ui::Application app;
  FlowWindow& flow = app.createForm<FlowWindow>();
  DistanceWindow& distance = app.createForm<DistanceWindow>();
  TransportWindow& transport = app.createForm<TransportWindow>();
  AssignmentWindow& assignment = app.createForm<AssignmentWindow>();
};

TEST_F(WindowDesignTest, EveryDesignedPropertyIsShownByItsComponent) {
  // All rows are gathered first and compared afterwards. SharedDesign gets the About caption
  // because the transport window writes it without the dots; the value and solution rows are for
  // transport and assignment, the two windows here with an objective.
  std::vector<Property> table;
  for (const std::vector<Property>& rows :
       {FlowDesign(flow), SharedDesign(flow, "Acerca &de..."), DistanceDesign(distance),
        SharedDesign(distance, "Acerca &de..."), TransportDesign(transport), SharedDesign(transport, "Acerca &de"),
        ValueFonts("transporte.", transport), SolutionGrid("transporte.", transport), AssignmentDesign(assignment),
        SharedDesign(assignment, "Acerca &de..."), ValueFonts("asignacion1.", assignment),
        SolutionGrid("asignacion1.", assignment), MainWindowDesign(main()), AboutBoxDesign(aboutBox())})
    table.insert(table.end(), rows.begin(), rows.end());
  for (const Property& p : table) EXPECT_EQ(p.shown, p.expected) << p.where;
}

TEST_F(WindowDesignTest, NoTwoItemsOfOneMenuShareAMnemonic) {
  std::vector<std::string> repeated;
  for (ProblemWindow* w : std::vector<ProblemWindow*>{&flow, &distance, &transport, &assignment})
    FindRepeatedMnemonics(w->name(), w->mainMenu.items(), repeated);
  // Also the starting point for the check below: the list must be empty here for the single entry
  // expected at the end.
  EXPECT_EQ(repeated, std::vector<std::string>{});

  // The check finds a repetition where there is one.
  ui::MainMenu menu(&flow, "menu");
  // The items join the menu through their constructors. Both letters are 'a', so the second is
  // reported against the first.
  ui::MenuItem file(menu, "file", "&Archivo");
  ui::MenuItem again(menu, "again", "&Abrir");
  FindRepeatedMnemonics("menu", menu.items(), repeated);
  EXPECT_EQ(repeated, std::vector<std::string>{"menu: &Archivo / &Abrir"});
}

}  // namespace
}  // namespace nodra
