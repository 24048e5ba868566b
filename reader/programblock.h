#pragma once
// The program block: what main does, in its order.
//
//   gui::TQtApplication qt(argc, argv);
//   InitializeUnits();
//   { gui::TApplication application; RunProgramBlock(); }   // the windows go with the application
//   FinalizeUnits();

// The units' start-up, before any window exists: the per-verse flags, the library's globals,
// the class factory of the document-host UI handler and the scripture units' managers (which
// clears the verification-failed flag). It also has the application's initialisation register
// the program's classes and answer the registration switches.
void InitializeUnits();
// Frees the scripture units' managers.
void FinalizeUnits();

// Creates the program's windows in their order on the current application object, runs the
// message loop and, once it has ended, frees the news window. The remaining windows stay with
// the application object, whose end destroys them (the main window saves the settings then).
// With a registration switch ("REGSERVER", "UNREGSERVER") it ends after the registration,
// before the main window exists.
void RunProgramBlock();
