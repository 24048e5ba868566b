/*
 * Wraps a plain-text editor so that callers exchange CR LF text while the Qt document holds bare
 * LF. SetText folds every form of line break on the way in, Text expands it again on the way out,
 * and the constructor sets its defaults through the same setters callers use later.
 */
#include "platform/gui/memo.h"

namespace gui {

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(true);
  SetScrollBars(ssNone);
  SetWordWrap(true);
}

std::string TMemo::Text() const {
  std::string text = toPlainText().toStdString();
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

void TMemo::SetText(const std::string& text) {
  std::string plain;
  plain.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      // The LF of a pair is skipped so it counts once: "a\r\nb" becomes "a\nb", while "a\r\r\nb"
      // keeps two breaks.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      plain += '\n';
    } else {
      plain += text[i];
    }
  }
  setPlainText(QString::fromStdString(plain));
}

void TMemo::SetColor(TColor color) {
  QPalette p = palette();
  p.setColor(QPalette::Base, ToQColor(color));
  setPalette(p);
}

void TMemo::SetScrollBars(TScrollStyle style) {
  const bool h = style == ssHorizontal || style == ssBoth;
  const bool v = style == ssVertical || style == ssBoth;
  setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::SetWordWrap(bool value) {
  setLineWrapMode(value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

}  // namespace gui
