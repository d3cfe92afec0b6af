// The service-level, caching, job and storage steps of
// SetClientGroupCommonProperties: the group's property classes, its
// component properties (compare and set), the global filters, quota usage,
// region-based storage policy, region and the revision stamp.

#include "Db/Proc/AppPlanDeferEntityAssociationSetV2.h"
#include "Db/Proc/AppSetAdditionalSettingsForEntity.h"
#include "Db/Proc/AppSetClientGroupGlobalFilters.h"
#include "Db/Tbl/APP_ComponentProp.h"
#include "Db/Tbl/RptClientGroupQuotaUsage.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "db/wrappers/SprocWrapper.h"
#include "db/wrappers/TableWrapper.h"
#include "framework/GenericRespAnswers.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/ArchiveManagerOQ.h"
#include "platform/entity/classes/ClientGroupSettings.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/thread/FXNamedEvent.h"
#include "topology/ClientGroupCommonProperties.h"

#include <algorithm>
#include <string>
#include <type_traits>

namespace Info = App::ClientGroupInfoFields;
using commonproperties::kTag;

namespace {

namespace Property = ClientGroupSettingProperty;
constexpr int kClientGroupComponent = 8;
constexpr int kTextKind = 1, kFlagKind = 2, kNumberKind = 7;
constexpr int kQuotaTypeUsage = 100002;
constexpr const char* kDefaultRevision = "$Revision: 1.163.2.120 $";
constexpr const char* kDeferredPlanEvent = "ProcessDeferredPlanAssociationEvent";

// A component property of the group: its live value, and a write of one.
struct GroupProperty {
    unsigned long property;
    int dataType;
    bool flag;
};

int readProperty(CommonPropertiesCall& call, const GroupProperty& p, unsigned long& number, std::string& text,
                 std::string& error) {
    AdaptersInterfaceDB store;
    long long longValue = 0;
    unsigned long flags = 0;
    return store.getComponentProp(p.property, static_cast<ComponentTypeEnum>(kClientGroupComponent), call.groupId,
                                  static_cast<PROPERTY_ENUM>(p.dataType), number, longValue, text, flags, 0, error,
                                  call.tran);
}

int writeProperty(CommonPropertiesCall& call, const GroupProperty& p, unsigned long number, const std::string& text,
                  std::string& error) {
    AdaptersInterfaceDB store;
    unsigned long rowId = 0;
    return store.setComponentProp(rowId, p.property, static_cast<ComponentTypeEnum>(kClientGroupComponent),
                                  call.groupId, static_cast<PROPERTY_ENUM>(p.dataType), number, 0, text, error, p.flag,
                                  call.tran);
}

// The outcome of a compare and set.
struct CompareAndSet {
    int status = 0;  // the failing call's result, 0 otherwise
    bool readFailed = false;
    bool written = false;
    std::string error;
};

// Writes the requested value when it differs from the live one or none is
// live; a failed read whose value still differs fails.
CompareAndSet compareAndSet(CommonPropertiesCall& call, const GroupProperty& p, unsigned long number,
                            const std::string& text,
                            void (*beforeWrite)(CommonPropertiesCall&, unsigned long) = nullptr) {
    CompareAndSet outcome;
    unsigned long current = 0;
    std::string currentText;
    const int read = readProperty(call, p, current, currentText, outcome.error);
    if (read != 0 && read != kEntityNotFound) current = 0, currentText.clear();
    const bool differs = current != number || currentText != text;
    if ((read == 0 && differs) || read == kEntityNotFound) {
        if (beforeWrite) beforeWrite(call, number);
        outcome.error.clear();
        outcome.status = writeProperty(call, p, number, text, outcome.error);
        outcome.written = outcome.status == 0;
    } else if (differs) {
        outcome.status = read;
        outcome.readFailed = true;
    }
    return outcome;
}

// Retires the live row of an SLA property: 0 or 100 (none live) is success.
int resetProperty(CommonPropertiesCall& call, unsigned long property) {
    TableWrapper<APP_ComponentProp, APP_ComponentProp_t> rows(kTag, call.tran);
    rows.setWhere("componentType = %lu AND componentId = %lu AND propertyTypeId = %lu AND modified =0",
                  static_cast<unsigned long>(kClientGroupComponent), call.groupId, property);
    const int rc = rows.rowUpdate("modified=%d", static_cast<int>(call.now));
    return rc == 100 ? 0 : rc;
}

// One SLA setting: a value not 0 is set, 0 resets the property.
struct SlaSetting {
    FkField field;
    int (ClientGroupSLAParams::*set)(unsigned long&, void*);
    unsigned long property;
    const char* setLine;
    const char* setFailure;
    const char* resetLine;
    const char* resetFailure;
    int stepMessageId;
};

const SlaSetting kSlaSettings[] = {
    {Info::slaCopyRedundancy, &ClientGroupSLAParams::setClientGroupSLACopyRedundancy, Property::kSlaCopyRedundancy,
     "Setting client group [%lu] SLA CopyRedundancy to [%lu]",
     "Error. Failed to set SLA CopyRedundancy for clientGroup [%lu]",
     "Resetting client group [%lu] SLA CopyRedundancy.",
     "Error. Failed to reset SLA CopyRedundancy for clientGroup [%lu]", Msg::SlaCopyRedundancy},
    {Info::slaCopyFallenBehindDays, &ClientGroupSLAParams::setClientGroupSLACopyFallenBehindDays,
     Property::kSlaCopyFallenBehindDays, "Setting client group [%lu] SLA CopyFallenBehindDays to [%lu]",
     "Error. Failed to set SLA CopyFallenBehindDays for clientGroup [%lu]",
     "Resetting client group [%lu] SLA CopyFallenBehindDays.",
     "Error. Failed to reset SLA CopyFallenBehindDays for clientGroup [%lu]", Msg::SlaCopyFallenBehindDays},
    {Info::slaRpoMinutes, &ClientGroupSLAParams::setClientGroupRPOMinutes, Property::kSlaRpoMinutes,
     "Setting client group [%lu] RPO Minutes to [%lu]", "Error. Failed to set RPO Minutes for clientGroup [%lu]",
     "Resetting client group [%ld] RPO Minutes.", "Error. Failed to reset RPO Minutes for clientGroup [%lu]",
     Msg::RpoMinutes},
    {Info::slaRtoMinutes, &ClientGroupSLAParams::setClientGroupRTOMinutes, Property::kSlaRtoMinutes,
     "Setting client group [%lu] RTO Minutes to [%lu]", "Error. Failed to set RTO Minutes for clientGroup [%lu]",
     "Resetting client group [%lu] RTO Minutes.", "Error. Failed to reset RTO Minutes for clientGroup [%lu]",
     Msg::RtoMinutes},
};

bool setSlaInterval(CommonPropertiesCall& call, ClientGroupSLAParams& sla) {
    unsigned long interval = static_cast<unsigned long>(call.info.getint64(Info::slaInterval));
    unsigned long systemDefault = interval == 0 ? 1 : 0;
    if (interval != 0) {
        EvDebug::DebugLvl(kTag, 7, "Setting client group [%lu] SLA Interval to [%lu]", call.groupId, interval);
        if (sla.setClientGroupSLAPeriod(interval, call.tran) != 0) {
            EvDebug::Error(kTag, "Error. Failed to set  SLA Interval for clientGroup [%lu]", call.groupId);
            return call.fail(Msg::SlaInterval, 1);
        }
    } else {
        EvDebug::DebugLvl(kTag, 7, "Setting client group [%lu] System default SLA", call.groupId);
    }
    if (sla.setClientGroupSystemDefaultSLA(systemDefault, call.tran) == 0) return true;
    EvDebug::Error(kTag, "Error. Failed to set System Default SLA for clientGroup [%lu]", call.groupId);
    return call.fail(Msg::SlaInterval, 1);
}

bool setSlaExclusion(CommonPropertiesCall& call, ClientGroupSLAParams& sla) {
    unsigned long excluded = call.info.getint64(Info::excludeFromSla) != 0 ? 1 : 0;
    EvDebug::DebugLvl(kTag, 7, "Setting client group [%lu] Exclude from SLA to [%lu]", call.groupId, excluded);
    if (sla.setClientGroupExcludeFromSLA(excluded, call.tran) != 0) {
        EvDebug::Error(kTag, "Error. Failed to set  Exclude from SLA for clientGroup [%lu]", call.groupId);
        return call.fail(Msg::SlaExclusion, 1);
    }
    unsigned long interval = excluded ? static_cast<unsigned long>(call.info.getint64(Info::slaReEnableInterval)) : 0;
    std::string reason = excluded ? call.info.getstring(Info::slaExcludeReason) : std::string();
    if (sla.setClientGroupReEnableSLAInterval(interval, call.tran) != 0) {
        EvDebug::Error(kTag, "Error. Failed to set  Include SLA Interval for clientGroup [%lu]", call.groupId);
        return call.fail(Msg::SlaExclusion, 1);
    }
    if (sla.setClientGroupExcludeSLAReason(reason, call.tran) != 0) {
        EvDebug::Error(kTag, "Error. Failed to set  Exclude SLA Reason for clientGroup [%lu]", call.groupId);
        return call.fail(Msg::SlaExclusion, 1);
    }
    return true;
}

// A flag through its property class: error code 1 whatever the setter answered.
template <class Settings>
bool setFlag(CommonPropertiesCall& call, const FkField& field, int (Settings::*set)(unsigned long, void*),
             const char* line, const char* failure, int stepMessageId) {
    const unsigned long value = call.info.getint64(field) != 0 ? 1 : 0;
    EvDebug::DebugLvl(kTag, 7, line, call.groupId, value);
    Settings settings(call.groupId);
    if ((settings.*set)(value, call.tran) == 0) return true;
    EvDebug::Error(kTag, failure, call.groupId);
    return call.fail(stepMessageId, 1);
}

// A flag of a component property by compare and set, failing with the call's result.
bool compareAndSetFlag(CommonPropertiesCall& call, const FkField& field, unsigned long property, const char* setFailure,
                       const char* getFailure, int stepMessageId,
                       void (*afterWrite)(CommonPropertiesCall&, unsigned long) = nullptr) {
    const unsigned long value = call.info.getint64(field) != 0 ? 1 : 0;
    CompareAndSet outcome = compareAndSet(call, {property, kFlagKind, true}, value, "");
    if (outcome.status != 0) {
        EvDebug::Error(kTag, outcome.readFailed ? getFailure : setFailure, outcome.status, outcome.error.c_str());
        return call.fail(stepMessageId, outcome.status, outcome.status);
    }
    if (outcome.written && afterWrite) afterWrite(call, value);
    return true;
}

void raiseOperationWindowEvent(CommonPropertiesCall& call, unsigned long value) {
    call.event << call.groupName;
    call.event.InfoEvent(value ? 0x1300086E : 0x1300086D, 0, 0);
}

// A job-throttle setting: read (a failure logged, the value false or 0),
// then written when it differs.
template <class T>
bool throttleSetting(CommonPropertiesCall& call, ClientGroupJobThrottleParams& throttle,
                     const App::ClientGroupJobThrottle& block, const FkField& field,
                     int (ClientGroupJobThrottleParams::*get)(T&, void*),
                     int (ClientGroupJobThrottleParams::*set)(T, void*), const char* readError,
                     const char* announcement, const char* writeError, int stepMessageId) {
    if (!block.isSet(field)) return true;
    const T requested = static_cast<T>(block.getint64(field));
    T current{};
    const int read = (throttle.*get)(current, call.tran);
    if (read != 0 && read != kEntityNotFound) {
        EvDebug::Error(kTag, readError, call.groupId);
        current = T{};
    }
    if (current == requested) return true;
    if constexpr (std::is_same_v<T, bool>)
        EvDebug::DebugLvl(kTag, 7, announcement, call.groupId, requested ? 1 : 0);
    else
        EvDebug::DebugLvl(kTag, 7, announcement, call.groupId, requested);
    if (int rc = (throttle.*set)(requested, call.tran)) {
        EvDebug::Error(kTag, writeError, call.groupId);
        return call.fail(stepMessageId, rc, rc);
    }
    return true;
}

}  // namespace

namespace commonproperties {

bool setSla(CommonPropertiesCall& call) {
    ClientGroupSLAParams sla(call.groupId);
    sla.setPreservePIT(true);
    if (call.info.isSet(Info::slaInterval) && !setSlaInterval(call, sla)) return false;
    for (const SlaSetting& setting : kSlaSettings) {
        if (!call.info.isSet(setting.field)) continue;
        unsigned long value = static_cast<unsigned long>(call.info.getint64(setting.field));
        if (value != 0) {
            EvDebug::DebugLvl(kTag, 7, setting.setLine, call.groupId, value);
            if ((sla.*setting.set)(value, call.tran) != 0) {
                EvDebug::Error(kTag, setting.setFailure, call.groupId);
                return call.fail(setting.stepMessageId, 1);
            }
        } else {
            EvDebug::DebugLvl(kTag, 7, setting.resetLine, call.groupId);
            if (int rc = resetProperty(call, setting.property)) {
                EvDebug::Error(kTag, setting.resetFailure, call.groupId);
                return call.fail(setting.stepMessageId, rc);
            }
        }
    }
    return !call.info.isSet(Info::excludeFromSla) || setSlaExclusion(call, sla);
}

bool setClientSideCaching(CommonPropertiesCall& call) {
    return setFlag(call, Info::clientSideCaching, &ClientGroupCachingParams::setClientSideCaching,
                   "Setting client group [%lu] Enable Client Side Caching to [%lu]",
                   "Error. Failed to set  Enable Client Side Caching  for clientGroup [%lu]", Msg::ClientSideCaching);
}

bool setForcedDownload(CommonPropertiesCall& call) {
    const auto value =
        static_cast<unsigned long>(static_cast<uint32_t>(call.info.getint64(Info::forcedClientSideDownload)));
    CompareAndSet outcome = compareAndSet(
        call, {Property::kForcedDownload, kNumberKind, false}, value, "", [](CommonPropertiesCall& c, unsigned long v) {
            EvDebug::DebugLvl(kTag, 7, "Setting client group [%lu] Force Client Side Download to [%lu]", c.groupId, v);
        });
    if (outcome.status == 0) return true;
    EvDebug::Error(kTag,
                   outcome.readFailed ? "Error. Failed to get Force Client Side Download for clientGroup [%lu]"
                                      : "Error. Failed to set Force Client Side Download for clientGroup [%lu]",
                   call.groupId);
    return call.fail(Msg::ForcedClientSideDownload, outcome.status, outcome.status);
}

bool setShowDlp(CommonPropertiesCall& call) {
    return setFlag(call, Info::showDlp, &ClientGroupAdminControl::setClientGroupShowDLP,
                   "Setting client group [%lu] showDLP to [%lu]", "Error. Failed to set showDLP for clientGroup [%lu]",
                   Msg::DlpShow);
}

bool setJobsPastOperationWindow(CommonPropertiesCall& call) {
    return compareAndSetFlag(
        call, Info::allowJobsPastOperationWindow, Property::kJobsPastOperationWindow,
        "Error. Failed to set AllowJobsToRunPastOperationWindowEnabled for clientGroup. Error [%d:%s]",
        "Error. Failed to get AllowJobsToRunPastOperationWindowEnabled for clientGroup. Error [%d:%s]",
        Msg::JobsRunPastOperationWindow, raiseOperationWindowEvent);
}

bool setQueueConflictingJobs(CommonPropertiesCall& call) {
    return compareAndSetFlag(call, Info::queueConflictingJobs, Property::kQueueConflictingJobs,
                             "Error. Failed to set QueueConflictingJobsEnabledForCG for clientGroup. Error [%d:%s]",
                             "Error. Failed to get QueueConflictingJobsEnabledForCG for clientGroup. Error [%d:%s]",
                             Msg::GUIMSG_CLNTGRP_QUEUE_JOB_IF_CONFLICT);
}

bool setUseClientGroupFilters(CommonPropertiesCall& call) {
    const unsigned long value = call.info.getint64(Info::useClientGroupFilters) != 0 ? 1 : 0;
    std::string error;
    if (int rc = writeProperty(call, {Property::kUseClientGroupFilters, kFlagKind, true}, value, "", error)) {
        EvDebug::Error(kTag, "Error. Failed to set Use Client Group Filters [%lu]", value);
        return call.fail(Msg::ClientGroupProperties, rc, rc);
    }
    return true;
}

bool setGlobalFilters(CommonPropertiesCall& call) {
    EvDebug::DebugLvl(kTag, 7, "%s", "Set client group Global Filters.");
    std::string filters;
    call.info.getObjectAccessor<App::Record2368>(true, Info::globalFilters)->serializeUTF8(filters, true);
    EvDebug::DebugLvl(kTag, 7,
                      "Input to AppSetClientGroupGlobalFiltersProc filters[%s], client group id[%lu], localeId[%lu], "
                      "userId[%ld], isfromCPP[%d].",
                      filters.c_str(), call.groupId, call.localeId, call.userId, 1);
    SprocWrapper<AppSetClientGroupGlobalFilters, AppSetClientGroupGlobalFilters_t> procedure(kTag, call.tran);
    procedure.getCursor()->setValues(filters.c_str(), static_cast<int>(call.groupId), static_cast<int>(call.localeId),
                                     static_cast<int>(call.userId), 0, "", 1);
    if (int rc = getOneRow(procedure.getCursor(), false, -1, 0)) {
        EvDebug::Error(kTag,
                       "AppSetClientGroupGlobalFiltersProc failed to set global filter[%s] on client group[%lu], "
                       "errorcode[%d], sp error code[%d], error message[%s]",
                       filters.c_str(), call.groupId, rc, 0, "");
        return call.fail(Msg::ClientGroupProperties, rc);
    }
    const auto& row = *procedure.getDataPtr();
    if (row.errorCode == 0) return true;
    EvDebug::Error(kTag,
                   "Error in AppSetClientGroupGlobalFiltersProc to set global filter[%s] on client group[%lu], "
                   "errorcode[%d], sp error code[%d], error message[%s]",
                   filters.c_str(), call.groupId, 0, static_cast<int>(row.errorCode),
                   row.errorString ? row.errorString : "");
    return call.fail(Msg::ClientGroupProperties, row.errorCode);
}

bool setQuotaLimit(CommonPropertiesCall& call) {
    EvDebug::DebugLvl(kTag, 7, "%s", "Set client group Quota");
    ClientGroupQuotaLimit quota(call.groupId);
    long long current = 0;
    if (quota.getClientGroupQuotaLimit(current, call.tran) != 0) current = 0;
    const long long requested = call.info.getint64(Info::quotaLimit);
    if (requested != current)
        if (int rc = quota.setClientGroupQuotaLimit(requested, call.tran)) {
            EvDebug::Error(kTag, "%s", "Error. Failed to set CLA Quota limit for clientGroup");
            return call.fail(Msg::QuotaLimit, rc);
        }
    RptClientGroupQuotaUsage usage(call.tran);
    usage.setWhere("clientGroupId = %ld", static_cast<long>(call.groupId));
    int countError = 0;
    const long rows = usage.getRowsInTable(&countError);
    if (countError != 0 || rows != 0) return true;
    RptClientGroupQuotaUsage_t& row = *usage.getDataPtr();
    row = RptClientGroupQuotaUsage_t{};
    row.clientGroupId = static_cast<int>(call.groupId);
    row.quotaType = kQuotaTypeUsage;
    if (int rc = usage.rowInsert()) {
        EvDebug::DebugLvl(kTag, 7,
                          "Error. Failed to insert quota usage information in RptClientGroupQuotaUsage for client "
                          "group [%lu]",
                          call.groupId);
        return call.fail(Msg::QuotaLimit, rc);
    }
    return true;
}

bool setRegionStoragePolicy(CommonPropertiesCall& call) {
    int requested = 0;
    if (const auto* policies = call.info.getlistobject<KzEntities::StoragePolicyEntity>(Info::storagePolicies, false))
        if (!policies->empty())
            requested = static_cast<int>(std::max<int64_t>(
                0, policies->front().getint64(KzEntities::StoragePolicyEntityFields::storagePolicyId)));
    ArchiveManagerOQ archive(nullptr);
    int current = 0;
    if (archive.getStoragePolicyForClientGroup(call.groupId, 0, 0, current, nullptr) != 0) {
        EvDebug::Error(kTag, "Failed to get storage policy info for region based client group [%lu].", call.groupId);
        current = 0;
    }
    if (current != requested && archive.configureStoreagePolicyForClientGroup(call.groupId, requested, call.tran, 0, 0))
        EvDebug::Error(kTag, "Failed to set storage policy [%d] for region based client group [%lu].", requested,
                       call.groupId);
    return true;
}

bool setJobThrottling(CommonPropertiesCall& call) {
    namespace Throttle = App::ClientGroupJobThrottleFields;
    const auto& block = *call.info.getObjectAccessor<App::ClientGroupJobThrottle>(true, Info::jobThrottle);
    ClientGroupJobThrottleParams throttle(call.groupId);
    using P = ClientGroupJobThrottleParams;
    return throttleSetting<bool>(call, throttle, block, Throttle::limitRunningJobs, &P::isLimitRunningJobs,
                                 &P::setLimitRunningJobs, "Failed to get job throttle enabled for client group [%lu].",
                                 "Setting client group [%lu] Enable job throttle to [%d]",
                                 "Failed to set job throttle enabled for client group [%lu].", Msg::JobThrottle) &&
           throttleSetting<bool>(call, throttle, block, Throttle::excludeImmediateJobs,
                                 &P::isExcludeImmediateJobsForThrottle, &P::excludeImmediateJobsForThrottle,
                                 "Failed to get exclude immediate jobs on job throttle for client group [%lu].",
                                 "Setting client group [%lu] exclude immediate jobs in job throttle to [%d]",
                                 "Failed to set exclude immediate jobs in job throttle for client group [%lu].",
                                 Msg::JobThrottleImmediateJobs) &&
           throttleSetting<unsigned long>(
               call, throttle, block, Throttle::dataJobThreshold, &P::getClientGroupJobThrottleDataThreshold,
               &P::setClientGroupJobThrottleDataThreshold, "Failed to get data job throttle for client group [%lu].",
               "Setting client group [%lu] data job threshold throttle to [%lu]",
               "Failed to set data job throttle threshold for client group [%lu].", Msg::DataJobThrottleThreshold) &&
           throttleSetting<unsigned long>(
               call, throttle, block, Throttle::logJobThreshold, &P::getClientGroupJobThrottleLogThreshold,
               &P::setClientGroupJobThrottleLogThreshold, "Failed to get log job throttle for client group [%lu].",
               "Setting client group [%lu] log job threshold throttle to [%lu]",
               "Failed to set log job throttle threshold for client group [%lu].", Msg::LogJobThrottleThreshold);
}

bool setJobPriority(CommonPropertiesCall& call) {
    ClientGroupJobParams job(call.groupId);
    const auto requested = static_cast<unsigned long>(call.info.getint64(Info::jobPriority));
    unsigned long current = 0;
    const int read = job.getClientGroupJobPriority(current, call.tran);
    if (read != 0 && read != kEntityNotFound) {
        EvDebug::Error(kTag, "Failed to get job priority for client group [%lu].", call.groupId);
        current = 0;
    }
    if (current == requested) return true;
    EvDebug::DebugLvl(kTag, 7, "Setting client group [%lu] job priority to [%lu]", call.groupId, requested);
    if (int rc = job.setClientGroupJobPriority(requested, call.tran)) {
        EvDebug::Error(kTag, "Failed to set job priority for client group [%lu].", call.groupId);
        return call.fail(Msg::JobPriority, rc, rc);
    }
    return true;
}

bool setDiscoveryRules(CommonPropertiesCall& call) {
    std::string rules;
    call.info.getObjectAccessor<App::DiscoveryRules>(true, Info::discoveryRules)->serialize(rules, true);
    const GroupProperty property{Property::kDiscoveryRules, kTextKind, true};
    std::string error;
    if (call.isCreate())
        writeProperty(call, property, 0, rules, error);
    else if (call.isUpdate())
        compareAndSet(call, property, 0, rules);
    return true;
}

bool setRegion(CommonPropertiesCall& call) {
    const auto regionId = call.info.getObjectAccessor<KzEntities::RegionEntity>(true, Info::region)
                              ->getint64(KzEntities::RegionEntityFields::regionId);
    const std::string region = std::to_string(regionId);
    SprocWrapper<AppSetAdditionalSettingsForEntity, AppSetAdditionalSettingsForEntity_t> settings(kTag, call.tran);
    settings.getCursor()->setValues(static_cast<int>(call.groupId), 28, "Region Id", "OstrandDB.Client", "INTEGER",
                                    region.c_str(), 1, "");
    if (int rc = getOneRow(settings.getCursor(), false, -1, 0)) {
        EvDebug::Error(kTag, "Error: Failed to save region Id for client group[%d], error code[%d], error[%s].",
                       static_cast<int>(call.groupId), rc, settings.getErrorString().c_str());
        // The caller decides by the generic response: the failure is answered there too.
        SetGenericResp(call.genericResp, static_cast<int>(Msg::GUIMSG_DBERROR), static_cast<int>(Msg::GUIMSG_DBERROR),
                       call.localeId);
        call.result = Msg::GUIMSG_DBERROR;
        return false;
    }
    SprocWrapper<AppPlanDeferEntityAssociationSetV2, AppPlanDeferEntityAssociationSetV2_t> defer(kTag, call.tran);
    defer.getCursor()->setValues(28, static_cast<int>(call.groupId), 0, 0, 2, 1, 1);
    if (int rc = getOneRow(defer.getCursor(), false, -1, 0)) {
        EvDebug::Error(kTag, "AppPlanDeferEntityAssociationSetV2 stored procedure execution failed. Error code [%d].",
                       rc);
        return true;
    }
    if (defer.getDataPtr()->rowsAffected > 0)
        if (auto event = FXNamedEvent::openExisting(kDeferredPlanEvent); event && event->valid()) {
            event->Set();
            EvDebug::DebugLvl(kTag, 10, "%s", "Event set successfully.");
        }
    return true;
}

bool setJobStartTime(CommonPropertiesCall& call) {
    AdaptersInterfaceDB().setJobStartTimeForCG(static_cast<int>(call.groupId),
                                               static_cast<int>(call.info.getint64(Info::jobStartTime)), call.tran);
    return true;
}

bool setRevisionStamp(CommonPropertiesCall& call) {
    const GroupProperty property{Property::kRevisionStamp, kTextKind, false};
    std::string requested;
    bool given = false;
    if (auto* revision =
            call.req.getObjectAccessor<App::ClientGroupRevision>(false, App::PerformClientGroupReqFields::revision))
        if ((given = revision->isSet(App::ClientGroupRevisionFields::revisionText)))
            requested = revision->getstring(App::ClientGroupRevisionFields::revisionText);
    std::string error;
    if (call.isCreate()) {
        writeProperty(call, property, 0, given ? requested : kDefaultRevision, error);
    } else if (call.isUpdate()) {
        if (!given) {
            unsigned long number = 0;
            if (readProperty(call, property, number, requested, error) != 0 || requested.empty()) return true;
            const std::size_t dollar = requested.rfind('$');
            if (dollar != std::string::npos) {
                const std::string marker = "$ M<" + std::to_string(call.now) + ">";
                requested.replace(dollar, std::min(marker.size(), requested.size() - dollar), marker);
            }
        }
        writeProperty(call, property, 0, requested, error);
    }
    return true;
}

}  // namespace commonproperties
