/*
 * Checks how the global Settings travel to and from Brevanor.ini. Most tests write a file, call
 * LoadSettings, perhaps change Settings, then call SaveSettings and compare the whole file byte
 * for byte. The last two limit the file size or put a folder in its place, to see what a refused
 * write leaves behind.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/rtl/exceptions.h"
#include "reader/settings.h"
#include "tests/support/test_support.h"

namespace {

// Each test starts without a settings file in the temporary configuration folder.
class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            "/Brevanor.ini";
    // The path may hold a file or, after the refused-write test, a folder. Each of these two calls
    // removes one kind and does nothing to the other.
    QFile::remove(path_);
    QDir(path_).removeRecursively();
    // Clears what an earlier test loaded, so old values cannot pass for freshly read ones.
    Settings = TSettings{};
  }
  void TearDown() override {
    QFile::remove(path_);
    QDir(path_).removeRecursively();
  }

  void Write(const std::string& text) {
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.data(), static_cast<qint64>(text.size()));
  }

  std::string Read() {
    QFile file(path_);
    // A marker distinct from "", so that a missing file is not taken for an empty one.
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll().toStdString();
  }

  static void ExpectSettings(bool maximise, bool news, int scheme, int highlight) {
    EXPECT_EQ(Settings.Maximise, maximise);
    EXPECT_EQ(Settings.NewsOnStart, news);
    EXPECT_EQ(Settings.ColorScheme, scheme);
    EXPECT_EQ(Settings.ColorWordHL, highlight);
  }

  QString path_;
};

}  // namespace

TEST_F(SettingsFile, WithoutAFileGivesTheDefaultsAndTheFirstSaveWritesAllFourKeys) {
  LoadSettings();
  ExpectSettings(false, true, scGreen, scGold);
  SaveSettings();
  EXPECT_EQ(Read(),
            "[General]\nMaximise=0\nNewsOnStart=1\n\n[ColorScheme]\nColorScheme=0\nColorWordHL=1\n");

  // Every field starts with a value other than its default, so one that DefaultSettings left alone
  // would show.
  TSettings S{true, false, scSilver, scBlue};
  DefaultSettings(S);
  EXPECT_FALSE(S.Maximise);
  EXPECT_TRUE(S.NewsOnStart);
  EXPECT_EQ(S.ColorScheme, scGreen);
  EXPECT_EQ(S.ColorWordHL, scGold);
}

TEST_F(SettingsFile, ReadsIntegersAsTheFileHoldsThemAndWritesThemBackNormalised) {
  // A value that is no integer, such as "yes", gives the default. So does 4294967296, which yields
  // 1 and not its low byte 0, whereas 256 does become 0. Missing keys are added at the end of
  // their section, and a missing section at the end of the file.
  struct Case {
    const char* file;
    bool maximise;
    bool news;
    int scheme;
    int highlight;
    const char* saved;
  } cases[] = {
      {"[General]\nMaximise=2\n", true, true, 0, 1,
       "[General]\nMaximise=1\nNewsOnStart=1\n\n[ColorScheme]\nColorScheme=0\nColorWordHL=1\n"},
      {"[General]\nMaximise=yes\nNewsOnStart=\n", false, true, 0, 1,
       "[General]\nMaximise=0\nNewsOnStart=1\n\n[ColorScheme]\nColorScheme=0\nColorWordHL=1\n"},
      {"[ColorScheme]\nColorScheme=0x3\nColorWordHL=$4\n", false, true, 3, 4,
       "[ColorScheme]\nColorScheme=3\nColorWordHL=4\n\n[General]\nMaximise=0\nNewsOnStart=1\n"},
      // Only the low eight bits of a scheme count; a value outside 0..5 is kept as it is.
      {"[ColorScheme]\nColorScheme=-1\nColorWordHL=256\n", false, true, 255, 0,
       "[ColorScheme]\nColorScheme=255\nColorWordHL=0\n\n[General]\nMaximise=0\nNewsOnStart=1\n"},
      {"[ColorScheme]\nColorScheme=7\nColorWordHL=4294967296\n", false, true, 7, 1,
       "[ColorScheme]\nColorScheme=7\nColorWordHL=1\n\n[General]\nMaximise=0\nNewsOnStart=1\n"},
      {"[general]\nnewsonstart=0\n", false, false, 0, 1,
       "[general]\nnewsonstart=0\nMaximise=0\n\n[ColorScheme]\nColorScheme=0\nColorWordHL=1\n"},
      // Saved by an editor with a UTF-8 byte-order mark: still one [General], the mark kept.
      {"\xEF\xBB\xBF[General]\r\nMaximise=1\r\nNewsOnStart=0\r\n", true, false, 0, 1,
       "\xEF\xBB\xBF[General]\r\nMaximise=1\r\nNewsOnStart=0\r\n\r\n[ColorScheme]\r\nColorScheme=0\r\n"
       "ColorWordHL=1\r\n"},
  };
  // Settings are not reset between cases, so each load must set all four values itself.
  for (const auto& c : cases) {
    Write(c.file);
    LoadSettings();
    ExpectSettings(c.maximise, c.news, c.scheme, c.highlight);
    SaveSettings();
    EXPECT_EQ(Read(), c.saved) << c.file;
  }
}

TEST_F(SettingsFile, SaveKeepsEveryOtherLineByteForByte) {
  Write("; Brevanor settings\r\n[Window]\r\nLeft = 10\r\n\r\n[General]\r\n  Maximise = 0 ; old\r\n"
        "Extra=x\r\n\r\n[ColorScheme]\r\n# comment\r\ncolorscheme=2\r\n");
  LoadSettings();
  Settings.Maximise = true;
  Settings.ColorWordHL = scPurple;
  SaveSettings();
  // The Maximise line keeps its indent but loses the spaces around "=" and its trailing comment.
  // The lower-case colorscheme key is matched and keeps its spelling, and NewsOnStart goes in
  // before the blank line that ends its section.
  EXPECT_EQ(Read(),
            "; Brevanor settings\r\n[Window]\r\nLeft = 10\r\n\r\n[General]\r\n  Maximise=1\r\n"
            "Extra=x\r\nNewsOnStart=1\r\n\r\n[ColorScheme]\r\n# comment\r\ncolorscheme=2\r\n"
            "ColorWordHL=4\r\n");
}

TEST_F(SettingsFile, RefusedWriteRaisesAndLeavesTheFileAsItWas) {
  const std::string text =
      "[General]\nMaximise=1\nNewsOnStart=0\n[ColorScheme]\nColorScheme=2\nColorWordHL=3\n";
  Write(text);
  LoadSettings();
  {
    // Even the same text again is one byte more than may be written.
    testsupport::FileSizeLimit limit(text.size() - 1);
    // Caught by hand because the message is checked too, not just the type.
    try {
      SaveSettings();
      FAIL() << "no error";
    } catch (const rtl::EIniFileException& e) {
      EXPECT_EQ(e.Message(), "Unable to write to Brevanor.ini");
    }
  }
  EXPECT_EQ(Read(), text);
  ExpectSettings(true, false, 2, 3);  // the settings in memory are unchanged

  // A settings file that is a folder cannot be written at all.
  QFile::remove(path_);
  QDir().mkpath(path_);
  EXPECT_THROW(SaveSettings(), rtl::EIniFileException);
}

TEST_F(SettingsFile, KeysWrittenBeforeARefusedOneStayWritten) {
  LoadSettings();
  {
    // Room for the General section only; the third key needs a new section.
    const std::string general = "[General]\nMaximise=0\nNewsOnStart=1\n";
    // The section takes 35 bytes, so the limit is 40. The first two keys fit, but the new section
    // header with its key does not.
    testsupport::FileSizeLimit limit(general.size() + 5);
    EXPECT_THROW(SaveSettings(), rtl::EIniFileException);
  }
  // Exactly the 35 bytes: the refused write left no partial section behind.
  EXPECT_EQ(Read(), "[General]\nMaximise=0\nNewsOnStart=1\n");
}
