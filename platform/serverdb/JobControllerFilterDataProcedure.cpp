// Native body of AppGetJCFilterData: the stored job-controller filters
// (APP_JobCtrlFilter) as an Api::GetJobControllerFilterDataResponse, each
// filter's id and name in id order. It takes no input.

#include "msg/Api.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <utility>

namespace {

constexpr const char* kProcedure = "AppGetJCFilterData";

int filterData(ProcedureCall& call, std::string* error) {
    Api::GetJobControllerFilterDataResponse response;
    auto& filters = *response.getlistobject<Api::IdName>(Api::GetJobControllerFilterDataResponseFields::filters, true);
    if (int status = call.eachRow("SELECT id, name FROM APP_JobCtrlFilter ORDER BY id", {}, [&](const DbResult& row) {
            fillIdAndName(filters.emplace_back(), row, Api::IdNameFields::id, Api::IdNameFields::name);
        }))
        return *error = call.error(), status;
    call.answerDocument(std::move(response), kProcedure);
    return 0;
}

ServerProcedureRegistration registration(kProcedure, filterData);

}  // namespace
