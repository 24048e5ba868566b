/*
 * Searching, trimming, padding and simple decoding of byte strings, built on FastPos and
 * ReplaceAll. Pos yields 1-based positions with 0 for nothing found, and the public searches turn
 * these into 0-based results with -1. Comparisons that ignore case upper-case both sides first,
 * and the list routines apply the same trimming and comparison item by item.
 */
#include "library/strings/stringroutines.h"

#include <algorithm>

#include "library/strings/fastreplace.h"
#include "platform/rtl/checked.h"
#include "platform/rtl/conversions.h"
#include "platform/rtl/textcase.h"

rtl::TStringList SharedStrings;

namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string TrimLeft(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  return s.substr(i);
}

std::string Trim(const std::string& s) {
  size_t first = 0;
  size_t last = s.size();
  while (first < last && IsBlank(s[first])) ++first;
  while (last > first && IsBlank(s[last - 1])) --last;
  return s.substr(first, last - first);
}

using rtl::UpperCase;

int32_t Length(const std::string& s) { return rtl::CheckedNarrow(static_cast<int64_t>(s.size())); }

// 1-based position of the first occurrence of Sub in S, 0 when absent or Sub is empty.
int32_t Pos(const std::string& Sub, const std::string& S) { return FastPos(Sub, S, 1); }

}  // namespace

char FirstChar(const std::string& S) { return S.empty() ? '\0' : S.front(); }

char LastChar(const std::string& S) { return S.empty() ? '\0' : S.back(); }

// Cutting drops characters from the right, so ZeroPad(1234, 3) gives "123". A Width above both the
// text's length and PadLimit is lowered to PadLimit first: a 280-character text with Width 300 is
// cut to 256, while Width 270 cuts it to 270. A negative Width gives an empty text.
std::string PadLeft(const std::string& S, int32_t Width, char Ch) {
  std::string t = TrimLeft(S);
  const int32_t length = Length(t);
  if (Width > length) {
    Width = std::min(Width, PadLimit);
    if (Width > length) t.insert(0, static_cast<size_t>(Width - length), Ch);
  }
  if (Length(t) > Width) t.resize(static_cast<size_t>(std::max(Width, 0)));
  return t;
}

std::string ZeroPad(int32_t Value, int32_t Width) { return PadLeft(rtl::IntToStr(Value), Width, '0'); }

std::string ReverseText(const std::string& S) {
  // Reversal turns each CR LF into LF CR, which the replacement puts right: "ab", CR LF, "cd"
  // becomes "dc", CR LF, "ba".
  return ReplaceAll(std::string(S.rbegin(), S.rend()), "\n\r", "\r\n");
}

std::string TextBefore(const std::string& S, const std::string& Sub) {
  const int32_t p = Pos(Sub, S);
  return p == 0 ? std::string() : S.substr(0, static_cast<size_t>(p - 1));
}

std::string TextAfter(const std::string& S, const std::string& Sub) {
  const int32_t p = Pos(Sub, S);
  return p == 0 ? std::string() : S.substr(static_cast<size_t>(p - 1) + Sub.size());
}

std::string RemoveAll(const std::string& S, const std::string& Sub) { return ReplaceAll(S, Sub, ""); }

std::string MirrorChars(const std::string& S) {
  std::string r = S;
  for (char& c : r) {
    const int code = static_cast<unsigned char>(c);
    // The mask brings the negative difference back into a byte: 65 gives 31 - 65 = -34, stored as
    // 222, and 222 gives -191, stored as 65 again.
    if (code >= 32) c = static_cast<char>(static_cast<unsigned char>((MirrorConstant - code) & 0xFF));
  }
  return r;
}

std::string UnscrambleText(const std::string& S) { return MirrorChars(ReverseText(S)); }

// "072105" gives codes 72 and 105, "Hi"; a group above 255 wraps, so "300" gives code 44.
std::string DecodeDigitTriplets(const std::string& S) {
  std::string r;
  if (S.size() < 3 || S.size() % 3 != 0) return r;
  r.reserve(S.size() / 3);
  for (size_t i = 0; i < S.size(); i += 3)
    r += static_cast<char>(static_cast<unsigned char>(rtl::StrToInt(S.substr(i, 3)) & 0xFF));
  return r;
}

// Underscores, digits and codes above 127 are not breaks, so "cat" is no whole word in "cat_1".
bool IsWordBreak(char Ch) {
  if (IsBlank(Ch)) return true;
  switch (Ch) {
    case '.': case '?': case '!': case '-': case '+': case '=': case '(': case ')':
    case '{': case '}': case '[': case ']': case '<': case '>': case ',': case '\'':
    case '"': case ';': case ':': case '\\': case '/':
      return true;
    default:
      return false;
  }
}

// In "concat cat" the first "cat" starts at 1-based position 4 after an "n" and is rejected; the
// search resumes at 7, finds position 8 after a blank, and returns 7.
int32_t FindWholeWord(const std::string& Word, const std::string& Text, bool CaseSensitive) {
  const std::string word = CaseSensitive ? Word : UpperCase(Word);
  const std::string text = CaseSensitive ? Text : UpperCase(Text);
  const int32_t wordLen = Length(word);
  const int32_t textLen = Length(text);
  for (int32_t p = FastPos(word, text, 1); p != 0;) {
    const int32_t end = rtl::CheckedAdd(p, wordLen);  // 1-based position after the occurrence
    const bool breakBefore = p == 1 || IsWordBreak(text[static_cast<size_t>(p - 2)]);
    const bool breakAfter = end > textLen || IsWordBreak(text[static_cast<size_t>(end - 1)]);
    if (breakBefore && breakAfter) return p - 1;
    p = FastPos(word, text, end);
  }
  return -1;
}

int32_t FindTextFrom(const std::string& Word, const std::string& Text, int32_t StartIndex,
                     bool CaseSensitive, bool WholeWord) {
  // A negative start searches the whole text, so the result stays a position in Text.
  StartIndex = std::max(StartIndex, 0);
  const int32_t from = rtl::CheckedAdd(StartIndex, 1);  // 1-based first position of the tail
  if (from > Length(Text)) return -1;
  const std::string tail = Text.substr(static_cast<size_t>(StartIndex));
  // FindWholeWord is already 0-based, while Pos needs 1 taken off, which also turns its 0 into -1.
  int32_t r;
  if (WholeWord)
    r = FindWholeWord(Word, tail, CaseSensitive);
  else if (CaseSensitive)
    r = Pos(Word, tail) - 1;
  else
    r = Pos(UpperCase(Word), UpperCase(tail)) - 1;
  // Only a real match is shifted by StartIndex; shifting -1 would turn a miss into a position.
  return r == -1 ? -1 : rtl::CheckedAdd(r, StartIndex);
}

int IndexOfSameText(const rtl::TStringList& List, const std::string& S) {
  for (int i = 0; i < List.Count(); ++i)
    if (SameTrimmedText(List.Strings(i), S)) return i;
  return -1;
}

void SplitLines(const std::string& S, const std::string& Delim, rtl::TStringList& List) {
  // The previous items of List are replaced. Delim is then searched in the list's own Text, not in
  // S, and the result is split again.
  List.SetText(S);
  List.SetText(ReplaceAll(List.Text(), Delim, "\r\n"));
}

void SplitToList(const std::string& S, const std::string& Delim, rtl::TStringList& List) {
  SplitLines(S, Delim, List);
  TrimLines(List);
}

void TrimLines(rtl::TStringList& List) {
  for (int i = 0; i < List.Count(); ++i) List.SetString(i, Trim(List.Strings(i)));
}

bool SameTrimmedText(const std::string& A, const std::string& B) {
  return UpperCase(Trim(A)) == UpperCase(Trim(B));
}

bool ContainsSubStr(const std::string& Sub, const std::string& S) { return Pos(Sub, S) > 0; }

// Both tests look at S, not at r: a lone quote stays as it is, and an empty S becomes a pair of
// quotes.
std::string QuoteText(const std::string& S) {
  std::string r = S;
  if (FirstChar(S) != '"') r.insert(r.begin(), '"');
  if (LastChar(S) != '"') r += '"';
  return r;
}
