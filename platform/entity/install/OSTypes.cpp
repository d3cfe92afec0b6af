/*
 * Keeps a process-wide map from operating-system number to name, filled by SetOSTypesInfo and read
 * by GetOSNameFromId under one mutex. Until the first successful fill every lookup gives the empty
 * text. The database is read before the mutex is taken, so lookups do not wait for it.
 */
#include "platform/entity/install/OSTypes.h"

#include "platform/entity/rows/OperatingSystemRows.h"
#include "platform/log/EvDebug.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace {

struct OSTypesTable {
    std::mutex lock;
    // Every name ever read: a text handed out stays where it is when the
    // table is read again.
    std::set<std::string> names;
    std::map<long long, const char*> byId;
};

// The table is allocated once and not deleted, so handed-out texts outlive even the destructors of
// static objects.
OSTypesTable& table() {
    static OSTypesTable* osTypes = new OSTypesTable;
    return *osTypes;
}

}  // namespace

long SetOSTypesInfo() {
    std::vector<DbRow> rows;
    std::string error;
    if (long status = OperatingSystemRows::systems(rows, &error)) {
        EvDebug::Error("SetOSTypesInfo", "Unable to read the operating systems: [%s]", error.c_str());
        return status;
    }
    OSTypesTable& osTypes = table();
    std::lock_guard<std::mutex> guard(osTypes.lock);
    osTypes.byId.clear();
    // Elements of a std::set do not move when others are inserted, so the stored pointers stay
    // good. A renamed system adds a second name beside the old one. If an id came twice, the later
    // row would win.
    for (const DbRow& row : rows) osTypes.byId[row[0].asInt64()] = osTypes.names.insert(row[1].asText()).first->c_str();
    return 0;
}

const char* GetOSNameFromId(int osId) {
    OSTypesTable& osTypes = table();
    std::lock_guard<std::mutex> guard(osTypes.lock);
    auto found = osTypes.byId.find(osId);
    return found == osTypes.byId.end() ? "" : found->second;
}
