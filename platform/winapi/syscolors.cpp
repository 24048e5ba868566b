/*
 * Answers Windows colour indexes from the Qt palette through a fixed table of groups and roles.
 * The palette is read again at each call and nothing is cached, so a changed palette shows in the
 * next answer.
 */
#include "platform/winapi/syscolors.h"

#include <QGuiApplication>
#include <QPalette>

namespace winapi {

namespace {

// Rows are found by comparing index, not by position, so their order is free and an unused number
// such as 25 simply has no row. The group lets greyed text share a role with normal text.
struct RoleOf {
  int index;
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};

// Which palette entry stands for which system colour.
constexpr RoleOf kRoles[] = {
    {COLOR_SCROLLBAR, QPalette::Active, QPalette::Button},
    {COLOR_BACKGROUND, QPalette::Active, QPalette::Dark},
    {COLOR_ACTIVECAPTION, QPalette::Active, QPalette::Highlight},
    {COLOR_INACTIVECAPTION, QPalette::Active, QPalette::Mid},
    {COLOR_MENU, QPalette::Active, QPalette::Window},
    {COLOR_WINDOW, QPalette::Active, QPalette::Base},
    {COLOR_WINDOWFRAME, QPalette::Active, QPalette::Shadow},
    {COLOR_MENUTEXT, QPalette::Active, QPalette::WindowText},
    {COLOR_WINDOWTEXT, QPalette::Active, QPalette::Text},
    {COLOR_CAPTIONTEXT, QPalette::Active, QPalette::HighlightedText},
    {COLOR_ACTIVEBORDER, QPalette::Active, QPalette::Button},
    {COLOR_INACTIVEBORDER, QPalette::Active, QPalette::Button},
    {COLOR_APPWORKSPACE, QPalette::Active, QPalette::Dark},
    {COLOR_HIGHLIGHT, QPalette::Active, QPalette::Highlight},
    {COLOR_HIGHLIGHTTEXT, QPalette::Active, QPalette::HighlightedText},
    {COLOR_BTNFACE, QPalette::Active, QPalette::Button},
    {COLOR_BTNSHADOW, QPalette::Active, QPalette::Dark},
    {COLOR_GRAYTEXT, QPalette::Disabled, QPalette::Text},
    {COLOR_BTNTEXT, QPalette::Active, QPalette::ButtonText},
    {COLOR_INACTIVECAPTIONTEXT, QPalette::Disabled, QPalette::WindowText},
    {COLOR_BTNHIGHLIGHT, QPalette::Active, QPalette::Light},
    {COLOR_3DDKSHADOW, QPalette::Active, QPalette::Shadow},
    {COLOR_3DLIGHT, QPalette::Active, QPalette::Midlight},
    {COLOR_INFOTEXT, QPalette::Active, QPalette::ToolTipText},
    {COLOR_INFOBK, QPalette::Active, QPalette::ToolTipBase},
    {COLOR_HOTLIGHT, QPalette::Active, QPalette::Link},
    {COLOR_GRADIENTACTIVECAPTION, QPalette::Active, QPalette::Highlight},
    {COLOR_GRADIENTINACTIVECAPTION, QPalette::Active, QPalette::Mid},
    {COLOR_MENUHILIGHT, QPalette::Active, QPalette::Highlight},
    {COLOR_MENUBAR, QPalette::Active, QPalette::Window},
};

}  // namespace

uint32_t GetSysColor(int index) {
  for (const auto& r : kRoles) {
    if (r.index != index) continue;
    // Before the application object exists qGuiApp is null, and a default-constructed palette is
    // used instead.
    const QPalette palette = qGuiApp ? QGuiApplication::palette() : QPalette();
    const QColor c = palette.color(r.group, r.role);
    // Red goes in the low byte: red 0x12, green 0x34 and blue 0x56 give 0x563412. Alpha is
    // dropped.
    return static_cast<uint32_t>(c.red()) | static_cast<uint32_t>(c.green()) << 8 |
           static_cast<uint32_t>(c.blue()) << 16;
  }
  // This is also the value of black, so a caller cannot tell an unknown index from a black colour.
  return 0;
}

}  // namespace winapi
