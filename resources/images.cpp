/*
 * Builds Qt resource paths by joining text, without testing that the resource exists, and loads an
 * image list by counting up through its numbered paths.
 */
#include "resources/images.h"

#include <QFile>

QString ImagePath(const QString& name) { return ":/images/" + name + ".png"; }

QString ImageListPath(const QString& list, int index) {
  return QString(":/images/%1/%2.png").arg(list).arg(index);
}

QString HeaderImagePath(const QString& name) { return ":/QIMG/" + name; }

std::vector<QPixmap> ImageList(const QString& list) {
  std::vector<QPixmap> images;
  // The first missing number ends the list: with 0, 1 and 3 present, two images are loaded.
  for (int i = 0; QFile::exists(ImageListPath(list, i)); ++i)
    images.emplace_back(ImageListPath(list, i));
  return images;
}
