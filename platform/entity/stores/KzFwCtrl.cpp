#include "platform/entity/stores/KzFwCtrl.h"

#include "platform/entity/rows/ClientRows.h"
#include "platform/entity/rows/FirewallRows.h"

#include <vector>

namespace {

constexpr uint32_t kErrorBit = 0x80000000u;
constexpr uint32_t kNoSuchClient = 0x80000002u;

const char* side(const DbValue& forClient) { return forClient.asInt64() != 0 ? "client" : "group"; }

long long target(const DbValue& forClient, const DbValue& forGroup) {
    return forClient.asInt64() != 0 ? forClient.asInt64() : forGroup.asInt64();
}

// The lines of one owner, nothing when it has no rows; 0 or the failed read's code.
long ownerLines(FirewallRows::Owner owner, long long id, std::string& text, std::string& error) {
    std::vector<DbRow> restrictions, ports, routes, options;
    long rc = FirewallRows::restrictions(owner, id, restrictions, error);
    if (rc == 0) rc = FirewallRows::portRanges(owner, id, ports, error);
    if (rc == 0) rc = FirewallRows::routes(owner, id, routes, error);
    if (rc == 0) rc = FirewallRows::options(owner, id, options, error);
    if (rc != 0) return rc;
    if (restrictions.empty() && ports.empty() && routes.empty() && options.empty()) return 0;
    text += std::string("[") + (owner == FirewallRows::Owner::Client ? "client" : "group") + " " + std::to_string(id) +
            "]\n";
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
    std::vector<DbRow> groups;
    bool client = false;
    if (long rc = ClientRows::exists(static_cast<unsigned long>(clientId), client, nullptr, &error))
        return failure(kErrorBit | static_cast<uint32_t>(rc), error);
    if (!client) return failure(kNoSuchClient, "the client " + std::to_string(clientId) + " does not exist");
    if (long rc = FirewallRows::clientGroups(clientId, groups, error))
        return failure(kErrorBit | static_cast<uint32_t>(rc), error);
    std::string text;
    long rc = ownerLines(FirewallRows::Owner::Client, clientId, text, error);
    for (size_t i = 0; rc == 0 && i < groups.size(); ++i)
        rc = ownerLines(FirewallRows::Owner::Group, groups[i][0].asInt64(), text, error);
    if (rc != 0) return failure(kErrorBit | static_cast<uint32_t>(rc), error);
    *config = text;
    return CYulError::Success();
}
