// Native bodies of the update-agent setters and of the content configuration
// read. Each setter writes all or nothing and answers exactly one row, which
// its callers take as the procedure's success.

#include "platform/msg/XmlText.h"
#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <ctime>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kStoreContent = 1;
constexpr int kRemoveContent = 3;
constexpr int kSetApplianceOS = 1;
constexpr int kClearApplianceOS = 2;

long long now() { return static_cast<long long>(std::time(nullptr)); }

// The changed-row count of the last statement on the call's connection.
int changes(ProcedureCall& call, long long* count) {
    std::vector<DbRow> rows;
    int status = call.query("SELECT changes()", {}, &rows);
    if (status == 0) *count = rows[0][0].asInt64();
    return status;
}

// After a statement that ended with `rc`: its changed rows added to `total`; the first failure.
int addChanges(ProcedureCall& call, int rc, long long& total) {
    long long changed = 0;
    if (rc == 0) rc = changes(call, &changed);
    if (rc == 0) total += changed;
    return rc;
}

// Client, local drive, enabled, follows the central cache, cache path, account
// name, stored password, deleted, share path. A set creates the client's row
// (oModified 0) or rewrites it (oModified 1); a delete marks it deleted.
int setUpdateAgent(ProcedureCall& call, std::string* error) {
    const std::vector<DbValue>& a = call.args();
    if (a.size() != 9) {
        *error = "SetPatchUpdateAgentInfo takes nine inputs";
        return -1;
    }
    const DbValue client = a[0];
    long long updated = 0, modified = 0;
    int status = call.allOrNothing([&] {
        if (a[7].asInt64() != 0) {
            int rc = call.execute("UPDATE PatchUpdateAgentInfo SET isDeleted = 1 WHERE clientId = ?1 AND isDeleted = 0",
                                  {client});
            return rc ? rc : changes(call, &updated);
        }
        std::vector<DbRow> rows;
        if (int rc = call.query("SELECT id FROM PatchUpdateAgentInfo WHERE clientId = ?1 ORDER BY id LIMIT 1", {client},
                                &rows))
            return rc;
        std::vector<DbValue> values = {client, a[1], a[2], a[3], a[4], a[5], a[6], a[8]};
        if (rows.empty()) {
            updated = 1;
            return call.execute(
                "INSERT INTO PatchUpdateAgentInfo (clientId, isLocalDrive, isEnabled, autoSyncWithOQ, "
                "cachePath, username, passwd, SWSharePath, isDeleted) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 0)",
                values);
        }
        values.push_back(rows[0][0]);
        modified = 1;
        int rc = call.execute(
            "UPDATE PatchUpdateAgentInfo SET isLocalDrive = ?2, isEnabled = ?3, autoSyncWithOQ = ?4, "
            "cachePath = ?5, username = ?6, passwd = ?7, SWSharePath = ?8, isDeleted = 0 WHERE id = ?9",
            values);
        return rc ? rc : changes(call, &updated);
    });
    if (status != 0) return status;
    call.result.push_back({DbValue(updated), DbValue(modified)});
    return 0;
}

// The clients that the configurations of a PatchUAContentConfigs document name.
bool namedClients(const std::string& xml, std::set<long long>* clients) {
    pugi::xml_document document;
    if (!loadedXml(document, xml)) return false;
    for (const pugi::xml_node& config : document.document_element().children())
        if (pugi::xml_attribute client = config.attribute("clientId")) clients->insert(client.as_llong());
    return true;
}

// Operation 1 stores the document for the current release under each client
// it names; 3 removes what is stored for them. rcount: the rows written or removed.
int setContentConfig(ProcedureCall& call, std::string* error) {
    const std::vector<DbValue>& a = call.args();
    if (a.size() != 3) {
        *error = "SetPatchUAContentConfig takes an operation, a document and a number";
        return -1;
    }
    const long long operation = a[0].asInt64();
    if (operation != kStoreContent && operation != kRemoveContent) {
        *error = "SetPatchUAContentConfig: operation " + std::to_string(operation) + " is not known";
        return -1;
    }
    std::set<long long> clients;
    if (!namedClients(a[1].asText(), &clients)) {
        *error = "SetPatchUAContentConfig: the content configuration cannot be read";
        return -1;
    }
    long long count = 0;
    int status = call.allOrNothing([&] {
        for (long long client : clients) {
            int rc = operation == kRemoveContent
                         ? call.execute("DELETE FROM PatchUAContentConfig WHERE clientId = ?1", {client})
                         : call.execute(
                               "INSERT OR REPLACE INTO PatchUAContentConfig (clientId, releaseId, contentXml, "
                               "performOptimalSync, modified) "
                               "SELECT ?1, ifnull(max(id), 0), ?2, ?3, ?4 FROM simAllOmbrelRel",
                               {client, a[1], a[2], now()});
            if (int failed = addChanges(call, rc, count)) return failed;
        }
        return 0;
    });
    if (status != 0) return status;
    call.result.push_back({DbValue(count)});
    return 0;
}

// An empty content configuration document: what an agent without one holds.
const char kNoContentConfigs[] = "<EVGui_PatchUAContentConfigs />";

// ?2 the update agent's client, ?3 the release (?1 and ?4 are fixed by the
// caller, 3 and 0): one row holding the PatchUAContentConfigs document stored
// for the agent and release with only the configurations that name the agent,
// or an empty document when none is stored.
int readContentConfig(ProcedureCall& call, std::string* error) {
    const std::vector<DbValue>& a = call.args();
    if (a.size() != 4) {
        *error = "GetPatchUAContentConfig takes four numbers";
        return -1;
    }
    const long long client = a[1].asInt64();
    std::vector<DbRow> rows;
    if (int status = call.query("SELECT contentXml FROM PatchUAContentConfig WHERE clientId = ?1 AND releaseId = ?2",
                                {a[1], a[2]}, &rows))
        return status;
    if (rows.empty()) {
        call.result.push_back({DbValue(kNoContentConfigs)});
        return 0;
    }
    pugi::xml_document document;
    if (!document.load_string(rows[0][0].asText().c_str())) {
        *error = "GetPatchUAContentConfig: the stored content configuration cannot be read";
        return -1;
    }
    pugi::xml_node root = document.document_element();
    for (pugi::xml_node config = root.first_child(); config;) {
        pugi::xml_node next = config.next_sibling();
        pugi::xml_attribute named = config.attribute("clientId");
        if (named && named.as_llong() != client) root.remove_child(config);
        config = next;
    }
    call.result.push_back({DbValue(savedXml(document, pugi::format_raw | pugi::format_no_declaration))});
    return 0;
}

// Operation 2 clears the agent's appliance operating systems; 1 makes them the
// ids of the list (separated by commas or semicolons). rcount: rows written or removed.
int setApplianceOS(ProcedureCall& call, std::string* error) {
    const std::vector<DbValue>& a = call.args();
    if (a.size() != 3) {
        *error = "SetPatchApplianceOS takes a client, an operation and a list";
        return -1;
    }
    const long long operation = a[1].asInt64();
    std::vector<long long> systems;
    if (operation == kSetApplianceOS) {
        std::string list = a[2].asText();
        for (char& c : list)
            if (c == ';') c = ',';
        std::istringstream in(list);
        std::string item;
        while (std::getline(in, item, ',')) {
            if (item.find_first_not_of(" \t") == std::string::npos) continue;
            size_t end = 0;
            long long id = 0;
            try {
                id = std::stoll(item, &end);
            } catch (const std::exception&) {
                end = 0;
            }
            if (end == 0 || item.find_first_not_of(" \t", end) != std::string::npos) {
                *error = "SetPatchApplianceOS: '" + item + "' is not an operating-system id";
                return -1;
            }
            systems.push_back(id);
        }
    } else if (operation != kClearApplianceOS) {
        *error = "SetPatchApplianceOS: operation " + std::to_string(operation) + " is not known";
        return -1;
    }
    long long count = 0;
    int status = call.allOrNothing([&] {
        int rc = call.execute("DELETE FROM PatchApplianceOS WHERE clientId = ?1", {a[0]});
        if (rc == 0) rc = changes(call, &count);
        if (rc != 0 || operation == kClearApplianceOS) return rc;
        count = 0;
        for (long long id : systems) {
            rc = call.execute("INSERT OR IGNORE INTO PatchApplianceOS (clientId, simOperatingSystemId) VALUES (?1, ?2)",
                              {a[0], id});
            if (int failed = addChanges(call, rc, count)) return failed;
        }
        return 0;
    });
    if (status != 0) return status;
    call.result.push_back({DbValue(count)});
    return 0;
}

ServerProcedureRegistration updateAgent("SetPatchUpdateAgentInfo", setUpdateAgent);
ServerProcedureRegistration contentConfig("SetPatchUAContentConfig", setContentConfig);
ServerProcedureRegistration contentConfigRead("GetPatchUAContentConfig", readContentConfig);
ServerProcedureRegistration applianceOS("SetPatchApplianceOS", setApplianceOS);

}  // namespace
