/*
 * Checks INI handling in two layers. FindValue and SetValue work on text alone, so their cases
 * compare strings. TIniFile adds the path, the conversion to integers and booleans, and the
 * writing to disk; its tests use real files and compare the raw content after a series of writes.
 * Failed writes must raise EIniFileException and leave the old file untouched.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "platform/ini/inifile.h"
#include "platform/ini/initext.h"
#include "platform/rtl/exceptions.h"
#include "tests/support/test_support.h"

using namespace ini;

namespace {

// An empty name gives the folder itself with a trailing slash, which the last test uses.
std::string ConfigPath(const std::string& name) {
  return (QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/" +
          QString::fromStdString(name))
      .toStdString();
}

// Returns void because ASSERT_TRUE leaves the function with a plain return.
void WriteFile(const std::string& path, const std::string& text) {
  QFile file(QString::fromStdString(path));
  // Opening a file does not create its folders, so they are made first.
  QDir().mkpath(QFileInfo(file).absolutePath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text.data(), static_cast<qint64>(text.size()));
}

std::string ReadFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  // The marker keeps a file that cannot be opened apart from an empty one. Without the Text flag
  // the line ends come back unchanged.
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  return file.readAll().toStdString();
}

}  // namespace

TEST(IniText, FindValueMatchesNamesLooselyAndTakesTheFirstMatch) {
  // The name in "[ general ]" is trimmed and matched in any case, so its first entry gives "2".
  // The later maximise=3 is not reached.
  const std::string text =
      "; Maximise=9\n[ general ]\n  MAXIMISE = 2 \n;Other=1\nmaximise=3\n[General]\nOther=4\n"
      "[Empty]\nNoValue=\n";
  struct Case {
    const char* section;
    const char* ident;
    const char* value;  // nullptr: not found
  } cases[] = {
      {"General", "Maximise", "2"}, {"GENERAL", "maximise", "2"},
      {"General", "Other", nullptr},  // a comment, and the later section of that name is unseen
      {"Empty", "NoValue", ""},       {"Missing", "Maximise", nullptr},
      {"Empty", "Maximise", nullptr},
  };
  for (const auto& c : cases) {
    const auto value = FindValue(text, c.section, c.ident);
    // An entry with nothing after the equals sign is found with an empty value, so "not found"
    // needs a check of its own.
    if (c.value == nullptr)
      EXPECT_FALSE(value.has_value()) << c.section << "/" << c.ident;
    else
      EXPECT_EQ(value.value_or("<none>"), c.value) << c.section << "/" << c.ident;
  }
  // A UTF-8 byte-order mark, as some editors write, is no part of the first line.
  EXPECT_EQ(FindValue("\xEF\xBB\xBF[General]\r\nMaximise=1\r\n", "General", "Maximise"), "1");
  // An entry before the first section belongs to no section, so the answer is 2, not 1.
  EXPECT_EQ(FindValue("\xEF\xBB\xBFMaximise=1\n[General]\nMaximise=2\n", "General", "Maximise"), "2");
}

TEST(IniText, SetValueChangesOnlyWhatItMust) {
  struct Case {
    const char* name;
    const char* before;
    const char* section;
    const char* ident;
    const char* value;
    // The whole text is compared, so any stray change shows. A replaced line keeps its indentation
    // and key but loses the blanks around the equals sign. A new key goes below the section's last
    // line that is not blank, comments included. A new section gets a blank line before it unless
    // there is no text yet, and added lines use the file's own line ends.
    const char* after;
  } cases[] = {
      {"replaces in place, keeping indentation and spelling", "# top\n[General]\n  MAXIMISE = 2 \nx=1\n",
       "general", "Maximise", "1", "# top\n[General]\n  MAXIMISE=1\nx=1\n"},
      {"keeps CR LF", "[A]\r\nk=1\r\n\r\n[B]\r\nj=2\r\n", "A", "k", "7", "[A]\r\nk=7\r\n\r\n[B]\r\nj=2\r\n"},
      {"adds a key after the section's last entry", "[A]\nk=1\n; note\n\n[B]\nj=2\n", "A", "n", "7",
       "[A]\nk=1\n; note\nn=7\n\n[B]\nj=2\n"},
      {"adds a key to a section without entries", "[A]\n[B]\n", "A", "n", "7", "[A]\nn=7\n[B]\n"},
      {"adds a key after a last line without a line break", "[A]\nk=1", "A", "n", "7", "[A]\nk=1\nn=7\n"},
      {"adds a section to an empty file", "", "A", "k", "7", "[A]\nk=7\n"},
      {"adds a section after a blank line", "[B]\nj=2\n", "A", "k", "7", "[B]\nj=2\n\n[A]\nk=7\n"},
      {"adds a section after a last line without a line break", "[B]\r\nj=2", "A", "k", "7",
       "[B]\r\nj=2\r\n\r\n[A]\r\nk=7\r\n"},
      {"does not take a comment for a key", "[A]\n;k=1\n", "A", "k", "7", "[A]\n;k=1\nk=7\n"},
      {"keeps a byte-order mark, replacing in the first section", "\xEF\xBB\xBF[A]\r\nk=1\r\n", "A",
       "k", "7", "\xEF\xBB\xBF[A]\r\nk=7\r\n"},
      {"keeps a byte-order mark, adding to the first section", "\xEF\xBB\xBF[A]\n[B]\n", "A", "n", "7",
       "\xEF\xBB\xBF[A]\nn=7\n[B]\n"},
      {"keeps a byte-order mark, adding a section", "\xEF\xBB\xBF[A]\nk=1\n", "B", "n", "7",
       "\xEF\xBB\xBF[A]\nk=1\n\n[B]\nn=7\n"},
      {"adds a section after a byte-order mark alone", "\xEF\xBB\xBF", "A", "k", "7",
       "\xEF\xBB\xBF[A]\nk=7\n"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SetValue(c.before, c.section, c.ident, c.value), c.after) << c.name;
}

TEST(IniFile, BareNameLivesInTheConfigurationFolder) {
  TIniFile file("ini_test_bare.ini");
  // FileName stays as given and Path is where the file really lies; a name that has a folder is
  // used unchanged.
  EXPECT_EQ(file.FileName(), "ini_test_bare.ini");
  EXPECT_EQ(file.Path(), ConfigPath("ini_test_bare.ini"));
  const std::string dir = testsupport::ScratchDir("ini_folder");
  EXPECT_EQ(TIniFile(dir + "/x.ini").Path(), dir + "/x.ini");
}

TEST(IniFile, ReadsIntegersAndBooleansWithDefaults) {
  const std::string path = testsupport::ScratchDir("ini_read") + "/read.ini";
  WriteFile(path,
            "[N]\ndec=42\nneg=-1\nhex1=0x1F\nhex2=0X10\nhex3=$ff\nword=yes\nempty=\nspaced= 7 \n"
            "big=4294967296\ntrailing=12a\n");
  TIniFile file(path);
  struct Case {
    const char* ident;
    // No entry holds -5, so -5 here means that the default was returned. 4294967296 is 2^32, too
    // big for 32 bits: it gives the default instead of wrapping to 0. "12a" is refused as a whole,
    // not read as 12.
    int32_t value;
  } cases[] = {{"dec", 42},  {"neg", -1},   {"hex1", 31},    {"hex2", 16},
               {"hex3", 255}, {"word", -5}, {"empty", -5}, {"spaced", 7},
               {"big", -5},  {"trailing", -5}, {"missing", -5}};
  for (const auto& c : cases) EXPECT_EQ(file.ReadInteger("N", c.ident, -5), c.value) << c.ident;
  // Any number but 0 should count as true, here 42. Text that is no number gives the default, so
  // "word" is read with both defaults to show it.
  EXPECT_TRUE(file.ReadBool("N", "dec", false));
  EXPECT_TRUE(file.ReadBool("N", "word", true));
  EXPECT_FALSE(file.ReadBool("N", "word", false));
  EXPECT_TRUE(file.ReadBool("Missing", "dec", true));
  // A file that does not exist reads like an empty one and raises nothing.
  EXPECT_EQ(TIniFile(path + ".none").ReadInteger("N", "dec", 3), 3);
}

TEST(IniFile, WritesKeyByKeyAndCreatesTheFolder) {
  // Neither "new" nor "folder" exists yet; the first write has to create both.
  const std::string path = testsupport::ScratchDir("ini_write") + "/new/folder/w.ini";
  TIniFile file(path);
  file.WriteBool("General", "Maximise", true);
  file.WriteBool("General", "NewsOnStart", false);
  file.WriteInteger("Scheme", "Value", -17);
  // Writes a key that is already there: the line changes in place and no second one is added.
  file.WriteBool("General", "Maximise", false);
  EXPECT_EQ(ReadFile(path), "[General]\nMaximise=0\nNewsOnStart=0\n\n[Scheme]\nValue=-17\n");
  EXPECT_EQ(file.ReadInteger("Scheme", "Value", 0), -17);
}

TEST(IniFile, RefusedWriteRaisesAndLeavesTheFileAsItWas) {
  const std::string dir = testsupport::ScratchDir("ini_refused");
  const std::string text = "; keep me\n[General]\nMaximise=0\n";
  WriteFile(dir + "/small.ini", text);
  {
    // The new text is longer than the system lets this process write.
    testsupport::FileSizeLimit limit(text.size() + 2);
    try {
      TIniFile(dir + "/small.ini").WriteString("General", "Maximise", "a long value");
      FAIL() << "no error";
    } catch (const rtl::EIniFileException& e) {
      EXPECT_EQ(e.Message(), "Unable to write to " + dir + "/small.ini");
    }
  }
  // The old text must survive whole, so a write may not empty the file before the new text is
  // known to fit.
  EXPECT_EQ(ReadFile(dir + "/small.ini"), text);
  EXPECT_EQ(QDir(QString::fromStdString(dir)).entryList(QDir::Files).size(), 1);  // no temporary left

  // A name that is taken by a folder cannot be written either.
  QDir(QString::fromStdString(ConfigPath(""))).mkpath("taken.ini");
  try {
    TIniFile("taken.ini").WriteBool("General", "Maximise", true);
    FAIL() << "no error";
  } catch (const rtl::EIniFileException& e) {
    // The message carries the name as it was passed, not the full path in the configuration
    // folder.
    EXPECT_EQ(e.Message(), "Unable to write to taken.ini");
  }
}
