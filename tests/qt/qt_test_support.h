#pragma once
// Shared by the Qt tests: one QApplication for the whole run (off screen), with
// Nodra's look and Spanish texts, and a fixture that binds a headless
// application to real widgets.
#include <QApplication>
#include <QTest>
#include <QWidget>

#include "support/fake_desktop.h"
#include "ui/application.h"
#include "ui/qt/look.h"
#include "ui/qt/qt_binding.h"

namespace nodra_test {

inline QApplication& TestQtApplication() {
  static int argc = 1;
  static char name[] = "test_qt";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    auto* a = new QApplication(argc, argv);
    a->setQuitOnLastWindowClosed(false);
    ui::qt::ApplyNodraLook(*a);
    ui::qt::InstallSpanishTranslations(*a);
    return a;
  }();
  return *app;
}

// A headless application whose forms get real windows when shown.
struct BoundApplication {
  BoundApplication() : app((TestQtApplication(), desktop)), binding(app) {}

  // Shows a window's widget and waits until it is the active window.
  static bool activate(QWidget* window) {
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
  }

  ui::FakeDesktopServices desktop;
  ui::Application app;
  ui::qt::QtBinding binding;
};

}  // namespace nodra_test
