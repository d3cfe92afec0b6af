#include "platform/entity/stores/KzFwCtrl.h"

#include "platform/db/DbSql.h"

#include <vector>

namespace {

constexpr uint32_t kErrorBit = 0x80000000u;
constexpr uint32_t kNoSuchClient = 0x80000002u;

struct Section {
    const char* owner;    // "client" or "group"
    const char* column;   // the owner column
    const char* flagged;  // the condition on the tables with a flag column
};

const char* side(const DbValue& forClient) { return forClient.asInt64() != 0 ? "client" : "group"; }

long long target(const DbValue& forClient, const DbValue& forGroup) {
    return forClient.asInt64() != 0 ? forClient.asInt64() : forGroup.asInt64();
}

// The lines of one owner, nothing when it has no rows; 0 or the failed read's code.
long ownerLines(const Section& section, long long id, std::string& text, std::string& error) {
    const std::string owner = std::string(" WHERE ") + section.column + " = ?1";
    const std::string flagged = owner + section.flagged;
    std::vector<DbRow> restrictions, ports, routes, options;
    long rc = dbQuery(
        nullptr, "SELECT forClientId, forClientGroupId, restrictionType FROM APP_Firewall" + flagged + " ORDER BY id",
        {id}, &restrictions, &error);
    if (rc == 0)
        rc = dbQuery(nullptr, "SELECT startPort, endPort FROM APP_FWPortRange" + owner + " ORDER BY id", {id}, &ports,
                     &error);
    if (rc == 0)
        rc = dbQuery(nullptr,
                     "SELECT forClientId, forClientGroupId FROM App_FWOutGoingRoutes" + flagged + " ORDER BY id", {id},
                     &routes, &error);
    if (rc == 0)
        rc = dbQuery(nullptr,
                     "SELECT isDMZ, tunnelconnectionPort, keepAliveSeconds, tunnelInitSeconds, foreceSSL, lockDown, "
                     "bindOpenPortsOnly FROM App_FirewallOptions" +
                         flagged + " ORDER BY id",
                     {id}, &options, &error);
    if (rc != 0) return rc;
    if (restrictions.empty() && ports.empty() && routes.empty() && options.empty()) return 0;
    text += std::string("[") + section.owner + " " + std::to_string(id) + "]\n";
    for (const DbRow& row : restrictions)
        text += std::string("restrict ") + side(row[0]) + " " + std::to_string(target(row[0], row[1])) + " type " +
                std::to_string(row[2].asInt64()) + "\n";
    for (const DbRow& row : ports)
        text += "ports " + std::to_string(row[0].asInt64()) + "-" + std::to_string(row[1].asInt64()) + "\n";
    for (const DbRow& row : routes)
        text += std::string("route ") + side(row[0]) + " " + std::to_string(target(row[0], row[1])) + "\n";
    static const char* const kOptionNames[] = {"dmz",      "tunnelPort", "keepAlive",        "tunnelInit",
                                               "forceSSL", "lockDown",   "bindOpenPortsOnly"};
    for (const DbRow& row : options) {
        text += "options";
        for (size_t i = 0; i < row.size(); ++i)
            text += std::string(" ") + kOptionNames[i] + "=" + std::to_string(row[i].asInt64());
        text += "\n";
    }
    return 0;
}

CYulError failure(uint32_t code, const std::string& text) {
    return CYulError(code, FXCodeLocation(__FILE__, __func__, __LINE__), text);
}

}  // namespace

CYulError KzFwCtrl::genFwConfig(int clientId, std::string* config) {
    config->clear();
    std::string error;
    std::vector<DbRow> client, groups;
    if (long rc = dbQuery(nullptr, "SELECT id FROM APP_Client WHERE id = ?1", {clientId}, &client, &error))
        return failure(kErrorBit | static_cast<uint32_t>(rc), error);
    if (client.empty()) return failure(kNoSuchClient, "the client " + std::to_string(clientId) + " does not exist");
    if (long rc = dbQuery(nullptr,
                          "SELECT DISTINCT clientGroupId FROM APP_ClientGroupAssoc WHERE clientId = ?1 AND "
                          "clientGroupId <> 0 ORDER BY clientGroupId",
                          {clientId}, &groups, &error))
        return failure(kErrorBit | static_cast<uint32_t>(rc), error);
    // A group's rows of flag 4 belong to other writers and are not its configuration.
    static const Section kClient{"client", "clientId", ""};
    static const Section kGroup{"group", "clientGroupId", " AND flag <> 4"};
    std::string text;
    long rc = ownerLines(kClient, clientId, text, error);
    for (size_t i = 0; rc == 0 && i < groups.size(); ++i) rc = ownerLines(kGroup, groups[i][0].asInt64(), text, error);
    if (rc != 0) return failure(kErrorBit | static_cast<uint32_t>(rc), error);
    *config = text;
    return CYulError::Success();
}
