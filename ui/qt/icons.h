#pragma once
// The pictures of buttons, images and windows: our own SVG drawings, compiled in
// as resources (ui/qt/icons/), looked up by the name a component carries
// ("guardar", "flujo1", "programa"...).
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <string>

namespace ui::qt {

bool HasPicture(const std::string& name);
// The drawing's own size (an empty size for an unknown name).
QSize PictureSize(const std::string& name);
// The drawing rendered at `size` device-independent pixels; a null pixmap for an
// unknown name.
QPixmap PicturePixmap(const std::string& name, QSize size);
// An icon that renders the drawing sharply at any size; a null icon for an
// unknown name.
QIcon PictureIcon(const std::string& name);

}  // namespace ui::qt
