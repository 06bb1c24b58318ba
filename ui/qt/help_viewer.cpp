/*
 * Shows local HTML help pages in a text browser, or a Spanish message when the page is not found.
 * Numbered topics and the index both go through showPage, which asks FindHelpPage for a path. The
 * folders are searched anew on each request, so a page added while the program runs is found the
 * next time.
 */
#include "ui/qt/help_viewer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/qt/icons.h"

namespace ui::qt {

QStringList HelpDirectories() {
  QStringList dirs;
  dirs << QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/nodra/help"));
#ifdef NODRA_INSTALL_HELP_DIR
  // Both macros are optional, and each must expand to a quoted string literal.
  dirs << QStringLiteral(NODRA_INSTALL_HELP_DIR);
#endif
#ifdef NODRA_BUILD_HELP_DIR
  dirs << QStringLiteral(NODRA_BUILD_HELP_DIR);
#endif
  // The first of two equal paths stays, so the search order holds.
  dirs.removeDuplicates();
  return dirs;
}

QString FindHelpPage(const QString& fileName) {
  for (const QString& dir : HelpDirectories()) {
    // A folder that bears the page's name does not count, and the search goes on.
    const QFileInfo page(QDir(dir).filePath(fileName));
    if (page.isFile()) return page.absoluteFilePath();
  }
  return {};
}

HelpViewer::HelpViewer() {
  setObjectName(QStringLiteral("HelpViewer"));
  setWindowTitle(QStringLiteral("Ayuda de Nodra"));
  setWindowIcon(PictureIcon("ayuda"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* tools = new QToolBar(this);
  browser_ = new QTextBrowser(this);
  browser_->setOpenExternalLinks(true);
  QAction* back = tools->addAction(QStringLiteral("Atrás"), browser_, &QTextBrowser::backward);
  QAction* forward = tools->addAction(QStringLiteral("Adelante"), browser_, &QTextBrowser::forward);
  tools->addAction(QStringLiteral("Índice"), this, [this] { showIndex(); });
  // The history starts empty, and the signals below report only later changes.
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
  layout->addWidget(tools);
  layout->addWidget(browser_);
  resize(680, 560);
  // Esc closes the viewer, as it closes a dialog.
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { this->close(); });
  close->setContext(Qt::WindowShortcut);
}

void HelpViewer::showTopic(int context) {
  // Context 12 opens 12.html, and the number also appears in the message.
  showPage(QStringLiteral("%1.html").arg(context),
           QStringLiteral("No se encontró la ayuda de Nodra (tema %1).").arg(context));
}

void HelpViewer::showIndex() {
  showPage(QStringLiteral("index.html"), QStringLiteral("No se encontró el índice de la ayuda de Nodra."));
}

void HelpViewer::showPage(const QString& fileName, const QString& missingText) {
  const QString path = FindHelpPage(fileName);
  if (path.isEmpty()) {
    browser_->clear();
    browser_->setPlainText(missingText);
  } else {
    browser_->setSource(QUrl::fromLocalFile(path));
  }
  // A viewer already on screen stays where the user put it.
  if (!isVisible()) {
    // Centred on the screen of the window that asked, as every window is.
    QScreen* screen = QGuiApplication::primaryScreen();
    // No window is active while another program has the focus; the primary screen then serves.
    if (QWidget* active = QApplication::activeWindow()) screen = active->screen();
    // With the screen's centre at (960, 540), a 680 by 560 window goes to (620, 260).
    if (screen) move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    show();
  }
  raise();
  activateWindow();
}

}  // namespace ui::qt
