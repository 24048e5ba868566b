#pragma once
// The managers of the scripture units, one of each, alive from start-up to the end of the run.
// The program block calls InitializeScriptureUnits at start-up, after the library's start-up
// globals are set (AppDir), and FinalizeScriptureUnits at the end.
#include <memory>

#include "scripture/managers/mushafpagegroupmanager.h"
#include "scripture/managers/mushafpagemanager.h"
#include "scripture/managers/qtransmanager.h"
#include "scripture/managers/quranindexhelper.h"
#include "scripture/managers/viewmanager.h"
#include "scripture/verify/maindocmanager.h"
#include "scripture/verify/verificationmanager.h"

extern std::unique_ptr<TVerificationManager> VerificationManager;
extern std::unique_ptr<TMainDocManager> MainDocManager;
extern std::unique_ptr<TQTransManager> QTransManager;
extern std::unique_ptr<TViewManager> ViewManager;
extern std::unique_ptr<TQuranIndexHelper> QuranIndexHelper;
extern std::unique_ptr<TMushafPageManager> MushafPageManager;
extern std::unique_ptr<TMushafPageGroupManager> MushafPageGroupManager;

// The verification managers first (clearing VerificationFailed between them), then the
// translation, view, index (AppDir followed by "QIndex.dbx"), page and page-group managers.
void InitializeScriptureUnits();
// Frees the translation, view, index, page and page-group managers in that order, then the two
// verification managers.
void FinalizeScriptureUnits();
