#include "platform/ini/initext.h"

#include <string_view>
#include <vector>

namespace ini {

namespace {

// One line of the text: where it starts and how long it is without its line break.
struct Line {
  size_t start;
  size_t length;
  size_t end;  // past the line break
};

// The UTF-8 byte-order mark some editors put at the start of a file: not part of the first
// line, and left where it is when the file is written back.
size_t ByteOrderMarkLength(const std::string& text) {
  return text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
}

std::vector<Line> SplitLines(const std::string& text) {
  std::vector<Line> lines;
  size_t start = ByteOrderMarkLength(text);
  while (start < text.size()) {
    size_t nl = text.find('\n', start);
    size_t end = nl == std::string::npos ? text.size() : nl + 1;
    size_t length = (nl == std::string::npos ? text.size() : nl) - start;
    if (length > 0 && text[start + length - 1] == '\r') --length;
    lines.push_back({start, length, end});
    start = end;
  }
  return lines;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// The section name of a "[name]" line, or nothing for other lines.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  const size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

// Key and value of a "key=value" line, or nothing for blank, comment and other lines.
struct Entry {
  std::string_view key;
  std::string_view value;
  size_t keyOffset;  // where the key's own spelling starts within the line
};

std::optional<Entry> KeyLine(std::string_view line) {
  const std::string_view trimmed = Trim(line);
  if (trimmed.empty() || trimmed.front() == ';') return std::nullopt;
  const size_t eq = line.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  const std::string_view key = Trim(line.substr(0, eq));
  if (key.empty()) return std::nullopt;
  return Entry{key, Trim(line.substr(eq + 1)), static_cast<size_t>(key.data() - line.data())};
}

// Lines [first, last) of the first section named Section, or nothing.
struct Range {
  size_t first;
  size_t last;
};

std::optional<Range> FindSection(const std::string& text, const std::vector<Line>& lines,
                                 const std::string& section) {
  for (size_t i = 0; i < lines.size(); ++i) {
    auto name = SectionName(std::string_view(text).substr(lines[i].start, lines[i].length));
    if (!name || !SameName(*name, section)) continue;
    size_t j = i + 1;
    while (j < lines.size() &&
           !SectionName(std::string_view(text).substr(lines[j].start, lines[j].length)))
      ++j;
    return Range{i + 1, j};
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindValue(const std::string& text, const std::string& section,
                                     const std::string& ident) {
  const auto lines = SplitLines(text);
  const auto range = FindSection(text, lines, section);
  if (!range) return std::nullopt;
  for (size_t i = range->first; i < range->last; ++i) {
    auto entry = KeyLine(std::string_view(text).substr(lines[i].start, lines[i].length));
    if (entry && SameName(entry->key, Trim(ident))) return std::string(entry->value);
  }
  return std::nullopt;
}

std::string SetValue(const std::string& text, const std::string& section,
                     const std::string& ident, const std::string& value) {
  const auto lines = SplitLines(text);
  const size_t firstBreak = text.find('\n');
  const std::string eol = firstBreak != std::string::npos && firstBreak > 0 &&
                                  text[firstBreak - 1] == '\r'
                              ? "\r\n"
                              : "\n";
  const std::string keyName(Trim(ident));
  std::string result = text;

  const auto range = FindSection(text, lines, section);
  if (!range) {
    // A new section at the end, set off from what is there by one blank line.
    if (result.size() > ByteOrderMarkLength(text) && result.back() != '\n') result += eol;
    if (!lines.empty() && !Trim(std::string_view(text).substr(lines.back().start,
                                                              lines.back().length))
                               .empty())
      result += eol;
    return result + "[" + std::string(Trim(section)) + "]" + eol + keyName + "=" + value + eol;
  }

  size_t lastFilled = range->first - 1;  // the section's heading when it has no entries
  for (size_t i = range->first; i < range->last; ++i) {
    const std::string_view line = std::string_view(text).substr(lines[i].start, lines[i].length);
    if (!Trim(line).empty()) lastFilled = i;
    auto entry = KeyLine(line);
    if (!entry || !SameName(entry->key, keyName)) continue;
    // Replace the line's text, keep its indentation, key spelling and line break.
    const size_t from = lines[i].start + entry->keyOffset;
    const std::string replacement = std::string(entry->key) + "=" + value;
    return result.replace(from, lines[i].start + lines[i].length - from, replacement);
  }

  const Line& after = lines[lastFilled];
  std::string insertion = keyName + "=" + value + eol;
  if (after.end == after.start + after.length) insertion = eol + insertion;  // last line, no break
  return result.insert(after.end, insertion);
}

}  // namespace ini
