#pragma once
// The top-level window of a sizeable or single-border form. Closing it by its
// close box asks the form to close; the form then hides the window or ends the
// application.
#include <QMainWindow>
#include <functional>

namespace ui::qt {

class MainFrame : public QMainWindow {
 public:
  std::function<void()> onCloseRequest;
  std::function<void()> onActivate;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
};

}  // namespace ui::qt
