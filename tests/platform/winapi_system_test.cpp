/*
 * Checks what the program learns about its surroundings: the system version record, its own path
 * and the installed fonts. The font tests rely on the substitute families being installed.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFileInfo>
#include <cstring>

#include "platform/gui/fonts.h"
#include "platform/winapi/programpath.h"
#include "platform/winapi/version.h"

TEST(GetVersionExA, FillsTheRecordWithAPlatformOutsideWindowsValues) {
  winapi::OSVERSIONINFOA info;
  std::memset(&info, 0, sizeof info);
  // The size field must be set before the call: 148 is five 4-byte fields and 128 characters. A
  // wrong size makes the call fail with the record untouched, as the second half shows.
  info.dwOSVersionInfoSize = 148;
  ASSERT_TRUE(winapi::GetVersionExA(&info));
  EXPECT_GT(info.dwPlatformId, 3u);
  EXPECT_GT(info.dwMajorVersion, 0u);
  EXPECT_LT(std::strlen(info.szCSDVersion), sizeof info.szCSDVersion);

  winapi::OSVERSIONINFOA wrong;
  std::memset(&wrong, 0, sizeof wrong);
  wrong.dwOSVersionInfoSize = 100;
  EXPECT_FALSE(winapi::GetVersionExA(&wrong));
  EXPECT_EQ(wrong.dwPlatformId, 0u);
}

TEST(ProgramFilePath, IsTheRunningTestProgram) {
  const QFileInfo file(QString::fromStdString(winapi::ProgramFilePath()));
  EXPECT_TRUE(file.isAbsolute());
  EXPECT_TRUE(file.isExecutable());
  EXPECT_EQ(file.fileName(), "platform_tests");
}

TEST(Fonts, WindowsNamesRenderWithTheirSubstitutesAndCountAsInstalled) {
  const rtl::TStringList fonts = gui::ScreenFonts();
  for (const auto& s : gui::FontSubstitutes()) {
    // QFontInfo tells the family really used for drawing, not the one asked for.
    const QFontInfo info(gui::FontOfHeight(s.name, 13));
    EXPECT_EQ(info.family().toStdString(), s.substitute) << s.name;
    EXPECT_GE(fonts.IndexOf(s.name), 0) << s.name;
  }
  EXPECT_EQ(fonts.IndexOf("No Such Font Anywhere"), -1);
  // 8 points at 96 dots per inch are 8 * 96 / 72 = 10.67 pixels, rounded to 11.
  EXPECT_EQ(gui::FontOfSize("Verdana", 8).pixelSize(), 11);
}

TEST(Fonts, AFamiliesHookStandsInForTheDatabaseUntilCleared) {
  // A machine with only the Arabic substitute: its Windows name counts, the others do not.
  gui::SetFontFamiliesHook([] { return QStringList{"Amiri", "Some Font"}; });
  const rtl::TStringList fonts = gui::ScreenFonts();
  // Cleared right after the list is taken, so the last check sees the real families again.
  gui::SetFontFamiliesHook(nullptr);
  EXPECT_EQ(fonts.Text(), "Amiri\r\nSome Font\r\nTraditional Arabic\r\n");
  EXPECT_GE(gui::ScreenFonts().IndexOf("Verdana"), 0);
}
