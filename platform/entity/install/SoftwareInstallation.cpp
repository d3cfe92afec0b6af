#include "platform/entity/install/SoftwareInstallation.h"

#include "platform/db/DbSql.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/rows/ClientRows.h"
#include "platform/log/EvDebug.h"

#include <strings.h>
#include <vector>

namespace {

// The active installed package that serves `appType` on the client.
const char* const kInstalledPackage =
    "SELECT ifnull(R.release, ''), ifnull(R.buildNum, 0), P.HighestSP, C.releaseId, ifnull(P.AdditionalPatches, ''), "
    "P.Baseline, C.name FROM APP_Client C "
    "JOIN simPackageAppType A ON A.appTypeId = ?2 AND A.simOperatingSystemId = C.simOperatingSystemId "
    "JOIN simInstalledPackages P ON P.ClientId = C.id AND P.simPackageID = A.simPackageID AND P.IsActive = 1 "
    "LEFT JOIN simAllOmbrelRel R ON R.id = C.releaseId WHERE C.id = ?1 ORDER BY P.id DESC LIMIT 1";

// The client's newest active installed package, whatever it serves.
const char* const kNewestPackage =
    "SELECT ifnull(R.release, ''), ifnull(R.buildNum, 0), P.HighestSP, C.releaseId, ifnull(P.AdditionalPatches, ''), "
    "P.Baseline, C.name FROM APP_Client C "
    "JOIN simInstalledPackages P ON P.ClientId = C.id AND P.IsActive = 1 "
    "LEFT JOIN simAllOmbrelRel R ON R.id = C.releaseId WHERE C.id = ?1 ORDER BY P.id DESC LIMIT 1";

// Application type 0 asks for the client's newest package.
bool installedPackage(void* tran, long long client, long long appType, DbRow& row) {
    std::vector<DbRow> rows;
    if (dbQuery(static_cast<DBtran*>(tran), appType == 0 ? kNewestPackage : kInstalledPackage,
                appType == 0 ? std::vector<DbValue>{client} : std::vector<DbValue>{client, appType}, &rows,
                nullptr) != 0 ||
        rows.empty())
        return false;
    row = rows[0];
    return true;
}

}  // namespace

int KZSimDb::GetVersionInfo(std::string& release, std::string& build, std::string& versionName, long& servicePack,
                            long& releaseId, std::string& patches, int clientId, int appType, int, void* tran) {
    DbRow row;
    if (!installedPackage(tran, clientId, appType, row)) return kEntityNotFound;
    release = row[0].asText();
    build = std::to_string(row[1].asInt64());
    servicePack = static_cast<long>(row[2].asInt64());
    releaseId = static_cast<long>(row[3].asInt64());
    versionName = release.empty() ? "SP" + std::to_string(servicePack) : release + " SP" + std::to_string(servicePack);
    patches = row[4].asText();
    return 0;
}

int KZSimDb::setFocus(const char* focus) {
    m_focus = focus ? focus : "";
    return m_focus.empty() ? 0 : 1;
}

bool KZSimDb::isArchiveGroupDeleted(const std::string&, bool& deleted, unsigned long clientId, void* tran) {
    std::vector<DbRow> rows;
    m_lastErrorText.clear();
    if (const long status =
            dbQuery(static_cast<DBtran*>(tran), "SELECT count(*) FROM MMDataPath WHERE HostClientId = ?1",
                    {static_cast<long long>(clientId)}, &rows, &m_lastErrorText)) {
        m_lastError = static_cast<int>(status);
        return false;
    }
    m_lastError = 0;
    deleted = rows.empty() || rows[0][0].asInt64() == 0;
    return true;
}

int KZSimDb::getOSType(long long simOperatingSystemId, void* tran) {
    std::vector<DbRow> rows;
    if (dbQuery(static_cast<DBtran*>(tran), "SELECT type FROM SimOperatingSystem WHERE id = ?1", {simOperatingSystemId},
                &rows, nullptr) != 0 ||
        rows.empty())
        return 0;
    const std::string type = rows[0][0].asText();
    const char* const types[] = {"Windows", "Unix", "NetWare"};
    for (int i = 0; i < 3; ++i)
        if (strcasecmp(type.c_str(), types[i]) == 0) return i + 1;
    return 0;
}

int KZSimOS::lookupSystemOS(unsigned long osId, void* tran) {
    std::vector<DbRow> rows;
    if (long rc = dbQuery(static_cast<DBtran*>(tran), "SELECT id, name FROM SimOperatingSystem WHERE id = ?1",
                          {static_cast<long long>(osId)}, &rows, nullptr))
        return static_cast<int>(rc);
    if (rows.empty()) return kEntityNotFound;
    m_osId = static_cast<unsigned long>(rows[0][0].asInt64());
    m_name = rows[0][1].asText();
    return 0;
}

int KZSimDb::GetReleaseString(unsigned long clientId, std::string& release, unsigned long& releaseNumber, void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = dbQuery(static_cast<DBtran*>(tran),
                          "SELECT C.releaseId, ifnull(R.release, '') FROM APP_Client C LEFT JOIN simAllOmbrelRel R ON "
                          "R.id = C.releaseId WHERE C.id = ?1 AND C.releaseId <> 0",
                          {static_cast<long long>(clientId)}, &rows, &error)) {
        EvDebug::Error("KZSimDb::GetReleaseString", "Reading the release of client [%lu] failed: %s", clientId,
                       error.c_str());
        return static_cast<int>(rc);
    }
    if (rows.empty()) return kEntityNotFound;
    releaseNumber = static_cast<unsigned long>(rows[0][0].asInt64());
    release = rows[0][1].asText();
    return 0;
}

int KZSimSystemOS::getClientOS(unsigned long clientId, void* tran) {
    std::vector<DbRow> rows;
    if (dbQuery(static_cast<DBtran*>(tran), "SELECT simOperatingSystemId FROM APP_Client WHERE id = ?1",
                {static_cast<long long>(clientId)}, &rows, nullptr) != 0 ||
        rows.empty())
        return 0;
    return static_cast<int>(rows[0][0].asInt64());
}

int KZSimOperatingSystem::IsNAS(int osNumber, bool& isNas) {
    isNas = false;
    std::vector<DbRow> rows;
    if (const long status = dbQuery(m_tran, "SELECT 1 FROM SimOperatingSystem WHERE id = ?1 AND type = 'NAS'",
                                    {static_cast<long long>(osNumber)}, &rows, nullptr))
        return static_cast<int>(status);
    isNas = !rows.empty();
    return 0;
}

int KZSimOperatingSystem::GetSIMOperatingSystemInfoByClientId(unsigned long clientId, std::string& type,
                                                              std::string& subType, std::string& release,
                                                              std::string& processor, unsigned long& osId) {
    std::vector<DbRow> rows;
    if (const long status = dbQuery(m_tran,
                                    "SELECT O.id, O.type, O.name, O.release FROM APP_Client C "
                                    "JOIN SimOperatingSystem O ON O.id = C.simOperatingSystemId WHERE C.id = ?1",
                                    {static_cast<long long>(clientId)}, &rows, nullptr))
        return static_cast<int>(status);
    if (rows.empty()) return kEntityNotFound;
    osId = static_cast<unsigned long>(rows[0][0].asInt64());
    type = rows[0][1].asText();
    subType = rows[0][2].asText();
    release = rows[0][3].asText();
    processor.clear();
    return 0;
}

int CKZPatchesUpdateDBServer::GetUpdateStatus(unsigned long clientId, unsigned long appType, _BaselineStatus& status,
                                              void* tran) {
    status = _BaselineStatus();
    DbRow row;
    if (!installedPackage(tran, static_cast<long long>(clientId), static_cast<long long>(appType), row))
        return kEntityNotFound;
    status.status = static_cast<int>(row[5].asInt64());
    status.clientName = row[6].asText();
    return 0;
}

int CKZPatchesUpdateDBServer::GetUpdateStatus(unsigned long clientId, _BaselineStatus& status, bool) {
    status = _BaselineStatus();
    std::vector<DbRow> rows;
    if (long rc = dbQuery(nullptr,
                          "SELECT ifnull(MAX(Baseline), 0), ifnull(group_concat(NULLIF(MissingPatches, ''), char(10)), "
                          "'') FROM simInstalledPackages WHERE ClientId = ?1 AND IsActive <> 0",
                          {static_cast<long long>(clientId)}, &rows, nullptr))
        return static_cast<int>(rc);
    status.status = static_cast<int>(rows[0][0].asInt64());
    status.message = rows[0][1].asText();
    return 0;
}

namespace {
constexpr char kNodeProperty[] = "OQ Node";
}  // namespace

int CKZPatchesUpdateDBServer::isOQNode(unsigned long clientId, bool& node) {
    node = false;
    std::vector<DbRow> rows;
    if (long rc = dbQuery(nullptr,
                          "SELECT attrVal FROM APP_ClientProp WHERE componentNameId = ?1 AND attrName = ?2 AND "
                          "modified = 0",
                          {static_cast<long long>(clientId), kNodeProperty}, &rows, nullptr))
        return static_cast<int>(rc);
    node = !rows.empty() && rows[0][0].asInt64() != 0;
    return 0;
}

int CKZPatchesUpdateDBServer::GetAllOQClientIds(std::vector<int>& clients) {
    clients.clear();
    std::vector<DbRow> rows;
    if (long rc = dbQuery(nullptr,
                          "SELECT DISTINCT componentNameId FROM APP_ClientProp WHERE attrName = ?1 AND modified = 0 "
                          "AND CAST(attrVal AS INTEGER) <> 0 ORDER BY componentNameId",
                          {kNodeProperty}, &rows, nullptr))
        return static_cast<int>(rc);
    for (const DbRow& row : rows) clients.push_back(static_cast<int>(row[0].asInt64()));
    return 0;
}

int CKZPatchesUpdateDBServer::GetUpdateInfo(int clientId, std::string& text, unsigned long appType, bool, void* tran) {
    text.clear();
    DbRow row;
    if (!installedPackage(tran, clientId, static_cast<long long>(appType), row)) return kEntityNotFound;
    text = row[4].asText();
    return 0;
}

bool CKZPatchesUpdateDBServer::GetCacheSourceForClient(int clientId, int& agentId, int& agentClientId, int&, int&,
                                                       DBtran* tran) {
    std::vector<DbRow> rows;
    if (dbQuery(tran,
                "SELECT CAST(p.attrVal AS INTEGER), a.clientId FROM APP_ClientProp p LEFT JOIN PatchUpdateAgentInfo a "
                "ON a.id = CAST(p.attrVal AS INTEGER) WHERE p.componentNameId = ?1 AND p.attrName = 'UPDATE CACHE "
                "AGENT ID' AND p.modified = 0",
                {clientId}, &rows, nullptr) != 0)
        return false;
    if (rows.empty() || rows[0][0].asInt64() == 0) {
        agentId = agentClientId = 0;
        return true;
    }
    if (rows[0][1].isNull()) return false;
    agentId = static_cast<int>(rows[0][0].asInt64());
    agentClientId = static_cast<int>(rows[0][1].asInt64());
    return true;
}

int KZInstalledPackages::DeletePackageInfoForClient(unsigned long clientId, bool) {
    std::string error;
    return static_cast<int>(
        dbExecute(m_tran, "DELETE FROM simInstalledPackages WHERE ClientId = ?1", {clientId}, &error));
}

int KZInstalledPackages::IsPackageInstalled(unsigned long clientId, unsigned long packageId, bool& installed) {
    installed = false;
    std::vector<DbRow> rows;
    const long status = dbQuery(m_tran,
                                "SELECT 1 FROM simInstalledPackages WHERE ClientId = ?1 AND simPackageID = ?2 AND "
                                "IsActive = 1 LIMIT 1",
                                {clientId, packageId}, &rows, nullptr);
    if (status != 0) return static_cast<int>(status);
    installed = !rows.empty();
    return 0;
}

int KZInstalledPackages::GetServicePackLevel(unsigned long clientId, int& level, int& minorVersion) {
    std::vector<DbRow> rows;
    const long status = dbQuery(m_tran,
                                "SELECT ifnull(HighestSP, 0), ifnull(SpMinorVersion, 0) FROM simInstalledPackages "
                                "WHERE ClientId = ?1 AND IsActive = 1 ORDER BY HighestSP DESC, SpMinorVersion DESC "
                                "LIMIT 1",
                                {clientId}, &rows, nullptr);
    if (status != 0) return static_cast<int>(status);
    if (rows.empty()) return kNoPackageRow;
    level = static_cast<int>(rows[0][0].asInt64());
    minorVersion = static_cast<int>(rows[0][1].asInt64());
    return 0;
}

int KZSimDb::updateSimClientApplication(unsigned long clientId, unsigned long osId, const std::string& release,
                                        int kind, unsigned long appType, int flags, int packageId, DBtran* tran) {
    std::string error;
    if (dbExecute(tran,
                  "INSERT INTO simClientApps (clientId, simOperatingSystemId, release, kind, appTypeId, flags, "
                  "simPackageID) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                  {clientId, osId, release, kind, appType, flags, packageId}, &error) != 0) {
        EvDebug::Error("KZSimDb::updateSimClientApplication", "%s", error.c_str());
        return 0;
    }
    return 1;
}

int KZSimDb::createRowInJOVNameTbl(KZApplicationType& agent, int, DBtran* tran) {
    unsigned long clientId = 0, appType = 0;
    agent.getClientId(clientId);
    agent.getAppTypeId(appType);
    std::string error;
    const long status = dbExecute(tran,
                                  "INSERT INTO APP_JOVName (clientId, appTypeId) SELECT ?1, ?2 WHERE NOT EXISTS "
                                  "(SELECT 1 FROM APP_JOVName WHERE clientId = ?1 AND appTypeId = ?2)",
                                  {clientId, appType}, &error);
    if (status) EvDebug::Error("KZSimDb::createRowInJOVNameTbl", "%s", error.c_str());
    return static_cast<int>(status);
}

bool KZSimDb::markDeleteClientApplication(unsigned long clientId, const std::string& clientName, int, int packageId,
                                          int, std::string* errorText, DBtran* tran, int) {
    std::string error;
    if (const long rc = ClientRows::deactivatePackage(clientId, static_cast<unsigned long>(packageId), tran, &error)) {
        m_lastError = static_cast<int>(rc);
        m_lastErrorText = error;
        if (errorText) *errorText = error;
        EvDebug::Error("KZSimDb::markDeleteClientApplication", "Package [%d] of client [%s] not marked deleted: %s",
                       packageId, clientName.c_str(), error.c_str());
        return false;
    }
    return true;
}
