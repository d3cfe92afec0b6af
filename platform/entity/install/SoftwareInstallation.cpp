/*
 * Reads what the database holds on a client's installed packages, release, operating system and
 * update state, and writes a few changes to it. A typical method hands its ids to one row
 * function, checks the returned code, then copies columns of the first row by position into
 * outputs or members. An empty result is judged apart from a database code in many methods, and
 * becomes kEntityNotFound, 0 or a plain "no" depending on the method. The version, per-agent
 * status and patch text lookups share one helper, and so one column order.
 */
#include "platform/entity/install/SoftwareInstallation.h"

#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/rows/ClientRows.h"
#include "platform/entity/rows/MediaRows.h"
#include "platform/entity/rows/OperatingSystemRows.h"
#include "platform/entity/rows/PatchRows.h"
#include "platform/entity/rows/SoftwarePackageRows.h"
#include "platform/log/EvDebug.h"

#include <strings.h>
#include <vector>

namespace {

// Application type 0 asks for the client's newest package.
bool installedPackage(void* tran, long long client, long long appType, DbRow& row) {
    // Callers read the row by position: 0 release, 1 build, 2 service pack, 3 release id, 4
    // patches, 5 baseline status, 6 client name. A change of column order has to reach all three
    // of them.
    std::vector<DbRow> rows;
    // A failed read and an empty result both give false, so callers answer kEntityNotFound for
    // either and the database's code is lost here.
    if (SoftwarePackageRows::installedPackage(client, appType, rows, static_cast<DBtran*>(tran), nullptr) != 0 ||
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
    // Built from the service pack set just above, so that assignment has to come first. Release
    // "11" with service pack 20 gives "11 SP20"; without a release name the text is "SP20", with
    // no leading blank.
    versionName = release.empty() ? "SP" + std::to_string(servicePack) : release + " SP" + std::to_string(servicePack);
    patches = row[4].asText();
    return 0;
}

// Returns 1 when a focus is now set and 0 when it was cleared. Null is turned into "" because a
// std::string cannot be assigned from a null pointer.
int KZSimDb::setFocus(const char* focus) {
    m_focus = focus ? focus : "";
    return m_focus.empty() ? 0 : 1;
}

// The answer goes by the client id alone; the name is ignored. On failure `deleted` is not
// written, so callers must test the return value before using it.
bool KZSimDb::isArchiveGroupDeleted(const std::string&, bool& deleted, unsigned long clientId, void* tran) {
    std::vector<DbRow> rows;
    m_lastErrorText.clear();
    if (const long status = MediaRows::dataPathCount(clientId, rows, static_cast<DBtran*>(tran), &m_lastErrorText)) {
        m_lastError = static_cast<int>(status);
        return false;
    }
    // Clears the code of an earlier failure, as the text was cleared before the read, so both
    // describe this call.
    m_lastError = 0;
    // No row counts like a count of 0: without a data path the storage is deleted. A count of 2
    // gives false.
    deleted = rows.empty() || rows[0][0].asInt64() == 0;
    return true;
}

int KZSimDb::getOSType(long long simOperatingSystemId, void* tran) {
    std::vector<DbRow> rows;
    if (OperatingSystemRows::systemType(simOperatingSystemId, rows, static_cast<DBtran*>(tran), nullptr) != 0 ||
        rows.empty())
        return 0;
    const std::string type = rows[0][0].asText();
    // The order is the return code: the index plus 1. "unix" matches index 1 in any case and gives
    // 2, so a new type may only be added at the end, with the loop's bound raised.
    const char* const types[] = {"Windows", "Unix", "NetWare"};
    for (int i = 0; i < 3; ++i)
        if (strcasecmp(type.c_str(), types[i]) == 0) return i + 1;
    return 0;
}

// The members change only once a row is found. After a failed lookup getOSId and getOSName still
// give the record loaded before, so the return value has to be checked.
int KZSimOS::lookupSystemOS(unsigned long osId, void* tran) {
    std::vector<DbRow> rows;
    if (long rc = OperatingSystemRows::system(osId, rows, static_cast<DBtran*>(tran), nullptr))
        return static_cast<int>(rc);
    if (rows.empty()) return kEntityNotFound;
    m_osId = static_cast<unsigned long>(rows[0][0].asInt64());
    m_name = rows[0][1].asText();
    return 0;
}

// Both outputs are written only on success. A database error is logged with its text, while a
// client without a release is an ordinary answer and is not logged.
int KZSimDb::GetReleaseString(unsigned long clientId, std::string& release, unsigned long& releaseNumber, void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = SoftwarePackageRows::clientRelease(clientId, rows, static_cast<DBtran*>(tran), &error)) {
        EvDebug::Error("KZSimDb::GetReleaseString", "Reading the release of client [%lu] failed: %s", clientId,
                       error.c_str());
        return static_cast<int>(rc);
    }
    if (rows.empty()) return kEntityNotFound;
    releaseNumber = static_cast<unsigned long>(rows[0][0].asInt64());
    release = rows[0][1].asText();
    return 0;
}

// A failed read also gives 0, so callers cannot tell it from an unknown client.
int KZSimSystemOS::getClientOS(unsigned long clientId, void* tran) {
    std::vector<DbRow> rows;
    if (OperatingSystemRows::clientSystemId(clientId, rows, static_cast<DBtran*>(tran), nullptr) != 0 || rows.empty())
        return 0;
    return static_cast<int>(rows[0][0].asInt64());
}

int KZSimOperatingSystem::IsNAS(int osNumber, bool& isNas) {
    // Set before the read, so that an error code never comes with an answer left from an earlier
    // call.
    isNas = false;
    std::vector<DbRow> rows;
    if (const long status = OperatingSystemRows::nasSystem(osNumber, rows, m_tran, nullptr))
        return static_cast<int>(status);
    isNas = !rows.empty();
    return 0;
}

int KZSimOperatingSystem::GetSIMOperatingSystemInfoByClientId(unsigned long clientId, std::string& type,
                                                              std::string& subType, std::string& release,
                                                              std::string& processor, unsigned long& osId) {
    std::vector<DbRow> rows;
    if (const long status = OperatingSystemRows::clientSystem(clientId, rows, m_tran, nullptr))
        return static_cast<int>(status);
    if (rows.empty()) return kEntityNotFound;
    osId = static_cast<unsigned long>(rows[0][0].asInt64());
    type = rows[0][1].asText();
    subType = rows[0][2].asText();
    release = rows[0][3].asText();
    // Cleared only on success, like the other outputs, so that a failed call leaves the caller's
    // five values untouched.
    processor.clear();
    return 0;
}

int CKZPatchesUpdateDBServer::GetUpdateStatus(unsigned long clientId, unsigned long appType, _BaselineStatus& status,
                                              void* tran) {
    // Reset first, so that a package not installed leaves a default record and not the status of
    // the client asked about before.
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
    if (long rc = SoftwarePackageRows::updateSummary(clientId, rows, nullptr)) return static_cast<int>(rc);
    status.status = static_cast<int>(rows[0][0].asInt64());
    status.message = rows[0][1].asText();
    return 0;
}

namespace {
// One name for the single-client test and the list of all nodes, so that the two cannot disagree
// on which property marks a node.
constexpr char kNodeProperty[] = "OQ Node";
}  // namespace

int CKZPatchesUpdateDBServer::isOQNode(unsigned long clientId, bool& node) {
    node = false;
    std::vector<DbRow> rows;
    if (long rc = PatchRows::currentProperty(clientId, kNodeProperty, rows, nullptr, nullptr))
        return static_cast<int>(rc);
    // The property has to exist and be nonzero: a client without it, or with it set to 0, is no
    // node.
    node = !rows.empty() && rows[0][0].asInt64() != 0;
    return 0;
}

int CKZPatchesUpdateDBServer::GetAllOQClientIds(std::vector<int>& clients) {
    clients.clear();
    std::vector<DbRow> rows;
    if (long rc = PatchRows::clientsFlagged(kNodeProperty, rows, nullptr)) return static_cast<int>(rc);
    for (const DbRow& row : rows) clients.push_back(static_cast<int>(row[0].asInt64()));
    return 0;
}

int CKZPatchesUpdateDBServer::GetUpdateInfo(int clientId, std::string& text, unsigned long appType, bool, void* tran) {
    // The text is empty both for a missing package and for one without further updates; only the
    // return code tells them apart.
    text.clear();
    DbRow row;
    if (!installedPackage(tran, clientId, static_cast<long long>(appType), row)) return kEntityNotFound;
    text = row[4].asText();
    return 0;
}

bool CKZPatchesUpdateDBServer::GetCacheSourceForClient(int clientId, int& agentId, int& agentClientId, int&, int&,
                                                       DBtran* tran) {
    std::vector<DbRow> rows;
    if (PatchRows::cacheSource(clientId, rows, tran, nullptr) != 0) return false;
    // No row, or agent id 0, means that no agent is named. That is a valid answer, so it returns
    // true with both ids 0.
    if (rows.empty() || rows[0][0].asInt64() == 0) {
        agentId = agentClientId = 0;
        return true;
    }
    // An agent is named but its client column is null, for example agent 7 without a row of its
    // own. This is tested before the outputs are written, so they keep their values.
    if (rows[0][1].isNull()) return false;
    agentId = static_cast<int>(rows[0][0].asInt64());
    agentClientId = static_cast<int>(rows[0][1].asInt64());
    return true;
}

int KZInstalledPackages::DeletePackageInfoForClient(unsigned long clientId, bool) {
    std::string error;
    return static_cast<int>(SoftwarePackageRows::removeInstalled(clientId, m_tran, &error));
}

int KZInstalledPackages::IsPackageInstalled(unsigned long clientId, unsigned long packageId, bool& installed) {
    installed = false;
    std::vector<DbRow> rows;
    const long status = SoftwarePackageRows::activePackage(clientId, packageId, rows, m_tran, nullptr);
    if (status != 0) return static_cast<int>(status);
    installed = !rows.empty();
    return 0;
}

int KZInstalledPackages::GetServicePackLevel(unsigned long clientId, int& level, int& minorVersion) {
    std::vector<DbRow> rows;
    const long status = SoftwarePackageRows::servicePackLevel(clientId, rows, m_tran, nullptr);
    if (status != 0) return static_cast<int>(status);
    // A code of its own for "no active package", leaving both outputs as they were. Level and
    // minor version come from the same row, so they belong together.
    if (rows.empty()) return kNoPackageRow;
    level = static_cast<int>(rows[0][0].asInt64());
    minorVersion = static_cast<int>(rows[0][1].asInt64());
    return 0;
}

int KZSimDb::updateSimClientApplication(unsigned long clientId, unsigned long osId, const std::string& release,
                                        int kind, unsigned long appType, int flags, int packageId, DBtran* tran) {
    std::string error;
    // The braces fill the record by position, so the order of the values matters. Success is 1
    // here and failure 0, the reverse of the methods that return a database code.
    if (SoftwarePackageRows::addClientApplication({clientId, osId, release, kind, appType, flags, packageId}, tran,
                                                  &error) != 0) {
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
    const long status = SoftwarePackageRows::addJobOptionsName(clientId, appType, tran, &error);
    // The failure is logged here and its code still returned, so the caller decides whether to go
    // on.
    if (status) EvDebug::Error("KZSimDb::createRowInJOVNameTbl", "%s", error.c_str());
    return static_cast<int>(status);
}

bool KZSimDb::markDeleteClientApplication(unsigned long clientId, const std::string& clientName, int, int packageId,
                                          int, std::string* errorText, DBtran* tran, int) {
    std::string error;
    // The last error and `errorText` are written only on failure; after true they keep what they
    // held. The client's name serves the log line alone.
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
