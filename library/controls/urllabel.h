#pragma once
// A text label that stands for a web address: a click asks the shell to open the address,
// and while the mouse is over the label it shows its highlight font.
#include <QFont>
#include <string>

#include "platform/gui/color.h"
#include "platform/gui/events.h"
#include "platform/gui/label.h"

// Which prefix goes before the address when it is opened.
enum TURLType { utHTTP, utFTP, utFILE, utUNC, utNONE };

// "http://", "ftp://", "file:///", two backslashes; empty for utNONE and any other value.
std::string URLTypePrefix(TURLType URLType);

// The maker's web-site address without a prefix: BREVANOR_SITE_ADDRESS from the environment,
// else the address the program was built with.
std::string SiteAddress();

// A font as a label shows it: the typeface, size and style, and the colour.
struct TLabelFont {
  QFont Font;
  gui::TColor Color;
};

class TMavURLLabel : public gui::TLabel {
  Q_OBJECT

 public:
  // URL and caption are SiteAddress; the highlight font is the label's font underlined in blue.
  explicit TMavURLLabel(QWidget* Owner);

  const std::string& URL() const { return FURL; }
  // Stores the address; the caption stays as it is.
  void SetURL(const std::string& Value);
  TURLType URLType() const { return FURLType; }
  void SetURLType(TURLType Value) { FURLType = Value; }
  std::string URLPrefix() const { return URLTypePrefix(FURLType); }
  const TLabelFont& HighlightFont() const { return FHighlightFont; }
  void SetHighlightFont(const TLabelFont& Value) { FHighlightFont = Value; }

  // The label's own font and colour.
  TLabelFont LabelFont() const;
  void SetLabelFont(const TLabelFont& Value);

  // Raised by a click on the label; URLClick unless a form sets its own handler.
  gui::TNotifyEvent OnClick;

  void URLClick(QObject* Sender);
  // Opens URLPrefix followed by URL through the shell; nothing for utNONE.
  void ShellOpen();
  // Opens the prefix of the given type followed by the given address; the label's own
  // address is not used.
  void ShellOpenURL(TURLType URLType, const std::string& URL);

  void CMMouseEnter();
  void CMMouseLeave();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::string FURL;
  TURLType FURLType = utHTTP;
  TLabelFont FHighlightFont;
  TLabelFont NormalFont;
  bool pressed_ = false;
};
