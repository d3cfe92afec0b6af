// Body of AppAddMissingUserEntities (?1 user, ?2 locale, ?3 a sharing XML):
// runs AppSharingSetUserConfig for each element that carries "userType", in
// document order, with that element's XML, the user and the locale, and
// returns the rows they gave. A text without such elements gives no rows.

#include "platform/msg/XmlText.h"
#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace {

ServerProcedureRegistration addMissing("AppAddMissingUserEntities", [](ProcedureCall& call, std::string* error) {
    const auto& args = call.args();
    pugi::xml_document doc;
    if (!loadedXml(doc, args.at(2).asText())) {
        *error = "XML parsing: the sharing text is not a valid XML document.";
        return 1;
    }
    for (pugi::xpath_node found : doc.select_nodes("//*[@userType]")) {
        std::ostringstream element;
        found.node().print(element, "", pugi::format_raw);
        std::vector<DbRow> rows;
        int rc = call.call("AppSharingSetUserConfig", {element.str(), args.at(0), args.at(1)}, &rows);
        if (rc != 0) {
            *error = call.error();
            call.result.clear();
            return rc;
        }
        for (DbRow& row : rows) call.result.push_back(std::move(row));
    }
    return 0;
});

}  // namespace

// Body of AppSharingSetUserConfig (?1 one share entry's XML, ?2 user, ?3
// locale): the directory user (userType 1, child "user") or group (userType
// 4, child "externalGroup") named DOMAIN\name of the entry's provider
// ("providerId"), its UMUsers or UMGroups row added when missing. Answers one
// row: the id as text, the user type, the name exactly as sent, 0 and an
// empty text.
namespace {

int directoryRowId(ProcedureCall& call, const char* find, const char* add, const std::vector<DbValue>& keys,
                   long long& id) {
    std::vector<DbRow> rows;
    if (int rc = call.query(find, keys, &rows)) return rc;
    if (rows.empty()) {
        if (int rc = call.execute(add, keys)) return rc;
        if (int rc = call.query("SELECT last_insert_rowid()", {}, &rows)) return rc;
    }
    id = rows.front().front().asInt64();
    return 0;
}

ServerProcedureRegistration setUserConfig("AppSharingSetUserConfig", [](ProcedureCall& call, std::string* error) {
    pugi::xml_document doc;
    if (!loadedXml(doc, call.args().at(0).asText()) || !doc.document_element()) {
        *error = "XML parsing: the share entry is not a valid XML document.";
        return -1;
    }
    const pugi::xml_node entry = doc.document_element();
    const long long userType = entry.attribute("userType").as_llong();
    const bool user = userType == 1;
    if (!user && userType != 4) {
        *error = "AppSharingSetUserConfig: user type " + std::to_string(userType) + " is not a directory entry.";
        return -1;
    }
    const pugi::xml_node named = entry.child(user ? "user" : "externalGroup");
    const std::string name = named.attribute(user ? "name" : "externalGroupName").as_string();
    const std::string::size_type slash = name.find('\\');
    const long long provider = entry.attribute("providerId").as_llong();
    if (slash == std::string::npos || slash == 0 || slash + 1 == name.size() || provider <= 0) {
        *error = "AppSharingSetUserConfig: [" + name + "] is not a name of a directory provider.";
        return -1;
    }
    long long id = 0;
    const int rc = call.allOrNothing([&] {
        return user ? directoryRowId(call, "SELECT id FROM UMUsers WHERE login = ?1 AND umDSproviderId = ?3",
                                     "INSERT INTO UMUsers (name, login, umDSproviderId, enabled) "
                                     "VALUES (?2, ?1, ?3, 1)",
                                     {name, name.substr(slash + 1), provider}, id)
                    : directoryRowId(call, "SELECT id FROM UMGroups WHERE name = ?1 AND umdsProviderId = ?2",
                                     "INSERT INTO UMGroups (name, umdsProviderId) VALUES (?1, ?2)",
                                     {name.substr(slash + 1), provider}, id);
    });
    if (rc != 0) {
        *error = call.error();
        return rc;
    }
    call.result.push_back({std::to_string(id), userType, name, 0, std::string()});
    return 0;
});

}  // namespace
