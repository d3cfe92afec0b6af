// The update-baseline status of a client, as a legacy reply item.

#include "Db/Cursor/getPatchInfo.h"
#include "Db/Tbl/simInstalledPackages.h"
#include "catalogue/items/Browse.h"
#include "framework/IdNameItem.h"
#include "platform/base/Utf8Cut.h"
#include "tools/ToolsHandlers.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// The bits of a package's baseline status.
constexpr uint32_t kAtBaseline = 1, kUpdatesMissing = 2, kUpdatesAdded = 4;
constexpr size_t kTextCharacters = 1023;
// The central server, whose inactive packages do not count.
constexpr unsigned long kServerClient = 2;

void appendStatus(EvReturnData& reply, uint32_t status, std::string_view text, IdNameItem* item) {
    text = utf8Prefix(text, kTextCharacters);
    std::string record(sizeof status, '\0');
    std::memcpy(record.data(), &status, sizeof status);
    record.append(text);
    reply.add(itemId(Item::UpdateStatus), record.data(), static_cast<unsigned long>(record.size()));
    if (!item) return;
    item->id = status;
    if (item->name && item->nameCapacity > 0) utf8CopyWithin(item->name, item->nameCapacity, text);
}

}  // namespace

void ToolsHandlers::getBaselineUpdates(unsigned long clientId, unsigned long appTypeId, IdNameItem* item) {
    GetPatchInfo info(nullptr);
    info.setValues(static_cast<int>(clientId), static_cast<int>(appTypeId));
    uint32_t status = 0;
    std::string text;
    if (getOneRow(&info, false, -1, 0) == 0) {
        const GetPatchInfo_t& row = *info.getDataPtr();
        status = static_cast<uint32_t>(row.statusFlag);
        if (!(status & kAtBaseline)) {
            if ((status & kUpdatesMissing) && row.missingPatches)
                text = row.missingPatches;
            else if ((status & kUpdatesAdded) && row.additionalPatches)
                text = row.additionalPatches;
        }
    }
    appendStatus(*this, status, text, item);
}

void ToolsHandlers::getBaselineUpdates(unsigned long clientId, IdNameItem* item) {
    SimInstalledPackages packages(nullptr);
    packages.setWhere("clientId = %d", static_cast<int>(clientId));
    packages.setOrderBy("ClientId, simPackageID");
    uint32_t combined = 0;
    bool packageOffBaseline = false;
    int count = 0;
    while (getNextRow(&packages, &count, -1, 0) == 0) {
        const SimInstalledPackages_t& row = *packages.getDataPtr();
        if (clientId == kServerClient && row.IsActive == 0) continue;
        if (row.Baseline == 0) {
            packageOffBaseline = true;
            break;
        }
        combined |= static_cast<uint32_t>(row.Baseline);
    }
    uint32_t status = 0;
    if (!packageOffBaseline) {
        if (combined & kUpdatesMissing)
            status = kUpdatesMissing;
        else if (combined & kUpdatesAdded)
            status = kUpdatesAdded;
        else if (combined & kAtBaseline)
            status = kAtBaseline;
    }
    appendStatus(*this, status, std::string_view(), item);
}
