// Renders an SVG icon into the PNG sizes of the hicolor theme at build time:
//   nodra_icon_png SOURCE.svg OUTPUT_DIR NAME SIZE...
// writes OUTPUT_DIR/SIZExSIZE/apps/NAME.png for every SIZE.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  // Must precede the QGuiApplication constructor, which picks the platform plugin; offscreen needs
  // no display on the build machine.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Five arguments are the program name, the SVG, the folder, the name and one size. Bad usage
  // exits with 2, file trouble with 1.
  if (argc < 5) {
    std::fprintf(stderr, "uso: %s ICONO.svg CARPETA NOMBRE TAMAÑO...\n", argv[0]);
    return 2;
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "no se pudo leer %s\n", argv[1]);
    return 1;
  }
  const QString outDir = QString::fromLocal8Bit(argv[2]);
  const QString name = QString::fromLocal8Bit(argv[3]);
  for (int i = 4; i < argc; ++i) {
    const int size = QString::fromLocal8Bit(argv[i]).toInt();
    // toInt gives 0 for text that is not a number, so that stops here too; icons of earlier sizes
    // stay written.
    if (size <= 0) return 2;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    // Size 48 fills both %2 marks: 48x48/apps.
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(outDir).arg(size);
    if (!QDir().mkpath(dir) || !image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"))) {
      std::fprintf(stderr, "no se pudo escribir el icono de %d píxeles\n", size);
      return 1;
    }
  }
  return 0;
}
