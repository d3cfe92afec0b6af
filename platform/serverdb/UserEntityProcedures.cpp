// Body of AppAddMissingUserEntities (?1 user, ?2 locale, ?3 a sharing XML):
// runs AppSharingSetUserConfig for each element that carries "userType", in
// document order, with that element's XML, the user and the locale, and
// returns the rows they gave. A text without such elements gives no rows.

#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace {

ServerProcedureRegistration addMissing("AppAddMissingUserEntities", [](ProcedureCall& call, std::string* error) {
    const auto& args = call.args();
    pugi::xml_document doc;
    if (!doc.load_string(args.at(2).asText().c_str())) {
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
