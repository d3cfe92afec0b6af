// EntityIdToNameConverter: a request document with the names of the entities
// its id attributes name added beside them, so that a page can show names.
// Each kind of id is read once for the whole document; an element that
// already names its entity, and an id that names nothing, are left as they are.

#include "platform/db/DbIdList.h"
#include "platform/msg/XmlText.h"
#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kNotADocument = 9400;

// An id attribute, the name attribute added beside it and the names' query.
struct IdName {
    const char* id;
    const char* name;
    const char* query;
};
const IdName kIdNames[] = {
    {"clientId", "clientName", "SELECT id, name FROM APP_Client WHERE id IN (SELECT value FROM json_each(?1))"},
    {"clientGroupId", "clientGroupName",
     "SELECT id, name FROM APP_ClientGroup WHERE id IN (SELECT value FROM json_each(?1))"},
    {"appTypeId", "appName", "SELECT type, name FROM APP_jOVType WHERE type IN (SELECT value FROM json_each(?1))"},
    {"instanceId", "instanceName",
     "SELECT id, name FROM APP_InstanceName WHERE id IN (SELECT value FROM json_each(?1))"},
    {"backupsetId", "backupsetName",
     "SELECT id, name FROM APP_BackupSetName WHERE id IN (SELECT value FROM json_each(?1))"},
    {"subclientId", "subclientName",
     "SELECT id, subclientName FROM APP_Application WHERE id IN (SELECT value FROM json_each(?1))"},
};

// The elements of `document` that carry `id` without `name`.
std::vector<pugi::xml_node> unnamed(const pugi::xml_document& document, const IdName& kind) {
    std::vector<pugi::xml_node> found;
    for (pugi::xpath_node hit : document.select_nodes((std::string("//*[@") + kind.id + "]").c_str()))
        if (!hit.node().attribute(kind.name)) found.push_back(hit.node());
    return found;
}

// Adds the names of one kind of id; 0, or the database's code.
int addNames(ProcedureCall& call, const IdName& kind, const std::vector<pugi::xml_node>& elements) {
    std::set<long long> ids;
    for (pugi::xml_node element : elements) ids.insert(element.attribute(kind.id).as_llong());
    std::vector<DbRow> rows;
    if (int status = call.query(kind.query, {DbValue(dbIdList(ids))}, &rows)) return status;
    std::map<long long, std::string> names;
    for (const DbRow& row : rows) names[row[0].asInt64()] = row[1].asText();
    for (pugi::xml_node element : elements) {
        auto name = names.find(element.attribute(kind.id).as_llong());
        if (name != names.end()) element.append_attribute(kind.name) = name->second.c_str();
    }
    return 0;
}

int entityIdToName(ProcedureCall& call, std::string* error) {
    if (call.args().size() != 1) {
        *error = "EntityIdToNameConverter takes 1 input";
        return -1;
    }
    const std::string text = call.args()[0].asText();
    pugi::xml_document document;
    if (!loadedXml(document, text) || !document.document_element()) {
        *error = "EntityIdToNameConverter: the input is no XML document";
        return kNotADocument;
    }
    for (const IdName& kind : kIdNames) {
        const std::vector<pugi::xml_node> elements = unnamed(document, kind);
        if (elements.empty()) continue;
        if (int status = addNames(call, kind, elements)) return status;
    }
    call.result.push_back({DbValue(savedXml(document, pugi::format_raw | pugi::format_no_declaration))});
    return 0;
}

ServerProcedureRegistration converter("EntityIdToNameConverter", entityIdToName);

}  // namespace
