#pragma once
// A window: caption, size, help context, its menu and its components. Closing a
// form hides it; closing the application's main form ends the application.
#include <functional>
#include <string>
#include <vector>

#include "ui/container.h"
#include "ui/growth.h"
#include "ui/signal.h"

namespace ui {

class BitBtn;
class MainMenu;

enum class BorderStyle { Sizeable, Single, Dialog };

class Form : public Container {
 public:
  explicit Form(std::string name);

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);

  // Size of the area inside the frame and below the menu bar, in design pixels.
  int clientWidth() const { return clientWidth_; }
  int clientHeight() const { return clientHeight_; }
  void setClientSize(int width, int height);

  int helpContext = 0;
  BorderStyle borderStyle = BorderStyle::Sizeable;
  bool centred = true;
  MainMenu* menu = nullptr;
  // Activated by Esc.
  BitBtn* cancelButton = nullptr;
  // The control that has the focus when the window opens.
  Control* activeControl = nullptr;
  // The controls that take the room a sizeable window gains beyond its designed
  // client size; the others keep their place beside and below them (see
  // ui/growth.h). None: the window's controls keep their bounds.
  std::vector<const Control*> growing;
  // Controls whose share of that room is given outright, like a control anchored
  // to the window's edges: a window laid out by hand names them all here.
  std::vector<std::pair<const Control*, Growth>> anchored;
  // The controls the Tab key walks through first, in this order; the others follow
  // in their order of creation.
  std::vector<Control*> tabOrder;

  // Keys the window handles itself wherever the focus is, before any control
  // sees them, each with its command. Keys are named as menu shortcuts are
  // ("Home", "PgUp", "Left", "Ctrl+P").
  struct KeyCommand {
    std::string key;
    std::function<void()> run;
  };
  std::vector<KeyCommand> keyCommands;
  // A key pressed in the window: runs its command; false when it has none.
  bool pressKey(const std::string& key);

  // Shows the window (not modal) and brings it to the front.
  void show();
  void hide() { setVisible(false); }
  // Asks OnCloseQuery first (for the main form, every other shown form's too);
  // when all agree, runs OnClose and hides the window; for the main form ends the
  // application. Returns false when a form refused.
  bool close();
  // OnCloseQuery's answer, true when there is none; a run-time error in it keeps
  // the window open.
  bool mayClose();
  // The window is closed for good and never shown again: the backend lets go of
  // what showed it (its widgets and their pictures). A later show() would build
  // them anew.
  void release() { released.emit(); }
  // The window became the active one.
  void activate();
  // F1: the topic of the window's help context; the help index when it is 0.
  void help();
  // Gives `control` the focus (and makes it the active control): the backend
  // follows focusRequested.
  void focus(Control& control);

  // May the window close? False keeps it open (the user cancelled).
  std::function<bool()> onCloseQuery;
  // Files dropped on the window from a file manager, by their full names; a
  // window without this handler takes no drop.
  std::function<void(const std::vector<std::string>& paths)> onFilesDropped;
  std::function<void()> onClose;
  std::function<void()> onActivate;

  // Raised by show(): the backend creates the window if needed and raises it.
  Signal<> shown;
  // Raised by release().
  Signal<> released;
  // Raised by focus().
  Signal<Control*> focusRequested;

 private:
  std::string caption_;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
};

}  // namespace ui
