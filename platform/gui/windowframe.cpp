/*
 * Turns a form's border style and icons into Qt window flags, and works out where a centred form's
 * client area goes. The functions depend on their arguments alone and keep no state.
 */
#include "platform/gui/windowframe.h"

namespace gui {

bool IsSizeable(TBorderStyle style) { return style == bsSizeable || style == bsSizeToolWin; }

Qt::WindowFlags FormWindowFlags(TBorderStyle style, unsigned icons, bool stayOnTop) {
  Qt::WindowFlags flags;
  switch (style) {
    case bsNone:
      flags = Qt::Window | Qt::FramelessWindowHint;
      break;
    case bsDialog:
      // A dialog keeps its size and has no minimise or maximise box, whatever its icons say.
      flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
              Qt::MSWindowsFixedSizeDialogHint;
      break;
    case bsToolWindow:
    case bsSizeToolWin:
      // A tool window's title bar holds the close box at most.
      flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
      break;
    default:
      // CustomizeWindowHint turns off Qt's default title bar hints, so a button is asked for only
      // where its own flag is added below.
      flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
      if (icons & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
      if ((icons & biMaximize) && IsSizeable(style)) flags |= Qt::WindowMaximizeButtonHint;
      break;
  }
  if (style != bsNone && (icons & biSystemMenu))
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (stayOnTop) flags |= Qt::WindowStaysOnTopHint;
  return flags;
}

QPoint CentredClientPlace(const QRect& area, const QSize& client, const QMargins& frame) {
  const int outerWidth = client.width() + frame.left() + frame.right();
  const int outerHeight = client.height() + frame.top() + frame.bottom();
  // With an area 1000 wide at x 0, a client 400 wide and frame sides of 8, the outer width is 416,
  // the window starts at 292 and the client at 300.
  return {area.x() + (area.width() - outerWidth) / 2 + frame.left(),
          area.y() + (area.height() - outerHeight) / 2 + frame.top()};
}

}  // namespace gui
