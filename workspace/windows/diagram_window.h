#pragma once
// "Red": the network of a problem window drawn, with its solution after a
// Calculate and, while the steps window is open, the step selected there. One
// diagram window serves each problem window; it follows the problem as it is
// typed (nodes keep their places, new ones are placed) and can be zoomed, fitted,
// laid out again, copied and exported as SVG, PNG or PDF.
#include <string>

#include "ui/diagram_view.h"
#include "ui/toolkit.h"

namespace nodra {

class ProblemWindow;

inline constexpr int kDiagramHelpContext = 700;

class DiagramWindow : public ui::Form {
 public:
  explicit DiagramWindow(ProblemWindow& problem);

  ProblemWindow& problem() const { return problem_; }

  // Draws the problem again as it stands (typed, or calculated), at the step the
  // steps window shows (-1: the final solution).
  void refresh();

  void exportClicked();
  void allArcsClicked();

  ui::SpeedButton zoomInButton{this, "acercar"};
  ui::SpeedButton zoomOutButton{this, "alejar"};
  ui::SpeedButton fitButton{this, "ajustar"};
  ui::SpeedButton relayoutButton{this, "reorganizar"};
  ui::SpeedButton exportImageButton{this, "imagen"};
  ui::SpeedButton copyButton{this, "copiar"};
  ui::SpeedButton helpButton{this, "ayuda"};
  ui::CheckBox allArcs{this, "todos"};
  ui::DiagramView networkView{this, "red"};

  ui::MainMenu mainMenu{this, "MainMenu1"};
  ui::MenuItem fileMenu{mainMenu, "Archivo1", "&Archivo"};
  ui::MenuItem exportImageItem{fileMenu, "ExportarImagen1", "&Exportar imagen..."};
  ui::MenuItem copyImageItem{fileMenu, "CopiarImagen1", "&Copiar imagen"};
  ui::MenuItem closeItem{fileMenu, "Cerrar1", "C&errar"};
  ui::MenuItem viewMenu{mainMenu, "Ver1", "&Ver"};
  ui::MenuItem zoomInItem{viewMenu, "Acercar1", "&Acercar"};
  ui::MenuItem zoomOutItem{viewMenu, "Alejar1", "A&lejar"};
  ui::MenuItem fitItem{viewMenu, "Ajustar1", "A&justar a la ventana"};
  ui::MenuItem relayoutItem{viewMenu, "Reorganizar1", "&Reorganizar"};
  ui::MenuItem allArcsItem;
  ui::MenuItem helpMenu{mainMenu, "Ayuda0", "?"};
  ui::MenuItem helpItem{helpMenu, "Ayuda1", "Ay&uda"};

  ui::FileDialog exportDialog{this, "exportarimagen", ui::FileDialog::Kind::Save};

 private:
  ProblemWindow& problem_;
};

// The diagram window of `problem` (created on first use), drawn again and in front.
void ShowDiagramWindow(ProblemWindow& problem);

// "Mostrar todos los pares" where the diagram pairs rows with columns,
// "Mostrar todos los arcos" elsewhere.
std::string ShowAllCaption(const ui::NetworkDiagram& diagram);

}  // namespace nodra
