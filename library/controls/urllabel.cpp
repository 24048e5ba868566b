/*
 * Mouse events drive two effects here: hovering swaps the label's font and colour, and a left
 * click opens the address through the shell. A press only sets pressed_; the release decides
 * whether it was a click and calls OnClick, which the constructor points at URLClick and so at
 * ShellOpen.
 */
#include "library/controls/urllabel.h"

#include <QMouseEvent>
#include <cstdlib>

#include "platform/winapi/shellopen.h"

std::string URLTypePrefix(TURLType URLType) {
  switch (URLType) {
    case utHTTP: return "http://";
    case utFTP: return "ftp://";
    case utFILE: return "file:///";
    case utUNC: return "\\\\";
    default: return "";
  }
}

std::string SiteAddress() {
  // A variable that is set but empty counts as unset, so the built-in address is used.
  if (const char* value = std::getenv("BREVANOR_SITE_ADDRESS"); value != nullptr && *value != 0)
    return value;
  return BREVANOR_DEFAULT_SITE_ADDRESS;
}

TMavURLLabel::TMavURLLabel(QWidget* Owner) : gui::TLabel(Owner) {
  OnClick = [this](QObject* Sender) { URLClick(Sender); };
  FURL = SiteAddress();
  SetCaption(FURL);
  NormalFont = LabelFont();
  FHighlightFont = LabelFont();
  FHighlightFont.Font.setUnderline(true);
  FHighlightFont.Color = gui::clBlue;
}

void TMavURLLabel::SetURL(const std::string& Value) {
  FURL = Value;
  update();
}

TLabelFont TMavURLLabel::LabelFont() const {
  return {font(), gui::FromQColor(palette().color(QPalette::WindowText))};
}

void TMavURLLabel::SetLabelFont(const TLabelFont& Value) {
  SetFontColor(Value.Color);
  SetFont(Value.Font);
}

void TMavURLLabel::URLClick(QObject*) { ShellOpen(); }

void TMavURLLabel::ShellOpen() {
  if (FURLType == utNONE) return;
  winapi::ShellOpen(URLPrefix() + FURL);  // a shell that cannot open it leaves the click idle
}

void TMavURLLabel::ShellOpenURL(TURLType URLType, const std::string& URL) {
  if (URLType == utNONE) return;
  winapi::ShellOpen(URLTypePrefix(URLType) + URL);
}

void TMavURLLabel::CMMouseEnter() {
  // The current look must be saved before the highlight replaces it, or leaving would restore the
  // highlight. Saving on each entry keeps font changes made while the mouse was outside.
  NormalFont = LabelFont();
  SetLabelFont(FHighlightFont);
}

void TMavURLLabel::CMMouseLeave() { SetLabelFont(NormalFont); }

void TMavURLLabel::enterEvent(QEnterEvent* event) {
  gui::TLabel::enterEvent(event);
  CMMouseEnter();
}

void TMavURLLabel::leaveEvent(QEvent* event) {
  gui::TLabel::leaveEvent(event);
  CMMouseLeave();
}

void TMavURLLabel::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  gui::TLabel::mousePressEvent(event);
}

void TMavURLLabel::mouseReleaseEvent(QMouseEvent* event) {
  gui::TLabel::mouseReleaseEvent(event);
  // Press and release must both be the left button and the release must fall inside the label, so
  // dragging off cancels the click.
  const bool click = pressed_ && event->button() == Qt::LeftButton &&
                     rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click && OnClick) OnClick(this);
}
