/*
 * Answers Qt's text lookups from the wrapped catalogue first, then from a small table of its own.
 * What the catalogue returns passes through WithArchivo, which changes one Spanish word for
 * another.
 */
#include "ui/qt/missing_spanish_texts.h"

#include <QRegularExpression>

namespace ui::qt {

namespace {

struct Text {
  const char* context;
  const char* source;
  const char* spanish;
};

// Texts of Qt that its Spanish translation lacks.
constexpr Text kTexts[] = {
    {"QAbstractFileIconProvider", "Folder", "Carpeta"},
    {"QAbstractFileIconProvider", "Drive", "Unidad"},
    {"QAbstractFileIconProvider", "File", "Archivo"},
    {"QCommandLineParser", "Displays help on commandline options.", "Muestra esta ayuda."},
    {"QCommandLineParser", "Displays help including Qt specific options.",
     "Muestra esta ayuda con las opciones propias de Qt."},
};

}  // namespace

MissingSpanishTexts::MissingSpanishTexts(QTranslator* catalogue, QObject* parent)
    : QTranslator(parent), catalogue_(catalogue) {
  // The catalogue may be null; otherwise this object owns it from here on.
  if (catalogue_) catalogue_->setParent(this);
}

// Replaces whole words only, keeping the capital and the plural: "Ficheros y fichero" becomes
// "Archivos y archivo". FICHERO in capitals stays.
QString WithArchivo(QString text) {
  static const QRegularExpression fichero(QStringLiteral("\\b([Ff])ichero(s?)\\b"));
  QString mended;
  qsizetype from = 0;
  for (QRegularExpressionMatchIterator it = fichero.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    mended += text.mid(from, m.capturedStart() - from);
    mended += m.captured(1) == QLatin1String("F") ? QStringLiteral("Archivo") : QStringLiteral("archivo");
    mended += m.captured(2);
    from = m.capturedEnd();
  }
  // A match ends past position 0, so 0 here means there was none.
  if (from == 0) return text;
  return mended + text.mid(from);
}

QString MissingSpanishTexts::translate(const char* context, const char* source, const char* disambiguation,
                                       int n) const {
  if (catalogue_) {
    const QString text = catalogue_->translate(context, source, disambiguation, n);
    // Null means no translation; an empty one still counts as an answer.
    if (!text.isNull()) return WithArchivo(text);
  }
  for (const Text& text : kTexts)
    if (qstrcmp(context, text.context) == 0 && qstrcmp(source, text.source) == 0)
      return QString::fromUtf8(text.spanish);
  // A null text lets Qt ask the next translator or show the source text.
  return {};
}

}  // namespace ui::qt
