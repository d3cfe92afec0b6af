// Bodies of the client lists and of the client property query. Each reads
// the clients from APP_Client and their current properties (APP_ClientProp
// rows whose modified is 0) and, where the caller asks for it, leaves out
// the clients the user may not see, by the rights model. Results bind by
// position: the order of each column list is the contract.

#include "platform/security/EvSecurityCheck.h"
#include "platform/serverdb/ServerConversions.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

// A client property's current value (or NULL) as an SQL expression over client `c`.
std::string rawProperty(const char* name) {
    return std::string("(SELECT p.attrVal FROM APP_ClientProp p WHERE p.componentNameId = c.id AND p.attrName = '") +
           name + "' AND p.modified = 0 ORDER BY p.id DESC LIMIT 1)";
}
std::string property(const char* name, const char* fallback) {
    return "COALESCE(" + rawProperty(name) + ", " + fallback + ")";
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

// The 81 result columns of getclientlistAndInitialProps, in order. The
// columns that no caller reads and that nothing stores are 0, '' or NULL.
std::string initialPropsQuery() {
    const std::string columns[] = {
        "c.id", "c.name", "c.displayName", "c.clientDescription", "c.net_hostname", "c.simOperatingSystemId",
        text("OS Name"), number("Hardware Id"), text("Hardware Name"), activity(1), activity(2), number("Deleted"),
        number("Client Priority", "-1"), number("Client Flag"),
        "EXISTS (SELECT 1 FROM APP_Platform pl WHERE pl.clientId = c.id AND pl.platformType = 1)",
        number("Encryption"), text("RSA Public Key"), text("RSA Private Key SF"), "c.releaseId", "c.status",
        number("Virtual Client"), number("Physical Client Id"), clientNamed("Physical Client Id"),
        number("DC Installed"), number("Content Indexing Enabled"), activity(19), number("Update Status"),
        number("Snap Backups Enabled"), number("Snap Backups BZ Installed"), number("Collect Delegate Information"),
        number("Do not Single Instance Email Messages"), number("No Physical Machine Present"),
        number("Proxy FS Client Id"), clientNamed("Proxy FS Client Id"), "c.evmgrcPort", number("Mini SRM"),
        number("Virtual Discovered"), number("EDC Discovered"), "c.specialClientFlags", number("Outlook Addin"),
        number("Farvik Client Count"), text("Version Info"), number("Release Id When Installed"),
        number("Archiver Enabled"), number("Virtual Entity Flags"), number("Advanced FS Package Installed"),
        number("Remote Cache Enabled"), number("Web Server Installed"), "c.kzdPort", "0", "0",
        "0", "0", "0", "0", "0", "0", "0", "0",  // the caller's rights, which the list does not read
        text("SP Version Info"), "NULL", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "c.GUID", "0", "0", "0",
        "0", "0", "0", "0", "''", "0",
    };
    static_assert(std::size(columns) == 81);
    return selectList(columns) + " FROM APP_Client c WHERE c.id > 0 ORDER BY c.name COLLATE NOCASE, c.id";
}

// Keeps the rows of `rows` (client id in column 0) that `keep` accepts.
template <class Keep>
void keepRows(std::vector<DbRow>& rows, Keep keep) {
    std::vector<DbRow> kept;
    for (DbRow& row : rows)
        if (keep(row)) kept.push_back(std::move(row));
    rows = std::move(kept);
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
        keepRows(call.result, [&](const DbRow& row) {
            return visibility.canSeeClient(user, static_cast<unsigned long>(row[0].asInt64()));
        });
    }
    return 0;
});

// ?1 user, ?2 Halvorn, ?4 and ?5 the operation pair: every client the user
// sees (all of them for an administrator), with the capability bits of the
// operation that the user holds on it.
ServerProcedureRegistration nameList("getClientNameList", [](ProcedureCall& call, std::string* error) {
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
        row[3] = DbValue(static_cast<long long>(static_cast<int>(bits)));
        return true;
    });
    return 0;
});

// How getClientProps returns one column: as stored, right-trimmed, padded
// to the fixed width of its temporary column, or converted to a number
// (NULL then takes the default, when there is one).
enum class Form { Stored, Trimmed, Padded, Number };
struct PropsColumn {
    std::string sql;
    Form form;
    DbValue fallback;  // numbers: the value when missing
};

PropsColumn stored(std::string sql) { return {std::move(sql), Form::Stored, {}}; }
PropsColumn trimmed(std::string sql) { return {std::move(sql), Form::Trimmed, {}}; }
PropsColumn numberProp(const char* name, DbValue fallback = DbValue()) {
    return {rawProperty(name), Form::Number, fallback};
}

// The 49 result columns of getClientProps over client `c` (?1).
const std::vector<PropsColumn>& propsColumns() {
    static const std::vector<PropsColumn> columns = {
        stored("c.name"),
        stored("c.clientDescription"),
        trimmed("c.net_hostname"),
        trimmed(rawProperty("DataPipeInterface")),
        numberProp("DiskFullPercent"),
        numberProp("AgingDays"),
        numberProp("Proxy Content Indexing"),
        numberProp("JobResultsThresholdMB", 0),
        trimmed(rawProperty("Patch Local Location")),
        numberProp("Patch Location flag"),
        trimmed("c.oqHostName"),
        trimmed("(SELECT pl.install_dir FROM APP_Platform pl WHERE pl.clientId = c.id AND pl.platformType = 4)"),
        // The id is checked to be a number before the row is returned (shapeProps).
        trimmed("(SELECT z.TimeZoneName FROM SchedTimeZone z WHERE z.TimeZoneID = CAST(" +
                rawProperty("timezone id") + " AS INTEGER))"),
        stored("c.clientSkewTime"),
        numberProp("Encrypt: restoreAccess"),
        numberProp("Encrypt: drToolAccess"),
        trimmed(rawProperty("Alt Cache Partition")),
        trimmed("c.jobResultDir"),
        stored("(SELECT MAX(r.release) FROM LicUsage u JOIN simAllOmbrelRel r ON r.id = u.releaseid WHERE u.CId = "
               "c.id AND u.opType = 'Install' AND u.LicType NOT IN (71, 10, 26))"),
        stored("(SELECT u.Build FROM LicUsage u WHERE u.CId = c.id AND u.opType = 'Install' AND u.LicType NOT IN "
               "(71, 10, 26) ORDER BY u.opTimeUTC DESC LIMIT 1)"),
        trimmed(rawProperty("Centera Resource File")),
        stored("c.kzdPort"),
        stored("c.evmgrcPort"),
        numberProp("Encrypt: Type", 2),
        numberProp("Encrypt: Key Length", 128),
        trimmed(rawProperty("Job Results Dir Username")),
        numberProp("Content Indexing Enabled", 0),
        trimmed(rawProperty("FLR Log Filepath")),
        numberProp("NW Err Retry Flag", 1),
        numberProp("NW Err Retry Frequency", 30),
        numberProp("NW Err Retry Count", 40),
        numberProp("Virtual Client", 0),
        numberProp("Active Physical Node", 0),
        {property("URL for Compliance Search", "''"), Form::Padded, {}},
        {property("URL for End-User Search", "''"), Form::Padded, {}},
        {property("URL for Administrator", "''"), Form::Padded, {}},
        numberProp("Web Server for Search", 0),
        numberProp("Proxy for Exchange", 0),
        numberProp("UPDATE CACHE AGENT ID", 0),
        numberProp("Snap Shot Engine", 0),
        numberProp("Snap Backups Enabled", 0),
        stored("CASE WHEN EXISTS (SELECT 1 FROM APP_Platform pl WHERE pl.clientId = c.id AND pl.platformType = 2) "
               "AND (EXISTS (SELECT 1 FROM patchInfo pi WHERE pi.ClientId = c.id AND pi.AppTypeId = 1071) "
               "OR EXISTS (SELECT 1 FROM SimOperatingSystem os WHERE os.id = c.simOperatingSystemId "
               "AND os.type <> 'Windows')) AND c.releaseId >= 13 THEN 1 ELSE 0 END"),
        numberProp("Collect Delegate Information", 0),
        numberProp("Do not Single Instance Email Messages", 0),
        numberProp("Proxy Filesystem Client Id", 0),
        numberProp("Global Zone Host", 0),
        {property("Web Search Server For Webclient", "''"), Form::Padded, {}},
        {property("Web Service URL For Webclient", "''"), Form::Padded, {}},
        // The highest current "Enable Archive" value of the client's agents.
        {"(SELECT MAX(CAST(jp.attrVal AS INTEGER)) FROM APP_JOVProp jp JOIN APP_JOVName j ON j.id = "
         "jp.componentNameId WHERE j.clientId = c.id AND jp.attrName = 'Enable Archive' AND jp.modified = 0)",
         Form::Number, DbValue(0)},
    };
    return columns;
}

constexpr size_t kTimezoneColumn = 12;
constexpr size_t kArchiverColumn = 48;
constexpr size_t kFixedWidth = 255;

std::string propsQuery() {
    std::string sql = "SELECT ";
    const auto& columns = propsColumns();
    for (size_t i = 0; i < columns.size(); ++i) sql += (i ? ", " : "") + columns[i].sql;
    // The raw texts that are converted before use: the time-zone id and the agents' archive values.
    sql += ", " + rawProperty("timezone id") +
           ", (SELECT group_concat(jp.attrVal, char(1)) FROM APP_JOVProp jp JOIN APP_JOVName j ON j.id = "
           "jp.componentNameId WHERE j.clientId = c.id AND jp.attrName = 'Enable Archive' AND jp.modified = 0)";
    return sql + " FROM APP_Client c WHERE c.id = ?1";
}

std::string rightTrimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Shapes one read row as the server returns it; false with the server's
// text when a value does not convert to its column's number.
bool shapeProps(DbRow& row, std::string* error) {
    const auto& columns = propsColumns();
    DbValue converted;
    // A time-zone id that is not a number fails; one that names no zone gives ''.
    if (!serverToInt(row[columns.size()], &converted, error)) return false;
    std::string agents = row[columns.size() + 1].asText();
    for (size_t start = 0; !row[columns.size() + 1].isNull() && start <= agents.size();) {
        size_t end = agents.find('\1', start);
        if (end == std::string::npos) end = agents.size();
        if (!serverToInt(DbValue(agents.substr(start, end - start)), &converted, error)) return false;
        start = end + 1;
    }
    row.resize(columns.size());
    for (size_t i = 0; i < columns.size(); ++i) {
        DbValue& value = row[i];
        switch (columns[i].form) {
        case Form::Stored: break;
        case Form::Trimmed:
            if (!value.isNull()) value = DbValue(rightTrimmed(value.asText()));
            else if (i == kTimezoneColumn) value = DbValue("");
            break;
        case Form::Padded: {
            std::string text = value.asText();
            if (text.size() < kFixedWidth) text.append(kFixedWidth - text.size(), ' ');
            value = DbValue(text.substr(0, kFixedWidth));
            break;
        }
        case Form::Number:
            if (i != kArchiverColumn && !serverToInt(value, &converted, error)) return false;
            value = value.isNull() ? columns[i].fallback : (i == kArchiverColumn ? value : converted);
            break;
        }
    }
    return true;
}

// ?1 Halvorn, ?2 client, ?3 the user when hiding is on for the user (0
// when not): the client's one row; none for a client without an APP_Client
// row, or one that user may not see.
ServerProcedureRegistration clientProps("getClientProps", [](ProcedureCall& call, std::string* error) {
    static const std::string sql = propsQuery();
    const long long client = call.args().at(1).asInt64();
    int rc = call.query(sql, {client}, &call.result);
    if (rc != 0) {
        *error = call.error();
        return rc;
    }
    for (DbRow& row : call.result)
        if (!shapeProps(row, error)) {
            call.result.clear();
            return 1;
        }
    if (const long long user = call.args().at(2).asInt64()) {
        EvVisibilityCheck visibility(0);
        if (!visibility.canSeeClient(static_cast<unsigned long>(user), static_cast<unsigned long>(client)))
            call.result.clear();
    }
    return 0;
});

}  // namespace
