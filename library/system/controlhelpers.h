#pragma once
// Helpers for windowed controls.
class QWidget;

// Gives CONTROL the input focus when it is showing and the form it is on is visible; a control
// without a parent, or whose outermost parent is no form, is left alone, and nothing it raises
// gets out.
void FocusIfVisible(QWidget* Control);

// Scrolls CONTROL's content to its top as if the user had moved its vertical scroll bar there;
// a control without a vertical scroll bar is left as it is.
void ScrollToTop(QWidget* Control);
