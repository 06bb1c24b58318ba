#include "ui/qt/qt_desktop_services.h"

#include <dlfcn.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QSpacerItem>
#include <QTreeView>
#include <functional>

#include "ui/dispatcher.h"
#include "ui/qt/file_dialog_columns.h"
#include "ui/qt/file_filter.h"
#include "ui/qt/help_viewer.h"
#include "ui/qt/paged_document.h"
#include "ui/qt/print_module.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

namespace {

// The window of the command now running, set by the binding (see
// QtDesktopServices::setWindowOfCommand).
std::function<QWidget*()> g_windowOfCommand;

// The window a dialog opens over, centred: the active window, or while none is
// active (a file dialog or an input query has just closed) the window of the
// command. The windows first catch up with the changes the running command has
// made, so that what shows behind the dialog is current.
QWidget* DialogParent() {
  DeliverAfterEvent();
  if (QWidget* active = QApplication::activeWindow()) return active;
  return g_windowOfCommand ? g_windowOfCommand() : nullptr;
}

// A message box at least as wide as its caption, which the frame would cut.
void FitCaption(QMessageBox& box, const QString& caption) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  const int width = box.fontMetrics().horizontalAdvance(caption) + 120;  // the frame's buttons and margins
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0, 1,
                grid->columnCount());
}

QMessageBox::Icon QtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
  }
}

QMessageBox::StandardButtons QtButtons(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::SaveDiscardCancel: return QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    default: return QMessageBox::Ok;
  }
}

// The file dialog wide enough for its four columns, none of them cut: the name
// takes the room the size, type and date leave.
void FitFileColumns(QFileDialog& dialog) {
  dialog.resize(std::max(dialog.width(), 760), std::max(dialog.height(), 460));
  auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!details) return;
  QHeaderView* header = details->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int column = 1; column < header->count(); ++column)
    header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

}  // namespace

QtDesktopServices::QtDesktopServices() = default;

void QtDesktopServices::setWindowOfCommand(std::function<QWidget*()> window) { g_windowOfCommand = std::move(window); }
QtDesktopServices::~QtDesktopServices() = default;

MessageResult QtDesktopServices::messageBox(const std::string& text, const std::string& caption, MessageButtons buttons,
                                            MessageIcon icon) {
  QMessageBox box(QtIcon(icon), ToQt(caption), ToQt(text), QtButtons(buttons), DialogParent());
  box.setObjectName(QStringLiteral("NodraMessageBox"));
  box.setTextFormat(Qt::PlainText);
  FitCaption(box, ToQt(caption));
  if (QAbstractButton* discard = box.button(QMessageBox::Discard)) {
    // Qt names the button after the desktop ("Descartar", "Cerrar sin guardar"); the
    // question about unsaved changes always offers Guardar, No guardar, Cancelar, in
    // the words of Qt's own translation of the Mac desktop's button.
    discard->setText(QCoreApplication::translate("QCocoaTheme", "Don't Save"));
    box.setDefaultButton(QMessageBox::Save);
  }
  // A yes-or-no question asks before something that cannot be taken back with one
  // key ("¿Borrar todos los datos del problema?"): Enter answers No.
  if (buttons == MessageButtons::YesNo) box.setDefaultButton(QMessageBox::No);
  switch (box.exec()) {
    case QMessageBox::Save: return MessageResult::Save;
    case QMessageBox::Discard: return MessageResult::Discard;
    case QMessageBox::Cancel: return MessageResult::Cancel;
    case QMessageBox::Yes: return MessageResult::Yes;
    case QMessageBox::No: return MessageResult::No;
    case QMessageBox::Ok: return MessageResult::Ok;
    default: return buttons == MessageButtons::Ok ? MessageResult::Ok : MessageResult::Cancel;
  }
}

std::optional<std::string> QtDesktopServices::fileName(const FileDialogOptions& options, bool save) {
  QFileDialog dialog(DialogParent());
  dialog.setObjectName(QStringLiteral("NodraFileDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setProxyModel(new FileDialogColumns(&dialog));
  FitFileColumns(dialog);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // The open dialog makes no check of its own that the file exists: the command
  // that reads it says when it cannot.
  dialog.setFileMode(QFileDialog::AnyFile);
  if (save && !options.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (!options.title.empty()) dialog.setWindowTitle(ToQt(options.title));
  const QStringList filters = QtNameFilters(options.filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!options.defaultExt.empty()) dialog.setDefaultSuffix(ToQt(options.defaultExt));
  // A name without a folder of its own starts where the user last worked.
  if (!options.folder.empty() && QFileInfo(ToQt(options.fileName)).isRelative())
    dialog.setDirectory(ToQt(options.folder));
  // A name typed without an extension takes the one of the file type chosen
  // ("Documento PDF (*.pdf)"), as long as that type has a single one.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &options](const QString& filter) {
    const QRegularExpressionMatch single = QRegularExpression(QStringLiteral("\\(\\*\\.(\\w+)\\)$")).match(filter);
    dialog.setDefaultSuffix(single.hasMatch() ? single.captured(1) : ToQt(options.defaultExt));
  });
  if (!options.fileName.empty()) dialog.selectFile(ToQt(options.fileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return WithDefaultExtension(FromQt(dialog.selectedFiles().front()), FromQt(dialog.defaultSuffix()));
}

std::optional<std::string> QtDesktopServices::openFileName(const FileDialogOptions& options) {
  return fileName(options, false);
}

std::optional<std::string> QtDesktopServices::saveFileName(const FileDialogOptions& options) {
  return fileName(options, true);
}

std::optional<std::string> QtDesktopServices::inputQuery(const std::string& caption, const std::string& prompt,
                                                         const std::string& value) {
  bool ok = false;
  const QString text =
      QInputDialog::getText(DialogParent(), ToQt(caption), ToQt(prompt), QLineEdit::Normal, ToQt(value), &ok);
  if (!ok) return std::nullopt;
  return FromQt(text);
}

std::string QtDesktopServices::setting(const std::string& key) const {
  return FromQt(QSettings(QStringLiteral("Nodra"), QStringLiteral("Nodra")).value(ToQt(key)).toString());
}

void QtDesktopServices::setSetting(const std::string& key, const std::string& value) {
  QSettings(QStringLiteral("Nodra"), QStringLiteral("Nodra")).setValue(ToQt(key), ToQt(value));
}

namespace {

// The print module's entry, loaded on the first call; nullptr when it is missing.
// The build folder's module is for a program that runs from the build folder: an
// installed program never loads code from where it happened to be built (often a
// folder others can write to).
NodraPrintEntry PrintEntry() {
  static const NodraPrintEntry entry = [] {
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString besideProgram = programDir + QStringLiteral("/../lib/nodra/");
    QStringList places = {QDir::cleanPath(besideProgram + QStringLiteral(NODRA_PRINT_MODULE_FILE)),
                          QStringLiteral(NODRA_INSTALL_PRINT_MODULE)};
    const QString buildRoot = QDir::cleanPath(QStringLiteral(NODRA_BUILD_ROOT)) + QLatin1Char('/');
    if ((QDir::cleanPath(programDir) + QLatin1Char('/')).startsWith(buildRoot))
      places << QStringLiteral(NODRA_BUILD_PRINT_MODULE);
    for (const QString& place : places) {
      if (!QFileInfo::exists(place)) continue;
      if (void* module = dlopen(QFile::encodeName(place).constData(), RTLD_NOW | RTLD_LOCAL))
        if (void* found = dlsym(module, kNodraPrintEntryName)) return reinterpret_cast<NodraPrintEntry>(found);
    }
    return NodraPrintEntry(nullptr);
  }();
  return entry;
}

}  // namespace

bool QtDesktopServices::printHtml(const std::string& html, const std::string& title) {
  const NodraPrintEntry print = PrintEntry();
  if (!print) {
    // An incomplete installation: said, rather than taken for a cancelled dialog.
    messageBox("No se puede imprimir: falta el módulo de impresión de Nodra (" NODRA_PRINT_MODULE_FILE ").", "Nodra",
               MessageButtons::Ok, MessageIcon::Stop);
    return false;
  }
  auto layOut = [](QPagedPaintDevice& device, void* document) {
    PrintOnPages(*static_cast<const std::string*>(document), device);
  };
  return print(title.c_str(), DialogParent(), layOut, const_cast<std::string*>(&html)) == 1;
}

std::string QtDesktopServices::pdfFromHtml(const std::string& html, const std::string& title) {
  return PdfFromHtml(html, title);
}

std::vector<std::string> QtDesktopServices::pdfsFromHtml(const std::vector<PdfRequest>& requests) {
  std::vector<std::pair<std::string, std::string>> documents;
  documents.reserve(requests.size());
  for (const PdfRequest& r : requests) documents.emplace_back(r.html, r.title);
  return PdfsFromHtml(documents);
}

HelpViewer& QtDesktopServices::viewer() {
  if (!help_) help_ = std::make_unique<HelpViewer>();
  return *help_;
}

void QtDesktopServices::setClipboardText(const std::string& text) { QApplication::clipboard()->setText(ToQt(text)); }

void QtDesktopServices::showHelpTopic(const std::string&, int context) { viewer().showTopic(context); }

void QtDesktopServices::showHelpIndex(const std::string&) { viewer().showIndex(); }

}  // namespace ui::qt
