#pragma once
// The colours the images are drawn in: the six colour schemes of the settings, and the
// program's fixed colours.
#include <QColor>

namespace imagegen {

struct Scheme {
  const char* name;   // "Green" ... "Silver": the wallpaper is imgSchm<name>
  const char* upper;  // "GREEN" ... "SILVER": the page header is HDR_<upper>
  QColor base;        // the scheme's square in the preferences dialog
  QColor dark;        // the scheme's highlight colour
};

inline const Scheme kSchemes[6] = {
    {"Green", "GREEN", QColor(0x72, 0x9B, 0x70), QColor(0x00, 0x64, 0x00)},
    {"Gold", "GOLD", QColor(0x9A, 0x9D, 0x6F), QColor(0x79, 0x79, 0x00)},
    {"Aqua", "AQUA", QColor(0x6C, 0x9F, 0x98), QColor(0x2B, 0x77, 0x7D)},
    {"Blue", "BLUE", QColor(0x80, 0x8A, 0xA0), QColor(0x4E, 0x74, 0x9A)},
    {"Purple", "PURPLE", QColor(0xA5, 0x97, 0xB0), QColor(0x7E, 0x30, 0x81)},
    {"Silver", "SILVER", QColor(0xA6, 0xA6, 0xA6), QColor(0x80, 0x80, 0x80)},
};

inline const QColor kPage(0xEB, 0xEB, 0xE0);      // page and splash background
inline const QColor kTreeBack(0xE5, 0xE5, 0xE5);  // background of the trees
inline const QColor kParchment(0xF6, 0xF1, 0xDE);
inline const QColor kInk(0x3A, 0x3A, 0x34);
inline const QColor kGold(0xC8, 0xA8, 0x4B);
inline const QColor kDeepGold(0x8A, 0x6D, 0x1E);
inline const QColor kDeepGreen(0x1F, 0x5A, 0x2A);
inline const QColor kWood(0x7A, 0x4E, 0x2A);

// A colour between A (t = 0) and B (t = 1).
QColor Mix(const QColor& a, const QColor& b, double t);

}  // namespace imagegen
