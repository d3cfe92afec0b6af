#include "platform/entity/media/MMMountPathDB.h"

#include "platform/entity/rows/MediaRows.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
constexpr int kNoRow = 100;
}

int MMMountPathDB::getInfo(int mountPathId, MMMountPath_t& mountPath, DBtran* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = MediaRows::mountPath(mountPathId, rows, tran, &error)) return static_cast<int>(rc);
    if (rows.empty()) return kNoRow;
    mountPath.mountPathId = static_cast<int32_t>(rows[0][0].asInt64());
    const std::string name = rows[0][1].asText();
    const size_t length = std::min(name.size(), sizeof mountPath.mountPathName - 1);
    name.copy(mountPath.mountPathName, length);
    mountPath.mountPathName[length] = '\0';
    mountPath.ints2[6] = static_cast<int32_t>(rows[0][2].asInt64());
    return 0;
}
