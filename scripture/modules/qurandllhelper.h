#pragma once
// A data module file: a 32-bit Windows library holding the resource "QDATA" of type "QDATA", the
// module's text. Per chapter, the chapter's own line at the chapter table's line offset, then one
// line per verse, "verse|text" in the stored form UnscrambleText restores.
#include <cstdint>
#include <string>

#include "platform/winapi/moduleresources.h"
#include "scripture/modules/quranhelper.h"

// The name and the type of the text resource of a data module.
inline constexpr char ModuleTextResource[] = "QDATA";

// What the right-to-left module's verse texts are wrapped in.
inline constexpr char RightToLeftStart[] = "<BDO DIR=RTL>";
inline constexpr char RightToLeftEnd[] = "</BDO>";

class TQuranDLLHelper : public TQuranHelper {
 public:
  // Keeps the three values and checks the file at once; a failed check has run VerifyFailed,
  // and the helper exists all the same (with no lines).
  TQuranDLLHelper(const std::string& FileName, const std::string& ExpectedFingerprint,
                  bool RightToLeft);

  // True when the file exists and its fingerprint equals ExpectedFingerprint exactly; otherwise
  // runs VerifyFailed and gives false.
  bool Verify() override;
  std::string GetDescription() override;
  // Unless a check has failed: loads the library, reads its text into Lines (handling pending
  // messages after reading and after storing) and runs the progress display through the lines.
  // A library that cannot be loaded or lacks the text resource runs VerifyFailed.
  void Load() override;
  // The chapter's name followed by its meaning in square brackets.
  std::string GetChapterName(int32_t Chapter) override;
  // The verse's text: what follows the verse number and "|" on its restored line, wrapped for
  // right-to-left display when the module is. Raises ERangeError for a chapter outside 1..114
  // and EListError for a line the module does not have.
  std::string GetVerse(int32_t Chapter, int32_t Verse) override;
  // GetVerse of the reference text ("002.255"); ERangeError for a text that is no reference.
  std::string GetVerseByRef(const std::string& Ref) override;
  int32_t FindInVerse(int32_t Chapter, int32_t Verse, const std::string& Text, bool CaseSensitive,
                      bool WholeWord) override;

  // The index of the verse's line: the chapter's line offset plus Verse (not checked). Raises
  // ERangeError for a chapter outside 1..114.
  int32_t LineIndex(int32_t Chapter, int32_t Verse) const;

  // The loaded library; empty until Load loads one.
  const winapi::TModuleHandle& ModuleHandle() const { return moduleHandle_; }

 private:
  void ShowProgress();

  winapi::TModuleHandle moduleHandle_;
};
