#include "app/startup.h"

#include "app/about_box.h"
#include "app/main_window.h"

namespace nodra {

void StartNodra(ui::Application& app) {
  app.title = kApplicationTitle;
  app.helpFile = kHelpFile;
  TForm1& main = app.createForm<TForm1>();  // the first form: the main form
  app.createForm<TAboutBox>();              // hidden until asked for
  main.show();
}

}  // namespace nodra
