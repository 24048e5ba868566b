#pragma once
// The class registration store: on this platform a per-user ini file in the user's data
// directory takes the place of the system registry's class entries. Each registry key is a
// section named by its path ("CLSID\{...}\LocalServer32"); its default value is the entry
// "@". Key paths are matched without regard to ASCII case.
#include <optional>
#include <string>
#include <vector>

namespace com {

class TClassRegistry {
 public:
  // The store at its usual place: ClassRegistryFileName in the user's data directory.
  TClassRegistry();
  explicit TClassRegistry(std::string path);

  static constexpr const char* ClassRegistryFileName = "classregistry.ini";

  const std::string& Path() const { return path_; }

  // Reads the file; a missing file is an empty store. Raises EOleRegistrationError when the
  // file is there but cannot be read, so that a later Save never drops entries it did not see.
  void Load();
  // Writes the whole store at once (a temporary file renamed over the old one); raises
  // EOleRegistrationError when that fails.
  void Save() const;

  // The default value of Key; nothing when the key is missing.
  std::optional<std::string> DefaultValue(const std::string& key) const;
  void SetDefaultValue(const std::string& key, const std::string& value);
  // Removes Key with every key below it.
  void DeleteKey(const std::string& key);

 private:
  struct Section {
    std::string name;
    std::vector<std::string> lines;  // the section's lines below its header, as in the file
  };

  Section* Find(const std::string& key);
  const Section* Find(const std::string& key) const;

  std::string path_;
  std::vector<std::string> preamble_;  // lines before the first section
  std::vector<Section> sections_;
};

}  // namespace com
