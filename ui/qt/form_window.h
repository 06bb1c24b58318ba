#pragma once
// One Form as a real window: a QMainWindow (a QDialog for the dialog border) with
// the form's menu bar and a widget for every component at its design place. The
// widgets mirror the components (they re-read them on every `changed`), and the
// user's actions reach the components as the toolkit's contract says: typing
// sets an Edit's text, a click clicks, focus arriving and leaving raises
// enter() / exit(), a closed window runs Form::close().
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "ui/growth.h"
#include "ui/toolkit.h"

class QAbstractButton;
class QAction;
class QMenu;
class QMenuBar;

namespace ui::qt {

class FormWindow : public QObject {
 public:
  explicit FormWindow(Form& form);
  ~FormWindow() override;

  Form& form() const { return form_; }
  QWidget* window() const { return window_; }
  // The widget that shows a component (nullptr for one without a widget).
  QWidget* widgetFor(const Component& component) const;
  // The menu item's action.
  QAction* actionFor(const MenuItem& item) const;

  // Shows the window (centred when the form asks for it) and brings it to the front.
  void show();
  // A key the window handles itself wherever the focus is: its menu shortcuts,
  // F1 and, with a cancel button, Esc. Text fields must not take them.
  bool claimsKey(const QKeySequence& key) const;
  // A shortcut of one of the window's menu items, enabled or not: a text field
  // never takes it (Ctrl+Z is the problem's undo, never the field's own).
  bool ownsMenuKey(const QKeySequence& key) const;

 private:
  template <class... Args>
  void watch(Signal<Args...>& signal, std::type_identity_t<std::function<void(Args...)>> slot);
  // On every `changed` the widget is placed and `syncKind` re-reads what belongs
  // to its kind; with `kindFirst` that comes first, for a widget whose place
  // follows its contents (a label grows to its caption).
  void watchControl(Control& control, QWidget* widget, std::function<void()> syncKind, bool kindFirst = false);
  // Its share of the room the window gains: given outright, or from the growing controls.
  Growth growthOf(const Control& control) const;
  // Where a control's widget goes: its bounds, moved and grown by its share of the
  // room the window has gained (for a grid, with its frame around them).
  QRect placeOf(const Control& control, const QWidget& widget) const;
  // Every widget placed again after the window's size changed.
  void relayout();
  // The same once the command now running has ended: a command changes the
  // growing controls' bounds many times.
  void relayoutLater();

  void buildMenu(QMenuBar& bar);
  void addMenuItems(QMenu* menu, QMenuBar* bar, const std::vector<MenuItem*>& items);
  void buildChildren(const Container& container, QWidget* parent);
  QWidget* buildComponent(Component& component, QWidget* parent);
  // One builder per kind of component: the widget, its wiring to the component
  // and its re-reading on every `changed`.
  QWidget* buildGrid(StringGrid& grid, QWidget* parent);
  QWidget* buildMemo(Memo& memo, QWidget* parent);
  QWidget* buildEdit(Edit& field, QWidget* parent);
  // A check box or a radio button (Button: QCheckBox, QRadioButton).
  template <class Button, class Choice>
  QWidget* buildCheckable(Choice& choice, QWidget* parent);
  QWidget* buildRadioGroup(RadioGroup& group, QWidget* parent);
  QWidget* buildGroupBox(GroupBox& group, QWidget* parent);
  QWidget* buildPanel(Panel& panel, QWidget* parent);
  QWidget* buildLabel(Label& label, QWidget* parent);
  QWidget* buildNoticeBar(NoticeBar& notice, QWidget* parent);
  QWidget* buildImage(Image& image, QWidget* parent);
  QWidget* buildSpeedButton(SpeedButton& speed, QWidget* parent);
  QWidget* buildBitBtn(BitBtn& bit, QWidget* parent);
  QWidget* buildListBox(ListBox& list, QWidget* parent);
  QWidget* buildRichView(RichView& rich, QWidget* parent);
  QWidget* buildDiagramView(DiagramView& view, QWidget* parent);
  void buildTimer(Timer& timer);
  void buildKeys();
  // The button Esc clicks: the form's cancel button, else a button of the cancel kind.
  BitBtn* cancelButton() const;
  void syncForm();
  void refreshMenuState();
  // A button's "&" mnemonic stays with the menu when a menu title uses it too, as
  // on the classic desktop, where the menu is asked first.
  void releaseMnemonicTakenByMenu(QAbstractButton& button) const;
  // A button's caption, picture and picture size.
  void dressButton(QAbstractButton& button, const std::string& caption, const std::string& glyph, int iconSide) const;

  Form& form_;
  QPointer<QWidget> window_;
  QWidget* client_ = nullptr;
  std::vector<std::function<void()>> disconnects_;
  std::unordered_map<const Component*, QWidget*> widgets_;
  bool grows_ = false;  // the window gives the room it gains to its growing controls
  bool relayoutPending_ = false;
  std::unordered_map<const MenuItem*, QAction*> actions_;
  std::vector<QKeySequence> menuMnemonics_;
  std::vector<QKeySequence> claimedKeys_;
  bool shownOnce_ = false;
};

}  // namespace ui::qt
