#pragma once
// The look of a window's drop-down menus: by default black items with white text, a grey
// selection bar, silver separators and silver text for disabled items, and a 4-pixel stripe of
// the menu's own background at the left edge. Created with a window as its owner, the style
// takes over the drawing of every item below the menu bars that the window holds at that moment
// (menus and items added later keep the platform's drawing, and so do the menu bars' own
// entries):
//
//   menuBar = new QMenuBar(this);            // the menus first
//   ...
//   MavMainMenuStyle1 = new TMavMainMenuStyle(this);
//   MavMainMenuStyle1->SetBarColor(gui::clNavy);   // shows the next time an item is drawn
#include <QObject>
#include <QPointer>
#include <QSet>

#include "platform/gui/color.h"

class QAction;
class QMenu;
class QMenuBar;
class QPainter;
class QRect;
class QProxyStyle;

// The states a menu item is drawn in.
enum TOwnerDrawState : unsigned { odSelected = 1, odDisabled = 2 };

class TMavMainMenuStyle : public QObject {
 public:
  // Hooks the menu bars among Owner's children; without an owner nothing is hooked.
  explicit TMavMainMenuStyle(QObject* Owner);
  ~TMavMainMenuStyle() override;

  gui::TColor BackColor() const { return backColor_; }
  void SetBackColor(gui::TColor value) { backColor_ = value; }
  gui::TColor FontColor() const { return fontColor_; }
  void SetFontColor(gui::TColor value) { fontColor_ = value; }
  gui::TColor BarFontColor() const { return barFontColor_; }
  void SetBarFontColor(gui::TColor value) { barFontColor_ = value; }
  gui::TColor DisabledFontColor() const { return disabledFontColor_; }
  void SetDisabledFontColor(gui::TColor value) { disabledFontColor_ = value; }
  gui::TColor SeperatorColor() const { return seperatorColor_; }
  void SetSeperatorColor(gui::TColor value) { seperatorColor_ = value; }
  gui::TColor BarColor() const { return barColor_; }
  void SetBarColor(gui::TColor value) { barColor_ = value; }
  bool ThickSeperator() const { return thickSeperator_; }
  void SetThickSeperator(bool value) { thickSeperator_ = value; }
  bool ShowSelectBar() const { return showSelectBar_; }
  void SetShowSelectBar(bool value) { showSelectBar_ = value; }
  bool LeftStripe() const { return leftStripe_; }
  void SetLeftStripe(bool value) { leftStripe_ = value; }

  // Takes over the items below the menu bar's entries, at any depth.
  void HookMenu(QMenuBar* Menu);
  // Takes over every item of Menu and, below them, of their sub-menus.
  void HookMenuItems(QMenu* Menu);

  // Draws one item (Sender) into ARect on Canvas, whose font is the menu's. A separator is
  // drawn as a disabled item captioned "-".
  void DrawMenuItem(QAction* Sender, QPainter& Canvas, const QRect& ARect, unsigned State) const;

  bool IsHooked(const QAction* item) const { return hooked_.contains(item); }

 private:
  class ItemStyle;

  gui::TColor backColor_ = gui::clBlack;
  gui::TColor fontColor_ = gui::clWhite;
  gui::TColor barFontColor_ = gui::clWhite;
  gui::TColor disabledFontColor_ = gui::clSilver;
  gui::TColor seperatorColor_ = gui::clSilver;
  gui::TColor barColor_ = gui::clGray;
  bool thickSeperator_ = false;
  bool showSelectBar_ = true;
  bool leftStripe_ = true;

  QSet<const QAction*> hooked_;
  QList<QPointer<QMenu>> menus_;
  ItemStyle* itemStyle_;
};
