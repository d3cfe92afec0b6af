/*
 * Reduces the proposed log location and each replication source path of the client to a volume
 * name and compares the names as text. The paths come from EntityContentRows; no disk is looked
 * at, so two names for the same volume count as different.
 */
#include "platform/entity/classes/ReplicationLogLocation.h"

#include "catalogue/AppType.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityStore.h"
#include "platform/entity/rows/EntityContentRows.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

// The volume a path lies on: its drive ("D:"), its share ("\\host\share"),
// else its first directory ("/data").
std::string volumeOf(const std::string& path) {
    std::string volume;
    if (path.size() >= 2 && path[1] == ':') {
        volume = path.substr(0, 2);
    } else if (path.rfind("\\\\", 0) == 0) {
        // The search starts behind the two leading backslashes and so finds the end of the host.
        // \\host\share\logs gives \\host\share; with no share, the whole path is kept.
        const size_t share = path.find('\\', 2);
        const size_t end = share == std::string::npos ? share : path.find('\\', share + 1);
        volume = path.substr(0, end);
    } else {
        const size_t end = path.find('/', 1);
        volume = path.substr(0, end);
    }
    // Lower case makes D:\Logs and d:\data meet as "d:". It applies to /Data as well.
    std::transform(volume.begin(), volume.end(), volume.begin(), [](unsigned char c) { return std::tolower(c); });
    return volume;
}

}  // namespace

int findReplicationLogConflicts(unsigned long clientId, const std::string& location, std::string& text,
                                std::list<std::string>& conflicts, void* tran) {
    std::vector<DbRow> rows;
    if (long rc = EntityContentRows::agentContentPaths(
            static_cast<DBtran*>(tran), clientId, static_cast<int>(EntityKind::Subclient),
            static_cast<unsigned long>(AppType::FileReplication), rows, text))
        return static_cast<int>(rc);
    conflicts.clear();
    const std::string volume = volumeOf(location);
    // The volumes are compared, but the path is reported as stored, in its own spelling.
    for (const DbRow& row : rows)
        if (volumeOf(row[0].asText()) == volume) conflicts.push_back(row[0].asText());
    if (!conflicts.empty()) {
        text = entityStatusText(kEntityVolumeInUse);
        return kEntityVolumeInUse;
    }
    return 0;
}
