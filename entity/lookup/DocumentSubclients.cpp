// The Documentum, EDC and cloud-connector parts of a subclient's block: the
// Documentum properties document of its four blocks, the EDC discovery
// document with its client group, and the cloud connector's storage policies.

#include "catalogue/items/Common.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "entity/lookup/SubclientLookup.h"
#include "framework/StringParser.h"
#include "framework/utilities.h"
#include "msg/Common.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/classes/KZClientGroup.h"
#include "platform/msg/XMLEncoder.h"

#include <iterator>
#include <list>
#include <string>
#include <vector>

using namespace subclient_lookup;

namespace {

const char* const kDocumentumTag = "EvAppMgr::lookupDocumentumSubClients";
const char* const kEdcTag = "EvAppMgr::lookupEDCSubClients";
using Dm = DocumentumSubclient;

// A value read into a fresh holder; a failed read is logged as `format` and the value kept as the read left it.
template <class T, class Owner>
T documentumValue(Dm& conf, int (Owner::*get)(T&, void*), const char* format) {
    return loggedValue(kDocumentumTag, conf, get, format);
}

// A client's number and name.
Jov::IdName clientReference(unsigned long clientId) {
    Jov::IdName reference;
    reference.setint64(static_cast<int64_t>(clientId), 1, 1);
    std::string name;
    KZClient(clientId).getName(name);
    reference.setstring(name, 2, 2);
    return reference;
}

// The user mode and, for impersonation, the user name of one block.
void setUser(FkMessageBase& block, Dm& conf, int (Dm::*mode)(int&, void*), const char* modeFailure,
             int (Dm::*user)(std::string&, void*), const char* userFailure, int modePos, int modeNum, int userPos,
             int userNum) {
    const int userMode = documentumValue(conf, mode, modeFailure);
    block.setint64(userMode, modePos, modeNum);
    if (userMode != KZ_USE_IMPERSONATION) return;
    Common::UserPassword record;
    record.setstring(documentumValue(conf, user, userFailure), 1, 1);
    block.setObjectAccessor(record, userPos, userNum);
}

// The pieces of a ';'-joined list, each decoded.
std::vector<std::string> decodedPieces(const std::string& text) {
    if (text.empty()) return {};
    StringParser parser(text, ';');
    std::vector<std::string> pieces = parser.getComponents(0);
    for (std::string& piece : pieces) transform_string_decode(piece, ' ', '+');
    return pieces;
}

// The entries of a client list: the client reference, then what `fill` adds from the two texts.
template <class Entry, class Fill>
std::vector<Entry> clientEntries(Dm& conf,
                                 int (Dm::*get)(std::list<unsigned long>&, std::list<std::string>&,
                                                std::list<std::string>&, void*),
                                 const char* failure, Fill fill) {
    std::list<unsigned long> clients;
    std::list<std::string> first, second;
    if (int rc = (conf.*get)(clients, first, second, nullptr)) EvDebug::Error(kDocumentumTag, failure, rc);
    std::vector<Entry> entries;
    auto a = first.begin();
    auto b = second.begin();
    for (unsigned long client : clients) {
        Entry entry;
        entry.setObjectAccessor(clientReference(client), 1, 1);
        fill(entry, a == first.end() ? std::string() : *a, b == second.end() ? std::string() : *b);
        if (a != first.end()) ++a;
        if (b != second.end()) ++b;
        entries.push_back(entry);
    }
    return entries;
}

Jov::Record34 fullTextIndexBlock(Dm& conf) {
    Jov::Record34 block;
    block.setstring(
        documentumValue(conf, &Dm::getPreFtiBkpProcess, "ErrorCode [%d] returned from getPreFtiBkpProcess."), 1, 1);
    block.setstring(
        documentumValue(conf, &Dm::getPostFtiBkpProcess, "ErrorCode [%d] returned from getPostFtiBkpProcess."), 2, 5);
    block.setint64(documentumValue(conf, &Dm::getBackupFTI, "ErrorCode [%d] returned from getSkipFTIBackup.") ? 1 : 0,
                   3, 9);
    setUser(block, conf, &Dm::getUsePrePostFTIUser, "ErrorCode [%d] returned from getUsePrePostFTIUser.",
            &Dm::getPrePostFTIBkpUserName, "ErrorCode [%d] returned from getPrePostFTIBkpUserName", 6, 12, 5, 11);
    block.setlistobject(clientEntries<Jov::DocumentumFTI>(
                            conf, &Dm::getFTIList, "ErrorCode [%d] returned from getFTIList.",
                            [](Jov::DocumentumFTI& entry, const std::string& name, const std::string& locations) {
                                entry.setstring(name, 2, 2);
                                entry.setliststring(decodedPieces(locations), 3, 6);
                            }),
                        4, 10);
    return block;
}

Jov::Record35 databaseBlock(Dm& conf) {
    Jov::Record35 block;
    block.setstring(documentumValue(conf, &Dm::getPreDbBkpProcess, "ErrorCode [%d] returned from getPreDbBkpProcess."),
                    1, 1);
    block.setstring(
        documentumValue(conf, &Dm::getPostDbBkpProcess, "ErrorCode [%d] returned from getPostDbBkpProcess."), 2, 5);
    const struct {
        int (Dm::*get)(bool&, void*);
        const char* failure;
        int pos, num;
    } switches[] = {{&Dm::getBackupDB, "ErrorCode [%d] returned from getSkipDatabaseBackup.", 4, 10},
                    {&Dm::getBackupArchiveLog, "ErrorCode [%d] returned from getBackupArchiveLog.", 5, 11},
                    {&Dm::getDeleteArchiveLog, "ErrorCode [%d] returned from getDeleteArchiveLog.", 6, 12},
                    {&Dm::getControlFileBackup, "Error [%d] returned from getControlFileBackup.", 7, 13},
                    {&Dm::getSpFileBackup, "Error [%d] returned from getSpFileBackup.", 8, 14}};
    for (const auto& s : switches) block.setint64(documentumValue(conf, s.get, s.failure) ? 1 : 0, s.pos, s.num);
    block.setint64(documentumValue(conf, &Dm::getBackupMode, "ErrorCode [%d] returned from getBackupMode."), 3, 9);
    setUser(block, conf, &Dm::getUsePrePostDBUser, "ErrorCode [%d] returned from getUsePrePostDBUser.",
            &Dm::getPrePostDBBkpUserName, "Error [%d] returned from getPrePostDBBkpUserName.", 10, 16, 9, 15);
    block.setObjectAccessor(
        clientReference(documentumValue(conf, &Dm::getDBSqlClientId, "ErrorCode [%d] returned from getDBSqlClientId.")),
        11, 17);
    block.setint64(
        documentumValue(conf, &Dm::getDBNumberOfStreams, "ErrorCode [%d] returned from getDBNumberOfStreams."), 12, 18);
    block.setint64(documentumValue(conf, &Dm::getDBVDTimeout, "ErrorCode [%d] returned from getDBVDTimeout."), 13, 19);
    return block;
}

Jov::Record36 storageAreaBlock(Dm& conf, const std::vector<Jov::DocumentumSA>& list) {
    Jov::Record36 block;
    block.setstring(documentumValue(conf, &Dm::getPreSABkpProcess, "ErrorCode [%d] returned from getPreSABkpProcess."),
                    1, 1);
    block.setstring(
        documentumValue(conf, &Dm::getPostSABkpProcess, "ErrorCode [%d] returned from getPostSABkpProcess."), 2, 5);
    block.setint64(documentumValue(conf, &Dm::getBackupSA, "ErrorCode [%d] returned from getSkipSABackup.") ? 1 : 0, 3,
                   9);
    setUser(block, conf, &Dm::getUsePrePostSAUser, "ErrorCode [%d] returned from getUsePrePostSAUser",
            &Dm::getPrePostSABkpUserName, "ErrorCode [%d] returned from getPrePostSABkpUserName.", 6, 12, 5, 11);
    block.setlistobject(list, 4, 10);
    return block;
}

Jov::Record40 storageBlock(Dm& conf) {
    const char* const threshold = "ErrorCode [%d] returned from getDataThreshold.";
    Jov::Record40 block;
    block.setint64(documentumValue(conf, &Dm::getDataThresholdBool, threshold) ? 1 : 0, 5, 5);
    block.setint64(documentumValue(conf, &Dm::getDataThreshold, threshold), 6, 6);
    block.setint64(documentumValue(conf, &Dm::getDataBkpStream, threshold), 2, 2);
    block.setint64(documentumValue(conf, &Dm::getLogBkpStream, "Error [%d] returned from getLogBkpStream."), 3, 3);
    block.setint64(static_cast<int64_t>(documentumValue(conf, &Dm::getStroragePolicyId,
                                                        "ErrorCode [%d] returned from getStroragePolicyId.")),
                   1, 1);
    std::list<unsigned long> clients;
    std::list<int> streams;
    if (int rc = conf.getStreams(clients, streams))
        EvDebug::Error(kDocumentumTag, "ErrorCode [%d] returned from getStreams.", rc);
    std::vector<Jov::SAClientStreams> entries;
    auto count = streams.begin();
    for (unsigned long client : clients) {
        Jov::SAClientStreams entry;
        entry.setObjectAccessor(clientReference(client), 1, 1);
        entry.setint64(count == streams.end() ? 0 : *count++, 2, 2);
        entries.push_back(entry);
    }
    block.setlistobject(entries, 4, 4);
    return block;
}

std::vector<int64_t> numbersOf(const std::list<unsigned long>& list) { return {list.begin(), list.end()}; }

}  // namespace

long EntityLookupHandlers::lookupDocumentumSubClients(unsigned long halvornId, unsigned long, ApplicationId& identity,
                                                      DocumentumSubclient& conf) {
    returnStoragePolicies(halvornId, identity);
    // The storage-area list is read before the database block, its other fields after it.
    Jov::DocumentumSubclientProperties document;
    document.setObjectAccessor(fullTextIndexBlock(conf), 1, 1);
    const auto saList = clientEntries<Jov::DocumentumSA>(
        conf, &Dm::getSAList, "ErrorCode [%d] returned from getSAList.",
        [](Jov::DocumentumSA& entry, const std::string& name, const std::string& path) {
            entry.setstring(name, 2, 2);
            entry.setstring(path, 3, 6);
        });
    document.setObjectAccessor(databaseBlock(conf), 2, 2);
    document.setObjectAccessor(storageAreaBlock(conf, saList), 3, 3);
    document.setObjectAccessor(storageBlock(conf), 4, 4);
    std::string text;
    document.serialize(text, false);
    // The document carries user names, never a password.
    EvDebug::Error(kDocumentumTag, "Returned subclient Properties XML:[%s].", text.c_str());
    LegacyItems items(*this);
    items.addText(Item::XmlText, text);
    items.addEnd(itemId(Item::End));
    return 1;
}

long EntityLookupHandlers::lookupEDCSubClients(MessageInfo* const, unsigned long, unsigned long, ApplicationId&,
                                               EDCSubclient& conf) {
    Jov::RegisterSubsystem();
    Jov::EDCSubClient document;
    const unsigned long groupId = valueOf(conf, &EDCSubclient::getAssociatedClientGroupId);
    KZClientGroup group(groupId);
    if (group.lookup() != 0) {
        EvDebug::Error(kEdcTag, "Client group Lookup failed for Client Group:[%lu]", groupId);
    } else {
        KzEntities::ClientGroupEntity entity;
        entity.setint64(static_cast<uint32_t>(groupId), 0, 0);
        std::string name;
        group.getName(name);
        entity.setstring(name, 2, 2);
        document.setObjectAccessor(entity, 3, 3);
    }
    Jov::EDCDiscoverProperties discovery;
    const int criteria = valueOf(conf, &EDCSubclient::getDiscoverCriteria);
    discovery.setint64(criteria >= 1 && criteria <= 3 ? criteria : 3, 4, 7);
    discovery.setstring(valueOf(conf, &EDCSubclient::getDiscoverNamePattern), 1, 1);
    std::list<unsigned long> types, groups;
    conf.getAppTypesForDiscover(types);
    conf.getAppgroupsForDiscover(groups);
    discovery.setlistint64(numbersOf(types), 2, 5);
    discovery.setlistint64(numbersOf(groups), 3, 6);
    document.setObjectAccessor(discovery, 2, 2);
    std::string text;
    if (int rc = XMLEncoder().serialize(document, text, false))
        EvDebug::Error(kEdcTag, "Serialization failed with ErrorCode [%d]", rc);
    EvDebug::DebugLvl(kEdcTag, 3, "SubClient Property XML TO GUI %s", text.c_str());
    LegacyItems items(*this);
    items.addText(Item::XmlText, text);
    items.addEnd(itemId(Item::End));
    return 1;
}

long EntityLookupHandlers::lookupCloudConnectorSubClients(MessageInfo* const, unsigned long halvornId, unsigned long,
                                                          ApplicationId& identity, CloudAppsSubclient*) {
    if (!identity.getSubclient()) {
        EvDebug::Error("lookupCloudConnectorSubClients", "%s", "Error creating Subclient object.");
        return 0;
    }
    returnStoragePolicies(halvornId, identity);
    LegacyItems items(*this);
    items.addEnd(itemId(Item::End));
    return 1;
}
