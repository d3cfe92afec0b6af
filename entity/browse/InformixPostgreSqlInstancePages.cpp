// The Informix and PostgreSQL instance pages: the server's settings and
// sealed accounts as tables of getter items; Informix adds the policies,
// encryption and archive configuration of its command-line subclient,
// PostgreSQL its standby options as XML and the log policy and streams of
// the default subclient of its file-system backup set.

#include "catalogue/items/AgentPages.h"
#include "catalogue/items/DatabaseLookups.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/browse/AgentPage.h"
#include "entity/browse/BrowseList.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/browse/InstancePage.h"
#include "entity/browse/PageReads.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"

#include <algorithm>
#include <vector>

namespace {

// Bit of the Informix option word 12106.
constexpr uint64_t kCommandLineFailOver = 2;

// The pieces of a long text item.
constexpr size_t kTextPiece = 8208;
constexpr size_t kPieceBuffer = 63536;

// The Informix account: "domain/user", or the user alone.
std::string informixAccount(InstancePage& page, InformixInstance& instance) {
    std::string domain, user;
    if (int rc = browse::storedOrDefault(instance.getDomainName(domain)))
        EvDebug::Error(page.tag, "Error [%d] returned from getDomainName.", rc);
    pageRead(instance.getInformixUserId(user), page.tag, ReadFailure::Error, "getInformixUserId");
    return accountText(domain.empty() ? user : domain + "/" + user, page.tag);
}

// The standby options of a PostgreSQL instance as XML; what the serializer
// left when it fails.
std::string standbyOptions(InstancePage& page, PostgreSQLInstance& instance) {
    App::DBStandbyOptions options;
    namespace Fields = App::DBStandbyOptionsFields;
    bool flag = false;
    pageRead(instance.isStandbyBackupEnabled(flag), page.tag, ReadFailure::Error, "isStandbyBackupEnabled");
    options.setint64(Fields::isStandbyBackupEnabled, flag ? 1 : 0);
    unsigned long standby = 0;
    pageRead(instance.getStandbyInstance(standby), page.tag, ReadFailure::Error, "getStandbyInstance");
    options.getObjectAccessor<KzEntities::InstanceEntity>(true, Fields::standbyInstance)
        ->setint64(KzEntities::InstanceEntityFields::instanceId, static_cast<int64_t>(standby));
    flag = false;
    pageRead(instance.isUseMasterForDataBackup(flag), page.tag, ReadFailure::Error, "isUseMasterForDataBackup");
    options.setint64(Fields::useMasterForDataBackup, flag ? 1 : 0);
    flag = false;
    pageRead(instance.isUseMasterForLogBackup(flag), page.tag, ReadFailure::Error, "isUseMasterForLogBackup");
    options.setint64(Fields::useMasterForLogBackup, flag ? 1 : 0);
    std::string text;
    if (int rc = options.serialize(text, false))
        EvDebug::Error(page.tag, "Failed to serialize DBStandbyOptions Error [%d]", rc);
    return text;
}

}  // namespace

void EntityBrowseHandlers::addXMLStringAsNameItem(unsigned long itemId, std::string text) {
    if (text.empty()) return;
    LegacyItems items(*this);
    std::vector<char> piece(kPieceBuffer);
    for (size_t offset = 0; offset < text.size(); offset += kTextPiece) {
        const size_t length = std::min(kTextPiece, text.size() - offset);
        // A NUL inside the piece ends what is copied; the rest goes out as zeros.
        std::fill(piece.begin(), piece.begin() + static_cast<long>(length), '\0');
        const auto begin = text.begin() + static_cast<long>(offset);
        std::copy(begin, std::find(begin, begin + static_cast<long>(length), '\0'), piece.begin());
        items.addBytes(static_cast<ItemId>(itemId), piece.data(), length);
    }
}

bool EntityBrowseHandlers::lookupInformixInstanceProperties(MessageInfo* info, unsigned long halvorn,
                                                            unsigned long client, unsigned long type,
                                                            unsigned long instanceId) {
    using I = InformixInstance;
    using Row = InstancePage::GetterItem<I>;
    InstancePage page(*this, info, halvorn, client, type, instanceId, "lookupInformixInstanceProperties");
    I instance(instanceId);
    if (!page.load(instance)) return false;
    page.getterItems<I>(
        instance, {
                      {Row::Text, Item::InformixVersion, "getInformixVersion", &I::getInformixVersion, nullptr, 0},
                      {Row::Text, Item::InformixDir, "getInformixDir", &I::getInformixDir, nullptr, 0},
                      {Row::Text, Item::InformixSqlHostFile, "getSqlHostFile", &I::getSqlHostFile, nullptr, 0},
                  });
    if (!page.sealed(Item::InformixUserCredential, informixAccount(page, instance))) return false;
    page.getterItems<I>(
        instance, {
                      {Row::Number, Item::InformixCommandLinePolicy, "getCmdPolicy", nullptr, &I::getCmdPolicy, 0},
                      {Row::Number, Item::InformixLogPolicy, "getLogPolicy", nullptr, &I::getLogPolicy, 0},
                      {Row::Text, Item::InformixOnConfig, "getInformixOnConfig", &I::getInformixOnConfig, nullptr, 0},
                      {Row::Number, Item::InformixMaxBarStreams, "getMaxBarStreams", nullptr, &I::getMaxBarStreams, 0},
                  });

    auto commandLine = page.commandLineSubclient();
    if (!commandLine) return false;
    page.dataPolicy(*commandLine, Item::StoragePolicy);
    bool failsOver = false;
    int encryption = 0, singleInstancing = 0;
    if (Subclient* subclient = commandLine->getSubclient()) {
        if (browse::storedOrDefault(subclient->isFailOverToSPdataPaths(1, failsOver)))
            EvDebug::Error(page.tag,
                           "Unable to get isFailOverToSPdataPaths for cmdline subclient of client %lu, apptype %lu, "
                           "instance %lu",
                           client, type, instanceId);
        page.number(Item::SubclientEncryption, subclient->getEncryptionFlag(encryption), "getEncryptionFlag",
                    encryption);
        page.number(Item::SingleInstancing, subclient->getSingleInstancingOption(singleInstancing),
                    "getSingleInstancingOption", singleInstancing);
    } else {
        page.items.addInt(Item::SubclientEncryption, 0);
        page.items.addInt(Item::SingleInstancing, 0);
    }
    page.archiveConfiguration(*commandLine, {Item::CompressionLocation, Item::ArchConfigValue, Item::NetworkThrottle});
    page.indexPolicy(*commandLine, Item::IndexStoragePolicy);
    const uint64_t options = failsOver ? kCommandLineFailOver : 0;
    page.items.addBytes(Item::InformixOptionFlags, &options, sizeof options);
    return true;
}

bool EntityBrowseHandlers::lookupPostgreSQLInstanceProperties(MessageInfo* info, unsigned long halvorn,
                                                              unsigned long client, unsigned long type,
                                                              unsigned long instanceId) {
    using I = PostgreSQLInstance;
    using Row = InstancePage::GetterItem<I>;
    InstancePage page(*this, info, halvorn, client, type, instanceId, "lookupPostgreSQLInstanceProperties");
    I instance(instanceId);
    if (!page.load(instance)) return false;
    const bool sent = page.getterItems<I>(
        instance,
        {
            {Row::Sealed, Item::SybaseIqSaUserCredential, "getSaUser", &I::getSaUser, nullptr, 0},
            {Row::Sealed, Item::SybaseIqUnixUserCredential, "getUnixUser", &I::getUnixUser, nullptr, 0},
            {Row::Sealed, Item::SqlWindowsAccountCredential, "getNTUser", &I::getNTUser, nullptr, 0},
            {Row::Text, Item::PostgreSqlPort, "getPort", &I::getPort, nullptr, 0},
            {Row::Text, Item::PostgreSqlBinaryDirectory, "getBinaryDirectory", &I::getBinaryDirectory, nullptr, 0},
            {Row::Text, Item::PostgreSqlDataDirectory, "getDataDirectoryPath", &I::getDataDirectoryPath, nullptr, 0},
            {Row::Text, Item::PostgreSqlWalArchiveDirectory, "getWriteAheadArchiveLogDir",
             &I::getWriteAheadArchiveLogDir, nullptr, 0},
            {Row::Text, Item::PostgreSqlConfigFile, "getConfigFile", &I::getConfigFile, nullptr, 0},
            {Row::Text, Item::PostgreSqlSocketFile, "getSocketFile", &I::getSocketFile, nullptr, 0},
            {Row::Text, Item::SybaseVersion, "getPostgreSQLVersion", &I::getPostgreSQLVersion, nullptr, 0},
        });
    if (!sent) return false;
    bool flag = false;
    page.flag(Item::PostgreSqlArchiveDelete, instance.isArchiveDeleteSet(flag), "isArchiveDeleteSet", flag);
    // An account that is not stored or cannot be read has no item and no session check.
    std::string unc;
    if (int rc = instance.getUNCUser(unc))
        EvDebug::Error(page.tag, "Error [%d] returned from getUNCUser.", rc);
    else if (!page.sealed(Item::PostgreSqlUncUserCredential, accountText(unc, page.tag)))
        return false;
    flag = false;
    page.flag(Item::PostgreSqlStandbyInstance, instance.isStandbyInstance(flag), "isStandbyInstance", flag);
    addXMLStringAsNameItem(itemId(Item::PostgreSqlStandbyOptions), standbyOptions(page, instance));
    std::string logNumber;
    page.text(Item::PostgreSqlLastBackupLogNumber, instance.getLastBackupLogNumber(logNumber), "getLastBackupLogNumber",
              logNumber);

    unsigned long backupSetId = 0;
    if (ClientApplicationList::getPostgresFSBackupsetId(client, type, instanceId, &backupSetId, nullptr) != 0) {
        EvDebug::Error(page.tag, "No default FS Backup set present for this client: %lu", client);
        backupSetId = 0;
    }
    int subclientId = 0;
    if (!returnDefaultSubclient(static_cast<int>(halvorn), static_cast<int>(client), static_cast<int>(type),
                                static_cast<int>(instanceId), static_cast<int>(backupSetId), &subclientId)) {
        EvDebug::Error(page.tag,
                       "failed to get default subclient for halvorn[%lu] client[%lu] apptype[%lu] instance[%lu] "
                       "backupset[%lu]",
                       halvorn, client, type, instanceId, backupSetId);
        return true;
    }
    ApplicationId subclient(halvorn, static_cast<unsigned long>(subclientId));
    page.indexPolicy(subclient, Item::Db2ArchiveGroup);
    if (subclient.getApplicationId() == 0 && subclient.getSubclient()) {
        int streams = 0;
        page.number(Item::DatabaseLogStreams,
                    PostgreSQLSubclient(static_cast<unsigned long>(subclientId)).getLogBackupStreams(streams),
                    "getLogBackupStreams", streams);
    }
    return true;
}
