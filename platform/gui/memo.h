#pragma once
// A multi-line edit. Its text uses CR LF between lines, as the program reads and writes it; a
// lone CR or LF given to SetText is a line break too. Tab moves the focus on; Enter starts a
// new line.
#include <QPlainTextEdit>
#include <string>

#include "platform/gui/color.h"

namespace gui {

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TMemo(QWidget* parent);

  std::string Text() const;
  void SetText(const std::string& text);
  void Clear() { clear(); }

  void SetColor(TColor color);
  void SetScrollBars(TScrollStyle style);
  // Long lines break at word ends within the width (the default) or run on.
  void SetWordWrap(bool value);
};

}  // namespace gui
