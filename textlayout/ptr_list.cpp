/*
 * Destruction and clear() both remove the first node until count_ is zero.
 */
#include "textlayout/ptr_list.h"

PtrList::~PtrList() { clear(); }

void PtrList::clear() {
  while (count_ > 0) remove(first_);
}
