#include "platform/gui/label.h"

#include "platform/gui/align.h"
#include "platform/gui/widgetcolors.h"

namespace gui {

QString AccelCaptionToHtml(const std::string& caption) {
  const QString text = QString::fromStdString(caption);
  QString html = "<span style=\"white-space:pre-wrap\">";
  for (qsizetype i = 0; i < text.size(); ++i) {
    QString ch = text[i];
    bool underline = false;
    if (ch == '&') {
      if (i + 1 >= text.size()) break;
      ++i;
      ch = text[i];
      underline = ch != '&';
    }
    // CR LF is one line break, as are a lone CR and a lone LF.
    const bool lineBreak = ch == '\n' || ch == '\r';
    if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    QString escaped = lineBreak ? QStringLiteral("<br>") : ch.toHtmlEscaped();
    html += underline ? "<u>" + escaped + "</u>" : escaped;
  }
  return html + "</span>";
}

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  setAutoFillBackground(false);
  // The caption starts at the top-left corner, whatever the label's height.
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(const std::string& caption) {
  caption_ = caption;
  Update();
}

void TLabel::SetShowAccelChar(bool value) {
  showAccelChar_ = value;
  Update();
}

void TLabel::SetAutoSize(bool value) {
  autoSize_ = value;
  Update();
}

void TLabel::SetWordWrap(bool value) {
  setWordWrap(value);
  Update();
}

void TLabel::SetColor(TColor color) { SetBackgroundColor(this, color); }

void TLabel::SetFontColor(TColor color) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, ToQColor(color));
  p.setColor(QPalette::Text, ToQColor(color));
  setPalette(p);
}

void TLabel::SetFont(const QFont& font) {
  setFont(font);
  Update();
}

void TLabel::Update() {
  if (showAccelChar_) {
    setTextFormat(Qt::RichText);
    setText(AccelCaptionToHtml(caption_));
  } else {
    setTextFormat(Qt::PlainText);
    setText(QString::fromStdString(caption_));
  }
  // A wrapped label keeps its width and takes the height of its lines.
  if (!autoSize_) return;
  const QSize fit = wordWrap() ? QSize(width(), heightForWidth(width())) : sizeHint();
  SetBounds(this, x(), y(), fit.width(), fit.height());
}

}  // namespace gui
