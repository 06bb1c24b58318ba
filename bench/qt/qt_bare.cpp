// A bare Qt 6 Widgets program: the yardstick for Nodra's start-up and memory.
//   qt_bare startup W H [text]             first paint of one W x H window (with a
//                                          line of text: the fonts loaded, as any
//                                          window with text must)
//   qt_bare memory [text] WxH WxH ...      one window of each size, all painted (each
//                                          with a line of text)
// Prints "paint <wall ns>" or "rss <kB>".
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench_clock.h"

namespace {

class Window : public QWidget {
 public:
  bool painted = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (painted) return;
    painted = true;
    if (onFirstPaint) onFirstPaint();
  }

 public:
  void (*onFirstPaint)() = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc >= 4 && std::string(argv[1]) == "startup") {
    Window window;
    window.resize(std::atoi(argv[2]), std::atoi(argv[3]));
    if (argc >= 5 && std::string(argv[4]) == "text") (new QLabel(QStringLiteral("Asignación"), &window))->move(8, 8);
    window.onFirstPaint = [] {
      std::printf("paint %lld\n", bench::WallNanoseconds());
      std::fflush(stdout);
      std::_Exit(0);
    };
    window.show();
    return app.exec();
  }
  if (argc >= 3 && std::string(argv[1]) == "memory") {
    const bool text = std::string(argv[2]) == "text";
    std::vector<std::unique_ptr<Window>> windows;
    for (int i = text ? 3 : 2; i < argc; ++i) {
      int width = 0, height = 0;
      if (std::sscanf(argv[i], "%dx%d", &width, &height) != 2) return 2;
      auto window = std::make_unique<Window>();
      window->resize(width, height);
      if (text) (new QLabel(QStringLiteral("Asignación"), window.get()))->move(8, 8);
      window->show();
      windows.push_back(std::move(window));
    }
    for (int round = 0; round < 20; ++round) app.processEvents();
    std::printf("rss %ld\n", bench::ResidentKilobytes());
    return 0;
  }
  std::fprintf(stderr, "usage: qt_bare startup W H [text] | memory [text] WxH...\n");
  return 2;
}
