// Bodies of the client lists and of the client property query. Each reads
// the clients from APP_Client and their current properties (APP_ClientProp
// rows whose modified is 0; the latest row of a name wins) and, where the
// caller asks for it, leaves out the clients the user may not see, by the
// rights model (the caller's facts read once, a failed read failing the
// call). The lists hand each client on as it is read. Results bind by
// position: the order of each column list is the contract.

#include "platform/base/Utf8Cut.h"
#include "platform/security/EvCallerFacts.h"
#include "platform/serverdb/ListRights.h"
#include "platform/serverdb/ServerConversions.h"
#include "platform/serverdb/ServerProcedures.h"

#include <strings.h>

#include <array>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

struct NoCase {
    using is_transparent = void;  // looks up a stored name without copying it
    bool operator()(const std::string& a, const std::string& b) const { return strcasecmp(a.c_str(), b.c_str()) < 0; }
    bool operator()(const std::string& a, const char* b) const { return strcasecmp(a.c_str(), b) < 0; }
    bool operator()(const char* a, const std::string& b) const { return strcasecmp(a, b.c_str()) < 0; }
};
using Properties = std::map<std::string, DbValue, NoCase>;

// The current properties of `client`.
int readProperties(ProcedureCall& call, const DbValue& client, Properties* out) {
    std::vector<DbRow> rows;
    int rc = call.query(
        "SELECT attrName, attrVal FROM APP_ClientProp WHERE modified = 0 AND componentNameId = ?1 ORDER BY id",
        {client}, &rows);
    for (DbRow& row : rows) (*out)[row[0].asText()] = std::move(row[1]);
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

// One result column of the initial-properties list: a stored column of the
// client, a property (a number with its default, or a text), the name of
// the client a property names, an activity's state, or a constant for the
// columns that no caller reads and that nothing stores.
struct ListColumn {
    enum Kind { Stored, Number, Text, ClientName, Activity, ServerPlatform, Constant } kind;
    int stored = 0;              // Stored: position in the client query; Activity: its type; ClientName: its ordinal
    const char* name = nullptr;  // property
    DbValue value;               // Number: the default; Constant: the value
};
ListColumn stored(int position) { return {ListColumn::Stored, position, nullptr, {}}; }
ListColumn number(const char* name, long long fallback = 0) { return {ListColumn::Number, 0, name, DbValue(fallback)}; }
ListColumn text(const char* name) { return {ListColumn::Text, 0, name, {}}; }
ListColumn clientNamed(int ordinal, const char* name) { return {ListColumn::ClientName, ordinal, name, {}}; }
ListColumn activity(int type) { return {ListColumn::Activity, type, nullptr, {}}; }
ListColumn constant(DbValue value) { return {ListColumn::Constant, 0, nullptr, std::move(value)}; }

const char kClientColumns[] =
    "SELECT c.id, c.name, c.displayName, c.clientDescription, c.net_hostname, "
    "c.simOperatingSystemId, c.releaseId, c.status, c.specialClientFlags, c.evmgrcPort, "
    "c.kzdPort, c.GUID FROM APP_Client c WHERE c.id > 0";
const char kByName[] = " ORDER BY c.name COLLATE NOCASE, c.id";
// The client id as the clients in view narrow the list: not an index term, so
// that a role user's clients, too, are read in name order without a sort.
const char kInViewId[] = "+c.id";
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
            clientNamed(0, "Physical Client Id"),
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
            clientNamed(1, "Proxy FS Client Id"),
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

// The property names the list reads, each with its slot in a client's
// property values; a column's slot is that of its name (-1 for none).
// Stored names are matched without regard to case.
struct PropertySlots {
    std::vector<const char*> names;  // by slot
    std::vector<int> ofColumn;
    std::array<std::vector<int>, 64> byKey;  // the slots of each key()

    // The slot of a stored name, -1 for a name the list does not read.
    int of(const char* name) const {
        const size_t length = name ? std::strlen(name) : 0;
        if (length == 0) return -1;
        for (int slot : byKey[key(name, length)])
            if (strcasecmp(names[slot], name) == 0) return slot;
        return -1;
    }
    // The same for every spelling of a name: its length and its first and last letters.
    static size_t key(const char* name, size_t length) {
        const auto folded = [](char c) { return static_cast<size_t>(std::tolower(static_cast<unsigned char>(c))); };
        return (length * 7 + folded(name[0]) + folded(name[length - 1]) * 3) % 64;
    }
};
const PropertySlots& propertySlots() {
    static const PropertySlots slots = [] {
        PropertySlots s;
        for (const ListColumn& column : listColumns()) {
            int slot = column.name ? s.of(column.name) : -1;
            if (column.name && slot < 0) {
                slot = static_cast<int>(s.names.size());
                s.names.push_back(column.name);
                s.byKey[PropertySlots::key(column.name, std::strlen(column.name))].push_back(slot);
            }
            s.ofColumn.push_back(slot);
        }
        return s;
    }();
    return slots;
}

// What the initial-properties list reads beside the clients, and the client
// names that its properties name, looked up once each.
struct InitialPropsList {
    explicit InitialPropsList(DbConnection& db) : connection(db) {}

    // The clients that have a central-server platform, and the activities switched off per client.
    int readPlatformsAndActivities(ProcedureCall& call) {
        std::vector<DbRow> rows;
        int rc = call.query("SELECT DISTINCT clientId FROM APP_Platform WHERE platformType = 1", {}, &rows);
        if (rc != 0) return rc;
        for (const DbRow& row : rows) servers.insert(row[0].asInt64());
        rc = call.query(
            "SELECT clientId, activityType FROM APP_ActivityControl WHERE appTypeId = 0 AND instanceId = 0 "
            "AND backupSetId = 0 AND subClientId = 0 AND clientGroupId = 0 AND enabled = 0",
            {}, &rows);
        for (const DbRow& row : rows) off.insert({row[0].asInt64(), row[1].asInt64()});
        return rc;
    }

    // Opens the current properties of the listed clients in the clients' own
    // order, each client's in the order they were stored, so that they are
    // read beside the clients and none is kept past its client.
    int openProperties(ProcedureCall& call, const ListRights& rights, std::string* error) {
        std::vector<DbValue> params;
        const std::string sql =
            "SELECT p.componentNameId, p.attrName, p.attrVal FROM APP_Client c CROSS "
            "JOIN APP_ClientProp p ON p.componentNameId = c.id WHERE c.id > 0 AND p.modified = 0" +
            rights.restriction(kInViewId, &params) + kByName + ", p.id";
        int status = 0;
        properties = call.open(sql, params, &status);
        if (!properties) return queryFailed(call, error, status ? status : -1);
        const int rc = nextProperty();
        if (rc != 0) *error = properties->errorText();
        return rc;
    }
    // Steps to the next property; 0 while there is one.
    int nextProperty() {
        const int status = properties->next();
        propertyAhead = status == 0;
        return status == 100 ? 0 : status;
    }

    // The name of client `id`, '' when there is none.
    int nameOf(long long id, const std::string** name, std::string* error) {
        auto known = names.find(id);
        if (known == names.end()) {
            std::string found;
            if (int rc = eachRow("SELECT name FROM APP_Client WHERE id = ?1", {DbValue(id)}, error,
                                 [&](const DbResult& client) { found = client.valueAt(0).asText(); }))
                return rc;
            known = names.emplace(id, std::move(found)).first;
        }
        *name = &known->second;
        return 0;
    }

    // Calls `each` with every row of `sql` on the list's connection.
    template <class Each>
    int eachRow(const char* sql, const std::vector<DbValue>& params, std::string* error, Each each) {
        int status = 0;
        std::unique_ptr<DbResult> rows = connection.query(sql, params, &status);
        if (!rows) {
            *error = connection.errorText();
            return -1;
        }
        while ((status = rows->next()) == 0) each(*rows);
        if (status != 100) *error = rows->errorText();
        return status == 100 ? 0 : status;
    }

    DbConnection& connection;
    std::set<long long> servers;
    std::set<std::pair<long long, long long>> off;
    std::unique_ptr<DbResult> properties;  // positioned on the next client's first property
    bool propertyAhead = false;
    std::unordered_map<long long, std::string> names;
};

// The list's rows as the caller reads them: each column answered from the
// client's stored row, its properties or the list's facts where it stands,
// so that nothing is copied into a row of values first.
class InitialPropsRows : public DbResult {
public:
    InitialPropsRows(std::unique_ptr<InitialPropsList> list, std::unique_ptr<DbResult> clients)
        : m_list(std::move(list)), m_clients(std::move(clients)) {}

    int next() override {
        const int status = m_clients->next();
        if (status != 0) {
            if (status != 100) m_error = m_clients->errorText();
            return status;
        }
        m_id = m_clients->int64At(kId);
        if (int rc = readOwnProperties()) return rc;
        // The names that properties point at are read here, where a failed read can fail the list.
        for (size_t i = 0; i < m_columns.size(); ++i) {
            const ListColumn& column = m_columns[i];
            if (column.kind != ListColumn::ClientName) continue;
            const DbValue* value = property(static_cast<int>(i));
            if (int rc = m_list->nameOf(value ? value->asInt64() : 0, &m_names.at(column.stored), &m_error)) return rc;
        }
        return 0;
    }
    int columnCount() const override { return static_cast<int>(m_columns.size()); }
    bool isNull(int c) const override {
        const ListColumn& column = m_columns[c];
        if (column.kind == ListColumn::Stored) return m_clients->isNull(column.stored);
        return column.kind == ListColumn::Constant && column.value.isNull();
    }
    long long int64At(int c) const override {
        const ListColumn& column = m_columns[c];
        const DbValue* value = property(c);
        switch (column.kind) {
        case ListColumn::Stored: return m_clients->int64At(column.stored);
        case ListColumn::Number: return value ? value->asInt64() : column.value.asInt64();
        case ListColumn::Text: return value ? value->asInt64() : 0;
        case ListColumn::ClientName: return DbValue(*nameAt(c)).asInt64();
        case ListColumn::Activity: return m_list->off.count({m_id, column.stored}) ? 1 : 2;
        case ListColumn::ServerPlatform: return m_list->servers.count(m_id) ? 1 : 0;
        case ListColumn::Constant: return column.value.asInt64();
        }
        return 0;
    }
    double realAt(int c) const override {
        const ListColumn& column = m_columns[c];
        if (column.kind == ListColumn::Stored) return m_clients->realAt(column.stored);
        const DbValue* value = property(c);
        return column.kind == ListColumn::Text && value ? value->asReal() : static_cast<double>(int64At(c));
    }
    const char* textAt(int c) const override {
        const ListColumn& column = m_columns[c];
        const DbValue* value = property(c);
        switch (column.kind) {
        case ListColumn::Stored: return m_clients->textAt(column.stored);
        case ListColumn::Text:
            if (!value) return "";
            if (const std::string* text = value->text()) return text->c_str();
            break;
        case ListColumn::ClientName: return nameAt(c)->c_str();
        case ListColumn::Constant:
            if (column.value.isNull()) return nullptr;
            if (const std::string* text = column.value.text()) return text->c_str();
            break;
        default: break;
        }
        m_text = valueAt(c).asText();
        return m_text.c_str();
    }
    DbValue valueAt(int c) const override {
        const ListColumn& column = m_columns[c];
        const DbValue* value = property(c);
        switch (column.kind) {
        case ListColumn::Stored: return m_clients->valueAt(column.stored);
        case ListColumn::Text: return value ? *value : DbValue("");
        case ListColumn::ClientName: return DbValue(*nameAt(c));
        case ListColumn::Constant: return column.value;
        default: return DbValue(int64At(c));
        }
    }
    const std::string& errorText() const override { return m_error; }

private:
    // The current client's properties: both queries list the clients in one
    // order, so the rows ahead that name this client are all of its own.
    int readOwnProperties() {
        m_own.assign(m_slots.names.size(), DbValue());
        m_values.assign(m_slots.names.size(), nullptr);
        DbResult& properties = *m_list->properties;
        while (m_list->propertyAhead && properties.int64At(0) == m_id) {
            const int slot = m_slots.of(properties.textAt(1));
            if (slot >= 0) {  // the latest row of a name comes last
                m_own[slot] = DbValue(properties.textAt(2));
                m_values[slot] = m_own[slot].isNull() ? nullptr : &m_own[slot];
            }
            if (int rc = m_list->nextProperty()) {
                m_error = properties.errorText();
                return rc;
            }
        }
        return 0;
    }
    // The current value of column `c`'s property; null when it has none or the client lacks it.
    const DbValue* property(int c) const {
        const int slot = m_slots.ofColumn[c];
        return slot < 0 ? nullptr : m_values[slot];
    }
    // The name read for client-name column `c`.
    const std::string* nameAt(int c) const { return m_names[m_columns[c].stored]; }

    const std::vector<ListColumn>& m_columns = listColumns();
    const PropertySlots& m_slots = propertySlots();
    std::unique_ptr<InitialPropsList> m_list;
    std::unique_ptr<DbResult> m_clients;
    long long m_id = 0;
    std::vector<DbValue> m_own;                   // the current client's property values, by slot
    std::vector<const DbValue*> m_values;         // into m_own; null for none
    std::array<const std::string*, 2> m_names{};  // of the client-name columns, by ordinal
    std::string m_error;
    mutable std::string m_text;
};

// ?1 user, ?6 1 to leave out the clients the user may not see; the other
// inputs are the console's list options, which select nothing here.
ServerProcedureRegistration initialProps("getclientlistAndInitialProps", [](ProcedureCall& call, std::string* error) {
    ListRights rights(call.args().at(0).asInt64(), call.args().at(5).asInt64() != 0);
    if (long rc = rights.read(error)) return static_cast<int>(rc);
    auto list = std::make_unique<InitialPropsList>(call.connection());
    if (int rc = list->readPlatformsAndActivities(call)) return queryFailed(call, error, rc);
    if (int rc = list->openProperties(call, rights, error)) return rc;
    std::vector<DbValue> params;
    const std::string sql = kClientColumns + rights.restriction(kInViewId, &params) + kByName;
    int status = 0;
    std::unique_ptr<DbResult> clients = call.open(sql, params, &status);
    if (!clients) return queryFailed(call, error, status);
    call.stream(std::make_unique<InitialPropsRows>(std::move(list), std::move(clients)));
    return 0;
});

// ?1 user, ?2 Halvorn, ?4 and ?5 the operation pair: every client the user
// sees (all of them for an administrator), with the capability bits of the
// operation that the user holds on it.
ServerProcedureRegistration nameList("getClientNameList", [](ProcedureCall& call, std::string* error) {
    const auto& args = call.args();
    auto rights = std::make_shared<ListRights>(args.at(0).asInt64(), true);
    if (long rc = rights->read(error)) return static_cast<int>(rc);
    uint32_t halvorn = 0;
    const bool knownHalvorn = evEntityId(args.at(1).asInt64(), &halvorn);
    unsigned long capability = 0;
    evOperationCapability(static_cast<unsigned long>(args.at(3).asInt64()),
                          static_cast<unsigned long>(args.at(4).asInt64()), capability);
    // The clients in view are the local Halvorn's; another Halvorn's are checked one by one.
    std::vector<DbValue> params;
    const bool local = halvorn == 0 || halvorn == EvEntityPath::kLocalHalvornId;
    const std::string sql =
        "SELECT c.id, c.name, (SELECT p.attrVal FROM APP_ClientProp p WHERE p.componentNameId = c.id AND "
        "p.attrName = 'Deleted' AND p.modified = 0 ORDER BY p.id DESC LIMIT 1), 0, c.kzdPort, c.evmgrcPort, c.GUID, "
        "c.net_hostname, 0, c.displayName FROM APP_Client c WHERE c.id > 0" +
        (local ? rights->restriction(kInViewId, &params) : std::string()) + kByName;
    return call.stream(sql, params, [=](const DbResult& client, DbRow* row, bool* keep, std::string* error) {
        EvCapabilitySet held;
        uint32_t id = 0;
        if (knownHalvorn && evEntityId(client.int64At(0), &id))
            if (long rc = evCapabilitiesOf(rights->facts(), EvEntityPath::of(halvorn, id), &held, error))
                return static_cast<int>(rc);
        *keep = held.visible || !rights->hides();
        if (!*keep) return 0;
        row->resize(10);
        for (int c = 0; c < 10; ++c) (*row)[c] = client.valueAt(c);
        (*row)[2] = DbValue(client.isNull(2) ? 0 : (*row)[2].asInt64());
        (*row)[3] = DbValue(static_cast<long long>(static_cast<int>(capability & held.bits[0])));
        return 0;
    });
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
    Properties props;
    int rc = call.query(kPropsClient, {client}, &rows);
    if (rc != 0 || (rc = readProperties(call, client, &props)) != 0) return queryFailed(call, error, rc);
    if (rows.empty()) return 0;
    DbValue timezone, archiver;
    if ((rc = readDerived(call, client, props, &timezone, &archiver, error)) != 0) return rc;
    DbRow row;
    if (!shapeProps(rows[0], props, timezone, archiver, &row, error)) return 1;
    if (const long long user = call.args().at(2).asInt64()) {
        EvCallerFacts facts(nullptr, user);
        bool seen = false;
        if (long rc = evSeesClient(facts, client.asInt64(), &seen, error)) return static_cast<int>(rc);
        if (!seen) return 0;
    }
    call.result.push_back(std::move(row));
    return 0;
});

}  // namespace
