/*
 * Builds a real window for a form and keeps its widgets in step with the form's components. The
 * constructor makes the frame, then the menu, the child widgets, the tab order and the keys, in an
 * order that later steps depend on. Each component's signals are connected through watch, which
 * records how to disconnect them; watchControl adds the common sync of place, font and state. User
 * actions travel the other way, from Qt signals to the component's methods. The destructor cuts
 * the connections before it deletes the window.
 */
#include "ui/qt/form_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <type_traits>

#include "ui/growth.h"
#include "ui/qt/diagram_export.h"
#include "ui/qt/diagram_widget.h"
#include "ui/qt/dialog_frame.h"
#include "ui/qt/editor_menu.h"
#include "ui/qt/event_hook.h"
#include "ui/qt/file_drop.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/icons.h"
#include "ui/qt/list_box_widget.h"
#include "ui/qt/look.h"
#include "ui/qt/main_frame.h"
#include "ui/qt/memo_edit.h"
#include "ui/qt/notice_bar_widget.h"
#include "ui/qt/once_after_event.h"
#include "ui/qt/panel_widget.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/radio_group_box.h"
#include "ui/qt/rich_view_widget.h"

namespace ui::qt {

namespace {

// The icon follows the button's height in steps: a button 32 high gets an icon of 24, one 22 high
// gets 16.
int IconSide(int buttonHeight) {
  if (buttonHeight >= 40) return 32;
  if (buttonHeight >= 30) return 24;
  if (buttonHeight >= 24) return 18;
  return 16;
}

// The text colour of a control's font; a dimmed control takes the style's greyed
// text and background instead, as a disabled one has, while it still works.
void SetTextColour(QWidget& widget, const Color& colour, bool dimmed) {
  // Plain black means no palette of its own: one set earlier is taken off, so the widget inherits
  // its colours again, and a widget that never had one is not touched.
  if (colour == kBlack && !dimmed) {
    if (widget.testAttribute(Qt::WA_SetPalette)) widget.setPalette(QPalette());
    return;
  }
  // A dimmed control starts from the application's palette, so a colour set on the widget before
  // does not show through. An undimmed one changes its present palette.
  QPalette palette = dimmed ? QApplication::palette(&widget) : widget.palette();
  const QColor c(colour.r, colour.g, colour.b);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    const QColor shown = dimmed ? palette.color(QPalette::Disabled, role) : c;
    palette.setColor(QPalette::Active, role, shown);
    palette.setColor(QPalette::Inactive, role, shown);
    // A coloured text keeps its colour when the control is disabled. For a dimmed control the
    // disabled group is the source of the colours and stays as it is.
    if (!dimmed) palette.setColor(QPalette::Disabled, role, shown);
  }
  if (dimmed) {
    for (auto group : {QPalette::Active, QPalette::Inactive})
      palette.setColor(group, QPalette::Base, palette.color(QPalette::Disabled, QPalette::Base));
  }
  widget.setPalette(palette);
}

void SyncFont(const Control& control, QWidget& widget) {
  const QFont font = WidgetFont(control.font());
  if (widget.font() != font) widget.setFont(font);
}

// What every control shares: place, visibility, enabled state, hint, font, dimmed look.
void SyncControl(const Control& control, QWidget& widget, bool withFont, const QRect& place) {
  // Values are compared before they are set, so that a changed signal which alters one property
  // does not move or repaint the widget for the others.
  if (widget.geometry() != place) widget.setGeometry(place);
  if (widget.isEnabled() != control.enabled()) widget.setEnabled(control.enabled());
  const QString tip = ToQt(control.hint());
  if (widget.toolTip() != tip) widget.setToolTip(tip);
  if (withFont) SyncFont(control, widget);
  SetTextColour(widget, control.font().color, control.dimmed());
  // isHidden() tells the widget's own flag, while isVisible() would be false as long as the window
  // is not shown. The two sides being equal therefore means that widget and control disagree.
  if (widget.isHidden() == control.visible()) widget.setVisible(control.visible());
}

// A caption wider than its control is drawn a little smaller rather than cut.
void FitCaption(QWidget& widget, QFont font) {
  // Each call starts from the full font, so a caption that became shorter grows back. A 12 pixel
  // font is tried at 12, 11, 10 and 9 and then kept, even if the caption is still too wide.
  for (;;) {
    if (widget.font() != font) widget.setFont(font);
    if (widget.sizeHint().width() <= widget.width() || font.pixelSize() <= 9) return;
    font.setPixelSize(font.pixelSize() - 1);
  }
}

// The font a control's widget gets from the binding, or none when the widget
// fits its own font to its caption.
bool TakesComponentFont(const QWidget* widget) {
  // Check boxes and radio buttons are sized by FitCaption; setting the component's font at each
  // sync would undo its reduction.
  return !dynamic_cast<const MemoEdit*>(widget) && !qobject_cast<const QCheckBox*>(widget) &&
         !qobject_cast<const QRadioButton*>(widget);
}

Qt::Alignment HorizontalAlignment(Alignment a) {
  switch (a) {
    case Alignment::Center: return Qt::AlignHCenter;
    case Alignment::Right: return Qt::AlignRight;
    default: return Qt::AlignLeft;
  }
}

}  // namespace

FormWindow::FormWindow(Form& form) : form_(form) {
  const bool dialog = form.borderStyle == BorderStyle::Dialog;
  client_ = new QWidget;
  client_->setObjectName(QStringLiteral("client"));
  if (dialog) {
    auto* frame = new DialogFrame;
    // The close box does not close the window directly: the form decides, and syncForm hides the
    // window once the form is no longer visible.
    frame->onCloseRequest = [this] { form_.close(); };
    frame->onActivate = [this] { form_.activate(); };
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The dialog takes its size from the client widget, so syncForm sets only the client's size
    // and the frame follows.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (form.menu) {
      auto* bar = new QMenuBar(frame);
      buildMenu(*bar);
      layout->setMenuBar(bar);
    }
    layout->addWidget(client_);
    window_ = frame;
  } else {
    auto* frame = new MainFrame;
    frame->onCloseRequest = [this] { form_.close(); };
    frame->onActivate = [this] { form_.activate(); };
    if (form.menu) buildMenu(*frame->menuBar());
    frame->setCentralWidget(client_);
    window_ = frame;
  }
  window_->setObjectName(ToQt(form.name()));
  window_->setWindowIcon(PictureIcon("nodra"));
  // Closing must not delete the window, which is shown again by show() and deleted in the
  // destructor.
  window_->setAttribute(Qt::WA_DeleteOnClose, false);

  // Places are stretched only in a sizeable form that names growing or anchored controls;
  // otherwise placeOf keeps the designed bounds.
  grows_ = (!form.growing.empty() || !form.anchored.empty()) && form.borderStyle == BorderStyle::Sizeable;
  // The menu has to be built by now: dressButton compares each button's mnemonic with the list
  // that buildMenu filled.
  buildChildren(form, client_);
  if (grows_) {
    // The hook watches the client rather than the window, because places are worked out from the
    // client's size. It returns false so that the widget still handles its own events.
    new EventHook(client_, [this](QEvent* event) {
      if (event->type() == QEvent::Resize) relayout();
      return false;
    });
    // The others' places follow the growing controls' bounds.
    for (const Control* control : form.growing)
      watch(const_cast<Control*>(control)->changed, [this] { relayoutLater(); });
  }
  // Widgets are looked up in the map filled by buildChildren, so this cannot run earlier. A pair
  // in which either component has no widget is skipped.
  for (std::size_t i = 1; i < form.tabOrder.size(); ++i) {
    QWidget* before = widgetFor(*form.tabOrder[i - 1]);
    QWidget* after = widgetFor(*form.tabOrder[i]);
    if (before && after) QWidget::setTabOrder(before, after);
  }
  buildKeys();
  if (form_.onFilesDropped) new FileDropTarget(form_, window_);
  watch(form.changed, [this] { syncForm(); });
  watch(form.focusRequested, [this](Control* control) {
    if (QWidget* widget = widgetFor(*control)) widget->setFocus(Qt::OtherFocusReason);
  });
  syncForm();
}

FormWindow::~FormWindow() {
  // The slots hold pointers to widgets, and the form's signals can still fire after this object is
  // gone, so they are disconnected before the window and its children are deleted.
  for (auto& disconnect : disconnects_) disconnect();
  delete window_.data();
}

// type_identity_t keeps the slot out of the template deduction: Args come from the signal alone,
// and a lambda can then convert to std::function. The signal is held by reference for the later
// disconnect, so it must outlive this object.
template <class... Args>
void FormWindow::watch(Signal<Args...>& signal, std::type_identity_t<std::function<void(Args...)>> slot) {
  const std::size_t id = signal.connect(std::move(slot));
  disconnects_.push_back([&signal, id] { signal.disconnect(id); });
}

QWidget* FormWindow::widgetFor(const Component& component) const {
  auto it = widgets_.find(&component);
  return it == widgets_.end() ? nullptr : it->second;
}

QAction* FormWindow::actionFor(const MenuItem& item) const {
  auto it = actions_.find(&item);
  return it == actions_.end() ? nullptr : it->second;
}

void FormWindow::syncForm() {
  if (!window_) return;
  const QString title = ToQt(form_.caption());
  if (window_->windowTitle() != title) window_->setWindowTitle(title);
  // A client size of zero or less counts as not given, and the form's whole size stands in for it;
  // placeOf uses the same rule for the designed size.
  const int width = form_.clientWidth() > 0 ? form_.clientWidth() : form_.width();
  const int height = form_.clientHeight() > 0 ? form_.clientHeight() : form_.height();
  const QSize client(width, height);
  // The minimum size serves as a record of the designed size last applied. Comparing the actual
  // size instead would shrink a window the user had enlarged at each change of the form.
  if (client_->minimumSize() != client) {
    if (form_.borderStyle == BorderStyle::Sizeable) {
      client_->setMinimumSize(client);
      client_->resize(client);
    } else {
      client_->setFixedSize(client);
    }
    if (auto* main = qobject_cast<QMainWindow*>(window_.data())) {
      // The client lies below the menu bar, so the outer height adds it: a client of 600 by 400
      // under a bar of 22 needs 600 by 422. menuWidget() is asked first because menuBar() creates
      // a bar when there is none.
      const int menuHeight = main->menuWidget() ? main->menuBar()->sizeHint().height() : 0;
      const QSize outer(width, height + menuHeight);
      if (form_.borderStyle == BorderStyle::Sizeable)
        main->resize(outer);
      else
        main->setFixedSize(outer);
    }
  }
  // This only hides; a form that became visible is shown by show(), which also places and focuses
  // the window.
  if (!form_.visible() && window_->isVisible()) window_->hide();
}

void FormWindow::show() {
  syncForm();
  refreshMenuState();
  if (!window_->isVisible()) {
    // A centred form is placed again each time it opens; another one is placed the first time and
    // afterwards stays where the user left it.
    if (form_.centred || !shownOnce_) {
      QScreen* screen = QGuiApplication::primaryScreen();
      // The active window's screen is preferred, so that a dialog opens on the monitor where the
      // user is working.
      if (QWidget* active = QApplication::activeWindow()) screen = active->screen();
      if (window_->layout()) window_->layout()->activate();  // a dialog's size comes from its layout
      if (screen) {
        const QRect area = screen->availableGeometry();
        const QSize size = window_->size();
        window_->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
      }
    }
    window_->show();
    if (!shownOnce_ && form_.activeControl)
      if (QWidget* widget = widgetFor(*form_.activeControl)) widget->setFocus(Qt::ActiveWindowFocusReason);
    shownOnce_ = true;
    if (form_.borderStyle == BorderStyle::Dialog) {
      // The OK button has the focus when a dialog opens.
      for (auto& [component, widget] : widgets_)
        if (auto* button = dynamic_cast<const BitBtn*>(component); button && button->kind == BitBtnKind::Ok)
          widget->setFocus(Qt::ActiveWindowFocusReason);
    }
  }
  window_->raise();
  window_->activateWindow();
}

// A button named by the form goes first. The search covers the form's direct children only, so a
// cancel button inside a panel has to be named.
BitBtn* FormWindow::cancelButton() const {
  if (form_.cancelButton) return form_.cancelButton;
  for (Component* child : form_.children())
    if (auto* button = dynamic_cast<BitBtn*>(child); button && button->kind == BitBtnKind::Cancel) return button;
  return nullptr;
}

// Tells whether a key has a use in this window at the moment: a disabled menu item does not claim
// its key, and Esc counts only when there is a cancel button. ownsMenuKey differs in that it also
// counts disabled items.
bool FormWindow::claimsKey(const QKeySequence& key) const {
  if (key == QKeySequence(Qt::Key_F1)) return true;
  if (key == QKeySequence(Qt::Key_Escape) && cancelButton()) return true;
  for (const auto& [item, action] : actions_)
    if (action->shortcuts().contains(key) && item->enabled) return true;
  for (const Form::KeyCommand& command : form_.keyCommands)
    if (QKeySequence::fromString(ToQt(command.key), QKeySequence::PortableText) == key) return true;
  return false;
}

bool FormWindow::ownsMenuKey(const QKeySequence& key) const {
  for (const auto& [item, action] : actions_)
    if (action->shortcuts().contains(key)) return true;
  return false;
}

void FormWindow::buildKeys() {
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), window_, [this] { form_.help(); });
  help->setContext(Qt::WindowShortcut);
  // Esc clicks the cancel button, as long as the user could click it.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window_, [this] {
    // The button is looked up again at each press, so it is the one the form has then and its
    // visibility is the current one.
    BitBtn* button = cancelButton();
    if (button && button->visible()) button->click();
  });
  escape->setContext(Qt::WindowShortcut);
  // Without a cancel button the shortcut is off and Esc goes on to the focused widget. This is
  // settled once, when the window is built.
  escape->setEnabled(cancelButton() != nullptr);
  for (const Form::KeyCommand& command : form_.keyCommands) {
    auto* shortcut = new QShortcut(QKeySequence::fromString(ToQt(command.key), QKeySequence::PortableText), window_,
                                   [this, key = command.key] { form_.pressKey(key); });
    shortcut->setContext(Qt::WindowShortcut);
  }
}

void FormWindow::buildMenu(QMenuBar& bar) {
  // Only the top captions matter, since they answer to Alt from anywhere in the window: "&File" is
  // recorded as Alt+F.
  for (MenuItem* item : form_.menu->items()) menuMnemonics_.push_back(QKeySequence::mnemonic(ToQt(item->caption())));
  addMenuItems(nullptr, &bar, form_.menu->items());
}

// Exactly one of menu and bar is given: the bar for the top level, a menu for the levels below,
// which are reached by recursion.
void FormWindow::addMenuItems(QMenu* menu, QMenuBar* bar, const std::vector<MenuItem*>& items) {
  for (MenuItem* item : items) {
    const QString caption = ToQt(item->caption());
    QAction* action = nullptr;
    if (!item->items().empty()) {
      QMenu* sub = menu ? menu->addMenu(caption) : bar->addMenu(caption);
      sub->setToolTipsVisible(true);
      // States are read again just before the menu opens, so the user sees them as they are at
      // that moment.
      connect(sub, &QMenu::aboutToShow, this, [this] { refreshMenuState(); });
      addMenuItems(sub, nullptr, item->items());
      action = sub->menuAction();
    } else {
      action = menu ? menu->addAction(caption) : bar->addAction(caption);
      connect(action, &QAction::triggered, this, [item] { item->click(); });
    }
    // The first key of the list is the one the menu shows beside the caption, so the main shortcut
    // goes before the alternate one.
    QList<QKeySequence> keys;
    for (const std::string* key : {&item->shortcut, &item->alternateShortcut})
      if (!key->empty()) keys.push_back(QKeySequence::fromString(ToQt(*key), QKeySequence::PortableText));
    action->setShortcuts(keys);
    if (!item->hint.empty()) {
      action->setStatusTip(ToQt(item->hint));
      action->setToolTip(ToQt(item->hint));
    }
    action->setObjectName(ToQt(item->name()));
    action->setEnabled(item->enabled);
    action->setVisible(item->visible());
    actions_[item] = action;
    // Captions and states a window changes while shown (Deshacer ..., Rehacer ...).
    watch(item->changed, [item, action] {
      action->setText(ToQt(item->caption()));
      action->setEnabled(item->enabled);
      action->setVisible(item->visible());
    });
  }
}

// enabled is a plain field, so setting it alone sends no signal; it is therefore compared whenever
// a menu or the window is about to show.
void FormWindow::refreshMenuState() {
  for (auto& [item, action] : actions_)
    if (action->isEnabled() != item->enabled) action->setEnabled(item->enabled);
}

// If a menu "&File" and a button "&Find" both took Alt+F, Qt would treat the key as ambiguous and
// trigger neither. The menu keeps it and the button loses its shortcut.
void FormWindow::releaseMnemonicTakenByMenu(QAbstractButton& button) const {
  const QKeySequence mnemonic = QKeySequence::mnemonic(button.text());
  if (mnemonic.isEmpty()) return;
  if (std::find(menuMnemonics_.begin(), menuMnemonics_.end(), mnemonic) != menuMnemonics_.end())
    button.setShortcut(QKeySequence());
}

void FormWindow::dressButton(QAbstractButton& button, const std::string& caption, const std::string& glyph,
                             int iconSide) const {
  button.setText(ToQt(caption));
  // This has to follow setText, which gives the button the shortcut of its new caption again.
  releaseMnemonicTakenByMenu(button);
  button.setIcon(PictureIcon(glyph));
  button.setIconSize(QSize(iconSide, iconSide));
}

void FormWindow::buildChildren(const Container& container, QWidget* parent) {
  for (Component* child : container.children()) buildComponent(*child, parent);
}

// An anchored entry for the control wins over the growth derived from the growing controls.
Growth FormWindow::growthOf(const Control& control) const {
  for (const auto& [anchored, growth] : form_.anchored)
    if (anchored == &control) return growth;
  return GrowthOf(control, form_.growing);
}

QRect FormWindow::placeOf(const Control& control, const QWidget& widget) const {
  Rect b = control.bounds();
  // Only the form's direct children are stretched; controls inside a container keep their designed
  // bounds there. A form designed 600 wide whose client is now 700 passes on an extra width of
  // 100, and a client no larger than designed changes nothing.
  if (grows_ && control.parent() == &form_) {
    const int designedWidth = form_.clientWidth() > 0 ? form_.clientWidth() : form_.width();
    const int designedHeight = form_.clientHeight() > 0 ? form_.clientHeight() : form_.height();
    const int extraWidth = client_->width() - designedWidth, extraHeight = client_->height() - designedHeight;
    if (extraWidth > 0 || extraHeight > 0) b = Grown(b, growthOf(control), extraWidth, extraHeight);
  }
  QRect place(b.left, b.top, b.width, b.height);
  // A label grows to its text, as labels that size themselves do, so that no
  // caption is cut.
  const auto* label = dynamic_cast<const Label*>(&control);
  if (const auto* text = qobject_cast<const QLabel*>(&widget); label && text) {
    const QSize hint = text->sizeHint();
    // Only a left-aligned label without wrapping may widen, since extra width would shift a
    // centred or right-aligned text. The width is settled before the height, because a wrapped
    // text's height depends on it.
    if (!label->wordWrap() && label->alignment() == Alignment::Left)
      place.setWidth(std::max(place.width(), hint.width()));
    place.setHeight(std::max(place.height(), label->wordWrap() ? text->heightForWidth(place.width()) : hint.height()));
  }
  // A grid's frame lies around its cells: the cells get the whole designed width
  // and height, so a grid sized for its columns shows them all without a scroll bar.
  if (auto* view = dynamic_cast<const GridView*>(&widget)) {
    const int frame = view->frameWidth();
    // With a frame of 1, a grid designed 200 by 100 becomes 202 by 102 and starts one pixel
    // further left and up, so its cells stay where they were designed.
    place.adjust(-frame, -frame, frame, frame);
  }
  return place;
}

void FormWindow::relayout() {
  for (const auto& [component, widget] : widgets_)
    if (auto* control = dynamic_cast<const Control*>(component); control && control->parent() == &form_) {
      const QRect place = placeOf(*control, *widget);
      if (widget->geometry() != place) widget->setGeometry(place);
    }
}

void FormWindow::relayoutLater() { OnceAfterEvent(this, &FormWindow::relayoutPending_, &FormWindow::relayout); }

// Registers the widget, connects a sync to the control's changed signal and runs it once, so a new
// widget starts in the right state. Normally the place is set before the kind's own contents;
// kindFirst turns this round for a widget whose place depends on its contents.
void FormWindow::watchControl(Control& control, QWidget* widget, std::function<void()> syncKind, bool kindFirst) {
  widget->setObjectName(ToQt(control.name()));
  widgets_[&control] = widget;
  auto sync = [this, &control, widget, syncKind = std::move(syncKind), kindFirst] {
    // Asked at each sync; a widget that fits its own font is left out here and in SyncControl
    // alike.
    const bool withFont = TakesComponentFont(widget);
    if (kindFirst) {
      if (withFont) SyncFont(control, *widget);  // the place follows the contents in this font
      if (syncKind) syncKind();
    }
    SyncControl(control, *widget, withFont, placeOf(control, *widget));
    if (!kindFirst && syncKind) syncKind();
  };
  watch(control.changed, sync);
  sync();
}

// The first cast that succeeds decides, so a class derived from another one in this list must be
// tested before its base. A null result means that the component has no widget, which widgetFor
// also answers with null.
QWidget* FormWindow::buildComponent(Component& component, QWidget* parent) {
  if (auto* timer = dynamic_cast<Timer*>(&component)) {
    buildTimer(*timer);
    return nullptr;
  }
  if (auto* grid = dynamic_cast<StringGrid*>(&component)) return buildGrid(*grid, parent);
  if (auto* memo = dynamic_cast<Memo*>(&component)) return buildMemo(*memo, parent);
  if (auto* field = dynamic_cast<Edit*>(&component)) return buildEdit(*field, parent);
  if (auto* box = dynamic_cast<CheckBox*>(&component)) return buildCheckable<QCheckBox>(*box, parent);
  if (auto* radio = dynamic_cast<RadioButton*>(&component)) return buildCheckable<QRadioButton>(*radio, parent);
  if (auto* group = dynamic_cast<RadioGroup*>(&component)) return buildRadioGroup(*group, parent);
  if (auto* group = dynamic_cast<GroupBox*>(&component)) return buildGroupBox(*group, parent);
  if (auto* panel = dynamic_cast<Panel*>(&component)) return buildPanel(*panel, parent);
  if (auto* label = dynamic_cast<Label*>(&component)) return buildLabel(*label, parent);
  if (auto* notice = dynamic_cast<NoticeBar*>(&component)) return buildNoticeBar(*notice, parent);
  if (auto* image = dynamic_cast<Image*>(&component)) return buildImage(*image, parent);
  if (auto* speed = dynamic_cast<SpeedButton*>(&component)) return buildSpeedButton(*speed, parent);
  if (auto* bit = dynamic_cast<BitBtn*>(&component)) return buildBitBtn(*bit, parent);
  if (auto* list = dynamic_cast<ListBox*>(&component)) return buildListBox(*list, parent);
  if (auto* rich = dynamic_cast<RichView*>(&component)) return buildRichView(*rich, parent);
  if (auto* diagram = dynamic_cast<DiagramView*>(&component)) return buildDiagramView(*diagram, parent);
  return nullptr;  // menus and file dialogs have no widget of their own
}

QWidget* FormWindow::buildGrid(StringGrid& grid, QWidget* parent) {
  auto* view = new GridView(grid, parent);
  // A changed cell goes straight to the model with its column and row, while layout and state
  // changes go through the view's deferred syncs.
  watch(grid.cellChanged, [view](int col, int row) { view->gridModel().cellChanged(col, row); });
  watch(grid.layoutChanged, [view] { view->syncLayoutLater(); });
  watch(grid.noticeChanged, [view] { view->showNotice(); });
  watchControl(grid, view, [view] { view->syncStateLater(); });
  return view;
}

QWidget* FormWindow::buildDiagramView(DiagramView& view, QWidget* parent) {
  auto* widget = new DiagramWidget(parent);
  // The painter below is stored in the component and can be called when the widget is gone, so it
  // holds a guarded pointer that turns null by itself.
  QPointer<DiagramWidget> alive(widget);
  // The handlers are looked at once, here: a view that has none at this point leaves the scene's
  // callback unset.
  if (view.onNodeClick) widget->diagramScene().nodeClicked = [&view](int node) { view.clickNode(node); };
  if (view.onArcClick) widget->diagramScene().arcClicked = [&view](int arc) { view.clickArc(arc); };
  watch(view.zoomRequested, [widget](int direction) { widget->zoomBy(direction > 0 ? 1.2 : 1 / 1.2); });
  watch(view.fitRequested, [widget] { widget->fitToWindow(); });
  watch(view.relayoutRequested, [widget] {
    widget->diagramScene().relayout();
    // The new layout has other bounds, so the view is fitted after it; this also turns the
    // automatic fit on again if the user had zoomed.
    widget->fitToWindow();
  });
  watch(view.copyRequested, [widget] { QGuiApplication::clipboard()->setImage(DiagramImage(widget->diagramScene())); });
  view.painter = [alive](const std::string& kind, std::string& bytes) -> std::string {
    if (!alive) return "No se puede dibujar la red sin una pantalla";
    QByteArray picture;
    const QString message = DiagramPicture(alive->diagramScene(), ToQt(kind), picture);
    bytes = picture.toStdString();
    return FromQt(message);
  };
  // The painter is not a signal, so its removal is queued by hand among the disconnects and the
  // component is left without a function of this window.
  disconnects_.push_back([&view] { view.painter = nullptr; });
  watchControl(view, widget, [&view, widget] {
    // The switch goes before the diagram, so that a rebuild already uses it to choose the arcs.
    // pictureChanged comes last, when the picture's rectangle is final and the view can fit it.
    widget->diagramScene().setShowAllArcs(view.showAllArcs());
    widget->diagramScene().showDiagram(view.diagram());
    widget->pictureChanged();
  });
  return widget;
}

QWidget* FormWindow::buildMemo(Memo& memo, QWidget* parent) {
  auto* edit = new MemoEdit(memo, parent);
  watchControl(memo, edit, [edit] { edit->syncLater(); });
  return edit;
}

QWidget* FormWindow::buildEdit(Edit& field, QWidget* parent) {
  auto* line = new QLineEdit(parent);
  UseMenuWithoutOwnUndo(*line);
  // textEdited is sent for the user's typing but not for setText, so the sync below does not come
  // back as an edit.
  connect(line, &QLineEdit::textEdited, line, [&field](const QString& text) { field.setText(FromQt(text)); });
  connect(line, &QLineEdit::returnPressed, line, [&field] { field.pressReturn(); });
  // inside remembers, for this field, whether enter() was called without its exit(). When a
  // message box opens, FocusOut comes with a window reason and inside stays true, so the FocusIn
  // on return calls nothing. Moving on by Tab calls exit() and clears it.
  new EventHook(line, [&field, inside = false](QEvent* event) mutable {
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
    // Focus that only goes to another window, a menu or a message box and
    // comes back neither leaves nor enters the field again.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const bool windowOnly = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    if (event->type() == QEvent::FocusIn && !inside) {
      inside = true;
      field.enter();
    } else if (event->type() == QEvent::FocusOut && inside && !windowOnly) {
      inside = false;
      field.exit();
    }
    return false;
  });
  watchControl(field, line, [&field, line] {
    const QString text = ToQt(field.text());
    // Setting even the same text would move the cursor to the end and drop the selection while the
    // user types.
    if (line->text() != text) line->setText(text);
  });
  return line;
}

template <class Button, class Choice>
QWidget* FormWindow::buildCheckable(Choice& choice, QWidget* parent) {
  auto* button = new Button(parent);
  // The components keep the exclusion of radio buttons.
  if constexpr (std::is_same_v<Button, QRadioButton>) button->setAutoExclusive(false);
  auto sync = [&choice, button] {
    button->setText(ToQt(choice.caption()));
    button->setChecked(choice.checked());
    FitCaption(*button, WidgetFont(choice.font()));
  };
  connect(button, &Button::clicked, button, [&choice, sync] {
    // Qt has already toggled the button by now, but the component has the last word. The explicit
    // sync puts the button back to the component's state even if click() changed nothing and sent
    // no signal.
    choice.click();
    sync();
  });
  // The sync runs after the place is set, as FitCaption needs the widget's final width to measure
  // against.
  watchControl(choice, button, sync);
  return button;
}

QWidget* FormWindow::buildRadioGroup(RadioGroup& group, QWidget* parent) {
  auto* box = new RadioGroupBox(group, parent);
  watchControl(group, box, [box] { box->sync(); });
  return box;
}

QWidget* FormWindow::buildGroupBox(GroupBox& group, QWidget* parent) {
  auto* box = new QGroupBox(parent);
  watchControl(group, box, [&group, box] { box->setTitle(ToQt(group.caption())); });
  // The children get the box as their parent, so their bounds count from its corner, as the
  // component tree has them.
  buildChildren(group, box);
  return box;
}

QWidget* FormWindow::buildPanel(Panel& panel, QWidget* parent) {
  auto* widget = new PanelWidget(parent);
  watchControl(panel, widget, [&panel, widget] { widget->setLook(panel); });
  buildChildren(panel, widget);
  return widget;
}

QWidget* FormWindow::buildLabel(Label& label, QWidget* parent) {
  auto* text = new QLabel(parent);
  text->setTextFormat(Qt::PlainText);
  // The caption first: the label's place grows to it (see placeOf), and is set
  // once, so that an unchanged caption moves and repaints nothing.
  watchControl(
      label, text,
      [&label, text] {
        text->setText(ToQt(label.caption()));
        text->setAlignment(HorizontalAlignment(label.alignment()) | Qt::AlignTop);
        if (text->wordWrap() != label.wordWrap()) text->setWordWrap(label.wordWrap());  // repaints even when the same
      },
      true);
  return text;
}

QWidget* FormWindow::buildNoticeBar(NoticeBar& notice, QWidget* parent) {
  auto* strip = new NoticeBarWidget(notice, parent);
  watchControl(notice, strip, [strip] { strip->sync(); });
  return strip;
}

QWidget* FormWindow::buildImage(Image& image, QWidget* parent) {
  auto* picture = new QLabel(parent);
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  watchControl(image, picture, [&image, picture] {
    QSize size(image.width(), image.height());
    // Unstretched, the picture keeps its own size but never exceeds the control: one of 32 by 32
    // in a control of 100 by 20 is asked for at 32 by 20. Stretched, it takes the control's whole
    // size.
    if (!image.stretch) size = PictureSize(image.picture).boundedTo(size);
    picture->setPixmap(PicturePixmap(image.picture, size));
  });
  return picture;
}

QWidget* FormWindow::buildSpeedButton(SpeedButton& speed, QWidget* parent) {
  // The kind of widget is chosen once, from the caption at this moment; a caption that is set or
  // emptied later changes the text but not the kind.
  if (!speed.caption().empty()) {
    // A speed button with a caption looks like the bitmap buttons beside it, its
    // picture and caption centred, but never takes the focus.
    auto* button = new QPushButton(parent);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, button, [&speed] { speed.click(); });
    watchControl(speed, button, [this, &speed, button] {
      dressButton(*button, speed.caption(), speed.glyph(), IconSide(speed.height()));
      button->setFlat(speed.flat);
    });
    return button;
  }
  auto* button = new QToolButton(parent);
  button->setFocusPolicy(Qt::NoFocus);
  connect(button, &QToolButton::clicked, button, [&speed] { speed.click(); });
  watchControl(speed, button, [this, &speed, button] {
    // An icon-only button goes by its shorter side plus 2, which lets a small one reach the next
    // step: 22 by 25 counts as 24 and gets an icon of 18 instead of 16.
    dressButton(*button, speed.caption(), speed.glyph(), IconSide(std::min(speed.width(), speed.height()) + 2));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAutoRaise(speed.flat);
  });
  return button;
}

QWidget* FormWindow::buildListBox(ListBox& list, QWidget* parent) {
  auto* view = new ListBoxWidget(list, parent);
  watch(list.itemsChanged, [view] { view->syncItems(); });
  watch(list.indexChanged, [view] { view->syncIndex(); });
  // No sync of its own is needed: the items and the chosen index have their own signals above, and
  // the common part covers the rest.
  watchControl(list, view, nullptr);
  return view;
}

QWidget* FormWindow::buildRichView(RichView& rich, QWidget* parent) {
  auto* view = new RichViewWidget(rich, parent);
  connect(view, &QTextBrowser::anchorClicked, view,
          [&rich](const QUrl& url) { rich.clickLink(FromQt(url.toString())); });
  watchControl(rich, view, [view] { view->sync(); });
  return view;
}

QWidget* FormWindow::buildBitBtn(BitBtn& bit, QWidget* parent) {
  auto* button = new QPushButton(parent);
  connect(button, &QPushButton::clicked, button, [&bit] { bit.click(); });
  watchControl(bit, button, [this, &bit, button] {
    dressButton(*button, bit.caption(), bit.glyph(), IconSide(bit.height()));
    // The picture right of the caption: the button is laid out right to left.
    button->setLayoutDirection(bit.layout() == GlyphLayout::Right ? Qt::RightToLeft : Qt::LeftToRight);
    button->setDefault(bit.kind == BitBtnKind::Ok);
    // In a dialog an auto-default button becomes the default one when it gets the focus. Turning
    // that off for the other kinds keeps Enter from pressing them in place of OK.
    button->setAutoDefault(bit.kind == BitBtnKind::Ok);
  });
  return button;
}

void FormWindow::buildTimer(Timer& timer) {
  // The component's interval and enabled flag are plain fields: the timer reads
  // them again at every tick.
  auto* clock = new QTimer(window_);
  // An interval of 0 would make Qt fire whenever the event loop is idle, so at least one
  // millisecond is used.
  clock->setInterval(std::max(1, timer.interval));
  connect(clock, &QTimer::timeout, clock, [&timer, clock] {
    // A new interval is noticed at the next tick: after a change from 1000 to 200, the wait under
    // way still lasts its 1000 milliseconds. It is set only when it differs, because setInterval
    // restarts a running timer.
    if (clock->interval() != std::max(1, timer.interval)) clock->setInterval(std::max(1, timer.interval));
    timer.fire();
  });
  clock->start();
}

}  // namespace ui::qt
