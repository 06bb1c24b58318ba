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

  void exportarClick();
  void todosClick();

  ui::SpeedButton acercar{this, "acercar"};
  ui::SpeedButton alejar{this, "alejar"};
  ui::SpeedButton ajustar{this, "ajustar"};
  ui::SpeedButton reorganizar{this, "reorganizar"};
  ui::SpeedButton imagen{this, "imagen"};
  ui::SpeedButton copiar{this, "copiar"};
  ui::SpeedButton ayuda{this, "ayuda"};
  ui::CheckBox todos{this, "todos"};
  ui::DiagramView red{this, "red"};

  ui::MainMenu MainMenu1{this, "MainMenu1"};
  ui::MenuItem Archivo1{MainMenu1, "Archivo1", "&Archivo"};
  ui::MenuItem ExportarImagen1{Archivo1, "ExportarImagen1", "&Exportar imagen..."};
  ui::MenuItem CopiarImagen1{Archivo1, "CopiarImagen1", "&Copiar imagen"};
  ui::MenuItem Cerrar1{Archivo1, "Cerrar1", "C&errar"};
  ui::MenuItem Ver1{MainMenu1, "Ver1", "&Ver"};
  ui::MenuItem Acercar1{Ver1, "Acercar1", "&Acercar"};
  ui::MenuItem Alejar1{Ver1, "Alejar1", "A&lejar"};
  ui::MenuItem Ajustar1{Ver1, "Ajustar1", "A&justar a la ventana"};
  ui::MenuItem Reorganizar1{Ver1, "Reorganizar1", "&Reorganizar"};
  ui::MenuItem Todos1;
  ui::MenuItem Ayuda0{MainMenu1, "Ayuda0", "?"};
  ui::MenuItem Ayuda1{Ayuda0, "Ayuda1", "Ay&uda"};

  ui::FileDialog exportar{this, "exportarimagen", ui::FileDialog::Kind::Save};

 private:
  ProblemWindow& problem_;
};

// The diagram window of `problem` (created on first use), drawn again and in front.
void ShowDiagramWindow(ProblemWindow& problem);

// "Mostrar todos los pares" where the diagram pairs rows with columns,
// "Mostrar todos los arcos" elsewhere.
std::string ShowAllCaption(const ui::NetworkDiagram& diagram);

}  // namespace nodra
