// The whole-Halvorn client walk: the clients' rows, platforms, activity
// control and kind marks read once for the list, expanding into the agent
// tree and the client page of each client.

#include "catalogue/ReplyCode.h"
#include "catalogue/items/Browse.h"
#include "entity/browse/BrowseList.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/EntityAccess.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/rows/CandidateClientRows.h"
#include "platform/entity/rows/ClientListRows.h"
#include "platform/event/EvEvent.h"
#include "platform/settings/JMActivityCtrl.h"

#include <iterator>
#include <list>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace browse;

constexpr unsigned long kCentralServerPlatform = 1;
constexpr unsigned long kClientPlatform = 4;
// The kind of client list the walk asks for.
constexpr int kListedClients = 2;
// A host name is sent as far as the scratch buffer holds it beside its number.
constexpr size_t kHostNameWidth = LegacyItems::kScratchSize - sizeof(uint32_t);

// The platform types of the client's platforms, or-ed together; 0 when none
// can be read.
unsigned long platformTypesOf(unsigned long halvorn, unsigned long client) {
    unsigned long types = 0;
    KZClient(halvorn, client).getORdPlatformTypes(types, false, nullptr, nullptr);
    return types;
}

// What the walk answers of every client, read once for the whole list.
struct WalkRows {
    std::unordered_map<unsigned long, unsigned long> platformTypes;
    ClientListRows::Clients clients;
    std::map<unsigned long, std::set<unsigned long>> switchedOff;
    int switchedOffStatus = 0;
    CandidateClientRows::CurrentValues marks;
    int marksStatus = 0;
};

// The kind marks, in the order the walk tests them; the first is the
// deleted mark of the client platform.
const char* const kDeletedMark = "Deleted Platform:4";
struct KindTest {
    const char* mark;
    const char* name;
    uint32_t kind;
};
const KindTest kKindTests[] = {{"RAC Client", "isRacClient", 2},
                               {"DPF Client", "isDpfClient", 4},
                               {"DAG Client", "isDAGClient", 7},
                               {"DAG Associated Client", "isDAGAssociatedClient", 9},
                               {"Dummy Client For Firewall Set", "isDummyClientForFirewallSet", 8}};

std::vector<const char*> markNames() {
    std::vector<const char*> names{kDeletedMark};
    for (const KindTest& test : kKindTests) names.push_back(test.mark);
    return names;
}

// A read that fails is logged by the one that made it and leaves its
// entities as a failed read of one of them would.
void readWalkRows(EvEvent& event, const std::vector<unsigned long>& ids, WalkRows& rows) {
    std::string error;
    if (long rc = ClientListRows::platformTypes(ids, rows.platformTypes, &error)) {
        event.Error("lookupClients", "Error [%ld] reading the platforms of the clients: %s", rc, error.c_str());
        return;
    }
    if (long rc = ClientListRows::clients(ids, rows.clients, &error))
        event.Error("lookupClients", "Error [%ld] reading the clients: %s", rc, error.c_str());
    rows.switchedOffStatus = JMActivityCtrl::getSwitchedOffClientActivities(rows.switchedOff);
    if (long rc = CandidateClientRows::currentProperties(ids, markNames(), rows.marks, &error)) {
        event.Error("lookupClients", "Error [%ld] reading the client properties: %s", rc, error.c_str());
        rows.marksStatus = static_cast<int>(rc);
    }
}

uint32_t walkActivityFlags(const WalkRows& rows, unsigned long client) {
    const auto switchedOff = [&](unsigned long owner, unsigned long activity) {
        const auto own = rows.switchedOff.find(owner);
        return own != rows.switchedOff.end() && own->second.count(activity) != 0;
    };
    return entityActivityFlags([&](unsigned long activity, bool& on) {
        on = rows.switchedOffStatus == 0 && !switchedOff(0, activity) && !switchedOff(client, activity);
    });
}

// A mark of the client as its flag reads: 0 with `holds` when it is not
// stored, kEntityBadValue when its text is no flag.
int readMark(const WalkRows& rows, unsigned long client, size_t mark, bool& holds) {
    if (rows.marksStatus != 0) return rows.marksStatus;
    const auto own = rows.marks.find(client);
    if (own == rows.marks.end() || own->second.size() <= mark || !own->second[mark]) return 0;
    return EntityAccess::parse(*own->second[mark], holds) ? 0 : kEntityBadValue;
}

// 1 for a deleted client; else the value of the last of the client-kind
// tests that holds, 0 when none does.
uint32_t walkClientKind(EvEvent& event, const WalkRows& rows, unsigned long client) {
    bool deleted = false;
    if (int rc = readMark(rows, client, 0, deleted))
        event.Error("lookupClients", "Error [%d] returned from isDeletedPlatform.", rc);
    if (deleted) return 1;
    uint32_t kind = 0;
    for (size_t test = 0; test < std::size(kKindTests); ++test) {
        bool holds = false;
        if (int rc = readMark(rows, client, test + 1, holds))
            event.Error("lookupClients", "Error [%d] returned from %s.", rc, kKindTests[test].name);
        if (holds) kind = kKindTests[test].kind;
    }
    return kind;
}

constexpr auto kLookupClients = LegacyLookup<>::tagged("lookupClients").replies(ReplyCode::ClientList);

}  // namespace

bool EntityBrowseHandlers::isHalvornClient(unsigned long halvorn, unsigned long client) {
    return (platformTypesOf(halvorn, client) & kClientPlatform) != 0;
}

bool EntityBrowseHandlers::isRarazizer(unsigned long halvorn, unsigned long client) {
    return (platformTypesOf(halvorn, client) & kCentralServerPlatform) != 0;
}

long EntityBrowseHandlers::lookupClients(MessageInfo* info, unsigned long halvorn) {
    return runLegacyLookup(*this, kLookupClients, info, [&](LegacyCall& call, const NoRecord&) -> long {
        EvEvent& event = call.event();
        std::list<unsigned long> clients;
        std::list<std::string> names;
        if (int rc = ClientApplicationList::getClientList(clients, names, halvorn, nullptr, kListedClients)) {
            event.Error("lookupClients", "Error [%d]", rc);
            return 0;
        }
        const std::vector<unsigned long> ids(clients.begin(), clients.end());
        WalkRows rows;
        readWalkRows(event, ids, rows);
        LegacyItems& items = call.items();
        long listed = 0;
        const ClientListRows::Client none;
        for (const unsigned long id : ids) {
            const auto types = rows.platformTypes.find(id);
            if (types == rows.platformTypes.end() || !(types->second & kClientPlatform)) continue;
            const auto row = rows.clients.find(id);
            const ClientListRows::Client& client = row != rows.clients.end() ? row->second : none;
            items.addRecord(Item::ClientEntry, static_cast<uint32_t>(id), client.name);
            items.addRecord(Item::ClientHostName, static_cast<uint32_t>(id),
                            client.netHostName.substr(0, kHostNameWidth - 1));
            items.addInt(Item::ActivityFlags, walkActivityFlags(rows, id));
            items.addInt(Item::EntityState, walkClientKind(event, rows, id));
            if (expandChildren(info)) lookupAppTypes(info, halvorn, id, 0, 0);
            if (expandProperties(info)) lookupClientProperties(info, halvorn, id);
            items.addEnd(static_cast<uint32_t>(id));
            ++listed;
        }
        return listed;
    });
}
