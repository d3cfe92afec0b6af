// Native bodies of the storage-array procedures that read XML:
// SMUpdateControlHostUniqueId records the unique identifier and the aliases
// of each control host of its list; MM_SMGetLastSuccessfulAccessNodeForArray
// names the access node that last reached an array.

#include "platform/msg/XmlText.h"
#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace {

struct ControlHostDetails {
    long long controlHostId = 0;
    std::string uniqueIdentifier;
    std::vector<std::pair<std::string, long long>> aliases;  // name, type
};

void answer(ProcedureCall& call, int code, const std::string& text) {
    call.result.push_back({DbValue(code), DbValue(text)});
}

// <SMUpdateControlHostUniqueId><ControlHostDetails><Id/><ControlHostId/><UniqueIdentifier/>
// <AliasList><Alias Name = "..." Type = "..." /></AliasList></ControlHostDetails>...
int updateControlHostUniqueId(ProcedureCall& call, std::string* error) {
    const std::vector<DbValue>& args = call.args();
    if (args.size() != 1) {
        *error = "SMUpdateControlHostUniqueId takes the control-host list";
        return -1;
    }
    pugi::xml_document document;
    std::string text = args[0].asText();
    pugi::xml_node root = loadedXml(document, text) ? document.child("SMUpdateControlHostUniqueId") : pugi::xml_node();
    if (!root) {
        answer(call, 1, "The control-host list cannot be read.");
        return 0;
    }
    std::vector<ControlHostDetails> hosts;
    for (pugi::xml_node node : root.children("ControlHostDetails")) {
        ControlHostDetails host;
        host.controlHostId = node.child("ControlHostId").text().as_llong();
        host.uniqueIdentifier = node.child_value("UniqueIdentifier");
        for (pugi::xml_node alias : node.child("AliasList").children("Alias"))
            host.aliases.emplace_back(alias.attribute("Name").value(), alias.attribute("Type").as_llong());
        std::vector<DbRow> rows;
        int status = call.query("SELECT 1 FROM SMControlHost WHERE ControlHostId = ?1", {host.controlHostId}, &rows);
        if (status != 0) return *error = call.error(), status;
        if (rows.empty()) {
            answer(call, 1, "Control host [" + std::to_string(host.controlHostId) + "] does not exist.");
            return 0;
        }
        hosts.push_back(std::move(host));
    }
    for (const ControlHostDetails& host : hosts) {
        int status = call.execute(
            "UPDATE SMControlHost SET UniqueIdentifier = ?2, ModifiedTime = datetime('now') "
            "WHERE ControlHostId = ?1",
            {host.controlHostId, host.uniqueIdentifier});
        if (status == 0)
            status = call.execute("DELETE FROM SMArrayAlias WHERE ControlHostId = ?1", {host.controlHostId});
        for (size_t i = 0; status == 0 && i < host.aliases.size(); ++i)
            status = call.execute("INSERT INTO SMArrayAlias (ControlHostId, AliasName, AliasType) VALUES (?1, ?2, ?3)",
                                  {host.controlHostId, host.aliases[i].first, host.aliases[i].second});
        if (status != 0) return *error = call.error(), status;
    }
    answer(call, 0, "");
    return 0;
}

// <MM_SMGetLastSuccessfulAccessNodeForArrayReq><ArrayNum>N</ArrayNum></...>
int lastSuccessfulAccessNode(ProcedureCall& call, std::string* error) {
    const std::vector<DbValue>& args = call.args();
    pugi::xml_document document;
    std::string text = args.size() == 1 ? args[0].asText() : std::string();
    pugi::xml_node request =
        loadedXml(document, text) ? document.child("MM_SMGetLastSuccessfulAccessNodeForArrayReq") : pugi::xml_node();
    if (!request.child("ArrayNum")) {
        *error = "MM_SMGetLastSuccessfulAccessNodeForArray: the request names no array";
        return -1;
    }
    long long arrayNum = request.child("ArrayNum").text().as_llong();
    std::vector<DbRow> rows;
    int status = call.query(
        "SELECT ?1, ifnull((SELECT ClientId FROM SMArrayController WHERE ControlHostId = ?1 "
        "AND LastSuccessfulAccessTime > 0 ORDER BY LastSuccessfulAccessTime DESC, "
        "ArrayControllerId DESC LIMIT 1), 0)",
        {arrayNum}, &rows);
    if (status != 0) return *error = call.error(), status;
    call.result = std::move(rows);
    return 0;
}

ServerProcedureRegistration updateRegistration("SMUpdateControlHostUniqueId", updateControlHostUniqueId);
ServerProcedureRegistration accessNodeRegistration("MM_SMGetLastSuccessfulAccessNodeForArray",
                                                   lastSuccessfulAccessNode);

}  // namespace
