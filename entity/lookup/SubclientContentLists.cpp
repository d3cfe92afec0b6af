// The content lists of the subclients whose content is a list of agent
// properties: mailboxes, SharePoint databases, Notes databases and Notes
// document databases. A position counts over the whole property list.

#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/SubclientAgents.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "entity/lookup/SubclientLookup.h"
#include "platform/base/Utf8Cut.h"
#include "platform/entity/classes/ContentRecords.h"

#include <string>

using namespace subclient_lookup;

namespace {

constexpr size_t kNameBufferSize = 1024;
constexpr char kMailboxSeparator = '\x12';
constexpr char kNotesViewSeparator = '\x15';
const char* const kListFailure = "Subclient configuration lookup failed.";

// A text copied into a name buffer of 1,024 bytes: cut to what fits with its NUL.
std::string nameBufferText(const std::string& text) { return std::string(utf8PrefixWithin(text, kNameBufferSize - 1)); }

// A Notes path as sent: without its first character (a leading backslash); empty stays empty.
std::string withoutFirstCharacter(const std::string& path) { return path.empty() ? path : path.substr(1); }

bool readProperties(Subclient& subclient, const char* tag, const char* failure, PropertiesList& properties) {
    if (subclient.getProperties(properties) == 0) return true;
    EvDebug::Error(tag, "%s", failure);
    return false;
}

// Calls `send` with each property of the record's type and its position in the list.
template <class Record, class Send>
bool eachRecord(const PropertiesList& properties, Send send) {
    uint32_t position = 0;
    for (const ApplProperty* property : properties) {
        if (property->getType() == Record::kTypeCode) send(Record(*property), position);
        ++position;
    }
    return true;
}

void closeGroup(LegacyItems& items, bool endItems) {
    if (endItems) items.addEnd(itemId(Item::End));
}

}  // namespace

void subclient_lookup::sendMailboxGroup(LegacyItems& items, const ExchangeMBoxProperty& mailbox, uint32_t position) {
    const std::string store = nameBufferText(mailbox.getStoreName());
    items.addRecord(Item::AgentContentEntry, position, mailbox.getPathname() + kMailboxSeparator + store);
    items.addRecord(Item::MailboxContainer, position, mailbox.getContainer());
    items.addRecord(Item::MailboxName, position, mailbox.getMailBoxName());
    items.addRecord(Item::MailboxDisplayName, position, mailbox.getDisplayName());
    items.addRecord(Item::MailboxStoreName, position, mailbox.getStoreName());
    items.addInt(Item::ContentAutoDiscovered, mailbox.isContentAutoDiscovered() ? 1 : 0);
}

bool EntityLookupHandlers::lookupMailboxContent(unsigned long, unsigned long, ApplicationId&,
                                                MsExchangeSubclient& subclient, bool endItems) {
    PropertiesList properties;
    if (!readProperties(subclient, "EvAppMgr::lookupMailboxContent", "Subclient Properties lookup failed.", properties))
        return false;
    LegacyItems items(*this);
    return eachRecord<ExchangeMBoxProperty>(properties, [&](const ExchangeMBoxProperty& mailbox, uint32_t position) {
        sendMailboxGroup(items, mailbox, position);
        closeGroup(items, endItems);
    });
}

bool EntityLookupHandlers::lookupSharepointV2DBContent(unsigned long, unsigned long appType, ApplicationId&,
                                                       MsExchangeSubclient& subclient, bool endItems) {
    LegacyItems items(*this);
    bool isDatabase = false;
    subclient.isSPDB(isDatabase);
    if (appType == AppType::SharePoint) items.addInt(Item::SharePointDatabase, isDatabase ? 1 : 0);
    if (!endItems) items.addRecord(Item::DatabaseSubclient, 1, "MDB DSA");
    PropertiesList properties;
    if (!readProperties(subclient, "EvAppMgr::lookupSharepointV2DBContent", kListFailure, properties)) return false;
    return eachRecord<SharePointV2DBProperty>(
        properties, [&](const SharePointV2DBProperty& database, uint32_t position) {
            items.addRecord(Item::AgentContentEntry, position, database.getDataType() + '\\' + database.getDataPath());
            closeGroup(items, endItems);
        });
}

bool EntityLookupHandlers::lookupLotusNotesDbSubClients(unsigned long, unsigned long, ApplicationId&,
                                                        SubclientConf& subclient, bool endItems) {
    const char* const tag = "EvAppMgr::lookupLotusNotesDbSubClients";
    PropertiesList properties;
    if (!readProperties(subclient, tag, kListFailure, properties)) return false;
    LegacyItems items(*this);
    return eachRecord<LotusNotesDBProperty>(properties, [&](const LotusNotesDBProperty& database, uint32_t) {
        const std::string path = withoutFirstCharacter(nameBufferText(database.getPathname()));
        EvDebug::DebugLvl(tag, 7, "sent path %s.", path.c_str());
        items.addText(Item::NotesDatabasePath, path);
        const std::string title = nameBufferText(database.getDatabaseTitle());
        EvDebug::DebugLvl(tag, 7, "sent title %s.", title.c_str());
        items.addText(Item::NotesDatabaseTitle, title);
        const auto& id = database.getDBIID();
        const std::string instance = std::to_string(id[0]) + ':' + std::to_string(id[1]) + ':' + std::to_string(id[2]) +
                                     ':' + std::to_string(id[3]);
        EvDebug::DebugLvl(tag, 7, "sent dbiid %s.", instance.c_str());
        items.addText(Item::NotesDatabaseInstanceId, instance);
        closeGroup(items, endItems);
    });
}

bool EntityLookupHandlers::lookupLotusNotesDocSubClients(unsigned long, unsigned long, ApplicationId&,
                                                         SubclientConf& subclient, bool endItems) {
    const char* const tag = "EvAppMgr::lookupLotusNotesDocSubClients";
    PropertiesList properties;
    if (!readProperties(subclient, tag, kListFailure, properties)) return false;
    LegacyItems items(*this);
    sendProxyClient(items, valueOf(subclient, &SubclientConf::getProxyClientId), tag);
    return eachRecord<LotusNotesDocProperty>(properties, [&](const LotusNotesDocProperty& document, uint32_t) {
        items.addText(Item::NotesDatabasePath, withoutFirstCharacter(document.getRelativePath()));
        std::string view = document.getPreferredView();
        if (!document.getReplicaId().empty()) {
            view += kNotesViewSeparator + document.getReplicaId();
            if (!document.getCanonicalName().empty()) view += kNotesViewSeparator + document.getCanonicalName();
        }
        items.addText(Item::NotesViewName, view);
        items.addText(Item::NotesDatabaseTitle, document.getDatabaseTitle());
        closeGroup(items, endItems);
    });
}
