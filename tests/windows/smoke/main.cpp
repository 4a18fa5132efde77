// Starts a QApplication, lays out and paints a small window with text, and exits with 0 only when
// the platform plugin loaded, a font was found and the painted window is not blank.
#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
  const QStringList families = QFontDatabase::families();
  std::printf("font families: %lld\n", static_cast<long long>(families.size()));
  if (families.isEmpty()) return 2;

  QWidget window;
  auto *layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel(QStringLiteral("Zażółć gęślą jaźń")));
  layout->addWidget(new QPushButton(QStringLiteral("Zapis")));
  window.resize(240, 100);
  window.show();

  const QImage image = window.grab().toImage();
  const QRgb background = image.pixel(0, 0);
  int differing = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != background) ++differing;
  std::printf("painted pixels: %d of %lld\n", differing,
              static_cast<long long>(image.width()) * image.height());
  if (argc > 1) image.save(QString::fromLocal8Bit(argv[1]));
  return differing > 0 ? 0 : 3;
}
