#pragma once
// Qt's texts in the Spanish Nodra speaks: its Spanish catalogue, with "archivo"
// where the catalogue says "fichero" (the word of Spain; "archivo" is the word
// everywhere else and the one Nodra uses), and the few texts the catalogue lacks
// (the type column of the file dialogs names every folder with them).
#include <QTranslator>

namespace ui::qt {

class MissingSpanishTexts : public QTranslator {
 public:
  // `catalogue`: Qt's own Spanish translation, asked first (owned); may be null.
  explicit MissingSpanishTexts(QTranslator* catalogue, QObject* parent);
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* disambiguation, int n) const override;

 private:
  QTranslator* catalogue_;
};

// "fichero" (also plural and capitalised) as "archivo", whole words only.
QString WithArchivo(QString text);

}  // namespace ui::qt
