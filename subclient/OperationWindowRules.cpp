/*
 * Places an operation-window rule at a level and checks it against that level.
 * deriveOpWinRuleLevel picks the level from the ids that are set, isValidOpWinRuleParams tests
 * that the id named by the level is present, and isApplicableOpWinRuleOperation tells whether a
 * rule of that level may govern an operation. The three share the rule's level field, so it has to
 * be set before either check runs. The checks read constant tables and leave the rule unchanged; a
 * question about a media server goes on to KzInstallManagerDBReader.
 */
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Subclient.h"
#include "platform/entity/install/KzInstallManagerDBReader.h"
#include "subclient/OperationWindowsRuleItem.h"
#include "subclient/SubclientHandlers.h"

#include <iterator>

namespace {

constexpr uint32_t kHalvornWideAgent = 1000;

// The entity each level names, and the refusal when the rule leaves it 0.
struct LevelEntity {
    uint32_t OperationWindowsRuleItem::*field;
    uint32_t missing;
};
// Indexed directly by the rule's level, so the rows must stay in the order of
// OperationWindowLevel; a new level needs its row at the matching position.
constexpr LevelEntity kLevelEntities[] = {
    {&OperationWindowsRuleItem::halvornId, Msg::RuleWithoutHalvorn},
    {&OperationWindowsRuleItem::clientGroupId, Msg::RuleWithoutClientGroup},
    {&OperationWindowsRuleItem::clientId, Msg::RuleWithoutClient},
    {&OperationWindowsRuleItem::appTypeId, Msg::RuleWithoutAgent},
    {&OperationWindowsRuleItem::instanceId, Msg::RuleWithoutInstance},
    {&OperationWindowsRuleItem::backupsetId, Msg::RuleWithoutBackupSet},
    {&OperationWindowsRuleItem::subclientId, Msg::RuleWithoutSubclient},
    {&OperationWindowsRuleItem::schedulePolicyId, Msg::RuleWithoutSchedulePolicy},
};

// The levels (bit n for level n) at which a rule may govern an operation;
// `brankelClient` adds the client level for clients that are media servers.
struct OperationLevels {
    unsigned long operation;
    unsigned levels;
    bool brankelClient;
};
constexpr unsigned kAllLevels = 0xFF, kUpToAgent = 0x1F, kUpToSubclient = 0x7F;
constexpr OperationLevels kOperationLevels[] = {
    {0x1, kAllLevels, false},
    {0x2, kAllLevels, false},
    {0x4, kAllLevels, false},
    {0x8, kAllLevels, false},
    {0x10, 0x03, true},
    {0x20, 0x01, false},
    {0x40, 0x01, false},
    {0x80, 0x01, false},
    {0x200, kUpToAgent, false},
    {0x400, kUpToAgent, false},
    {0x800, kUpToAgent, false},
    {0x2000, kUpToSubclient, false},
    {0x4000, kUpToSubclient, false},
    {0x8000, 0x01, false},
    {0x10000, kUpToAgent, false},
    {0x20000, 0x02, true},
    {0x40000, kAllLevels, false},
    {0x80000, 0x03, false},
};

}  // namespace

void SubclientHandlers::deriveOpWinRuleLevel(OperationWindowsRuleItem& rule) const {
    // The tests run from the narrowest entity to the widest, because a rule for a subclient may
    // carry its parents' ids too. A rule with clientId 7 and instanceId 3 becomes an instance
    // rule. With no id set the level is kRuleOfHalvorn, which validation then refuses with
    // RuleWithoutHalvorn.
    if (rule.halvornId != 0 && rule.appTypeId == kHalvornWideAgent)
        rule.level = kRuleOfHalvorn;
    else if (rule.subclientId != 0)
        rule.level = kRuleOfSubclient;
    else if (rule.backupsetId != 0)
        rule.level = kRuleOfBackupSet;
    else if (rule.instanceId != 0)
        rule.level = kRuleOfInstance;
    else if (rule.clientId != 0 && rule.appTypeId != 0)
        rule.level = kRuleOfAgent;
    else if (rule.clientId != 0)
        rule.level = kRuleOfClient;
    else if (rule.clientGroupId != 0)
        rule.level = kRuleOfClientGroup;
    else if (rule.schedulePolicyId != 0)
        rule.level = kRuleOfSchedulePolicy;
    else
        rule.level = kRuleOfHalvorn;
}

uint32_t SubclientHandlers::isValidOpWinRuleParams(const OperationWindowsRuleItem& rule) const {
    if (rule.level == kRuleOfNoEntity) return 0;
    if (rule.level >= std::size(kLevelEntities)) return Msg::RuleLevelUnknown;
    const LevelEntity& entity = kLevelEntities[rule.level];
    return rule.*entity.field != 0 ? 0 : entity.missing;
}

bool SubclientHandlers::isApplicableOpWinRuleOperation(const OperationWindowsRuleItem& rule,
                                                       unsigned long operation) const {
    if (rule.level >= kRuleOfNoEntity) return false;
    for (const OperationLevels& row : kOperationLevels) {
        // The operation is compared as a whole value, so a mask such as 0x3 matches no row and is
        // refused; callers ask about one bit at a time.
        if (row.operation != operation) continue;
        if (row.levels & (1u << rule.level)) return true;
        // A client rule (level 2, bit 0x4) misses the mask 0x03 of operation 0x10 and gets here,
        // where the client must be a media server.
        if (!row.brankelClient || rule.level != kRuleOfClient || rule.clientId == 0) return false;
        return KzInstallManagerDBReader().isBrankel(rule.clientId);
    }
    return false;
}
