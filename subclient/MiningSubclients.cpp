#include "subclient/MiningSubclients.h"

#include "platform/entity/EntityConstants.h"
#include "platform/entity/rows/MiningSubclientRows.h"
#include "platform/event/EvEvent.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "subclient/EvSubClient.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "EvSubClient::EvMiningSubClientCreate";
constexpr int64_t kMiningStatus = 0x80000;
constexpr int64_t kSkippedStatus = 0x36 | 0x7C0;
constexpr int kNumberAttribute = 7;
constexpr long kNoData = 100;

// The source agent types a mining agent copies from; a type without a row copies every type.
struct SourceFamily {
    std::vector<uint32_t> miningTypes, sourceTypes;
};
const SourceFamily kSourceFamilies[] = {
    {{8, 57}, {9}}, {{14, 45}, {15}}, {{46}, {32}}, {{54, 56}, {53}}, {{58}, {11, 33, 34, 42, 43}},
    {{78}, {69}},   {{89}, {32, 69}},
};

bool acceptsSource(uint32_t miningType, uint32_t sourceType) {
    for (const SourceFamily& family : kSourceFamilies) {
        for (uint32_t type : family.miningTypes)
            if (type == miningType) {
                for (uint32_t source : family.sourceTypes)
                    if (source == sourceType) return true;
                return false;
            }
    }
    return true;
}

// The mining backup set of the request's agent by name, added when there is none: its id, or 0.
int64_t miningBackupSet(EvSubClient& sc, EvEvent& event) {
    std::string error;
    int64_t backupSet = 0;
    const long rc =
        MiningSubclientRows::findOrAddBackupSet(sc.m_clientId, sc.m_appType, sc.m_instanceId, sc.m_backupSetName.data(),
                                                kMiningStatus, backupSet, sc.tran(), error);
    if (rc == 0) return backupSet;
    event.Error(kTag, "Failed to get or insert mining backupset, error %d [%s]", static_cast<int>(rc), error.c_str());
    return 0;
}

using Source = MiningSubclientRows::Source;

// A source on another client than the request's is copied only for a caller who may manage it.
bool mayCopy(const EvSubClient& sc, MessageInfo* request, const Source& source, EvEvent& event) {
    if (source.clientId == static_cast<int64_t>(sc.m_clientId)) return true;
    EvSecurityCheck security(static_cast<long long>(request->requestValue()));
    if (security.canManageApplication(request->userId, sc.m_cellId, source.clientId, source.appType, source.instance,
                                      source.backupSet, source.id) == 1)
        return true;
    event.Error(kTag, "%s", security.getResponseString().c_str());
    return false;
}

}  // namespace

bool createMiningSubclients(EvSubClient& sc, MessageInfo* request, EvEvent& event, int64_t startTime) {
    const int64_t backupSet = miningBackupSet(sc, event);
    if (backupSet == 0) return false;
    std::vector<Source> sources;
    std::string error;
    const bool oneSource = sc.m_miningSourceAppId != 0;
    const long rc = MiningSubclientRows::sources(
        oneSource ? MiningSubclientRows::Sources::OneSubclient : MiningSubclientRows::Sources::OfClient,
        oneSource ? sc.m_miningSourceAppId : sc.m_clientId, sources, sc.tran(), error);
    if (rc != 0 && rc != kNoData) {
        event.Error(kTag, "Failed to get subclient, error %d [%s]", static_cast<int>(rc), error.c_str());
        return false;
    }
    int created = 0;
    for (const Source& source : sources) {
        if (!acceptsSource(sc.m_appType, static_cast<uint32_t>(source.appType)) || (source.status & kSkippedStatus))
            continue;
        if (oneSource && !mayCopy(sc, request, source, event)) continue;
        int64_t mining = 0;
        const MiningSubclientRows::Copy copy{sc.m_appType, sc.m_instanceId, backupSet, startTime, kMiningStatus};
        if (MiningSubclientRows::addCopy(source, copy, mining, sc.tran(), error)) continue;
        if (MiningSubclientRows::recordSource(mining, KZ_MINABLE_SUBCLIENT_ID, kNumberAttribute, source, startTime,
                                              sc.tran(), error) == 0)
            ++created;
    }
    if (created == 0) {
        event.Error(kTag, "Failed to create any subclients for client %d apptype = %d instance %d",
                    static_cast<int>(sc.m_clientId), static_cast<int>(sc.m_appType), static_cast<int>(sc.m_instanceId));
        return false;
    }
    return true;
}
