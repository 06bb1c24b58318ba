// Nodra's real windows, measured the way run_qt_bench.py compares them with qt_bare:
//   qt_nodra startup       first paint of the main window (prints "paint <wall ns>")
//   qt_nodra memory N      the main window and N problem windows (the four kinds in
//                          turn), all painted (prints "rss <kB>" and the window
//                          sizes); then with them closed ("closed <kB>") and with N
//                          opened again ("reopened <kB>")
//   qt_nodra calculate [C] Calculate at the largest sizes with the repaint of its
//                          results, in milliseconds (only the cases whose names
//                          start with C, when given) and what its repaint painted;
//                          then a keystroke in the data grid, likewise
//   qt_nodra grab DIR      pictures of the main window and of each problem window,
//                          empty and calculated (DIR/<name>.png), to compare what a
//                          user sees before and after a change
// The start-up is the program's own: the same calls in the same order as main().
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QWidget>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/startup.h"
#include "bench_clock.h"
#include "distance/distance_window.h"
#include "ui/application.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/icons.h"
#include "ui/qt/look.h"
#include "ui/qt/qt_binding.h"
#include "ui/qt/qt_desktop_services.h"
#include "ui/toolkit.h"
#include "workspace/numbers.h"
#include "workspace/windows/problem_window.h"

namespace {

class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget* window) : window_(window) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window_) {
      std::printf("paint %lld\n", bench::WallNanoseconds());
      std::fflush(stdout);
      std::_Exit(0);
    }
    return false;
  }

 private:
  QWidget* window_;
};

template <class T>
T* Find(const ui::Container& container, const std::string& name) {
  for (ui::Component* child : container.children()) {
    if (child->name() == name)
      if (auto* found = dynamic_cast<T*>(child)) return found;
    if (auto* inner = dynamic_cast<ui::Container*>(child))
      if (T* found = Find<T>(*inner, name)) return found;
  }
  return nullptr;
}

// The desktop of the calculate and grab runs: a message box or a question would
// wait for a user, so each message is reported and answered OK, each question
// with its proposed answer.
class ReportingDesktop : public ui::qt::QtDesktopServices {
 public:
  ui::MessageResult messageBox(const std::string& text, const std::string& caption, ui::MessageButtons,
                               ui::MessageIcon) override {
    std::fprintf(stderr, "message box %s: %s\n", caption.c_str(), text.c_str());
    return ui::MessageResult::Ok;
  }
  // A question (the origin of a shortest route) takes its proposed answer.
  std::optional<std::string> inputQuery(const std::string&, const std::string&, const std::string& value) override {
    return value;
  }
};

void Settle() {
  for (int round = 0; round < 5; ++round) QApplication::processEvents();
}

std::vector<nodra::ProblemWindow*> ProblemWindows(ui::Application& app) {
  std::vector<nodra::ProblemWindow*> windows;
  for (const auto& form : app.forms())
    if (auto* window = dynamic_cast<nodra::ProblemWindow*>(form.get()); window && window->visible())
      windows.push_back(window);
  return windows;
}

void SetField(ui::Form& form, const std::string& name, const std::string& text) {
  auto* field = Find<ui::Edit>(form, name);
  if (!field) {
    std::fprintf(stderr, "no field %s\n", name.c_str());
    std::exit(1);
  }
  field->setText(text);
  field->exit();
}

// Every result a Calculate shows is cleared before the next run, so that each run
// writes (and repaints) all of them again.
void ClearResults(nodra::ProblemWindow& window) {
  for (ui::Component* child : window.children()) {
    if (auto* grid = dynamic_cast<ui::StringGrid*>(child); grid && grid != &window.dataGrid())
      for (int c = 0; c < grid->colCount(); ++c)
        for (int r = 0; r < grid->rowCount(); ++r) grid->setCell(c, r, "");
    if (auto* memo = dynamic_cast<ui::Memo*>(child); memo && memo->name() == "Memo2") memo->setText("");
    if (auto* value = dynamic_cast<ui::Label*>(child); value && value->name() == "valor") value->setCaption("");
  }
  QApplication::processEvents();
}

// What the repaint after a Calculate painted: paint events and their area, by the
// class of the widget painted (a run that paints nothing is no measurement).
class PaintTally : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (on && event->type() == QEvent::Paint && watched->isWidgetType()) {
      const QRegion& region = static_cast<QPaintEvent*>(event)->region();
      long long area = 0;
      for (const QRect& r : region) area += 1LL * r.width() * r.height();
      Entry& e = byClass[watched->metaObject()->className()];
      ++e.events;
      e.area += area;
    }
    return false;
  }
  struct Entry {
    int events = 0;
    long long area = 0;
  };
  bool on = false;
  std::map<std::string, Entry> byClass;
};

struct Timing {
  double command = 0;  // the handler, with the notifications it sends
  double total = 0;    // and the processing of what it posted: the repaint
};

// One Calculate and the processing of what it posted. Kept a function of its own
// so that a profiler can collect it alone (callgrind --toggle-collect=*CalculateOnce*).
[[gnu::noinline]] Timing CalculateOnce(nodra::ProblemWindow& window) {
  QElapsedTimer clock;
  clock.start();
  window.calculateButton.click();
  Timing t;
  t.command = clock.nsecsElapsed() / 1e6;
  QApplication::processEvents();
  t.total = clock.nsecsElapsed() / 1e6;
  return t;
}

// Medians over `runs` runs of `once`, each after `prepare`.
template <class Prepare, class Once>
Timing Median(int runs, Prepare prepare, Once once) {
  std::vector<double> command, total;
  for (int run = 0; run < runs; ++run) {
    prepare();
    const Timing t = once();
    command.push_back(t.command);
    total.push_back(t.total);
  }
  std::sort(command.begin(), command.end());
  std::sort(total.begin(), total.end());
  return {command[command.size() / 2], total[total.size() / 2]};
}

// What one more run of `once` painted, as "class N x area px; ...".
template <class Prepare, class Once>
std::string Painted(Prepare prepare, Once once) {
  PaintTally tally;
  qApp->installEventFilter(&tally);
  prepare();
  tally.on = true;
  once();
  tally.on = false;
  qApp->removeEventFilter(&tally);
  std::string text;
  for (const auto& [name, e] : tally.byClass)
    text += " " + name + " " + std::to_string(e.events) + "x " + std::to_string(e.area) + " px;";
  return text;
}

// A keystroke in the cell editor of the data grid and the processing of what it
// posted (noinline for the profiler, as CalculateOnce).
[[gnu::noinline]] Timing KeystrokeOnce(QWidget* editor, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QElapsedTimer clock;
  clock.start();
  QApplication::sendEvent(editor, &press);
  QApplication::sendEvent(editor, &release);
  Timing t;
  t.command = clock.nsecsElapsed() / 1e6;
  QApplication::processEvents();
  t.total = clock.nsecsElapsed() / 1e6;
  return t;
}

void PrintTiming(const std::string& name, const Timing& t, const std::string& painted) {
  std::printf("  %-58s %6.2f ms (command %5.2f ms, repaint %5.2f ms)\n", name.c_str(), t.total, t.command,
              t.total - t.command);
  std::printf("    painted:%s\n", painted.c_str());
}

void SaveGrab(QWidget* widget, const std::string& path) {
  if (!widget->grab().save(QString::fromStdString(path))) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::exit(1);
  }
}

// The cases whose names start with `only` (all when it is empty).
void Calculate(ui::Application& app, ui::qt::QtBinding& binding, nodra::MainWindow& main, const std::string& only) {
  struct Case {
    const char* name;
    std::function<void()> open;
    std::function<void(nodra::ProblemWindow&)> fill;
    std::function<void(nodra::ProblemWindow&)> beforeEach = nullptr;  // what each Calculate asks, answered
  };
  // A distance problem of 50 nodes: costs 1..90 off the diagonal, equal both ways
  // for a symmetric matrix.
  auto distances = [](int model, bool symmetric) {
    return [model, symmetric](nodra::ProblemWindow& w) {
      auto& d = dynamic_cast<nodra::DistanceWindow&>(w);
      d.matrixGroup.setItemIndex(symmetric ? 0 : 1);
      d.modelGroup.setItemIndex(model);
      SetField(w, "nnodos", "50");
      for (int i = 1; i <= 50; ++i)
        for (int j = 1; j <= 50; ++j) {
          const int a = symmetric ? std::min(i, j) : i, b = symmetric ? std::max(i, j) : j;
          if (i != j) w.dataGrid().setCell(j, i, std::to_string((a * 7 + b * 13) % 90 + 1));
        }
    };
  };
  auto originOne = [](nodra::ProblemWindow& w) { dynamic_cast<nodra::DistanceWindow&>(w).setOriginAnswer("1"); };
  const Case cases[] = {
      {"asignacion 50 x 50, costos i*j + 0.5", [&] { main.assignmentClicked(); },
       [](nodra::ProblemWindow& w) {
         SetField(w, "ntareas", "50");
         SetField(w, "nserv", "50");
         for (int i = 1; i <= 50; ++i)
           for (int j = 1; j <= 50; ++j) w.dataGrid().setCell(j, i, std::to_string(i * j) + ".5");
       }},
      {"transporte 48 x 48, costos (7i+13j) mod 97, cantidades 10", [&] { main.transportClicked(); },
       [](nodra::ProblemWindow& w) {
         SetField(w, "norigenes", "48");
         SetField(w, "ndestinos", "48");
         ui::StringGrid& g = w.dataGrid();
         // Route (i, j) from 1 is cell (j + 1, i + 1); supplies in column 0, demands in row 0.
         for (int i = 1; i <= 48; ++i)
           for (int j = 1; j <= 48; ++j) g.setCell(j + 1, i + 1, std::to_string((7 * i + 13 * j) % 97 + 1));
         for (int i = 1; i <= 48; ++i) g.setCell(0, i + 1, "10");
         for (int j = 1; j <= 48; ++j) g.setCell(j + 1, 0, "10");
       }},
      {"flujo 50 nodos, capacidades con dos decimales", [&] { main.flowClicked(); },
       [](nodra::ProblemWindow& w) {
         SetField(w, "nnodos", "50");
         for (int i = 1; i <= 50; ++i)
           for (int j = 1; j <= 50; ++j)
             if (i != j && (i * 31 + j * 17) % 5 == 0)
               w.dataGrid().setCell(j, i, std::to_string((i * j) % 90 + 1) + "." + std::to_string(10 + (i + j) % 90));
       }},
      {"distancia 50 nodos, rutas mas cortas desde el nodo 1", [&] { main.distanceClicked(); }, distances(0, false),
       originOne},
      {"distancia 50 nodos simetrica, arbol de expansion minima", [&] { main.distanceClicked(); }, distances(1, true)},
  };
  for (const Case& c : cases) {
    if (std::string(c.name).rfind(only, 0) != 0) continue;
    const auto before = ProblemWindows(app);
    c.open();
    Settle();
    nodra::ProblemWindow* window = nullptr;
    for (nodra::ProblemWindow* w : ProblemWindows(app))
      if (std::find(before.begin(), before.end(), w) == before.end()) window = w;
    if (!window) std::exit(1);
    c.fill(*window);
    Settle();
    auto clear = [window, &c] {
      ClearResults(*window);
      if (c.beforeEach) c.beforeEach(*window);
    };
    auto calculate = [window] { return CalculateOnce(*window); };
    const Timing t = Median(21, clear, calculate);
    PrintTiming(c.name, t, Painted(clear, calculate));
    // A digit typed into the current cost and taken back, in turns: the edited
    // cell and what the window's rule writes repaint, nothing else.
    auto* grid = dynamic_cast<ui::qt::GridView*>(binding.widgetOf(window->dataGrid()));
    if (!grid || !grid->cellEditor()) std::exit(1);
    QWidget* editor = grid->cellEditor();
    ui::StringGrid& data = window->dataGrid();
    const std::string typedOver = data.cell(data.col(), data.row());
    bool typed = false;
    auto keystroke = [editor, &typed] {
      typed = !typed;
      return typed ? KeystrokeOnce(editor, Qt::Key_7, QStringLiteral("7"))
                   : KeystrokeOnce(editor, Qt::Key_Backspace, QString());
    };
    const Timing k = Median(
        21, [] {}, keystroke);
    PrintTiming(std::string("  a keystroke in its data grid"), k, Painted([] {}, keystroke));
    data.setCell(data.col(), data.row(), typedOver);
    Settle();
    // NODRA_BENCH_SHOTS=folder: the window as these runs left it, as the grab mode
    // saves the small problems; then with the data grid scrolled, its label bands
    // over the data.
    if (const char* shots = std::getenv("NODRA_BENCH_SHOTS")) {
      const std::string name =
          std::string(shots) + "/" + QString::fromUtf8(c.name).section(',', 0, 0).replace(' ', '_').toStdString();
      SaveGrab(binding.widgetOf(*window), name + ".png");
      window->dataGrid().setCurrent(30, 30);
      Settle();
      SaveGrab(binding.widgetOf(*window), name + "_desplazada.png");
    }
    window->close();
    Settle();
  }
}

// Each kind of problem window, as it opens and after a Calculate of a small problem.
void Grab(ui::Application& app, ui::qt::QtBinding& binding, nodra::MainWindow& main, const std::string& folder) {
  main.animationTimer.enabled = false;
  Settle();
  SaveGrab(binding.widgetOf(main), folder + "/principal.png");
  struct Kind {
    const char* name;
    void (nodra::MainWindow::*open)();
    const char* sizeField;
  };
  const Kind kinds[] = {{"asignacion", &nodra::MainWindow::assignmentClicked, "ntareas"},
                        {"transporte", &nodra::MainWindow::transportClicked, "norigenes"},
                        {"distancia", &nodra::MainWindow::distanceClicked, "nnodos"},
                        {"flujo", &nodra::MainWindow::flowClicked, "nnodos"}};
  for (const Kind& kind : kinds) {
    const auto before = ProblemWindows(app);
    (main.*kind.open)();
    Settle();
    nodra::ProblemWindow* window = nullptr;
    for (nodra::ProblemWindow* w : ProblemWindows(app))
      if (std::find(before.begin(), before.end(), w) == before.end()) window = w;
    if (!window) std::exit(1);
    SaveGrab(binding.widgetOf(*window), folder + "/" + kind.name + ".png");
    if (Find<ui::Edit>(*window, "nserv")) SetField(*window, "nserv", "4");
    if (Find<ui::Edit>(*window, "ndestinos")) SetField(*window, "ndestinos", "4");
    SetField(*window, kind.sizeField, "4");
    ui::StringGrid& grid = window->dataGrid();
    const int first = std::string(kind.name) == "transporte" ? 2 : 1;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j)
        if (i != j || std::string(kind.name) == "asignacion" || std::string(kind.name) == "transporte")
          grid.setCell(first + j, first + i, std::to_string((i * 7 + j * 3) % 9 + 1));
    if (first == 2)
      for (int k = 0; k < 4; ++k) {
        grid.setCell(0, k + 2, "5");
        grid.setCell(k + 2, 0, "5");
      }
    Settle();
    window->calculateButton.click();
    Settle();
    SaveGrab(binding.widgetOf(*window), folder + "/" + kind.name + "_calculado.png");
    window->close();
    Settle();
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  // "steps": the start-up's steps timed one by one (on standard error).
  QElapsedTimer clock;
  clock.start();
  auto step = [&](const char* name) {
    if (mode == "steps") std::fprintf(stderr, "%6.2f ms  %s\n", clock.nsecsElapsed() / 1e6, name);
  };
  QApplication qtApp(argc, argv);
  step("QApplication");
  std::setlocale(LC_NUMERIC, "C");
  qtApp.setApplicationName(QStringLiteral("Nodra"));
  qtApp.setQuitOnLastWindowClosed(false);
  ui::qt::ApplyNodraLook(qtApp);
  step("look");
  ui::qt::InstallSpanishTranslations(qtApp);
  step("translations");
  qtApp.setWindowIcon(ui::qt::PictureIcon("nodra"));
  nodra::SetDecimalSymbol(nodra::DecimalSymbolFromLocale());
  step("icon, decimal symbol");

  ReportingDesktop desktop;
  ui::Application app(desktop);
  ui::qt::QtBinding binding(app);
  nodra::StartNodra(app);
  step("main window built and shown");
  auto& main = static_cast<nodra::MainWindow&>(*app.mainForm());

  if (mode == "steps") {
    QWidget* window = binding.widgetOf(main);
    window->repaint();
    step("first paint");
    return 0;
  }
  if (mode == "startup") {
    FirstPaint probe(binding.widgetOf(main));
    qtApp.installEventFilter(&probe);
    return ui::qt::RunUntilTerminated(app);
  }
  main.animationTimer.enabled = false;  // the animation would repaint between the runs
  if (mode == "memory") {
    const int n = argc > 2 ? std::atoi(argv[2]) : 20;
    void (nodra::MainWindow::*open[])() = {&nodra::MainWindow::assignmentClicked, &nodra::MainWindow::transportClicked,
                                           &nodra::MainWindow::distanceClicked, &nodra::MainWindow::flowClicked};
    auto openAll = [&] {
      for (int i = 0; i < n; ++i) {
        (main.*open[i % 4])();
        Settle();
      }
      for (int round = 0; round < 20; ++round) QApplication::processEvents();
    };
    openAll();
    std::printf("rss %ld\n", bench::ResidentKilobytes());
    QWidget* mainWidget = binding.widgetOf(main);
    std::printf("size %dx%d\n", mainWidget->width(), mainWidget->height());
    for (nodra::ProblemWindow* w : ProblemWindows(app)) {
      QWidget* widget = binding.widgetOf(*w);
      std::printf("size %dx%d\n", widget->width(), widget->height());
    }
    // Closed windows give their memory back: as many opened again take no more.
    for (nodra::ProblemWindow* w : ProblemWindows(app)) w->close();
    for (int round = 0; round < 20; ++round) QApplication::processEvents();
    std::printf("closed %ld\n", bench::ResidentKilobytes());
    openAll();
    std::printf("reopened %ld\n", bench::ResidentKilobytes());
    return 0;
  }
  if (mode == "calculate") {
    Calculate(app, binding, main, argc > 2 ? argv[2] : "");
    return 0;
  }
  if (mode == "grab" && argc > 2) {
    Grab(app, binding, main, argv[2]);
    return 0;
  }
  std::fprintf(stderr, "usage: qt_nodra startup | memory N | calculate [case] | grab DIR\n");
  return 2;
}
