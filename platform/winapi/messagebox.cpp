/*
 * Turns a Win32-style type value into a Qt message box, and the pressed Qt button back into a
 * Win32 answer. A hook, when set, is asked first and no Qt box is built. Otherwise one button
 * table serves both directions: it decides which buttons are shown and maps the pressed one to its
 * answer.
 */
#include "platform/winapi/messagebox.h"

#include <QMessageBox>

namespace winapi {

namespace {

// A function-local static is built at first use, so a hook can be set even while other static
// objects are still being constructed.
TMessageBoxHook& Hook() {
  static TMessageBoxHook hook;
  return hook;
}

struct ButtonOf {
  QMessageBox::StandardButton button;
  int answer;
};

// The order of each row matters, because MessageBox falls back on the first entry when the set has
// no Cancel. Type 0x24 gives 0x24 & 0xF = 4, so Yes and No with IDYES in front; IconOf takes the
// 0x20 and picks the question icon.
std::vector<ButtonOf> ButtonsOf(unsigned type) {
  switch (type & 0xF) {
    case MB_OKCANCEL:
      return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
      return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL:
      return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO:
      return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL:
      return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default:
      return {{QMessageBox::Ok, IDOK}};
  }
}

QMessageBox::Icon IconOf(unsigned type) {
  switch (type & 0xF0) {
    case MB_ICONSTOP: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

void SetMessageBoxHook(TMessageBoxHook hook) { Hook() = std::move(hook); }

int MessageBox(const std::string& text, const std::string& caption, unsigned type) {
  if (Hook()) return Hook()(text, caption, type);
  QMessageBox box(IconOf(type), QString::fromStdString(caption), QString::fromStdString(text));
  const auto buttons = ButtonsOf(type);
  QMessageBox::StandardButtons set;
  for (const auto& b : buttons) set |= b.button;
  box.setStandardButtons(set);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  const int pressed = box.exec();
  for (const auto& b : buttons)
    if (b.button == pressed) return b.answer;
  // Closed without a button: Cancel where the set has one, else its first button.
  for (const auto& b : buttons)
    if (b.answer == IDCANCEL) return IDCANCEL;
  return buttons.front().answer;
}

}  // namespace winapi
