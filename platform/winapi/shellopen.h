#pragma once
// The shell's "open" verb: hands an address or file to the program the desktop opens it with
// (a web address to the web browser).
#include <string>

namespace winapi {

// Opens Target: an address with a scheme ("http://...", "ftp://...", "file:///..."), a
// network share written with two backslashes ("\\server\share", opened as smb://server/share)
// or a local path. False when the desktop could not open it.
bool ShellOpen(const std::string& Target);

}  // namespace winapi
