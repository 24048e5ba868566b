// Draws the program's images into the folder named on the command line:
//   brevanor_imagegen <output folder>
// It needs a QGuiApplication for its fonts, so run it with QT_QPA_PLATFORM=offscreen.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>

#include "tools/imagegen/pictures.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: brevanor_imagegen <output folder>\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  std::vector<imagegen::Picture> all;
  for (auto make : {imagegen::Wallpapers, imagegen::PageHeaders, imagegen::TreeImages,
                    imagegen::StatusImages, imagegen::NewsImages, imagegen::Artwork}) {
    auto pictures = make();
    all.insert(all.end(), pictures.begin(), pictures.end());
  }
  for (const auto& picture : all) {
    const QString path = out.filePath(picture.file);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path, picture.file.endsWith(".jpg") ? "jpeg" : "png");
    if (picture.file.endsWith(".jpg")) writer.setQuality(92);
    if (!writer.write(picture.image)) {
      std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
      return 1;
    }
  }
  return 0;
}
