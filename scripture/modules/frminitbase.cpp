/*
 * QPointer clears itself when the form is destroyed, so nobody has to reset it.
 */
#include "scripture/modules/frminitbase.h"

QPointer<TfrmInitBase> AppfrmInit;
