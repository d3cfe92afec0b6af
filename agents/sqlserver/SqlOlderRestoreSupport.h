#pragma once
// What the older SQL Server agent's restore lookups share.

#include "platform/event/KZLastError.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZPI_Focus.h"
#include "platform/sqlagent/KZSQLBrowse.h"
#include "platform/sqlagent/KZSQLRecords.h"

namespace sql_older_restore {

// The client errors after which a lookup goes on.
inline bool tolerated(unsigned long number) {
    return number == 0x9000048 || number == 0x1E000032 || number == 0x1E00005C || number == 0x1E000045;
}

// Drops the catalogue records of pruned backups; a failure changes nothing
// and the lookup goes on.
inline void removePrunedFiles() {
    KZSQLClassProperties properties(KZPI_Focus::getFocus(), 2, nullptr);
    KZSQLArchivePruning(properties).removePrunedFiles();
}

inline void logError(const char* tag, const KZLastError& error) {
    EvDebug::Error(tag, "Error : [%s]", error.formatLastErrorMessage().c_str());
}

}  // namespace sql_older_restore
