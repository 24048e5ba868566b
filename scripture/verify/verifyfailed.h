#pragma once
// The one handler of a failed check of the program's files.

// Set by the first failed check and never cleared: the data modules are then not loaded.
extern bool VerificationFailed;

// The first time: shows the severe "Verification Failed!" message (two plain message boxes when
// the program's message dialog does not exist yet), sets VerificationFailed and asks the
// application to end. Afterwards it does nothing.
void VerifyFailed();
