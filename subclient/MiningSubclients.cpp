#include "subclient/MiningSubclients.h"

#include "platform/db/DbSql.h"
#include "platform/entity/EntityConstants.h"
#include "platform/event/EvEvent.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "subclient/EvSubClient.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "EvSubClient::EvMiningSubClientCreate";
constexpr int64_t kMiningStatus = 0x80000;
constexpr int64_t kSkippedStatus = 0x36 | 0x7C0;
constexpr int kNumberAttribute = 7;
constexpr long kNoData = 100;

// The source agent types a mining agent copies from; a type without a row copies every type.
struct SourceFamily {
    std::vector<uint32_t> miningTypes, sourceTypes;
};
const SourceFamily kSourceFamilies[] = {
    {{8, 57}, {9}}, {{14, 45}, {15}}, {{46}, {32}}, {{54, 56}, {53}}, {{58}, {11, 33, 34, 42, 43}},
    {{78}, {69}},   {{89}, {32, 69}},
};

bool acceptsSource(uint32_t miningType, uint32_t sourceType) {
    for (const SourceFamily& family : kSourceFamilies) {
        for (uint32_t type : family.miningTypes)
            if (type == miningType) {
                for (uint32_t source : family.sourceTypes)
                    if (source == sourceType) return true;
                return false;
            }
    }
    return true;
}

// The mining backup set of the request's agent by name, added when there is none: its id, or 0.
int64_t miningBackupSet(EvSubClient& sc, EvEvent& event) {
    std::vector<DbRow> rows;
    std::string error;
    const std::string name = sc.m_backupSetName.data();
    long rc = dbQuery(sc.tran(),
                      "SELECT id FROM APP_BackupSetName WHERE name = ?4 AND id IN (SELECT backupSet FROM "
                      "APP_Application WHERE clientId = ?1 AND appTypeId = ?2 AND instance = ?3) ORDER BY id LIMIT 1",
                      {sc.m_clientId, sc.m_appType, sc.m_instanceId, name}, &rows, &error);
    if (rc == 0 && !rows.empty()) return rows[0][0].asInt64();
    if (rc == 0 || rc == kNoData) {
        rc = dbExecute(sc.tran(), "INSERT INTO APP_BackupSetName (name, status) VALUES (?1, ?2)", {name, kMiningStatus},
                       &error);
        if (rc == 0) return dbLastInsertId(sc.tran());
    }
    event.Error(kTag, "Failed to get or insert mining backupset, error %d [%s]", static_cast<int>(rc), error.c_str());
    return 0;
}

struct Source {
    int64_t id, clientId, appType, instance, backupSet, status;
};

// A source on another client than the request's is copied only for a caller who may manage it.
bool mayCopy(const EvSubClient& sc, MessageInfo* request, const Source& source, EvEvent& event) {
    if (source.clientId == static_cast<int64_t>(sc.m_clientId)) return true;
    EvSecurityCheck security(static_cast<long long>(request->requestValue()));
    if (security.canManageApplication(request->userId, sc.m_cellId, source.clientId, source.appType, source.instance,
                                      source.backupSet, source.id) == 1)
        return true;
    event.Error(kTag, "%s", security.getResponseString().c_str());
    return false;
}

}  // namespace

bool createMiningSubclients(EvSubClient& sc, MessageInfo* request, EvEvent& event, int64_t startTime) {
    const int64_t backupSet = miningBackupSet(sc, event);
    if (backupSet == 0) return false;
    std::vector<DbRow> rows;
    std::string error;
    const bool oneSource = sc.m_miningSourceAppId != 0;
    const std::string sql = std::string(
                                "SELECT id, clientId, appTypeId, instance, backupSet, subclientStatus FROM "
                                "APP_Application WHERE ") +
                            (oneSource ? "id = ?1" : "clientId = ?1") + " ORDER BY appTypeId, backupSet";
    const long rc = dbQuery(sc.tran(), sql, {oneSource ? sc.m_miningSourceAppId : sc.m_clientId}, &rows, &error);
    if (rc != 0 && rc != kNoData) {
        event.Error(kTag, "Failed to get subclient, error %d [%s]", static_cast<int>(rc), error.c_str());
        return false;
    }
    int created = 0;
    for (const DbRow& row : rows) {
        const Source source{row[0].asInt64(), row[1].asInt64(), row[2].asInt64(),
                            row[3].asInt64(), row[4].asInt64(), row[5].asInt64()};
        if (!acceptsSource(sc.m_appType, static_cast<uint32_t>(source.appType)) || (source.status & kSkippedStatus))
            continue;
        if (oneSource && !mayCopy(sc, request, source, event)) continue;
        if (dbExecute(
                sc.tran(),
                "INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, appNumber, dataArchGrpID, "
                "logArchGrpID, refTime, modified, subclientName, subclientStatus, hjpId, hjpTime, origHJId, GUID) "
                "SELECT clientId, ?2, ?3, ?4, appNumber, dataArchGrpID, logArchGrpID, 0, ?5, subclientName, ?6, "
                "hjpId, hjpTime, origHJId, GUID FROM APP_Application WHERE id = ?1",
                {source.id, sc.m_appType, sc.m_instanceId, backupSet, startTime, kMiningStatus}, &error))
            continue;
        const int64_t mining = dbLastInsertId(sc.tran());
        if (dbExecute(sc.tran(),
                      "INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) "
                      "VALUES (?1, ?2, ?3, ?4, ?5, 0)",
                      {mining, KZ_MINABLE_SUBCLIENT_ID, kNumberAttribute, std::to_string(source.id), startTime},
                      &error) == 0)
            ++created;
    }
    if (created == 0) {
        event.Error(kTag, "Failed to create any subclients for client %d apptype = %d instance %d",
                    static_cast<int>(sc.m_clientId), static_cast<int>(sc.m_appType), static_cast<int>(sc.m_instanceId));
        return false;
    }
    return true;
}
