// The Documentum instance setter: the instance's properties come as one XML
// document in text items, the settings of the docbase's database as tagged
// items. A create makes the instance with its default, command-line and
// indexing subclients, then calls the setter again, which finds the new
// instance by the header's id and runs the modify step; all of it in one
// transaction, so a create that fails half way leaves nothing.

#include "agents/AgentsHandlers.h"
#include "agents/InstanceSetterFrame.h"
#include "agents/OracleInstanceItems.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/ClientPurposeLists.h"
#include "catalogue/items/CommandLineCredentials.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/DatabaseInstances.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Common.h"
#include "framework/utilities.h"
#include "msg/Common.h"
#include "msg/Jov.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/msg/KzXMLContextInfo.h"
#include "platform/msg/XMLDecoder.h"
#include "platform/password/KZPassword.h"
#include "subclient/EditorItems.h"
#include "subclient/EvSubClient.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using dbinstance::InstanceSetterCall;

constexpr dbinstance::SetterDescriptor kDocumentum{"EvAppMgr::onMsgSetDocumentumInstanceProperties",
                                                   dbinstance::Style::Older, "Documentum", false, false};
constexpr unsigned long kTextChange = 0x530001B9, kPasswordChange = 0x53000202, kDatabaseTextChange = 0x53000215;
constexpr unsigned long kNumberChange = 0x53000221, kDb2HomeChange = 0x5300059B;
constexpr unsigned long kCatalogOn = 0x53000217, kCatalogOff = 0x53000218, kStreamsOn = 0x53000342,
                        kStreamsOff = 0x53000343;
constexpr int kPasswordEncryption = 5;
constexpr uint32_t kUseCatalogBit = 0x1, kStreamsWithinDriveBit = 0x10;

namespace P = Jov::DocumentumInstancePropertiesFields;
namespace S = Jov::DocumentumRepositoryFields;
namespace D = Jov::DocbasePropertiesFields;

// The three lists of the indexes or storage areas as the entity library
// takes them, and the storage areas' streams.
struct ClientLists {
    std::list<unsigned long> clientIds;
    std::list<std::string> names, texts;
    std::list<unsigned long> streamClients;
    std::list<int> streams;
};

unsigned long clientIdOf(const FkMessageBase& idName) {
    return static_cast<unsigned long>(static_cast<uint32_t>(idName.getint64(Jov::IdNameFields::id)));
}

// An index's locations, each escaped for the space, joined with ";".
std::string joinedLocations(FkMessageBase& index) {
    std::string joined;
    const std::vector<std::string>* list = index.getliststring(Jov::DocumentumFTIFields::ftiPath, false);
    const std::vector<std::string> locations = list ? *list : std::vector<std::string>();
    for (size_t i = 0; i < locations.size(); ++i) {
        std::string location = locations[i];
        if (i) joined += ';';
        joined += transform_string_encode(location, ' ', '+');
    }
    return joined;
}

// The index list; `withoutClient` keeps an index whose client names no id
// (its name and locations only), as the create step's list does.
ClientLists indexLists(FkMessageBase& docbase, bool withoutClient) {
    ClientLists lists;
    auto* indexes = docbase.getlistobject<Jov::DocumentumFTI>(D::ftiList, false);
    for (Jov::DocumentumFTI& entry : indexes ? *indexes : std::vector<Jov::DocumentumFTI>()) {
        FkMessageBase* index = &entry;
        FkMessageBase* client = index->getObjectAccessor(false, Jov::DocumentumFTIFields::client);
        if (!client || (!withoutClient && !client->isSet(Jov::IdNameFields::id))) continue;
        if (client->isSet(Jov::IdNameFields::id)) lists.clientIds.push_back(clientIdOf(*client));
        if (withoutClient ? index->isSet(Jov::DocumentumFTIFields::ftiName) : true)
            lists.names.push_back(index->getstring(Jov::DocumentumFTIFields::ftiName));
        lists.texts.push_back(joinedLocations(*index));
    }
    return lists;
}

// The storage-area list and, for a create, the streams: each client once, in
// the order first met, with one stream.
ClientLists storageAreaLists(FkMessageBase& docbase, bool withoutClient) {
    namespace A = Jov::DocumentumSAFields;
    ClientLists lists;
    std::set<unsigned long> withStream;
    auto* areas = docbase.getlistobject<Jov::DocumentumSA>(D::saList, false);
    for (Jov::DocumentumSA& entry : areas ? *areas : std::vector<Jov::DocumentumSA>()) {
        FkMessageBase* area = &entry;
        FkMessageBase* client = area->getObjectAccessor(false, A::client);
        if (!client || (!withoutClient && !client->isSet(Jov::IdNameFields::id))) continue;
        const unsigned long clientId = clientIdOf(*client);
        if (client->isSet(Jov::IdNameFields::id)) lists.clientIds.push_back(clientId);
        if (!withoutClient || area->isSet(A::saName)) lists.names.push_back(area->getstring(A::saName));
        if (!withoutClient || area->isSet(A::saPath)) lists.texts.push_back(area->getstring(A::saPath));
        if (clientId != 0 && withStream.insert(clientId).second) {
            lists.streamClients.push_back(clientId);
            lists.streams.push_back(1);
        }
    }
    return lists;
}

struct FieldRow;

class DocumentumSetter {
public:
    DocumentumSetter(AgentsHandlers& manager, InstanceSetterCall& call) : m_manager(manager), m_call(call) {}

    long run() {
        if (!m_call.start()) return m_call.result();
        if (!decodeDocument()) {
            m_call.event().Error(tag(), "Unserialization of Instance properties failed to DB");
            return m_call.answerMessage(0, Msg::GUIMSG_SC_OPERATIONFAIL);
        }
        const uint32_t operation = m_call.operation();
        if (operation == dbinstance::kDelete) return m_call.deleteInstance();
        if (operation == dbinstance::kCreate && m_call.header().instanceId == 0) return createAndApply();
        return modify();
    }

private:
    const char* tag() const { return m_call.tag(); }

    bool decodeDocument() {
        std::string document;
        unsigned id = 0, length = 0;
        for (char* value = m_call.firstItem(&id, &length); value; value = m_call.nextItem(&id, &length)) {
            if (id == itemId(Item::XmlText))
                document.append(value, strnlen(value, length));
            else if (id != itemId(Item::End))
                m_call.event().DebugLvl(tag(), 3, "Has received an unprocessed element type [%d-%s]",
                                        static_cast<int>(id), getMessageName(static_cast<int>(id)));
        }
        KzXMLContextInfo context;
        context.addParam("MessageInfo", m_call.info());
        context.setPasswordEncType(kPasswordEncryption);
        Jov::RegisterSubsystem();
        Common::RegisterSubsystem();
        if (XMLDecoder().unSerialize(m_properties, document, &context) != 0) {
            m_call.event().DebugLvl(tag(), 3, "XML Received:[%zu bytes]", document.size());
            return false;
        }
        m_call.event().DebugLvl(tag(), 3, "Instance Properties Req from GUI :[%s]", m_properties.logXML().c_str());
        return true;
    }

    // The create and its nested modify in one transaction: kept only when
    // the nested call stored the properties.
    long createAndApply() {
        if (!m_call.beginSegment()) return 0;
        const long result = create();
        if (m_nestedAnswered)
            m_call.commitSegment();
        else
            m_call.rollbackSegment();
        return result;
    }

    long create() {
        ApplicationId app;
        if (m_call.createEntity(dbinstance::defaultBackupsetName, "default", app) != 0) return 0;
        defaultSubclient(app);
        auto* instance = dynamic_cast<DocumentumInstance*>(app.getInstance());
        if (!instance) {
            m_call.event().Error(tag(), "Dynamic cast for documentum instance failed.Should crash!!");
            m_call.setPending(Msg::InstanceNotCreated);
            return 0;
        }
        unsigned long instanceId = 0;
        instance->getInstanceId(instanceId);
        instance->setInstanceName(m_call.instanceName());
        if (instanceId == 0) {
            m_call.event().Error(tag(), "Something wrong. CreateInstance Succeeded, but instanceId == 0");
            return m_call.answerMessage(0, Msg::GUIMSG_SC_OPERATIONFAIL);
        }
        m_call.header().instanceId = static_cast<uint32_t>(instanceId);
        if (!m_call.createCommandLineSubclient(app, dbinstance::commandLineSubclient)) return 0;
        if (!indexingSubclient()) {
            m_call.setPending(Msg::EntryNotReadOrCreated);
            return 0;
        }
        const long result =
            m_manager.onMsgSetDocumentumInstanceProperties(m_call.info(), &m_call.header(), m_call.instanceName());
        m_nestedAnswered = result == dbinstance::kAnswered;
        return m_nestedAnswered ? m_call.answeredElsewhere() : result;
    }

    // Database backups on, and the index and storage-area lists of the docbase.
    void defaultSubclient(ApplicationId& app) {
        auto* subclient = dynamic_cast<DocumentumSubclient*>(app.getSubclient());
        if (!subclient) return;
        DBtran* tran = m_call.tran();
        subclient->lookup(tran);
        subclient->setDefaultSubclient();
        subclient->setBackupDB(true, tran);
        if (auto* docbase = m_properties.getObjectAccessor(false, P::docbaseProperties)) {
            if (docbase->isSet(D::ftiList) && docbase->isSet(D::ftiEnabled)) {
                subclient->setBackupFTI(true, tran);
                ClientLists lists = indexLists(*docbase, true);
                if (int rc = subclient->setFTIList(lists.clientIds, lists.names, lists.texts, tran))
                    m_call.event().Error(tag(), "Error [%d] returned from setFTIList.", rc);
            }
            if (docbase->isSet(D::saList)) {
                subclient->setBackupSA(true, tran);
                ClientLists lists = storageAreaLists(*docbase, true);
                if (int rc = subclient->setSAList(lists.clientIds, lists.names, lists.texts, tran))
                    m_call.event().Error(tag(), "Errorcode [%d] returned from setSAList.", rc);
                if (int rc = subclient->setStreams(lists.streamClients, lists.streams, tran))
                    m_call.event().Error(tag(), "Errorcode [%d] returned from setStreams.", rc);
            }
        }
        subclient->update(tran);
    }

    bool indexingSubclient() {
        const auto& h = m_call.header();
        m_call.event().Debug(tag(),
                             "Attempting to create indexing subClient for halvorn [%d], client[%d], appType[%d], "
                             "instance[%s], backupset[%s]",
                             static_cast<int>(h.halvornId), static_cast<int>(h.clientId), static_cast<int>(h.appTypeId),
                             m_call.instanceName(), IndexingBackupSetName);
        ApplicationId indexing;
        if (int rc = m_call.createEntity(IndexingBackupSetName, IndexingSubclientName, indexing);
            rc != 0 && rc != ApplicationId::kApplicationExists) {
            if (rc != ApplicationId::kSubclientLimitReached)
                m_call.event().Error(tag(), "Failed to create ApplicationId; error [%d]", rc);
            return false;
        }
        DBtran* tran = m_call.tran();
        if (SubclientConf* subclient = indexing.getSubclient()) {
            subclient->lookup(tran);
            subclient->setEraseBackupSubclient();
            subclient->setDummy();
            subclient->setDefaultSubclient();
            subclient->update(tran);
        }
        if (BackupSet* backupSet = indexing.getBackupSet()) {
            backupSet->setDummy();
            backupSet->update(tran);
        }
        unsigned long appId = 0;
        if (int rc = indexing.getAppId(appId)) {
            m_call.event().Error(tag(), "Failed to getAppId; error [%d]", rc);
            return false;
        }
        SubclientConf content(appId);
        BackupContent files;
        files.addToContent("\\");
        if (content.addToFiles(files, tran, nullptr) != 0) {
            m_call.event().Error(tag(), "Error writing default content for subClient[%lu]", appId);
            return false;
        }
        m_call.event().Debug(tag(),
                             "Succeeded in creating indexing subClient for halvorn [%u], client[%u], appType[%u], "
                             "instance[%s], backupset[%s], subClientId[%lu]",
                             h.halvornId, h.clientId, h.appTypeId, m_call.instanceName(), IndexingBackupSetName, appId);
        return true;
    }

    long modify();
    void applyDocbase(DocumentumInstance& instance, FkMessageBase& docbase);
    void applyServer(DocumentumInstance& instance, FkMessageBase& server);
    void applyItems(DocumentumInstance& instance);
    void applyOwnItem(DocumentumInstance& instance, unsigned id, const char* value, unsigned length);
    void passwordRow(DocumentumInstance& instance, const FkProtectedText& password);
    template <size_t N>
    void applyTexts(DocumentumInstance& instance, FkMessageBase& message, const FieldRow (&rows)[N]);
    void optionBits(DocumentumInstance& instance, uint32_t bits);

    AgentsHandlers& m_manager;
    InstanceSetterCall& m_call;
    Jov::DocumentumInstanceProperties m_properties;
    bool m_nestedAnswered = false;
};

}  // namespace

namespace {

// Rows of the XML document's properties.
using TextGetter = int (DocumentumInstance::*)(std::string&, void*);
using TextSetter = int (DocumentumInstance::*)(const std::string&, void*);
struct TextRow {
    TextGetter get;
    TextSetter set;
    const char* getterFailure;
};

// A text row of the document: its field and its property.
struct FieldRow {
    const FkField* field;
    TextRow row;
};

// A getter's failure; a value not stored yet reads as empty or 0.
bool readFailed(int rc) { return rc != 0 && rc != kEntityNotFound; }

// A text property: set and recorded when it differs from the stored one.
void applyText(InstanceSetterCall& call, DocumentumInstance& instance, const TextRow& row, const std::string& next,
               unsigned long recordId) {
    std::string stored;
    if (int rc = (instance.*row.get)(stored, call.tran()); readFailed(rc))
        call.event().Error(call.tag(), row.getterFailure, rc);
    if (stored == next) return;
    if ((instance.*row.set)(next, call.tran()) == 0) call.record(recordId, {stored, next});
}

template <class Value, class Stored>
void applyValue(InstanceSetterCall& call, DocumentumInstance& instance, int (DocumentumInstance::*get)(Stored&, void*),
                int (DocumentumInstance::*set)(Stored, void*), Value next, const char* getterFailure) {
    Stored stored{};
    if (int rc = (instance.*get)(stored, call.tran()); readFailed(rc))
        call.event().Error(call.tag(), getterFailure, rc);
    if (stored != static_cast<Stored>(next)) (instance.*set)(static_cast<Stored>(next), call.tran());
}

// A password field's clear text: type 1 is plain, any other the stored form;
// false when a stored form does not open. A clear text is shorter than its
// stored form, so the form's length holds any password.
bool clearTextOf(const FkProtectedText& text, std::string& clear) {
    if (text.encryptionType == 1) {
        clear = text.value;
        return true;
    }
    std::vector<char> plain(text.value.size() + 1, '\0');
    unsigned long capacity = plain.size();
    const bool opened = KZPassword().decrypt(text.value.c_str(), plain.data(), &capacity) != 0;
    clear = opened ? plain.data() : "";
    OPENSSL_cleanse(plain.data(), plain.size());
    return opened;
}

// A domain and a user joined by a backslash, else a slash; without either
// the whole text is the user.
std::pair<std::string, std::string> domainAndUser(const std::string& text) {
    size_t at = text.find('\\');
    if (at == std::string::npos) at = text.find('/');
    if (at == std::string::npos) return {std::string(), text};
    return {text.substr(0, at), text.substr(at + 1)};
}

// The Oracle table's items that the Documentum setter applies as the Oracle setter does.
bool oracleTableItem(unsigned id) {
    static const std::set<unsigned> ids = [] {
        std::set<unsigned> set;
        for (ItemId item : {Item::AgentUserPassword,
                            Item::OracleHome,
                            Item::TnsAdmin,
                            Item::StartupPfile,
                            Item::ArchiveDest1,
                            Item::ArchiveDest2,
                            Item::ArchiveDest3,
                            Item::ArchiveDest4,
                            Item::ArchiveDest5,
                            Item::ProxyCopy,
                            Item::SqlConnectCredential,
                            Item::OracleSqlConnectPassword,
                            Item::SqlConnectMachine,
                            Item::DeleteExpired,
                            Item::BlockSize,
                            Item::CatalogConnectCredential,
                            Item::CatalogConnectPassword,
                            Item::CatalogConnectMachine,
                            Item::AutobackupControlFile,
                            Item::SbtLibraryName})
            set.insert(itemId(item));
        return set;
    }();
    return ids.count(id) != 0;
}

long DocumentumSetter::modify() {
    m_call.event().Error(tag(), "lookup existing instance");
    if (!m_call.beginSegment()) return 0;
    DocumentumInstance instance(m_call.header().instanceId);
    if (!m_call.instanceOfHeader()) {
        m_call.rollbackSegment();
        return 0;
    }
    if (instance.lookup(m_call.tran()) != 0) {
        m_call.event().Error(tag(), "Failed lookup; instance=%d", static_cast<int>(m_call.header().instanceId));
        m_call.rollbackSegment();
        return 0;
    }
    if (auto* docbase = m_properties.getObjectAccessor(false, P::docbaseProperties)) applyDocbase(instance, *docbase);
    if (auto* server = m_properties.getObjectAccessor(false, P::documentumRepository)) applyServer(instance, *server);
    applyItems(instance);
    if (int rc = instance.update(m_call.tran())) {
        m_call.event().Error(tag(), "Error [%d] storing instance [%d]", rc,
                             static_cast<int>(m_call.header().instanceId));
        m_call.rollbackSegment();
        return m_call.answer(0, "The properties of the Documentum instance could not be stored.");
    }
    if (!m_call.commitSegment())
        return m_call.answer(0, "The properties of the Documentum instance could not be stored.");
    m_call.event().Error(tag(), "returning success to gui");
    m_call.answer(1, "");
    m_call.sendRecords();
    return dbinstance::kAnswered;
}

template <size_t N>
void DocumentumSetter::applyTexts(DocumentumInstance& instance, FkMessageBase& message, const FieldRow (&rows)[N]) {
    for (const FieldRow& row : rows)
        if (message.isSet(*row.field)) applyText(m_call, instance, row.row, message.getstring(*row.field), kTextChange);
}

void DocumentumSetter::applyDocbase(DocumentumInstance& instance, FkMessageBase& docbase) {
    if (docbase.isSet(D::databaseType))
        applyValue(m_call, instance, &DocumentumInstance::getDbType, &DocumentumInstance::setDbType,
                   docbase.getint64(D::databaseType), "Error [%d] returned from getDbType.");
    const FieldRow docbaseTexts[] = {
        {&D::databaseId,
         {&DocumentumInstance::getDbId, &DocumentumInstance::setDbId, "Errorcode [%d] returned from getDbId."}},
        {&D::version,
         {&DocumentumInstance::getVersion, &DocumentumInstance::setVersion,
          "Errorcode [%d] returned from getVersion."}}};
    applyTexts(instance, docbase, docbaseTexts);
    if (docbase.isSet(D::ftiEnabled))
        applyValue(m_call, instance, &DocumentumInstance::isFTIEnabled, &DocumentumInstance::setFTIEnabled,
                   docbase.getint64(D::ftiEnabled) != 0, "Errorcode [%d] returned from isFTIEnabled.");
    if (docbase.isSet(D::distributed))
        applyValue(m_call, instance, &DocumentumInstance::isDistributed, &DocumentumInstance::setDistributed,
                   docbase.getint64(D::distributed) != 0, "Errorcode [%d] returned from isdistributedSet.");
    if (docbase.isSet(D::ftiList) && docbase.isSet(D::ftiEnabled)) {
        ClientLists lists = indexLists(docbase, false);
        if (int rc = instance.setFTIList(lists.clientIds, lists.names, lists.texts, m_call.tran()))
            m_call.event().Error(tag(), "Errorcode [%d] returned from setFTIList.", rc);
    }
    if (docbase.isSet(D::saList)) {
        ClientLists lists = storageAreaLists(docbase, false);
        if (int rc = instance.setSAList(lists.clientIds, lists.names, lists.texts, m_call.tran()))
            m_call.event().Error(tag(), "Errorcode [%d] returned from setFTIList.", rc);
    }
}

void DocumentumSetter::applyServer(DocumentumInstance& instance, FkMessageBase& server) {
    const FieldRow name[] = {
        {&S::docBaseName,
         {&DocumentumInstance::getName, &DocumentumInstance::setName, "Errorcode [%d] returned from getName."}}};
    applyTexts(instance, server, name);
    if (auto* account = server.getObjectAccessor(false, S::userAccount)) {
        namespace U = Common::UserPasswordFields;
        const TextRow user{&DocumentumInstance::getUserName, &DocumentumInstance::setUserName,
                           "Errorcode [%d] returned from getUserName."};
        if (account->isSet(U::userName))
            applyText(m_call, instance, user, account->getstring(U::userName).substr(0, 4103), kTextChange);
        if (account->isSet(U::password)) passwordRow(instance, account->getpstringobjectByRef(U::password));
    }
    const FieldRow paths[] = {
        {&S::documentumHomePath,
         {&DocumentumInstance::getDocumentumHome, &DocumentumInstance::setDocumentumHome,
          "Errorcode [%d] returned from getVersion."}},
        {&S::documentumSharedPath,
         {&DocumentumInstance::getDocumentumShared, &DocumentumInstance::setDocumentumShared,
          "Errorcode [%d] returned from getVersion."}},
        {&S::dmHome,
         {&DocumentumInstance::getDMHome, &DocumentumInstance::setDMHome, "Errorcode [%d] returned from getDMHome."}}};
    applyTexts(instance, server, paths);
}

// The docbase account's password: stored when its clear text differs from
// the stored password's, a stored form as it came, a plain one sealed. A
// stored form that does not open is passed over, the stored one kept.
void DocumentumSetter::passwordRow(DocumentumInstance& instance, const FkProtectedText& password) {
    std::string clear;
    if (!clearTextOf(password, clear)) {
        m_call.event().Error(m_call.tag(), "%s", "failed to decrypt er password");
        return;
    }
    std::string stored;
    instance.getUserPassword(stored, m_call.tran());
    bool same = false;
    if (!EvExternal(0).compareToOldPassword(stored, clear, same) || !same) {
        std::string form;
        if (password.encryptionType == 1) {
            std::vector<char> sealed(InstanceSetterCall::kCopySize, '\0');
            unsigned long capacity = sealed.size();
            if (KZPassword().encrypt(clear.c_str(), sealed.data(), &capacity)) form = sealed.data();
            OPENSSL_cleanse(sealed.data(), sealed.size());
        } else {
            form = password.value;
        }
        if (!form.empty() && instance.setUserPassword(form, m_call.tran()) == 0)
            m_call.recordWithoutAuditArgument(kPasswordChange);
    }
    OPENSSL_cleanse(clear.data(), clear.size());
}

void DocumentumSetter::applyItems(DocumentumInstance& instance) {
    dbinstance::OracleItemFlags flags;
    dbinstance::OracleInstanceItems oracle(m_call, instance, flags);
    unsigned id = 0, length = 0;
    for (char* value = m_call.firstItem(&id, &length); value; value = m_call.nextItem(&id, &length)) {
        if (oracleTableItem(id))
            oracle.apply(id, value, length);
        else
            applyOwnItem(instance, id, value, length);
    }
}

void DocumentumSetter::applyOwnItem(DocumentumInstance& instance, unsigned id, const char* value, unsigned length) {
    DBtran* tran = m_call.tran();
    uint32_t number = 0;
    std::memcpy(&number, value, std::min<size_t>(length, sizeof number));
    const TextRow texts[] = {
        {&DocumentumInstance::getOracleSid, &DocumentumInstance::setOracleSid,
         "Errorcode [%d] returned from getOracleSid."},
        {&DocumentumInstance::getDb2DatabaseName, &DocumentumInstance::setDb2DatabaseName,
         "Errorcode [%d] returned from getDb2DatabaseName."},
        {&DocumentumInstance::getDB2Home, &DocumentumInstance::setDB2Home, "Errorcode [%d] returned from getDB2Home."},
    };
    const unsigned textIds[] = {itemId(Item::DocumentumOracleSid), itemId(Item::DocumentumDb2DatabaseName),
                                itemId(Item::Db2Home)};
    const unsigned long textRecords[] = {kDatabaseTextChange, kDatabaseTextChange, kDb2HomeChange};
    for (size_t i = 0; i < 3; ++i) {
        if (id != textIds[i]) continue;
        std::string stored;
        if (int rc = (instance.*texts[i].get)(stored, tran); readFailed(rc)) {
            m_call.event().Error(tag(), texts[i].getterFailure, rc);
            return;
        }
        const std::string next(value, strnlen(value, length));
        if (stored != next && (instance.*texts[i].set)(next, tran) == 0) m_call.record(textRecords[i], {stored, next});
        return;
    }
    if (id == itemId(Item::SourceClient)) {
        unsigned long stored = 0;
        if (int rc = instance.getDbClientId(stored, tran); readFailed(rc))
            m_call.event().Error(tag(), "Errorcode [%d] returned from getDbClientId.", rc);
        if (stored != number && instance.setDbClientId(number, tran) == 0)
            m_call.record(kNumberChange,
                          {std::to_string(static_cast<long>(stored)), static_cast<unsigned long>(number)});
    } else if (id == itemId(Item::SubclientEncryption)) {
        int stored = 0;
        instance.getDefaultCommandLineSCEncryptionFlag(stored, tran);
        if (stored != static_cast<int>(number))
            instance.setDefaultCommandLineSCEncryptionFlag(static_cast<int>(number), tran);
    } else if (id == itemId(Item::OracleUserCredential) || id == itemId(Item::Db2UserCredential)) {
        std::string text;
        if (!m_call.decryptUserName(value, length, text)) {
            m_call.event().Error(tag(), "failed to decrypt user name");
            return;
        }
        const auto [domain, user] = domainAndUser(text.substr(0, 4103));
        if (id == itemId(Item::OracleUserCredential)) {
            instance.OracleInstance::setDomainName(domain, tran);
            instance.setOracleUser(user, tran);
        } else {
            instance.DB2Instance::setDomainName(domain, tran);
            instance.setUserId(user, tran);
        }
    } else if (id == itemId(Item::Db2Password)) {
        std::string next;
        if (!m_call.decryptPassword(value, length, next)) {
            m_call.event().Error(tag(), "failed to decrypt er password");
            return;
        }
        std::string stored;
        instance.getDomainPassword(stored, tran);
        if (!dbinstance::samePassword(stored, next) && instance.setDomainPassword(next, tran) == 0)
            m_call.recordWithoutAuditArgument(kPasswordChange);
    } else if (id == itemId(Item::OracleOptionFlags)) {
        optionBits(instance, number);
    } else if (id == itemId(Item::OnDemandInstance)) {
        if (number != 0)
            instance.setOnDemand(tran);
        else
            instance.clearOnDemand(tran);
    }
}

// Bit 0 the recovery catalog, bit 4 several streams within one drive for snapshot backups.
void DocumentumSetter::optionBits(DocumentumInstance& instance, uint32_t bits) {
    DBtran* tran = m_call.tran();
    const bool catalog = (bits & kUseCatalogBit) != 0, streams = (bits & kStreamsWithinDriveBit) != 0;
    bool stored = false;
    instance.isUseCatalogConnect(stored, tran);
    if (stored != catalog) {
        if (int rc = instance.setUseCatalogConnect(catalog, tran))
            m_call.event().Error(tag(), "Errorcode [%d] returned from setUseCatalogConnect", rc);
        else
            m_call.recordWithoutAuditArgument(catalog ? kCatalogOn : kCatalogOff);
    }
    stored = false;
    if (int rc = instance.isUseMultipleStreamsWithinDriveForSnapBkup(stored, tran); readFailed(rc))
        m_call.event().Error(tag(), "Errorcode [%d] returned from isUseMultipleStreamsWithinDriveForSnapBkup", rc);
    if (stored != streams) {
        if (int rc = instance.setUseMultipleStreamsWithinDriveForSnapBkup(streams, tran))
            m_call.event().Error(tag(), "Errorcode [%d] returned from setUseMultipleStreamsWithinDriveForSnapBkup", rc);
        m_call.recordWithoutAuditArgument(streams ? kStreamsOn : kStreamsOff);
    }
}

}  // namespace

long AgentsHandlers::onMsgSetDocumentumInstanceProperties(MessageInfo* info, SetInstancePropertiesHeaderItem* header,
                                                          char* instanceName) {
    EvEvent event;
    event.setLocaleId(static_cast<long long>(info->requestValue()));
    EvSubClient subclient;
    InstanceSetterCall call(kDocumentum, *this, info, *header, instanceName, subclient, event);
    return DocumentumSetter(*this, call).run();
}
