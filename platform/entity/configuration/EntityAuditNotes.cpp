// The audit notes of entities: rows of APP_EntityAuditNote, one a note.

#include "msg/App.h"
#include "platform/entity/configuration/EntityProperties.h"
#include "platform/entity/rows/EntityAuditNoteRows.h"
#include "platform/log/EvDebug.h"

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
            if (long status = EntityAuditNoteRows::add(
                    {entityType, entityId, userId, now, note.getstring(App::EntityAuditFields::note), xml}, tran,
                    error))
                return static_cast<int>(status);
        }
        return 0;
    });
    return rc != 0 ? failWith(rc, error) : commitOwn();
}

int EntityProperties::getEntityAuditProperties(int entityType, int entityId, std::string& xml) {
    static constexpr const char* kTag = "EntityProperties::getEntityAuditProperties";
    if (m_errorCode) return static_cast<int>(m_errorCode);
    std::vector<DbRow> rows;
    std::string error;
    if (long status = EntityAuditNoteRows::notes(entityType, entityId, rows, m_tran, error)) {
        EvDebug::Error(kTag, "Failed to read the audit notes: %s", error.c_str());
        return failWith(static_cast<int>(status), error);
    }
    std::vector<App::EntityAudit> notes(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        if (int status = notes[i].unserialize(rows[i][0].asText())) {
            EvDebug::Error(kTag, "Error [%d] returned from unserialize of a stored note", status);
            return failWith(status, "A stored audit note could not be read");
        }
        notes[i].setint64(App::EntityAuditFields::userId, rows[i][1].asInt64());
        notes[i].setint64(App::EntityAuditFields::created, rows[i][2].asInt64());
    }
    App::GetEntityAuditResp response;
    if (!notes.empty()) response.setlistobject(App::GetEntityAuditRespFields::notes, notes);
    if (int status = response.serialize(xml, false)) {
        EvDebug::Error(kTag, "Error [%d] returned from serialize", status);
        return failWith(status, "The audit notes could not be encoded");
    }
    return 0;
}
