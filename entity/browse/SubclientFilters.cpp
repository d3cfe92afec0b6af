// The filter entries of one filter kind of a subclient: its own filters, then
// those it inherits from its subclient policy unless its content is decoupled
// from the policy. The subclient lists record the Halvorn and the policy
// subclient in the manager before they call it.

#include "catalogue/items/AgentPages.h"
#include "framework/EvAppMgr.h"
#include "framework/LegacyItems.h"
#include "platform/entity/ApplicationId.h"
#include "platform/entity/EntityClasses.h"
#include "platform/log/EvDebug.h"

namespace {

const char* const kTag = "long int EvAppMgr::addFilter(SubclientConf&, int)";

void sendFilters(LegacyItems& items, SubclientConf& conf, int kind, ItemId id) {
    BackupContent filters;
    if (int rc = conf.getFilters(static_cast<unsigned>(kind), filters))
        EvDebug::Error(kTag, "Error [%d] returned from getFilters", rc);
    for (const std::string* filter : filters) items.addRecord(id, static_cast<uint32_t>(kind), *filter);
}

}  // namespace

long EvAppMgr::addFilter(SubclientConf& conf, int kind) {
    bool decoupled = false;
    if (int rc = conf.getDecoupleSCPcontent(decoupled)) {
        EvDebug::Error(kTag, "Error [%d] returned from getDecoupleSCPcontent", rc);
        decoupled = false;
    }
    LegacyItems items(*this);
    sendFilters(items, conf, kind, Item::Filter);
    if (lookupSubclientPolicyId == 0 || decoupled) return 0;
    ApplicationId policy(lookupHalvornId, lookupSubclientPolicyId);
    SubclientConf* inherited = policy.getSubclient();
    if (!inherited || inherited->lookup() != 0) {
        EvDebug::Error(kTag, "%s", "Subclient configuration lookup failed.");
        return 0;
    }
    sendFilters(items, *inherited, kind, Item::PolicyFilter);
    return 0;
}
