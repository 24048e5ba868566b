/*
 * Keeps the lines in one vector and converts them to and from a single text. Methods that take an
 * index test it before touching the vector, so a bad one raises EListError and leaves the list
 * unchanged.
 */
#include "platform/rtl/stringlist.h"

#include <algorithm>

#include "platform/rtl/exceptions.h"

namespace rtl {

namespace {

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

bool SameTextAscii(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  return true;
}

}  // namespace

void TStringList::Check(int index) const {
  if (index < 0 || index >= Count()) ListIndexError(index);
}

const std::string& TStringList::Strings(int index) const {
  Check(index);
  return items_[static_cast<size_t>(index)];
}

void TStringList::SetString(int index, const std::string& s) {
  Check(index);
  items_[static_cast<size_t>(index)] = s;
}

int TStringList::Add(const std::string& s) {
  items_.push_back(s);
  return Count() - 1;
}

void TStringList::Insert(int index, const std::string& s) {
  // Unlike Check, this allows an index equal to Count, which appends.
  if (index < 0 || index > Count()) ListIndexError(index);
  items_.insert(items_.begin() + index, s);
}

void TStringList::Delete(int index) {
  Check(index);
  items_.erase(items_.begin() + index);
}

int TStringList::IndexOf(const std::string& s) const {
  for (int i = 0; i < Count(); ++i)
    if (SameTextAscii(items_[static_cast<size_t>(i)], s)) return i;
  return -1;
}

std::string TStringList::Text() const {
  size_t size = 0;
  // The 2 is for the CR LF after each line, so the text is built in one allocation.
  for (const auto& s : items_) size += s.size() + 2;
  std::string out;
  out.reserve(size);
  for (const auto& s : items_) {
    out += s;
    out += "\r\n";
  }
  return out;
}

void TStringList::SetText(const std::string& text) {
  items_.clear();
  // Without a NUL, find gives npos, the largest size_t, and min picks the text's size.
  const size_t end = std::min(text.find('\0'), text.size());
  size_t start = 0;
  size_t i = 0;
  while (i < end) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      items_.emplace_back(text, start, i - start);
      // Steps over the LF of a CR LF pair, which would otherwise add an empty line: "a\r\n\nb"
      // gives "a", "" and "b".
      if (c == '\r' && i + 1 < end && text[i + 1] == '\n') ++i;
      start = ++i;
    } else {
      ++i;
    }
  }
  // Adds a last line that has no line end.
  if (start < end) items_.emplace_back(text, start, end - start);
}

}  // namespace rtl
