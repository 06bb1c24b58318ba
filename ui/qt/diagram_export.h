#pragma once
// The picture of a diagram as the bytes of a file or on the clipboard. SVG keeps
// node labels and arc texts as text (they can be searched and reused in slides);
// PNG is drawn at twice the screen size; PDF on a page the size of the picture.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace ui::qt {

class DiagramScene;

// The picture as the bytes of a file of `kind` ("svg", "png" or "pdf"), for the one
// writer of every output (workspace/file_io.h) to save. Returns an empty string, or
// the message to show.
QString DiagramPicture(DiagramScene& scene, const QString& kind, QByteArray& bytes);
QImage DiagramImage(DiagramScene& scene, double scale = 2);

}  // namespace ui::qt
