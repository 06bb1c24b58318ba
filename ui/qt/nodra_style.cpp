/*
 * Builds on Fusion and puts off loading the two toolbar extension pictures. standardIcon wraps
 * such a request in an icon engine that keeps the style, picture and widget; its first drawing or
 * measuring call fetches the real icon, and later calls reuse it.
 */
#include "ui/qt/nodra_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QWidget>

namespace ui::qt {

namespace {

// A standard picture of the base style, asked for when it is first drawn or
// measured; it then answers as that picture does.
class DeferredStandardIcon : public QIconEngine {
 public:
  DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap picture, const QWidget* widget)
      : style_(style), picture_(picture), widget_(widget) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    // Ratio 1.0 takes the size as it is, with no further scaling for the screen.
    return icon().pixmap(size, 1.0, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  bool isNull() override { return icon().isNull(); }
  QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

 private:
  const QIcon& icon() {
    if (!read_) {
      // Set before the request, so the style is asked at most once, even when it gives a null icon
      // or is already gone.
      read_ = true;
      if (style_) icon_ = style_->standardIcon(picture_, nullptr, widget_.data());
    }
    return icon_;
  }

  QPointer<QStyle> style_;
  QStyle::StandardPixmap picture_;
  QPointer<const QWidget> widget_;
  bool read_ = false;
  QIcon icon_;
};

}  // namespace

NodraStyle::NodraStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QIcon NodraStyle::standardIcon(StandardPixmap picture, const QStyleOption* option, const QWidget* widget) const {
  const bool overflow = picture == SP_ToolBarHorizontalExtensionButton || picture == SP_ToolBarVerticalExtensionButton;
  // A request with an option goes straight to the base class: the deferred engine keeps no option
  // and would later ask without one.
  if (overflow && !option) return QIcon(new DeferredStandardIcon(baseStyle(), picture, widget));
  return QProxyStyle::standardIcon(picture, option, widget);
}

}  // namespace ui::qt
