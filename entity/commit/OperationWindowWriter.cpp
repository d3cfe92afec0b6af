#include "Db/Tbl/APP_OpWindowRule.h"
#include "catalogue/messages/EntityCommit.h"
#include "entity/commit/EntityCommitHandlers.h"
#include "entity/commit/OperationWindowTexts.h"
#include "framework/StoredInput.h"
#include "platform/entity/OpWindowRuleRecords.h"
#include "platform/entity/classes/KZClientGroup.h"
#include "platform/entity/media/KZMMmountPath.h"
#include "platform/entity/stores/OperationWindowRule.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/security/EvSecurityNew.h"
#include "subclient/OperationWindowsRuleItem.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr char kTag[] = "SetOperationRules";
constexpr char kSignature[] =
    "int EvAppMgr::SetOperationRules(OperationWindowsRuleItem*, std::string, long int, long long int, "
    "std::list<long unsigned int>, std::list<long unsigned int>, std::list<long unsigned int>, std::list<long "
    "unsigned int>, std::list<long unsigned int>, int, std::string&)";

enum Operation { kAdd = 1, kDelete = 2, kUpdate = 3 };
constexpr int kAddAudit = 0x5400007F, kUpdateAudit = 0x54000080, kDeleteAudit = 0x54000081;
constexpr unsigned long kAddComment = 0x53000088, kUpdateComment = 0x53000089, kDeleteComment = 0x5300008A;
constexpr int kRefused = 12;
constexpr unsigned long kPruningBit = 0x20000;
constexpr long kChangeCondition = 7, kRefusedCondition = 12;
constexpr long kClientAlert = 3021, kHalvornAlert = 1020;
constexpr int kSchedulePolicyPermission = 116, kSchedulePolicyEntity = 35;

using Numbers = std::list<unsigned long>;

// The entity of a rule: its ids as the record carries them.
struct RuleEntity {
    unsigned long halvornId = 0, clientId = 0, appTypeId = 0, instanceId = 0, backupSetId = 0, subclientId = 0,
                  clientGroupId = 0, schedulePolicyId = 0;

    static RuleEntity of(const OperationWindowsRuleItem& r) {
        return {r.halvornId,   r.clientId,    r.appTypeId,     r.instanceId,
                r.backupsetId, r.subclientId, r.clientGroupId, r.schedulePolicyId};
    }
    bool clientLevel() const { return clientId != 0 && appTypeId != kHalvornRuleAppType; }
};

// The stored row of a rule.
struct StoredRule {
    RuleEntity entity;
    unsigned long operations = 0;
    std::string name;
};

// 0 when found, 100 when there is no row, else the database's code.
long readStoredRule(unsigned long ruleId, unsigned long halvornId, StoredRule& stored, std::string& error) {
    OperationWindowRule store;
    OpWindowRuleRow row;
    if (int status = store.readRule(ruleId, row, nullptr)) {
        error = store.getErrorString();
        return status;
    }
    auto number = [](long long value) { return static_cast<unsigned long>(static_cast<uint32_t>(value)); };
    stored.operations = number(row.operations);
    stored.name = row.name;
    stored.entity = {halvornId,
                     number(row.clientId),
                     number(row.appTypeId),
                     number(row.instanceId),
                     number(row.backupSetId),
                     number(row.subclientId),
                     number(row.clientGroupId),
                     number(row.schedulePolicyId)};
    return 0;
}

// The rights check of a rule's entity, in the order the write places it.
bool mayChange(const RuleEntity& e, long userId, long long localeValue, std::string& refusal) {
    EvSecurityCheck security(localeValue);
    int allowed = 0;
    if (e.clientLevel()) {
        allowed = security.canManageApplication(userId, e.halvornId, e.clientId, e.appTypeId, e.instanceId,
                                                e.backupSetId, e.subclientId);
    } else if (e.clientGroupId != 0) {
        allowed = security.canManageClientGroup(userId, e.halvornId, e.clientGroupId);
    } else if (e.schedulePolicyId != 0) {
        EvSecurityNew permissions(nullptr, static_cast<int>(EvReturnData::returnLocaleId(localeValue)));
        bool granted = false;
        const int status = permissions.hasPermissionForUserOnEntity(
            granted, kSchedulePolicyPermission, static_cast<int>(userId), kSchedulePolicyEntity,
            static_cast<int>(e.schedulePolicyId), 0, 0, 0, 0, 0, 0, 0, 0);
        if (status == 0 && granted) return true;
        refusal = permissions.getUTF8ErrorMessage();
        return false;
    } else {
        allowed = security.canManageRarazize(userId, e.halvornId);
    }
    if (allowed == 1) return true;
    refusal = security.getResponseString();
    return false;
}

// The stored intervals of a rule's entity.
struct StoredIntervals {
    Numbers ruleIds, operations, days, startDates, endDates, startTimes, endTimes, values;
    std::list<bool> flags;
    std::list<std::string> names;

    void read(const RuleEntity& e) {
        OperationWindowRule store;
        if (e.clientLevel())
            store.getOpRules(e.clientId, e.appTypeId, e.instanceId, e.backupSetId, e.subclientId, 0, ruleIds,
                             operations, days, startDates, endDates, startTimes, endTimes, values, flags, names,
                             nullptr);
        else if (e.clientGroupId != 0)
            store.getOpRules(0, 0, 0, 0, 0, e.clientGroupId, ruleIds, operations, days, startDates, endDates,
                             startTimes, endTimes, values, flags, names, nullptr);
        else if (e.schedulePolicyId != 0)
            store.getOpRules(0, 0, 0, 0, 0, 0, ruleIds, operations, days, startDates, endDates, startTimes, endTimes,
                             values, flags, names, nullptr, e.schedulePolicyId);
        else
            store.getOpRules(e.halvornId, ruleIds, operations, days, startDates, endDates, startTimes, endTimes, values,
                             flags, names, nullptr);
    }
};

// The names of the bits set in `bits`, lowest first, joined with ", ".
std::string bitNames(unsigned long bits, unsigned int (*nameOf)(unsigned int), EvEvent& event) {
    std::string text;
    for (unsigned int bit = 0; bit < 32; ++bit) {
        const unsigned int value = 1u << bit;
        if (!(bits & value)) continue;
        char name[256] = {};
        event.evPrintf(nameOf(value), name, sizeof name);
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

struct Interval {
    unsigned long start, end;
    bool operator==(const Interval& other) const { return start == other.start && end == other.end; }
};

void addParameter(EvGuiAudit& audit, int message, const std::string& first) {
    EvMessageContainer parameter;
    parameter.SetMessageID(message, true);
    parameter << first.c_str();
    audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
}
void addParameter(EvGuiAudit& audit, int message, const std::string& first, const std::string& second) {
    EvMessageContainer parameter;
    parameter.SetMessageID(message, true);
    parameter << first.c_str() << second.c_str();
    audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
}

// The entity parameters of the audit record: the rule's name, the Halvorn,
// then the client branch or the client group, then the schedule policy.
void addEntityParameters(EvGuiAudit& audit, const std::string& ruleName, const RuleEntity& e) {
    EvExternal names(0);
    char name[1024] = {};
    auto named = [&](char* found) { return std::string(found ? found : ""); };
    addParameter(audit, 0x550001CD, ruleName);
    addParameter(audit, 0x550000C9, named(names.getHalvornName(static_cast<int>(e.halvornId), name)));
    if (e.clientId != 0) {
        addParameter(audit, 0x550000CA, named(names.getClientName(static_cast<int>(e.clientId), name)));
        if (e.appTypeId != 0)
            addParameter(audit, 0x550000CE, named(names.getApplicationTypeName(static_cast<int>(e.appTypeId), name)));
        if (e.instanceId != 0)
            addParameter(audit, 0x550000CF, named(names.getInstanceName(static_cast<int>(e.instanceId), name)));
        if (e.backupSetId != 0)
            addParameter(audit, 0x550000D0, named(names.getBackupSetName(static_cast<int>(e.backupSetId), name)));
        if (e.subclientId != 0)
            addParameter(
                audit, 0x550000D3,
                named(names.getSubClientName(static_cast<int>(e.halvornId), static_cast<int>(e.clientId),
                                             static_cast<int>(e.appTypeId), static_cast<int>(e.instanceId),
                                             static_cast<int>(e.backupSetId), static_cast<int>(e.subclientId), name)));
    } else if (e.clientGroupId != 0) {
        std::string group;
        KZClientGroup(e.clientGroupId).getName(group);
        addParameter(audit, 0x550000DE, group);
    }
    if (e.schedulePolicyId != 0)
        addParameter(audit, 0x550000DA, named(names.getSchedulePolicyName(static_cast<int>(e.schedulePolicyId), name)));
}

// The times a request gives its rule.
struct RuleTimes {
    Numbers startTimes, endTimes, daysOfWeek, intervalValues, weeksOfMonth;
};

// The rule's values before the change, as the audit compares them.
struct FormerRule {
    unsigned long operations = 0, days = 0, startDate = 0, endDate = 0;
    std::string name;
    std::vector<Interval> intervals;
};

// Reads the stored rule of an update or a delete and checks the caller's rights on the entity
// the rule has and, unless it is deleted, the one the record gives; a rule id without a row is
// answered after the check of the record's own entity. nullopt lets the change go on.
std::optional<int> admitChange(const OperationWindowsRuleItem& rule, int operation, long userId, long long localeValue,
                               EvEvent& event, EvAlertEx& alert, StoredRule& stored, std::string& text) {
    const bool changesStored = operation == kUpdate || operation == kDelete;
    long found = 0;
    if (changesStored) {
        std::string error;
        found = readStoredRule(rule.ruleId, rule.halvornId, stored, error);
        if (found != 0 && found != 100)
            event.Error(kSignature, "Reading the operation window rule [%u] failed: %s", rule.ruleId, error.c_str());
    }
    const bool missing = found == 100;
    std::vector<RuleEntity> checked;
    if (changesStored && !missing) checked.push_back(stored.entity);
    if (operation != kDelete || missing) checked.push_back(RuleEntity::of(rule));
    for (const RuleEntity& entity : checked) {
        std::string refusal;
        if (mayChange(entity, userId, localeValue, refusal)) continue;
        text = refusal;
        EvDebug::Error(kTag, "%s", refusal.c_str());
        alert.setCondition(kRefusedCondition);
        alert.getMsgString() = refusal;
        alert.setComment(refusal);
        alert.sendAlert(0, 0, 0);
        return kRefused;
    }
    if (!missing) return std::nullopt;
    event.Error(kSignature, "Invalid rule id-[%d] passed.", static_cast<int>(rule.ruleId));
    event << static_cast<int>(rule.ruleId);
    char unknown[1024] = {};
    event.evPrintf(Msg::OperationWindowRuleMissing, unknown, sizeof unknown);
    text = unknown;
    return static_cast<int>(Msg::OperationWindowRuleMissing);
}

// The alert names the one level a rule belongs to.
void aimAlert(EvAlertEx& alert, const RuleEntity& e) {
    if (e.clientLevel()) {
        alert.setAlert(kClientAlert, nullptr);
        alert.setClientId(static_cast<long>(e.clientId), nullptr);
        alert.setappTypeId(static_cast<long>(e.appTypeId), nullptr);
    } else if (e.clientGroupId != 0) {
        alert.setClientGroupId(static_cast<long>(e.clientGroupId), nullptr);
    } else if (e.schedulePolicyId != 0) {
        alert.setSchedPolicyId(static_cast<int>(e.schedulePolicyId));
    } else {
        alert.setAlert(kHalvornAlert, nullptr);
        alert.setHalvornId(static_cast<long>(e.halvornId), nullptr);
    }
}

// The ids a rule is stored under: those of its level only; a Halvorn's rule is stored under the
// Halvorn as its client.
RuleEntity storedLevel(const RuleEntity& e) {
    RuleEntity level;
    if (e.clientLevel()) {
        level = e;
        level.halvornId = level.clientGroupId = level.schedulePolicyId = 0;
    } else if (e.clientGroupId != 0) {
        level.clientGroupId = e.clientGroupId;
    } else if (e.schedulePolicyId != 0) {
        level.schedulePolicyId = e.schedulePolicyId;
    } else {
        level.clientId = e.halvornId;
        level.appTypeId = kHalvornRuleAppType;
    }
    return level;
}

// Stores an added or updated rule; the record takes the id the store gave it.
int storeRule(OperationWindowsRuleItem& rule, std::string& name, const RuleTimes& times, EvEvent& event,
              EvAlertEx& alert) {
    const RuleEntity e = RuleEntity::of(rule);
    const RuleEntity level = storedLevel(e);
    unsigned long ruleId = rule.ruleId;
    OperationWindowRule store;
    const int result =
        store.setOpRule(level.clientId, level.appTypeId, level.instanceId, level.backupSetId, level.subclientId,
                        level.clientGroupId, rule.opType, times.daysOfWeek, rule.doNotRunStart, rule.doNotRunEnd,
                        times.startTimes, times.endTimes, times.intervalValues, times.weeksOfMonth,
                        rule.firstRuleFlag != 0, name, ruleId, (rule.flags & 2) != 0, nullptr, level.schedulePolicyId);
    aimAlert(alert, e);
    if (result != 0)
        event.Error(kSignature, "Error [%d] storing the operation window rule: %s", result,
                    store.getErrorString().c_str());
    else
        rule.ruleId = static_cast<uint32_t>(ruleId);
    return result;
}

// Deletes the stored rule; the record and the name take the stored values, which the audit shows.
int deleteRule(OperationWindowsRuleItem& rule, std::string& name, const StoredRule& stored, EvEvent& event,
               EvAlertEx& alert) {
    const RuleEntity& e = stored.entity;
    rule.opType = static_cast<uint32_t>(stored.operations);
    rule.clientId = static_cast<uint32_t>(e.clientId);
    rule.clientGroupId = static_cast<uint32_t>(e.clientGroupId);
    rule.schedulePolicyId = static_cast<uint32_t>(e.schedulePolicyId);
    rule.appTypeId = static_cast<uint32_t>(e.appTypeId);
    rule.backupsetId = static_cast<uint32_t>(e.backupSetId);
    rule.subclientId = static_cast<uint32_t>(e.subclientId);
    rule.instanceId = static_cast<uint32_t>(e.instanceId);
    name = stored.name;
    aimAlert(alert, e);
    OperationWindowRule store;
    const int result = store.deleteOpRules(rule.ruleId, nullptr);
    if (result != 0)
        event.Error(kSignature, "Error [%d] deleting the operation window rule: %s", result,
                    store.getErrorString().c_str());
    return result;
}

void sendChangeAlert(EvAlertEx& alert, const OperationWindowsRuleItem& rule) {
    if (rule.clientGroupId != 0)
        alert.sendAlert(59, 16, 0);
    else if (rule.schedulePolicyId != 0)
        alert.sendAlert(14, 21, 7);
    else
        alert.sendAlert(0, 0, 0);
}

// The values of the rule among its entity's stored intervals: the first interval's values, and
// every interval of the rule.
FormerRule formerRule(const StoredIntervals& old, unsigned long ruleId) {
    FormerRule former;
    bool first = true;
    auto id = old.ruleIds.begin(), ops = old.operations.begin(), days = old.days.begin(),
         starts = old.startDates.begin(), ends = old.endDates.begin(), from = old.startTimes.begin(),
         to = old.endTimes.begin();
    auto oldNameOf = old.names.begin();
    for (; id != old.ruleIds.end(); ++id, ++ops, ++days, ++starts, ++ends, ++from, ++to, ++oldNameOf) {
        if (*id != ruleId) continue;
        former.intervals.push_back({*from, *to});
        if (!first) continue;
        first = false;
        former.name = oldNameOf->substr(0, 1023);
        former.operations = *ops;
        former.days = *days;
        former.startDate = *starts;
        former.endDate = *ends;
    }
    return former;
}

// Audits the change: the rule's entity and every value that differs from the former one.
void auditRuleChange(const OperationWindowsRuleItem& rule, const std::string& name, int operation, int auditOperation,
                     long userId, long long localeValue, FormerRule former, const RuleTimes& times, EvEvent& event) {
    EvGuiAudit audit(nullptr);
    audit.setGUIAuditOperation(auditOperation, static_cast<int>(userId));
    addEntityParameters(audit,
                        name.empty() ? std::string(rule.ruleName, strnlen(rule.ruleName, sizeof rule.ruleName)) : name,
                        RuleEntity::of(rule));
    const bool deleted = operation == kDelete;
    const unsigned long newOperations = deleted ? 0 : rule.opType, newDays = deleted ? 0 : rule.daysOfWeek;
    const unsigned long newStart = deleted ? 0 : rule.doNotRunStart, newEnd = deleted ? 0 : rule.doNotRunEnd;
    std::vector<Interval>& oldIntervals = former.intervals;
    std::vector<Interval> newIntervals;
    if (!deleted)
        for (auto from = times.startTimes.begin(), to = times.endTimes.begin();
             from != times.startTimes.end() && to != times.endTimes.end(); ++from, ++to)
            newIntervals.push_back({*from, *to});
    if (operation == kUpdate && name != former.name) addParameter(audit, 0x550004D8, former.name, name);
    if (former.operations != newOperations)
        addParameter(audit, 0x550004D9, bitNames(former.operations, GetOperationName, event),
                     bitNames(newOperations, GetOperationName, event));
    if (former.days != newDays)
        addParameter(audit, 0x550004DA, bitNames(former.days, GetWeekDaysName, event),
                     bitNames(newDays, GetWeekDaysName, event));
    auto dateText = [&](unsigned long date) {
        return date == 0 ? std::string() : GetDate(localeValue, static_cast<long>(date));
    };
    if (former.startDate != newStart) addParameter(audit, 0x550004DB, dateText(former.startDate), dateText(newStart));
    if (former.endDate != newEnd) addParameter(audit, 0x550004DC, dateText(former.endDate), dateText(newEnd));
    for (auto it = newIntervals.begin(); it != newIntervals.end();) {
        auto same = std::find(oldIntervals.begin(), oldIntervals.end(), *it);
        if (same == oldIntervals.end()) {
            ++it;
            continue;
        }
        oldIntervals.erase(same);
        it = newIntervals.erase(it);
    }
    for (const Interval& added : newIntervals)
        addParameter(audit, 0x550004DD, GetTime(static_cast<long>(added.start)), GetTime(static_cast<long>(added.end)));
    for (const Interval& removed : oldIntervals)
        addParameter(audit, 0x550004DE, GetTime(static_cast<long>(removed.start)),
                     GetTime(static_cast<long>(removed.end)));
    audit.guiAudit(0);
}

// Asks the media manager to start (2) or stop (1) the pruning of the rule's Brankel.
void switchPruning(const OperationWindowsRuleItem& rule, unsigned int pruningOperation, EvEvent& event) {
    event.DebugLvl(kSignature, 10, "Initiating Data Pruning Operation");
    MMStartStopOnGoingPruningReq pruning;
    pruning.requestKind = 2;
    pruning.pruningOperation = pruningOperation;
    pruning.brankelId = rule.clientId;
    pruning.halvornId = rule.halvornId;
    pruning.ruleId = rule.ruleId;
    pruning.clientGroupId = rule.clientGroupId;
    KZMMmountPath mountPath(1);
    if (mountPath.performStartStopPruningConfig(pruning) == 0)
        EvDebug::Debug(kTag, "Successfully set Registry key for enable or disable the pruning on the Brankel [%d]",
                       static_cast<int>(rule.clientId));
    else
        EvDebug::Error(kTag, "Unable to set Registry key for enable or disable the pruning on the Brankel [%d]: %s",
                       static_cast<int>(rule.clientId), mountPath.getErrorString().c_str());
    event.DebugLvl(kSignature, 10, "Completed Data Pruning Operation");
}

}  // namespace

int EntityCommitHandlers::SetOperationRules(OperationWindowsRuleItem* rule, std::string name, long userId,
                                            long long localeValue, std::list<unsigned long> startTimes,
                                            std::list<unsigned long> endTimes, std::list<unsigned long> daysOfWeek,
                                            std::list<unsigned long> intervalValues,
                                            std::list<unsigned long> weeksOfMonth, int operation, std::string& text) {
    EvEvent event;
    event.setLocaleId(localeValue);
    // The name is the rule's description: a longer one is refused before anything is read.
    if (operation == kAdd || operation == kUpdate)
        if (std::string refusal =
                widthRefusal({{"operation window's name", name, sizeof APP_OpWindowRule_t::description}});
            !refusal.empty()) {
            event.Error(kSignature, "%s", refusal.c_str());
            text = std::move(refusal);
            return kRefused;
        }
    EvAlertEx alert;
    alert.setCondition(kChangeCondition);
    alert.setWhomId(userId, nullptr);

    StoredRule stored;
    if (const auto answer = admitChange(*rule, operation, userId, localeValue, event, alert, stored, text))
        return *answer;

    const RuleTimes times{std::move(startTimes), std::move(endTimes), std::move(daysOfWeek), std::move(intervalValues),
                          std::move(weeksOfMonth)};
    StoredIntervals old;
    int auditOperation = kAddAudit;
    int result = 0;
    bool commented = false;
    unsigned int pruningOperation = 0;
    if (operation == kUpdate || operation == kAdd) {
        if (operation == kUpdate) {
            auditOperation = kUpdateAudit;
            alert.SetComments(kUpdateComment);
            old.read(stored.entity);
        } else {
            alert.SetComments(kAddComment);
        }
        commented = true;
        result = storeRule(*rule, name, times, event, alert);
        pruningOperation = 2;
    } else if (operation == kDelete) {
        auditOperation = kDeleteAudit;
        alert.SetComments(kDeleteComment);
        commented = true;
        old.read(stored.entity);
        result = deleteRule(*rule, name, stored, event, alert);
        pruningOperation = 1;
    }
    event.DebugLvl(kSignature, 10, "DB Operation Completed");
    // A failed store call changed nothing: no alert, audit or push claims it.
    if (result != 0) return result;
    if (commented) sendChangeAlert(alert, *rule);

    event.DebugLvl(kSignature, 10, "Begin Auditing Operation");
    auditRuleChange(*rule, name, operation, auditOperation, userId, localeValue,
                    operation != kAdd ? formerRule(old, rule->ruleId) : FormerRule{}, times, event);
    event.DebugLvl(kSignature, 10, "Completed Auditing Operation");

    if (!(rule->opType & kPruningBit)) {
        if (operation != kUpdate || !(stored.operations & kPruningBit)) return result;
        pruningOperation = 1;
    }
    switchPruning(*rule, pruningOperation, event);
    return result;
}
