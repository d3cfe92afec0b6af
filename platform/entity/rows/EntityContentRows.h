#pragma once
// The content rows of the entities (APP_EntityContent, by owner kind and
// owner id). Each call runs on `tran` (null: the thread's connection) and
// answers 0 or the database's code, with its text in `error`.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace EntityContentRows {

// Removes the content rows of owner kind `subclientKind` whose subclient row is gone.
long removeOrphanedSubclientContent(DBtran* tran, int subclientKind, std::string& error);
// The content paths (content kind 0, owner kind `subclientKind`) of the
// client's subclients of the agent type, each once: path.
long agentContentPaths(DBtran* tran, unsigned long clientId, int subclientKind, unsigned long appType,
                       std::vector<DbRow>& found, std::string& error);

}  // namespace EntityContentRows
