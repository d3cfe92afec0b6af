#include "platform/entity/KzInstallManagerDBReader.h"

#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"

#include <string>
#include <vector>

namespace {
constexpr int kBrankelPlatform = 2;
}

bool KzInstallManagerDBReader::isBrankel(unsigned long clientId) const {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(m_tran, "SELECT 1 FROM APP_Platform WHERE clientId = ?1 AND platformType = ?2 LIMIT 1",
                {clientId, kBrankelPlatform}, &rows, &error) != 0) {
        EvDebug::Error("KzInstallManagerDBReader::isBrankel", "Reading the platforms of client [%lu] failed: %s",
                       clientId, error.c_str());
        return false;
    }
    return !rows.empty();
}

bool KzInstallManagerDBReader::GetReleaseStringFromReleaseId(std::string& text, unsigned long releaseId) const {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(m_tran, "SELECT versionText FROM simReleaseName WHERE releaseId = ?1", {releaseId}, &rows, &error) !=
        0) {
        EvDebug::Error("KzInstallManagerDBReader::GetReleaseStringFromReleaseId",
                       "Reading the version text of release [%lu] failed: %s", releaseId, error.c_str());
        return false;
    }
    if (rows.empty()) return false;
    text = rows[0][0].asText();
    return true;
}
