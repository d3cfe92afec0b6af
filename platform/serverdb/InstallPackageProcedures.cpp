// The package list of the installer: simPackageDetailsInfo takes the request
// (TMMsg::InstallPackageListReq) and the request's value, and answers the
// packages of the request's platform (simInstallPackages: platform 0 for
// Windows, 1 for any other) as one TMMsg::InstallPackageListResp document,
// by package number, or an empty text when the platform has none. The
// request value selects nothing.

#include "msg/TMMsg.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <utility>

namespace {

// The server's text for a document it cannot read.
constexpr int kNotADocument = 9400;

int packageList(ProcedureCall& call, std::string* error) {
    TMMsg::InstallPackageListReq request;
    if (request.unserialize(call.args().at(0).asText()) != 0) {
        *error = "XML parsing: the request is not a package list request";
        return kNotADocument;
    }
    const long long platform = request.getint64(TMMsg::InstallPackageListReqFields::platform) != 0 ? 1 : 0;
    TMMsg::InstallPackageListResp reply;
    auto& packages =
        *reply.getlistobject<TMMsg::InstallPackageInfo>(TMMsg::InstallPackageListRespFields::packages, true);
    if (call.eachRow("SELECT id, name FROM simInstallPackages WHERE platform = ?1 ORDER BY id", {DbValue(platform)},
                     [&](const DbResult& row) {
                         fillIdAndName(packages.emplace_back(), row, TMMsg::InstallPackageInfoFields::id,
                                       TMMsg::InstallPackageInfoFields::name);
                     })) {
        *error = call.error();
        return -1;
    }
    if (packages.empty()) {
        call.result.push_back({DbValue(std::string())});
        return 0;
    }
    call.answerDocument(std::move(reply), "simPackageDetailsInfo");
    return 0;
}

ServerProcedureRegistration packageDetails("simPackageDetailsInfo", packageList);

}  // namespace
