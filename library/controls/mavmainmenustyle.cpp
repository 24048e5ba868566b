/*
 * Draws the items of drop-down menus through a proxy style set on those menus. Construction walks
 * from the owner's menu bars down through the sub-menus, recording the items and giving the menus
 * one shared style. When a menu paints, the style looks up the recorded item for the rectangle,
 * turns the style flags into state bits and calls DrawMenuItem; without a match the base style
 * draws. The destructor takes the style off the menus again.
 */
#include "library/controls/mavmainmenustyle.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include "library/strings/stringroutines.h"

namespace {

constexpr int StripeWidth = 4;
constexpr int ImageIndent = 22;
constexpr int TextIndent = 4;

}  // namespace

// The style of the hooked menus: their hooked items go to DrawMenuItem, everything else (the
// menu's frame and background, items added later) to the platform's style.
class TMavMainMenuStyle::ItemStyle : public QProxyStyle {
 public:
  // Based on the application's own style, so the rest of the menu looks as elsewhere.
  explicit ItemStyle(const TMavMainMenuStyle* owner)
      : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), owner_(owner) {}

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* menu = qobject_cast<const QMenu*>(widget);
    if (element == CE_MenuItem && menu) {
      if (QAction* item = ItemAt(*menu, option->rect)) {
        unsigned state = 0;
        if (option->state & State_Selected) state |= odSelected;
        if (!(option->state & State_Enabled)) state |= odDisabled;
        // DrawMenuItem changes the clip and pen and ends with clipping off; the restore gives the
        // menu its own settings back.
        painter->save();
        owner_->DrawMenuItem(item, *painter, option->rect, state);
        painter->restore();
        return;
      }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }

 private:
  // The hooked item the menu draws into Rect.
  QAction* ItemAt(const QMenu& menu, const QRect& rect) const {
    // The style option names no QAction, so the item is found by comparing its geometry with the
    // rectangle being drawn.
    for (QAction* action : menu.actions()) {
      if (owner_->IsHooked(action) && menu.actionGeometry(action) == rect) return action;
    }
    return nullptr;
  }

  const TMavMainMenuStyle* owner_;
};

TMavMainMenuStyle::TMavMainMenuStyle(QObject* Owner) : QObject(Owner), itemStyle_(new ItemStyle(this)) {
  // As a child, the style is deleted by QObject's destructor, after the destructor body below has
  // detached it from the menus.
  itemStyle_->setParent(this);
  if (!Owner) return;
  for (QMenuBar* bar : Owner->findChildren<QMenuBar*>()) HookMenu(bar);
}

TMavMainMenuStyle::~TMavMainMenuStyle() {
  for (const QPointer<QMenu>& menu : menus_) {
    // The pointer is null for a menu that was deleted first, and a menu given another style since
    // then keeps it.
    if (menu && menu->style() == itemStyle_) menu->setStyle(nullptr);
  }
}

void TMavMainMenuStyle::HookMenu(QMenuBar* Menu) {
  for (QAction* entry : Menu->actions()) {
    if (entry->menu()) HookMenuItems(entry->menu());
  }
}

void TMavMainMenuStyle::HookMenuItems(QMenu* Menu) {
  for (QAction* item : Menu->actions()) {
    hooked_.insert(item);
    if (item->menu()) HookMenuItems(item->menu());
  }
  // Keeps a menu from being listed twice, so hooking it again just records the items added since.
  if (Menu->style() != itemStyle_) {
    Menu->setStyle(itemStyle_);
    menus_.append(Menu);
  }
  Menu->update();
}

void TMavMainMenuStyle::DrawMenuItem(QAction* Sender, QPainter& Canvas, const QRect& ARect,
                                     unsigned State) const {
  // Separators come as disabled items captioned "-", as the platform's menus report them.
  const bool separator = Sender->isSeparator();
  const std::string caption = separator ? "-" : Sender->text().toStdString();
  // Forces the separator into the disabled branch below, whatever state the menu passed.
  if (separator) State |= odDisabled;

  QRect R = ARect;
  // Only the left edge moves: 0..99 becomes 4..99, and the four columns left out are not painted
  // here.
  if (leftStripe_) R.setLeft(R.left() + StripeWidth);
  const QIcon image = Sender->icon();
  const int indent = image.isNull() ? 0 : ImageIndent;

  // Keeps a long text or a tall image from spilling over R.
  Canvas.setClipRect(R);
  const QString text = QString::fromStdString(RemoveAll(caption, "&"));
  const QFontMetrics metrics(Canvas.font());
  // Writes the text with its cell filled in Back, as the platform's text output does.
  auto write = [&](gui::TColor colour, gui::TColor back) {
    // With the stripe on and ARect starting at 0, R starts at 4, so the text begins at 8, or at 30
    // beside an image.
    const QPoint at(R.left() + TextIndent + indent, R.top() + 1);
    Canvas.fillRect(QRect(at, QSize(metrics.horizontalAdvance(text), metrics.height())),
                    gui::ToQColor(back));
    Canvas.setPen(gui::ToQColor(colour));
    // drawText takes the baseline, so the ascent is added to the cell's top.
    Canvas.drawText(at.x(), at.y() + metrics.ascent(), text);
  };
  auto fill = [&](gui::TColor colour) { Canvas.fillRect(R, gui::ToQColor(colour)); };

  // The looks are painted in layers, normal, selected, then disabled; a disabled item under the
  // selection therefore ends up without the bar or frame.
  fill(backColor_);
  write(fontColor_, backColor_);
  if (State & odSelected) {
    if (showSelectBar_) {
      fill(barColor_);
      write(barFontColor_, barColor_);
    } else {
      // A one-pixel frame inside R.
      const QColor frame = gui::ToQColor(seperatorColor_);
      Canvas.fillRect(QRect(R.left(), R.top(), R.width(), 1), frame);
      // QRect's bottom() and right() are the last row and column inside R, so the frame needs no
      // further -1.
      Canvas.fillRect(QRect(R.left(), R.bottom(), R.width(), 1), frame);
      Canvas.fillRect(QRect(R.left(), R.top(), 1, R.height()), frame);
      Canvas.fillRect(QRect(R.right(), R.top(), 1, R.height()), frame);
      write(fontColor_, backColor_);
    }
  }
  if ((State & odDisabled) && caption != "-") {
    fill(backColor_);
    write(disabledFontColor_, backColor_);
  }
  // The caption decides, so a disabled item whose own text is "-" is drawn as a line too.
  if ((State & odDisabled) && caption == "-") {
    if (thickSeperator_) {
      fill(seperatorColor_);
    } else {
      // For a row at 20 with height 9 the line is at 24, with four rows above and four below.
      const int middle = R.top() + R.height() / 2;
      Canvas.fillRect(QRect(R.left(), middle, R.width(), 1), gui::ToQColor(seperatorColor_));
    }
  }
  // Comes last, since the fills above would cover the image.
  if (indent > 0) {
    // The image on a white bitmap of the image's size, drawn opaque.
    const QList<QSize> sizes = image.availableSizes();
    // An icon that reports no sizes of its own is drawn at 16 by 16.
    const QSize size = sizes.isEmpty() ? QSize(16, 16) : sizes.first();
    QPixmap bitmap(size);
    bitmap.fill(Qt::white);
    {
      // The block ends this painter before the bitmap is drawn onto the menu.
      QPainter onBitmap(&bitmap);
      image.paint(&onBitmap, QRect(QPoint(0, 0), size));
    }
    Canvas.drawPixmap(R.left() + TextIndent, R.top() + 1, bitmap);
  }
  Canvas.setClipping(false);
}
