/*
 * Lays out child widgets by alignment and anchors, keeping all settings as dynamic properties on
 * the widgets themselves. The setters store a property and install one shared event filter, which
 * calls Realign on resizes and on showing or hiding. Realign places the children through Place,
 * which in turn realigns each child whose size changed, so a change travels down the widget tree.
 */
#include "platform/gui/align.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QVariant>

namespace gui {

namespace {

constexpr char kAlign[] = "gui_align";
constexpr char kAnchors[] = "gui_anchors";
constexpr char kOrigin[] = "gui_anchorRect";
constexpr char kParentSize[] = "gui_anchorParent";
constexpr char kWatched[] = "gui_alignWatched";
constexpr char kBusy[] = "gui_aligning";
constexpr char kMinConstraints[] = "gui_minConstraints";

// Realigns a watched parent whenever its size changes by other means than Realign itself, and
// the parent of a watched aligned control when the control is shown or hidden.
class TResizeWatcher : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Resize) {
      Realign(widget);
    } else if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) &&
               Align(widget) != alNone) {
      Realign(widget->parentWidget());
    }
    // The event is only observed; returning true would keep it from the widget.
    return false;
  }
};

void Watch(QWidget* widget) {
  if (!widget || widget->property(kWatched).toBool()) return;
  // The application object owns the filter and deletes it; the QPointer then turns null instead of
  // dangling.
  static QPointer<TResizeWatcher> watcher;
  if (!watcher) watcher = new TResizeWatcher(QCoreApplication::instance());
  widget->installEventFilter(watcher);
  widget->setProperty(kWatched, true);
}

// Remembers the control's bounds and its parent's size, from which anchors keep distances.
void Capture(QWidget* control) {
  // Without a parent there is no size to measure growth from, so no origin is stored by this call.
  if (!control->parentWidget()) return;
  control->setProperty(kOrigin, control->geometry());
  control->setProperty(kParentSize, control->parentWidget()->size());
}

void Place(QWidget* control, const QRect& rect) {
  if (control->geometry() == rect) return;
  const bool resized = control->size() != rect.size();
  control->setGeometry(rect);
  // Called directly because Qt holds back the resize event of a hidden widget. A mere move leaves
  // the children's layout valid.
  if (resized) Realign(control);
}

// One axis of an anchored control: start and length from the origin and the parent's growth.
void Anchor(bool near, bool far, int origin, int length, int growth, int& start, int& newLength) {
  // With origin 10, length 100 and growth 40: both sides give start 10 and length 140, far alone
  // start 50, neither start 30, near alone no change.
  newLength = length;
  start = origin;
  if (near && far)
    newLength = std::max(0, length + growth);
  else if (far)
    start = origin + growth;
  else if (!near)
    start = origin + growth / 2;
}

}  // namespace

void SetBounds(QWidget* control, int left, int top, int width, int height) {
  control->setGeometry(left, top, width, height);
  // Must follow setGeometry, since it records the bounds the control has now.
  Capture(control);
  Realign(control);
  if (control->parentWidget() && Align(control) != alNone) Realign(control->parentWidget());
}

void SetAlign(QWidget* control, TAlign align) {
  control->setProperty(kAlign, static_cast<int>(align));
  // The control is watched for being shown or hidden, the parent for its resizes.
  Watch(control);
  Watch(control->parentWidget());
  if (control->parentWidget()) Realign(control->parentWidget());
}

TAlign Align(const QWidget* control) {
  // An unset property reads as 0, which is alNone.
  return static_cast<TAlign>(control->property(kAlign).toInt());
}

void SetMinConstraints(QWidget* control, int minWidth, int minHeight) {
  // Only stored here; Realign does not consult it.
  control->setProperty(kMinConstraints, QSize(std::max(0, minWidth), std::max(0, minHeight)));
}

QSize MinConstraints(const QWidget* control) {
  const QVariant v = control->property(kMinConstraints);
  return v.isValid() ? v.toSize() : QSize(0, 0);
}

void SetAnchors(QWidget* control, TAnchors anchors) {
  control->setProperty(kAnchors, anchors);
  Capture(control);
  Watch(control->parentWidget());
}

TAnchors Anchors(const QWidget* control) {
  const QVariant v = control->property(kAnchors);
  return v.isValid() ? v.toUInt() : (akLeft | akTop);
}

void Realign(QWidget* parent) {
  // Placing children can lead back here for the same parent; the flag ends such a nested call at
  // once.
  if (!parent || parent->property(kBusy).toBool()) return;
  parent->setProperty(kBusy, true);
  QList<QWidget*> children;
  for (QObject* o : parent->children())
    if (o->isWidgetType() && !static_cast<QWidget*>(o)->isWindow())
      children.append(static_cast<QWidget*>(o));

  QRect area = parent->contentsRect();
  for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
    for (QWidget* c : children) {
      // Asks whether the child would show if the parent did, so a layout made before the parent is
      // shown counts it.
      if (Align(c) != align || !c->isVisibleTo(parent)) continue;
      switch (align) {
        case alTop:
          Place(c, QRect(area.left(), area.top(), area.width(), c->height()));
          // The height is read again after Place, so the strip removed matches the size the child
          // really took.
          area.setTop(area.top() + c->height());
          break;
        case alBottom:
          // QRect's bottom is the last row inside: for rows 0 to 99 and height 20, the top is 99 +
          // 1 - 20 = 80 and the area then ends at 79.
          Place(c, QRect(area.left(), area.bottom() + 1 - c->height(), area.width(), c->height()));
          area.setBottom(area.bottom() - c->height());
          break;
        case alLeft:
          Place(c, QRect(area.left(), area.top(), c->width(), area.height()));
          area.setLeft(area.left() + c->width());
          break;
        case alRight:
          Place(c, QRect(area.right() + 1 - c->width(), area.top(), c->width(), area.height()));
          area.setRight(area.right() - c->width());
          break;
        default:
          // Strips larger than the parent leave a negative area, cut to 0 here. The area is not
          // reduced, so several client children share one rectangle.
          Place(c, QRect(area.left(), area.top(), std::max(0, area.width()), std::max(0, area.height())));
          break;
      }
    }
  }

  for (QWidget* c : children) {
    const TAnchors a = Anchors(c);
    // Children with the default anchors need no move, and those without a captured origin have
    // nothing to measure from. Hidden ones are still placed.
    if (Align(c) != alNone || a == (akLeft | akTop) || !c->property(kOrigin).isValid()) continue;
    const QRect origin = c->property(kOrigin).toRect();
    const QSize was = c->property(kParentSize).toSize();
    int x, w, y, h;
    // Growth is counted from the captured size, not the previous layout, so rounding and clamping
    // do not add up over many resizes.
    Anchor(a & akLeft, a & akRight, origin.x(), origin.width(), parent->width() - was.width(), x, w);
    Anchor(a & akTop, a & akBottom, origin.y(), origin.height(), parent->height() - was.height(), y, h);
    Place(c, QRect(x, y, w, h));
  }
  parent->setProperty(kBusy, false);
}

}  // namespace gui
