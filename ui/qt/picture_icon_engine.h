#pragma once
// The icon of one of our SVG drawings: it renders the drawing at the size asked
// for, when first asked, and keeps that pixmap. Every icon of one drawing shares
// its renderer and pixmaps, in every window.
#include <QIconEngine>
#include <QSvgRenderer>
#include <map>
#include <memory>
#include <tuple>

namespace ui::qt {

// One drawing: its renderer and the pixmaps rendered from it so far. The file is
// read when the drawing is first rendered or measured: a window may carry
// pictures it does not show yet (the main window's second pictures).
class SharedPicture {
 public:
  explicit SharedPicture(QString path) : path_(std::move(path)) {}
  QSvgRenderer& renderer() {
    if (!renderer_) renderer_ = std::make_unique<QSvgRenderer>(path_);
    return *renderer_;
  }
  std::map<std::tuple<int, int, int>, QPixmap> pixmaps;  // by width, height and mode

 private:
  QString path_;
  std::unique_ptr<QSvgRenderer> renderer_;
};

class PictureIconEngine : public QIconEngine {
 public:
  explicit PictureIconEngine(std::shared_ptr<SharedPicture> picture);

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QIconEngine* clone() const override;
  QString key() const override;

 private:
  std::shared_ptr<SharedPicture> picture_;
};

}  // namespace ui::qt
