#include "entity/browse/InstancePage.h"

#include "catalogue/items/SubclientLookup.h"
#include "entity/browse/AgentPage.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/browse/PageReads.h"
#include "entity/browse/SealedItem.h"
#include "platform/base/Utf8Cut.h"
#include "platform/entity/classes/CommandLineSubclient.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/media/ArchiveManagerCS.h"
#include "platform/log/EvDebug.h"

#include <limits>

InstancePage::InstancePage(EntityBrowseHandlers& manager, MessageInfo* request, unsigned long halvornId,
                           unsigned long clientId, unsigned long appType, unsigned long instanceId, const char* tag)
    : manager(manager),
      request(request),
      halvornId(halvornId),
      clientId(clientId),
      appType(appType),
      instanceId(instanceId),
      tag(tag),
      items(manager) {}

bool InstancePage::load(Instance& instance) {
    if (instance.lookup() == 0) return true;
    EvDebug::Error(tag, "failed to lookup instance %lu", instanceId);
    return false;
}

void InstancePage::logFailure(int status, const char* getter) { pageRead(status, tag, ReadFailure::Error, getter); }

std::string accountText(const std::string& text, const char* tag) {
    if (text.size() > kAccountTextLimit) EvDebug::Error(tag, "An account text of %zu bytes is cut", text.size());
    return std::string(utf8PrefixWithin(text, kAccountTextLimit));
}

void InstancePage::text(ItemId id, int status, const char* getter, const std::string& value) {
    logFailure(status, getter);
    items.addPageText(id, value);
}

bool InstancePage::sealed(ItemId id, const std::string& text) {
    return sendSealedItem(items, request, tag, id, text, std::numeric_limits<size_t>::max());
}

void InstancePage::storagePolicy(ItemId id, unsigned long policyId, const char* fallback) {
    items.addRecord(id, static_cast<uint32_t>(policyId), storagePolicyName(policyId, fallback));
}

std::unique_ptr<ApplicationId> InstancePage::commandLineSubclient() {
    auto subclient = CommandLineSubclient::getCommandLineAppId(halvornId, clientId, appType, instanceId, 0, nullptr);
    if (!subclient) EvDebug::Error(tag, "%s", "Unable to get appid for command line subclient.");
    return subclient;
}

void InstancePage::dataPolicy(ApplicationId& subclient, ItemId id) {
    unsigned long policy = 0;
    if (int rc = subclient.getDataArchiveGroup(policy))
        EvDebug::Error(tag, "Error [%d] returned from getDataArchiveGroup.", rc);
    storagePolicy(id, policy);
}

void InstancePage::indexPolicy(ApplicationId& subclient, ItemId id) {
    unsigned long policy = 0;
    if (int rc = subclient.getIndexArchiveGroup(policy))
        EvDebug::Error(tag, "Error [%d] returned from getIndexArchiveGroup.", rc);
    storagePolicy(id, policy, "IndexArchiveGroup");
}

void InstancePage::archiveConfiguration(ApplicationId& subclient, std::initializer_list<ItemId> order) {
    unsigned long appId = 0;
    if (int rc = subclient.getAppId(appId)) EvDebug::Error(tag, "Error [%d] returned from getAppId.", rc);
    GetArchConfigRet_t config;
    ArchiveManagerCS().getArchConfig(appId, config, 0);
    for (ItemId id : order) {
        const int64_t value = id == Item::CompressionLocation ? config.compressionLocation
                              : id == Item::ArchConfigValue   ? config.value
                                                              : config.networkThrottle;
        items.addInt(id, static_cast<uint32_t>(value));
    }
}

std::unique_ptr<ApplicationId> InstancePage::defaultSubclient() {
    int backupSetId = 0, subclientId = 0;
    if (!manager.returnDefaults(static_cast<int>(halvornId), static_cast<int>(clientId), static_cast<int>(appType),
                                static_cast<int>(instanceId), &backupSetId, &subclientId)) {
        EvDebug::Error(tag,
                       "failed to get default backupset and subclient for halvorn[%lu] client[%lu] apptype[%lu] "
                       "instance[%lu]",
                       halvornId, clientId, appType, instanceId);
        return nullptr;
    }
    auto identity = std::make_unique<ApplicationId>(halvornId, static_cast<unsigned long>(subclientId));
    if (subclientId != 0 && identity->getApplicationId() == 0 && identity->getSubclient()) return identity;
    EvDebug::Error(tag,
                   "Unable to get isFailOverToSPdataPaths as default subclient is NULL for client %lu, apptype %lu, "
                   "instance %lu",
                   clientId, appType, instanceId);
    return nullptr;
}
