// The Db2 instance page (version, home, impersonation account, storage
// policies, command-line and default subclient settings, partitions) and
// the Lotus Notes instance page (version and the document and view lists).

#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/browse/AgentPage.h"
#include "entity/browse/BrowseList.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/browse/InstancePage.h"
#include "entity/browse/PageReads.h"
#include "platform/base/Utf8Cut.h"
#include "platform/entity/BackupContent.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/agents/Db2PartitionText.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace {

constexpr const char* kDb2Tag = "lookupDb2InstanceProperties";
constexpr uint64_t kCommandLineFailOver = 2, kDefaultSubclientFailOver = 4;

// The Db2 policies that are "Not Assigned" only for id 1.
void db2Policy(InstancePage& page, ItemId id, unsigned long policy) {
    page.items.addRecord(id, static_cast<uint32_t>(policy),
                         policy == 1 ? std::string("Not Assigned") : archiveGroupName(policy, "IndexArchiveGroup"));
}

// The fail-over to the data paths of a subclient; false when it cannot be read.
bool readFailOver(Subclient& subclient, bool& on) {
    on = false;
    return browse::storedOrDefault(subclient.isFailOverToSPdataPaths(on)) == 0;
}

}  // namespace

bool EntityBrowseHandlers::lookupDb2InstanceProperties(MessageInfo* info, unsigned long halvorn, unsigned long client,
                                                       unsigned long type, unsigned long instanceId) {
    InstancePage page(*this, info, halvorn, client, type, instanceId, kDb2Tag);
    DB2Instance instance(instanceId);
    if (!page.load(instance)) return false;
    std::string text;
    page.text(Item::Db2Version, instance.getDB2Version(text), "getDB2Version", text);
    int width = 0;
    page.number(Item::Db2WordWidth, instance.getDB2Wordwidth(width), "getDB2Wordwidth", width);
    bool pureScale = false;
    instance.getPureScaleInstance(pureScale);
    if (pureScale) {
        EvDebug::DebugLvl(kDb2Tag, 2, "%s", "Send purescale instance");
        page.items.addInt(Item::Db2PureScale, 1);
    }
    text.clear();
    page.text(Item::Db2Home, instance.getDB2Home(text), "getDB2Home", text);
    bool impersonate = true;
    if (int rc = browse::storedOrDefault(instance.isLocalSystemAccountOverride(impersonate)))
        EvDebug::Error(kDb2Tag, "Error Failed to get Impersonate User errCode = [%d]", rc);
    page.items.addInt(Item::Db2Impersonation, impersonate ? 1 : 0);
    if (impersonate) {
        std::string domain, user;
        pageRead(instance.getDomainName(domain), kDb2Tag, ReadFailure::Error, "getDomainName");
        pageRead(instance.getUserId(user), kDb2Tag, ReadFailure::Error, "getUserId");
        if (!page.sealed(Item::Db2UserCredential, accountText((domain.empty() ? "" : domain + "/") + user, kDb2Tag)))
            return false;
    }
    unsigned long policy = 0;
    pageRead(instance.getDefaultCommandLineSP(policy), kDb2Tag, ReadFailure::Error, "getDefaultCommandLineSP");
    page.storagePolicy(Item::StoragePolicy, policy);

    auto commandLine = page.commandLineSubclient();
    if (!commandLine) return false;
    int value = 0;
    page.number(Item::SingleInstancing, commandLine->getSubclient()->getSingleInstancingOption(value),
                "getSingleInstancingOption", value);
    value = 0;
    instance.getDefaultCommandLineSCNetworkAgents(value);
    page.items.addInt(Item::ArchConfigValue, static_cast<uint32_t>(value));
    page.archiveConfiguration(*commandLine, {Item::NetworkThrottle, Item::CompressionLocation});
    value = 0;
    instance.getDefaultCommandLineSCEncryptionFlag(value);
    page.items.addInt(Item::SubclientEncryption, static_cast<uint32_t>(value));
    policy = 0;
    pageRead(instance.getDefaultIndexSP(policy), kDb2Tag, ReadFailure::Error, "getDefaultIndexSP");
    db2Policy(page, Item::IndexStoragePolicy, policy);

    // The command-line subclient is looked up again for its fail-over setting.
    commandLine = page.commandLineSubclient();
    if (!commandLine) return false;
    uint64_t failOver = 0;
    bool on = false;
    if (!readFailOver(*commandLine->getSubclient(), on))
        EvDebug::Error(kDb2Tag,
                       "Unable to get isFailOverToSPdataPaths for cmdline subclient of client %lu, apptype %lu, "
                       "instance %lu",
                       client, type, instanceId);
    if (on) failOver |= kCommandLineFailOver;
    if (auto identity = page.defaultSubclient()) {
        unsigned long appId = 0;
        identity->getAppId(appId);
        if (!readFailOver(*identity->getSubclient(), on))
            EvDebug::Error(kDb2Tag,
                           "Unable to get isFailOverToSPdataPaths for default subclient %d of client %lu, apptype "
                           "%lu, instance %lu",
                           static_cast<int>(appId), client, type, instanceId);
        if (on) failOver |= kDefaultSubclientFailOver;
    }
    page.items.addBytes(Item::Db2FailOverFlags, &failOver, sizeof failOver);
    policy = 0;
    pageRead(instance.getDefaultDataSP(policy), kDb2Tag, ReadFailure::Error, "getDefaultDataSP");
    db2Policy(page, Item::SubclientDataPolicy, policy);
    bool autoDetect = KZ_DEFAULT_BOOL_PROP_VALUE;
    page.flag(Item::Db2AutoDetect, instance.isAutoDetect(autoDetect), "isAutoDetect", autoDetect);
    text.clear();
    pageRead(instance.getPartitionClients(text), kDb2Tag, ReadFailure::Error, "getPartitionClients");
    for (const Db2PartitionClient& partition : db2PartitionClients(text, kDb2Tag)) {
        const uint32_t entry[2] = {partition.clientId, partition.partition};
        page.items.addBytes(Item::Db2Partition, entry, sizeof entry);
    }
    return true;
}

bool EntityBrowseHandlers::lookupLotusInstanceProperties(MessageInfo* info, unsigned long halvorn, unsigned long client,
                                                         unsigned long type, unsigned long instanceId) {
    const char* const tag = "lookupLotusInstanceProperties";
    InstancePage page(*this, info, halvorn, client, type, instanceId, tag);
    LotusNotesDocInstance instance(instanceId);
    if (!loadPageInstance(instance, tag, "EvAppMgr::lookupLotusInstanceProperties")) return false;
    if (type == AppType::LotusNotesDataMigrator) {
        std::string version;
        LotusNotesDMInstance(instanceId).getLNVersion(version);
        page.items.addPageText(Item::LotusNotesVersion, version);
    }
    BackupContent names;
    if (!pageRead(instance.getProfileDocumentNames(names), tag, ReadFailure::Error, "getProfileDocumentNames"))
        return false;
    for (const std::string* name : names) page.items.addPageText(Item::ProfileDocumentName, *name);
    BackupContent views;
    if (!pageRead(instance.getDefaultViewNames(views), tag, ReadFailure::Error, "getDefaultViewNames")) return false;
    for (const std::string* view : views) page.items.addPageText(Item::NotesViewName, *view);
    return true;
}
