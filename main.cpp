// The reader's program block.
#include "platform/gui/application.h"
#include "platform/gui/qtapplication.h"
#include "reader/programblock.h"

// Runs the program block between unit initialisation and finalisation, with the Qt object
// outliving both.
int main(int argc, char** argv) {
  gui::TQtApplication qt(argc, argv);
  InitializeUnits();
  {
    // The inner block destroys this object before FinalizeUnits runs.
    gui::TApplication application;
    RunProgramBlock();
  }
  FinalizeUnits();
  return 0;
}
