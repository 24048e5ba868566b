#include "reader/pages/headercaption.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/gui/fonts.h"

void DrawHeaderCaption(QImage& Bitmap, const std::string& Text) {
  // A bitmap's canvas font is 8 points until the caller changes it; only name and style change.
  const QFont font = gui::FontOfSize("Verdana", 8, gui::fsBold);
  const QString text = QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
  const QFontMetrics metrics(font);
  const int x = Bitmap.width() / 2 - metrics.horizontalAdvance(text) / 2;
  QPainter painter(&Bitmap);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(x, 12 + metrics.ascent(), text);
}
