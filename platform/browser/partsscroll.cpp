#include "platform/browser/partsscroll.h"

#include <QAbstractTextDocumentLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QtMath>
#include <algorithm>
#include <limits>
#include <optional>

#include "platform/browser/pagemapping.h"
#include "platform/browser/partedlayout.h"
#include "platform/browser/partsinview.h"
#include "platform/browser/viewscroll.h"

namespace browser {

namespace {

// How far a scroll bar action moves the bar: its steps, or where it was moved to (held to its range).
int ActionStep(const QScrollBar& bar, int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
      return bar.singleStep();
    case QAbstractSlider::SliderSingleStepSub:
      return -bar.singleStep();
    case QAbstractSlider::SliderPageStepAdd:
      return bar.pageStep();
    case QAbstractSlider::SliderPageStepSub:
      return -bar.pageStep();
    default:
      return bar.sliderPosition() - bar.value();
  }
}

}  // namespace

TPartsScroll::TPartsScroll(QTextEdit& view, TPageMapping& mapping, TPartsInView& flow)
    : view_(view), mapping_(mapping), flow_(flow) {}

void TPartsScroll::FollowScrollAction(int action) {
  QScrollBar* bar = view_.verticalScrollBar();
  if (endWanted_) {
    // The view stays where it is until the end is laid out; a step counts from the end.
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd:
      case QAbstractSlider::SliderSingleStepSub:
      case QAbstractSlider::SliderPageStepAdd:
      case QAbstractSlider::SliderPageStepSub: {
        const int step = ActionStep(*bar, action);
        bar->setSliderPosition(bar->value());
        StepFromTheEnd(step);
        return;
      }
      case QAbstractSlider::SliderToMaximum:
        bar->setSliderPosition(bar->value());
        endStep_ = 0;
        return;
      default:
        break;
    }
    endWanted_ = false;
  }
  if (flow_.LaidOut()) return;
  const int wanted = bar->sliderPosition();
  if (action == QAbstractSlider::SliderToMaximum || (bar->isSliderDown() && wanted >= bar->maximum())) {
    // To the page's end, not to the end of what is laid out: the view goes there once the rest
    // has followed in its turns, unless it is moved elsewhere meanwhile (a thumb held at the
    // bottom stays where it is held).
    endWanted_ = true;
    endStep_ = 0;
    if (!bar->isSliderDown()) bar->setSliderPosition(bar->value());
    flow_.QueueRest();
    return;
  }
  if (action == QAbstractSlider::SliderToMinimum || wanted + view_.viewport()->height() < bar->maximum()) return;
  // Near the end of what is laid out: a little more, so that a step goes as far as it would.
  const int from = bar->value();
  const int step = ActionStep(*bar, action);
  flow_.LayOutDownTo(from + step + 2 * view_.viewport()->height());
  if (!flow_.InParts()) return;
  SyncScrollBars(view_);
  bar->setSliderPosition(std::min(from + step, bar->maximum()));
}

bool TPartsScroll::WheelFromTheEnd(const std::function<void()>& base) {
  if (!endWanted_) return false;
  // The wheel's step, as the scroll bar works it out, where no end of its range holds it back.
  QScrollBar* bar = view_.verticalScrollBar();
  const int minimum = bar->minimum(), maximum = bar->maximum(), value = bar->value();
  constexpr int kFar = 1 << 28;
  int step = 0;
  {
    const QSignalBlocker quiet(bar);
    bar->setRange(-kFar, kFar);
    bar->setValue(0);
    base();
    step = bar->value();
    bar->setRange(minimum, maximum);
    bar->setValue(value);
  }
  if (step != 0) StepFromTheEnd(step);
  return true;
}

void TPartsScroll::StepFromTheEnd(int step) {
  // From the end, the steps down stop at it; those up stop at the top only when they reach it,
  // which is known for sure only while they stay within what is laid out.
  const int laidOut = view_.verticalScrollBar()->maximum();
  if (-(endStep_ + step) <= laidOut) {
    endStep_ = std::min(0, endStep_ + step);
    return;
  }
  // Perhaps at the top: where is found with the page laid out.
  endWanted_ = false;
  flow_.LayOutToEnd();
  QScrollBar* bar = view_.verticalScrollBar();
  bar->setValue(std::clamp(bar->maximum() + endStep_ + step, 0, bar->maximum()));
}

void TPartsScroll::FollowEnd() {
  // Once the parts are laid out, what follows them is short.
  if (!endWanted_ || !flow_.PartsLaidOut()) return;
  endWanted_ = false;
  flow_.LayOutToEnd();
  QScrollBar* bar = view_.verticalScrollBar();
  bar->setValue(bar->maximum() + endStep_);
}

void TPartsScroll::HoldRange() {
  const TPartedLayout* parted = flow_.Parts().parted;
  if (!parted || keepingRange_) return;
  QTextDocument& page = *view_.document();
  const bool laidOut = flow_.LaidOut();
  // The view's own range is an estimate of the page's height from what is laid out so far (until
  // the layout has finished, also once the page is laid out).
  const int height = laidOut ? page.documentLayout()->documentSize().toSize().height() : static_cast<int>(parted->LaidOutBottom());
  // Its width counts the parts not yet laid out anew as wide as they were: the page is as wide as
  // its tables laid out (the parts of a table are as wide as its first), or the view.
  int width = std::numeric_limits<int>::max();
  if (const std::optional<qreal> right = laidOut ? std::nullopt : parted->LaidOutRight())
    width = qCeil(std::max(page.pageSize().width(), *right + page.documentMargin()));
  keepingRange_ = true;
  for (auto [bar, limit] : {std::pair{view_.verticalScrollBar(), height - view_.viewport()->height()},
                            std::pair{view_.horizontalScrollBar(), width - std::min(width, view_.viewport()->width())}})
    if (bar->maximum() > std::max(0, limit)) bar->setMaximum(std::max(0, limit));
  keepingRange_ = false;
}

int TPartsScroll::LayOutToPlace(int pagePosition) {
  endWanted_ = false;
  QTextDocument& page = *view_.document();
  // The page parsed down to the place first.
  if (flow_.Parts().restLeft && mapping_.PagePosition(page.characterCount() - 1) <= pagePosition) flow_.ParseRest();
  if (!flow_.Held()) return pagePosition;
  // The page laid out down to the place and a view's height below it, so that the place can come
  // to the top as it would on the whole page.
  const int position = mapping_.DocumentPositionWithin(pagePosition);
  const QRectF block = page.documentLayout()->blockBoundingRect(page.findBlock(position));
  flow_.LayOutDownTo(static_cast<int>(block.bottom()) + view_.viewport()->height());
  if (flow_.Mismatched()) {
    flow_.ParseAsOneTable();
    return pagePosition;
  }
  // The whole page laid out, so that the scroll bar's range is final.
  if (flow_.LaidOut()) page.documentLayout()->documentSize();
  return mapping_.DocumentPositionWithin(pagePosition);
}

void TPartsScroll::Resize(QResizeEvent* event, const std::function<void(QResizeEvent*)>& base) {
  if (event->size().width() == event->oldSize().width()) {
    // The end asked for is the end at the height the view had: as far from the new end as the
    // height changed (never past it).
    if (endWanted_) endStep_ = std::min(0, endStep_ + event->size().height() - event->oldSize().height());
    base(event);
    return;
  }
  QScrollBar* bar = view_.verticalScrollBar();
  int value = bar->value();
  if (endWanted_) {
    // The end asked for is the end at the width the view had.
    endWanted_ = false;
    flow_.LayOutToEnd();
    if (!flow_.Held()) {
      base(event);
      return;
    }
    const int height = view_.document()->documentLayout()->documentSize().toSize().height();
    const int end = std::max(0, height - event->oldSize().height());
    value = std::clamp(end + endStep_, 0, end);
  }
  // As the one table: the same scroll value, the selection kept. The view lays its page out down
  // to what it shows; only its top first, as the first part decides the columns of the parts
  // after it, and once they are right, down to the place.
  const int left = view_.horizontalScrollBar()->value();
  bar->setValue(0);
  flow_.Relayout([&] { base(event); });
  flow_.LayOutDownTo(value + view_.viewport()->height());
  if (flow_.PartsLaidOut()) {
    // The one table's range is first set for the height the view has at the new width, before
    // a scroll bar that the width brings or takes away changes it; its value is held to it.
    const int height = view_.document()->documentLayout()->documentSize().toSize().height();
    value = std::min(value, std::max(0, height - event->size().height()));
  }
  SyncScrollBars(view_);
  bar->setValue(value);
  view_.horizontalScrollBar()->setValue(left);
}

}  // namespace browser
