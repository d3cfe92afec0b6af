#pragma once
// Saving one storage-array entry, new or edited, on the caller's
// transaction: its passwords in their stored form, its credential
// association and the console audit of the change.

#include "topology/arrays/ArrayRecords.h"

#include <string>

class DBtran;

// 0, or the failure's code with its text in `error`; on success the entry's
// arrayInfo.array.id is the saved entry's, and for a new entry `error` is
// that id in decimal. Edits of one entry are serialised across processes.
long setArrayDetails(ArrayClientDetails& details, std::string& error, unsigned long userId, DBtran* tran);
