// The whole-Halvorn client walk: client by client through the entity
// classes, expanding into the agent tree and the client page.

#include "catalogue/ReplyCode.h"
#include "catalogue/items/Browse.h"
#include "entity/browse/BrowseList.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/ClientApplicationList.h"
#include "platform/entity/EntityClasses.h"
#include "platform/entity/KZClient.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/settings/JMActivityCtrl.h"

#include <list>

namespace {

using namespace browse;

constexpr unsigned long kCentralServerPlatform = 1;
constexpr unsigned long kClientPlatform = 4;
// The kind of client list the walk asks for.
constexpr int kListedClients = 2;

// The platform types of the client's platforms, or-ed together; 0 when none
// can be read.
unsigned long platformTypesOf(unsigned long halvorn, unsigned long client) {
    unsigned long types = 0;
    KZClient(halvorn, client).getORdPlatformTypes(types, false, nullptr, nullptr);
    return types;
}

uint32_t walkActivityFlags(unsigned long client) {
    return entityActivityFlags(
        [&](unsigned long activity, bool& on) { return JMActivityCtrl::isClientEnabled(client, activity, on); });
}

// 1 for a deleted client; else the value of the last of the client-kind
// tests that holds, 0 when none does.
uint32_t walkClientKind(EvEvent& event, unsigned long client) {
    bool deleted = false;
    if (int rc = storedOrDefault(
            ClientProperties(client).isDeletedPlatform(deleted, static_cast<int>(kClientPlatform), nullptr)))
        event.Error("lookupClients", "Error [%d] returned from isDeletedPlatform.", rc);
    if (deleted) return 1;

    KZClient theClient(client);
    struct Test {
        int (KZClient::*read)(bool&, void*);
        const char* name;
        uint32_t kind;
    } const tests[] = {{&KZClient::isRacClient, "isRacClient", 2},
                       {&KZClient::isDpfClient, "isDpfClient", 4},
                       {&KZClient::isDAGClient, "isDAGClient", 7},
                       {&KZClient::isDAGAssociatedClient, "isDAGAssociatedClient", 9},
                       {&KZClient::isDummyClientForFirewallSet, "isDummyClientForFirewallSet", 8}};
    uint32_t kind = 0;
    for (const Test& test : tests) {
        bool holds = false;
        if (int rc = storedOrDefault((theClient.*test.read)(holds, nullptr)))
            event.Error("lookupClients", "Error [%d] returned from %s.", rc, test.name);
        if (holds) kind = test.kind;
    }
    return kind;
}

constexpr LegacyLookup<> kLookupClients{"lookupClients", ReplyCode::ClientList, LegacySession::NotChecked};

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
        LegacyItems& items = call.items();
        long listed = 0;
        for (const unsigned long id : clients) {
            if (!isHalvornClient(halvorn, id)) continue;
            std::string name;
            KZClient(halvorn, id).getName(name);
            char hostName[LegacyItems::kScratchSize - sizeof(uint32_t)] = {};
            EvExternal(0).getClientNetHostName(static_cast<int>(id), hostName);
            items.addRecord(Item::ClientEntry, static_cast<uint32_t>(id), name);
            items.addRecord(Item::ClientHostName, static_cast<uint32_t>(id), hostName);
            items.addInt(Item::ActivityFlags, walkActivityFlags(id));
            items.addInt(Item::EntityState, walkClientKind(event, id));
            if (expandChildren(info)) lookupAppTypes(info, halvorn, id, 0, 0);
            if (expandProperties(info)) lookupClientProperties(info, halvorn, id);
            items.addEnd(static_cast<uint32_t>(id));
            ++listed;
        }
        return listed;
    });
}
