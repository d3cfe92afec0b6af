#include "platform/serverdb/OstrandClientTables.h"

#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <cstring>

const OstrandClientTable kOstrandClient = {"APP_Client",
                                           {"id",
                                            "name",
                                            "simOperatingSystemId",
                                            "net_hostname",
                                            "client_password",
                                            "refTime",
                                            "modified",
                                            "offlineEntity",
                                            "offlineTimeStamp",
                                            "oqHostName",
                                            "clientDescription",
                                            "jobResultDir",
                                            "clientSkewTime",
                                            "kzdPort",
                                            "evmgrcPort",
                                            "status",
                                            "releaseId",
                                            "spaceCheckFlags",
                                            "hjpId",
                                            "hjpTime",
                                            "origHJId",
                                            "GUID",
                                            "specialClientFlags",
                                            "displayName"},
                                           "id = ?1"};
const OstrandClientTable kOstrandHalvorn = {
    "APP_Halvorn",
    {"id", "number", "clientId", "parentId", "aliasName", "flags", "refTime", "userName", "userPassword", "smtpServer",
     "timeZone", "ipAddress", "modified", "hjOpMode", "drIpAddress", "encNumber", "oqGUID", "type"},
    "id = ?1"};
const OstrandClientTable kOstrandPlatform = {
    "APP_Platform", {"clientId", "platformType", "install_dir", "refTime"}, "clientId = ?1 AND platformType <> 2"};

namespace {

// The values of `row` for the columns of `table` it carries, but `skipped`.
void capturedColumns(const OstrandClientTable& table, const pugi::xml_node& row,
                     const std::vector<const char*>& skipped, std::vector<std::string>* columns,
                     std::vector<DbValue>* values) {
    for (const char* column : table.columns) {
        bool skip = false;
        for (const char* s : skipped) skip = skip || std::strcmp(s, column) == 0;
        pugi::xml_attribute value = row.attribute(column);
        if (skip || !value) continue;
        columns->push_back(std::string("\"") + column + "\"");
        values->push_back(DbValue(std::string(value.value())));
    }
}

std::string placeholders(size_t count) {
    std::string text;
    for (size_t k = 0; k < count; ++k) text += (k ? ", ?" : "?") + std::to_string(1 + k);
    return text;
}

std::string joined(const std::vector<std::string>& columns) {
    std::string text;
    for (const std::string& column : columns) text += (text.empty() ? "" : ", ") + column;
    return text;
}

}  // namespace

int insertCaptured(ProcedureCall& call, const OstrandClientTable& table, const pugi::xml_node& row,
                   const std::vector<const char*>& skipped, std::vector<std::string> columns,
                   std::vector<DbValue> values) {
    capturedColumns(table, row, skipped, &columns, &values);
    return call.execute(std::string("INSERT INTO ") + table.name + " (" + joined(columns) + ") VALUES (" +
                            placeholders(values.size()) + ")",
                        values);
}

long long lastInsertedId(ProcedureCall& call, int* status) {
    std::vector<DbRow> rows;
    *status = call.query("SELECT last_insert_rowid()", {}, &rows);
    return *status || rows.empty() ? 0 : rows[0][0].asInt64();
}

int firstIdOf(ProcedureCall& call, const std::string& sql, const std::vector<DbValue>& params, long long* id) {
    std::vector<DbRow> rows;
    *id = 0;
    if (int status = call.query(sql, params, &rows)) return status;
    if (!rows.empty()) *id = rows[0][0].asInt64();
    return 0;
}

int answerMerge(ProcedureCall& call, const std::function<int(MergeOutcome*)>& merge, std::string* error) {
    MergeOutcome outcome;
    bool decided = false;
    const int status = call.allOrNothing([&] {
        const int failed = merge(&outcome);
        decided = failed == 0;
        return failed ? failed : outcome.code;
    });
    if (!decided || (outcome.code == 0 && status != 0)) {
        *error = call.error();
        return status ? status : -1;
    }
    call.result.push_back({DbValue(outcome.code), DbValue(outcome.text), DbValue(outcome.value)});
    return 0;
}
