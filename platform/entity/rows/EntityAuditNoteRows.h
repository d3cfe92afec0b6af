#pragma once
// The audit notes of entities (APP_EntityAuditNote), one row a note. Each
// call runs on `tran` (null: the thread's connection) and answers 0 or the
// database's code, with its text in `error`.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace EntityAuditNoteRows {

// A note of the user on the entity, made at `created` (Unix seconds): its text and its whole entry.
struct Note {
    int entityType, entityId, userId;
    long long created;
    std::string note, entry;
};
long add(const Note& note, DBtran* tran, std::string& error);
// The entity's notes in order: entry, userId, created.
long notes(int entityType, int entityId, std::vector<DbRow>& found, DBtran* tran, std::string& error);

}  // namespace EntityAuditNoteRows
