#include "platform/browser/pageinparts.h"

#include <QPaintEvent>
#include <QRegion>
#include <QScrollBar>
#include <QTextEdit>

#include "platform/browser/partselection.h"
#include "platform/browser/partsinview.h"
#include "platform/browser/partsscroll.h"
#include "platform/browser/viewcursor.h"
#include "platform/browser/viewscroll.h"

namespace browser {

TPageInParts::TPageInParts(QTextEdit& view, const QString& html, TResourceLoader loader)
    : view_(view), viewCursor_(std::make_unique<TViewCursor>(view)) {
  mapping_ = std::make_unique<TPageMapping>(*view.document(), html, std::move(loader), [this] { return flow_->Parts(); });
  flow_ = std::make_unique<TPartsInView>(view, *mapping_, *viewCursor_);
  scroll_ = std::make_unique<TPartsScroll>(view, *mapping_, *flow_);
  flow_->OnLaidOutMore = [this] { scroll_->FollowEnd(); };
  selection_ = std::make_unique<TPartSelection>(view, *mapping_, *viewCursor_);
  flow_->KeepSelectionThrough = [this](const std::function<void()>& parse) {
    {
      const TViewCursor::TQuiet quiet(*viewCursor_);
      parse();
    }
    selection_->PlaceAgain();
  };
}

TPageInParts::~TPageInParts() = default;

bool TPageInParts::Show() { return flow_->Show(); }

bool TPageInParts::Held() const { return flow_->Held(); }

bool TPageInParts::LaidOut() const { return flow_->LaidOut(); }

void TPageInParts::ParseRest() { flow_->ParseRest(); }

QMimeData* TPageInParts::CopyOfSelection() { return selection_->Copy(); }

void TPageInParts::SelectAll() {
  selection_->SelectAll();
  // As the view's own select-all: the selection offered to the window system's selection.
  selection_->OfferSelection();
}

void TPageInParts::Paint(QPaintEvent* event, const std::function<void(QPaintEvent*)>& base) {
  // Qt's layout leaves a selection off the empty line that follows a table only when it has
  // drawn the table: a paint that begins on the line between two parts would draw it there. The
  // paint begins a little higher, in the part above (what it draws there is clipped away).
  const int reach = flow_->SeamReach();
  QRegion higher;
  for (const QRect& rect : event->region()) higher += rect.adjusted(0, -reach, 0, 0);
  if (selection_->PaintedHere()) {
    selection_->Paint(higher);
  } else {
    QPaintEvent paint(higher);
    base(&paint);
  }
  flow_->Painted();
}

void TPageInParts::Released(const QPoint& shown) {
  QScrollBar* across = view_.horizontalScrollBar();
  QScrollBar* down = view_.verticalScrollBar();
  if (!selection_->PaintedHere() || (across->value() == shown.x() && down->value() == shown.y())) return;
  across->setValue(shown.x());
  down->setValue(shown.y());
  selection_->EnsureVisible();
}

}  // namespace browser
