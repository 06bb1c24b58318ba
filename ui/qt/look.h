#pragma once
// The look every Nodra window shares, and Qt's own texts in Spanish.
//
// Windows place their components at absolute design pixels, so the backend fixes
// a style and a font measured in pixels: what fits on one desktop fits on all.
#include <QFont>

#include "ui/control.h"

class QApplication;
class QCoreApplication;

namespace ui::qt {

// Pixel size of the default font; it fits the 20-pixel rows of the data grids.
inline constexpr int kDefaultFontPixels = 11;

// The Fusion style and the default font for every widget.
void ApplyNodraLook(QApplication& app);

// Loads Qt's Spanish translations (qtbase_es.qm), so the buttons of message boxes
// and file dialogs say "Aceptar" and "Cancelar", adds the few texts they lack and
// makes Qt's own dates Spanish. False when the translations are not installed.
bool InstallSpanishTranslations(QCoreApplication& app);

// The widget font for a component's font: the default font with its family, size
// (points at 96 pixels per inch), weight and slant.
QFont WidgetFont(const Font& font);

}  // namespace ui::qt
