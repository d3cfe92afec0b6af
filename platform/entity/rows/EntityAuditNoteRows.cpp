#include "platform/entity/rows/EntityAuditNoteRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace EntityAuditNoteRows {

using namespace RowQueries;

long add(const Note& note, DBtran* tran, std::string& error) {
    return execute(tran,
                   "INSERT INTO APP_EntityAuditNote (entityType, entityId, userId, created, note, entry) VALUES (?1, "
                   "?2, ?3, ?4, ?5, ?6)",
                   {note.entityType, note.entityId, note.userId, note.created, note.note, note.entry}, &error);
}

long notes(int entityType, int entityId, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(tran,
                "SELECT entry, userId, created FROM APP_EntityAuditNote WHERE entityType = ?1 AND entityId = ?2 ORDER "
                "BY id",
                {entityType, entityId}, found, &error);
}

}  // namespace EntityAuditNoteRows
