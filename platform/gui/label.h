#pragma once
// A text label as the stored layouts describe it. The caption marks its accelerator with "&"
// (the next character is underlined, "&&" shows one "&") unless ShowAccelChar is off. AutoSize
// (on by default) fits the label to a one-line caption each time it changes; WordWrap breaks
// the caption at word ends within the label's width. A label is transparent (shows its
// parent) until it is given a colour of its own.
#include <QLabel>
#include <string>

#include "platform/gui/color.h"

namespace gui {

class TLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TLabel(QWidget* parent);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool value);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  bool WordWrap() const { return wordWrap(); }
  void SetWordWrap(bool value);

  // The background; clNone (the default) leaves the label transparent.
  void SetColor(TColor color);
  void SetFontColor(TColor color);
  void SetFont(const QFont& font);

 private:
  void Update();

  std::string caption_;
  bool showAccelChar_ = true;
  bool autoSize_ = true;
};

// The caption as rich text: "&x" underlines x, "&&" is one "&", a lone "&" at the end is
// dropped; everything else is shown as it is (spaces and line breaks kept).
QString AccelCaptionToHtml(const std::string& caption);

}  // namespace gui
