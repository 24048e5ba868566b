/*
 * Paints a panel from the images of the store its scheme links to. Each paint looks the store up
 * again through the scheme, so a changed or cleared link takes effect at the next repaint. The
 * fill colour, by contrast, is read from the store only at the moment a scheme is linked. Two free
 * functions work out where tiles and frame pieces go, and paintEvent draws them in the order
 * returned.
 */
#include "library/controls/schemepanel.h"

#include <QPainter>

#include "platform/gui/bitmappixel.h"
#include "platform/gui/form.h"
#include "library/controls/scheme.h"
#include "library/controls/schemestore.h"

namespace {

constexpr int PieceWidth = 6;
constexpr int PieceHeight = 5;

}  // namespace

TepSchemePanel::TepSchemePanel(QWidget* Owner)
    : gui::TPanel(Owner), FScheme(this, [this](QObject* Component) { Notification(Component); }) {
  resize(100, 50);
  SetBorderWidth(6);
  // Finds only a scheme that already exists at this point; one created later has to be given
  // through SetScheme.
  if (qobject_cast<gui::TForm*>(Owner) != nullptr) LinkScheme(FindFormScheme(Owner));
}

// Does not repaint, which SetScheme adds. Without a store the panel keeps the colour it had.
void TepSchemePanel::LinkScheme(TepScheme* Value) {
  FScheme.Set(Value);
  if (Value != nullptr && Value->SchemeStore() != nullptr) {
    const QImage& caption = Value->SchemeStore()->ActiveCaption();
    FColor = gui::BitmapPixel(caption, 110, caption.height() - 1);
  }
}

void TepSchemePanel::SetScheme(TepScheme* Value) {
  LinkScheme(Value);
  update();
}

void TepSchemePanel::SetColor(gui::TColor Value) {
  FColor = Value;
  update();
}

void TepSchemePanel::SetWallpaper(const QImage& Value) {
  FWallpaper = Value.copy();
  update();
}

void TepSchemePanel::WMSchemeChanged(gui::TMessage&) { update(); }

void TepSchemePanel::Notification(QObject*) { update(); }

void TepSchemePanel::customEvent(QEvent* event) {
  if (gui::TMessage* message = gui::AsMessage(event, WM_SCHEMECHANGED)) {
    WMSchemeChanged(*message);
    return;
  }
  gui::TPanel::customEvent(event);
}

TepScheme* TepSchemePanel::FindFormScheme(QObject* Form) {
  if (Form == nullptr) return nullptr;
  // Looks at direct children only, not at schemes owned by controls on the form.
  for (QObject* component : Form->children()) {
    if (auto* scheme = qobject_cast<TepScheme*>(component)) return scheme;
  }
  return nullptr;
}

void TepSchemePanel::paintEvent(QPaintEvent* event) {
  TepSchemeStore* store = Scheme() != nullptr ? Scheme()->SchemeStore() : nullptr;
  if (store == nullptr) {
    gui::TPanel::paintEvent(event);
    return;
  }
  QPainter canvas(this);
  const QImage& tile = store->WallPaper();
  if (tile.isNull()) {
    canvas.fillRect(rect(), gui::ToQColor(FColor));
  } else {
    for (const QPoint& at : SchemeTileOrigins(width(), height(), tile.width(), tile.height()))
      canvas.drawImage(at, tile);
  }
  // Without frame pieces the wallpaper shows up to the panel's edges.
  const QImage& frame = store->SmBorder();
  if (frame.isNull()) return;
  for (const TFrameCopy& copy : SchemeFrameCopies(width(), height())) {
    canvas.drawImage(copy.At, frame, QRect(PieceWidth * copy.Piece, 0, PieceWidth, PieceHeight));
  }
}

std::vector<QPoint> SchemeTileOrigins(int W, int H, int w, int h) {
  std::vector<QPoint> origins;
  // Must come before the loops, which divide by w and h.
  if (w <= 0 || h <= 0 || W < 0 || H < 0) return origins;
  // A 100 x 50 panel with a 40 x 30 tile gets columns 0 to 2 and rows 0 to 1, six tiles in all.
  for (int c = 0; c <= W / w; ++c) {
    for (int r = 0; r <= H / h; ++r) origins.emplace_back(c * w, r * h);
  }
  return origins;
}

std::vector<TFrameCopy> SchemeFrameCopies(int W, int H) {
  std::vector<TFrameCopy> copies;
  const int right = W - PieceWidth;
  const int bottom = H - PieceHeight;
  // For a width of 100, right is 94 and i runs to 16, so the last piece starts at 96 and overlaps
  // the corner's area. The corners are therefore added after their edges.
  for (int i = 1; i <= W / PieceWidth; ++i) copies.push_back({1, {PieceWidth * i, bottom}});
  for (int j = 1; j <= H / PieceHeight; ++j) copies.push_back({6, {0, PieceHeight * j}});
  for (int j = 1; j <= H / PieceHeight; ++j) copies.push_back({7, {right, PieceHeight * j}});
  copies.push_back({0, {0, bottom}});
  copies.push_back({2, {right, bottom}});
  for (int i = 1; i <= W / PieceWidth; ++i) copies.push_back({4, {PieceWidth * i, 0}});
  copies.push_back({3, {0, 0}});
  copies.push_back({5, {right, 0}});
  return copies;
}
