// The install packages of a platform, merged from the database and the
// server's software cache, and the proxy through which installations reach
// clients behind a firewall.

#include "Db/Proc/simPackageDetailsInfo.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/TMMsg.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"
#include "tools/ToolsHandlers.h"

#include <unistd.h>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr char kPackagesTag[] = "long int EvAppMgr::onMsgGetPackageInfoReq(MessageInfo*, std::string&)";
constexpr char kFirewallTag[] = "long int EvAppMgr::onMsgGetFireWallConfigReq(MessageInfo*, std::string&)";
namespace Request = TMMsg::InstallPackageListReqFields;
namespace Reply = TMMsg::InstallPackageListRespFields;

constexpr auto kPackageInfo =
    XmlFrame::generic(kPackagesTag)
        .lines(kDefaultLines.withDecode("TMMsg::InstallPackageListReq::unserialize() failed."))
        .onDecodeFailure({kXmlUnserializeFailed, kUnserializeFailedText});
constexpr auto kFirewallConfig = XmlFrame::generic(kFirewallTag);

// The cache's sub-folder of a package, by its number.
struct PackageRange {
    long long first, last;
    const char* folder;
};
constexpr PackageRange kPackageFolders[] = {
    {1, 1000, "Packages/Windows"},
    {1001, 1999, "Packages/Unix"},
    {2000, 2999, "Packages/Netware"},
};
constexpr const char* kOtherPackages = "Packages/Others";

const char* packageFolder(long long package) {
    for (const PackageRange& range : kPackageFolders)
        if (package >= range.first && package <= range.last) return range.folder;
    return kOtherPackages;
}

// The package given its sub-folder: in the room the procedure's entries keep
// for it (a decoded entry takes blocks of its own).
void withSubFolder(TMMsg::InstallPackageInfo& package) {
    namespace Field = TMMsg::InstallPackageInfoFields;
    package.setstring(Field::subFolder, packageFolder(package.getint64(Field::id)));
}

bool flagSet(const FkMessageBase& message, const FkField& field) {
    return message.isSet(field) && message.getint64(field) != 0;
}

// The server's package folder of the platform: the patch directory, then
// "KzPackages", the version text with ".0" and the platform's name.
std::string packageLocation(bool unix) {
    std::string directory, version, build, versionName, patches;
    long servicePack = 0, releaseId = 0;
    KZGlobalParam().getRarazizePatchDirectory(directory, nullptr);
    KZSimDb::GetVersionInfo(version, build, versionName, servicePack, releaseId, patches, 2, 0, 0, nullptr);
    return directory + "/" + "KzPackages" + "/" + version + ".0" + "/" + (unix ? "Unix" : "Windows");
}

// Where the packages lie, as the request asks: the install commands added,
// their presence in the cache, or each package's sub-folder.
void placePackages(const TMMsg::InstallPackageListReq& request, TMMsg::InstallPackageListResp& reply) {
    if (flagSet(request, Request::addPackages)) {
        if (!CKZPatchesUpdateDBServer().insertInstAndPostInstCmds(reply))
            EvDebug::Debug(kPackagesTag, "%s", "Failed to insert install and post install commands");
        reply.setint64(Reply::present, 1);
    } else if (!flagSet(request, Request::subFolders)) {
        const std::string location = packageLocation(request.getint64(Request::platform) != 0);
        const bool present = ::access(location.c_str(), F_OK) == 0;
        if (!present)
            EvDebug::Debug(kPackagesTag, "Packages are not present at %s, Please populate it.", location.c_str());
        reply.setint64(Reply::present, present ? 1 : 0);
    } else if (auto* packages = reply.getlistobject<TMMsg::InstallPackageInfo>(Reply::packages, false)) {
        for (TMMsg::InstallPackageInfo& package : *packages) withSubFolder(package);
    }
}

}  // namespace

long ToolsHandlers::onMsgGetPackageInfoReq(MessageInfo* info, std::string& xml) {
    TMMsg::InstallPackageListReq request;
    return runXmlFrame(kPackageInfo, info, xml, &request, [&](XmlCall& call) -> long {
        if (flagSet(request, Request::addPackages) && !CKZPatchesUpdateDBServer().AddNewAdditionalPackages())
            EvDebug::Debug(kPackagesTag, "%s", "Failed to add new additional packages present in cache");
        SprocWrapper<SimPackageDetailsInfo, SimPackageDetailsInfo_t> procedure(kPackagesTag, nullptr);
        procedure.getCursor()->setValues(xml.c_str(), static_cast<int>(info->requestValue() & 0xFFFFFFFFu));
        xml.clear();
        TMMsg::InstallPackageListResp reply;
        bool taken = false;
        const int read = procedure.getDocumentFromCursor(reply, &taken, xml, nullptr, false, true);
        if (taken && EvDebug::writes(10)) placeDocument(reply, xml, false, true);
        EvDebug::DebugLvl(kPackagesTag, 10, "xml String returned from SP %s", xml.c_str());
        if (read != 0) {
            EvDebug::Debug(kPackagesTag, "%s", "Error in processing GetPackageDetailsInfo");
            call.text = "DB error";
            return read;
        }
        if (!taken && xml.empty()) {
            EvDebug::Debug(kPackagesTag, "%s", "Possible error calling GetPackageDetailsInfo. Return string is empty");
            return 0;
        }
        if (!taken && reply.unserialize(xml) != 0) {
            call.text = kUnserializeFailedText;
            return kXmlUnserializeFailed;
        }
        std::vector<int> missing;
        if (CKZPatchesUpdateDBServer().ComputeMissingAdditionalPackages(missing))
            reply.setlistint64(Reply::missingAdditional, std::vector<int64_t>(missing.begin(), missing.end()));
        else
            EvDebug::Debug(kPackagesTag, "%s", "Failed to compute additional packages present in cache");
        placePackages(request, reply);
        if (const long failed = call.respond(reply)) return failed;
        EvDebug::DebugLvl(kPackagesTag, 10, "xml String returned to GUI %s", xml.c_str());
        return 0;
    });
}

long ToolsHandlers::onMsgGetFireWallConfigReq(MessageInfo* info, std::string& xml) {
    return runXmlFrame(kFirewallConfig, info, xml, nullptr, [&](XmlCall& call) -> long {
        namespace Field = TMMsg::FirewallConfigRespFields;
        TMMsg::FirewallConfigResp reply;
        KZGlobalParam settings;
        std::string value;
        if (settings.getProperty("installviaProxyhostname", value) == 0) reply.setstring(Field::proxyHostName, value);
        if (settings.getProperty("installviaProxyportnumber", value) == 0)
            reply.setint64(Field::proxyPort, std::atoi(value.c_str()));
        if (settings.getProperty("installviaProxyclientname", value) == 0)
            reply.setstring(Field::proxyClientName, value);
        if (const long failed = call.respond(reply)) return failed;
        EvDebug::Debug(kFirewallTag, "xml String returned to GUI %s", xml.c_str());
        return 0;
    });
}
