#include "agents/SybaseBrowse.h"

#include "platform/log/EvDebug.h"

namespace sybase_browse {

Result run(const Query& q, const char* tag) {
    Result result;
    SybBackupCatalog catalog;
    switch (q.type) {
    case kDatabases:
        result.found = catalog.BrowseSybaseDatabases(q.entity, q.start, q.end, q.copyPrecedence, result.databases) == 0;
        if (!result.found) EvDebug::Error(tag, "BrowseSybaseDatabases has failed");
        break;
    case kLogBackups:
        // Without a database item there is no current database to browse.
        if (q.databases.empty()) {
            EvDebug::Error(tag, "A log backup browse names no database; nothing is browsed.");
            break;
        }
        result.found =
            catalog.BrowseBackupInfo(q.entity, q.databases.back(), q.start, q.end, q.copyPrecedence, result.logs) == 0;
        if (!result.found) EvDebug::Error(tag, "BrowseBackupInfo has failed");
        break;
    case kDevices:
        result.found = (q.databases.empty()
                            ? catalog.BrowseDatabaseDevices(q.entity, q.start, q.end, q.copyPrecedence, result.devices)
                            : catalog.BrowseDatabaseDevices(q.entity, q.databases, q.start, q.end, q.copyPrecedence,
                                                            result.devices)) == 0;
        if (!result.found) EvDebug::Error(tag, "BrowseDatabaseDevices has failed");
        break;
    case kDestinations:
        result.found = catalog.GetSybDestInstances(q.entity, result.destinations) == 0;
        if (!result.found) EvDebug::Error(tag, "GetSybDestInstances has failed");
        break;
    case kStatus:
        if (q.databases.empty())
            SybGetStatusUtil::GetSybaseServerStatus(q.entity, result.status, result.statusText);
        else
            SybGetStatusUtil::GetSybaseServerDatabaseStatus(q.entity, q.databases.front().name(), result.status,
                                                            result.statusText);
        result.found = true;
        break;
    default: result.found = true;  // a type of no browse: nothing failed
    }
    return result;
}

}  // namespace sybase_browse
