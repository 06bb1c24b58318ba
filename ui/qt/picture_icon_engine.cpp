/*
 * Renders an SVG drawing to pixmaps on demand and caches them by size and mode in a picture shared
 * with every clone. Painting goes through pixmap, which renders the normal look itself and has the
 * application's style derive the others from it.
 */
#include "ui/qt/picture_icon_engine.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace ui::qt {

PictureIconEngine::PictureIconEngine(std::shared_ptr<SharedPicture> picture) : picture_(std::move(picture)) {}

QSize PictureIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) { return size; }

QPixmap PictureIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) {
  if (size.isEmpty()) return {};
  // The reference stays good while the nested call below adds the normal pixmap, as std::map never
  // moves its entries on insertion.
  QPixmap& kept = picture_->pixmaps[{size.width(), size.height(), int(mode)}];
  if (!kept.isNull()) return kept;
  if (mode == QIcon::Normal) {
    QPixmap drawn(size);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    picture_->renderer().render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    kept = drawn;
  } else {
    // Disabled, active and selected looks are the style's, made from the normal one.
    const QPixmap normal = pixmap(size, QIcon::Normal, QIcon::Off);
    QStyleOption option;
    option.palette = QApplication::palette();
    kept = QApplication::style()->generatedIconPixmap(mode, normal, &option);
  }
  return kept;
}

void PictureIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
  const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
  // At ratio 2 a 16 by 16 rectangle gets a 32 by 32 pixmap, drawn back into 16 by 16 units.
  QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
  drawn.setDevicePixelRatio(ratio);
  painter->drawPixmap(rect, drawn);
}

QIconEngine* PictureIconEngine::clone() const { return new PictureIconEngine(picture_); }

QString PictureIconEngine::key() const { return QStringLiteral("NodraPicture"); }

}  // namespace ui::qt
