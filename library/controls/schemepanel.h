#pragma once
// A panel that paints itself from its scheme's store: the store's wallpaper tiled over the
// whole panel (or the panel's Color when the store has no wallpaper) and, when the store has
// frame pieces, a frame. Without a scheme, or with a scheme that has no store, it paints as a
// plain panel with its bevels and caption.
//
//   frmMain: Scheme = new TepScheme(this); SchemeStore = new TepSchemeStore(this);
//            Scheme->SetSchemeStore(SchemeStore); SchemeStore->SetWallPaper(tile);
//   spnlName = new TepSchemePanel(this);      // on a form: takes the form's first scheme
//   elsewhere: panel->SetScheme(frmMain->Scheme);
//
// The links clear themselves: a destroyed scheme (of this or another window) leaves the panel
// without one, a destroyed store leaves its scheme without one, and the panel paints plainly.
#include <QImage>
#include <QPoint>
#include <vector>

#include "platform/gui/color.h"
#include "platform/gui/componentref.h"
#include "platform/gui/message.h"
#include "platform/gui/panel.h"

class TepScheme;

class TepSchemePanel : public gui::TPanel {
  Q_OBJECT

 public:
  // 100 x 50 with border width 6. On a form the panel takes the form's first scheme (and its
  // Color from that scheme's store); on any other owner it starts without a scheme.
  explicit TepSchemePanel(QWidget* Owner);

  TepScheme* Scheme() const { return FScheme.Get(); }
  // Stores the link (not owned); a scheme with a store gives the panel its Color from the
  // store's ActiveCaption. Repaints.
  void SetScheme(TepScheme* Value);
  // The fill used when the store has no wallpaper. It is not the plain panel's background,
  // which stays gui::TPanel::Color.
  gui::TColor Color() const { return FColor; }
  void SetColor(gui::TColor Value);
  // An image of the panel's own, kept for the layout; nothing paints it.
  const QImage& Wallpaper() const { return FWallpaper; }
  void SetWallpaper(const QImage& Value);

  void WMSchemeChanged(gui::TMessage& Message);

  // The first TepScheme among the components FORM owns, in their order, or nullptr.
  static TepScheme* FindFormScheme(QObject* Form);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void customEvent(QEvent* event) override;

 private:
  void LinkScheme(TepScheme* Value);
  // The panel's scheme is being destroyed: the link is already cleared.
  void Notification(QObject* Component);

  gui::TComponentRef<TepScheme> FScheme;
  // A layout always stores the colour; until then it is black.
  gui::TColor FColor = gui::clBlack;
  QImage FWallpaper;
};

// Where the wallpaper tiles of a W x H panel go, for a tile of w x h: columns 0 to W div w and,
// within each column, rows 0 to H div h, both bounds included, so the last column and row may
// lie wholly outside the panel. Nothing for an empty tile.
std::vector<QPoint> SchemeTileOrigins(int W, int H, int w, int h);

// One copy of the frame: piece Piece (source rectangle (6 Piece, 0) to (6 Piece + 6, 5) of the
// store's SmBorder) to the 6 x 5 area with its top-left corner at At.
struct TFrameCopy {
  int Piece;
  QPoint At;
};

// The frame copies of a W x H panel in the order they are drawn: bottom edge, left edge, right
// edge, bottom corners, top edge, top corners. Later copies cover earlier ones.
std::vector<TFrameCopy> SchemeFrameCopies(int W, int H);
