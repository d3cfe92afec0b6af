// Native body of AppSCGGetEnumValues: the values a smart-group property of
// the catalogue (App_SCGPropertyCatalogue) takes from a fixed set, named by
// the property's id, name or kind.

#include "platform/msg/XmlText.h"
#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <map>
#include <string>
#include <vector>

namespace {

// The id and name of each value, by the property's kind; kinds without a set of values are absent.
const std::map<std::string, const char*> kValueQueries = {
    {"OS_NAME", "SELECT id, name FROM SimOperatingSystem WHERE name <> '' ORDER BY name COLLATE NOCASE, id"},
    {"INSTALLED_AGENT", "SELECT type, name FROM APP_jOVType ORDER BY name COLLATE NOCASE, type"},
    {"CLIENT_GROUP", "SELECT id, name FROM APP_ClientGroup WHERE id > 0 ORDER BY name COLLATE NOCASE, id"},
    {"CLIENT_GROUPLIST", "SELECT id, name FROM APP_ClientGroup WHERE id > 0 ORDER BY name COLLATE NOCASE, id"},
};

// ?1 user, ?2 locale, ?3 the property: <App_SCGEnumValues propId kind> with
// one <value id name/> per value; an empty text for an unknown property or
// one whose values are free.
int enumValues(ProcedureCall& call, std::string* error) {
    const std::string property = call.args().at(2).asText();
    std::vector<DbRow> catalogue;
    if (int status = call.query("SELECT id, upper(kind) FROM App_SCGPropertyCatalogue WHERE CAST(id AS TEXT) = ?1 OR "
                                "name = ?1 OR kind = ?1 ORDER BY id LIMIT 1",
                                {property}, &catalogue)) {
        *error = call.error();
        return status;
    }
    const auto query = catalogue.empty() ? kValueQueries.end() : kValueQueries.find(catalogue[0][1].asText());
    if (query == kValueQueries.end()) {
        call.result.push_back({DbValue(std::string())});
        return 0;
    }
    std::vector<DbRow> values;
    if (int status = call.query(query->second, {}, &values)) {
        *error = call.error();
        return status;
    }
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("App_SCGEnumValues");
    root.append_attribute("propId") = static_cast<long long>(catalogue[0][0].asInt64());
    root.append_attribute("kind") = catalogue[0][1].asText().c_str();
    for (const DbRow& row : values) {
        pugi::xml_node value = root.append_child("value");
        value.append_attribute("id") = static_cast<long long>(row[0].asInt64());
        value.append_attribute("name") = row[1].asText().c_str();
    }
    call.result.push_back({DbValue(savedXml(document, pugi::format_raw | pugi::format_no_declaration))});
    return 0;
}

ServerProcedureRegistration enumValueLists("AppSCGGetEnumValues", enumValues);

}  // namespace
