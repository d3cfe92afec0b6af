#pragma once
// The rights model. A user holds a right on an entity when
//  - the user is the administrator (user 1, or a member of a group with all
//    capabilities), or
//  - a role association of the user or of one of the user's groups covers the
//    entity (its path is a prefix of the entity's path) with an enabled role
//    whose permissions or capability bits grant the right, or
//  - an entity association (owner or capability row) of the user, the user's
//    groups or directory provider on the entity's client, client group,
//    storage array or storage entity carries the right's capability bit.
// Permission n and capability bit n are the same right for n < 64. Unknown
// or disabled users hold nothing, and any database error denies.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class DBtran;

// An entity as the path from its Halvorn down: kind and 32-bit id per step.
class EvEntityPath {
public:
    enum Kind {
        Halvorn = 1,
        Client = 3,
        Agent = 4,
        Instance = 5,
        BackupSet = 6,
        Subclient = 7,
        ClientGroup = 28,
        Library = 9,
        MediaAgent = 11,
        StoragePolicy = 17,
        StoragePolicyCopy = 18,    // a copy of a storage policy, by its copy number
        DeduplicationStore = 115,  // a deduplication store, by its store id
        SchedulePolicy = 35,
        StorageArray = 153  // an array-management entry, by its control-host number
    };
    struct Step {
        Kind kind;
        uint32_t id;
    };

    // The Halvorn, client, agent, instance, backup set and subclient, up to
    // the first 0. A Halvorn id of 0 is the local Halvorn.
    static EvEntityPath of(uint32_t halvornId, uint32_t clientId = 0, uint32_t appTypeId = 0, uint32_t instanceId = 0,
                           uint32_t backupsetId = 0, uint32_t subclientId = 0);
    static EvEntityPath ofClientGroup(uint32_t halvornId, uint32_t clientGroupId);
    static EvEntityPath ofStorageArray(uint32_t halvornId, uint32_t controlHostId);

    void add(Kind kind, uint32_t id) { m_steps.push_back({kind, id}); }
    const std::vector<Step>& steps() const { return m_steps; }
    uint32_t idOf(Kind kind) const;
    bool startsWith(const EvEntityPath& prefix) const;
    // "Client [5] Agent [33]" (the Halvorn only when it is the whole path).
    std::string describe() const;

    static constexpr uint32_t kLocalHalvornId = 2;

private:
    std::vector<Step> m_steps;
};

// What a check asks for: a permission number and the name refusals give it.
struct EvRight {
    std::string check;
    std::string name;
    int permission;
};

// The checks of EvSecurityMgr. Each is one row of the rights table and one
// small member of EvSecurityMgr; a new check adds both.
enum class EvCheck {
    ManageRarazize,
    ManageClient,
    ManageApplication,
    ManageClientGroup,
    FullRecoveryOutOfPlace,
    Backup,
    Restore,
    LiveBrowse,
    AdministerClientGroup,
    ManageMorvane,
    Browse,
    ManageOperation,
    AddStorageArray,
    ManageStorageArray,
    AdminStorageArray,
    ManageInstallation,
    AdministerUser,
    ManageReports,
    ManageNameServer,
    Quendal,
    SaveAsScriptAndBrowse
};
// The check's row: its right's name and permission.
const EvRight& evRightOf(EvCheck check);

struct EvRightDecision {
    bool allowed = false;
    std::string text;  // the refusal, empty when allowed
    // A refusal of a known, enabled user who holds no grant of the right:
    // the user's name and the kind of the entity asked for.
    bool notGranted = false;
    std::string userName, entityKind;
};

// Decides `right` for `userId` on `entity` on `tran`.
EvRightDecision evDecideRight(DBtran* tran, uint32_t userId, const EvRight& right, const EvEntityPath& entity);

// What a user holds on an entity, for the console's lists: the capability
// bits (permission n is bit n of bits[0] for n < 64 and bit n - 64 of
// bits[1] below 128) of the grants that cover the entity, and whether the
// entity is in the user's view: some grant covers it or lies below it, so
// that the way down to a granted entity stays visible. Administrators hold
// every bit. Any error holds nothing.
struct EvCapabilitySet {
    uint64_t bits[2] = {0, 0};
    bool visible = false;
};
EvCapabilitySet evCapabilitiesOf(DBtran* tran, uint32_t userId, const EvEntityPath& entity);
// True for the administrator and members of a group with all capabilities;
// false for anyone else and on any error.
bool evIsAdministrator(DBtran* tran, uint32_t userId);

// The same on facts read once for a whole list (EvCallerFacts): 0, or the
// code of the read that failed with its text in `error`.
class EvCallerFacts;
long evCapabilitiesOf(EvCallerFacts& facts, const EvEntityPath& entity, EvCapabilitySet* held, std::string* error);
long evIsAdministrator(EvCallerFacts& facts, bool* administrator, std::string* error);
// Decides `right` for the facts' user on `entity`, as evDecideRight on a transaction does.
EvRightDecision evDecideRight(EvCallerFacts& facts, const EvRight& right, const EvEntityPath& entity);
// What the user holds on the node named by its ids from the Halvorn down
// (EvEntityPath::of); ids outside 32 bits name no node, which holds nothing.
long evCapabilitiesOfNode(EvCallerFacts& facts, std::initializer_list<long long> ids, EvCapabilitySet* held,
                          std::string* error);
// Whether the local Halvorn's client `clientId` is in the user's view.
long evSeesClient(EvCallerFacts& facts, long long clientId, bool* seen, std::string* error);
// The local Halvorn's clients in the user's view, asked once for a whole
// list: `all` (an administrator, a role on the Halvorn), else the ids in
// `clients` (sorted, each id in its unsigned and, above 2^31, its signed
// form, as ids may be stored; 0 when the Halvorn is in view), so that a list
// reads only those rows: the clients evSeesClient sees.
long evClientsInView(EvCallerFacts& facts, bool* all, std::vector<long long>* clients, std::string* error);

// The capability bits that the console's operation pair (first, second)
// needs: `first` sets the value (left as it is for a number it does not
// know), `second` adds to it.
void evOperationCapability(unsigned long first, unsigned long second, unsigned long& capability);

// Converts an entity id that arrives as a wider signed or unsigned number.
// False when the value is no 32-bit id (then no right may hold).
bool evEntityId(long long value, uint32_t* id);
