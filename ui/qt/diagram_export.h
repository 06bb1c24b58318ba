#pragma once
// The picture of a diagram as a file or on the clipboard. SVG keeps node labels
// and arc texts as text (they can be searched and reused in slides); PNG is drawn
// at twice the screen size; PDF on a page the size of the picture.
#include <QImage>
#include <QString>

namespace ui::qt {

class DiagramScene;

// The kind is chosen by the name's extension (.svg, .png or .pdf). Returns an
// empty string, or the message to show.
QString WriteDiagramPicture(DiagramScene& scene, const QString& path);
QImage DiagramImage(DiagramScene& scene, double scale = 2);

}  // namespace ui::qt
