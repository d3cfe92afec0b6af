// The operation-window rules that apply to an entity. Each form picks the
// entity's level from a table of its own (first match wins) and reads the
// rules through the adapters' lookup; nothing is written.

#include "catalogue/AppType.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/GlobalFilters.h"
#include "catalogue/messages/Common.h"
#include "entity/browse/ClientOsTests.h"
#include "entity/commit/CompanyClientGroup.h"
#include "entity/commit/EntityCommitHandlers.h"
#include "entity/commit/GlobalFilterRecords.h"
#include "framework/LegacyFrame.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/Api.h"
#include "msg/KzEntities.h"
#include "platform/base/TimeZoneRecords.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvAlertEx.h"
#include "platform/msg/FkXmlListWriter.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "subclient/OperationWindowsRuleItem.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The ids of an entity as the lookup takes them.
struct RuleEntity {
    unsigned long clientId = 0, appTypeId = 0, instanceId = 0, backupsetId = 0, subclientId = 0, clientGroupId = 0,
                  schedulePolicyId = 0;
};

// Which of the entity's ids a level passes to the lookup.
enum Passes : unsigned {
    ByClient = 1,
    ByAppType = 2,
    ByInstance = 4,
    ByBackupSet = 8,
    BySubclient = 16,
    ByClientGroup = 32,
    BySchedulePolicy = 64,
    ByAgent = ByClient | ByAppType,
};

RuleEntity passed(const RuleEntity& e, unsigned passes) {
    auto keep = [passes](unsigned bit, unsigned long id) { return (passes & bit) != 0 ? id : 0ul; };
    return {keep(ByClient, e.clientId),
            keep(ByAppType, e.appTypeId),
            keep(ByInstance, e.instanceId),
            keep(ByBackupSet, e.backupsetId),
            keep(BySubclient, e.subclientId),
            keep(ByClientGroup, e.clientGroupId),
            keep(BySchedulePolicy, e.schedulePolicyId)};
}

// The lookup's log line takes the level's ids in this order.
void logLookup(EvEvent& event, const char* tag, const char* line, const RuleEntity& e, unsigned passes,
               unsigned long halvornId) {
    const unsigned long single = (passes & ByClientGroup)      ? e.clientGroupId
                                 : (passes & BySchedulePolicy) ? e.schedulePolicyId
                                                               : halvornId;
    if ((passes & ByClient) != 0)
        event.DebugLvl(tag, 5, line, static_cast<int>(e.clientId), static_cast<int>(e.appTypeId),
                       static_cast<int>(e.instanceId), static_cast<int>(e.backupsetId),
                       static_cast<int>(e.subclientId));
    else
        event.DebugLvl(tag, 5, line, static_cast<int>(single));
}

constexpr char kSubclientLine[] =
    "GetOpRule  - ClientID-[%d],AppTypeID-[%d],InstanceID-[%d],BackupSetID-[%d],SubClientID[%d].";
constexpr char kBackupSetLine[] = "GetOpRule  - ClientID-[%d],AppTypeID-[%d],InstanceID-[%d],BackupSetID-[%d].";
constexpr char kInstanceLine[] = "GetOpRule  - ClientID-[%d],AppTypeID-[%d],InstanceID-[%d].";
constexpr char kClientLine[] = "GetOpRule  - ClientID-[%d],AppTypeID-[%d].";
constexpr char kClientGroupLine[] = "GetOpRule  - ClientGroupId-[%d].";
constexpr char kSchedulePolicyLine[] = "GetOpRule  - schedulePolicyId-[%d].";
constexpr char kRuleLine[] = "GetOpRule  - RuleId-[%d].";
constexpr char kHalvornLine[] = "GetOpRule  - HalvornId-[%d].";
constexpr char kGenericError[] = "Generic error occured.";

// The record of the legacy request: after the request value, the Halvorn,
// schedule policy, client group, client, application type, instance, backup
// set and subclient ids and the all-levels flag.
struct MsgGetOperationWindowsRules {
    uint32_t requestValue[2];
    uint32_t halvornId, schedulePolicyId, clientGroupId, clientId, appTypeId, instanceId, backupsetId, subclientId,
        allLevels;
};

constexpr auto kGetOperationWindowsRules =
    LegacyFrame<MsgGetOperationWindowsRules>::tagged("EvAppMgr::onMsgGetOperationWindowsRules")
        .replies(ReplyCode::OperationWindowRules)
        .checksSession();

// Where the legacy form reads whether the entity ignores the Halvorn's rules.
enum class IgnoreFrom { Nothing, Subclient, BackupSet, Instance, AgentOrClient };

struct LegacyLevel {
    uint32_t MsgGetOperationWindowsRules::*present;  // nonzero selects the level; null: the Halvorn
    const char* line;
    unsigned passes;
    IgnoreFrom ignore;
};

const LegacyLevel kLegacyLevels[] = {
    {&MsgGetOperationWindowsRules::subclientId, kSubclientLine, ByAgent | ByInstance | ByBackupSet | BySubclient,
     IgnoreFrom::Subclient},
    {&MsgGetOperationWindowsRules::backupsetId, kBackupSetLine, ByAgent | ByInstance | ByBackupSet,
     IgnoreFrom::BackupSet},
    {&MsgGetOperationWindowsRules::instanceId, kInstanceLine, ByAgent | ByInstance, IgnoreFrom::Instance},
    {&MsgGetOperationWindowsRules::clientId, kClientLine, ByAgent, IgnoreFrom::AgentOrClient},
    {&MsgGetOperationWindowsRules::clientGroupId, kClientGroupLine, ByClientGroup, IgnoreFrom::Nothing},
    {&MsgGetOperationWindowsRules::schedulePolicyId, kSchedulePolicyLine, BySchedulePolicy, IgnoreFrom::Nothing},
    {nullptr, kHalvornLine, ByAppType, IgnoreFrom::Nothing},
};

template <class Entity>
bool ignoresHalvornRules(Entity&& entity) {
    bool ignore = false;
    return entity.getIgnoreHalvornOperationRules(ignore, nullptr) == 0 && ignore;
}

bool ignoresHalvornRules(IgnoreFrom from, const MsgGetOperationWindowsRules& r) {
    switch (from) {
    case IgnoreFrom::Subclient: return ignoresHalvornRules(Subclient(r.subclientId));
    case IgnoreFrom::BackupSet: return ignoresHalvornRules(BackupSet(r.backupsetId));
    case IgnoreFrom::Instance: return ignoresHalvornRules(Instance(r.instanceId));
    case IgnoreFrom::AgentOrClient:
        return r.appTypeId ? ignoresHalvornRules(KZApplicationType(r.clientId, r.appTypeId))
                           : ignoresHalvornRules(ClientProperties(r.clientId));
    case IgnoreFrom::Nothing: break;
    }
    return false;
}

// The client's zone as the console shows it: 8 zero bytes, then the text.
std::string zoneItem(unsigned long clientId) {
    TimeZoneData zone;
    ClientProperties(clientId).getTimeZone(zone, true, nullptr);
    std::string label;
    formatTimezone(zone.name, label);
    return std::string(8, '\0') + label;
}

template <size_t N>
void copyText(char (&field)[N], const std::string& text) {
    text.copy(field, N - 1);
}

constexpr uint32_t kIgnoresHalvornRules = 1, kRuleEnabled = 2;

// The record of the request's entity: its ids (the rule's own with
// `ownEntity`) and the rule's numbers; 64-bit values are cut to 32 bits.
OperationWindowsRuleItem ruleRecord(const MsgGetOperationWindowsRules& r, const OperationWindowsRulesListItem* rule,
                                    bool ownEntity, bool ignore) {
    OperationWindowsRuleItem record{};
    record.halvornId = r.halvornId;
    record.schedulePolicyId = r.schedulePolicyId;
    record.clientGroupId = r.clientGroupId;
    record.clientId = r.clientId;
    record.appTypeId = r.appTypeId;
    record.instanceId = r.instanceId;
    record.backupsetId = r.backupsetId;
    record.subclientId = r.subclientId;
    record.flags = ignore ? kIgnoresHalvornRules : 0;
    if (!rule) return record;
    if (ownEntity) {
        record.schedulePolicyId = static_cast<uint32_t>(rule->schedulePolicyId);
        record.clientGroupId = static_cast<uint32_t>(rule->clientGroupId);
        record.clientId = static_cast<uint32_t>(rule->clientId);
        record.appTypeId = static_cast<uint32_t>(rule->appTypeId);
        record.instanceId = static_cast<uint32_t>(rule->instanceId);
        record.backupsetId = static_cast<uint32_t>(rule->backupsetId);
        record.subclientId = static_cast<uint32_t>(rule->subclientId);
        copyText(record.entityName1, rule->halvornName);
        copyText(record.entityName2, rule->schedulePolicyName);
        copyText(record.entityName3, rule->clientGroupName);
        copyText(record.entityName4, rule->clientName);
        copyText(record.entityName5, rule->appTypeName);
        copyText(record.entityName6, rule->instanceName);
        copyText(record.entityName7, rule->backupsetName);
        copyText(record.entityName8, rule->subclientName);
    }
    record.ruleId = static_cast<uint32_t>(rule->ruleId);
    record.opType = static_cast<uint32_t>(rule->opType);
    record.daysOfWeek = static_cast<uint32_t>(rule->daysOfWeek);
    record.doNotRunStart = static_cast<uint32_t>(rule->startDate);
    record.doNotRunEnd = static_cast<uint32_t>(rule->endDate);
    record.startTime = static_cast<uint32_t>(rule->startTime);
    record.endTime = static_cast<uint32_t>(rule->endTime);
    record.intervalValue = static_cast<uint32_t>(rule->utilization);
    record.weeksOfMonth = static_cast<uint32_t>(rule->weekOfTheMonth);
    record.firstRuleFlag = static_cast<uint32_t>(rule->doNotSubmitJob);
    record.level = static_cast<uint32_t>(rule->level);
    copyText(record.ruleName, rule->name);
    if (rule->enable) record.flags |= kRuleEnabled;
    return record;
}

// The rules of `e` read as OpWindowRuleStore reads them, each handed to `each`.
int lookUp(const RuleEntity& e, int allLevels, long ruleId,
           const std::function<void(const OperationWindowsRulesListItem&)>& each) {
    std::string error;
    return forEachOpRule(
        {e.clientId, e.appTypeId, e.instanceId, e.backupsetId, e.subclientId, e.clientGroupId, e.schedulePolicyId},
        allLevels, ruleId, error, [&](OperationWindowsRulesListItem& rule) { each(rule); });
}

}  // namespace

long EntityCommitHandlers::onMsgGetOperationWindowsRules(MessageInfo* info) {
    return runLegacyFrame(*this, kGetOperationWindowsRules, info,
                          [&](LegacyCall& call, const MsgGetOperationWindowsRules& asked) -> long {
                              MsgGetOperationWindowsRules r = asked;
                              const LegacyLevel* level = kLegacyLevels;
                              while (level->present && r.*level->present == 0) ++level;
                              const bool halvornLevel = level->present == nullptr;
                              if (halvornLevel) r.appTypeId = static_cast<uint32_t>(AppType::DisasterRecovery);
                              const RuleEntity entity{r.clientId,    r.appTypeId,     r.instanceId,      r.backupsetId,
                                                      r.subclientId, r.clientGroupId, r.schedulePolicyId};
                              logLookup(call.event(), call.tag(), level->line, entity, level->passes, r.halvornId);
                              const bool ignore = ignoresHalvornRules(level->ignore, r);
                              LegacyItems& items = call.items();
                              if (r.clientId) {
                                  const std::string zone = zoneItem(r.clientId);
                                  items.addBytes(Item::AgentTimeZone, zone.data(), zone.size());
                              }
                              const bool ownEntity =
                                  r.allLevels != 0 && r.appTypeId == static_cast<uint32_t>(AppType::DisasterRecovery);
                              auto add = [&](const OperationWindowsRulesListItem* rule) {
                                  const OperationWindowsRuleItem record = ruleRecord(r, rule, ownEntity, ignore);
                                  items.addBytes(Item::OperationWindowRule, &record, sizeof record);
                              };
                              // Each rule is sent as it is read; a failed lookup answers as an empty one.
                              size_t sent = 0;
                              lookUp(passed(entity, level->passes), halvornLevel ? static_cast<int>(r.allLevels) : 0, 0,
                                     [&](const OperationWindowsRulesListItem& rule) {
                                         add(&rule);
                                         ++sent;
                                     });
                              if (sent == 0) add(nullptr);
                              call.event().DebugLvl(call.tag(), 1, "%s", "Function Completed Successfully");
                              return 0;
                          });
}

namespace {

namespace E = KzEntities::GenericEntityFields;
namespace W = Api::OperationWindowFields;
namespace D = Api::DayAndTimeFields;

constexpr auto kGetOperationWindowsRulesEx =
    XmlFrame::answeredBy("EvAppMgr::onMsgGetOperationWindowsRulesEx",
                         nestedGenericFailure<Api::GetOperationWindowResp, Api::GetOperationWindowRespFields::response>)
        .sets(Api::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .fromHeader()
        .lines(kDefaultLines.withInitialize("Error while Initializing XMLDecoder Object.")
                   .withDecode("Unserialize Failed.Input XML[%s]"))
        .onDecodeFailure({Msg::RequestFailed, kGenericError})
        .onInitializeFailure({Msg::RequestFailed, Msg::RequestFailed});

constexpr long kRefused = 12;
constexpr long kRuleSettingsAlert = 1020;
constexpr unsigned kHighestOperationBit = 20, kDaysOfWeek = 7, kWeeksOfMonth = 6;

// A level of the XML form: the entity field that selects it (null: the
// request's rule id, then the Halvorn), the ids it passes and its lookup's
// rule id (none: the ten-argument form).
struct XmlLevel {
    const FkField* present;
    const char* line;
    unsigned passes;
    std::optional<long> ruleId;
};

const XmlLevel kXmlLevels[] = {
    {&E::schedulePolicyId, kSchedulePolicyLine, BySchedulePolicy, std::nullopt},
    {&E::subclientId, kSubclientLine, ByAgent | ByInstance | ByBackupSet | BySubclient, std::nullopt},
    {&E::backupSetId, kBackupSetLine, ByAgent | ByInstance | ByBackupSet, std::nullopt},
    {&E::instanceId, kInstanceLine, ByAgent | ByInstance, std::nullopt},
    {&E::clientId, kClientLine, ByAgent, std::nullopt},
    {&E::clientGroupId, kClientGroupLine, ByClientGroup, -1L},
};

// The entity's ids as the request gives them.
RuleEntity entityIds(const KzEntities::GenericEntity& entity) {
    auto id = [&](const FkField& field) { return static_cast<unsigned long>(entity.getint64(field)); };
    return {id(E::clientId),    id(E::appTypeId),     id(E::instanceId),      id(E::backupSetId),
            id(E::subclientId), id(E::clientGroupId), id(E::schedulePolicyId)};
}

// The set bits among the first `bits` of `mask`, each as `valueOf(bit)`.
template <class ValueOf>
std::vector<int64_t> setBits(long long mask, unsigned bits, ValueOf valueOf) {
    std::vector<int64_t> set;
    for (unsigned bit = 0; bit < bits; ++bit)
        if ((mask >> bit) & 1) set.push_back(valueOf(bit));
    return set;
}
int64_t bitValue(unsigned bit) { return int64_t{1} << bit; }

// The row's interval appended to `window`, its fields set in position order.
void addInterval(Api::OperationWindow& window, const OperationWindowsRulesListItem& rule) {
    Api::DayAndTime& entry = window.getlistobject<Api::DayAndTime>(W::intervals, true)->emplace_back();
    entry.reserveFields(4, 0);
    std::vector<int64_t> days = setBits(rule.daysOfWeek, kDaysOfWeek, [](unsigned day) { return day; });
    if (!days.empty()) *entry.getlistint64(D::days, true) = std::move(days);
    entry.setint64(D::startTime, rule.startTime);
    entry.setint64(D::endTime, rule.endTime);
    if (rule.weekOfTheMonth != -1) {
        std::vector<int64_t> weeks = setBits(rule.weekOfTheMonth, kWeeksOfMonth, bitValue);
        if (!weeks.empty()) *entry.getlistint64(D::weeks, true) = std::move(weeks);
    }
}

// The rule's entity in `window`, ids and names set in position order.
void setEntity(Api::OperationWindow& window, const OperationWindowsRulesListItem& rule) {
    const std::tuple<const FkField*, long long, const FkField*, const std::string*> named[] = {
        {&E::subclientId, rule.subclientId, &E::subclientName, &rule.subclientName},
        {&E::backupSetId, rule.backupsetId, &E::backupSetName, &rule.backupsetName},
        {&E::instanceId, rule.instanceId, &E::instanceName, &rule.instanceName},
        {&E::appTypeId, rule.appTypeId, &E::appTypeName, &rule.appTypeName},
        {&E::clientId, rule.clientId, &E::clientName, &rule.clientName},
        {&E::clientGroupId, rule.clientGroupId, &E::clientGroupName, &rule.clientGroupName},
        {&E::schedulePolicyId, rule.schedulePolicyId, &E::schedulePolicyName, &rule.schedulePolicyName}};
    size_t textBytes = rule.halvornName.size() + 1;
    for (const auto& entry : named) textBytes += std::get<3>(entry)->size() + 1;
    auto& entity = *window.getObjectAccessor<KzEntities::GenericEntity>(true, W::entity);
    entity.reserveFields(1 + 2 * std::size(named), textBytes);
    entity.setstring(E::halvornName, rule.halvornName);
    for (const auto& [idField, id, nameField, name] : named) {
        entity.setint64(*idField, id);
        entity.setstring(*nameField, *name);
    }
}

// The window of the rule's first row, made in place, its fields set in
// position order so that it is written without sorting them.
void fillWindow(Api::OperationWindow& window, const OperationWindowsRulesListItem& rule) {
    window.reserveFields(11, rule.name.size() + 1);
    window.setstring(W::name, rule.name);
    window.setint64(W::ruleId, rule.ruleId);
    std::vector<int64_t> operations = setBits(rule.opType, kHighestOperationBit + 1, bitValue);
    if (!operations.empty()) *window.getlistint64(W::operations, true) = std::move(operations);
    window.setint64(W::startDate, rule.startDate);
    window.setint64(W::endDate, rule.endDate);
    if (rule.enable) window.setint64(W::secondRuleFlag, 1);
    window.setint64(W::level, rule.level);
    addInterval(window, rule);
    auto& company = *window.getObjectAccessor<KzEntities::ProviderEntity>(true, W::company);
    company.reserveFields(2, rule.companyName.size() + 1);
    company.setint64(KzEntities::ProviderEntityFields::providerId, rule.companyId);
    company.setstring(KzEntities::ProviderEntityFields::providerDomainName, rule.companyName);
    window.setint64(W::firstRuleFlag, rule.doNotSubmitJob != 0 ? 1 : 0);
    setEntity(window, rule);
}

// One window per rule, in rule order; each further row of a rule (its rows
// come together) adds its interval to the rule's window. A window is written
// when the next rule's row comes, and freed.
class WindowMerge {
public:
    explicit WindowMerge(FkXmlListWriter& windows) : m_windows(windows) {}
    void add(const OperationWindowsRulesListItem& rule) {
        if (m_current && m_ruleId == rule.ruleId) {
            addInterval(*m_current, rule);
            return;
        }
        flush();
        fillWindow(m_current.emplace(), rule);
        m_ruleId = rule.ruleId;
    }
    void flush() {
        if (m_current) m_windows.add(*m_current);
        m_current.reset();
    }
    // A lookup that failed lists no window.
    void clear() {
        m_current.reset();
        m_windows.clear();
    }

private:
    FkXmlListWriter& m_windows;
    std::optional<Api::OperationWindow> m_current;
    long long m_ruleId = 0;
};

// A company stands for the client group associated with it.
void companyGroup(XmlCall& call, KzEntities::GenericEntity& entity) {
    const long long company = entity.isSet(E::companyId) ? entity.getint64(E::companyId) : 0;
    if (company <= 0) return;
    if (const std::optional<long long> group = companyClientGroup(call.event, call.frame.tag, company))
        entity.setint64(E::clientGroupId, *group);
}

// 0 when the caller may read the rules; else the refusal is logged and
// alerted, and the answer's code is 12.
long mayRead(XmlCall& call, const KzEntities::GenericEntity& entity, long halvornId) {
    const long long group = entity.isSet(E::clientGroupId) ? entity.getint64(E::clientGroupId) : 0;
    const bool allowed = group > 0 ? call.security.canManageClientGroup(call.userId, halvornId, group) == 1
                                   : call.security.canManageRarazize(call.userId, halvornId) == 1;
    if (allowed) return 0;
    const std::string refusal = call.security.getResponseString();
    call.event.Error(call.frame.tag, "%s", refusal.c_str());
    EvAlertEx alert;
    alert.setAlert(kRuleSettingsAlert, nullptr);
    alert.setHalvornId(halvornId, nullptr);
    sendRefusalAlert(alert, refusal);
    return kRefused;
}

}  // namespace

void EntityCommitHandlers::onMsgGetOperationWindowsRulesEx(std::string& xml) {
    EvDebug::DebugLvl(kGetOperationWindowsRulesEx.tag, 1, "%s", "Received request to Get Operation Window Rules.");
    EvDebug::DebugLvl(kGetOperationWindowsRulesEx.tag, 10, "Input XML:[%s].", xml.c_str());
    Api::GetOperationWindowReq request;
    runXmlFrame(kGetOperationWindowsRulesEx, nullptr, xml, &request, [&](XmlCall& call) -> long {
        const char* tag = call.frame.tag;
        KzEntities::GenericEntity& entity =
            *request.getObjectAccessor<KzEntities::GenericEntity>(true, Api::GetOperationWindowReqFields::entity);
        companyGroup(call, entity);
        const long halvornId = entity.isSet(E::halvornId) ? static_cast<long>(entity.getint64(E::halvornId)) : 2;
        Api::GetOperationWindowResp response;
        FkXmlListWriter windows(Api::GetOperationWindowRespFields::windows);
        long result = mayRead(call, entity, halvornId);
        if (result == 0) {
            const RuleEntity ids = entityIds(entity);
            const long ruleId = static_cast<long>(request.getint64(Api::GetOperationWindowReqFields::ruleId));
            const XmlLevel* level = nullptr;
            for (const XmlLevel& candidate : kXmlLevels)
                if (entity.getint64(*candidate.present) != 0) {
                    level = &candidate;
                    break;
                }
            WindowMerge merge(windows);
            const auto add = [&](const OperationWindowsRulesListItem& rule) { merge.add(rule); };
            if (level) {
                logLookup(call.event, tag, level->line, ids, level->passes, halvornId);
                result = lookUp(passed(ids, level->passes), 0, level->ruleId.value_or(0), add);
            } else if (ruleId != 0) {
                call.event.DebugLvl(tag, 5, kRuleLine, static_cast<int>(ruleId));
                result = lookUp(RuleEntity{}, 0, ruleId, add);
            } else {
                call.event.DebugLvl(tag, 5, kHalvornLine, static_cast<int>(halvornId));
                RuleEntity halvorn;
                halvorn.appTypeId = static_cast<unsigned long>(AppType::DisasterRecovery);
                result = lookUp(halvorn, 1, 0, add);
            }
            if (result != 0) {
                call.event.Error(tag, "%s", "Fetching Output from Datatbase Failed");
                merge.clear();
            } else {
                // A lookup that succeeds lists its windows, none or more; a failure no list.
                response.getlistobject<Api::OperationWindow>(Api::GetOperationWindowRespFields::windows, true);
                merge.flush();
                call.event.DebugLvl(tag, 10, "%s", "Process Op Rules as per response.");
            }
        }
        setNestedGenericResponse(response, Api::GetOperationWindowRespFields::response, result,
                                 result ? kGenericError : "");
        return call.respond(windows, response);
    });
    // Every answer is logged, a failed decode's too.
    EvDebug::DebugLvl(kGetOperationWindowsRulesEx.tag, 1, "Output XML:[%s].", xml.c_str());
}
