#pragma once
// The about box: the program's picture, a verse drawn at random at each opening with its
// citation, the credits, and a link to the maker's web site.
#include "platform/gui/form.h"

class QObject;
class TMavButton;
class TMavURLLabel;
namespace gui {
class TImage;
class TLabel;
class TShape;
}  // namespace gui

class TfrmAboutDlg : public gui::TForm {
  Q_OBJECT

 public:
  TfrmAboutDlg();
  ~TfrmAboutDlg() override;

  gui::TImage* Image2;
  gui::TLabel* Label3;
  gui::TShape* Shape1;
  gui::TLabel* lblQuote;
  gui::TLabel* Label1;
  gui::TLabel* Label2;
  gui::TLabel* Label4;
  TMavURLLabel* lblURLOrvalune;
  TMavButton* btnOK;

  // The caption with the program's version.
  void FormCreate(QObject* Sender);
  // A newly drawn quote at every showing; blank while the main window has no translation.
  void FormShow(QObject* Sender);
  // Opens the label's own address through the shell.
  void lblURLOrvaluneClick(QObject* Sender);

 private:
  void BuildLayout();
};

// The one instance, created by the program block; nullptr before and after.
extern TfrmAboutDlg* frmAboutDlg;
