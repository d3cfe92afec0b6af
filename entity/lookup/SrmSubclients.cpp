// The storage-resource-monitoring part of a subclient's block: the last
// collection and modification times around the content of a type-600
// subclient, then the monitoring document.

#include "Db/Tbl/APP_Application.h"
#include "catalogue/AppType.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/OtherFileSystems.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "entity/lookup/FileSystemBlocks.h"
#include "entity/lookup/SubclientFilters.h"
#include "entity/lookup/SubclientLookup.h"
#include "msg/VQMGui.h"
#include "platform/db/DBsupport.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/XMLEncoder.h"

#include <string>

using namespace subclient_lookup;

namespace {

constexpr const char* kSrmTag = "EvAppMgr::lookupSRMSubClients";

// The `modified` column of the subclient's row; 0 when it cannot be read.
unsigned long rowModified(unsigned long subclientId) {
    APP_Application row(nullptr);
    row.setWhere("id = %lu", subclientId);
    return getOneRow(&row, false, -1, 0) == 0 ? static_cast<unsigned long>(row.getDataPtr()->modified) : 0;
}

}  // namespace

long EntityLookupHandlers::lookupSRMSubClients(unsigned long halvornId, unsigned long clientId, unsigned long appType,
                                               unsigned long instanceId, unsigned long backupSetId,
                                               ApplicationId& identity) {
    auto* conf = dynamic_cast<SRMAgentSubClientConfiguration*>(identity.getSubclient());
    if (!conf) {
        EvDebug::Error(kSrmTag, "%s", "Error creating Subclient object.");
        return 0;
    }
    unsigned long appId = 0;
    if (int rc = identity.getAppId(appId)) {
        EvDebug::Error(kSrmTag, "ErrorCode [%d] returned from getAppId.", rc);
        return 0;
    }
    // A time of the subclient, which keeps its starting value when none is stored; false, logged under `what`,
    // when it cannot be read.
    const auto readTime = [&](int (SRMAgentSubClientConfiguration::*getter)(unsigned long&, void*), const char* what,
                              unsigned long& time) {
        const int rc = readValue(*conf, getter, time);
        if (rc)
            EvDebug::Error(kSrmTag,
                           "Cannot obtain last %s time (ret=%d) for subclient numeric (%lu,%lu) symbolic "
                           "(%lu,%lu,%lu,%lu,%lu)",
                           what, rc, halvornId, appId, clientId, appType, instanceId, backupSetId, appId);
        return rc == 0;
    };

    LegacyItems items(*this);
    unsigned long collected = 0;
    if (!readTime(&SRMAgentSubClientConfiguration::getLastCollectionTime, "coll", collected)) return 0;
    items.addInt(Item::LastCollectionTime, static_cast<uint32_t>(collected));
    unsigned long modified = 0;
    if (appType == AppType::Analytics) {
        BackupContent content;
        conf->getFiles(content);
        sendContent(items, content, 1);
        returnStoragePolicies(halvornId, identity);
        addSubclientFilters(*this, *conf, {2, 3, 4, 5, 6});
        modified = rowModified(appId);
    }
    if (!readTime(&SRMAgentSubClientConfiguration::getLastModifiedTime, "mod", modified)) return 0;
    items.addInt(Item::LastModifiedTime, static_cast<uint32_t>(modified));

    VQMGui::SubclientSRMProperties properties;
    populateSubclientSRMProperties(identity, properties);
    std::string text;
    if (int rc = XMLEncoder().serialize(properties, text, false))
        EvDebug::Error(kSrmTag, "Serialization failed with Errorcode [%d]", rc);
    EvDebug::DebugLvl(kSrmTag, 6, "SubclientSRMProperties Property XML TO GUI %s", text.c_str());
    items.addText(Item::XmlText, text);
    items.addEnd(itemId(Item::End));
    return 1;
}

// The console edits no monitoring property of a subclient: the document goes out empty.
long EntityLookupHandlers::populateSubclientSRMProperties(const ApplicationId&, VQMGui::SubclientSRMProperties&) {
    return 1;
}
