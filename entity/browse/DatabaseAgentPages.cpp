// The pages of the Informix, SAP, SQL BackTrack, Db2 and Oracle agents: the
// database-like common items, the version items, the case sensitivity, the
// client's operating system and, for Db2 and Oracle, whether the agent
// discovers its instances. An Oracle RAC agent reports the client of the
// first node of its first visible instance.

#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "entity/browse/AgentPage.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"

namespace {

const char* const kOracleTag = "lookupOracle8Properties";

long osItem(AgentPage& page) {
    page.clientOs(page.clientId);
    return 1;
}

// The client of the first node of the agent's first visible instance; 0 when there is none.
unsigned long racNodeClient(unsigned long client, unsigned long type) {
    std::list<unsigned long> ids;
    std::list<std::string> names;
    if (int rc = ClientApplicationList::getInstanceList(client, type, ids, names, nullptr, 1))
        EvDebug::Error(kOracleTag, "Error [%d]", rc);
    for (unsigned long id : ids) {
        bool hidden = false;
        if (int rc = Instance(id).isHidden(hidden))
            EvDebug::Error(kOracleTag, "Error [%d] returned from isHidden.", rc);
        if (hidden) continue;
        std::list<OracleRacInstanceInfo> nodes;
        OracleRacInstance().getRacInstanceList(id, nodes);
        return nodes.empty() ? 0 : static_cast<unsigned long>(nodes.front().clientId);
    }
    return 0;
}

}  // namespace

long EntityBrowseHandlers::lookupInformixProperties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return AgentPage(*this, nullptr, halvorn, client, type).write(AgentFamily::Informix, osItem);
}

long EntityBrowseHandlers::lookupSAPProperties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return AgentPage(*this, nullptr, halvorn, client, type).write(AgentFamily::Sap, osItem);
}

long EntityBrowseHandlers::lookupSQLBackTrackOBSIProperties(MessageInfo*, unsigned long halvorn, unsigned long client,
                                                            unsigned long type) {
    return AgentPage(*this, nullptr, halvorn, client, type).write(AgentFamily::SqlBackTrack, osItem);
}

long EntityBrowseHandlers::lookupDb2Properties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return AgentPage(*this, nullptr, halvorn, client, type).write(AgentFamily::Db2, [](AgentPage& page) {
        page.clientOs(page.clientId);
        bool discovers = false;
        if (int rc = ApplicationTypeDB2(page.clientId, page.appType).getAutoDiscoverDB2Instances(discovers))
            EvDebug::Error("lookupDb2Properties", "Unable to getAutoDiscoverDB2Instances, error [%d]", rc);
        else
            page.items.addInt(Item::AutoDiscoverDb2, discovers ? 1 : 0);
        return 1L;
    });
}

long EntityBrowseHandlers::lookupOracle8Properties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return AgentPage(*this, nullptr, halvorn, client, type).write(AgentFamily::Oracle, [](AgentPage& page) {
        unsigned long reported = page.clientId;
        if (page.appType == AppType::OracleRac) {
            if (unsigned long node = racNodeClient(page.clientId, page.appType))
                reported = node;
            else
                EvDebug::Error(kOracleTag, "Unable to get OS Id for RAC jOV of client [%lu]", page.clientId);
        }
        page.clientOs(reported);
        bool discovers = false;
        if (int rc = ApplicationTypeOracle(reported, page.appType).getAutoDiscoverOracleInstances(discovers))
            EvDebug::Error(kOracleTag, "Unable to getAutoDiscoverOracleInstances, error [%d]", rc);
        else
            page.items.addInt(Item::AutoDiscoverOracle, discovers ? 1 : 0);
        return 1L;
    });
}
