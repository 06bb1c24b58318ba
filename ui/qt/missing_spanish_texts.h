#pragma once
// The few texts of Qt that its Spanish catalogue lacks: the type column of the
// file dialogs names every folder with them.
#include <QTranslator>

namespace ui::qt {

class MissingSpanishTexts : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* disambiguation, int n) const override;
};

}  // namespace ui::qt
