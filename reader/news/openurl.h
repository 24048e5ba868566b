#pragma once
// Opening an address from the news service's replies in the user's web browser.
#include <string>

// True for an absolute "http" or "https" address with a host (scheme in any case).
bool IsWebAddress(const std::string& URL);

// Asks the desktop to open URL when it is a web address (IsWebAddress); anything else (another
// scheme, a local path, an empty text) comes from the network and is not opened. Nothing is
// reported when the desktop cannot open it.
void OpenURL(const std::string& URL);
