// The GroupWise part of a subclient's block: commands and backup times, the
// content paths as sized texts, the flag word without the folder-size row.

#include "catalogue/items/Common.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "entity/lookup/SubclientLookup.h"

#include <string>

using namespace subclient_lookup;

bool EntityLookupHandlers::lookupNetwareGroupwiseContent(unsigned long, unsigned long, ApplicationId&,
                                                         GroupwiseSubclient& conf, bool endItems) {
    BackupContent content;
    conf.getFiles(content);
    LegacyItems items(*this);
    for (const std::string* path : content) {
        addSizedText(items, Item::ExchangeDatabase, 1, *path);
        if (endItems) items.addEnd(itemId(Item::End));
    }
    return true;
}

long EntityLookupHandlers::lookupNetwareGroupwiseSubClients(unsigned long halvornId, unsigned long appType,
                                                            ApplicationId& identity, GroupwiseSubclient& conf) {
    returnStoragePolicies(halvornId, identity);
    LegacyItems items(*this);
    sendCommands(items, conf);
    sendBackupTimes(items, conf);
    sendVersionRecord(items);
    lookupNetwareGroupwiseContent(halvornId, appType, identity, conf, false);
    Subclient* subclient = identity.getSubclient();
    if (!subclient) {
        EvDebug::Error("EvAppMgr::lookupNetwareGroupwiseSubClients", "%s", "Error creating Subclient object.");
        return 0;
    }
    const uint64_t word = (baseFlagRows(*this, *subclient) & ~kPreserveFolderSizesFlag) | failOverFlagRows(*subclient);
    items.addBytes(Item::SubclientPropertiesFlags, &word, sizeof word);
    getMiningApplicationInfo(subclient, halvornId, appType, false);
    items.addEnd(itemId(Item::End));
    return 1;
}
