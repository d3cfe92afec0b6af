/*
 * Prepares the list arguments of the device query and runs it. Names become literals in
 * sqlNameLiterals, while backupsHoldingFiles collects the backup ids that useFileBackups turns
 * into the final id text. forEachDistinctDevice takes such texts and hands each accepted row to a
 * callback. No state is kept between calls. useFileBackups may run just once on a text: it drops
 * the last character, so a second run would turn "11,12" into "11,1".
 */
#include "agents/sqlserver/SqlDeviceCatalogue.h"

#include "Db/Cursor/sqlGetDbDevices.h"
#include "Db/Proc/SqlGetAFilesForFFGRestore_V1.h"
#include "platform/db/SqlFormat.h"
#include "platform/entity/classes/ArchiveManagerOQ.h"
#include "platform/log/EvDebug.h"

#include <utility>

namespace {
constexpr int kNoRow = 100;
}

// An empty list still gives a literal, so the text can stand inside a list. Quotes within a name
// are doubled, which keeps the name from ending its literal early.
std::string sqlNameLiterals(const std::vector<std::string>& names) {
    if (names.empty()) return "''";
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "N'" : ", N'") + doubleQuotes(name.c_str()) + "'";
    return out;
}

std::set<int> backupsHoldingFiles(unsigned long instanceId, const std::string& database, unsigned long toTime,
                                  const std::vector<std::string>& logicalNames, std::vector<std::string>& asked,
                                  const char* tag) {
    std::set<int> backups;
    if (logicalNames.empty()) return backups;
    const int includeAged = ArchiveManagerOQ::getIncludeAgedDataOption();
    for (const std::string& logical : logicalNames) {
        SqlGetAFilesForFFGRestore_V1 query(nullptr);
        query.setValues(static_cast<int>(instanceId), database.c_str(), 0, static_cast<int>(toTime), 0, 0, includeAged,
                        logical.c_str());
        if (query.openCursor() != 0) {
            EvDebug::Error(tag, "Failed to open SqlGetAFilesForFFGRestore_V1 cursor");
            // Ids already found are kept. The caller can tell that names were left out because
            // `asked` has grown by fewer entries than logicalNames holds.
            break;
        }
        while (query.fetchCursor() == 0) {
            EvDebug::DebugLvl(tag, 2, "PUSHING BACKUPSETID : [%d]", query.getDataPtr()->o_backupsetId);
            backups.insert(query.getDataPtr()->o_backupsetId);
        }
        query.closeCursor();
        asked.push_back(logical);
    }
    return backups;
}

void useFileBackups(std::string& backups, const std::set<int>& fileBackups, const char* tag) {
    if (!fileBackups.empty()) {
        backups.clear();
        // Leaves a trailing comma like the text it replaces, so one cut below serves both cases:
        // the ids 7 and 9 give "7,9," and then "7,9".
        for (int id : fileBackups) backups += std::to_string(id) + ",";
    } else {
        EvDebug::DebugLvl(tag, 2, "Backupsetid file list empty.");
    }
    // pop_back on an empty string is undefined, hence the check.
    if (!backups.empty()) backups.pop_back();
}

DeviceWalk forEachDistinctDevice(unsigned long instanceId, unsigned long toTime, const std::string& groups,
                                 const std::string& files, const std::string& backups, const char* tag,
                                 const std::function<void(const SqlGetDbDevices_t&)>& device) {
    EvDebug::DebugLvl(tag, 2, "InstanceID : %d", static_cast<int>(instanceId));
    EvDebug::DebugLvl(tag, 2, "FinishTime : %lu", toTime);
    EvDebug::DebugLvl(tag, 2, "Groups     : %s", groups.c_str());
    EvDebug::DebugLvl(tag, 2, "Files      : %s", files.c_str());
    EvDebug::DebugLvl(tag, 2, "Backups    : %s", backups.c_str());
    SqlGetDbDevices query(nullptr);
    query.setValues(static_cast<int>(instanceId), static_cast<int>(toTime), groups.c_str(), files.c_str(),
                    backups.c_str());
    if (query.openCursor() != 0) return DeviceWalk::NotOpened;
    std::set<std::string> physicalMet;
    std::set<std::pair<std::string, std::string>> sent;
    int fetched = 0;
    while ((fetched = query.fetchCursor()) == 0) {
        const SqlGetDbDevices_t& row = *query.getDataPtr();
        // The physical name is recorded even if the next test rejects the row. After D:\a.mdf is
        // dropped as a second copy of a known logical name, a later row with D:\a.mdf is dropped
        // too, whatever its logical name.
        if (!physicalMet.insert(row.physicalName).second) continue;
        if (!sent.insert({row.dbName, row.logicalName}).second) continue;
        device(row);
    }
    query.closeCursor();
    // Running out of rows is the normal end. On FetchFailed the callback has already received the
    // devices read before the error.
    return fetched == kNoRow ? DeviceWalk::Done : DeviceWalk::FetchFailed;
}
