// The pages of the storage resource management agents, the virtual server
// agent and the Documentum agent: the version items, the client's operating
// system and a few flags of their own.

#include "catalogue/items/AgentPages.h"
#include "entity/browse/AgentPage.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"

long EntityBrowseHandlers::lookupSRMProperties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return AgentPage(*this, nullptr, halvorn, client, type).write(AgentFamily::Srm, [](AgentPage& page) {
        page.clientOs(page.clientId);
        bool migrated = false;
        if (int rc = KZApplicationType(page.clientId, page.appType).isMigrated(migrated)) {
            EvDebug::Error("lookupSRMProperties", "Error [%d] returned by isMigrated().", rc);
            migrated = false;
        }
        page.items.addInt(Item::Migrated, migrated ? 1 : 0);
        return 1L;
    });
}

long EntityBrowseHandlers::lookupVirtualServerProperties(unsigned long halvorn, unsigned long client,
                                                         unsigned long type) {
    return AgentPage(*this, nullptr, halvorn, client, type).write(AgentFamily::VirtualServer, [](AgentPage& page) {
        const char* const tag = "lookupVirtualServerProperties";
        ApplicationTypeVirtualServer agent(page.clientId, page.appType);
        page.clientOs(page.clientId);
        bool flag = false;
        if (int rc = agent.isCreateNewIndex(flag)) {
            EvDebug::Error(tag, "Error [%d] returned from isCreateNewIndex", rc);
            flag = false;
        }
        page.items.addRecord(Item::CreateIndexOnFull, flag ? 1 : 0, "Create Index On Full");
        flag = false;
        if (int rc = agent.isNewIndexIfFail(flag)) {
            EvDebug::Error(tag, "Error [%d] returned from isNewIndexIfFail", rc);
            flag = false;
        }
        page.items.addRecord(Item::CreateIndexWhenFail, flag ? 1 : 0, "Create Index When Fail");
        flag = false;
        agent.isEnableArchiveProperties(flag);
        page.items.addInt(Item::ArchivePropertiesEnabled, flag ? 2 : 0);
        return 1L;
    });
}

long EntityBrowseHandlers::lookupDocumentumProperties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return AgentPage(*this, nullptr, halvorn, client, type).write(AgentFamily::Documentum, [](AgentPage& page) {
        page.clientOs(page.clientId);
        return 1L;
    });
}
