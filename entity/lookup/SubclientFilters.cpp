// The filter entries of one filter kind of a subclient: its own filters, then
// those it inherits from its subclient policy unless its content is decoupled
// from the policy. The subclient lists record the Halvorn and the policy
// subclient in the manager before they call it.

#include "entity/lookup/SubclientFilters.h"

#include "catalogue/items/AgentPages.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "framework/LegacyItems.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"

#include <optional>

namespace {

const char* const kTag = "long int EvAppMgr::addFilter(SubclientConf&, int)";

// The filters are read from the subclient's content cache where they lie.
void sendFilters(LegacyItems& items, SubclientConf& conf, int kind, ItemId id) {
    if (int rc = conf.accessContentCache()) {
        EvDebug::Error(kTag, "Error [%d] returned from getFilters", rc);
        return;
    }
    const auto filters = conf.contentFilters().find(static_cast<unsigned>(kind));
    if (filters == conf.contentFilters().end()) return;
    for (const std::string* filter : filters->second) items.addRecord(id, static_cast<uint32_t>(kind), *filter);
}

}  // namespace

long EntityLookupHandlers::addFilter(SubclientConf& conf, int kind) {
    addSubclientFilters(*this, conf, &kind, 1);
    return 0;
}

void addSubclientFilters(EntityLookupHandlers& manager, SubclientConf& conf, const int* kinds, size_t count) {
    bool decoupled = false;
    if (int rc = conf.getDecoupleSCPcontent(decoupled)) {
        EvDebug::Error(kTag, "Error [%d] returned from getDecoupleSCPcontent", rc);
        decoupled = false;
    }
    std::optional<ApplicationId> policy;
    SubclientConf* inherited = nullptr;
    if (manager.lookupSubclientPolicyId != 0 && !decoupled) {
        inherited = policy.emplace(manager.lookupHalvornId, manager.lookupSubclientPolicyId).getSubclient();
        if (!inherited || inherited->lookup() != 0) {
            EvDebug::Error(kTag, "%s", "Subclient configuration lookup failed.");
            inherited = nullptr;
        }
    }
    LegacyItems items(manager);
    for (const int* kind = kinds; kind != kinds + count; ++kind) {
        sendFilters(items, conf, *kind, Item::Filter);
        if (inherited) sendFilters(items, *inherited, *kind, Item::PolicyFilter);
    }
}
