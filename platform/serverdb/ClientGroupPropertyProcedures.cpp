// Native bodies of the client-group property procedures. CGUpdateProp
// replaces one numeric property (APP_ComponentProp, component type 8) of a
// group and of the groups an App_Associations document lists;
// DLPClientGroupProp sets one named property (APP_ClientGroupProp),
// AppSetClientGroupGlobalFilters the group's "Global Filters" document. Each
// writes all or nothing.

#include "platform/msg/XmlText.h"
#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <ctime>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kClientGroupComponent = 8;
constexpr int kUnsignedLongProperty = 10;
constexpr const char* kGlobalFilters = "Global Filters";

// Group id, property type, value, association document (empty: none).
int updateGroupProperty(ProcedureCall& call, std::string* error) {
    const std::vector<DbValue>& args = call.args();
    if (args.size() != 4) {
        *error = "CGUpdateProp takes a group id, a property type, a value and an association document";
        return -1;
    }
    std::set<long long> groups = {args[0].asInt64()};
    const std::string xml = args[3].asText();
    if (!xml.empty()) {
        pugi::xml_document document;
        if (!loadedXml(document, xml)) {
            *error = "CGUpdateProp: the association document cannot be read";
            return -1;
        }
        // The entities by either name: App::Associations writes its list as "entities".
        for (const pugi::xpath_node& entity :
             document.select_nodes("/App_Associations/*[self::entity or self::entities]"))
            groups.insert(entity.node().attribute("clientGroupId").as_llong(0));
    }
    const long long propertyType = args[1].asInt64(), value = args[2].asInt64();
    const long long now = static_cast<long long>(std::time(nullptr));
    int status = call.allOrNothing([&] {
        for (long long group : groups) {
            std::vector<DbValue> params = {kClientGroupComponent, propertyType, group};
            if (int rc = call.execute("DELETE FROM APP_ComponentProp WHERE componentType = ?1 AND propertyTypeId = ?2 "
                                      "AND componentId = ?3",
                                      params))
                return rc;
            params.insert(params.end(), {kUnsignedLongProperty, value, now});
            if (int rc =
                    call.execute("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, dataType, "
                                 "longVal, longlongVal, stringVal, created, modified) "
                                 "SELECT ?1, ?3, ?2, ?4, ?5, 0, '', ?6, 0 FROM APP_ClientGroup WHERE id = ?3",
                                 params))
                return rc;
        }
        return 0;
    });
    if (status != 0) return status;
    call.result.push_back({DbValue(0)});
    return 0;
}

// Makes `value` the current value of the group's property `name`: the
// current row's id in `propId`, `changed` when it differed, the value it
// replaced (empty when none) in `before`. 0 or the database status.
int storeNamedProperty(ProcedureCall& call, const DbValue& group, const std::string& name, const std::string& value,
                       long long& propId, bool& changed, std::string& before) {
    std::vector<DbRow> rows;
    const char current[] =
        "SELECT id, attrVal FROM APP_ClientGroupProp WHERE componentNameId = ?1 AND attrName = ?2 "
        "AND modified = 0 ORDER BY id DESC LIMIT 1";
    if (int status = call.query(current, {group, name}, &rows)) return status;
    before = rows.empty() ? std::string() : rows[0][1].asText();
    changed = rows.empty() || before != value;
    if (!changed) {
        propId = rows[0][0].asInt64();
        return 0;
    }
    const long long now = static_cast<long long>(std::time(nullptr));
    int status = call.allOrNothing([&] {
        if (int rc = call.execute("UPDATE APP_ClientGroupProp SET modified = ?3 WHERE componentNameId = ?1 AND "
                                  "attrName = ?2 AND modified = 0",
                                  {group, name, now}))
            return rc;
        if (int rc =
                call.execute("INSERT INTO APP_ClientGroupProp (componentNameId, attrName, attrVal, created, modified) "
                             "VALUES (?1, ?2, ?3, ?4, 0)",
                             {group, name, value, now}))
            return rc;
        return call.query(current, {group, name}, &rows);
    });
    if (status == 0) propId = rows[0][0].asInt64();
    return status;
}

// Whether the group exists; 0 or the database status.
int groupExists(ProcedureCall& call, const DbValue& group, bool& exists) {
    std::vector<DbRow> rows;
    if (int status = call.query("SELECT COUNT(*) FROM APP_ClientGroup WHERE id = ?1", {group}, &rows)) return status;
    exists = rows[0][0].asInt64() != 0;
    return 0;
}

// Group id, two numbers that select nothing further, property name, value.
int setDlpProperty(ProcedureCall& call, std::string* error) {
    const std::vector<DbValue>& args = call.args();
    if (args.size() != 5) {
        *error = "DLPClientGroupProp takes a group id, two numbers, a property name and a value";
        return -1;
    }
    const DbValue group = args[0];
    const std::string name = args[3].asText(), value = args[4].asText();
    auto answer = [&](int code, int changed, long long propId, const std::string& text) {
        call.result.push_back({DbValue(code), DbValue(changed), DbValue(propId), DbValue(text)});
        return 0;
    };
    bool exists = false;
    if (int status = groupExists(call, group, exists)) return status;
    if (!exists) return answer(1, 0, 0, "No client group exists with id = " + group.asText());
    if (name.empty()) return answer(1, 0, 0, "The property name is empty");
    long long propId = 0;
    bool changed = false;
    std::string before;
    if (int status = storeNamedProperty(call, group, name, value, propId, changed, before)) return status;
    return answer(0, changed ? 1 : 0, propId, "");
}

// The filters document, group id, locale, user, a number, a text and the
// caller's mark: the document becomes the group's "Global Filters"; the
// answer gives the document it replaced and the one stored.
int setGlobalFilters(ProcedureCall& call, std::string* error) {
    const std::vector<DbValue>& args = call.args();
    if (args.size() != 7) {
        *error = "AppSetClientGroupGlobalFilters takes a document, a group id, a locale, a user, two values and a mark";
        return -1;
    }
    const std::string filters = args[0].asText();
    const DbValue group = args[1];
    auto answer = [&](int code, const std::string& text, const std::string& before, const std::string& after) {
        call.result.push_back({DbValue(code), DbValue(text), DbValue(before), DbValue(after)});
        return 0;
    };
    bool exists = false;
    if (int status = groupExists(call, group, exists)) return status;
    if (!exists) return answer(1, "No client group exists with id = " + group.asText(), "", "");
    pugi::xml_document document;
    if (!filters.empty() && !loadedXml(document, filters))
        return answer(1, "The global filters of the request cannot be read.", "", "");
    long long propId = 0;
    bool changed = false;
    std::string before;
    if (int status = storeNamedProperty(call, group, kGlobalFilters, filters, propId, changed, before)) return status;
    return answer(0, "", before, filters);
}

ServerProcedureRegistration groupProperty("CGUpdateProp", updateGroupProperty);
ServerProcedureRegistration dlpProperty("DLPClientGroupProp", setDlpProperty);
ServerProcedureRegistration globalFilters("AppSetClientGroupGlobalFilters", setGlobalFilters);

}  // namespace
