#pragma once
// The ini file service: reads and writes single keys of an ini text file. The file is read
// afresh for every call and never held open; each write replaces the whole file atomically
// (a temporary file renamed over it), so a failed write leaves the file as it was.
#include <cstdint>
#include <string>

namespace ini {

class TIniFile {
 public:
  // A name without a folder names a file in the user's configuration directory.
  explicit TIniFile(std::string fileName);

  // The name as it was given.
  const std::string& FileName() const { return fileName_; }
  // Where the file is on disk.
  const std::string& Path() const { return path_; }

  // Missing files, sections and keys give the default; reads never fail.
  std::string ReadString(const std::string& section, const std::string& ident,
                         const std::string& defaultValue) const;
  // Decimal, or hexadecimal after "0x", "0X" or "$"; any other text gives the default.
  int32_t ReadInteger(const std::string& section, const std::string& ident,
                      int32_t defaultValue) const;
  // An integer read; true when not 0.
  bool ReadBool(const std::string& section, const std::string& ident, bool defaultValue) const;

  // Each write sets one key and raises EIniFileException "Unable to write to <name>" when the
  // file cannot be written.
  void WriteString(const std::string& section, const std::string& ident, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& ident, int32_t value);
  void WriteBool(const std::string& section, const std::string& ident, bool value);

 private:
  std::string fileName_;
  std::string path_;
};

}  // namespace ini
