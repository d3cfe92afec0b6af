#include "platform/entity/ServerInterfaceDB.h"

#include "platform/db/DbSql.h"
#include "platform/entity/EntityStore.h"

int ServerInterfaceDB::sanitizeSubclientContent(std::string& text, void* tran) {
    text.clear();
    return static_cast<int>(
        dbExecute(static_cast<DBtran*>(tran),
                  "DELETE FROM APP_EntityContent WHERE ownerKind = ?1 AND NOT EXISTS (SELECT 1 FROM "
                  "APP_Application A WHERE A.id = APP_EntityContent.ownerId)",
                  {static_cast<int>(EntityKind::Subclient)}, &text));
}
