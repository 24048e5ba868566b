/*
 * Checks the conversion between TColor integers and QColor, in both directions for plain colours,
 * and the lookup of system colours in the application's palette, which is compared with what Qt
 * itself reports.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

#include "platform/gui/color.h"
#include "platform/winapi/syscolors.h"

using namespace gui;

TEST(Color, NamedColoursAreBgrWithRedInTheLowByte) {
  struct Case {
    TColor color;
    QColor expected;
  } cases[] = {
      {clBlack, QColor(0, 0, 0)},       {clWhite, QColor(255, 255, 255)},
      {clSilver, QColor(192, 192, 192)}, {clGray, QColor(128, 128, 128)},
      {clBlue, QColor(0, 0, 255)},       {clRed, QColor(255, 0, 0)},
      {0x3E3E3E, QColor(62, 62, 62)},    {0x00FFAD5B, QColor(91, 173, 255)},
  };
  // In 0x00FFAD5B the low byte 5B is red 91, AD is green 173 and FF is blue 255.
  for (const auto& c : cases) {
    EXPECT_EQ(ToQColor(c.color), c.expected) << std::hex << c.color;
    EXPECT_EQ(FromQColor(c.expected), c.color) << std::hex << c.color;
  }
}

TEST(Color, SystemColoursResolveFromThePalette) {
  const QPalette p = QApplication::palette();
  // System colours are negative, which keeps them apart from plain BGR values such as 0x123456,
  // returned unchanged below.
  EXPECT_LT(clBtnFace, 0);
  EXPECT_EQ(ToQColor(clWindow), p.color(QPalette::Active, QPalette::Base));
  EXPECT_EQ(ToQColor(clHighlight), p.color(QPalette::Active, QPalette::Highlight));
  EXPECT_EQ(ColorToRGB(clBtnFace), FromQColor(p.color(QPalette::Active, QPalette::Button)));
  EXPECT_EQ(ColorToRGB(0x123456), 0x123456);
  // An index that names no system colour reads as black, as Windows answers.
  EXPECT_EQ(winapi::GetSysColor(200), 0u);
  EXPECT_EQ(ToQColor(clNone).alpha(), 0);
}
