#pragma once
// The text of an ini file: sections in square brackets, key=value lines, comment lines
// beginning with ";". Section and key names are matched without regard to ASCII case and
// with the blanks around them ignored; the first match counts. A UTF-8 byte-order mark at the
// start is skipped in reading and kept in writing.
#include <optional>
#include <string>

namespace ini {

// The value of Ident in Section, blanks around it removed; nothing when the section or the
// key is missing.
std::optional<std::string> FindValue(const std::string& text, const std::string& section,
                                     const std::string& ident);

// Text with Ident of Section set to Value. An existing key line is replaced (keeping the
// key's spelling in the file); a missing key goes after the section's last non-blank line; a
// missing section is added at the end. Every other byte of Text stays as it was; new lines
// use the file's own line break (CR LF when its first line break is CR LF, else LF).
std::string SetValue(const std::string& text, const std::string& section,
                     const std::string& ident, const std::string& value);

}  // namespace ini
