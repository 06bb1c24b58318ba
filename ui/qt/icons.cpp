#include "ui/qt/icons.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <memory>
#include <unordered_map>

#include "ui/qt/picture_icon_engine.h"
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

// One shared drawing per name for the whole program; none for an unknown name.
// The drawings and icons live as long as the program: they are never destroyed,
// since their pixmaps must not outlive the Qt application.
std::shared_ptr<SharedPicture> Picture(const std::string& name) {
  static auto& pictures = *new std::unordered_map<std::string, std::shared_ptr<SharedPicture>>;
  auto it = pictures.find(name);
  if (it != pictures.end()) return it->second;
  std::shared_ptr<SharedPicture> picture;
  if (!name.empty() && QFile::exists(PicturePath(name))) picture = std::make_shared<SharedPicture>(PicturePath(name));
  pictures.emplace(name, picture);
  return picture;
}

}  // namespace

bool HasPicture(const std::string& name) { return Picture(name) != nullptr; }

QSize PictureSize(const std::string& name) {
  const auto picture = Picture(name);
  return picture ? picture->renderer().defaultSize() : QSize();
}

QPixmap PicturePixmap(const std::string& name, QSize size) {
  const auto picture = Picture(name);
  if (!picture || size.isEmpty()) return {};
  const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  picture->renderer().render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return pixmap;
}

QIcon PictureIcon(const std::string& name) {
  static auto& icons = *new std::unordered_map<std::string, QIcon>;
  auto it = icons.find(name);
  if (it != icons.end()) return it->second;
  const auto picture = Picture(name);
  QIcon icon = picture ? QIcon(new PictureIconEngine(picture)) : QIcon();
  icons.emplace(name, icon);
  return icon;
}

}  // namespace ui::qt
