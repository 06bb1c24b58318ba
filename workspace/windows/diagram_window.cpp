/*
 * Shows a problem's network in a window of its own, with buttons and menu items that act on the
 * same view. The problem window owns the data: its signals lead to a refresh, which asks it for a
 * new diagram at the step shown, adjusts the switch for left-out arcs and hands the diagram to the
 * view. Clicks on nodes and arcs travel the other way, as labels passed to the practice functions.
 * Export paints the picture into memory first and then writes the file.
 */
#include "workspace/windows/diagram_window.h"

#include "ui/diagram_visibility.h"
#include "workspace/file_io.h"
#include "workspace/problem_file_opener.h"
#include "workspace/windows/problem_window.h"
#include "workspace/windows/steps_window.h"

namespace nodra {

namespace {
constexpr int kButton = 25;
constexpr int kWidth = 920, kHeight = 640;
}  // namespace

std::string ShowAllCaption(const ui::NetworkDiagram& diagram) {
  return diagram.layout == ui::DiagramLayout::Bipartite ? "Mostrar todos los pares" : "Mostrar todos los arcos";
}

// allArcsItem takes viewMenu as its parent, and members are built in the order the class declares
// them, so it must stay declared after viewMenu.
DiagramWindow::DiagramWindow(ProblemWindow& problem)
    : ui::Form("red_" + problem.name()), allArcsItem(viewMenu, "Todos1", "&Mostrar todos"), problem_(problem) {
  setCaption("Red: " + problem.caption());
  setBounds(0, 0, kWidth, kHeight);
  setClientSize(kWidth - 8, kHeight - 46);
  helpContext = kDiagramHelpContext;
  menu = &mainMenu;

  struct Tool {
    ui::SpeedButton& button;
    const char* glyph;
    const char* hint;
  };
  // The order here is the order on the toolbar. Each button is 25 wide, so the seven end at 175
  // and the check box after them starts at 187.
  Tool tools[] = {{zoomInButton, "acercar", "Acercar (Ctrl++)"},
                  {zoomOutButton, "alejar", "Alejar (Ctrl+-)"},
                  {fitButton, "ajustar", "Ajustar a la ventana"},
                  {relayoutButton, "reorganizar", "Reorganizar: dibujar la red de nuevo"},
                  {exportImageButton, "imagen", "Exportar imagen (SVG, PNG o PDF)"},
                  {copyButton, "copiar", "Copiar la imagen (Ctrl+C)"},
                  {helpButton, "ayuda", "Ayuda"}};
  int left = 0;
  for (Tool& t : tools) {
    t.button.setBounds(left, 0, kButton, kButton);
    t.button.setGlyph(t.glyph);
    t.button.setHint(t.hint);
    left += kButton;
  }
  allArcs.setBounds(left + 12, 4, 200, 17);
  allArcs.setHint("Dibuja también los arcos que no intervienen en lo que se muestra");
  // The view starts 2 below the buttons, and its height gives up the same 27, so it ends at the
  // bottom of the client area. The client size must be set before this.
  networkView.setBounds(0, kButton + 2, clientWidth(), clientHeight() - kButton - 2);
  growing.push_back(&networkView);  // an enlarged window gives the picture all the room

  zoomInButton.onClick = [this] { networkView.zoomIn(); };
  zoomOutButton.onClick = [this] { networkView.zoomOut(); };
  fitButton.onClick = [this] { networkView.fitToWindow(); };
  relayoutButton.onClick = [this] { networkView.relayout(); };
  exportImageButton.onClick = [this] { exportClicked(); };
  copyButton.onClick = [this] { networkView.copyPicture(); };
  helpButton.onClick = [this] { help(); };
  allArcs.onClick = [this] { allArcsClicked(); };
  // While the problem's steps are practised, a node or an arc clicked joins the answer.
  networkView.onNodeClick = [this](int node) {
    // The diagram's node numbers mean nothing outside it, so the label is what goes to the
    // practice code.
    PickForPractice(problem_, networkView.diagram().nodes.at(std::size_t(node)).label);
  };
  networkView.onArcClick = [this](int arc) {
    const ui::NetworkDiagram& shown = networkView.diagram();
    const ui::DiagramArc& a = shown.arcs.at(std::size_t(arc));
    PickArcForPractice(problem_, shown.nodes.at(std::size_t(a.from)).label, shown.nodes.at(std::size_t(a.to)).label);
  };

  exportImageItem.shortcut = "Ctrl+E";
  exportImageItem.hint = "Guarda el dibujo como SVG, PNG o PDF";
  exportImageItem.onClick = [this] { exportClicked(); };
  copyImageItem.shortcut = "Ctrl+C";
  copyImageItem.hint = "Copia el dibujo al portapapeles";
  copyImageItem.onClick = [this] { networkView.copyPicture(); };
  closeItem.shortcut = "Ctrl+W";
  closeItem.onClick = [this] { close(); };
  zoomInItem.shortcut = "Ctrl++";
  zoomInItem.onClick = [this] { networkView.zoomIn(); };
  zoomOutItem.shortcut = "Ctrl+-";
  zoomOutItem.onClick = [this] { networkView.zoomOut(); };
  fitItem.shortcut = "Ctrl+0";
  fitItem.onClick = [this] { networkView.fitToWindow(); };
  relayoutItem.onClick = [this] { networkView.relayout(); };
  // The menu goes through the check box because allArcsClicked() reads the box's state; calling
  // that method directly would leave the state as it was.
  allArcsItem.onClick = [this] { allArcs.click(); };
  helpItem.shortcut = "F1";
  helpItem.onClick = [this] { help(); };

  exportDialog.options.filter = "Imagen SVG (*.svg)|*.svg|Imagen PNG (*.png)|*.png|Documento PDF (*.pdf)|*.pdf";
  exportDialog.options.defaultExt = "svg";
  exportDialog.options.overwritePrompt = true;

  // The picture follows the problem while it is typed, each Calculate, and the
  // step chosen in the steps window.
  auto follow = [this] {
    // A hidden window skips the work; ShowDiagramWindow() refreshes before it shows the window, so
    // it catches up then.
    if (visible()) refresh();
  };
  problem_.problemEdited.connect(follow);
  problem_.calculated.connect(follow);
  // The step number is dropped because refresh() asks the problem for its shown step.
  problem_.stepShown.connect([follow](int) { follow(); });
}

void ShowDiagramWindow(ProblemWindow& problem) {
  ui::Application& app = ui::Application::current();
  DiagramWindow* window = nullptr;
  // Windows are matched by the address of their problem, so two problems with equal names still
  // get separate diagrams.
  for (const auto& form : app.forms())
    if (auto* red = dynamic_cast<DiagramWindow*>(form.get()); red && &red->problem() == &problem) window = red;
  if (!window) window = &app.createForm<DiagramWindow>(problem);
  window->refresh();
  window->show();
}

void DiagramWindow::refresh() {
  setCaption("Red: " + problem_.caption());
  ui::NetworkDiagram diagram = problem_.networkDiagram(problem_.shownStep());
  allArcs.setCaption(ShowAllCaption(diagram));
  // The switch matters only while some arcs are left out of the picture.
  const int leftOut = ui::ArcsLeftOut(diagram);
  allArcs.setHint(leftOut > 0 ? "Dibuja también los " + std::to_string(leftOut) +
                                    (leftOut == 1 ? " arco que no interviene" : " arcos que no intervienen") +
                                    " en lo que se muestra"
                              : "Todos los arcos están dibujados");
  // A checked box stays enabled even when no arcs are left out, or the user could not uncheck it.
  allArcs.setEnabled(leftOut > 0 || allArcs.checked());
  allArcsItem.setEnabled(allArcs.enabled());
  // The diagram is moved away here, so the caption and the count of left-out arcs have to be taken
  // from it earlier.
  networkView.setDiagram(std::move(diagram));
}

void DiagramWindow::allArcsClicked() { networkView.setShowAllArcs(allArcs.checked()); }

void DiagramWindow::exportClicked() {
  if (!exportDialog.execute()) return;
  std::string bytes;
  // The extension of the chosen name selects the format. A non-empty message means the picture
  // failed, and returning then leaves the file on disk untouched.
  const std::string message = networkView.paintPicture(ExtensionOf(exportDialog.fileName()), bytes);
  if (!message.empty()) return ui::Application::current().showRunTimeError(message);
  SaveFileAtomically(exportDialog.fileName(), bytes);
}

}  // namespace nodra
