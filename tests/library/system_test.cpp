/*
 * Checks the routines that describe the system and handle controls, partly against tables and
 * partly against the machine the tests run on. The start-up globals are only read, because they
 * are filled before any test begins. The font, colour and focus tests need a running QApplication,
 * and the font test also depends on which fonts are installed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QPalette>
#include <QScrollBar>
#include <cstring>

#include "library/system/appreqfonts.h"
#include "library/system/controlhelpers.h"
#include "library/system/htmlcolor.h"
#include "library/system/oskind.h"
#include "library/system/startupglobals.h"
#include "platform/gui/form.h"
#include "platform/rtl/filenames.h"
#include "platform/winapi/programpath.h"

// For platform 1 the minor number decides: 4.0 is Windows 95, while 4.10 and 4.90 are both Windows
// 98. For platform 2 the major number tells the listed cases apart, and 6 is already unknown.
// Version 6.1 on the Linux platform value is unknown too.
TEST(OSKind, FollowsPlatformAndVersionNumbers) {
  struct Case {
    uint32_t platform, major, minor;
    TOSKind kind;
  } cases[] = {
      {0, 3, 10, osWin32s}, {1, 4, 0, osWin95},  {1, 4, 10, osWin98}, {1, 4, 90, osWin98},
      {2, 3, 51, osNT35},   {2, 4, 0, osNT4},    {2, 5, 1, osNT5},    {2, 6, 0, osUnknown},
      {3, 4, 0, osUnknown}, {winapi::VER_PLATFORM_LINUX, 6, 1, osUnknown},
  };
  for (const auto& c : cases) {
    winapi::OSVERSIONINFOA info{};
    info.dwPlatformId = c.platform;
    info.dwMajorVersion = c.major;
    info.dwMinorVersion = c.minor;
    EXPECT_EQ(GetOSKind(info), c.kind) << c.platform << " " << c.major << "." << c.minor;
  }
}

// 0x80 | osWin95 loses its top bit and is named like osWin95. 0xFF becomes 0x7F, which has no
// name, just as 7 has none. For such values the string is left untouched, so a caller must give it
// a sensible value first.
TEST(OSKind, NamesLookAtTheLowSevenBitsOnly) {
  std::string name = "unchanged";
  OSKindName(osNT5, name);
  EXPECT_EQ(name, "Windows NT5 (Win 2000)");
  OSKindName(static_cast<TOSKind>(0x80 | osWin95), name);
  EXPECT_EQ(name, "Windows 95");
  name = "unchanged";
  OSKindName(static_cast<TOSKind>(7), name);
  EXPECT_EQ(name, "unchanged");
  OSKindName(static_cast<TOSKind>(0xFF), name);
  EXPECT_EQ(name, "unchanged");
}

TEST(StartUpGlobals, AreSetBeforeTheProgramRuns) {
  const QFileInfo program(QString::fromStdString(winapi::ProgramFilePath()));
  // The check has to stop the test here, because back() on an empty string is undefined.
  ASSERT_FALSE(AppDir.empty());
  EXPECT_EQ(AppDir.back(), '/');
  EXPECT_EQ(AppDir, program.absolutePath().toStdString() + "/");
  // Ties the test to the name of its own executable; renaming the test program makes this fail.
  EXPECT_EQ(AppExeName, "library_tests");
  // 148 is the size of the ANSI structure: five 32-bit fields, 20 bytes, and a text of 128 bytes.
  EXPECT_EQ(OSVersionInfo.dwOSVersionInfoSize, 148u);
  // This platform is no Windows version.
  EXPECT_EQ(OSKind, osUnknown);
  EXPECT_EQ(OSName, "Unknown Windows Version!");
  EXPECT_EQ(AppVersion, "");
}

// The path part keeps its trailing delimiter, so path and name joined give the full text again,
// also for a program directly under the root.
TEST(StartUpGlobals, FolderOfAProgramInTheRootKeepsOneDelimiter) {
  EXPECT_EQ(rtl::ExtractFilePath("/brevanor"), "/");
  EXPECT_EQ(rtl::ExtractFileName("/brevanor"), "brevanor");
  EXPECT_EQ(rtl::ExtractFilePath("/opt/b/brevanor"), "/opt/b/");
  EXPECT_EQ(rtl::ExtractFilePath("brevanor"), "");
}

// Of the seven entries three are expected to be missing, so the other four must resolve to fonts
// on the test machine. An entry listed twice is reported twice.
TEST(AppReqFonts, ReportsEachMissingEntryInOrderIgnoringCaseAndBlanks) {
  TAppReqFonts fonts;
  for (const char* name : {"Verdana", "No Such Font", " verdana  ", "MS SANS SERIF", "No Such Font",
                           "Another Missing Font", "Orvalune Quran Symbols"})
    fonts.Add(name);
  fonts.Check();  // no handler: nothing happens
  std::vector<std::string> missing;
  fonts.OnFontMissing = [&](TAppReqFonts* sender, const std::string& name) {
    EXPECT_EQ(sender, &fonts);
    missing.push_back(name);
    // Grows the list while Check walks it. The run must keep to the entries present when it began,
    // or the added name would show up among the missing ones.
    sender->Add("Added While Checking");  // not checked in this run
  };
  fonts.Check();
  EXPECT_EQ(missing, (std::vector<std::string>{"No Such Font", "No Such Font", "Another Missing Font"}));
  EXPECT_TRUE(IsFontInstalled("  dejavu sans "));
  EXPECT_FALSE(IsFontInstalled(""));
}

// A TColor holds red in its lowest byte, the reverse of the HTML order: 0x123456 has red 56, green
// 34 and blue 12, and so becomes "#563412".
TEST(ColorToHTML, WritesRedGreenBlueAndResolvesSystemColours) {
  struct Case {
    gui::TColor color;
    const char* html;
  } cases[] = {
      {0x0000FF, "#FF0000"}, {0xE0EBEB, "#EBEBE0"}, {0x123456, "#563412"},
      {0, "#000000"},        {0xFFFFFF, "#FFFFFF"}, {gui::clBlue, "#0000FF"},
  };
  for (const auto& c : cases) EXPECT_EQ(ColorToHTML(c.color), c.html) << std::hex << c.color;
  const QColor base = QApplication::palette().color(QPalette::Active, QPalette::Base);
  EXPECT_EQ(ColorToHTML(gui::clWindow), base.name(QColor::HexRgb).toUpper().toStdString());
}

TEST(FocusIfVisible, FocusesOnlyInAVisibleFormAndNeverRaises) {
  gui::TForm form;
  auto* edit = new QListWidget(&form);
  auto* other = new QListWidget(&form);
  FocusIfVisible(edit);  // the form is hidden
  // focusWidget() tells which child last asked for focus, even while the window is hidden, so a
  // wrong setFocus call would be seen here.
  EXPECT_NE(form.focusWidget(), edit);
  FocusIfVisible(nullptr);
  QListWidget loose;  // no parent
  loose.show();
  FocusIfVisible(&loose);
  EXPECT_FALSE(loose.hasFocus());

  form.Show();
  form.activateWindow();
  other->setFocus();
  FocusIfVisible(edit);
  EXPECT_EQ(form.focusWidget(), edit);
  // Focus moves away before the control is hidden, because Qt itself moves the focus off a focused
  // widget that gets hidden.
  other->setFocus();
  edit->hide();
  FocusIfVisible(edit);
  EXPECT_EQ(form.focusWidget(), other);

  // A control whose outermost parent is a visible window but no form is left alone.
  QWidget window;
  auto* inWindow = new QListWidget(&window);
  auto* beside = new QListWidget(&window);
  window.show();
  window.activateWindow();
  beside->setFocus();
  FocusIfVisible(inWindow);
  EXPECT_EQ(window.focusWidget(), beside);
}

TEST(ScrollToTop, MovesTheVerticalScrollBarToItsTop) {
  QListWidget list;
  list.resize(100, 60);
  for (int i = 0; i < 100; ++i) list.addItem(QString::number(i));
  list.show();
  list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
  // Guards the test against passing for nothing: if the list did not overflow its 60 pixels, the
  // bar would stand at 0 already.
  ASSERT_GT(list.verticalScrollBar()->value(), 0);
  int moves = 0;
  // actionTriggered comes from slider actions and not from setValue, so a count of one shows that
  // the bar was moved by an action, as a user would move it.
  QObject::connect(list.verticalScrollBar(), &QScrollBar::actionTriggered, [&](int) { ++moves; });
  ScrollToTop(&list);
  EXPECT_EQ(list.verticalScrollBar()->value(), 0);
  EXPECT_EQ(moves, 1);
  QWidget plain;
  ScrollToTop(&plain);  // nothing to scroll
}
