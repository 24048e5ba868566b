/*
 * Walks the items on the calling thread, which therefore sleeps for a second in total over five
 * items.
 */
#include "scripture/verify/verifyitems.h"

#include <thread>

#include "scripture/verify/verifiableobject.h"

void VerifyEachItem(int Count, const std::function<TVerifiableObject*(int)>& At) {
  for (int i = 0; i < Count; ++i) {
    (void)At(i)->Verify();
    std::this_thread::sleep_for(VerifyItemPause);
  }
}
