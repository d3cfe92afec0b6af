// The page of the file replication agents: no common items; the version
// items, the sealed destination user, the replication settings, the sealed
// ONTAP user, the operation-window rules of the agent on its client and the
// sealed application credentials.

#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/GlobalFilters.h"
#include "catalogue/items/MailAgentPages.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/browse/AgentPage.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/browse/PageReads.h"
#include "platform/base/Utf8Cut.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/log/EvDebug.h"

#include <cstring>

namespace {

using F = ReadFailure;

constexpr const char* kTag = "lookupFileReplicationProperties";
constexpr size_t kScratchSize = 8208;

// The rule record of the operation-window rules, as this page fills it.
struct RuleRecord {
    uint32_t halvornId, unused1[2], clientId, appType, unused2[3];
    uint32_t numbers[8];  // the rule id and the rule's next seven numeric fields
    uint32_t unused3[2], flags;
    char name[1024];
    uint32_t level;
    char unused4[4352];
};
static_assert(sizeof(RuleRecord) == 5456, "the rule record is 5456 bytes");
static_assert(offsetof(RuleRecord, name) == 76 && offsetof(RuleRecord, level) == 1100, "rule record layout");

void ruleItems(AgentPage& page) {
    std::list<OpWindowRuleEntry> rules;
    AdaptersInterfaceDB().getOpRules(page.clientId, page.appType, 0, 0, 0, 0, rules, nullptr, 0);
    RuleRecord record;
    std::memset(&record, 0, sizeof record);
    for (const OpWindowRuleEntry& rule : rules) {
        record.halvornId = static_cast<uint32_t>(page.halvornId);
        record.clientId = static_cast<uint32_t>(page.clientId);
        record.appType = static_cast<uint32_t>(page.appType);
        const unsigned long long numbers[8] = {rule.ruleId,  rule.operations, rule.daysOfWeek, rule.startDate,
                                               rule.endDate, rule.startTime,  rule.endTime,    rule.intervalValue};
        for (size_t i = 0; i < 8; ++i) record.numbers[i] = static_cast<uint32_t>(numbers[i]);
        std::memset(record.name, 0, sizeof record.name);
        utf8CopyWithin(record.name, sizeof record.name, rule.name);
        record.level = static_cast<uint32_t>(rule.level);
        page.items.addBytes(Item::OperationWindowRule, &record, sizeof record);
    }
}

// A replication setting; a failed read is logged and sends 0.
template <class Getter>
void setting(AgentPage& page, ItemId id, const char* getter, Getter read) {
    unsigned long value = 0;
    if (!pageRead(read(value), kTag, F::ErrorCode, getter)) value = 0;
    page.items.addInt(id, static_cast<uint32_t>(value));
}

long fileReplicationItems(AgentPage& page) {
    page.scratchSize = kScratchSize;
    ApplicationTypeFileReplication agent(page.clientId, page.appType);
    std::string value;
    pageRead(agent.getDestMachineUserId(value), kTag, F::Error, "getDestMachineUserId");
    if (!page.seal(Item::FsUserCredential, AgentPage::credentialRecord(0, value))) return 0;

    value.clear();
    pageRead(agent.getLogFileLocation(value), kTag, F::ErrorCode, "getLogFileLocation");
    page.items.addText(Item::CdrLogLocation, std::string(utf8PrefixWithin(value, kScratchSize - 1)));
    using A = ApplicationTypeFileReplication;
    const struct {
        ItemId id;
        const char* getter;
        int (A::*read)(unsigned long&, void*);
    } settings[] = {
        {Item::DestinationLogVolumeThrottle, "getDestLogVolThrottlePerCent", &A::getDestLogVolThrottlePerCent},
        {Item::DestinationLogVolumeStopLogs, "getDestLogVolStopLogsPerCent", &A::getDestLogVolStopLogsPerCent},
        {Item::ReplicationOptionFlags, "getReplicationOptionFlags", &A::getReplicationOptionFlags},
        {Item::SourceLogVolumeAbort, "getSrcLogVolAbortPerCent", &A::getSrcLogVolAbortPerCent},
        {Item::ReplicationOsPriority, "getDefaultOSpriorityForRepl", &A::getDefaultOSpriorityForRepl},
        {Item::LogFlushWaitMinutes, "getLogFileFlushTimeWaitMins", &A::getLogFileFlushTimeWaitMins},
        {Item::TransferRateMbPerSecond, "getXferRateMBsecs", &A::getXferRateMBsecs},
    };
    for (const auto& s : settings)
        setting(page, s.id, s.getter, [&](unsigned long& v) { return (agent.*s.read)(v, nullptr); });

    value.clear();
    pageRead(agent.getOntapUserName(value), kTag, F::ErrorCode, "getOntapUserName");
    if (!page.seal(Item::OntapUserCredential, value)) return 0;
    ruleItems(page);
    return applicationCredentialItems(page, kTag) == 0 ? 0 : 1;
}

}  // namespace

long EntityBrowseHandlers::lookupFileReplicationProperties(MessageInfo* info, unsigned long halvorn,
                                                           unsigned long client, unsigned long type) {
    return AgentPage(*this, info, halvorn, client, type).write(AgentFamily::FileReplication, fileReplicationItems);
}
