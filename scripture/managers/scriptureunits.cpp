/*
 * Defines the global managers and fixes the order in which they are made and freed. Until the
 * first function has run, and again after the second, the pointers are null.
 */
#include "scripture/managers/scriptureunits.h"

#include "library/system/startupglobals.h"
#include "scripture/verify/verifyfailed.h"

std::unique_ptr<TVerificationManager> VerificationManager;
std::unique_ptr<TMainDocManager> MainDocManager;
std::unique_ptr<TQTransManager> QTransManager;
std::unique_ptr<TViewManager> ViewManager;
std::unique_ptr<TQuranIndexHelper> QuranIndexHelper;
std::unique_ptr<TMushafPageManager> MushafPageManager;
std::unique_ptr<TMushafPageGroupManager> MushafPageGroupManager;

void InitializeScriptureUnits() {
  VerificationManager = std::make_unique<TVerificationManager>();
  VerificationFailed = false;
  MainDocManager = std::make_unique<TMainDocManager>();

  QTransManager = std::make_unique<TQTransManager>();
  // Takes a plain pointer, so the translation manager must exist by now.
  ViewManager = std::make_unique<TViewManager>(QTransManager.get());
  // AppDir is joined as it stands, so it must already end with a separator.
  QuranIndexHelper = std::make_unique<TQuranIndexHelper>(AppDir + QuranIndexFileName);
  MushafPageManager = std::make_unique<TMushafPageManager>();
  MushafPageGroupManager = std::make_unique<TMushafPageGroupManager>();
}

void FinalizeScriptureUnits() {
  // Goes before the view manager, whose destructor must therefore not use TransManager.
  QTransManager.reset();
  ViewManager.reset();
  QuranIndexHelper.reset();
  MushafPageManager.reset();
  MushafPageGroupManager.reset();

  VerificationManager.reset();
  MainDocManager.reset();
}
