// Bodies of the client lists and of the client property query. Each reads
// the clients from APP_Client and their current properties (APP_ClientProp
// rows whose modified is 0; the latest row of a name wins) in one pass, and,
// where the caller asks for it, leaves out the clients the user may not see,
// by the rights model. Results bind by position: the order of each column
// list is the contract.

#include "platform/base/Utf8Cut.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/serverdb/ServerConversions.h"
#include "platform/serverdb/ServerProcedures.h"

#include <strings.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct NoCase {
    bool operator()(const std::string& a, const std::string& b) const { return strcasecmp(a.c_str(), b.c_str()) < 0; }
};
using Properties = std::map<std::string, DbValue, NoCase>;

// The current properties of every client, or of `client` alone.
int readProperties(ProcedureCall& call, const DbValue* client, std::map<long long, Properties>* out) {
    std::vector<DbRow> rows;
    int rc =
        call.query(std::string("SELECT componentNameId, attrName, attrVal FROM APP_ClientProp WHERE modified = 0") +
                       (client ? " AND componentNameId = ?1" : "") + " ORDER BY id",
                   client ? std::vector<DbValue>{*client} : std::vector<DbValue>{}, &rows);
    for (DbRow& row : rows) (*out)[row[0].asInt64()][row[1].asText()] = std::move(row[2]);
    return rc;
}

const DbValue* find(const Properties& properties, const char* name) {
    auto found = properties.find(name);
    return found == properties.end() || found->second.isNull() ? nullptr : &found->second;
}

int queryFailed(ProcedureCall& call, std::string* error, int rc) {
    *error = call.error();
    return rc;
}

// Keeps the rows of `rows` (client id in column 0) that `keep` accepts.
template <class Keep>
void keepRows(std::vector<DbRow>& rows, Keep keep) {
    std::vector<DbRow> kept;
    for (DbRow& row : rows)
        if (keep(row)) kept.push_back(std::move(row));
    rows = std::move(kept);
}

// One result column of the initial-properties list: a stored column of the
// client, a property (a number with its default, or a text), the name of
// the client a property names, an activity's state, or a constant for the
// columns that no caller reads and that nothing stores.
struct ListColumn {
    enum Kind { Stored, Number, Text, ClientName, Activity, ServerPlatform, Constant } kind;
    int stored = 0;              // Stored: position in the client query; Activity: its type
    const char* name = nullptr;  // property
    DbValue value;               // Number: the default; Constant: the value
};
ListColumn stored(int position) { return {ListColumn::Stored, position, nullptr, {}}; }
ListColumn number(const char* name, long long fallback = 0) { return {ListColumn::Number, 0, name, DbValue(fallback)}; }
ListColumn text(const char* name) { return {ListColumn::Text, 0, name, {}}; }
ListColumn clientNamed(const char* name) { return {ListColumn::ClientName, 0, name, {}}; }
ListColumn activity(int type) { return {ListColumn::Activity, type, nullptr, {}}; }
ListColumn constant(DbValue value) { return {ListColumn::Constant, 0, nullptr, std::move(value)}; }

const char kClientColumns[] =
    "SELECT c.id, c.name, c.displayName, c.clientDescription, c.net_hostname, "
    "c.simOperatingSystemId, c.releaseId, c.status, c.specialClientFlags, c.evmgrcPort, "
    "c.kzdPort, c.GUID FROM APP_Client c WHERE c.id > 0 ORDER BY c.name COLLATE NOCASE, c.id";
enum {
    kId,
    kName,
    kDisplayName,
    kDescription,
    kHostName,
    kOs,
    kRelease,
    kStatus,
    kSpecialFlags,
    kEvmgrcPort,
    kKzdPort,
    kGuid
};

// The 81 result columns of getclientlistAndInitialProps, in order.
const std::vector<ListColumn>& listColumns() {
    static const std::vector<ListColumn> columns = [] {
        std::vector<ListColumn> c = {
            stored(kId),
            stored(kName),
            stored(kDisplayName),
            stored(kDescription),
            stored(kHostName),
            stored(kOs),
            text("OS Name"),
            number("Hardware Id"),
            text("Hardware Name"),
            activity(1),
            activity(2),
            number("Deleted"),
            number("Client Priority", -1),
            number("Client Flag"),
            {ListColumn::ServerPlatform, 0, nullptr, {}},
            number("Encryption"),
            text("RSA Public Key"),
            text("RSA Private Key SF"),
            stored(kRelease),
            stored(kStatus),
            number("Virtual Client"),
            number("Physical Client Id"),
            clientNamed("Physical Client Id"),
            number("DC Installed"),
            number("Content Indexing Enabled"),
            activity(19),
            number("Update Status"),
            number("Snap Backups Enabled"),
            number("Snap Backups BZ Installed"),
            number("Collect Delegate Information"),
            number("Do not Single Instance Email Messages"),
            number("No Physical Machine Present"),
            number("Proxy FS Client Id"),
            clientNamed("Proxy FS Client Id"),
            stored(kEvmgrcPort),
            number("Mini SRM"),
            number("Virtual Discovered"),
            number("EDC Discovered"),
            stored(kSpecialFlags),
            number("Outlook Addin"),
            number("Farvik Client Count"),
            text("Version Info"),
            number("Release Id When Installed"),
            number("Archiver Enabled"),
            number("Virtual Entity Flags"),
            number("Advanced FS Package Installed"),
            number("Remote Cache Enabled"),
            number("Web Server Installed"),
            stored(kKzdPort),
        };
        c.resize(59, constant(DbValue(0)));  // data security, farm client and the caller's rights: not read
        c.push_back(text("SP Version Info"));
        c.push_back(constant(DbValue()));  // service pack and patch text: nothing stores it
        c.resize(71, constant(DbValue(0)));
        c.push_back(stored(kGuid));
        c.resize(79, constant(DbValue(0)));
        c.push_back(constant(DbValue("")));  // agent list
        c.push_back(constant(DbValue(0)));
        return c;
    }();
    return columns;
}

// The clients that have a central-server platform, and the activities switched off per client.
int readPlatformsAndActivities(ProcedureCall& call, std::set<long long>* servers,
                               std::set<std::pair<long long, long long>>* off) {
    std::vector<DbRow> rows;
    int rc = call.query("SELECT DISTINCT clientId FROM APP_Platform WHERE platformType = 1", {}, &rows);
    if (rc != 0) return rc;
    for (const DbRow& row : rows) servers->insert(row[0].asInt64());
    rc = call.query(
        "SELECT clientId, activityType FROM APP_ActivityControl WHERE appTypeId = 0 AND instanceId = 0 "
        "AND backupSetId = 0 AND subClientId = 0 AND clientGroupId = 0 AND enabled = 0",
        {}, &rows);
    for (const DbRow& row : rows) off->insert({row[0].asInt64(), row[1].asInt64()});
    return rc;
}

// ?1 user, ?6 1 to leave out the clients the user may not see; the other
// inputs are the console's list options, which select nothing here.
ServerProcedureRegistration initialProps("getclientlistAndInitialProps", [](ProcedureCall& call, std::string* error) {
    std::vector<DbRow> clients;
    std::map<long long, Properties> properties;
    std::set<long long> servers;
    std::set<std::pair<long long, long long>> off;
    int rc = call.query(kClientColumns, {}, &clients);
    if (rc != 0 || (rc = readProperties(call, nullptr, &properties)) != 0 ||
        (rc = readPlatformsAndActivities(call, &servers, &off)) != 0)
        return queryFailed(call, error, rc);
    const auto user = static_cast<unsigned long>(call.args().at(0).asInt64());
    if (call.args().at(5).asInt64() != 0) {
        EvVisibilityCheck visibility(0);
        keepRows(clients, [&](const DbRow& row) {
            return visibility.canSeeClient(user, static_cast<unsigned long>(row[kId].asInt64()));
        });
    }
    std::map<long long, std::string> names;
    std::vector<DbRow> all;
    if ((rc = call.query("SELECT id, name FROM APP_Client", {}, &all)) != 0) return queryFailed(call, error, rc);
    for (const DbRow& row : all) names[row[0].asInt64()] = row[1].asText();
    static const Properties none;
    for (const DbRow& client : clients) {
        const long long id = client[kId].asInt64();
        auto own = properties.find(id);
        const Properties& props = own == properties.end() ? none : own->second;
        DbRow row;
        for (const ListColumn& column : listColumns()) {
            const DbValue* value = column.name ? find(props, column.name) : nullptr;
            switch (column.kind) {
            case ListColumn::Stored: row.push_back(client[column.stored]); break;
            case ListColumn::Number: row.emplace_back(value ? DbValue(value->asInt64()) : column.value); break;
            case ListColumn::Text: row.emplace_back(value ? *value : DbValue("")); break;
            case ListColumn::ClientName: {
                auto named = names.find(value ? value->asInt64() : 0);
                row.emplace_back(named == names.end() ? std::string() : named->second);
                break;
            }
            case ListColumn::Activity: row.emplace_back(off.count({id, column.stored}) ? 1 : 2); break;
            case ListColumn::ServerPlatform: row.emplace_back(servers.count(id) ? 1 : 0); break;
            case ListColumn::Constant: row.push_back(column.value); break;
            }
        }
        call.result.push_back(std::move(row));
    }
    return 0;
});

// ?1 user, ?2 Halvorn, ?4 and ?5 the operation pair: every client the user
// sees (all of them for an administrator), with the capability bits of the
// operation that the user holds on it.
ServerProcedureRegistration nameList("getClientNameList", [](ProcedureCall& call, std::string* error) {
    std::map<long long, Properties> properties;
    int rc = call.query(
        "SELECT c.id, c.name, 0, 0, c.kzdPort, c.evmgrcPort, c.GUID, c.net_hostname, 0, c.displayName "
        "FROM APP_Client c WHERE c.id > 0 ORDER BY c.name COLLATE NOCASE, c.id",
        {}, &call.result);
    if (rc != 0 || (rc = readProperties(call, nullptr, &properties)) != 0) return queryFailed(call, error, rc);
    const auto& args = call.args();
    const auto user = static_cast<unsigned long>(args.at(0).asInt64());
    const auto halvorn = static_cast<unsigned long>(args.at(1).asInt64());
    EvVisibilityCheck visibility(0);
    const bool hide = visibility.isHideEnabled(user);
    keepRows(call.result, [&](DbRow& row) {
        unsigned long long see = 0, see2 = 0, bits = 0;
        const long long id = row[0].asInt64();
        if (!visibility.canUserSeeJOvNode(user, see, see2, halvorn, static_cast<unsigned long>(id), 0, 0, 0, 0) && hide)
            return false;
        visibility.GetCapabilityBitsToLook(static_cast<unsigned long>(args.at(3).asInt64()),
                                           static_cast<unsigned long>(args.at(4).asInt64()), see, see2, bits);
        auto own = properties.find(id);
        const DbValue* deleted = own == properties.end() ? nullptr : find(own->second, "Deleted");
        row[2] = DbValue(deleted ? deleted->asInt64() : 0);
        row[3] = DbValue(static_cast<long long>(static_cast<int>(bits)));
        return true;
    });
    return 0;
});

// How getClientProps returns one column: as stored, right-trimmed, padded
// to the fixed width of its temporary column (255), or converted to a
// number, NULL taking the default when there is one.
enum class Form { Stored, Trimmed, Padded, Number };
constexpr size_t kPaddedWidth = 255;  // bytes, as the server's char(255)
struct PropsColumn {
    Form form;
    int stored;                  // position in the client query, when no property
    const char* name = nullptr;  // the property
    DbValue fallback;            // numbers: the value when missing
};
PropsColumn column(Form form, int position) { return {form, position, nullptr, {}}; }
PropsColumn prop(Form form, const char* name, DbValue fallback = DbValue()) { return {form, -1, name, fallback}; }

// What getClientProps reads of the client beside its properties, in one row.
const char kPropsClient[] =
    "SELECT c.name, c.clientDescription, c.net_hostname, c.oqHostName, "
    "(SELECT pl.install_dir FROM APP_Platform pl WHERE pl.clientId = c.id AND pl.platformType = 4), "
    "c.clientSkewTime, c.jobResultDir, "
    "(SELECT MAX(r.release) FROM LicUsage u JOIN simAllOmbrelRel r ON r.id = u.releaseid WHERE u.CId = c.id "
    "AND u.opType = 'Install' AND u.LicType NOT IN (71, 10, 26)), "
    "(SELECT u.Build FROM LicUsage u WHERE u.CId = c.id AND u.opType = 'Install' AND u.LicType NOT IN (71, 10, 26) "
    "ORDER BY u.opTimeUTC DESC LIMIT 1), "
    "c.kzdPort, c.evmgrcPort, "
    "CASE WHEN EXISTS (SELECT 1 FROM APP_Platform pl WHERE pl.clientId = c.id AND pl.platformType = 2) "
    "AND (EXISTS (SELECT 1 FROM patchInfo pi WHERE pi.ClientId = c.id AND pi.AppTypeId = 1071) "
    "OR EXISTS (SELECT 1 FROM SimOperatingSystem os WHERE os.id = c.simOperatingSystemId AND os.type <> 'Windows')) "
    "AND c.releaseId >= 13 THEN 1 ELSE 0 END "
    "FROM APP_Client c WHERE c.id = ?1";
enum { pName, pDesc, pHost, pOqHost, pInstallDir, pSkew, pJobResults, pRelease, pBuild, pKzd, pEvmgrc, pSnapBZ };
constexpr int kTimezone = -2, kArchiver = -3;  // computed from other tables below

// The 49 result columns of getClientProps, in order.
const std::vector<PropsColumn>& propsColumns() {
    using F = Form;
    static const std::vector<PropsColumn> columns = {
        column(F::Stored, pName),
        column(F::Stored, pDesc),
        column(F::Trimmed, pHost),
        prop(F::Trimmed, "DataPipeInterface"),
        prop(F::Number, "DiskFullPercent"),
        prop(F::Number, "AgingDays"),
        prop(F::Number, "Proxy Content Indexing"),
        prop(F::Number, "JobResultsThresholdMB", 0),
        prop(F::Trimmed, "Patch Local Location"),
        prop(F::Number, "Patch Location flag"),
        column(F::Trimmed, pOqHost),
        column(F::Trimmed, pInstallDir),
        column(F::Trimmed, kTimezone),
        column(F::Stored, pSkew),
        prop(F::Number, "Encrypt: restoreAccess"),
        prop(F::Number, "Encrypt: drToolAccess"),
        prop(F::Trimmed, "Alt Cache Partition"),
        column(F::Trimmed, pJobResults),
        column(F::Stored, pRelease),
        column(F::Stored, pBuild),
        prop(F::Trimmed, "Centera Resource File"),
        column(F::Stored, pKzd),
        column(F::Stored, pEvmgrc),
        prop(F::Number, "Encrypt: Type", 2),
        prop(F::Number, "Encrypt: Key Length", 128),
        prop(F::Trimmed, "Job Results Dir Username"),
        prop(F::Number, "Content Indexing Enabled", 0),
        prop(F::Trimmed, "FLR Log Filepath"),
        prop(F::Number, "NW Err Retry Flag", 1),
        prop(F::Number, "NW Err Retry Frequency", 30),
        prop(F::Number, "NW Err Retry Count", 40),
        prop(F::Number, "Virtual Client", 0),
        prop(F::Number, "Active Physical Node", 0),
        prop(F::Padded, "URL for Compliance Search", ""),
        prop(F::Padded, "URL for End-User Search", ""),
        prop(F::Padded, "URL for Administrator", ""),
        prop(F::Number, "Web Server for Search", 0),
        prop(F::Number, "Proxy for Exchange", 0),
        prop(F::Number, "UPDATE CACHE AGENT ID", 0),
        prop(F::Number, "Snap Shot Engine", 0),
        prop(F::Number, "Snap Backups Enabled", 0),
        column(F::Stored, pSnapBZ),
        prop(F::Number, "Collect Delegate Information", 0),
        prop(F::Number, "Do not Single Instance Email Messages", 0),
        prop(F::Number, "Proxy Filesystem Client Id", 0),
        prop(F::Number, "Global Zone Host", 0),
        prop(F::Padded, "Web Search Server For Webclient", ""),
        prop(F::Padded, "Web Service URL For Webclient", ""),
        column(F::Number, kArchiver),
    };
    return columns;
}

std::string rightTrimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The time-zone name that the "timezone id" property names ('' when none),
// and the highest current "Enable Archive" value of the client's agents (0
// when none); a value that is not a number fails.
int readDerived(ProcedureCall& call, const DbValue& client, const Properties& props, DbValue* timezone,
                DbValue* archiver, std::string* error) {
    *timezone = DbValue("");
    DbValue id;
    std::vector<DbRow> rows;
    if (const DbValue* raw = find(props, "timezone id")) {
        if (!serverToInt(*raw, &id, error)) return 1;
        if (int rc = call.query("SELECT TimeZoneName FROM SchedTimeZone WHERE TimeZoneID = ?1", {id}, &rows))
            return queryFailed(call, error, rc);
        if (!rows.empty() && !rows[0][0].isNull()) *timezone = rows[0][0];
    }
    if (int rc = call.query("SELECT jp.attrVal FROM APP_JOVProp jp JOIN APP_JOVName j ON j.id = jp.componentNameId "
                            "WHERE j.clientId = ?1 AND jp.attrName = 'Enable Archive' AND jp.modified = 0",
                            {client}, &rows))
        return queryFailed(call, error, rc);
    *archiver = DbValue(0);
    for (const DbRow& row : rows) {
        if (!serverToInt(row[0], &id, error)) return 1;
        if (!id.isNull() && (archiver->asInt64() < id.asInt64() || archiver->isNull())) *archiver = id;
    }
    return 0;
}

// Shapes the client's row as the server returns it; false with the server's
// text when a property does not convert to its column's number.
bool shapeProps(const DbRow& client, const Properties& props, const DbValue& timezone, const DbValue& archiver,
                DbRow* row, std::string* error) {
    for (const PropsColumn& c : propsColumns()) {
        DbValue value = c.name                  ? (find(props, c.name) ? *find(props, c.name) : c.fallback)
                        : c.stored == kTimezone ? timezone
                        : c.stored == kArchiver ? archiver
                                                : client[c.stored];
        switch (c.form) {
        case Form::Stored: break;
        case Form::Trimmed:
            if (!value.isNull()) value = DbValue(rightTrimmed(value.asText()));
            break;
        case Form::Padded: {
            std::string text(utf8PrefixWithin(value.asText(), kPaddedWidth));
            text.resize(kPaddedWidth, ' ');
            value = DbValue(text);
            break;
        }
        case Form::Number:
            if (!serverToInt(value, &value, error)) return false;
            break;
        }
        row->push_back(std::move(value));
    }
    return true;
}

// ?1 Halvorn, ?2 client, ?3 the user when hiding is on for the user (0
// when not): the client's one row; none for a client without an APP_Client
// row, or one that user may not see.
ServerProcedureRegistration clientProps("getClientProps", [](ProcedureCall& call, std::string* error) {
    const DbValue client(call.args().at(1).asInt64());
    std::vector<DbRow> rows;
    std::map<long long, Properties> properties;
    int rc = call.query(kPropsClient, {client}, &rows);
    if (rc != 0 || (rc = readProperties(call, &client, &properties)) != 0) return queryFailed(call, error, rc);
    if (rows.empty()) return 0;
    const Properties& props = properties[client.asInt64()];
    DbValue timezone, archiver;
    if ((rc = readDerived(call, client, props, &timezone, &archiver, error)) != 0) return rc;
    DbRow row;
    if (!shapeProps(rows[0], props, timezone, archiver, &row, error)) return 1;
    if (const long long user = call.args().at(2).asInt64()) {
        EvVisibilityCheck visibility(0);
        if (!visibility.canSeeClient(static_cast<unsigned long>(user), static_cast<unsigned long>(client.asInt64())))
            return 0;
    }
    call.result.push_back(std::move(row));
    return 0;
});

}  // namespace
