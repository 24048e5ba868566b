// The data-module helper on small modules written for each test: reading verses, the progress it
// drives, and every way a module can fail its check or its load.
#include <gtest/gtest.h>

#include <QApplication>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "library/files/filefingerprint.h"
#include "platform/rtl/exceptions.h"
#include "scripture/modules/frminitbase.h"
#include "scripture/modules/qurandllhelper.h"
#include "scripture/verify/verifydialog.h"
#include "scripture/verify/verifyfailed.h"
#include "tests/scripture/verifyobserver.h"
#include "tests/support/test_support.h"
#include "tools/modulewriter/moduletext.h"
#include "tools/modulewriter/resourcelibrary.h"

using testsupport::ProgressRecorder;
using testsupport::VerifyObserver;

namespace {

// Binary mode keeps CR, LF and NUL bytes as given. The stream closes on return, so the caller can
// take the fingerprint of the finished file at once.
std::string WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

// A library file holding TEXT as its resource NAME of type TYPE.
std::string WriteLibrary(const std::string& path, const std::string& text,
                         const std::string& name = "QDATA", const std::string& type = "QDATA") {
  // The resource entry takes the type before the name, the other way round from this function's
  // parameters.
  return WriteFile(path, BuildResourceLibrary({{type, name, text}}));
}

// The stored form of the plain lines, joined by SEPARATOR.
std::string StoredText(const std::vector<std::string>& plain, const std::string& separator = "\r\n") {
  // Each line is scrambled by itself and the separators stay plain. They stand only between lines,
  // so eight lines do not gain an empty ninth.
  std::string text;
  for (size_t i = 0; i < plain.size(); ++i) text += (i ? separator : "") + ScrambleText(plain[i]);
  return text;
}

// Chapter 1 as a module holds it: its own line, then seven verse lines.
const std::vector<std::string> kChapterOne = {
    "Chapter 1", "1|first", "2|second", "3|third|with a bar", "4|", "5|fifth", "6|sixth", "7|seventh"};

// Gives each test a scratch directory and a recorder as the progress display. Both globals are
// cleared afterwards, since they may point at the fixture's recorder or at a dialog local to a
// test.
class QuranDLLHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testsupport::ScratchDir("qurandllhelper");
    AppfrmInit = &progress_;
  }
  void TearDown() override {
    AppfrmInit = nullptr;
    frmVerifydlg = nullptr;
  }

  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  std::string dir_;
  ProgressRecorder progress_;
};

}  // namespace

TEST_F(QuranDLLHelperTest, Create_ChecksTheFile_AndStartsWithNoChapterAndNoLines) {
  VerifyObserver seen(false);
  const std::string file = WriteLibrary(Path("m.dll"), StoredText(kChapterOne));
  TQuranDLLHelper helper(file, FileFingerprint(file), false);
  EXPECT_TRUE(seen.boxes.empty());
  EXPECT_FALSE(VerificationFailed);
  EXPECT_EQ(helper.CurrentChapter(), ChapterNone);
  EXPECT_EQ(helper.Lines().Count(), 0);
  // Creation only checks the file; the module is opened by Load.
  EXPECT_FALSE(helper.ModuleHandle());
  EXPECT_EQ(helper.FileName(), file);
  EXPECT_TRUE(helper.Verify());
  EXPECT_EQ(helper.GetDescription(), "Internal Qur'an Translation");

  helper.SetIntroduction();
  EXPECT_EQ(helper.CurrentChapter(), ChapterIntro);
  helper.SetCurrentChapter(114);
  EXPECT_EQ(helper.CurrentChapter(), 114);
}

TEST_F(QuranDLLHelperTest, Load_ReadsTheLinesThenRunsTheProgressThroughThem) {
  VerifyObserver seen(false);
  const std::string file = WriteLibrary(Path("m.dll"), StoredText(kChapterOne));
  TQuranDLLHelper helper(file, FileFingerprint(file), false);
  helper.Load();
  EXPECT_TRUE(helper.ModuleHandle());
  ASSERT_EQ(helper.Lines().Count(), 8);
  // The maximum is the index of the last line, 8 - 1 = 7, and the positions run from 0 up to and
  // including it.
  EXPECT_EQ(progress_.maxima, std::vector<int>{7});
  EXPECT_EQ(progress_.positions, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(progress_.refreshes, 0);
  EXPECT_FALSE(seen.Terminated());

  EXPECT_EQ(helper.GetVerse(1, 1), "first");
  // Only the first bar ends the verse number; later ones belong to the text.
  EXPECT_EQ(helper.GetVerse(1, 3), "third|with a bar");
  EXPECT_EQ(helper.GetVerse(1, 4), "");
  EXPECT_EQ(helper.GetVerse(1, 7), "seventh");
  // The reference has the form chapter.verse, here chapter 1, verse 2.
  EXPECT_EQ(helper.GetVerseByRef("001.002"), "second");
  EXPECT_EQ(helper.GetChapterName(1), "Al-Fatiha [The Opening]");

  // A second load replaces the lines and runs the progress once more.
  helper.Load();
  EXPECT_EQ(helper.Lines().Count(), 8);
  EXPECT_EQ(progress_.maxima, (std::vector<int>{7, 7}));
  // Two runs of eight positions each.
  EXPECT_EQ(progress_.positions.size(), 16u);
}

TEST_F(QuranDLLHelperTest, GetVerse_TakesTheTextAfterTheVerseNumber_WrappedForRightToLeft) {
  VerifyObserver seen(false);
  // Line 12 is read as verse 12 of chapter 1: the verse number is not checked against the chapter.
  std::vector<std::string> lines = kChapterOne;
  // A line without a bar yields an empty text instead of an error; right to left, the tags are
  // still put around it.
  lines[3] = "no verse number here";
  // Brings the list up to index 11, so that the line added next sits at index 12, where verse 12
  // is looked up.
  for (int v = 8; v <= 11; ++v) lines.push_back(std::to_string(v) + "|x");
  lines.push_back("12|abc|def");
  const std::string file = WriteLibrary(Path("m.dll"), StoredText(lines));

  struct Case {
    bool rightToLeft;
    int verse;
    std::string text;
  };
  const Case cases[] = {
      {false, 12, "abc|def"},
      {true, 12, "<BDO DIR=RTL>abc|def</BDO>"},
      {false, 3, ""},
      {true, 3, "<BDO DIR=RTL></BDO>"},
      {true, 1, "<BDO DIR=RTL>first</BDO>"},
  };
  for (bool rightToLeft : {false, true}) {
    TQuranDLLHelper helper(file, FileFingerprint(file), rightToLeft);
    helper.Load();
    for (const Case& c : cases) {
      // The direction is fixed when the helper is created, so each helper takes only the cases of
      // its own direction.
      if (c.rightToLeft != rightToLeft) continue;
      EXPECT_EQ(helper.GetVerse(1, c.verse), c.text) << "verse " << c.verse << " rtl " << rightToLeft;
    }
  }
}

TEST_F(QuranDLLHelperTest, Load_SplitsAtEveryKindOfLineEnd_AndStopsAtANul) {
  VerifyObserver seen(false);
  // The separators are CR LF, a lone CR and a lone LF. Four lines come before the NUL, and the one
  // after it must not appear.
  const std::string text = ScrambleText("Chapter 1") + "\r\n" + ScrambleText("1|a") + "\r" +
                           ScrambleText("2|b") + "\n" + ScrambleText("3|c") + std::string(1, '\0') +
                           "\r\n" + ScrambleText("4|d");
  const std::string file = WriteLibrary(Path("m.dll"), text);
  TQuranDLLHelper helper(file, FileFingerprint(file), false);
  helper.Load();
  ASSERT_EQ(helper.Lines().Count(), 4);
  EXPECT_EQ(helper.GetVerse(1, 2), "b");
  EXPECT_EQ(helper.GetVerse(1, 3), "c");
}

TEST_F(QuranDLLHelperTest, GetVerse_OutsideTheChaptersOrTheLines_Raises) {
  VerifyObserver seen(false);
  const std::string file = WriteLibrary(Path("m.dll"), StoredText(kChapterOne));
  TQuranDLLHelper helper(file, FileFingerprint(file), true);

  // Nothing loaded yet: any verse is outside the lines.
  try {
    // Verse 1 of chapter 1 is index 1, and the message quotes that index.
    helper.GetVerse(1, 1);
    ADD_FAILURE() << "no error";
  } catch (const rtl::EListError& e) {
    EXPECT_EQ(e.Message(), "List index out of bounds (1)");
  }

  helper.Load();
  // A chapter outside 1 to 114 raises a range error, which differs from the list error for a valid
  // chapter whose line is not there.
  for (int chapter : {0, 115, -1}) EXPECT_THROW(helper.GetVerse(chapter, 1), rtl::ERangeError);
  EXPECT_THROW(helper.GetVerseByRef("no reference"), rtl::ERangeError);
  EXPECT_THROW(helper.LineIndex(115, 1), rtl::ERangeError);
  try {
    // Eight lines have the indexes 0 to 7, so verse 8 is the first one past the end.
    helper.GetVerse(1, 8);
    ADD_FAILURE() << "no error";
  } catch (const rtl::EListError& e) {
    EXPECT_EQ(e.Message(), "List index out of bounds (8)");
  }
  try {
    helper.GetVerse(2, 1);  // chapter 2's first verse line is line 9
    ADD_FAILURE() << "no error";
  } catch (const rtl::EListError& e) {
    EXPECT_EQ(e.Message(), "List index out of bounds (9)");
  }
  // Chapter 1 starts at offset 0, so the index is -2; a negative index is refused like one past
  // the end.
  EXPECT_THROW(helper.GetVerse(1, -2), rtl::EListError);
  // The sum does not fit in 32 bits and must raise an error, not wrap to a negative index.
  EXPECT_THROW(helper.GetVerse(2, INT32_MAX), rtl::EIntOverflow);  // offset 8 plus the verse
  // A wrong request is the caller's error and does not count as a failed verification.
  EXPECT_TRUE(seen.boxes.empty());
}

TEST_F(QuranDLLHelperTest, LineIndex_IsTheChaptersLineOffsetPlusTheVerse) {
  VerifyObserver seen(false);
  // The index comes from the chapter table alone, so neither a module nor loaded lines are needed.
  TQuranDLLHelper helper(Path("missing.dll"), "", false);
  EXPECT_EQ(helper.LineIndex(1, 0), 0);
  EXPECT_EQ(helper.LineIndex(1, 7), 7);
  // Chapter 1 fills indexes 0 to 7 with its own line and seven verses; chapter 2's own line is 8
  // and its first verse 9.
  EXPECT_EQ(helper.LineIndex(2, 1), 9);
  EXPECT_EQ(helper.LineIndex(114, 6), 6349);
  // Chapter 2 adds its own line and 286 verses, 287 in all, so chapter 3 starts at 295.
  EXPECT_EQ(helper.LineIndex(3, 0), 8 + 287);
}

TEST_F(QuranDLLHelperTest, FindInVerse_CountsFromTheStartOfTheWrappedText) {
  VerifyObserver seen(false);
  const std::string file =
      WriteLibrary(Path("m.dll"), StoredText({"Chapter 1", "1|In the name of Allah, the Beneficent"}));
  TQuranDLLHelper plain(file, FileFingerprint(file), false);
  TQuranDLLHelper wrapped(file, FileFingerprint(file), true);
  plain.Load();
  wrapped.Load();
  // Positions count from 0: "In the name of " has 15 characters. The first flag makes the search
  // case-sensitive, the second limits it to whole words.
  EXPECT_EQ(plain.FindInVerse(1, 1, "Allah", true, false), 15);
  EXPECT_EQ(plain.FindInVerse(1, 1, "allah", true, false), -1);
  EXPECT_EQ(plain.FindInVerse(1, 1, "allah", false, false), 15);
  // Found only as part of "Beneficent", so the whole-word search rejects it.
  EXPECT_EQ(plain.FindInVerse(1, 1, "Benefic", false, true), -1);
  EXPECT_EQ(plain.FindInVerse(1, 1, "the", false, true), 3);
  // The opening tag <BDO DIR=RTL> is 13 characters long and is counted too.
  EXPECT_EQ(wrapped.FindInVerse(1, 1, "Allah", true, false), 15 + 13);
}

// Each way a module can fail: the check (at creation) or the load runs VerifyFailed, nothing is
// loaded and the progress display is not touched.
TEST_F(QuranDLLHelperTest, FailedCheckOrLoad_RunsVerifyFailed_AndLoadsNothing) {
  struct Case {
    const char* name;
    std::string bytes;  // empty: no file at all
    bool caseFlippedFingerprint;
    // Whether the fingerprint matches at creation. Where it does, the fault lies in the contents
    // and comes out only in Load.
    bool checkPasses;
  };
  const Case cases[] = {
      {"missing file", "", false, false},
      {"fingerprint in other letter case",
       BuildResourceLibrary({{"QDATA", "QDATA", StoredText(kChapterOne)}}), true, false},
      {"no QDATA resource", BuildResourceLibrary({{"QDATA", "OTHER", StoredText(kChapterOne)}}),
       false, true},
      {"QDATA name of another type",
       BuildResourceLibrary({{"TEXT", "QDATA", StoredText(kChapterOne)}}), false, true},
      {"not a library", StoredText(kChapterOne), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VerifyObserver seen(false);
    progress_.maxima.clear();
    progress_.positions.clear();
    const std::string file = Path("case.dll");
    // All cases share one path, so the previous file has to go, or the case without a file would
    // find it.
    std::remove(file.c_str());
    if (!c.bytes.empty()) WriteFile(file, c.bytes);
    std::string expected = c.bytes.empty() ? "1ABC-2=3-4" : FileFingerprint(file);
    if (c.caseFlippedFingerprint) {
      // Only upper-case letters change. The assertion below makes sure that the fingerprint had at
      // least one, since otherwise the case would compare equal strings.
      for (char& ch : expected) ch = std::isupper(static_cast<unsigned char>(ch)) ? std::tolower(ch) : ch;
      ASSERT_NE(expected, FileFingerprint(file));
    }

    TQuranDLLHelper helper(file, expected, true);
    // The last three cases expect the flag to be clear here, so each round has to start with it
    // false.
    EXPECT_EQ(VerificationFailed, !c.checkPasses);
    EXPECT_EQ(helper.CurrentChapter(), ChapterNone);
    // Verify can be called again after creation and gives the same answer.
    EXPECT_EQ(helper.Verify(), c.checkPasses);
    helper.Load();

    // From here on all cases must agree: whether the check or the load failed, the run is ended
    // and nothing is stored.
    EXPECT_TRUE(VerificationFailed);
    EXPECT_TRUE(seen.Terminated());
    // Asserted because the next line reads the second box.
    ASSERT_EQ(seen.boxes.size(), 2u);  // one VerifyFailed, whatever failed how often
    EXPECT_EQ(seen.boxes[1].text, VerifyFailedText);
    EXPECT_EQ(helper.Lines().Count(), 0);
    EXPECT_TRUE(progress_.maxima.empty());
    EXPECT_TRUE(progress_.positions.empty());
    EXPECT_THROW(helper.GetVerse(1, 1), rtl::EListError);
  }
}

// A module too large for its size to be stated (past 2 GiB) fails its check like any other bad
// module: no error leaves the constructor, the failure is shown once and the run is ended.
TEST_F(QuranDLLHelperTest, ModuleTooLargeToSize_FailsItsCheck_WithoutAnError) {
  const std::string file = Path("huge.dll");
  // 3 GiB is 3221225472 bytes, beyond the largest signed 32-bit value, 2147483647. The shift is
  // done in 64 bits for the same reason, and a sparse file takes up little real disk space.
  if (!testsupport::MakeSparseFile(file, int64_t{3} << 30))
    GTEST_SKIP() << "this file system cannot hold a sparse 3 GiB file";
  VerifyObserver seen(false);
  // Declared outside the assertion so that the helper can still be used after it.
  std::unique_ptr<TQuranDLLHelper> helper;
  ASSERT_NO_THROW(helper = std::make_unique<TQuranDLLHelper>(file, "1ABC-2=3-4", false));
  EXPECT_TRUE(VerificationFailed);
  EXPECT_TRUE(seen.Terminated());
  ASSERT_EQ(seen.boxes.size(), 2u);
  EXPECT_EQ(seen.boxes[1].text, VerifyFailedText);
  EXPECT_EQ(helper->CurrentChapter(), ChapterNone);
  EXPECT_FALSE(helper->Verify());
  helper->Load();
  EXPECT_EQ(helper->Lines().Count(), 0);
  // Load after a failed check must not add a second message.
  EXPECT_EQ(seen.boxes.size(), 2u);
  EXPECT_TRUE(progress_.maxima.empty());
}

TEST_F(QuranDLLHelperTest, OneModuleFailing_ShowsOnce_AndNeitherModuleLoads) {
  VerifyObserver seen(true);
  const std::string good = WriteLibrary(Path("good.dll"), StoredText(kChapterOne));
  // Both checks fail here, one because there is no file and one because the expected fingerprint
  // has an extra character, yet a single dialog is shown for the two.
  TQuranDLLHelper first(Path("missing.dll"), FileFingerprint(good), true);
  TQuranDLLHelper second(good, FileFingerprint(good) + "0", false);
  first.Load();
  second.Load();
  EXPECT_EQ(seen.dialogs.size(), 1u);
  EXPECT_TRUE(seen.boxes.empty());
  EXPECT_TRUE(seen.Terminated());
  EXPECT_EQ(first.Lines().Count(), 0);
  EXPECT_EQ(second.Lines().Count(), 0);
  EXPECT_FALSE(second.ModuleHandle());
  EXPECT_TRUE(progress_.maxima.empty());
  EXPECT_TRUE(progress_.positions.empty());
}

TEST_F(QuranDLLHelperTest, Load_OfAnEmptyText_SetsTheMaximumToMinusOneAndNoPosition) {
  VerifyObserver seen(false);
  const std::string file = WriteLibrary(Path("m.dll"), "");
  TQuranDLLHelper helper(file, FileFingerprint(file), false);
  helper.Load();
  EXPECT_EQ(helper.Lines().Count(), 0);
  // No lines make the maximum 0 - 1 = -1, and the loop over the lines then reports no position. An
  // empty text is not a failure.
  EXPECT_EQ(progress_.maxima, std::vector<int>{-1});
  EXPECT_TRUE(progress_.positions.empty());
  EXPECT_FALSE(VerificationFailed);
  EXPECT_TRUE(seen.boxes.empty());
}

TEST_F(QuranDLLHelperTest, Load_WithoutAProgressDisplay_SaysSo_AndLoadsAllTheSame) {
  VerifyObserver seen(true);
  // Undoes what SetUp did, so the load finds no display to report to.
  AppfrmInit = nullptr;
  const std::string file = WriteLibrary(Path("m.dll"), StoredText(kChapterOne));
  TQuranDLLHelper helper(file, FileFingerprint(file), false);
  helper.Load();
  EXPECT_EQ(helper.Lines().Count(), 8);
  ASSERT_EQ(seen.dialogs.size(), 1u);
  EXPECT_EQ(seen.dialogs[0].caption, " Information!");
  EXPECT_EQ(seen.dialogs[0].heading, "Base class Reference is Nil");
  EXPECT_EQ(seen.dialogs[0].text, "AppfrmInit Base Class is Nil!");
  // The message is only information: the run goes on and the module does not count as failed.
  EXPECT_FALSE(seen.Terminated());
  EXPECT_FALSE(VerificationFailed);
}

TEST_F(QuranDLLHelperTest, Verify_ShowsTheFingerprintOnARegisteredVerificationDialog) {
  struct Dialog : TfrmVerifydlg {
    void SetStatusText(const std::string& Text) override { shown.push_back(Text); }
    std::vector<std::string> shown;
  };
  VerifyObserver seen(false);
  Dialog dialog;
  // Registered before the helper is created, because the check runs in the constructor.
  frmVerifydlg = &dialog;
  const std::string file = WriteLibrary(Path("m.dll"), StoredText(kChapterOne));
  TQuranDLLHelper helper(file, "wrong", false);
  // The dialog gets the fingerprint computed from the file, not the expected one, and gets it
  // once.
  EXPECT_EQ(dialog.shown, std::vector<std::string>{FileFingerprint(file)});
  EXPECT_TRUE(VerificationFailed);
}

TEST_F(QuranDLLHelperTest, Load_HandlesPendingMessagesAfterReadingAndAgainAfterStoring) {
  VerifyObserver seen(false);
  const std::string file = WriteLibrary(Path("m.dll"), StoredText(kChapterOne));
  TQuranDLLHelper helper(file, FileFingerprint(file), false);
  // A message posted while the first is handled waits for the next round of handling, so the
  // second one shows the second round: after the lines are stored, before the progress runs.
  std::vector<std::string> rounds;
  auto note = [&] {
    rounds.push_back(std::to_string(helper.Lines().Count()) + " lines, " +
                     std::to_string(progress_.positions.size()) + " positions");
  };
  // A queued call runs only when events are handled, so the first note is taken inside Load and
  // not here. The lambdas capture locals by reference, which holds because both have run before
  // Load returns.
  QMetaObject::invokeMethod(
      qApp,
      [&] {
        note();
        QMetaObject::invokeMethod(qApp, note, Qt::QueuedConnection);
      },
      Qt::QueuedConnection);
  helper.Load();
  // The first round comes after reading but before the lines are stored; the second sees all eight
  // lines while the progress has not yet moved.
  EXPECT_EQ(rounds, (std::vector<std::string>{"0 lines, 0 positions", "8 lines, 0 positions"}));
}
