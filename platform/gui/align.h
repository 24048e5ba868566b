#pragma once
// Placement of controls as the stored layouts give it: fixed pixel bounds, alignment to an edge
// of the parent or to its whole client area, and anchors.
//
// Alignment: whenever the parent's size changes, the children aligned top, then bottom, then
// left, then right, then client take their strips of the parent's contents rectangle (its
// client area less its contents margins), each group in creation order; hidden children take
// no room. A top or bottom child keeps its height, a left or right child its width.
// Anchors (for children not aligned): left and top are the default; a child anchored right
// keeps its distance to the parent's right edge (anchored left too, it stretches), likewise
// bottom; a child anchored neither way on an axis keeps its centre's relative place. The
// distances are those at the last SetBounds or SetAnchors: place controls with SetBounds, not
// with Qt's setGeometry, once the parent has its stored size.
// Constraints: the least size of a control is what a splitter leaves it, not a size it keeps
// when its parent shrinks: the strips never reach past the parent, so that a narrow window
// still shows every control whole. Qt's minimum size would push a control past the parent's
// edge: give an aligned control its least size with SetMinConstraints instead.
#include <QWidget>

namespace gui {

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

enum : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = unsigned;

// Places CONTROL at the pixel bounds (in its parent's coordinates) and lays the parent out anew.
void SetBounds(QWidget* control, int left, int top, int width, int height);

void SetAlign(QWidget* control, TAlign align);
TAlign Align(const QWidget* control);

// The least width and height a splitter leaves CONTROL (0: none).
void SetMinConstraints(QWidget* control, int minWidth, int minHeight);
QSize MinConstraints(const QWidget* control);

void SetAnchors(QWidget* control, TAnchors anchors);
TAnchors Anchors(const QWidget* control);

// Lays out PARENT's aligned and anchored children for its current size (and theirs in turn).
// Called by itself on each resize of a parent that has such children.
void Realign(QWidget* parent);

}  // namespace gui
