#pragma once
// The owner of firewall configuration rows: a client (clientId = id,
// clientGroupId = 0) or a client group (clientId = 0, clientGroupId = id).
// A group's rows whose flag is 4 belong to other writers: the requests here
// neither read nor remove them (the port ranges have no flag).

#include "msg/EVGui.h"
#include "platform/db/DBtable.h"

#include <string>
#include <unordered_map>
#include <vector>

struct FirewallOwner {
    static constexpr int kOtherWritersFlag = 4;

    bool isClient = false;
    int id = 0;

    static FirewallOwner of(const EVGui::ClientDetail& detail) {
        return {detail.getint64(EVGui::ClientDetailFields::isClient) != 0,
                static_cast<int>(detail.getint64(EVGui::ClientDetailFields::id))};
    }

    // The owner's rows of a table with a flag column.
    void selectFlagged(DBtable& table) const {
        if (isClient)
            table.setWhere("clientId = %d", id);
        else
            table.setWhere("clientGroupId = %d AND flag <> %d", id, kOtherWritersFlag);
    }
    // The owner's rows of the port ranges.
    void selectAll(DBtable& table) const {
        if (isClient)
            table.setWhere("clientId = %d", id);
        else
            table.setWhere("clientGroupId = %d", id);
    }
    template <class Row>
    void own(Row& row) const {
        row.clientId = isClient ? id : 0;
        row.clientGroupId = isClient ? 0 : id;
    }
};

// The other side of a restriction or route: forClientId or forClientGroupId.
template <class Row>
void setFirewallTarget(Row& row, const EVGui::ClientDetail& detail) {
    const FirewallOwner target = FirewallOwner::of(detail);
    row.forClientId = target.isClient ? target.id : 0;
    row.forClientGroupId = target.isClient ? 0 : target.id;
}

// The name of client or client group `id` ("id = %d" on APP_Client or
// APP_ClientGroup): 0 found, 100 none, else the database's code with its
// text in `error`.
int firewallEntityName(bool isClient, int id, std::string& name, std::string& error);
// The names of the clients or client groups `ids` in one read, by id (an id
// without a row has none): 0, else the database's code with its text in `error`.
int firewallEntityNames(bool isClient, const std::vector<int>& ids, std::unordered_map<int, std::string>& names,
                        std::string& error);

EVGui::ClientDetail firewallClientDetail(bool isClient, int id, const std::string& name);
