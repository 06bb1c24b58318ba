/*
 * Looks a text up in a small fixed table by its exact context and source, ignoring disambiguation
 * and count, and decodes its Spanish form from UTF-8.
 */
#include "ui/qt/missing_spanish_texts.h"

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

QString MissingSpanishTexts::translate(const char* context, const char* source, const char*, int) const {
  for (const Text& text : kTexts)
    if (qstrcmp(context, text.context) == 0 && qstrcmp(source, text.source) == 0)
      return QString::fromUtf8(text.spanish);
  // A null string, unlike an empty one, tells Qt the text is not here, so other installed
  // translators are asked.
  return {};
}

}  // namespace ui::qt
