#pragma once
// What the parts of the subclient lookup share: the block of one subclient,
// the reads of its values and the dispatch of its agent lookup.

#include "catalogue/ItemId.h"
#include "entity/browse/BrowseList.h"
#include "framework/LegacyItems.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/SubclientListing.h"
#include "platform/log/EvDebug.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

class EntityLookupHandlers;
class ExchangeMBoxProperty;
struct MessageInfo;

namespace subclient_lookup {

inline constexpr const char* kTag = "EvAppMgr::lookupSubClients";
// The activities whose control group A sends.
inline constexpr unsigned long kBackupActivity = 4;
inline constexpr unsigned long kArchiveActivity = 57;
// The property whose rows of any time tell that stubbing was ever set.
inline constexpr const char* kStubbingProperty = "Turbo Mode Enable Stubbing";

// One subclient of the lookup, as its block needs it.
struct SubclientBlock {
    MessageInfo* info;
    unsigned long halvornId, clientId, appType, instanceId, backupSetId, subclientId;
    std::string name;
    ApplicationId& identity;
    SubclientConf& subclient;
    // What the list read of the subclient: its archive configuration and activities.
    const ListedSubclient& listed;
    unsigned long appId;
    unsigned long capabilityKind;
    unsigned long long capabilityBits;
    bool deletedOrUninstalled;
    bool includeCommandLine;
};

// How a block goes on: with its next items, with the next subclient, or not at all.
enum class Flow { Next, Skip, Stop };

// A text built in the 2048-byte record buffer: cut to 2047 characters.
inline int addBufferText(LegacyItems& items, ItemId id, const std::string& text) {
    return items.addText(id, text.substr(0, LegacyItems::kScratchSize - 1));
}

// The item groups of every subclient: A opens the block; B is the
// storage-policy mode (it closes the block); C the full mode before the
// agent lookup.
Flow sendGroupA(EntityLookupHandlers& manager, LegacyItems& items, const SubclientBlock& block);
Flow sendGroupB(EntityLookupHandlers& manager, LegacyItems& items, const SubclientBlock& block);
Flow sendGroupC(EntityLookupHandlers& manager, LegacyItems& items, const SubclientBlock& block);

// A value read where a value that is not stored keeps its starting value;
// the status is the read's, 0 for a value not stored.
template <class T, class Entity, class Owner>
int readValue(Entity& entity, int (Owner::*get)(T&, void*), T& value) {
    return browse::storedOrDefault((entity.*get)(value, nullptr));
}

template <class T, class Entity, class Owner>
T valueOf(Entity& entity, int (Owner::*get)(T&, void*), T start = T{}) {
    readValue(entity, get, start);
    return start;
}

// The error line of a failed read: `format` takes the status as its one
// number, "%d" or "%ld".
void logStatus(const char* tag, const char* format, int status);

// A value whose failed read is logged as `format`; the value stays as the read left it.
template <class T, class Entity, class Owner>
T loggedValue(const char* tag, Entity& entity, int (Owner::*get)(T&, void*), const char* format, T start = T{}) {
    if (int rc = readValue(entity, get, start)) logStatus(tag, format, rc);
    return start;
}

// A value whose failed read stops the lookup: false after the log line.
template <class T, class Entity, class Owner>
bool readOrStop(const char* tag, Entity& entity, int (Owner::*get)(T&, void*), T& value, const char* format) {
    if (int rc = readValue(entity, get, value)) {
        logStatus(tag, format, rc);
        return false;
    }
    return true;
}

// A text whose failed read is logged as `format` and left out; a text read
// is cut to the record buffer.
template <class Entity, class Owner>
void sendTextIfRead(LegacyItems& items, const char* tag, ItemId id, Entity& entity,
                    int (Owner::*get)(std::string&, void*), const char* format) {
    std::string text;
    if (int rc = readValue(entity, get, text))
        logStatus(tag, format, rc);
    else
        addBufferText(items, id, text);
}

// The reference-copy and stubbing bits of item 9523 that the storage-policy
// mode and the mining helper share.
// The list the lookup is sending on this thread, as read for the whole
// list, while the object lives: the agent lookups of its subclients read it
// instead of asking per subclient, ask for the caller's browser session once
// per run of sealed records and seal each distinct user record once.
class ListingInUse {
public:
    explicit ListingInUse(const std::map<unsigned long, ListedSubclient>& listing);
    ~ListingInUse();
    ListingInUse(const ListingInUse&) = delete;
    ListingInUse& operator=(const ListingInUse&) = delete;

    // The listed subclient `id`; null outside a list or for a subclient it does not hold.
    static const ListedSubclient* find(unsigned long id);
    // Whether the caller's browser session is open. Within a list an open
    // session is asked again after kRecordsPerSessionCheck sealed records, so
    // a session closed while the list is sent stops it at the next run.
    static bool sessionOpen(const MessageInfo* info, const char* tag);
    static constexpr unsigned kRecordsPerSessionCheck = 128;
    // `record` sealed for the caller; within a list, sealed once and sent again as it was.
    static bool addSealed(LegacyItems& items, ItemId id, const MessageInfo* info, const std::string& record);
    // The modified time of backup set `backupSetId`: 0, or the entity's error;
    // within a list, read once per backup set.
    static int backupSetModifiedTime(unsigned long backupSetId, long& modified);

private:
    const std::map<unsigned long, ListedSubclient>& m_listing;
    ListingInUse* m_before;
    // The records still sent on the session's last open answer.
    unsigned m_openFor = 0;
    std::map<std::string, std::vector<unsigned char>> m_sealed;
    std::map<unsigned long, long> m_setTimes;
};

uint64_t referenceCopyFlags(EntityLookupHandlers& manager, Subclient& subclient, unsigned long appType);

// A flag that counts only when its read succeeds with true.
template <class Entity, class Owner>
bool flagOn(Entity& entity, int (Owner::*get)(bool&, void*)) {
    bool on = false;
    return readValue(entity, get, on) == 0 && on;
}

// The blocks and rows that the agent lookups share.

// A u64 size, then the text, built in the record buffer.
int addSizedText(LegacyItems& items, ItemId id, uint64_t size, const std::string& text);
// Two 32-bit numbers side by side.
int addPair(LegacyItems& items, ItemId id, uint32_t first, int32_t second);

// The pre/post commands: scan and backup always, snapshot only when set.
void sendCommands(LegacyItems& items, Subclient& subclient);
// The times of the last full, incremental and differential backups and the synthetic full time.
void sendBackupTimes(LegacyItems& items, Subclient& subclient);
// The constant record {0, "0"} that follows the backup times.
void sendVersionRecord(LegacyItems& items);

// A row of a flag word: its value counts when the flag's read succeeds with true.
template <class Owner>
struct FlagRowOf {
    uint64_t value;
    int (Owner::*get)(bool&, void*);
};
template <class Owner = Subclient, class Entity>
uint64_t flagRows(Entity& entity, std::initializer_list<FlagRowOf<Owner>> rows) {
    uint64_t word = 0;
    for (const auto& row : rows)
        if (flagOn(entity, row.get)) word |= row.value;
    return word;
}

// The bits of `word` that `source` maps to: {bit of source, bit of the word}.
inline uint64_t mappedBits(uint64_t source, std::initializer_list<std::pair<uint64_t, uint64_t>> map) {
    uint64_t word = 0;
    for (const auto& [from, to] : map)
        if (source & from) word |= to;
    return word;
}

// The bits of flag word A that the archiving rule set maps to, as the data
// rules and the NetApp archiver map them.
uint64_t dataRuleBits(SubclientConf& conf);

// The subclient policy's filter row and the pre/post option rows, which the
// database lookups share with the base rows.
uint64_t policyAndPrePostRows(const EntityLookupHandlers& manager, Subclient& subclient);

// A user name record sealed for the caller; false, with nothing sent, when
// the caller's browser session has closed. A record that cannot be sealed is
// logged as `sealFailure` and left out.
bool sendSealedUser(LegacyItems& items, MessageInfo* info, ItemId id, const std::string& record, const char* tag,
                    const char* sealFailure = "Failed to EncryptData for username");
// The UNC-path user name {0, name} sealed for the caller (item 2401).
bool sendUncPathUser(LegacyItems& items, MessageInfo* info, Subclient& subclient, const char* tag);

// The items of one mailbox at its position in the property list.
void sendMailboxGroup(LegacyItems& items, const ExchangeMBoxProperty& mailbox, uint32_t position);

// The proxy client's id and name (item 9610); a name the client table cannot
// give is "Bad Client Name".
void sendProxyClient(LegacyItems& items, unsigned long proxy, const char* tag);

// The rows of the subclient flag word that every agent lookup evaluates the same way.
inline constexpr uint64_t kPreserveFolderSizesFlag = 0x8000000000;
uint64_t baseFlagRows(const EntityLookupHandlers& manager, Subclient& subclient);
// The rows of failing over to the storage policy's data paths.
uint64_t failOverFlagRows(Subclient& subclient);

// The agent lookup of an application type.
struct AgentLookup {
    bool (*types)(unsigned long appType);
    const char* name;
    // The lookup reads the subclient's agent configuration first.
    bool readsConfiguration;
    // Sends the agent's items and the block's end item; false stops the
    // lookup. Null while this library has no such lookup: the block is
    // then ended and the lookup stops, as for a type without agent items.
    bool (*send)(EntityLookupHandlers& manager, const SubclientBlock& block);
};

// The row of `appType`; null for the types without agent items.
const AgentLookup* agentLookup(unsigned long appType);
// The lookup of a subclient policy's subclients, by the policy's own type.
const AgentLookup* subclientPolicyLookup(unsigned long policyType);
// Every row, for the check that the table covers each type once.
const AgentLookup* agentLookupsBegin();
const AgentLookup* agentLookupsEnd();
bool withoutAgentItems(unsigned long appType);

}  // namespace subclient_lookup
