/*
 * Answers questions about a client's software, each with one read on the transaction given to the
 * constructor, which may be null. The three methods returning bool log a failed read and answer
 * false, while GetClientPackageSPVersion hands the database's code back without logging it. The
 * reader keeps no results between calls, so the methods can be called in any order.
 */
#include "platform/entity/install/KzInstallManagerDBReader.h"

#include "Db/Proc/simGetClientPackageSPVersion.h"
#include "platform/db/DBtable.h"
#include "platform/entity/rows/ClientRows.h"
#include "platform/entity/rows/SoftwarePackageRows.h"
#include "platform/log/EvDebug.h"

#include <string>
#include <vector>

namespace {
constexpr int kBrankelPlatform = 2;
}

bool KzInstallManagerDBReader::isBrankel(unsigned long clientId) const {
    std::vector<DbRow> rows;
    std::string error;
    if (ClientRows::hasPlatform(clientId, kBrankelPlatform, rows, m_tran, &error) != 0) {
        EvDebug::Error("KzInstallManagerDBReader::isBrankel", "Reading the platforms of client [%lu] failed: %s",
                       clientId, error.c_str());
        return false;
    }
    // The row itself is the answer and its content is not looked at. A false result can also mean
    // a failed read, which only the log tells apart.
    return !rows.empty();
}

bool KzInstallManagerDBReader::GetPackageStatus(unsigned long clientId, unsigned long packageId, bool& installed,
                                                bool& active, int& servicePack, bool activeOnly) const {
    // Set before the read, so a caller does not see values left from an earlier call when the read
    // fails or finds no row.
    installed = active = false;
    servicePack = 0;
    std::vector<DbRow> rows;
    std::string error;
    if (SoftwarePackageRows::packageStatus(clientId, packageId, rows, m_tran, &error) != 0) {
        EvDebug::Error("KzInstallManagerDBReader::GetPackageStatus", "Reading the packages of client [%lu] failed: %s",
                       clientId, error.c_str());
        return false;
    }
    // No row is a valid answer: the result is true with `installed` and `active` false.
    if (rows.empty()) return true;
    active = rows[0][0].asInt64() != 0;
    // An inactive row gives `installed` true when `activeOnly` is false and false when it is true.
    // An active row gives true either way.
    installed = active || !activeOnly;
    servicePack = static_cast<int>(rows[0][1].asInt64());
    return true;
}

bool KzInstallManagerDBReader::GetReleaseStringFromReleaseId(std::string& text, unsigned long releaseId) const {
    std::vector<DbRow> rows;
    std::string error;
    if (SoftwarePackageRows::releaseVersionText(releaseId, rows, m_tran, &error) != 0) {
        EvDebug::Error("KzInstallManagerDBReader::GetReleaseStringFromReleaseId",
                       "Reading the version text of release [%lu] failed: %s", releaseId, error.c_str());
        return false;
    }
    // An unknown release is false like a failed read, but it is not logged.
    if (rows.empty()) return false;
    text = rows[0][0].asText();
    return true;
}

int KzInstallManagerDBReader::GetClientPackageSPVersion(unsigned long clientId, int packageId,
                                                        SPVersion& version) const {
    SimGetClientPackageSPVersion level(m_tran);
    level.setValues(static_cast<int>(clientId), packageId);
    const int rc = getOneRow(&level, false, -1, 0);
    // Returns before `version` is touched, which covers both a database error and the code 100 for
    // no row.
    if (rc != 0) return rc;
    const auto& row = *level.getDataPtr();
    version.release = row.o_release;
    version.build = row.o_build;
    version.servicePack = row.o_majorSP;
    version.minorServicePack = row.o_minorSP;
    // The name can be null, and a std::string must not be assigned from a null pointer.
    version.friendlyName = row.o_friendlyName ? row.o_friendlyName : "";
    return 0;
}
