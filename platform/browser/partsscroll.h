#pragma once
// Where the view goes on a page in parts that is not all laid out, as it would on the same page
// laid out as one table: a scroll step near the end of what is laid out has the page laid out only
// as far as it needs; End, or the thumb taken to the bottom, goes to the page's end once the turns
// have laid it out, and the steps taken meanwhile (keys, the wheel over the page or its scroll
// bar, a change of the view's height) count from there; going to a place lays the page out down
// to it only; a resize keeps the scroll value, and lays the page out anew only down to what the
// view shows. The scroll range is held to what is laid out.
#include <functional>

class QResizeEvent;
class QTextEdit;

namespace browser {

class TPageMapping;
class TPartsInView;

class TPartsScroll {
 public:
  TPartsScroll(QTextEdit& view, TPageMapping& mapping, TPartsInView& flow);

  // A scroll bar action: one near the end of what is laid out lays out more first; one to the end
  // goes there once the rest has followed, and steps meanwhile count from there.
  void FollowScrollAction(int action);
  // A wheel turned (over the page or its scroll bar) while an end is asked for: Base, the wheel's
  // own handling, counts from the end. False when no end is asked for (then the wheel is handled as
  // usual).
  bool WheelFromTheEnd(const std::function<void()>& base);
  // Goes to the page's end (and the steps taken since) once its parts are laid out, when that was
  // asked for and not given up for another place since.
  void FollowEnd();
  // Holds the vertical scroll bar's range to what is laid out, and the horizontal one's to the
  // width the page has at the view's width, while the page is not laid out.
  void HoldRange();
  // Lays the page out down to the page position and a view's height below it, the rest of the
  // page parsed first when the place lies in it; gives the document position to scroll to. Drops
  // an end asked for.
  int LayOutToPlace(int pagePosition);
  // The view's resize, with Base the view's own handling.
  void Resize(QResizeEvent* event, const std::function<void(QResizeEvent*)>& base);

 private:
  // A step of Step pixels taken while an end is asked for.
  void StepFromTheEnd(int step);

  QTextEdit& view_;
  TPageMapping& mapping_;
  TPartsInView& flow_;
  bool keepingRange_ = false;
  bool endWanted_ = false;  // the view goes to the page's end once it is laid out...
  int endStep_ = 0;         // ...and this far from it (the steps taken meanwhile; never below)
};

}  // namespace browser
