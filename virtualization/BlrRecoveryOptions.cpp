// The console's change of how a replication pair keeps its recovery points:
// live recovery, or granular recovery in a recovery-point store. The changed
// pair is written to the pair store, then pushed to the pair's head proxy;
// when the head refuses, the pair is written back as it was read.

#include "catalogue/AppType.h"
#include "framework/XmlCall.h"
#include "msg/BlockReplication.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"
#include "platform/services/BlrCtrl.h"
#include "virtualization/BlrPairFrame.h"
#include "virtualization/BlrPairInfo.h"
#include "virtualization/BlrPairRights.h"
#include "virtualization/VendorTable.h"
#include "virtualization/VirtualizationHandlers.h"

#include <list>
#include <memory>
#include <string>
#include <utility>

namespace {

constexpr const char* kTag = "UpdateBlrRecoveryOptions";
constexpr unsigned long kLocalHalvorn = 2;
constexpr int32_t kLiveRecovery = 1;
constexpr int32_t kGranularRecovery = 4;

constexpr XmlFrame kUpdateBlrRecoveryOptions =
    blrPairFrame(kTag, encodeCodeAnswer<BlockReplication::BLRUpdateRecoveryOptionsResp>,
                 "Invalid xml requests:[%s] cannot read new recovery options", "Invalid xml requests");

namespace Request = BlockReplication::BLRUpdateRecoveryOptionsReqFields;
namespace Granular = BlockReplication::GranularRecoveryOptionsFields;

// -1 with `answer` for the console, after `line` in the log.
template <class... Args>
long refuse(XmlCall& call, const char* answer, const char* line, Args... args) {
    EvDebug::Error(kTag, line, args...);
    call.text = answer;
    return -1;
}

bool takesRecoveryOptions(unsigned long instanceType) {
    for (VsInstanceType type : {VsInstanceType::VMwareHost, VsInstanceType::VMwareVCenter, VsInstanceType::VCloud})
        if (instanceType == static_cast<unsigned long>(type)) return true;
    return false;
}

// Steps 4 to 6: the subclient's kind of replication takes these options.
long checkSubclient(XmlCall& call, ApplicationId& identity, int subclientId) {
    unsigned long appType = 0;
    int rc = identity.getApplicationId();
    if (rc == 0) rc = identity.getAppType(appType);
    if (rc != 0)
        return refuse(call, "Failed to get appTypeId for the give BLR subclient",
                      "Failed to get appTypeId for the give BLR subclient Id [%d], Err:[%s]", subclientId,
                      identity.getErrorString(rc).c_str());
    if (appType == AppType::WindowsXpFileSystem32) {
        EvDebug::Error(kTag, "%s", "This is a File System replication pair");
        return 0;
    }
    auto* instance = dynamic_cast<InstanceTypeVirtualServer*>(identity.getInstance());
    if (!instance)
        return refuse(call, "Failed to get instance info", "Couldn't get instance info for appId:[%d]", subclientId);
    unsigned long instanceType = 0;
    if (int failed = instance->getInstanceType(instanceType))
        return refuse(call, "Failed to get instance type", "Couldn't get instance type. AppId [%d], Err:[%s]",
                      subclientId, instance->getErrorString(failed).c_str());
    if (!takesRecoveryOptions(instanceType))
        return refuse(call, "Unsupported instance type", "Unsupported instance type. AppId [%d], instanceType:[%lu]",
                      subclientId, instanceType);
    return 0;
}

// Step 9 for granular recovery: false after the log line of the first
// missing setting. One of the two frequencies may be missing; it reads as
// an unset field does.
bool takeGranularSettings(const BlockReplication::BLRRecoveryOptions& options, BlrPairInfo& changed) {
    auto* granular = const_cast<BlockReplication::BLRRecoveryOptions&>(options)
                         .getObjectAccessor<BlockReplication::GranularRecoveryOptions>(
                             false, BlockReplication::BLRRecoveryOptionsFields::granularOptions);
    const auto has = [granular](const FkField& field) { return granular && granular->isSet(field); };
    const struct {
        bool present;
        const char* missing;
    } required[] = {
        {has(Granular::rpStoreId), "Protocol Error: RP store id is missing"},
        {has(Granular::appConsistentRpFrequency) || has(Granular::crashConsistentRpFrequency),
         "Protocol Error: Crash consistency and application consistency option information is missing"},
        {has(Granular::rpIntervalAtRetentionEnd), "Protocol Error: Max RP Internal information is missing"},
        {has(Granular::switchToLiveAfterRpStoreOffline),
         "Protocol Error: Max RP store offline time information is missing"},
        {has(Granular::mergeRpsOlderThan), "Protocol Error: RP Merge delay information is missing"},
        {has(Granular::changeJournalRetention), "Protocol Error: RP retention information is missing"},
        {has(Granular::offPeakPruneAndMerge), "Protocol Error: use off-peak schedule information is missing"},
    };
    for (const auto& setting : required)
        if (!setting.present) {
            EvDebug::Error(kTag, "%s", setting.missing);
            return false;
        }
    const auto number = [granular](const FkField& field) { return static_cast<int32_t>(granular->getint64(field)); };
    BlrDB::PairProps& props = changed.m_props;
    changed.m_pair.recoveryPointStoreId = number(Granular::rpStoreId);
    props.appConsistentRpFrequency = number(Granular::appConsistentRpFrequency);
    props.crashConsistentRpFrequency = number(Granular::crashConsistentRpFrequency);
    props.rpIntervalAtRetentionEnd = number(Granular::rpIntervalAtRetentionEnd);
    props.switchToLiveAfterRpStoreOffline = number(Granular::switchToLiveAfterRpStoreOffline);
    props.mergeRpsOlderThan = number(Granular::mergeRpsOlderThan);
    props.changeJournalRetention = number(Granular::changeJournalRetention);
    props.offPeakPruneAndMerge = granular->getint64(Granular::offPeakPruneAndMerge) != 0;
    return true;
}

// Step 9: the changed record takes the new options; its result text, or
// null when the options are refused.
const char* applyOptions(const BlockReplication::BLRRecoveryOptions& options, BlrPairInfo& changed) {
    const auto type = static_cast<int32_t>(options.getint64(BlockReplication::BLRRecoveryOptionsFields::recoveryType));
    changed.m_props.recoveryType = type;
    if (type == kLiveRecovery) {
        changed.m_pair.recoveryPointStoreId = 0;
        return "Live";
    }
    if (type == kGranularRecovery && takeGranularSettings(options, changed)) return "Granular";
    return nullptr;
}

}  // namespace

long VirtualizationHandlers::UpdateBlrRecoveryOptions(MessageInfo* info, std::string& xml) {
    BlockReplication::BLRUpdateRecoveryOptionsReq request;
    return runXmlFrame(kUpdateBlrRecoveryOptions, info, xml, &request, [&](XmlCall& call) -> long {
        auto saved = std::make_unique<BlrPairInfo>();
        auto changed = std::make_unique<BlrPairInfo>();
        const auto subclientId = static_cast<int32_t>(request.getint64(Request::appId));
        const auto pairId = static_cast<int32_t>(request.getint64(Request::pairId));
        BlockReplication::BLRRecoveryOptions options;
        if (auto* given =
                request.getObjectAccessor<BlockReplication::BLRRecoveryOptions>(false, Request::recoveryOptions))
            options = *given;
        const auto recoveryType =
            static_cast<int>(options.getint64(BlockReplication::BLRRecoveryOptionsFields::recoveryType));
        EvDebug::Error(kTag, "Changing recovery type to \"%d\" of pair %d appId %d", recoveryType, pairId, subclientId);

        ApplicationId identity(kLocalHalvorn, static_cast<unsigned long>(subclientId > 0 ? subclientId : 0));
        if (long refused = checkSubclient(call, identity, subclientId)) return refused;

        BlrDB store;
        if (CYulError read = store.getPair(pairId, saved->m_pair); read.IsError())
            return refuse(call, "Failed to fetch pair info", "Couldn't get pair info id %d because \"%s\"", pairId,
                          read.AsString().c_str());
        if (CYulError read = store.getPairProps(pairId, saved->m_props); read.IsError())
            return refuse(call, "Failed to fetch pair info", "Couldn't get pair id %d properties because \"%s\"",
                          pairId, read.AsString().c_str());
        if (saved->m_pair.subclientId != subclientId)
            return refuse(call, "The pair does not belong to the subclient",
                          "Pair %d belongs to appId %d, not to appId %d", pairId, saved->m_pair.subclientId,
                          subclientId);
        if (!mayManagePairSubclients(call.info, kTag, {saved->m_pair}, call.text)) return -1;

        saved->m_vmStatus.setint64(EVGui::VMBlockReplConfigStatusFields::status, BlrPairInfo::kConfigured);
        *changed = *saved;
        const char* result = applyOptions(options, *changed);
        if (!result)
            return refuse(call, "Invalid recovery type",
                          "Invalid recovery type %d requested, failed to change the recovery options", recoveryType);

        BlrCtrl head;
        std::string headHost;
        KZClient(static_cast<unsigned long>(changed->m_pair.headClientId)).getNetworkHostnameMangled(headHost, nullptr);
        const std::list<BlrDB::Pair> pushed{changed->m_pair};
        if (CYulError connected = head.connect(headHost); connected.IsError())
            return refuse(call, "Failed to connect BLR head", "Couldn't connect to BLR head because \"%s\"",
                          connected.AsString().c_str());

        BlrPairList written;
        written.push_back(std::move(changed));
        if (PopulateBlrPairs(written) != 0)
            return refuse(call, "Failed to save recovery settings",
                          "Couldn't write the %s recovery settings of pair %d appId %d", result, pairId, subclientId);

        if (CYulError applied = head.applyRepCfg(saved->m_pair.sourceGuid, pushed); applied.IsError()) {
            EvDebug::Error(kTag,
                           "Reverting to original setting of Pair Id :%d, Couldn't apply new recovery setting because "
                           "\"%s\"",
                           saved->m_pair.pairId, applied.AsString().c_str());
            written.clear();
            written.push_back(std::move(saved));
            PopulateBlrPairs(written);
            call.text = "Failed to apply recovery settings";
            return -1;
        }
        EvDebug::Error(kTag, "Successfully applied new recovery setting of pair %d appId %d", pairId, subclientId);
        return call.respondGeneric();
    });
}
