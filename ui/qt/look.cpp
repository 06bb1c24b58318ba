#include "ui/qt/look.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/qt/missing_spanish_texts.h"
#include "ui/qt/nodra_style.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

namespace {
QFont DefaultFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(kDefaultFontPixels);
  return font;
}
}  // namespace

void ApplyNodraLook(QApplication& app) {
  app.setStyle(new NodraStyle);
  app.setFont(DefaultFont());
}

bool InstallSpanishTranslations(QCoreApplication& app) {
  // Dates and file types in the file dialogs read in Spanish too. Numbers are
  // not Qt's: they follow only the user's decimal symbol.
  if (QLocale::system().language() != QLocale::Spanish) QLocale::setDefault(QLocale(QLocale::Spanish));
  auto* catalogue = new QTranslator;
  const bool loaded = catalogue->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (!loaded) {
    delete catalogue;
    catalogue = nullptr;
  }
  app.installTranslator(new MissingSpanishTexts(catalogue, &app));
  return loaded;
}

QFont WidgetFont(const Font& font) {
  QFont f = QApplication::font();
  if (!font.family.empty()) {
    f.setFamily(ToQt(font.family));
    // A family that is missing (Times New Roman on Linux) falls back to one of
    // the same kind.
    if (font.family.find("Times") != std::string::npos)
      f.setStyleHint(QFont::Serif);
    else if (font.family.find("Courier") != std::string::npos)
      f.setStyleHint(QFont::Monospace);
  }
  if (font.pointSize > 0) f.setPixelSize((font.pointSize * 96 + 36) / 72);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  return f;
}

}  // namespace ui::qt
