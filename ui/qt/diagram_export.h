#pragma once
// The picture of a diagram as the bytes of a file or on the clipboard, with its
// legend under it (or beside it, for a tall picture). SVG keeps node labels, arc
// texts and the legend as text (they can be searched and reused in slides); PNG
// is drawn for a page or a screen: at most 4000 pixels on its long side, at most
// twice the screen size; PDF on a page the size of the picture.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace ui::qt {

class DiagramScene;

inline constexpr double kLongestPngSide = 4000;

// The picture as the bytes of a file of `kind` ("svg", "png" or "pdf"), for the one
// writer of every output (workspace/file_io.h) to save. Returns an empty string, or
// the message to show.
QString DiagramPicture(DiagramScene& scene, const QString& kind, QByteArray& bytes);
// The PNG's picture: the drawing at `largest` times its size or less, within kLongestPngSide.
QImage DiagramImage(DiagramScene& scene, double largest = 2);
// The scale DiagramImage draws at.
double DiagramImageScale(const DiagramScene& scene, double largest = 2);

}  // namespace ui::qt
