#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "reader/pages/headercaption.h"

namespace {

// The columns and the top row where the caption lit the image (red above 128 on dark blue).
struct Extent {
  int left = -1, right = -1, top = -1;
};

Extent LitExtent(const QImage& image) {
  Extent e;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (qRed(image.pixel(x, y)) <= 128) continue;
      if (e.left < 0 || x < e.left) e.left = x;
      if (x > e.right) e.right = x;
      if (e.top < 0) e.top = y;
    }
  return e;
}

}  // namespace

TEST(DrawHeaderCaption, WhiteTextCentredAcrossTheImageBelowRowTwelve) {
  for (int width : {492, 300}) {
    SCOPED_TRACE(width);
    QImage image(width, 39, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 90));
    DrawHeaderCaption(image, "Sura Al-Baqara");
    const Extent e = LitExtent(image);
    ASSERT_GE(e.left, 0) << "nothing drawn";
    EXPECT_GE(e.top, 12);
    EXPECT_LE(e.top, 16);
    // Centred: the margins left and right of the text differ by a few pixels at most.
    EXPECT_NEAR(e.left, width - 1 - e.right, 4);
    EXPECT_GT(e.right - e.left, 60);
    // The brightest pixel is white, and the background around the text is left as it was.
    bool white = false;
    for (int y = e.top; y < image.height(); ++y)
      for (int x = e.left; x <= e.right; ++x) white = white || image.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_TRUE(white);
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 90));
    EXPECT_EQ(image.pixel(width - 1, 38), qRgb(0, 0, 90));
    EXPECT_EQ(image.pixel(width / 2, 5), qRgb(0, 0, 90));
  }
}
