// Native body of AppGetJCFilterData: the stored job-controller filters
// (APP_JobCtrlFilter) as an Api::GetJobControllerFilterDataResponse, each
// filter's id and name in id order. It takes no input.

#include "msg/Api.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kProcedure = "AppGetJCFilterData";

int filterData(ProcedureCall& call, std::string* error) {
    std::vector<DbRow> rows;
    if (int status = call.query("SELECT id, name FROM APP_JobCtrlFilter ORDER BY id", {}, &rows))
        return *error = call.error(), status;
    std::vector<Api::IdName> filters;
    for (const DbRow& row : rows) {
        filters.emplace_back();
        filters.back().setint64(Api::IdNameFields::id, row[0].asInt64());
        filters.back().setstring(Api::IdNameFields::name, row[1].asText());
    }
    Api::GetJobControllerFilterDataResponse response;
    response.setlistobject(Api::GetJobControllerFilterDataResponseFields::filters, filters);
    return call.answerXml(response, kProcedure, error);
}

ServerProcedureRegistration registration(kProcedure, filterData);

}  // namespace
