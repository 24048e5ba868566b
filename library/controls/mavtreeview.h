#pragma once
// The program's tree control: a tree of TTreeNode entries with hot tracking. The entry under the
// mouse (the hot entry) is drawn with its text underlined in HotTrackColor on the tree's
// background, the same whether it is selected or not. The selection is painted over the entry's
// text only, so the hot entry shows none of it.
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <exception>
#include <functional>
#include <vector>

#include "platform/gui/color.h"
#include "platform/gui/events.h"
#include "platform/rtl/exceptions.h"
#include "library/controls/treenode.h"

// Raised for a position outside the tree ("Invalid index").
class ETreeViewError : public rtl::Exception {
 public:
  using rtl::Exception::Exception;
  const char* ClassName() const override { return "ETreeViewError"; }
};

using TTVChangedEvent = std::function<void(QObject* Sender, TTreeNode* Node)>;

class TMavTreeView : public QTreeWidget {
 public:
  explicit TMavTreeView(QWidget* parent = nullptr);
  ~TMavTreeView() override;

  // Adds an entry as the last child of Parent, or as the last top-level entry when Parent is
  // nullptr.
  TTreeNode* AddChild(TTreeNode* Parent, const std::string& S);
  // Removes every entry; when one was selected, the change event follows with no entry.
  void Clear();
  // The number of entries, and the entry at an absolute (pre-order) position; a position
  // outside 0..Count-1 raises ETreeViewError "Invalid index".
  int Count() const;
  TTreeNode* Items(int AbsoluteIndex) const;
  // Top-level entries in order.
  int TopCount() const { return topLevelItemCount(); }
  TTreeNode* TopItem(int index) const { return static_cast<TTreeNode*>(topLevelItem(index)); }
  void FullExpand() { expandAll(); }

  // The selected entry, or nullptr. Selecting in code raises OnChange before SetSelected
  // returns, and an exception OnChange raises then reaches the caller.
  TTreeNode* Selected() const;
  void SetSelected(TTreeNode* Node);

  // Raised after every change of the selection, by the user or in code, with the newly
  // selected entry (nullptr when none is left).
  TTVChangedEvent OnChange;
  // A left click anywhere on the tree, after the click has selected its entry.
  gui::TNotifyEvent OnClick;

  // The tree's background (default: the window colour).
  gui::TColor Color() const { return color_; }
  void SetColor(gui::TColor value);
  gui::TColor HotTrackColor() const { return hotTrackColor_; }
  // On the Windows kinds that draw their trees themselves (osWin95, osNT4) this also makes the
  // tree white and takes its images away.
  void SetHotTrackColor(gui::TColor value);
  // Stored only; nothing draws with it.
  gui::TColor DisabledTextColor() const { return disabledTextColor_; }
  void SetDisabledTextColor(gui::TColor value) { disabledTextColor_ = value; }

  // The images the entries' image indexes refer to (an image list's pictures, all of one
  // size); empty for none.
  const std::vector<QPixmap>& Images() const { return images_; }
  void SetImages(std::vector<QPixmap> images);
  void SetIndent(int pixels) { setIndentation(pixels); }

  // The entry under the mouse, or nullptr.
  TTreeNode* HotNode() const;

  // The custom-draw handler of every entry. For the hot entry (State holds State_MouseOver) it
  // draws the entry itself and sets DefaultDraw to false; any other entry, and every entry on
  // osWin95 and osNT4, is left to the default drawing (DefaultDraw true).
  void CustomDrawItem(QObject* Sender, TTreeNode* Node, const QStyleOptionViewItem& State,
                      QPainter& Canvas, bool& DefaultDraw);
  // The image at Index; a null pixmap outside the images.
  QPixmap ImagePixmap(int index) const;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  class HotDelegate;
  friend class HotDelegate;
  class TextSelectionStyle;

  // Hot entries are drawn by the platform on osWin95 and osNT4.
  static bool PlatformDraws();
  void SelectionChanged();
  // Runs a selection change made in code; an exception of OnChange goes to the caller.
  void ChangeInCode(const std::function<void()>& change);
  void SetHot(const QModelIndex& index);

  gui::TColor color_ = gui::clWindow;
  gui::TColor hotTrackColor_ = gui::clBlack;
  gui::TColor disabledTextColor_ = gui::clBlack;
  std::vector<QPixmap> images_;
  QPersistentModelIndex hot_;
  // While SetSelected runs: where an exception of OnChange is kept for the caller.
  std::exception_ptr* pendingFailure_ = nullptr;
};
