// DbArchiveGetDrivingTableSchema: a App::GetDrivingTableSchemaReq as XML and
// the schema document the agent's tool wrote answer, as one row of one text
// outXml, an App::GetDrivingTableSchemaResp: the schema's name, the driving
// table with its columns, then the schema's other tables in document order.
// The document is
//   <database name="ORCL">
//     <schema name="HR">
//       <table name="EMPLOYEES">
//         <column name="EMPLOYEE_ID" type="NUMBER" primaryKey="1"/> ...
// with schema and table names compared without regard to case.

#include "msg/App.h"
#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <strings.h>
#include <string>
#include <vector>

namespace {

constexpr int kNotFound = 1;

bool sameName(const char* a, const std::string& b) { return strcasecmp(a, b.c_str()) == 0; }

App::DbArchiveTable tableOf(const pugi::xml_node& table) {
    namespace Col = App::DbArchiveColumnFields;
    std::vector<App::DbArchiveColumn> columns;
    for (const pugi::xml_node& node : table.children("column")) {
        App::DbArchiveColumn column;
        column.setstring(Col::name, node.attribute("name").as_string());
        column.setstring(Col::dataType, node.attribute("type").as_string());
        column.setint64(Col::primaryKey, node.attribute("primaryKey").as_int());
        columns.push_back(column);
    }
    App::DbArchiveTable entry;
    entry.setstring(App::DbArchiveTableFields::name, table.attribute("name").as_string());
    entry.setlistobject(App::DbArchiveTableFields::columns, columns);
    return entry;
}

ServerProcedureRegistration drivingTableSchema("DbArchiveGetDrivingTableSchema", [](ProcedureCall& call,
                                                                                    std::string* error) {
    namespace Req = App::GetDrivingTableSchemaReqFields;
    App::GetDrivingTableSchemaReq request;
    if (call.args().size() < 2 || request.unserialize(call.args()[0].asText()) != 0) {
        *error = "DbArchiveGetDrivingTableSchema: the request is not a GetDrivingTableSchemaReq";
        return kNotFound;
    }
    pugi::xml_document document;
    const std::string text = call.args()[1].asText();
    if (!document.load_buffer(text.data(), text.size())) {
        *error = "DbArchiveGetDrivingTableSchema: the schema document is not XML";
        return kNotFound;
    }
    const std::string schemaName = request.getstring(Req::schemaName);
    const std::string drivingName = request.getstring(Req::drivingTable);
    pugi::xml_node schema;
    for (const pugi::xml_node& node : document.child("database").children("schema"))
        if (sameName(node.attribute("name").as_string(), schemaName)) schema = node;
    if (!schema) {
        *error = "DbArchiveGetDrivingTableSchema: the database has no schema [" + schemaName + "]";
        return kNotFound;
    }
    App::GetDrivingTableSchemaResp response;
    namespace Resp = App::GetDrivingTableSchemaRespFields;
    std::vector<App::DbArchiveTable> others;
    bool found = false;
    for (const pugi::xml_node& table : schema.children("table")) {
        if (!found && sameName(table.attribute("name").as_string(), drivingName)) {
            response.setObjectAccessor(Resp::drivingTable, tableOf(table));
            found = true;
        } else {
            others.push_back(tableOf(table));
        }
    }
    if (!found) {
        *error = "DbArchiveGetDrivingTableSchema: the schema [" + schemaName + "] has no table [" + drivingName + "]";
        return kNotFound;
    }
    response.setstring(Resp::schemaName, schema.attribute("name").as_string());
    response.setlistobject(Resp::tables, others);
    std::string xml;
    if (int rc = response.serialize(xml, true)) {
        *error = "DbArchiveGetDrivingTableSchema: the answer did not serialise";
        return rc;
    }
    call.result.push_back({DbValue(xml)});
    return 0;
});

}  // namespace
