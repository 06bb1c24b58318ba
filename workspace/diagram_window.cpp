/*
 * Builds the network window of a problem and keeps its picture in step with it. The problem's
 * signals and ShowDiagramWindow both end in refresh(), which pulls a caption and a new diagram
 * from the problem and hands the diagram to the view `red`. Buttons and menu items call the same
 * operations of that view, so the window itself does no drawing. It holds the problem by reference
 * and keeps no diagram of its own.
 */
#include "workspace/diagram_window.h"

#include "workspace/problem_window.h"

namespace nodra {

namespace {
constexpr int kButton = 25;
constexpr int kWidth = 760, kHeight = 560;
}  // namespace

std::string ShowAllCaption(const ui::NetworkDiagram& diagram) {
  return diagram.layout == ui::DiagramLayout::Bipartite ? "Mostrar todos los pares" : "Mostrar todos los arcos";
}

DiagramWindow::DiagramWindow(ProblemWindow& problem)
    : ui::Form("red_" + problem.name()),
      Todos1(Ver1, "Todos1", "&Mostrar todos"),
      problem_(problem) {
  setCaption("Red: " + problem.caption());
  setBounds(0, 0, kWidth, kHeight);
  setClientSize(kWidth - 8, kHeight - 46);
  helpContext = kDiagramHelpContext;
  menu = &MainMenu1;

  struct Tool {
    ui::SpeedButton& button;
    const char* glyph;
    const char* hint;
  };
  Tool tools[] = {{acercar, "acercar", "Acercar (Ctrl++)"},
                  {alejar, "alejar", "Alejar (Ctrl+-)"},
                  {ajustar, "ajustar", "Ajustar a la ventana"},
                  {reorganizar, "reorganizar", "Reorganizar: dibujar la red de nuevo"},
                  {imagen, "imagen", "Exportar imagen (SVG, PNG o PDF)"},
                  {copiar, "copiar", "Copiar la imagen (Ctrl+C)"},
                  {ayuda, "ayuda", "Ayuda"}};
  int left = 0;
  for (Tool& t : tools) {
    t.button.setBounds(left, 0, kButton, kButton);
    t.button.setGlyph(t.glyph);
    t.button.setHint(t.hint);
    left += kButton;
  }
  // Seven buttons of 25 leave `left` at 175, so the check box starts at 187.
  todos.setBounds(left + 12, 4, 200, 17);
  todos.setHint("Dibuja también los arcos que no llevan nada en la solución");
  // Reads the client size, so it has to come after setClientSize; the view starts at 27, just
  // below the buttons.
  red.setBounds(0, kButton + 2, clientWidth(), clientHeight() - kButton - 2);
  growing.push_back(&red);  // an enlarged window gives the picture all the room

  acercar.onClick = [this] { red.zoomIn(); };
  alejar.onClick = [this] { red.zoomOut(); };
  ajustar.onClick = [this] { red.fitToWindow(); };
  reorganizar.onClick = [this] { red.relayout(); };
  imagen.onClick = [this] { exportarClick(); };
  copiar.onClick = [this] { red.copyPicture(); };
  ayuda.onClick = [this] { help(); };
  todos.onClick = [this] { todosClick(); };

  ExportarImagen1.shortcut = "Ctrl+E";
  ExportarImagen1.hint = "Guarda el dibujo como SVG, PNG o PDF";
  ExportarImagen1.onClick = [this] { exportarClick(); };
  CopiarImagen1.shortcut = "Ctrl+C";
  CopiarImagen1.hint = "Copia el dibujo al portapapeles";
  CopiarImagen1.onClick = [this] { red.copyPicture(); };
  Cerrar1.shortcut = "Ctrl+W";
  Cerrar1.onClick = [this] { close(); };
  Acercar1.shortcut = "Ctrl++";
  Acercar1.onClick = [this] { red.zoomIn(); };
  Alejar1.shortcut = "Ctrl+-";
  Alejar1.onClick = [this] { red.zoomOut(); };
  Ajustar1.shortcut = "Ctrl+0";
  Ajustar1.onClick = [this] { red.fitToWindow(); };
  Reorganizar1.onClick = [this] { red.relayout(); };
  Todos1.onClick = [this] { todos.click(); };
  Ayuda1.shortcut = "F1";
  Ayuda1.onClick = [this] { help(); };

  exportar.options.filter = "Imagen SVG (*.svg)|*.svg|Imagen PNG (*.png)|*.png|Documento PDF (*.pdf)|*.pdf";
  exportar.options.defaultExt = "svg";
  exportar.options.overwritePrompt = true;

  // The picture follows the problem while it is typed, each Calculate, and the
  // step chosen in the steps window.
  auto follow = [this] {
    // A hidden window skips the work of redrawing. It misses nothing, since ShowDiagramWindow
    // refreshes before it shows the window.
    if (visible()) refresh();
  };
  problem_.problemEdited.connect(follow);
  problem_.calculated.connect(follow);
  // The step number is dropped: refresh() asks the problem for shownStep() itself, so all three
  // signals share one path.
  problem_.stepShown.connect([follow](int) { follow(); });
}

void ShowDiagramWindow(ProblemWindow& problem) {
  ui::Application& app = ui::Application::current();
  DiagramWindow* window = nullptr;
  // Matches on the address of the problem, not on a name or caption, so two problems with equal
  // captions still get separate windows. Forms of other types fail the cast and are passed over.
  for (const auto& form : app.forms())
    if (auto* red = dynamic_cast<DiagramWindow*>(form.get()); red && &red->problem() == &problem) window = red;
  if (!window) window = &app.createForm<DiagramWindow>(problem);
  window->refresh();
  window->show();
}

void DiagramWindow::refresh() {
  setCaption("Red: " + problem_.caption());
  ui::NetworkDiagram diagram = problem_.networkDiagram(problem_.shownStep());
  // Has to read the diagram before the next line moves it into the view.
  todos.setCaption(ShowAllCaption(diagram));
  red.setDiagram(std::move(diagram));
}

void DiagramWindow::todosClick() { red.setShowFaint(todos.checked()); }

void DiagramWindow::exportarClick() {
  if (!exportar.execute()) return;
  // An empty message means there is nothing to report; any other text is shown as a run-time
  // error.
  const std::string message = red.exportPicture(exportar.fileName());
  if (!message.empty()) ui::Application::current().showRunTimeError(message);
}

}  // namespace nodra
