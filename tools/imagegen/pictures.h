#pragma once
// Every image the generator makes, with the file it goes to below the output folder.
#include <QImage>
#include <QString>
#include <vector>

namespace imagegen {

struct Picture {
  QString file;  // ".jpg" files are written as JPEG, all others as PNG
  QImage image;
};

std::vector<Picture> Wallpapers();    // images/imgSchm<Scheme>.png, 64 x 64, tileable
std::vector<Picture> PageHeaders();   // QIMG/HDR_<SCHEME>.jpg, 492 x 39
std::vector<Picture> TreeImages();    // images/imglMain/<n>.png, 16 x 16
std::vector<Picture> StatusImages();  // images/imglStatus/<n>.png, 16 x 16
std::vector<Picture> NewsImages();    // images/imlNews/<n>.png, 16 x 16
std::vector<Picture> Artwork();       // splash, about and header pictures

}  // namespace imagegen
