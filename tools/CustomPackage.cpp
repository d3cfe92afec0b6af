// The custom install package: the installation's custom-package tool run for
// the request's central-server client, proxy client and firewall port, and
// the package marked ready when the tool succeeded.

#include "catalogue/messages/Common.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/ApplProperty.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZHalvornInfo.h"
#include "platform/settings/KZPI_Base.h"
#include "tools/CommandLineProcess.h"
#include "tools/ToolsHandlers.h"

#include <string>

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgUpdateCustomePackage";
constexpr const char* kDebugTag = "onMsgUpdateCustomePackage";
constexpr const char* kProgram = "UpdateCustomPackage.exe ";
constexpr const char* kPackageFile = "..\\Packages\\WinX64_Install.exe";
constexpr unsigned int kWaitRounds = 60;
constexpr const char* kNoClient = "Client name is invalid, please give correct client name";
constexpr const char* kNoProxy = "Proxy client name is invalid, please give correct proxy client name";
constexpr const char* kNoPort = "fwPort is not available, please give fwPort in input xml.";

namespace Fields = App::UpdateCustomePackageReqFields;
namespace Client = KzEntities::ClientEntityFields;

// The tool changes the installation's package and a Halvorn-wide parameter.
bool mayManageHalvorn(XmlCall& call) {
    return call.security.canManageRarazize(call.userId, static_cast<long>(KZHalvornInfo::kLocalHalvornId)) == 1;
}

// A request that does not decode fails the first check.
constexpr auto kUpdateCustomPackage =
    XmlFrame::generic(kTag).rights(mayManageHalvorn).onDecodeFailure({Msg::GUIMSG_XMLERROR, kNoClient});

// The client of `field` when it names an id and a name, else null.
const KzEntities::ClientEntity* namedClient(App::UpdateCustomePackageReq& request, FkField field) {
    if (!request.isSet(field)) return nullptr;
    const auto* client = request.getObjectAccessor<KzEntities::ClientEntity>(true, field);
    return client->isSet(Client::clientId) && !client->getstring(Client::clientName).empty() ? client : nullptr;
}

std::string networkHostName(const KzEntities::ClientEntity& client) {
    std::string hostName;
    const auto id = static_cast<unsigned long>(client.getint64(Client::clientId));
    if (KZClient(id).getNetworkHostname(hostName) != 0)
        EvDebug::Error(kTag, "Could not read the network host name of client [%lu].", id);
    return hostName;
}

std::string option(const char* name, const std::string& value) {
    return std::string("--") + name + "=" + quotedArgument(value);
}

}  // namespace

long ToolsHandlers::onMsgUpdateCustomePackage(MessageInfo* info, std::string& xml) {
    App::UpdateCustomePackageReq request;
    return runXmlFrame(kUpdateCustomPackage, info, xml, &request, [&](XmlCall& call) -> long {
        std::string commandLine = KZPI_Base().getHomeDirectory() + "/" + kProgram;
        const KzEntities::ClientEntity* server = namedClient(request, Fields::oqClient);
        const KzEntities::ClientEntity* proxy = namedClient(request, Fields::proxyClient);
        const char* rejection = !server                          ? kNoClient
                                : !proxy                         ? kNoProxy
                                : !request.isSet(Fields::fwPort) ? kNoPort
                                                                 : nullptr;
        if (rejection) {
            call.text = rejection;
            return Msg::GUIMSG_XMLERROR;
        }
        const std::string arguments = option("packageFile", kPackageFile) + " " +
                                      option("oqClientName", server->getstring(Client::clientName)) + " " +
                                      option("oqClientHostName", networkHostName(*server)) + " " +
                                      option("proxyClientName", proxy->getstring(Client::clientName)) + " " +
                                      option("proxyClientHostName", networkHostName(*proxy)) + " " +
                                      option("fwPortNumber", std::to_string(request.getint64(Fields::fwPort)));
        if (arguments.size() >= kCommandArgumentArea) {
            call.text = argumentsTooLong("UpdateCustomPackage.exe");
            return 1;
        }
        commandLine += arguments;
        EvDebug::DebugLvl(kDebugTag, 10, "Starting process [%s]", commandLine.c_str());
        std::string errorText;
        if (const int result = StartCommandLineProcess(commandLine.c_str(), errorText, kWaitRounds)) {
            EvDebug::DebugLvl(kDebugTag, 1, "Error: Failed to execute UpdateCustomPackge, error code[%d].", result);
            call.text = errorText;
            return result;
        }
        // The package is ready only once that is stored.
        std::string storeText;
        const ApplProperty ready(TOVRA_PACKAGE_IS_READY, ApplProperty::kText, "1", 1);
        if (const int rc = GlobalParamInterfaceDB().setProperty(ready, storeText, false, nullptr)) {
            call.text = storeText;
            return rc;
        }
        EvDebug::DebugLvl(kDebugTag, 10, "%s", "Successfully executed UpdateCustomPackge");
        return call.respondGeneric();
    });
}
