// The Documentum instance page: the repository and its database described
// as one XML message, then the legacy items of the repository's database,
// those of the Oracle page or of the Db2 page by the database type.

#include "catalogue/items/ClientPurposeLists.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/browse/InstancePage.h"
#include "entity/browse/OracleInstanceItems.h"
#include "entity/browse/PageReads.h"
#include "framework/LegacyFrame.h"
#include "framework/StringParser.h"
#include "framework/utilities.h"
#include "msg/Common.h"
#include "msg/Jov.h"
#include "platform/base/FXString.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"

#include <vector>

namespace {

constexpr const char* kTag = "lookupDocumentumInstanceProperties";
// The repository's database types.
constexpr int kOracleDatabase = 0, kDb2Database = 1, kDb2OtherDatabase = 2;

using D = DocumentumInstance;

// The getter's text, its failure logged; the field is set either way.
std::string textOf(D& instance, int (D::*getter)(std::string&, void*), const char* name) {
    std::string text;
    pageRead((instance.*getter)(text, nullptr), kTag, ReadFailure::Error, name);
    return text;
}

// "domain/user", or the user alone, within the account limit.
std::string account(const std::string& domain, const std::string& user) {
    return accountText(domain.empty() ? user : domain + "/" + user, kTag);
}

Jov::IdName clientOf(unsigned long clientId) {
    Jov::IdName client;
    std::string name;
    KZClient(clientId).getName(name);
    client.setint64(Jov::IdNameFields::id, static_cast<int64_t>(clientId));
    client.setstring(Jov::IdNameFields::name, FXString::ToString(name));
    return client;
}

void repository(Jov::DocumentumInstanceProperties& root, D& instance) {
    namespace R = Jov::DocumentumRepositoryFields;
    auto* record = root.getObjectAccessor<Jov::DocumentumRepository>(
        true, Jov::DocumentumInstancePropertiesFields::documentumRepository);
    record->setstring(R::docBaseName, textOf(instance, &D::getName, "getName"));
    auto* user = record->getObjectAccessor<Common::UserPassword>(true, R::userAccount);
    user->setstring(Common::UserPasswordFields::userName, textOf(instance, &D::getUserName, "getUserName"));
    // The password as the entity store keeps it, in the protected field.
    FkProtectedText password;
    password.value = textOf(instance, &D::getUserPassword, "getUserPassword");
    password.encryptionType = 1;
    user->setpstringobject(Common::UserPasswordFields::password, password);
    user->setstring(Common::UserPasswordFields::domainName, textOf(instance, &D::getDomain, "getDomain"));
    record->setstring(R::documentumHomePath, textOf(instance, &D::getDocumentumHome, "getDocumentumHome"));
    record->setstring(R::documentumSharedPath, textOf(instance, &D::getDocumentumShared, "getDocumentumShared"));
    record->setstring(R::dmHome, textOf(instance, &D::getDMHome, "getDMHome"));
    record->setstring(R::docbaseVersion, textOf(instance, &D::getVersion, "getVersion"));
    record->setstring(R::docbaseId, textOf(instance, &D::getDbId, "getDbId"));
}

void database(Jov::DocumentumInstanceProperties& root, D& instance, LegacyItems& items) {
    namespace B = Jov::DocbasePropertiesFields;
    auto* record = root.getObjectAccessor<Jov::DocbaseProperties>(
        true, Jov::DocumentumInstancePropertiesFields::docbaseProperties);
    int type = 0;
    pageRead(instance.getDbType(type), kTag, ReadFailure::Error, "getDbType");
    record->setint64(B::databaseType, type);
    unsigned long clientId = 0;
    pageRead(instance.getDbClientId(clientId), kTag, ReadFailure::Error, "getDbClientId");
    record->setint64(B::dbClientId, static_cast<int64_t>(clientId));
    items.addInt(Item::SourceClient, static_cast<uint32_t>(clientId));
    bool flag = false;
    pageRead(instance.isFTIEnabled(flag), kTag, ReadFailure::Error, "isFTIEnabled");
    record->setint64(B::ftiEnabled, flag ? 1 : 0);
    flag = false;
    pageRead(instance.isDistributed(flag), kTag, ReadFailure::Error, "isDistributed");
    record->setint64(B::distributed, flag ? 1 : 0);

    std::list<unsigned long> clients;
    std::list<std::string> firsts, seconds;
    pageRead(instance.getFTIList(clients, firsts, seconds), kTag, ReadFailure::Error, "getFTIList");
    std::vector<Jov::DocumentumFTI> ftis;
    auto first = firsts.begin();
    auto second = seconds.begin();
    for (auto client = clients.begin(); client != clients.end() && first != firsts.end() && second != seconds.end();
         ++client, ++first, ++second) {
        Jov::DocumentumFTI entry;
        entry.setObjectAccessor(Jov::DocumentumFTIFields::client, clientOf(*client));
        entry.setstring(Jov::DocumentumFTIFields::ftiName, *first);
        StringParser parser(*second, ';');
        std::vector<std::string> paths = parser.getComponents(0);
        for (std::string& path : paths) transform_string_decode(path, ' ', '+');
        entry.setliststring(Jov::DocumentumFTIFields::ftiPath, paths);
        ftis.push_back(entry);
    }
    record->setlistobject(B::ftiList, ftis);

    clients.clear();
    pageRead(instance.getSAList(clients, firsts, seconds), kTag, ReadFailure::Error, "getSAList");
    std::vector<Jov::DocumentumSA> agents;
    first = firsts.begin();
    second = seconds.begin();
    for (auto client = clients.begin(); client != clients.end() && first != firsts.end() && second != seconds.end();
         ++client, ++first, ++second) {
        Jov::DocumentumSA entry;
        entry.setObjectAccessor(Jov::DocumentumSAFields::client, clientOf(*client));
        entry.setstring(Jov::DocumentumSAFields::saName, *first);
        entry.setstring(Jov::DocumentumSAFields::saPath, *second);
        agents.push_back(entry);
    }
    record->setlistobject(B::saList, agents);
}

// A sealed account after the block's one session check.
void sealedAccount(InstancePage& page, ItemId id, const std::string& text) {
    if (!page.items.addSealed(id, page.request, text, LegacyItems::kScratchSize))
        EvDebug::Error(kTag, "%s", "Failed to EncryptData for username");
}

bool oracleItems(InstancePage& page, OracleInstance& instance) {
    std::string text;
    page.text(Item::SbtLibraryName, instance.getOmbrelSbtLibName(text), "getOmbrelSbtLibName", text);
    text.clear();
    page.text(Item::OracleHome, instance.getOracleHome(text), "getOracleHome", text);
    if (!browserSessionOpen(page.request, kTag)) return false;
    std::string domain, user;
    pageRead(instance.getDomainName(domain), kTag, ReadFailure::Error, "getDomainName");
    pageRead(instance.getOracleUser(user), kTag, ReadFailure::Error, "getOracleUser");
    sealedAccount(page, Item::OracleUserCredential, account(domain, user));
    text.clear();
    pageRead(instance.getSqlConnect(text), kTag, ReadFailure::Error, "getSqlConnect");
    sealedAccount(page, Item::SqlConnectCredential, accountText(text, kTag));
    text.clear();
    page.text(Item::SqlConnectMachine, instance.getSqlConnectMachine(text), "getSqlConnectMachine", text);
    bool flag = false;
    page.flag(Item::OnDemandInstance, instance.isOnDemand(flag), "isOnDemand", flag);
    text.clear();
    page.text(Item::OracleVersion, instance.getOracleVersion(text), "getOracleVersion", text);
    bool cdb = KZ_DEFAULT_BOOL_PROP_VALUE;
    page.flag(Item::OracleCdbInstance, instance.getCDBInstance(cdb), "getCDBInstance", cdb);
    text.clear();
    pageRead(instance.getCatalogConnect(text), kTag, ReadFailure::Error, "getCatalogConnect");
    sealedAccount(page, Item::CatalogConnectCredential, accountText(text, kTag));
    oracleArchiveItems(page, instance);
    uint32_t options = 0;
    flag = false;
    if (instance.isUseCatalogConnect(flag) == 0 && flag) options |= kUseCatalogConnect;
    flag = false;
    if (instance.getDisableRMANCrossCheck(flag) == 0 && flag) options |= kDisableRmanCrossCheck;
    flag = false;
    if (instance.isUseMultipleStreamsWithinDriveForSnapBkup(flag) == 0 && flag) options |= kMultipleSnapStreams;
    page.items.addInt(Item::OracleOptionFlags, options);
    return true;
}

bool db2Items(InstancePage& page, D& instance, int type) {
    std::string text;
    page.text(Item::DocumentumDb2DatabaseName, instance.getDb2DatabaseName(text), "getDb2DatabaseName", text);
    if (!browserSessionOpen(page.request, kTag)) return false;
    DB2Instance& db2 = instance;
    std::string domain, user;
    pageRead(db2.getDomainName(domain), kTag, ReadFailure::Error, "getDomainName");
    pageRead(db2.getUserId(user), kTag, ReadFailure::Error, "getUserId");
    sealedAccount(page, Item::Db2UserCredential, account(domain, user));
    if (type != kDb2Database) return true;
    text.clear();
    page.text(Item::Db2Version, db2.getDB2Version(text), "getDB2Version", text);
    int width = 0;
    page.number(Item::Db2WordWidth, db2.getDB2Wordwidth(width), "getDB2Wordwidth", width);
    text.clear();
    page.text(Item::Db2Home, db2.getDB2Home(text), "getDB2Home", text);
    return true;
}

}  // namespace

bool EntityBrowseHandlers::lookupDocumentumInstanceProperties(MessageInfo* info, unsigned long halvorn,
                                                              unsigned long client, unsigned long type,
                                                              unsigned long instanceId) {
    InstancePage page(*this, info, halvorn, client, type, instanceId, kTag);
    Jov::DocumentumInstanceProperties root;
    D instance(instanceId);
    Jov::RegisterSubsystem();
    Common::RegisterSubsystem();
    repository(root, instance);
    database(root, instance, page.items);
    std::string xml;
    if (int rc = root.serialize(xml, false)) EvDebug::Error(kTag, "Error [%d] returned from serialize.", rc);
    EvDebug::DebugLvl(kTag, 7, "Documentum instance properties [%s]", root.logXML().c_str());
    page.items.addText(Item::XmlText, xml);

    int databaseType = 0;
    pageRead(instance.getDbType(databaseType), kTag, ReadFailure::Error, "getDbType");
    std::string sid;
    page.text(Item::DocumentumOracleSid, instance.getOracleSid(sid), "getOracleSid", sid);
    int encryption = 0;
    page.number(Item::SubclientEncryption, instance.getDefaultCommandLineSCEncryptionFlag(encryption),
                "getDefaultCommandLineSCEncryptionFlag", encryption);
    if (databaseType == kOracleDatabase) return oracleItems(page, instance);
    if (databaseType == kDb2Database || databaseType == kDb2OtherDatabase)
        return db2Items(page, instance, databaseType);
    return true;
}
