// nodra_screenshots FOLDER: writes a picture of every window, as a student sees it,
// into FOLDER (main_window.png, about_box.png, one per problem window, a scrolled
// 20-node flow grid, each problem window enlarged, the worked transportation
// example solved, results out of date, a dummy's hidden costs named and the question
// before the grid's double click empties the problem, the steps
// window of a flow network, the steps and the network
// of the 3 x 3 assignment, the steps of a degenerate plan, the networks of random problems of the sizes a
// teacher projects (red_*.png), help pages, a message box and one with a long
// caption, the question about characters a
// file cannot hold, a save dialog). Ends with status 1 when a window does not
// reach the state its picture shows.
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <string>

#include "app/main_window.h"
#include "app/startup.h"
#include "assignment/assignment_window.h"
#include "distance/distance_window.h"
#include "flow/flow_window.h"
#include "transport/transport_window.h"
#include "ui/application.h"
#include "ui/qt/help_viewer.h"
#include "ui/qt/look.h"
#include "ui/qt/qt_binding.h"
#include "ui/qt/qt_desktop_services.h"
#include "ui/string_grid.h"
#include "workspace/lost_characters.h"
#include "workspace/random_problem.h"
#include "workspace/windows/diagram_window.h"
#include "workspace/windows/steps_window.h"

namespace {

class Camera {
 public:
  explicit Camera(const QString& folder) : folder_(folder) {}

  bool save(QWidget* window, const QString& name) {
    if (!window) return fail("no window for " + name.toStdString());
    Settle();
    if (!window->grab().save(folder_.filePath(name + QStringLiteral(".png"))))
      return fail("cannot write " + name.toStdString() + ".png");
    ++written_;
    return true;
  }

  // Grabs the dialog the next modal call opens, then closes it.
  void grabNextDialog(const QString& name) {
    QTimer::singleShot(200, [this, name] {
      if (QWidget* dialog = QApplication::activeModalWidget()) {
        save(dialog, name);
        dialog->close();
      } else {
        fail("no dialog for " + name.toStdString());
      }
    });
  }

  bool fail(const std::string& why) {
    std::fprintf(stderr, "nodra_screenshots: %s\n", why.c_str());
    failed_ = true;
    return false;
  }
  bool failed() const { return failed_; }
  int written() const { return written_; }

  // Lets a window lay itself out and paint.
  static void Settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }

 private:
  QDir folder_;
  int written_ = 0;
  bool failed_ = false;
};

void TypeWorkedTransportExample(nodra::TransportWindow& transport) {
  transport.originCount.setText("3");
  const char* const amounts[][2] = {{"20", "10"}, {"30", "25"}, {"25", "20"}, {"", "20"}};
  for (int k = 0; k < 4; ++k) {
    if (*amounts[k][0]) transport.costs.setCell(0, k + 2, amounts[k][0]);
    transport.costs.setCell(k + 2, 0, amounts[k][1]);
  }
  const char* const costs[3][4] = {{"3", "2", "7", "6"}, {"7", "5", "2", "3"}, {"2", "5", "4", "5"}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) transport.costs.setCell(j + 2, i + 2, costs[i][j]);
}

// Results once the problem changed: a 3 x 4 plan whose dummy destination takes the
// costs a fifth destination left in the hidden column (the sentence under the
// value), then the same plan with a cost typed after the Calculate (greyed, with
// the notice); a flow report likewise.
void PhotographOutOfDateResults(ui::qt::QtBinding& binding, Camera& camera, nodra::MainWindow& main) {
  ui::Application& app = ui::Application::current();
  main.transportClicked();
  auto& plan = static_cast<nodra::TransportWindow&>(*app.forms().back());
  plan.originCount.setText("3");
  plan.destinationCount.setText("5");
  const char* const supplies[] = {"40", "30", "30"};
  const char* const demands[] = {"20", "25", "15", "20", "10"};
  const char* const costs[3][5] = {
      {"8", "9", "10", "9", "100"}, {"7", "3", "5", "8", "100"}, {"6", "8", "4", "7", "0"}};
  for (int i = 0; i < 3; ++i) plan.costs.setCell(0, i + 2, supplies[i]);
  for (int j = 0; j < 5; ++j) plan.costs.setCell(j + 2, 0, demands[j]);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 5; ++j) plan.costs.setCell(j + 2, i + 2, costs[i][j]);
  plan.destinationCount.setText("4");
  plan.calculateClicked();
  if (!plan.dummyNote.visible()) camera.fail("the hidden column's costs were not named");
  camera.save(binding.widgetOf(plan), QStringLiteral("transporte_ficticio_oculto"));
  ui::TypeIntoCell(plan.costs, 3, 3, "1");
  if (!plan.changedNotice.visible()) camera.fail("a typed cost did not show the results out of date");
  camera.save(binding.widgetOf(plan), QStringLiteral("transporte_desactualizado"));
  // The grid's double click asks before it empties the problem; closed, it keeps it.
  camera.grabNextDialog(QStringLiteral("pregunta_borrar_datos"));
  plan.costs.dblClick();
  if (plan.costs.cell(2, 2) != "8") camera.fail("the question closed without an answer emptied the problem");

  main.flowClicked();
  auto& flow = static_cast<nodra::FlowWindow&>(*app.forms().back());
  const int arcs[][3] = {{1, 3, 2}, {1, 4, 3}, {2, 5, 1}, {3, 2, 3}, {3, 5, 2}, {4, 2, 3}};
  for (const auto& arc : arcs) flow.capacities.setCell(arc[1], arc[0], std::to_string(arc[2]));
  flow.calculateClicked();
  ui::TypeIntoCell(flow.capacities, 2, 1, "4");
  camera.save(binding.widgetOf(flow), QStringLiteral("flujo_desactualizado"));
}

// A random problem of the main window's kind `open`, drawn with a fixed seed and calculated.
template <class Window>
Window& RandomProblem(ui::Application& app, void (nodra::MainWindow::*open)(), nodra::MainWindow& main,
                      nodra::RandomProblemKind kind, int rows, int cols, std::uint64_t seed, int model = 0) {
  (main.*open)();
  auto& window = static_cast<Window&>(*app.forms().back());
  nodra::RandomProblemOptions o = nodra::DefaultRandomProblemOptions(kind);
  o.rows = rows;
  o.cols = cols;
  o.seed = seed;
  o.model = model;
  window.fillWithRandomProblem(o);
  window.calculateClicked();
  return window;
}

// The network windows of random problems of the sizes a teacher projects: a 6 x 6
// plan, a 12-node flow network at an augmentation that sends flow back, a 12-node
// tour, a 50-node flow network and a 48 x 48 plan (fitted, then zoomed in).
void PhotographRandomNetworks(ui::Application& app, ui::qt::QtBinding& binding, Camera& camera,
                              nodra::MainWindow& main) {
  using nodra::RandomProblemKind;
  auto photographNetwork = [&](nodra::ProblemWindow& window, const QString& name) -> QWidget* {
    window.networkClicked();
    QWidget* shown = binding.widgetOf(*app.forms().back());
    camera.save(shown, name);
    return shown;
  };
  auto& plan = RandomProblem<nodra::TransportWindow>(app, &nodra::MainWindow::transportClicked, main,
                                                     RandomProblemKind::Transport, 6, 6, 3);
  photographNetwork(plan, QStringLiteral("red_transporte_6x6"));

  // The first seed whose 12-node network has an augmentation whose labels reach a
  // node backwards ("(B−, 4)"), at that augmentation.
  nodra::FlowWindow* flowWindow = nullptr;
  int backward = -1;
  for (std::uint64_t seed = 1; seed <= 40 && backward < 0; ++seed) {
    flowWindow = &RandomProblem<nodra::FlowWindow>(app, &nodra::MainWindow::flowClicked, main, RandomProblemKind::Flow,
                                                   12, 12, seed);
    const int steps = flowWindow->stepsDocument().stepCount();
    for (int k = 1; k < steps && backward < 0; ++k)
      for (const ui::DiagramNode& node : flowWindow->networkDiagram(k).nodes)
        if (const auto at = node.text.find("\u2212,"); at != std::string::npos && at > 1) backward = k;
  }
  nodra::FlowWindow& flow = *flowWindow;
  if (backward < 0) {
    camera.fail("the 12-node flow network has no augmentation that sends flow back");
  } else {
    flow.stepsClicked();
    auto& flowSteps = static_cast<nodra::StepsWindow&>(*app.forms().back());
    flowSteps.stepList.setItemIndex(backward);
    QWidget* stepsShown = binding.widgetOf(flowSteps);
    stepsShown->resize(stepsShown->size() + QSize(320, 240));
    camera.save(stepsShown, QStringLiteral("pasos_flujo_retroceso"));
    // The same step further down: its labels, the path and the flow it returns.
    if (auto* view = stepsShown->findChild<QTextEdit*>()) {
      view->moveCursor(QTextCursor::End);
      view->find(QStringLiteral("Etiquetas"), QTextDocument::FindBackward);
      view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + view->viewport()->height() / 3);
    }
    camera.save(stepsShown, QStringLiteral("pasos_flujo_retroceso_etiquetas"));
    QWidget* shown = photographNetwork(flow, QStringLiteral("red_flujo_12_paso"));
    shown->resize(shown->size() + QSize(240, 160));
    camera.save(shown, QStringLiteral("red_flujo_12_paso_ampliada"));
    flowSteps.close();
  }

  auto& tour = RandomProblem<nodra::DistanceWindow>(app, &nodra::MainWindow::distanceClicked, main,
                                                    RandomProblemKind::Distance, 12, 12, 3, 2);
  photographNetwork(tour, QStringLiteral("red_viajante_12"));

  auto& large =
      RandomProblem<nodra::FlowWindow>(app, &nodra::MainWindow::flowClicked, main, RandomProblemKind::Flow, 50, 50, 3);
  QWidget* largeShown = photographNetwork(large, QStringLiteral("red_flujo_50"));
  largeShown->resize(largeShown->size() + QSize(500, 300));
  camera.save(largeShown, QStringLiteral("red_flujo_50_ampliada"));

  auto& wide = RandomProblem<nodra::TransportWindow>(app, &nodra::MainWindow::transportClicked, main,
                                                     RandomProblemKind::Transport, 48, 48, 3);
  QWidget* wideShown = photographNetwork(wide, QStringLiteral("red_transporte_48x48"));
  for (const auto& form : app.forms())
    if (auto* red = dynamic_cast<nodra::DiagramWindow*>(form.get()); red && &red->problem() == &wide)
      for (int k = 0; k < 4; ++k) red->networkView.zoomIn();
  camera.save(wideShown, QStringLiteral("red_transporte_48x48_acercada"));
}

void Photograph(ui::Application& app, ui::qt::QtBinding& binding, ui::qt::QtDesktopServices& desktop, Camera& camera) {
  nodra::StartNodra(app);
  auto& main = static_cast<nodra::MainWindow&>(*app.mainForm());
  main.animationTimer.enabled = false;  // the same pictures every time
  camera.save(binding.widgetOf(main), QStringLiteral("main_window"));

  main.aboutClicked();
  for (const auto& form : app.forms())
    if (form->name() == "AboutBox") camera.save(binding.widgetOf(*form), QStringLiteral("about_box"));

  // Every problem window the main window opens.
  const std::size_t before = app.forms().size();
  main.assignmentClicked();
  main.transportClicked();
  main.distanceClicked();
  main.flowClicked();
  for (std::size_t i = before; i < app.forms().size(); ++i) {
    ui::Form& form = *app.forms()[i];
    camera.save(binding.widgetOf(form), QString::fromStdString(form.name()));
  }
  // The same windows enlarged: the grids and the report take the room.
  for (std::size_t i = before; i < app.forms().size(); ++i) {
    ui::Form& form = *app.forms()[i];
    QWidget* window = binding.widgetOf(form);
    window->resize(window->size() + QSize(240, 160));
    camera.save(window, QString::fromStdString(form.name()) + QStringLiteral("_ampliada"));
    window->resize(window->size() - QSize(240, 160));
  }

  // A grid larger than its window, scrolled: the labels stay in place.
  main.flowClicked();
  auto& flow = static_cast<nodra::FlowWindow&>(*app.forms().back());
  flow.nodeCount.setText("20");
  ui::TypeIntoCell(flow.capacities, 12, 15, "7");
  if (flow.capacities.cell(12, 15) != "7") camera.fail("the 20-node flow grid did not take a typed capacity");
  camera.save(binding.widgetOf(flow), QStringLiteral("flujo_20_nodos"));

  // The worked transportation example, solved.
  main.transportClicked();
  auto& transport = static_cast<nodra::TransportWindow&>(*app.forms().back());
  TypeWorkedTransportExample(transport);
  transport.calculateClicked();
  if (transport.value.caption() != "     205") camera.fail("the transportation example did not solve to 205");
  camera.save(binding.widgetOf(transport), QStringLiteral("transporte_resuelto"));
  transport.networkClicked();
  camera.save(binding.widgetOf(*app.forms().back()), QStringLiteral("red_transporte"));
  PhotographOutOfDateResults(binding, camera, main);

  // The five-node flow network solved, and its steps window at the first
  // augmenting path.
  main.flowClicked();
  auto& network = static_cast<nodra::FlowWindow&>(*app.forms().back());
  const int arcs[][3] = {{1, 3, 2}, {1, 4, 3}, {2, 5, 1}, {3, 2, 3}, {3, 5, 2}, {4, 2, 3}};
  for (const auto& arc : arcs) network.capacities.setCell(arc[1], arc[0], std::to_string(arc[2]));
  network.calculateClicked();
  network.stepsClicked();
  auto& steps = static_cast<nodra::StepsWindow&>(*app.forms().back());
  steps.nextClicked();
  camera.save(binding.widgetOf(steps), QStringLiteral("pasos_flujo"));
  steps.lastClicked();
  camera.save(binding.widgetOf(steps), QStringLiteral("pasos_flujo_corte"));
  // The same steps practised: another path than the method's, its amount asked wrong,
  // the solution hidden in the problem window; then the end with the score.
  steps.practice.hideSolution.setChecked(true);
  if (!steps.startPractice()) camera.fail("the flow network gave no practice");
  steps.practice.answer.setText("A D B E");
  steps.practice.checkButton.click();
  camera.save(binding.widgetOf(steps), QStringLiteral("practica_flujo_alternativa"));
  steps.practice.answer.setText("2");
  steps.practice.checkButton.click();
  camera.save(binding.widgetOf(steps), QStringLiteral("practica_flujo"));
  QWidget* practising = binding.widgetOf(steps);
  practising->resize(practising->size() + QSize(240, 160));
  camera.save(practising, QStringLiteral("practica_flujo_ampliada"));
  practising->resize(practising->size() - QSize(240, 160));
  camera.save(binding.widgetOf(network), QStringLiteral("practica_flujo_problema"));
  while (steps.practice.session() && !steps.practice.session()->finished())
    steps.practice.hintClicked(), steps.practice.showClicked();
  camera.save(binding.widgetOf(steps), QStringLiteral("practica_flujo_puntaje"));
  steps.practice.stop();
  // Its diagram at the path that sends flow back, then solved.
  network.networkClicked();
  ui::Form& diagram = *app.forms().back();
  steps.stepList.setItemIndex(3);
  camera.save(binding.widgetOf(diagram), QStringLiteral("flujo_red_paso"));
  steps.close();
  camera.save(binding.widgetOf(diagram), QStringLiteral("flujo_red"));

  // The 3 x 3 assignment example solved, and its steps window at the covering step
  // and at the dual prices; then its network.
  main.assignmentClicked();
  auto& assignment = static_cast<nodra::AssignmentWindow&>(*app.forms().back());
  assignment.taskCount.setText("3");
  assignment.serverCount.setText("3");
  const char* const costs[3][3] = {{"4", "1", "3"}, {"2", "0", "5"}, {"3", "2", "2"}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) assignment.costs.setCell(j + 1, i + 1, costs[i][j]);
  assignment.calculateClicked();
  if (assignment.value.caption() != "       5") camera.fail("the assignment example did not solve to 5");
  assignment.stepsClicked();
  auto& assignmentSteps = static_cast<nodra::StepsWindow&>(*app.forms().back());
  assignmentSteps.stepList.setItemIndex(3);
  camera.save(binding.widgetOf(assignmentSteps), QStringLiteral("pasos_asignacion"));
  assignmentSteps.lastClicked();
  camera.save(binding.widgetOf(assignmentSteps), QStringLiteral("pasos_asignacion_precios"));
  // Enlarged: the step takes the room, the buttons keep to the bottom edge.
  QWidget* stepsWindow = binding.widgetOf(assignmentSteps);
  stepsWindow->resize(stepsWindow->size() + QSize(320, 200));
  camera.save(stepsWindow, QStringLiteral("pasos_ampliada"));
  stepsWindow->resize(stepsWindow->size() - QSize(320, 200));
  assignment.networkClicked();
  camera.save(binding.widgetOf(*app.forms().back()), QStringLiteral("red_asignacion"));

  // An assignment drawn with the trait "varias-coberturas": the steps window at its
  // second covering, where labelled lines carry ✓ and crossing lines show apart.
  main.assignmentClicked();
  auto& coverings = static_cast<nodra::AssignmentWindow&>(*app.forms().back());
  nodra::RandomProblemOptions c = nodra::DefaultRandomProblemOptions(nodra::RandomProblemKind::Assignment);
  c.rows = c.cols = 5;
  c.seed = 3;
  c.trait = nodra::RandomTrait::SeveralCoverings;
  if (!coverings.fillWithRandomProblem(c)) camera.fail("no assignment with several coverings for seed 3");
  coverings.calculateClicked();
  coverings.stepsClicked();
  auto& coveringSteps = static_cast<nodra::StepsWindow&>(*app.forms().back());
  coveringSteps.stepList.setItemIndex(4);
  QWidget* coveringShown = binding.widgetOf(coveringSteps);
  coveringShown->resize(coveringShown->size() + QSize(320, 420));
  camera.save(coveringShown, QStringLiteral("pasos_asignacion_coberturas"));
  coveringSteps.close();

  // A degenerate plan (drawn with the trait "degenerado"): its steps window at the
  // first pivot with θ = 0 or a tie for θ, enlarged to show the whole step.
  main.transportClicked();
  auto& degenerate = static_cast<nodra::TransportWindow&>(*app.forms().back());
  nodra::RandomProblemOptions d = nodra::DefaultRandomProblemOptions(nodra::RandomProblemKind::Transport);
  d.seed = 3;
  d.trait = nodra::RandomTrait::Degenerate;
  if (!degenerate.fillWithRandomProblem(d)) camera.fail("no degenerate plan for seed 3");
  degenerate.calculateClicked();
  const nodra::StepsDocument degenerateSteps = degenerate.stepsDocument();
  int degenerateStep = -1;
  for (int k = 0; k < degenerateSteps.stepCount() && degenerateStep < 0; ++k)
    for (const nodra::StepBlock& b : degenerateSteps.step(k).blocks)
      if (b.text.starts_with("θ = 0:") || b.text.starts_with("Empate en θ")) degenerateStep = k;
  if (degenerateStep < 0) {
    camera.fail("the degenerate plan shows no θ = 0 nor a tie");
  } else {
    degenerate.stepsClicked();
    auto& transportSteps = static_cast<nodra::StepsWindow&>(*app.forms().back());
    transportSteps.stepList.setItemIndex(degenerateStep);
    QWidget* shown = binding.widgetOf(transportSteps);
    shown->resize(shown->size() + QSize(320, 420));
    camera.save(shown, QStringLiteral("pasos_transporte_degenerado"));
    transportSteps.close();
  }

  // The five-node salesman example (tour A B D E C A of length 21) and its network.
  main.distanceClicked();
  auto& tour = static_cast<nodra::DistanceWindow&>(*app.forms().back());
  tour.modelGroup.setItemIndex(2);
  const int links[][3] = {{1, 2, 2}, {1, 3, 9}, {1, 4, 10}, {1, 5, 7}, {2, 3, 6},
                          {2, 4, 4}, {2, 5, 3}, {3, 4, 8},  {3, 5, 5}, {4, 5, 1}};
  for (const auto& l : links) {
    tour.costs.setCell(l[1], l[0], std::to_string(l[2]));
    tour.costs.setCell(l[0], l[1], std::to_string(l[2]));
  }
  tour.calculateClicked();
  tour.networkClicked();
  camera.save(binding.widgetOf(*app.forms().back()), QStringLiteral("red_distancia"));

  PhotographRandomNetworks(app, binding, camera, main);

  ui::qt::HelpViewer help;
  help.show();
  help.showTopic(50);
  camera.save(&help, QStringLiteral("help_50"));
  help.showTopic(nodra::kStepsHelpContext);
  camera.save(&help, QStringLiteral("help_500"));
  help.close();

  camera.grabNextDialog(QStringLiteral("message_box"));
  desktop.messageBox("Floating point overflow", "Nodra", ui::MessageButtons::Ok, ui::MessageIcon::Stop);
  camera.grabNextDialog(QStringLiteral("no_solution_box"));
  desktop.messageBox("Este problema es infactible", "No hay solución", ui::MessageButtons::Ok, ui::MessageIcon::None);
  camera.grabNextDialog(QStringLiteral("lost_characters"));
  desktop.messageBox(nodra::LostCharactersQuestion(nodra::CharactersWithoutWindows1252("Łódź → Gdańsk, Ω")),
                     nodra::kLostCharactersCaption, ui::MessageButtons::OkCancel, ui::MessageIcon::Warning);
  // The question before a changed problem is replaced, as Nuevo asks it (closed: Cancelar).
  main.transportClicked();
  auto& changed = static_cast<nodra::TransportWindow&>(*app.forms().back());
  ui::TypeIntoCell(changed.costs, 2, 2, "7");
  // Its Archivo menu, open: every item with its key.
  if (auto* menus = binding.widgetOf(changed)->findChild<QMenuBar*>(); menus && !menus->actions().isEmpty()) {
    QMenu* file = menus->actions().front()->menu();
    file->popup(binding.widgetOf(changed)->mapToGlobal(QPoint(0, 24)));
    camera.save(file, QStringLiteral("menu_archivo"));
    file->close();
  }
  camera.grabNextDialog(QStringLiteral("save_question"));
  changed.newItem.click();
  camera.grabNextDialog(QStringLiteral("save_dialog"));
  ui::FileDialogOptions options;
  options.filter = "Flujos|*.flu|Todos los archivos|*.*";
  options.defaultExt = "flu";
  desktop.saveFileName(options);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: nodra_screenshots CARPETA\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qtApp(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  qtApp.setQuitOnLastWindowClosed(false);
  ui::qt::ApplyNodraLook(qtApp);
  ui::qt::InstallSpanishTranslations(qtApp);

  const QString folder = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "nodra_screenshots: cannot make the folder %s\n", argv[1]);
    return 1;
  }
  Camera camera(folder);
  ui::qt::QtDesktopServices desktop;
  ui::Application app(desktop);
  ui::qt::QtBinding binding(app);
  Photograph(app, binding, desktop, camera);
  if (camera.failed()) return 1;
  std::printf("%d pictures in %s\n", camera.written(), argv[1]);
  return 0;
}
