#include "ui/qt/icons.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include "ui/qt/qt_text.h"

// Resources of a static library must be registered by hand.
static void RegisterNodraPictures() { Q_INIT_RESOURCE(icons); }

namespace ui::qt {

namespace {

QString PicturePath(const std::string& name) {
  static const bool registered = (RegisterNodraPictures(), true);
  (void)registered;
  return QStringLiteral(":/nodra/icons/%1.svg").arg(ToQt(name));
}

}  // namespace

bool HasPicture(const std::string& name) { return !name.empty() && QFile::exists(PicturePath(name)); }

QSize PictureSize(const std::string& name) {
  if (!HasPicture(name)) return {};
  return QSvgRenderer(PicturePath(name)).defaultSize();
}

QPixmap PicturePixmap(const std::string& name, QSize size) {
  if (!HasPicture(name) || size.isEmpty()) return {};
  QSvgRenderer renderer(PicturePath(name));
  const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return pixmap;
}

QIcon PictureIcon(const std::string& name) {
  if (!HasPicture(name)) return {};
  QIcon icon;
  for (int side : {16, 18, 20, 24, 32, 48, 64}) icon.addPixmap(PicturePixmap(name, QSize(side, side)));
  return icon;
}

}  // namespace ui::qt
