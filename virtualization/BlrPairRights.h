#pragma once
// The rights check of the requests that act on replication pairs: the caller
// must manage the replication subclient of every pair (each subclient asked
// once). A pair whose subclient no longer resolves needs the management of
// the Halvorn. Callers without a user are not asked.

#include "platform/services/BlrRecords.h"

#include <list>
#include <string>

struct MessageInfo;

// False with the security manager's text in `refusal`, logged under `tag`.
bool mayManagePairSubclients(MessageInfo* info, const char* tag, const std::list<BlrDB::Pair>& pairs,
                             std::string& refusal);
