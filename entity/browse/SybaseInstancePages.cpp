// The Sybase and Sybase IQ instance pages: the server's identity, paths and
// sealed accounts as tables of getter items; Sybase adds its backup server
// rows, Sybase IQ the log policy and streams of its default subclient.

#include "catalogue/items/AgentPages.h"
#include "catalogue/items/DatabaseLookups.h"
#include "catalogue/items/InstancePages.h"
#include "entity/browse/AgentPage.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/browse/InstancePage.h"
#include "entity/browse/PageReads.h"
#include "platform/base/Utf8Cut.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The backup server row of item 14017.
struct BackupServerRow {
    uint64_t id, second;
    char third[64];
    uint64_t fourth;
    char name[64];
    char sixth[64];
};
static_assert(sizeof(BackupServerRow) == 216, "the backup server row is 216 bytes");

void backupServerRows(InstancePage& page, SybaseInstance& instance) {
    std::list<unsigned long long> ids, seconds, fourths;
    std::list<std::string> thirds, names, sixths;
    page.logFailure(instance.getBackupServerList(ids, seconds, thirds, fourths, names, sixths), "getBackupServerList");
    const size_t rows =
        std::min({ids.size(), seconds.size(), thirds.size(), fourths.size(), names.size(), sixths.size()});
    if (rows != ids.size()) EvDebug::Error(page.tag, "The backup server lists differ in length; %zu rows sent", rows);
    auto id = ids.begin();
    auto second = seconds.begin();
    auto third = thirds.begin();
    auto fourth = fourths.begin();
    auto name = names.begin();
    auto sixth = sixths.begin();
    for (size_t i = 0; i < rows; ++i) {
        BackupServerRow row;
        std::memset(&row, 0, sizeof row);
        row.id = *id++;
        row.second = *second++;
        utf8CopyWithin(row.third, sizeof row.third, *third++);
        row.fourth = *fourth++;
        utf8CopyWithin(row.name, sizeof row.name, *name++);
        utf8CopyWithin(row.sixth, sizeof row.sixth, *sixth++);
        page.items.addBytes(Item::SybaseBackupServer, &row, sizeof row);
    }
}

}  // namespace

bool EntityBrowseHandlers::lookupSybaseInstanceProperties(MessageInfo* info, unsigned long halvorn,
                                                          unsigned long client, unsigned long type,
                                                          unsigned long instanceId) {
    using I = SybaseInstance;
    using Row = InstancePage::GetterItem<I>;
    InstancePage page(*this, info, halvorn, client, type, instanceId, "lookupSybaseInstanceProperties");
    I instance(instanceId);
    if (!page.load(instance)) return false;
    const bool sent = page.getterItems<I>(
        instance,
        {
            {Row::Text, Item::SybaseServerName, "getServerName", &I::getServerName, nullptr, 0},
            {Row::Text, Item::SybaseHome, "getSybaseHome", &I::getSybaseHome, nullptr, 0},
            {Row::Text, Item::SybaseConfigFilePath, "getSybaseConfigFilePath", &I::getSybaseConfigFilePath, nullptr, 0},
            {Row::Text, Item::SybaseSharedMemoryDir, "getSharedMemoryDir", &I::getSharedMemoryDir, nullptr, 0},
            {Row::Sealed, Item::SybaseSaUserCredential, "getSaUser", &I::getSaUser, nullptr, 0},
            {Row::Sealed, Item::SybaseUnixUserCredential, "getSybaseUnixUser", &I::getSybaseUnixUser, nullptr, 0},
            {Row::Sealed, Item::SybaseNtUserCredential, "getSybaseNTUser", &I::getSybaseNTUser, nullptr, 0},
            {Row::Text, Item::SybaseVersion, "getSybaseVersion", &I::getSybaseVersion, nullptr, 0},
            {Row::Number, Item::SybasePageSize, "getSybasePageSize", nullptr, &I::getSybasePageSize, 0},
            {Row::Text, Item::SybaseOcs, "getSybaseOCS", &I::getSybaseOCS, nullptr, 0},
            {Row::Text, Item::SybaseAse, "getSybaseASE", &I::getSybaseASE, nullptr, 0},
            {Row::Number, Item::SybaseServerId, "getSybaseServerId", nullptr, &I::getSybaseServerId, 0},
            {Row::Number, Item::SybaseServerStatus, "getSybaseServerStatus", nullptr, &I::getSybaseServerStatus, 0},
            {Row::Text, Item::SybaseServerNetName, "getSybaseServerNetName", &I::getSybaseServerNetName, nullptr, 0},
            {Row::Number, Item::SybaseServerClass, "getSybaseServerClass", nullptr, &I::getSybaseServerClass, 0},
            {Row::Flag, Item::SybaseDiscoveryFlags, "getDbAutoDiscovery", nullptr, &I::getDbAutoDiscovery, 0},
        });
    if (!sent) return false;
    unsigned long blockSize = 0;
    page.number(Item::SybaseBlockSize, instance.getSybaseBlockSize(blockSize), "getSybaseBlockSize", blockSize);
    backupServerRows(page, instance);
    int backupServer = 0;
    page.number(Item::SybaseBackupServerId, instance.getBackupServerId(backupServer), "getBackupServerId",
                backupServer);
    return true;
}

bool EntityBrowseHandlers::lookupSybaseIQInstanceProperties(MessageInfo* info, unsigned long halvorn,
                                                            unsigned long client, unsigned long type,
                                                            unsigned long instanceId) {
    using I = SybaseIQInstance;
    using Row = InstancePage::GetterItem<I>;
    InstancePage page(*this, info, halvorn, client, type, instanceId, "lookupSybaseIQInstanceProperties");
    I instance(instanceId);
    if (!page.load(instance)) return false;
    const bool sent = page.getterItems<I>(
        instance,
        {
            {Row::Text, Item::SybaseIqServerName, "getServerName", &I::getServerName, nullptr, 0},
            {Row::Text, Item::SybaseIqHome, "getSybaseIQHome", &I::getSybaseIQHome, nullptr, 0},
            {Row::Text, Item::SybaseIqOcs, "getSybaseIQOCS", &I::getSybaseIQOCS, nullptr, 0},
            {Row::Text, Item::SybaseIqAse, "getSybaseIQASE", &I::getSybaseIQASE, nullptr, 0},
            {Row::Sealed, Item::SybaseIqSaUserCredential, "getSaUser", &I::getSaUser, nullptr, 0},
            {Row::Sealed, Item::SybaseIqUnixUserCredential, "getSybaseIQUnixUser", &I::getSybaseIQUnixUser, nullptr, 0},
            {Row::Sealed, Item::SqlWindowsAccountCredential, "getSybaseIQNTUser", &I::getSybaseIQNTUser, nullptr, 0},
            {Row::Text, Item::SybaseIqVersion, "getSybaseIQVersion", &I::getSybaseIQVersion, nullptr, 0},
            {Row::Text, Item::SybaseIqCatalogDbspacePath, "getSybaseIQCatalogDbspcPath",
             &I::getSybaseIQCatalogDbspcPath, nullptr, 0},
            {Row::Text, Item::SybaseServerStatus, "getSybaseIQMainStorePath", &I::getSybaseIQMainStorePath, nullptr, 0},
            {Row::Text, Item::SybaseIqMainStorePath, "getSybaseIQMainStorePath", &I::getSybaseIQMainStorePath, nullptr,
             0},
            {Row::Flag, Item::SybaseIqDiscoveryFlags, "getDbAutoDiscovery", nullptr, &I::getDbAutoDiscovery, 0},
        });
    if (!sent) return false;
    int backupSetId = 0, subclientId = 0;
    if (!returnDefaults(static_cast<int>(halvorn), static_cast<int>(client), static_cast<int>(type),
                        static_cast<int>(instanceId), &backupSetId, &subclientId)) {
        EvDebug::Error(page.tag,
                       "failed to get default backupset and subclient for halvorn[%lu] client[%lu] apptype[%lu] "
                       "instance[%lu]",
                       halvorn, client, type, instanceId);
        return true;
    }
    ApplicationId subclient(halvorn, static_cast<unsigned long>(subclientId));
    if (subclientId == 0 || subclient.getApplicationId() != 0 || !subclient.getSubclient()) return true;
    page.indexPolicy(subclient, Item::Db2ArchiveGroup);
    int streams = 0;
    page.number(Item::DatabaseLogStreams,
                SybaseIQBackpack(static_cast<unsigned long>(subclientId)).getLogBkpStream(streams),
                "getLogBackupStreams", streams);
    return true;
}
