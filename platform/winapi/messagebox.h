#pragma once
// The plain message box: a system-styled modal box with a text, a caption, buttons and an icon.
#include <functional>
#include <string>

namespace winapi {

// Button sets and icons, combined with |.
enum : unsigned {
  MB_OK = 0x0,
  MB_OKCANCEL = 0x1,
  MB_ABORTRETRYIGNORE = 0x2,
  MB_YESNOCANCEL = 0x3,
  MB_YESNO = 0x4,
  MB_RETRYCANCEL = 0x5,
  MB_ICONSTOP = 0x10,
  MB_ICONERROR = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONWARNING = 0x30,
  MB_ICONINFORMATION = 0x40,
};

// Answers: the button pressed.
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// Shows the box and waits for the user; returns the button pressed (closing the box counts as
// Cancel where the set has one, else as its only or first button). Texts are UTF-8.
int MessageBox(const std::string& text, const std::string& caption, unsigned type = MB_OK);

// Replaces every box by a call of HOOK (which returns the answer) while it is set; an empty
// function restores the real boxes. For tests and headless runs.
using TMessageBoxHook =
    std::function<int(const std::string& text, const std::string& caption, unsigned type)>;
void SetMessageBoxHook(TMessageBoxHook hook);

}  // namespace winapi
