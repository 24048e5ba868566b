#pragma once
// The program's own images, drawn by tools/imagegen when the program is built and carried in
// the program file as Qt resources. Load one with QPixmap(path):
//
//   :/images/imgSchm<Scheme>.png   64 x 64 frame wallpapers, tileable; <Scheme> is Green, Gold,
//                                  Aqua, Blue, Purple or Silver
//   :/QIMG/HDR_<SCHEME>            492 x 39 JPEG page headers, HDR_GREEN ... HDR_SILVER; the
//                                  pages address them as res://<program file>/QIMG/HDR_<SCHEME>
//   :/images/imglMain/<n>.png      16 x 16 tree images: 0 a closed book (spare), 1 the Holy
//                                  Qur'an (an open book on a stand), 2 a page (introduction and
//                                  chapters)
//   :/images/imglStatus/<n>.png    16 x 16 status images: 0 idle, 1 waiting, 2 building,
//                                  3 locked, 4 information, 5 warning, 6 error, 7 offline
//   :/images/imlNews/<n>.png       16 x 16 news images: 0 lit torch, 1 page of text, 2 globe,
//                                  3 unlit torch
//   :/images/Splash.png            170 x 153 splash picture
//   :/images/About.png             353 x 81 about bitmap
//   :/images/imgBismillah2.png     121 x 24 header picture of the main window
#include <QPixmap>
#include <QString>
#include <vector>

// The number of images in each image list.
inline constexpr int ImglMainCount = 3;
inline constexpr int ImglStatusCount = 8;
inline constexpr int ImlNewsCount = 4;

// ":/images/<name>.png", e.g. ImagePath("imgSchmGreen") or ImagePath("Splash").
QString ImagePath(const QString& name);

// ":/images/<list>/<index>.png", e.g. ImageListPath("imglStatus", 2).
QString ImageListPath(const QString& list, int index);

// ":/QIMG/<name>", e.g. HeaderImagePath("HDR_GOLD").
QString HeaderImagePath(const QString& name);

// Every image of a list ("imglMain", "imglStatus" or "imlNews"), in order.
std::vector<QPixmap> ImageList(const QString& list);
