/*
 * Connects the ini text functions to a file on disk. A read loads the whole file and searches it
 * with FindValue; a write loads it, lets SetValue change one key in memory and saves the result.
 * Integers and booleans are stored as text and take the same two paths.
 */
#include "platform/ini/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <optional>

#include "platform/ini/initext.h"
#include "platform/rtl/conversions.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"

namespace ini {

namespace {

std::string ResolvePath(const std::string& fileName) {
  // One slash anywhere makes the name a path of its own: "./a.ini" stays relative to the working
  // directory, while "a.ini" goes to the configuration folder.
  if (fileName.find('/') != std::string::npos) return fileName;
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return (folder + "/" + QString::fromStdString(fileName)).toStdString();
}

// The file's bytes; empty when it is missing. Nothing when it is there but cannot be read,
// so that a write never replaces a file whose contents it could not see.
std::optional<std::string> TryReadAll(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) {
    // Opening fails for a missing file too. Only that case gives empty text, which lets the first
    // write create the file.
    if (QFileInfo::exists(file.fileName())) return std::nullopt;
    return std::string();
  }
  const QByteArray bytes = file.readAll();
  // readAll returns whatever it got before an error, and a write based on such a part would cut
  // the file short.
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

std::string ReadAll(const std::string& path) { return TryReadAll(path).value_or(std::string()); }

bool WriteAll(const std::string& path, const std::string& text) {
  const QString name = QString::fromStdString(path);
  QDir().mkpath(QFileInfo(name).absolutePath());
  QSaveFile file(name);
  // Unbuffered, so that the count returned by write already shows a full disk.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  // A short write (a full disk) must not be committed: the file would lose its end.
  const auto size = static_cast<qint64>(text.size());
  if (file.write(text.data(), size) != size) {
    file.cancelWriting();
    file.commit();  // drops the temporary file
    return false;
  }
  return file.commit();
}

}  // namespace

// path_ is built from the member fileName_, as the parameter has been moved from by then; this
// needs fileName_ declared before path_.
TIniFile::TIniFile(std::string fileName)
    : fileName_(std::move(fileName)), path_(ResolvePath(fileName_)) {}

std::string TIniFile::ReadString(const std::string& section, const std::string& ident,
                                 const std::string& defaultValue) const {
  return FindValue(ReadAll(path_), section, ident).value_or(defaultValue);
}

int32_t TIniFile::ReadInteger(const std::string& section, const std::string& ident,
                              int32_t defaultValue) const {
  const auto value = FindValue(ReadAll(path_), section, ident);
  return value ? rtl::StrToIntDef(*value, defaultValue) : defaultValue;
}

bool TIniFile::ReadBool(const std::string& section, const std::string& ident,
                        bool defaultValue) const {
  // Text that is no number, such as "true", gives the default; "-1" reads as true.
  return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TIniFile::WriteString(const std::string& section, const std::string& ident,
                           const std::string& value) {
  const auto text = TryReadAll(path_);
  // The test of text comes first, so an unreadable file is never passed on to WriteAll.
  if (!text || !WriteAll(path_, SetValue(*text, section, ident, value)))
    throw rtl::EIniFileException(rtl::Format("Unable to write to %s", {fileName_}));
}

void TIniFile::WriteInteger(const std::string& section, const std::string& ident, int32_t value) {
  WriteString(section, ident, rtl::IntToStr(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& ident, bool value) {
  WriteString(section, ident, value ? "1" : "0");
}

}  // namespace ini
