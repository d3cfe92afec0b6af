#include "platform/entity/services/OracleBackupContent.h"

#include "platform/entity/rows/OracleObjectRows.h"
#include "platform/log/EvDebug.h"

#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "OracleBackupContent";

}  // namespace

int JovBackup::getDataSize(int, int, Jov::OraDataSize& size) {
    namespace S = Jov::OraDataSizeFields;
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = OracleObjectRows::instanceDataSize(size.getint64(S::instanceId),
                                                     static_cast<long long>(std::time(nullptr)), rows, &error)) {
        EvDebug::Error(kTag, "The size of instance [%lld] could not be read: %s",
                       static_cast<long long>(size.getint64(S::instanceId)), error.c_str());
        return static_cast<int>(rc);
    }
    size.setint64(S::sizeBytes, rows.empty() ? 0 : rows[0][0].asInt64());
    return 0;
}

int GetDatabaseContent(Jov::OraDatabaseContent& content) {
    namespace C = Jov::OraDatabaseContentFields;
    const long long at = content.getint64(C::pointInTime) ? content.getint64(C::pointInTime) : std::time(nullptr);
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = OracleObjectRows::instanceDataFiles(content.getint64(C::instanceId), at, rows, &error)) {
        EvDebug::Error(kTag, "The data files of instance [%lld] could not be read: %s",
                       static_cast<long long>(content.getint64(C::instanceId)), error.c_str());
        return static_cast<int>(rc);
    }
    // Table spaces in order, each under its pluggable database (0: none).
    struct Space {
        long long id;
        std::vector<Jov::OraDataFile> files;
    };
    std::map<long long, std::vector<Space>> byDatabase;
    for (const DbRow& row : rows) {
        std::vector<Space>& spaces = byDatabase[row[0].asInt64()];
        if (spaces.empty() || spaces.back().id != row[1].asInt64()) spaces.push_back({row[1].asInt64(), {}});
        spaces.back().files.emplace_back();
        spaces.back().files.back().setstring(Jov::OraDataFileFields::path, row[2].asText());
    }
    const auto tableSpacesOf = [](const std::vector<Space>& spaces) {
        std::vector<Jov::OraTableSpace> out(spaces.size());
        for (size_t n = 0; n < spaces.size(); ++n)
            out[n].setlistobject(Jov::OraTableSpaceFields::dataFiles, spaces[n].files);
        return out;
    };
    const bool container = byDatabase.size() > 1 || (!byDatabase.empty() && byDatabase.begin()->first != 0);
    if (!container) {
        content.setlistobject(C::tableSpaces, tableSpacesOf(byDatabase[0]));
        return 0;
    }
    std::vector<Jov::OraPDB> pdbs;
    for (const auto& [pdbId, spaces] : byDatabase) {
        Jov::OraPDB pdb;
        pdb.setlistobject(Jov::OraPDBFields::tableSpaces, tableSpacesOf(spaces));
        pdbs.push_back(pdb);
    }
    content.setlistobject(C::pdbs, pdbs);
    return 0;
}
