#pragma once
// The top-level window of a form with a dialog border. Closing it by its close
// box or by Esc asks the form to close.
#include <QDialog>
#include <functional>

namespace ui::qt {

class DialogFrame : public QDialog {
 public:
  std::function<void()> onCloseRequest;
  std::function<void()> onActivate;

  void reject() override;

 protected:
  bool event(QEvent* event) override;
};

}  // namespace ui::qt
