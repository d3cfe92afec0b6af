#pragma once
// Pieces that the archiving, virtual-server, mining and file-system items of
// the subclient editor share.

#include "entity/subclient/SubclientEdit.h"
#include "platform/log/EvDebug.h"

#include <string>

// Whether client `clientId` runs release `release` or later.
bool clientAtRelease(unsigned long clientId, unsigned long release);

// The name of the subclient that `subclient` is, for a record; empty when it
// cannot be read.
std::string subclientNameOf(Subclient& subclient, void* tran);

// "True" or "False", as the level-3 texts of a changed flag name it.
inline const char* trueOrFalse(bool on) { return on ? "True" : "False"; }
