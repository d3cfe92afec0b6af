// The package list of the installer: simPackageDetailsInfo takes the request
// (TMMsg::InstallPackageListReq) and the request's value, and answers the
// packages of the request's platform (simInstallPackages: platform 0 for
// Windows, 1 for any other) as one TMMsg::InstallPackageListResp document,
// by package number, or an empty text when the platform has none. The
// request value selects nothing.

#include "msg/TMMsg.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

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
    std::vector<DbRow> rows;
    if (call.query("SELECT id, name FROM simInstallPackages WHERE platform = ?1 ORDER BY id", {DbValue(platform)},
                   &rows)) {
        *error = call.error();
        return -1;
    }
    if (rows.empty()) {
        call.result.push_back({DbValue(std::string())});
        return 0;
    }
    std::vector<TMMsg::InstallPackageInfo> packages(rows.size());
    for (size_t k = 0; k < rows.size(); ++k) {
        packages[k].setint64(TMMsg::InstallPackageInfoFields::id, rows[k][0].asInt64());
        packages[k].setstring(TMMsg::InstallPackageInfoFields::name, rows[k][1].asText());
    }
    TMMsg::InstallPackageListResp reply;
    reply.setlistobject(TMMsg::InstallPackageListRespFields::packages, packages);
    return call.answerXml(reply, "simPackageDetailsInfo", error);
}

ServerProcedureRegistration packageDetails("simPackageDetailsInfo", packageList);

}  // namespace
