#pragma once
// A source of verse texts: one data module, checked against its expected fingerprint.
#include <cstdint>
#include <string>

#include "platform/rtl/stringlist.h"
#include "scripture/verify/verifiableobject.h"

// CurrentChapter before any chapter is shown, and while the introduction is shown.
inline constexpr int32_t ChapterNone = -1;
inline constexpr int32_t ChapterIntro = -8;

class TQuranHelper : public TVerifiableObject {
 public:
  // Reads the module's text into Lines.
  virtual void Load() = 0;
  virtual std::string GetChapterName(int32_t Chapter) = 0;
  virtual std::string GetVerse(int32_t Chapter, int32_t Verse) = 0;
  virtual std::string GetVerseByRef(const std::string& Ref) = 0;
  // 0-based position of Text in the verse's text, or -1.
  virtual int32_t FindInVerse(int32_t Chapter, int32_t Verse, const std::string& Text,
                              bool CaseSensitive, bool WholeWord) = 0;

  // The fingerprint the module file must have.
  const std::string& ExpectedFingerprint() const { return expectedFingerprint_; }
  // The module file, checked and loaded alike.
  const std::string& FileName() const { return fileName_; }
  // The verse texts are wrapped for right-to-left display.
  bool RightToLeft() const { return rightToLeft_; }
  // The module's lines in their stored form; empty until a load succeeds.
  const rtl::TStringList& Lines() const { return lines_; }

  // The chapter shown from this module: ChapterNone, ChapterIntro or 1..114.
  int32_t CurrentChapter() const { return currentChapter_; }
  void SetCurrentChapter(int32_t Chapter) { currentChapter_ = Chapter; }
  void SetIntroduction() { currentChapter_ = ChapterIntro; }

 protected:
  TQuranHelper(const std::string& FileName, const std::string& ExpectedFingerprint,
               bool RightToLeft)
      : expectedFingerprint_(ExpectedFingerprint), fileName_(FileName), rightToLeft_(RightToLeft) {}

  std::string expectedFingerprint_;
  std::string fileName_;
  bool rightToLeft_;
  rtl::TStringList lines_;
  int32_t currentChapter_ = ChapterNone;
};
