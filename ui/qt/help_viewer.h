#pragma once
// The help viewer: a small window over Nodra's Spanish HTML help pages, one page
// per help context (<context>.html) and an index (index.html). The pages are
// looked for next to the installed program (../share/nodra/help), in the
// installation folder, and in the source tree.
#include <QString>
#include <QStringList>
#include <QWidget>

class QTextBrowser;

namespace ui::qt {

// The folders searched for the help pages, in order.
QStringList HelpDirectories();
// The full path of a help page, or an empty text when no folder has it.
QString FindHelpPage(const QString& fileName);

class HelpViewer : public QWidget {
 public:
  HelpViewer();
  void showTopic(int context);
  void showIndex();
  QTextBrowser* browser() const { return browser_; }

 private:
  // Shows a page, or says in Spanish that it is missing.
  void showPage(const QString& fileName, const QString& missingText);

  QTextBrowser* browser_;
};

}  // namespace ui::qt
