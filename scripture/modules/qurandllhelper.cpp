/*
 * Checks a data module file, loads its text resource and serves single verses from it. The
 * constructor runs the check, and Load must succeed before a verse can be read. Lookups by
 * reference and searches go through GetVerse, which finds the line by the chapter table's offsets
 * and restores it on each call.
 */
#include "scripture/modules/qurandllhelper.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "library/controls/msgdlg.h"
#include "library/files/filefingerprint.h"
#include "library/strings/stringroutines.h"
#include "platform/gui/application.h"
#include "platform/rtl/checked.h"
#include "platform/rtl/conversions.h"
#include "scripture/index/chapters.h"
#include "scripture/index/references.h"
#include "scripture/modules/frminitbase.h"
#include "scripture/tables/chaptertable.h"
#include "scripture/verify/verifydialog.h"
#include "scripture/verify/verifyfailed.h"

namespace {

// With the error code, a path that cannot be examined gives false instead of throwing; a folder
// gives false too.
bool FileExists(const std::string& FileName) {
  std::error_code error;
  return std::filesystem::is_regular_file(FileName, error);
}

}  // namespace

TQuranDLLHelper::TQuranDLLHelper(const std::string& FileName,
                                 const std::string& ExpectedFingerprint, bool RightToLeft)
    : TQuranHelper(FileName, ExpectedFingerprint, RightToLeft) {
  (void)Verify();
  currentChapter_ = ChapterNone;
}

bool TQuranDLLHelper::Verify() {
  if (!FileExists(fileName_)) {
    VerifyFailed();
    return false;
  }
  const std::string fingerprint = FileFingerprint(fileName_);
  // Shown before the comparison, so a fingerprint that does not match appears as well.
  if (frmVerifydlg) ShowVerifyStatus(frmVerifydlg, fingerprint);
  const bool result = fingerprint == expectedFingerprint_;
  if (!result) VerifyFailed();
  return result;
}

std::string TQuranDLLHelper::GetDescription() { return "Internal Qur'an Translation"; }

void TQuranDLLHelper::Load() {
  // The flag is global, so a failed check elsewhere stops this load too.
  if (VerificationFailed) return;
  moduleHandle_ = winapi::LoadLibrary(fileName_);
  const std::optional<std::string> text =
      winapi::FindResource(moduleHandle_, ModuleTextResource, ModuleTextResource);
  if (!text) {
    VerifyFailed();
    return;
  }
  rtl::TStringList lines;
  lines.SetText(*text);
  gui::Application().ProcessMessages();
  // Message handlers run by the call above still find the old lines; the new ones go in complete.
  lines_ = std::move(lines);
  gui::Application().ProcessMessages();
  ShowProgress();
}

void TQuranDLLHelper::ShowProgress() {
  if (!AppfrmInit) {
    ShowInformation("Base class Reference is Nil", "AppfrmInit Base Class is Nil!");
    return;
  }
  const int count = lines_.Count();
  // Positions count from 0, so 6350 lines give a maximum of 6349.
  AppfrmInit->SetProgressMax(count - 1);
  for (int i = 0; i < count; ++i) AppfrmInit->SetProgress(i);
}

std::string TQuranDLLHelper::GetChapterName(int32_t Chapter) { return ChapterName(Chapter, 2); }

int32_t TQuranDLLHelper::LineIndex(int32_t Chapter, int32_t Verse) const {
  return rtl::CheckedAdd(rtl::StrToInt(ChapterTable.Cell(Chapter, ChapterColumns::LineOffset)),
                         Verse);
}

std::string TQuranDLLHelper::GetVerse(int32_t Chapter, int32_t Verse) {
  const std::string plain = UnscrambleText(lines_.Strings(LineIndex(Chapter, Verse)));
  std::string result = TextAfter(plain, rtl::IntToStr(Verse) + "|");
  if (rightToLeft_) result = RightToLeftStart + result + RightToLeftEnd;
  return result;
}

std::string TQuranDLLHelper::GetVerseByRef(const std::string& Ref) {
  const TVerseRef ref = ParseRef(Ref);
  return GetVerse(ref.Chapter, ref.Verse);
}

int32_t TQuranDLLHelper::FindInVerse(int32_t Chapter, int32_t Verse, const std::string& Text,
                                     bool CaseSensitive, bool WholeWord) {
  // The search runs on the text as GetVerse returns it, so in a right-to-left module positions
  // include the 13 characters of the opening tag.
  return FindTextFrom(Text, GetVerse(Chapter, Verse), 0, CaseSensitive, WholeWord);
}
