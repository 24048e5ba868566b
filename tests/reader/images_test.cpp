/*
 * Checks that the program's pictures can be loaded and have the expected sizes and formats, and
 * draws them on one sheet for viewing. One function lists the pictures in groups, and both the
 * size test and the contact sheet walk that list. A picture added there is thus checked and drawn
 * without further work.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include "resources/images.h"

namespace {

// One size holds for all paths of a group, and the contact sheet also chooses its layout by it.
struct Sheet {
  const char* title;
  std::vector<QString> paths;
  QSize size;
};

std::vector<Sheet> AllImages() {
  std::vector<Sheet> sheets;
  const char* schemes[] = {"Green", "Gold", "Aqua", "Blue", "Purple", "Silver"};
  Sheet wallpapers{"Frame wallpapers", {}, {64, 64}};
  Sheet headers{"Page headers", {}, {492, 39}};
  for (const char* scheme : schemes) {
    // "Green" gives imgSchmGreen here and, in capitals, HDR_GREEN for the header.
    wallpapers.paths.push_back(ImagePath(QString("imgSchm") + scheme));
    headers.paths.push_back(HeaderImagePath(QString("HDR_") + QString(scheme).toUpper()));
  }
  sheets.push_back(wallpapers);
  sheets.push_back(headers);
  for (auto [list, count] : {std::pair{"imglMain", ImglMainCount}, std::pair{"imglStatus", ImglStatusCount},
                             std::pair{"imlNews", ImlNewsCount}}) {
    Sheet sheet{list, {}, {16, 16}};
    for (int i = 0; i < count; ++i) sheet.paths.push_back(ImageListPath(list, i));
    sheets.push_back(sheet);
  }
  sheets.push_back({"Splash", {ImagePath("Splash")}, {170, 153}});
  sheets.push_back({"About", {ImagePath("About")}, {353, 81}});
  sheets.push_back({"imgBismillah2", {ImagePath("imgBismillah2")}, {121, 24}});
  return sheets;
}

}  // namespace

TEST(ProgramImages, EveryImageIsCarriedWithItsSize) {
  for (const auto& sheet : AllImages()) {
    for (const auto& path : sheet.paths) {
      const QPixmap image(path);
      EXPECT_FALSE(image.isNull()) << path.toStdString();
      EXPECT_EQ(image.size(), sheet.size) << path.toStdString();
    }
  }
  // The size checks above ask only for indexes below these constants, so the lists' own lengths
  // are compared with them too.
  EXPECT_EQ(ImageList("imglStatus").size(), size_t{ImglStatusCount});
  EXPECT_EQ(ImageList("imlNews").size(), size_t{ImlNewsCount});
  EXPECT_EQ(ImageList("imglMain").size(), size_t{ImglMainCount});
}

TEST(ProgramImages, PageHeadersAreJpegAndWallpapersOpaque) {
  for (const char* name : {"HDR_GREEN", "HDR_GOLD", "HDR_AQUA", "HDR_BLUE", "HDR_PURPLE", "HDR_SILVER"}) {
    QImageReader reader(HeaderImagePath(name));
    EXPECT_EQ(reader.format(), "jpeg") << name;
  }
  EXPECT_FALSE(QImage(ImagePath("imgSchmBlue")).hasAlphaChannel());
}

// Draws every image at its real size on one sheet (the wallpapers also tiled, to show their
// seams) for a person to look at: <build>/screenshots/images_contact_sheet.png.
TEST(ProgramImages, ContactSheet) {
  QImage sheet(1100, 880, QImage::Format_RGB32);
  sheet.fill(QColor(0x30, 0x30, 0x30));
  QPainter p(&sheet);
  p.setPen(Qt::white);
  int y = 8;
  for (const auto& group : AllImages()) {
    p.drawText(8, y + 12, group.title);
    y += 18;
    int x = 8;
    int rowHeight = 0;
    for (const auto& path : group.paths) {
      const QPixmap image(path);
      // An icon's cell is 96 wide: the icon 4 pixels in, the enlarged view from 24 to 88, then a
      // margin. Stepping by 104 leaves a gap of 8.
      if (group.size.width() <= 16) {
        // Icons on the trees' background, with a four-times view beside them.
        p.fillRect(x, y, 16 + 8 + 64 + 8, 72, QColor(0xE5, 0xE5, 0xE5));
        p.drawPixmap(x + 4, y + 4, image);
        p.drawPixmap(QRect(x + 24, y + 4, 64, 64), image);
        x += 104;
        rowHeight = 72;
      } else if (group.size == QSize(64, 64)) {
        p.drawPixmap(x, y, image);
        // The strip is one and a half tiles wide, so one seam between neighbouring tiles falls
        // inside it.
        p.drawTiledPixmap(QRect(x + 72, y, 96, 64), image);
        x += 176;
        rowHeight = 64;
      } else {
        // Wraps before a picture would cross the right edge. Headers start at 8 and 508; a third
        // would reach 1500 on a sheet 1100 wide, so they stand two to a row.
        if (x + image.width() > sheet.width()) {
          x = 8;
          y += rowHeight + 8;
        }
        p.drawPixmap(x, y, image);
        x += image.width() + 8;
        rowHeight = image.height();
      }
    }
    y += rowHeight + 8;
  }
  // Drawing is finished before the sheet is written out.
  p.end();
  QDir dir(QString::fromUtf8(BREVANOR_BINARY_DIR) + "/screenshots");
  // Creates the folder itself with any missing parents, since saving an image does not.
  dir.mkpath(".");
  ASSERT_TRUE(sheet.save(dir.filePath("images_contact_sheet.png")));
}
