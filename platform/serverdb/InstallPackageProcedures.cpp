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
// Room each package keeps for the sub-folder the installer's list adds to it
// (the longest it names, "Packages/Windows").
constexpr size_t kSubFolderRoom = 17;

// The package of `row` (id, name), with room for its sub-folder.
void fillPackage(TMMsg::InstallPackageInfo& package, const DbResult& row) {
    const std::string_view name = rowText(row, 1);
    package.reserveFields(3, name.size() + 1 + kSubFolderRoom);
    package.setint64(TMMsg::InstallPackageInfoFields::id, row.int64At(0));
    package.setstring(TMMsg::InstallPackageInfoFields::name, name);
}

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
                     [&](const DbResult& row) { fillPackage(packages.emplace_back(), row); })) {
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
