/*
 * Keeps a registry of keys and default values in a text file of bracketed sections. Load replaces
 * what is in memory with the file's lines, the lookups and edits work on that memory alone, and
 * Save writes it all back, so an edit lasts only once Save has succeeded. Constructing a registry
 * merely sets its path. Lines the code does not interpret, comments among them, are carried
 * through in their order.
 */
#include "platform/com/classregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

#include "platform/com/comerrors.h"

namespace com {

namespace {

const std::string kDefaultName = "@";

// Folds ASCII letters only, so key comparison does not depend on the locale; other bytes must
// match exactly.
char FoldCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameText(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

// A key below Parent: its path begins with Parent and a backslash.
bool IsBelow(const std::string& key, const std::string& parent) {
  // The backslash test keeps siblings apart: for parent "A\B" the key "a\b\C" has a backslash at
  // index 3 and is below it, while "A\BC" has a C there and is not.
  return key.size() > parent.size() && key[parent.size()] == '\\' &&
         SameText(key.substr(0, parent.size()), parent);
}

// The name of an entry line ("name=value"); nothing for other lines.
std::optional<std::string> EntryName(const std::string& line) {
  const size_t equals = line.find('=');
  if (equals == std::string::npos || line.starts_with(";")) return std::nullopt;
  return line.substr(0, equals);
}

std::string DefaultPath() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return (folder + "/" + TClassRegistry::ClassRegistryFileName).toStdString();
}

}  // namespace

TClassRegistry::TClassRegistry() : TClassRegistry(DefaultPath()) {}

TClassRegistry::TClassRegistry(std::string path) : path_(std::move(path)) {}

void TClassRegistry::Load() {
  preamble_.clear();
  sections_.clear();
  QFile file(QString::fromStdString(path_));
  // A file that does not exist yet is an empty registry, not an error.
  if (!file.exists()) return;
  if (!file.open(QIODevice::ReadOnly))
    throw EOleRegistrationError("Error reading the class registry " + path_);
  const QByteArray bytes = file.readAll();
  size_t start = 0;
  const std::string text(bytes.constData(), static_cast<size_t>(bytes.size()));
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Steps over the newline; a final newline therefore adds no empty line, and loading and saving
    // repeatedly does not lengthen the file.
    start = end + 1;
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']')
      sections_.push_back({line.substr(1, line.size() - 2), {}});
    else if (sections_.empty())
      preamble_.push_back(line);
    else
      sections_.back().lines.push_back(line);
  }
}

void TClassRegistry::Save() const {
  std::string text;
  for (const std::string& line : preamble_) text += line + "\n";
  for (const Section& section : sections_) {
    text += "[" + section.name + "]\n";
    for (const std::string& line : section.lines) text += line + "\n";
  }
  const QString name = QString::fromStdString(path_);
  QDir().mkpath(QFileInfo(name).absolutePath());
  QSaveFile file(name);
  const auto size = static_cast<qint64>(text.size());
  bool written = file.open(QIODevice::WriteOnly) && file.write(text.data(), size) == size;
  // After a cancelled write commit() fails and leaves the previous file as it was, so a partial
  // registry never replaces it.
  if (!written) file.cancelWriting();
  written = file.commit() && written;
  if (!written) throw EOleRegistrationError("Error creating system registry entry in " + path_);
}

// Gives the first match where sections repeat. The pointer goes into sections_, so adding or
// deleting a section may invalidate it.
TClassRegistry::Section* TClassRegistry::Find(const std::string& key) {
  auto it = std::find_if(sections_.begin(), sections_.end(),
                         [&](const Section& s) { return SameText(s.name, key); });
  return it == sections_.end() ? nullptr : &*it;
}

const TClassRegistry::Section* TClassRegistry::Find(const std::string& key) const {
  return const_cast<TClassRegistry*>(this)->Find(key);
}

std::optional<std::string> TClassRegistry::DefaultValue(const std::string& key) const {
  const Section* section = Find(key);
  if (!section) return std::nullopt;
  // Only the name and its equals sign are cut off: "@=a=b" gives "a=b", and "@=" gives an empty
  // string rather than nullopt.
  for (const std::string& line : section->lines)
    if (EntryName(line) == kDefaultName) return line.substr(kDefaultName.size() + 1);
  return std::nullopt;
}

void TClassRegistry::SetDefaultValue(const std::string& key, const std::string& value) {
  Section* section = Find(key);
  if (!section) section = &sections_.emplace_back(Section{key, {}});
  const std::string line = kDefaultName + "=" + value;
  for (std::string& existing : section->lines) {
    if (EntryName(existing) == kDefaultName) {
      existing = line;
      return;
    }
  }
  section->lines.push_back(line);
}

void TClassRegistry::DeleteKey(const std::string& key) {
  // Subkeys are sections of their own and have to be removed along with the key.
  std::erase_if(sections_, [&](const Section& s) { return SameText(s.name, key) || IsBelow(s.name, key); });
}

}  // namespace com

