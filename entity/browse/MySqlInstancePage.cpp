// The MySQL instance page: the sealed accounts, the server's files, log,
// discovery, proxy and hot-backup settings as one table of getter items,
// then the proxy server by name and, from the default backup set and
// subclient, the storage policies and the log backup streams.

#include "catalogue/items/AgentPages.h"
#include "catalogue/items/InstancePages.h"
#include "entity/browse/AgentPage.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/browse/InstancePage.h"
#include "entity/browse/PageReads.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/CommandLineSubclient.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"

namespace {

using Row = InstancePage::GetterItem<MySqlInstance>;
using I = MySqlInstance;

constexpr const char* kTag = "lookupMySqlInstanceProperties";

// "client/instance" of the proxy server, its stored name when the instance
// name cannot be read, or empty.
void proxyServer(InstancePage& page, MySqlInstance& instance) {
    unsigned long proxyInstance = 0;
    std::string text;
    const bool read = pageRead(instance.getMysqlProxyServerInstance(proxyInstance), page.tag, ReadFailure::Error,
                               "getMysqlProxyServerInstance");
    if (read && proxyInstance != 0) {
        unsigned long proxyClient = 0;
        std::string clientName, instanceName;
        MySqlInstance proxy(proxyInstance);
        if (ClientFromInstanceId().getClientId(proxyInstance, proxyClient) != 0) {
            EvDebug::Debug(kTag, "%s", "ClientFromInstanceId::getClientId() returned failure.");
        } else if (KZClient(proxyClient).getName(clientName) != 0) {
            EvDebug::Debug(kTag, "KZClient::getName() returned failure for clientId=[%lu]", proxyClient);
        } else if (proxy.lookup() != 0 || proxy.getInstanceName(instanceName) != 0) {
            EvDebug::Debug(kTag, "MySqlInstance::getInstanceName() returned failure for instanceId=[%lu]",
                           proxyInstance);
            pageRead(instance.getMySqlProxyServerName(text), page.tag, ReadFailure::Error, "getMySqlProxyServerName");
        } else {
            text = clientName + "/" + instanceName;
        }
    }
    page.items.addRecord(Item::MySqlProxyServer, static_cast<uint32_t>(proxyInstance), text);
}

}  // namespace

bool EntityBrowseHandlers::lookupMySqlInstanceProperties(MessageInfo* info, unsigned long halvorn, unsigned long client,
                                                         unsigned long type, unsigned long instanceId) {
    InstancePage page(*this, info, halvorn, client, type, instanceId, kTag);
    MySqlInstance instance(instanceId);
    if (!page.load(instance)) return false;
    const bool sent = page.getterItems<I>(
        instance,
        {
            {Row::Sealed, Item::MySqlSaUserCredential, "getSaUser", &I::getSaUser, nullptr, 0},
            {Row::Sealed, Item::MySqlUnixUserCredential, "getMySqlUnixUser", &I::getMySqlUnixUser, nullptr, 0},
            {Row::Sealed, Item::MySqlNtUserCredential, "getMySqlNTUser", &I::getMySqlNTUser, nullptr, 0},
            {Row::Text, Item::MySqlVersion, "getMySqlVersion", &I::getMySqlVersion, nullptr, 0},
            {Row::Text, Item::MySqlBinaryFilePath, "getMySqlBinaryFilePath", &I::getMySqlBinaryFilePath, nullptr, 0},
            {Row::Text, Item::MySqlDataFilePath, "getMySqlDataFilePath", &I::getMySqlDataFilePath, nullptr, 0},
            {Row::Text, Item::MySqlArchiveLogIndexFile, "getMySqlArchiveLogIndexFile", &I::getMySqlArchiveLogIndexFile,
             nullptr, 0},
            {Row::Text, Item::MySqlConfigFile, "getMySqlConfigFile", &I::getMySqlConfigFile, nullptr, 0},
            {Row::Text, Item::MySqlSocketFile, "getMySqlSocketFile", &I::getMySqlSocketFile, nullptr, 0},
            {Row::Number, Item::MySqlLastBackupLogNumber, "getLastBackupLogNumber", nullptr, &I::getLastBackupLogNumber,
             0},
            {Row::Flag, Item::MySqlDiscoveryFlags, "getDbAutoDiscovery", nullptr, &I::getDbAutoDiscovery, 0},
            {Row::Number, Item::MySqlProxyBackup, "getEnableProxyBackup", nullptr, &I::getEnableProxyBackup, 0},
            {Row::Number, Item::MySqlXtraBackupEnabled, "getMySqlXtraBackupEnabled", nullptr,
             &I::getMySqlXtraBackupEnabled, 0},
            {Row::Text, Item::MySqlXtraBackupBinPath, "getMySqlXtraBackupBinPath", &I::getMySqlXtraBackupBinPath,
             nullptr, 0},
            {Row::Number, Item::MySqlLogBackupOnProxy, "getRunLogBackupOnProxy", nullptr, &I::getRunLogBackupOnProxy,
             0},
            {Row::Number, Item::MySqlSslForProxy, "getUseSSLforProxy", nullptr, &I::getUseSSLforProxy, 0},
        });
    if (!sent) return false;
    proxyServer(page, instance);

    int backupSetId = 0, subclientId = 0;
    if (!returnDefaults(static_cast<int>(halvorn), static_cast<int>(client), static_cast<int>(type),
                        static_cast<int>(instanceId), &backupSetId, &subclientId)) {
        EvDebug::Error(kTag,
                       "failed to get default backupset and subclient for halvorn[%lu] client[%lu] apptype[%lu] "
                       "instance[%lu]",
                       halvorn, client, type, instanceId);
        return true;
    }
    unsigned long policy = 0;
    if (auto commandLine = CommandLineSubclient::getCommandLineAppId(halvorn, client, type, instanceId,
                                                                     static_cast<unsigned long>(backupSetId), nullptr))
        commandLine->getDataArchiveGroup(policy);
    else
        EvDebug::Error(kTag, "%s", "Unable to get appid for MySql command line subclient.");
    page.storagePolicy(Item::MySqlDataPolicy, policy, "IndexArchiveGroup");
    ApplicationId subclient(halvorn, static_cast<unsigned long>(subclientId));
    page.indexPolicy(subclient, Item::Db2ArchiveGroup);
    if (subclientId != 0 && subclient.getApplicationId() == 0 && subclient.getSubclient()) {
        int streams = 0;
        page.number(Item::LogBackupStreams,
                    OracleBackpack(static_cast<unsigned long>(subclientId)).getLogBackupStreams(streams),
                    "getLogBackupStreams", streams);
    }
    return true;
}
