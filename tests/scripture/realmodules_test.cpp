// The two data modules the build writes beside the program, read back through the helper.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "library/files/filefingerprint.h"
#include "scripture/index/chapters.h"
#include "scripture/modules/frminitbase.h"
#include "scripture/modules/qurandllhelper.h"
#include "scripture/verify/verifyfailed.h"
#include "tests/scripture/verifyobserver.h"
#include "tests/support/test_support.h"

using testsupport::ProgressRecorder;
using testsupport::VerifyObserver;

namespace {

using testsupport::ModulePath;

// The expected side of the full comparison: one line of a data file, with its text still free of
// any direction marks.
struct DataVerse {
  int chapter;
  int verse;
  std::string text;
};

// data/<name>: one verse a line, "chapter|verse|text".
std::vector<DataVerse> ReadData(const std::string& name) {
  // If the file cannot be opened, the loop below reads nothing and the result is an empty vector;
  // the caller's check of the size turns that into a failure.
  std::ifstream in(std::string(BREVANOR_SOURCE_DIR) + "/data/" + name, std::ios::binary);
  std::vector<DataVerse> verses;
  for (std::string line; std::getline(in, line);) {
    // Binary mode can leave the carriage return of a CRLF line end in place. Kept, it would become
    // part of the verse text and no comparison with a module would match.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Only the first two bars split the line, so a later bar stays in the text. For "2|255|x", a
    // is 1 and b is 5, which gives "2", then the three characters "255", then "x".
    const size_t a = line.find('|'), b = line.find('|', a + 1);
    verses.push_back({std::stoi(line.substr(0, a)), std::stoi(line.substr(a + 1, b - a - 1)),
                      line.substr(b + 1)});
  }
  return verses;
}

// Both modules are loaded afresh for each test, so no test depends on what another one did with
// the helpers.
class RealModulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be set before the two Load calls, because the first test expects the recorder to have
    // seen the progress of both.
    AppfrmInit = &progress_;
    // The last argument differs between the modules: verses of the Arabic one come back wrapped in
    // right-to-left marks, those of the English one bare.
    arabic_ = std::make_unique<TQuranDLLHelper>(ModulePath(1), FileFingerprint(ModulePath(1)), true);
    english_ = std::make_unique<TQuranDLLHelper>(ModulePath(2), FileFingerprint(ModulePath(2)), false);
    // The Arabic module has to load first, since the recorded positions are checked in that order.
    arabic_->Load();
    english_->Load();
  }
  // The global points at a member of this fixture and would dangle once the fixture is destroyed.
  void TearDown() override { AppfrmInit = nullptr; }

  // Declared first, so it exists before either helper is created and is destroyed after both, as
  // members go in reverse order.
  VerifyObserver seen_{false};
  ProgressRecorder progress_;
  std::unique_ptr<TQuranDLLHelper> arabic_, english_;
};

}  // namespace

TEST_F(RealModulesTest, BothPassTheirCheck_AndLoad6350LinesEach) {
  EXPECT_FALSE(VerificationFailed);
  EXPECT_TRUE(seen_.boxes.empty());
  EXPECT_FALSE(seen_.Terminated());
  // 6236 verses and one heading line for each of the 114 chapters make 6350 lines, with indexes 0
  // to 6349.
  EXPECT_EQ(arabic_->Lines().Count(), 6350);
  EXPECT_EQ(english_->Lines().Count(), 6350);
  // The progress ran through all lines of the first module, then of the second.
  EXPECT_EQ(progress_.maxima, (std::vector<int>{6349, 6349}));
  // Stops the test on a wrong size, because the next two lines index into the vector. Entries 0 to
  // 6349 belong to the first module, and entry 6350 is the restart at 0 for the second.
  ASSERT_EQ(progress_.positions.size(), 2u * 6350);
  EXPECT_EQ(progress_.positions[6349], 6349);
  EXPECT_EQ(progress_.positions[6350], 0);
}

TEST_F(RealModulesTest, FirstMiddleAndLastVerses) {
  EXPECT_EQ(english_->GetVerse(1, 1), "In the name of Allah, the Beneficent, the Merciful.");
  EXPECT_EQ(arabic_->GetVerse(1, 1),
            "<BDO DIR=RTL>"
            "\xD8\xA8\xD9\x90\xD8\xB3\xD9\x92\xD9\x85\xD9\x90 "
            "\xD9\xB1\xD9\x84\xD9\x84\xD9\x91\xD9\x8E\xD9\x87\xD9\x90 "
            "\xD9\xB1\xD9\x84\xD8\xB1\xD9\x91\xD9\x8E\xD8\xAD\xD9\x92\xD9\x85\xD9\x8E\xD9\xB0\xD9\x86\xD9\x90 "
            "\xD9\xB1\xD9\x84\xD8\xB1\xD9\x91\xD9\x8E\xD8\xAD\xD9\x90\xD9\x8A\xD9\x85\xD9\x90"
            "</BDO>");
  for (TQuranDLLHelper* helper : {arabic_.get(), english_.get()}) {
    // Lookup by numbers and lookup by text must reach the same line. The check for non-empty text
    // keeps two equally empty answers from passing.
    EXPECT_EQ(helper->GetVerse(2, 255), helper->GetVerseByRef("002.255"));
    EXPECT_FALSE(helper->GetVerse(2, 255).empty());
  }
  EXPECT_EQ(english_->GetVerse(114, 6), "From among the jinn and the men.");
  EXPECT_EQ(english_->GetChapterName(114), ChapterName(114, 2));
}

// The opening formula (bismillah) as verse 1:1 spells it, and its words after the first, which the
// spelling of chapters 95 and 97 (a shadda on the first letter) shares.
constexpr char Formula[] =
    "\xD8\xA8\xD9\x90\xD8\xB3\xD9\x92\xD9\x85\xD9\x90 "
    "\xD9\xB1\xD9\x84\xD9\x84\xD9\x91\xD9\x8E\xD9\x87\xD9\x90 "
    "\xD9\xB1\xD9\x84\xD8\xB1\xD9\x91\xD9\x8E\xD8\xAD\xD9\x92\xD9\x85\xD9\x8E\xD9\xB0\xD9\x86\xD9\x90 "
    "\xD9\xB1\xD9\x84\xD8\xB1\xD9\x91\xD9\x8E\xD8\xAD\xD9\x90\xD9\x8A\xD9\x85\xD9\x90";
constexpr char FormulaWithoutItsFirstWord[] =
    "\xD9\xB1\xD9\x84\xD9\x84\xD9\x91\xD9\x8E\xD9\x87\xD9\x90 "
    "\xD9\xB1\xD9\x84\xD8\xB1\xD9\x91\xD9\x8E\xD8\xAD\xD9\x92\xD9\x85\xD9\x8E\xD9\xB0\xD9\x86\xD9\x90 "
    "\xD9\xB1\xD9\x84\xD8\xB1\xD9\x91\xD9\x8E\xD8\xAD\xD9\x90\xD9\x8A\xD9\x85\xD9\x90";

// Works in two steps: a few chapters are compared with their exact text in both languages, then
// the first verses of chapters 2 to 114 are searched for the formula. The search is needed because
// the exact cases cover only six chapters.
TEST_F(RealModulesTest, VerseOneHoldsItsOwnTextOnly_TheOpeningFormulaOnlyIn1_1) {
  const struct {
    int chapter;
    std::string arabic;
    const char* english;
  } cases[] = {
      // The formula is the verse.
      {1, Formula, "In the name of Allah, the Beneficent, the Merciful."},
      // Alif-lam-mim: one word.
      {2, "\xD8\xA7\xD9\x84\xD9\x93\xD9\x85\xD9\x93", "Alif Lam Mim."},
      // Chapter 9 has no formula: its verse 1 begins "bara'atun min allahi".
      {9,
       "\xD8\xA8\xD9\x8E\xD8\xB1\xD9\x8E\xD8\xA7\xD9\x93\xD8\xA1\xD9\x8E\xD8\xA9\xD9\x8C "
       "\xD9\x85\xD9\x91\xD9\x90\xD9\x86\xD9\x8E "
       "\xD9\xB1\xD9\x84\xD9\x84\xD9\x91\xD9\x8E\xD9\x87\xD9\x90 "
       "\xD9\x88\xD9\x8E\xD8\xB1\xD9\x8E\xD8\xB3\xD9\x8F\xD9\x88\xD9\x84\xD9\x90\xD9\x87\xD9\x90\xDB\xA6\xD9\x93 "
       "\xD8\xA5\xD9\x90\xD9\x84\xD9\x8E\xD9\x89 "
       "\xD9\xB1\xD9\x84\xD9\x91\xD9\x8E\xD8\xB0\xD9\x90\xD9\x8A\xD9\x86\xD9\x8E "
       "\xD8\xB9\xD9\x8E\xD9\xB0\xD9\x87\xD9\x8E\xD8\xAF\xD8\xAA\xD9\x91\xD9\x8F\xD9\x85 "
       "\xD9\x85\xD9\x91\xD9\x90\xD9\x86\xD9\x8E "
       "\xD9\xB1\xD9\x84\xD9\x92\xD9\x85\xD9\x8F\xD8\xB4\xD9\x92\xD8\xB1\xD9\x90\xD9\x83\xD9\x90\xD9\x8A\xD9\x86\xD9\x8E",
       "(This is a declaration of) immunity by Allah and His Apostle towards those of the idolaters "
       "with whom you made an agreement."},
      // 95 and 97: the chapters whose formula the source spells with a shadda on its first letter.
      // "Wat-tini waz-zaytun".
      {95,
       "\xD9\x88\xD9\x8E\xD9\xB1\xD9\x84\xD8\xAA\xD9\x91\xD9\x90\xD9\x8A\xD9\x86\xD9\x90 "
       "\xD9\x88\xD9\x8E\xD9\xB1\xD9\x84\xD8\xB2\xD9\x91\xD9\x8E\xD9\x8A\xD9\x92\xD8\xAA\xD9\x8F\xD9\x88\xD9\x86\xD9\x90",
       "I swear by the fig and the olive,"},
      // "Inna anzalnahu fi laylatil-qadr".
      {97,
       "\xD8\xA5\xD9\x90\xD9\x86\xD9\x91\xD9\x8E\xD8\xA7\xD9\x93 "
       "\xD8\xA3\xD9\x8E\xD9\x86\xD8\xB2\xD9\x8E\xD9\x84\xD9\x92\xD9\x86\xD9\x8E\xD9\xB0\xD9\x87\xD9\x8F "
       "\xD9\x81\xD9\x90\xD9\x89 "
       "\xD9\x84\xD9\x8E\xD9\x8A\xD9\x92\xD9\x84\xD9\x8E\xD8\xA9\xD9\x90 "
       "\xD9\xB1\xD9\x84\xD9\x92\xD9\x82\xD9\x8E\xD8\xAF\xD9\x92\xD8\xB1\xD9\x90",
       "Surely We revealed it on the grand night."},
      // "Qul a'udhu bi-rabbin-nas".
      {114,
       "\xD9\x82\xD9\x8F\xD9\x84\xD9\x92 "
       "\xD8\xA3\xD9\x8E\xD8\xB9\xD9\x8F\xD9\x88\xD8\xB0\xD9\x8F "
       "\xD8\xA8\xD9\x90\xD8\xB1\xD9\x8E\xD8\xA8\xD9\x91\xD9\x90 "
       "\xD9\xB1\xD9\x84\xD9\x86\xD9\x91\xD9\x8E\xD8\xA7\xD8\xB3\xD9\x90",
       "Say: I seek refuge in the Lord of men,"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chapter);
    // The table holds bare text, so the marks are added here to match what the Arabic helper
    // returns.
    EXPECT_EQ(arabic_->GetVerse(c.chapter, 1), RightToLeftStart + c.arabic + RightToLeftEnd);
    EXPECT_EQ(english_->GetVerse(c.chapter, 1), c.english);
  }
  // No other verse 1 holds the formula, in either spelling.
  for (int chapter = 2; chapter <= 114; ++chapter) {
    // Chapter 1 is left out of the loop because its verse 1 is the formula itself. Leaving the
    // first word out of the search catches both spellings with one find.
    EXPECT_EQ(arabic_->GetVerse(chapter, 1).find(FormulaWithoutItsFirstWord), std::string::npos)
        << chapter << ":1";
  }
}

TEST_F(RealModulesTest, EveryVerseOfBothModulesIsTheTextOfTheData) {
  int checked = 0, wrong = 0;
  for (const auto& [helper, file] : {std::pair{arabic_.get(), "arabic.txt"},
                                     std::pair{english_.get(), "english.txt"}}) {
    const std::vector<DataVerse> verses = ReadData(file);
    // Without this stop, a missing or shortened data file would let the test run over few verses
    // or none.
    ASSERT_EQ(verses.size(), 6236u) << file;
    for (const DataVerse& v : verses) {
      const std::string expected =
          helper->RightToLeft() ? RightToLeftStart + v.text + RightToLeftEnd : v.text;
      ++checked;
      // The counter sits behind the &&, so it rises for each mismatch and for nothing else. Only
      // the first five are reported one by one; the sixth makes it 6 and stays silent, but still
      // counts in the total checked at the end.
      if (helper->GetVerse(v.chapter, v.verse) != expected && ++wrong <= 5) {
        ADD_FAILURE() << file << " differs at " << v.chapter << ":" << v.verse;
      }
    }
  }
  // Twice 6236, which proves that both files were walked to their end.
  EXPECT_EQ(checked, 12472);
  EXPECT_EQ(wrong, 0);
}
