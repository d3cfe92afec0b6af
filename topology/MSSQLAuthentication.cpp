// The SQL Server authentication of a client group (ClientGroupAuth), read
// for the console; only for a group in the caller's view.

#include "catalogue/AppType.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/ClientGroupSettings.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "topology/TopologyHandlers.h"

#include <list>
#include <string>

namespace {

namespace Req = EVGui::MSSQLAuthenticationReqFields;
namespace Resp = EVGui::MSSQLAuthenticationRespFields;

constexpr const char* kTag = "onMsgGetMSSQLAuthentication";
constexpr unsigned long kLocalHalvorn = 2;

constexpr auto kGetMSSQLAuthentication = XmlFrame::console(kTag);

// Whether a member of the group has the SQL Server agent; the first such member ends the scan.
bool hasSqlServerMember(unsigned long groupId) {
    std::list<unsigned long> clients;
    std::list<std::string> names;
    if (ClientApplicationList::getClientList(clients, names, kLocalHalvorn, groupId, nullptr, 4) != 0) return false;
    for (unsigned long client : clients) {
        std::list<unsigned long> types;
        std::list<std::string> typeNames;
        if (ClientApplicationList::getApplicationTypes(types, typeNames, client, nullptr, 1) != 0) continue;
        for (unsigned long type : types)
            if (AppTypeSet::sqlServerType81Agents(type)) return true;
    }
    return false;
}

bool readable(int status) { return status == 0 || status == kEntityNotFound; }

}  // namespace

long TopologyHandlers::onMsgGetMSSQLAuthentication(MessageInfo* info, std::string& xml) {
    EVGui::MSSQLAuthenticationReq request;
    return runXmlFrame(kGetMSSQLAuthentication, info, xml, &request, [&](XmlCall& call) -> long {
        EVGui::MSSQLAuthenticationResp response;
        const auto groupId = static_cast<unsigned long>(static_cast<uint32_t>(request.getint64(Req::clientGroupId)));
        if (groupId == 0) return call.respond(response);
        if (!EvVisibilityCheck(0).canSeeClientGroup(call.userId, groupId)) {
            EvDebug::Error(kTag, "User [%lu] may not see client group [%lu].", call.userId, groupId);
            return call.fail(call.event.evPrintf(Msg::GUIMSG_SECURITYERR));
        }
        if (!hasSqlServerMember(groupId)) {
            response.setint64(Resp::hasSqlServerMember, 0);
            return call.respond(response);
        }
        response.setint64(Resp::hasSqlServerMember, 1);
        ClientGroupAuth auth(groupId);
        const auto failed = [&](const char* line, int status) {
            EvDebug::Error(kTag, line, status);
            call.event << static_cast<int>(groupId);
            return call.fail(call.event.evPrintf(Msg::GUIMSG_FAIL_MSSQL_AUTH_GET));
        };
        unsigned long overrideGlobal = 0, windows = 0;
        std::string userName;
        if (int rc = auth.getMSSQLOverrideGlobalAuth(overrideGlobal, nullptr); !readable(rc))
            return failed("Error [%d] returned from getMSSQLOverrideGlobalAuth.", rc);
        response.setint64(Resp::overrideGlobalAuth, static_cast<int64_t>(overrideGlobal));
        if (int rc = auth.getMSSQLUseWindowsAuth(windows, nullptr); !readable(rc))
            return failed("Error [%d] returned from getMSSQLUseWindowsAuth.", rc);
        response.setint64(Resp::useWindowsAuth, static_cast<int64_t>(windows));
        if (int rc = auth.getMSSQLUserName(userName, nullptr); !readable(rc))
            return failed("Error [%d] returned from getMSSQLUserName.", rc);
        response.setstring(Resp::userName, userName);
        return call.respond(response);
    });
}
