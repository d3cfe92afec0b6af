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
