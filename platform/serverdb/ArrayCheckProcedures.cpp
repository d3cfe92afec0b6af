// Body of AppCheckIfClientOrArrayExists (?1 the check request XML): one row
// per "ArrayClientDetails" entry, named by its "Id", with the array
// (control host, by its "ArrayId" and "Vendor") and the client (by the
// "ControlHost" name) already configured for it and the first conflict:
// 1 another array holds its "UniqueIdentifier" (added entries only), 2 its
// aliases belong to other control hosts (listed), 6 none of its aliases is
// the host name of the client that the entry names. A request that does not parse answers one
// row with o_errorCode 1.

#include "platform/msg/XmlText.h"
#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <strings.h>

#include <set>
#include <string>
#include <vector>

namespace {

long long firstNumber(const std::vector<DbRow>& rows) { return rows.empty() ? 0 : rows[0][0].asInt64(); }

// Fills `row` for one entry; 0, or the database's code.
int checkEntry(ProcedureCall& call, const pugi::xml_node& entry, DbRow* row) {
    auto text = [&](const char* name) { return std::string(entry.child_value(name)); };
    auto number = [&](const char* name) { return entry.child(name).text().as_llong(); };
    std::vector<std::string> aliases;
    for (pugi::xml_node alias : entry.child("AliasList").children("Alias"))
        if (*alias.child_value()) aliases.push_back(alias.child_value());
    std::vector<DbRow> found;
    int rc = call.query(
        "SELECT ControlHostId FROM SMControlHost WHERE SMArrayId = ?1 AND (?2 = '' OR SnapVendorName = ?2) "
        "ORDER BY ControlHostId",
        {text("ArrayId"), text("Vendor")}, &found);
    if (rc != 0) return rc;
    const long long controlHost = text("ArrayId").empty() ? 0 : firstNumber(found);
    rc = call.query("SELECT id FROM APP_Client WHERE ?1 <> '' AND (name = ?1 OR net_hostname = ?1) ORDER BY id",
                    {text("ControlHost")}, &found);
    if (rc != 0) return rc;
    const long long client = firstNumber(found);
    const long long self = number("CtrlHostId") > 0 ? number("CtrlHostId") : controlHost;

    long long pending = 0;
    std::string duplicates;
    if (number("ArrayAdd") == 1 && !text("UniqueIdentifier").empty()) {
        rc = call.query(
            "SELECT m.ControlHostId FROM SMArray a JOIN SMArrayCtrlHostMap m ON m.ArrayId = a.Id "
            "WHERE a.UniqueID = ?1 AND m.ControlHostId <> ?2",
            {text("UniqueIdentifier"), self}, &found);
        if (rc != 0) return rc;
        if (!found.empty()) pending = 1;
    }
    if (pending == 0 && !aliases.empty()) {
        std::set<long long> hosts;
        for (const std::string& alias : aliases) {
            if ((rc = call.query("SELECT ControlHostId FROM SMArrayAlias WHERE AliasName = ?1 AND ControlHostId <> ?2",
                                 {alias, self}, &found)) != 0)
                return rc;
            for (const DbRow& r : found) hosts.insert(r[0].asInt64());
        }
        for (long long host : hosts) duplicates += (duplicates.empty() ? "" : ",") + std::to_string(host);
        if (!hosts.empty()) pending = 2;
    }
    const long long owner = number("ClientId");
    if (pending == 0 && !aliases.empty() && owner > 0) {
        if ((rc = call.query("SELECT net_hostname FROM APP_Client WHERE id = ?1", {owner}, &found)) != 0) return rc;
        const std::string host = found.empty() ? "" : found[0][0].asText();
        bool matches = host.empty();
        for (const std::string& alias : aliases) matches = matches || strcasecmp(alias.c_str(), host.c_str()) == 0;
        if (!matches) pending = 6;
    }
    *row = {DbValue(number("Id")), DbValue(controlHost), DbValue(client), DbValue(pending), DbValue(0),
            DbValue(""),           DbValue(duplicates)};
    return 0;
}

ServerProcedureRegistration check("AppCheckIfClientOrArrayExists", [](ProcedureCall& call, std::string* error) {
    pugi::xml_document doc;
    pugi::xml_node root;
    if (loadedXml(doc, call.args().at(0).asText())) root = doc.child("AppCheckIfNASClientOrArrayExists");
    if (!root) {
        call.result = {{DbValue(0), DbValue(0), DbValue(0), DbValue(0), DbValue(1),
                        DbValue("The array check request is not a valid XML document."), DbValue("")}};
        return 0;
    }
    for (pugi::xml_node entry : root.children("ArrayClientDetails")) {
        DbRow row;
        if (int rc = checkEntry(call, entry, &row); rc != 0) {
            *error = call.error();
            call.result.clear();
            return rc;
        }
        call.result.push_back(std::move(row));
    }
    return 0;
});

}  // namespace
