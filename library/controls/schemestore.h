#pragma once
// The skin images of a colour scheme, shared by every scheme panel linked to it through a
// TepScheme. Each image starts empty; a setter copies the given image (the caller keeps its
// own) and asks the store's owner window, when it has one, to repaint. The panels of the
// scheme are not told: whoever changes an image repaints them.
#include <QImage>
#include <QObject>

class TepSchemeStore : public QObject {
  Q_OBJECT

 public:
  explicit TepSchemeStore(QObject* Owner);

  // Its pixel (110, height - 1) gives a panel its Color when the panel is linked to the scheme.
  const QImage& ActiveCaption() const { return FActiveCaption; }
  const QImage& InactiveCaption() const { return FInactiveCaption; }
  const QImage& CaptionButtons() const { return FCaptionButtons; }
  const QImage& Border() const { return FBorder; }
  // The frame: a 48 x 5 strip of eight 6 x 5 pieces.
  const QImage& SmBorder() const { return FSmBorder; }
  const QImage& SpeedButton() const { return FSpeedButton; }
  // The tile painted as the background of the panels.
  const QImage& WallPaper() const { return FWallPaper; }

  void SetActiveCaption(const QImage& Value) { SetImage(FActiveCaption, Value); }
  void SetInactiveCaption(const QImage& Value) { SetImage(FInactiveCaption, Value); }
  void SetCaptionButtons(const QImage& Value) { SetImage(FCaptionButtons, Value); }
  void SetBorder(const QImage& Value) { SetImage(FBorder, Value); }
  void SetSmBorder(const QImage& Value) { SetImage(FSmBorder, Value); }
  void SetSpeedButton(const QImage& Value) { SetImage(FSpeedButton, Value); }
  void SetWallPaper(const QImage& Value) { SetImage(FWallPaper, Value); }

 private:
  void SetImage(QImage& Field, const QImage& Value);

  QImage FActiveCaption;
  QImage FInactiveCaption;
  QImage FBorder;
  QImage FSpeedButton;
  QImage FSmBorder;
  QImage FCaptionButtons;
  QImage FWallPaper;
};
