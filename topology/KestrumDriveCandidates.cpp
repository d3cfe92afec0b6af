// Endpoint drives: the machines with an active installation of the drive's
// package that can serve a drive pseudo client as member servers, and the
// index servers its procedure finds for the console's request.

#include "Db/Proc/AppSyncKestrumGetIndexServers.h"
#include "catalogue/messages/Topology.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "topology/MemberServerCandidates.h"
#include "topology/TopologyHandlers.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kServersTag = "EvAppMgr::discoverKestrumDriveServers";
constexpr const char* kIndexServersTag = "EvAppMgr::discoverKestrumIndexServers";

constexpr XmlFrame kServers =
    XmlFrame::console(kServersTag)
        .sets(App::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .lines({"Error [%d] return from FkMessageBase::Initialize.", "Error [%d] returned from unserialize",
                "ErrorCode [%d] returned from serialize."});
constexpr XmlFrame kIndexServers =
    XmlFrame::console(kIndexServersTag)
        .sets(App::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .owned()
        .lines(kDefaultLines.withInitialize("ErrorCode [%d] return from FkMessageBase::Initialize.")
                   .withDecode("ErrorCode [%d] returned from unserialize"));

// Member servers: every active installation of package 252 on a client that
// is no drive pseudo client itself; no rights and no release are checked.
constexpr member_servers::CandidateList kServerCandidates{kServersTag,
                                                          "Failed to get package Table . Error [%d ...\n%s].",
                                                          "Kestrum Drive Client",
                                                          "isKestrumDriveClient returned error",
                                                          false,
                                                          0,
                                                          false};
const member_servers::Packages kDrivePackage{{252}, true};

long listServers(XmlCall& call) {
    std::vector<member_servers::Candidate> found;
    if (long failed = member_servers::read(call, kServerCandidates, kDrivePackage, found)) return failed;
    App::KestrumDriveProxyDiscoverResp response;
    member_servers::listMemberServers(found, *response.getlistobject<KzEntities::MemberServerEntity>(
                                                 App::KestrumDriveProxyDiscoverRespFields::memberServers, true));
    return member_servers::respond(call, response);
}

// The procedure's document is the answer, as it comes (empty: none).
long listIndexServers(XmlCall& call) {
    SprocWrapper<AppSyncKestrumGetIndexServers, AppSyncKestrumGetIndexServers_t> procedure(kIndexServersTag, call.tran);
    const std::string request = call.xml;
    procedure.getCursor()->setValues(request.c_str());
    call.xml.clear();
    if (int rc = procedure.getXMLFromCursor(call.xml, nullptr, false, true)) {
        EvDebug::Error(kIndexServersTag, "Failed to get index servers for Kestrum from database. Error [%d].", rc);
        return call.fail(Msg::IndexServersNotRead);
    }
    EvDebug::DebugLvl(kIndexServersTag, 8, "Output response [%s]", call.xml.c_str());
    EvDebug::DebugLvl(kIndexServersTag, 8, "Response XML = [%s]", call.xml.c_str());
    return 0;
}

}  // namespace

int TopologyHandlers::discoverKestrumDriveServers(MessageInfo* info, std::string& xml) {
    EvDebug::DebugLvl(kServersTag, 3, "Request for fetching available Kestrum Drive Member Servers.Input request [%s]",
                      xml.c_str());
    App::KestrumDriveProxyDiscoverReq request;
    return runXmlFrame(kServers, info, xml, &request, [](XmlCall& call) { return listServers(call); }) != 0 ? 1 : 0;
}

int TopologyHandlers::discoverKestrumIndexServers(MessageInfo* info, std::string& xml) {
    EvDebug::DebugLvl(kIndexServersTag, 8,
                      "Request for fetching available Kestrum Drive Index Servers. Input request [%s]", xml.c_str());
    App::KestrumDriveIndexServerDiscoverReq request;
    return runXmlFrame(kIndexServers, info, xml, &request, [](XmlCall& call) { return listIndexServers(call); }) != 0
               ? 1
               : 0;
}
