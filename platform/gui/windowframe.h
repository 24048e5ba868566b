#pragma once
// What the window system is asked for a form's frame, and where a centred form goes.
//
// The frame follows the form's border style and border icons: dialogs and tool windows offer at
// most a close box and never minimise or maximise; only the sizeable styles can be resized. The
// place of a centred form is worked out from the frame the window system reports, so that every
// showing puts the whole window, frame included, at the same spot.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

#include "platform/gui/form.h"

namespace gui {

bool IsSizeable(TBorderStyle style);

// The Qt window flags of a form with STYLE and ICONS (biSystemMenu, biMinimize, biMaximize).
Qt::WindowFlags FormWindowFlags(TBorderStyle style, unsigned icons, bool stayOnTop);

// The top-left corner of the client area of size CLIENT whose frame (FRAME around it) lies in
// the middle of AREA.
QPoint CentredClientPlace(const QRect& area, const QSize& client, const QMargins& frame);

}  // namespace gui
