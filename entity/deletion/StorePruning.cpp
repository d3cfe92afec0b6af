// Pruning of the deduplication stores a retiring media server takes part in:
// turned off before, and back on after, each change audited once.

#include "entity/deletion/EntityDeletionHandlers.h"
#include "platform/entity/media/MediaServerRetirementRecords.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"

#include <set>
#include <string>

namespace {

namespace records = MediaServerRetirementRecords;

constexpr int kStoreEntityType = 11;
constexpr int kPruningChanged = 0x54000292;
constexpr int kPruningDisabledDetail = 0x550006F0;
constexpr int kPruningEnabledDetail = 0x550006F1;

void auditPruning(int userId, int detail, const std::string& names, int entityId) {
    EvGuiAudit audit(nullptr);
    if (entityId) audit.SetEntityParam(kStoreEntityType, entityId);
    audit.setGUIAuditOperation(kPruningChanged, userId);
    EvMessageContainer container;
    container.SetMessageID(detail, true);
    container << names.c_str();
    audit.addGUIAuditParam(container, 0, 0, nullptr, nullptr);
    audit.guiAudit();
}

}  // namespace

int EntityDeletionHandlers::disablePruningOnStoresForBZDeletion(const std::set<int>& storeIds,
                                                                std::set<int>& disabledStoreIds, int entityId,
                                                                int userId, bool& anyDisabled) {
    constexpr const char* kTag = "disablePruningOnStoresForBZDeletion";
    anyDisabled = false;
    bool failed = false;
    std::string names;
    for (int storeId : storeIds) {
        DedupStoreRecord store;
        if (records::storeInfo(storeId, store) != 0) {
            EvDebug::Error(kTag, "Failed to get one row from IdxSidbStore[%d]", storeId);
            failed = true;
            break;
        }
        if ((store.flags & records::kStorePruningOn) == 0) continue;
        if (records::unsetStoreFlag(storeId, records::kStorePruningOn) != 0) {
            EvDebug::Error(kTag, "Failed to disable pruning on Store[%d]", storeId);
            failed = true;
            break;
        }
        disabledStoreIds.insert(storeId);
        anyDisabled = true;
        names += store.storeName + "<BR>";
    }
    // Stores changed before a failure stay changed (the caller turns them
    // back on from disabledStoreIds) and are audited all the same.
    if (anyDisabled) auditPruning(userId, kPruningDisabledDetail, names, entityId);
    return anyDisabled && !failed ? 1 : 0;
}

int EntityDeletionHandlers::enablePruningOnStoresForBZDeletion(const std::set<int>& storeIds, int userId) {
    constexpr const char* kTag = "enablePruningOnStoresForBZDeletion";
    if (storeIds.empty()) return 1;
    std::string names;
    for (int storeId : storeIds) {
        DedupStoreRecord store;
        if (records::storeInfo(storeId, store) != 0) {
            EvDebug::Error(kTag, "Failed to get one row from IdxSidbStore[%d]", storeId);
            return 0;
        }
        if (records::setStoreFlag(storeId, records::kStorePruningOn) != 0) {
            EvDebug::Error(kTag, "Failed to enable pruning on Store[%d]", storeId);
            return 0;
        }
        names += store.storeName + "<BR>";
    }
    auditPruning(userId, kPruningEnabledDetail, names, 0);
    return 1;
}
