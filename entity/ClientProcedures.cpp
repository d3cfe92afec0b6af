// Bodies of the client procedures of the console's browse. Each reads
// the clients from APP_Client and their current properties (APP_ClientProp
// rows whose modified is 0) and, where the caller asks for it, leaves out
// the clients the user may not see, by the rights model.

#include "platform/security/EvSecurityCheck.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

// A client property's current value as an SQL expression over client `c`.
std::string property(const char* name, const char* fallback) {
    return std::string("COALESCE((SELECT p.attrVal FROM APP_ClientProp p WHERE p.componentNameId = c.id AND "
                       "p.attrName = '") +
           name + "' AND p.modified = 0 ORDER BY p.id DESC LIMIT 1), " + fallback + ")";
}
std::string number(const char* name, const char* fallback = "0") {
    return "CAST(" + property(name, fallback) + " AS INTEGER)";
}
std::string text(const char* name) { return property(name, "''"); }
// The name of the client that a numeric property names.
std::string clientNamed(const char* name) {
    return "COALESCE((SELECT o.name FROM APP_Client o WHERE o.id = " + number(name) + "), '')";
}
// 2 while the client's activity is enabled, 1 while switched off.
std::string activity(int type) {
    return "CASE WHEN EXISTS (SELECT 1 FROM APP_ActivityControl a WHERE a.clientId = c.id AND a.appTypeId = 0 "
           "AND a.instanceId = 0 AND a.backupSetId = 0 AND a.subClientId = 0 AND a.clientGroupId = 0 "
           "AND a.activityType = " + std::to_string(type) + " AND a.enabled = 0) THEN 1 ELSE 2 END";
}

template <size_t N>
std::string selectList(const std::string (&columns)[N]) {
    std::string sql = "SELECT ";
    for (const std::string& column : columns) sql += (&column == columns ? "" : ", ") + column;
    return sql;
}

// The result columns of getclientlistAndInitialProps, in order.
std::string initialPropsQuery() {
    const std::string columns[] = {
        "c.id", "c.name", "c.displayName", "c.clientDescription", "c.net_hostname", "c.simOperatingSystemId",
        text("OS Name"), number("Hardware Id"), text("Hardware Name"), number("Deleted"),
        number("Client Priority", "-1"), number("Client Flag"),
        "EXISTS (SELECT 1 FROM APP_Platform pl WHERE pl.clientId = c.id AND pl.platformType = 1)",
        number("Encryption"), text("RSA Public Key"), text("RSA Private Key SF"), "c.releaseId", "c.status",
        number("Virtual Client"), number("Physical Client Id"), clientNamed("Physical Client Id"),
        number("DC Installed"), number("Content Indexing Enabled"), activity(19), number("Update Status"),
        number("Snap Backups Enabled"), number("Snap Backups BZ Installed"), number("No Physical Machine Present"),
        number("Proxy FS Client Id"), clientNamed("Proxy FS Client Id"), number("Mini SRM"),
        number("Virtual Discovered"), number("EDC Discovered"), "c.specialClientFlags", number("Outlook Addin"),
        number("Farvik Client Count"), text("Version Info"), number("Release Id When Installed"),
        number("Archiver Enabled"), number("Virtual Entity Flags"), number("Advanced FS Package Installed"),
        number("Remote Cache Enabled"), number("Web Server Installed"), text("SP Version Info"), activity(1),
        activity(2),
    };
    std::string sql = selectList(columns);
    return sql + " FROM APP_Client c WHERE c.id > 0 ORDER BY c.name COLLATE NOCASE, c.id";
}

// Keeps the rows of `rows` (client id in column 0) that `keep` accepts.
template <class Keep>
void keepRows(std::vector<DbRow>& rows, Keep keep) {
    std::vector<DbRow> kept;
    for (DbRow& row : rows)
        if (keep(row)) kept.push_back(std::move(row));
    rows = std::move(kept);
}

bool userSees(EvVisibilityCheck& visibility, unsigned long user, const DbRow& row) {
    return visibility.canSeeClient(user, static_cast<unsigned long>(row[0].asInt64()));
}

// ?1 user, ?6 1 to leave out the clients the user may not see; the other
// inputs are the console's list options, which select nothing here.
ServerProcedureRegistration initialProps("getclientlistAndInitialProps", [](ProcedureCall& call, std::string* error) {
    static const std::string sql = initialPropsQuery();
    int rc = call.query(sql, {}, &call.result);
    if (rc != 0) {
        *error = call.error();
        return rc;
    }
    const auto user = static_cast<unsigned long>(call.args().at(0).asInt64());
    if (call.args().at(5).asInt64() != 0) {
        EvVisibilityCheck visibility(0);
        keepRows(call.result, [&](const DbRow& row) { return userSees(visibility, user, row); });
    }
    return 0;
});

// ?1 user, ?2 Halvorn, ?4 and ?5 the operation pair: every client the user
// sees (all of them for an administrator), with the capability bits of the
// operation that the user holds on it.
ServerProcedureRegistration nameList("GetClientNameList", [](ProcedureCall& call, std::string* error) {
    int rc = call.query("SELECT c.id, c.name, " + number("Deleted") +
                            ", 0, c.kzdPort, c.evmgrcPort, c.GUID, c.net_hostname, 0, c.displayName "
                            "FROM APP_Client c WHERE c.id > 0 ORDER BY c.name COLLATE NOCASE, c.id",
                        {}, &call.result);
    if (rc != 0) {
        *error = call.error();
        return rc;
    }
    const auto& args = call.args();
    const auto user = static_cast<unsigned long>(args.at(0).asInt64());
    const auto halvorn = static_cast<unsigned long>(args.at(1).asInt64());
    EvVisibilityCheck visibility(0);
    const bool hide = visibility.isHideEnabled(user);
    keepRows(call.result, [&](DbRow& row) {
        unsigned long long see = 0, see2 = 0, bits = 0;
        if (!visibility.canUserSeeJOvNode(user, see, see2, halvorn, static_cast<unsigned long>(row[0].asInt64()), 0,
                                          0, 0, 0) &&
            hide)
            return false;
        visibility.GetCapabilityBitsToLook(static_cast<unsigned long>(args.at(3).asInt64()),
                                           static_cast<unsigned long>(args.at(4).asInt64()), see, see2, bits);
        row[3] = DbValue(static_cast<long long>(bits));
        return true;
    });
    return 0;
});

// The client property page's row.
std::string clientPropsQuery() {
    const std::string columns[] = {
        "c.net_hostname", text("Interface"), number("Cache Low Water Mark"), number("Cache Aging Threshold"),
        number("Content Proxy"), number("Job Results Threshold MB"), text("Patch Location"),
        number("Patch Location Flag"), "c.oqHostName",
        "COALESCE((SELECT pl.install_dir FROM APP_Platform pl WHERE pl.clientId = c.id "
        "ORDER BY pl.platformType LIMIT 1), '')",
        text("Time Zone"), "c.clientSkewTime", number("Restore Access"), number("DR Tool Access"),
        text("Alternate Cache Partition"), "c.jobResultDir", text("Resource File Name"), "c.kzdPort", "c.evmgrcPort",
        number("Encrypt: Type", "2"), number("Encrypt: Key Length"), text("Job Results User Name"),
        number("Content Indexing Enabled"), text("CDR Log Location"), number("NW Err Retry Flag"),
        number("NW Err Retry Freq"), number("NW Err Retry Count", "40"), number("Virtual Client"),
        number("Physical Client Id"), text("Compliance Search URL"), text("End User Search URL"), text("Admin URL"),
        number("Web Server For Search"), number("Proxy For Exchange"), number("Snap Backups Enabled"),
        number("Snap Backups BZ Installed"), number("Collect Delegate Info"), number("Do Not Single Instance"),
        number("Proxy FS Client Id"), number("Global Zone Host Id"), number("Archiver Enabled"),
    };
    std::string sql = selectList(columns);
    return sql + " FROM APP_Client c WHERE c.id = ?1";
}

// ?2 client, ?3 the user when hiding is on for the user (0 when not): the
// client's row, none for a client that user may not see.
ServerProcedureRegistration clientProps("GetClientProps", [](ProcedureCall& call, std::string* error) {
    static const std::string sql = clientPropsQuery();
    const long long client = call.args().at(1).asInt64();
    int rc = call.query(sql, {client}, &call.result);
    if (rc != 0) {
        *error = call.error();
        return rc;
    }
    if (const long long user = call.args().at(2).asInt64()) {
        EvVisibilityCheck visibility(0);
        if (!visibility.canSeeClient(static_cast<unsigned long>(user), static_cast<unsigned long>(client)))
            call.result.clear();
    }
    return 0;
});

}  // namespace
