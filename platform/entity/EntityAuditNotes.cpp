// The audit notes of entities: rows of APP_EntityAuditNote, one a note.

#include "msg/App.h"
#include "platform/db/DbSql.h"
#include "platform/entity/EntityProperties.h"

#include <ctime>
#include <string>
#include <vector>

int EntityProperties::setEntityAuditProperties(int entityType, int entityId, int userId,
                                               const std::vector<App::EntityAudit>& notes) {
    if (m_errorCode) return static_cast<int>(m_errorCode);
    const long long now = static_cast<long long>(std::time(nullptr));
    std::string error;
    const int rc = wholeOrNothing(m_tran, "EntityProperties::setEntityAuditProperties", error, [&](DBtran* tran) {
        for (const App::EntityAudit& note : notes) {
            std::string xml;
            if (int status = note.serialize(xml)) {
                error = "An audit note could not be encoded [" + std::to_string(status) + "]";
                return status;
            }
            if (long status = dbExecute(
                    tran,
                    "INSERT INTO APP_EntityAuditNote (entityType, entityId, userId, created, "
                    "note, entry) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                    {entityType, entityId, userId, now, note.getstring(App::EntityAuditFields::note), xml}, &error))
                return static_cast<int>(status);
        }
        return 0;
    });
    return rc != 0 ? failWith(rc, error) : commitOwn();
}
