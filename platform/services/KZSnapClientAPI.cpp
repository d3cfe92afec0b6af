#include "platform/services/KZSnapClientAPI.h"

#include "platform/db/DbIdList.h"
#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"

#include <string>

namespace {

constexpr const char* kTag = "KZSnapClientAPI::getVolumeSnaps";

// The requested volume numbers as a JSON array, in the order added.
std::string volumeList(const SMVolSnapInfo& info) {
    std::vector<long long> ids;
    for (const SMVolumeInfo& volume : info.requested()) ids.push_back(volume.smVolumeId);
    return dbIdList(ids);
}

}  // namespace

int KZSnapClientAPI::getVolumeSnaps(SMVolSnapInfo& info) {
    info.volumes.clear();
    info.snaps.clear();
    info.links.clear();
    const std::string list = volumeList(info);
    std::vector<DbRow> volumes, links, snaps;
    std::string error;
    if (dbQuery(nullptr,
                "SELECT v.SMVolumeId, v.SubclientId, v.JobId, v.CopyId, j.key FROM json_each(?1) j "
                "JOIN SMVolume v ON v.SMVolumeId = j.value ORDER BY j.key",
                {DbValue(list)}, &volumes, &error) ||
        dbQuery(nullptr,
                "SELECT SMVolumeId, SMSnapId FROM SMVolSnapMap WHERE SMVolumeId IN (SELECT value FROM json_each(?1)) "
                "ORDER BY SMVolumeId, SMSnapId",
                {DbValue(list)}, &links, &error) ||
        dbQuery(nullptr,
                "SELECT SMSnapId, ControlHostId FROM SMSnap WHERE SMSnapId IN (SELECT SMSnapId FROM SMVolSnapMap "
                "WHERE SMVolumeId IN (SELECT value FROM json_each(?1))) ORDER BY SMSnapId",
                {DbValue(list)}, &snaps, &error)) {
        EvDebug::Error(kTag, "The snapshot volumes could not be read: %s", error.c_str());
        return 0;
    }
    if (volumes.size() != info.requested().size()) {
        EvDebug::Error(kTag, "%zu of %zu snapshot volumes are recorded", volumes.size(), info.requested().size());
        return 0;
    }
    for (const DbRow& row : volumes) {
        const SMVolumeInfo& asked = info.requested()[static_cast<size_t>(row[4].asInt64())];
        info.volumes.push_back({static_cast<int>(row[0].asInt64()), asked.halvornId, row[1].asInt64(), row[2].asInt64(),
                                static_cast<int>(row[3].asInt64())});
    }
    for (const DbRow& row : links)
        info.links.push_back({static_cast<int>(row[0].asInt64()), static_cast<int>(row[1].asInt64())});
    for (const DbRow& row : snaps)
        info.snaps.push_back({static_cast<int>(row[0].asInt64()), static_cast<int>(row[1].asInt64())});
    return 1;
}
