#pragma once
// The splash window: on the screen from the program's first moments until the main window's
// start-up timer hides it. It names the program and its version, states the terms under which
// the program may be given away, and shows the loading of the data modules on its gauge: it is
// the progress display the modules report to (AppfrmInit).
//
// It shows itself, on top of the other windows, when the program block creates it. Its title
// strip paints from the main window's scheme once that window gives it: until then the strip
// is a plain panel.
#include <QLabel>

#include "platform/gui/bevel.h"
#include "platform/gui/gauge.h"
#include "platform/gui/label.h"
#include "platform/gui/panel.h"
#include "library/controls/schemepanel.h"
#include "scripture/modules/frminitbase.h"

class TfrmInit : public TfrmInitBase {
  Q_OBJECT

 public:
  TfrmInit();

  TepSchemePanel* spnlName;
  gui::TLabel* lblVersion;
  gui::TBevel* Bevel1;
  QLabel* Image1;
  gui::TLabel* Label2;
  gui::TLabel* Label3;
  gui::TLabel* Label4;
  gui::TLabel* Label10;
  gui::TLabel* Label5;
  gui::TLabel* Label6;
  gui::TLabel* Label7;
  gui::TLabel* Label8;
  gui::TPanel* Panel2;
  gui::TGauge* Progress;
  gui::TLabel* Label9;
  gui::TLabel* lblURL;

  void FormCreate(QObject* Sender);

  void RefreshProgress() override;
  void SetProgressMax(int Value) override;
  void SetProgress(int Value) override;

 private:
  void BuildLayout();
  void PlaceSiteAddress();
};

// The program's splash window, made by the program block.
extern TfrmInit* frmInit;
