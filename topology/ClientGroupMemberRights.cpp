#include "topology/ClientGroupMemberRights.h"

#include "Db/Proc/sec_canAddClientToClientGroup.h"
#include "Db/Proc/sec_getClientListDontHaveCap.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "db/wrappers/SprocWrapper.h"
#include "msg/App.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"

#include <vector>

namespace {

constexpr const char* kTag = "checkClientGroupMemberRights";
constexpr long long kAgentManagementCapability = 2, kStricterCapability = 8194;
constexpr int kSecurityAlert = 7, kSecurityCondition = 12;

// The names of the listed clients on which the user lacks `capability`,
// joined by ","; 0 or the reading's status.
int clientsLacking(long userId, long long capability, const std::list<unsigned long>& clients, DBtran* tran,
                   std::string& names) {
    App::ClientList list;
    list.setlistint64(std::vector<int64_t>(clients.begin(), clients.end()), 1, 1);
    std::string encoded;
    list.serialize(encoded, true);
    SprocWrapper<Sec_getClientListDontHaveCap, Sec_getClientListDontHaveCap_t> procedure(kTag, tran);
    procedure.getCursor()->setValues(static_cast<int>(userId), capability, encoded.c_str());
    int count = 0, status;
    while ((status = getNextRow(procedure.getCursor(), &count, -1, 0)) == 0) {
        const char* name = procedure.getCursor()->getDataPtr()->o_clientName;
        names += (names.empty() ? "" : ",") + std::string(name ? name : "");
    }
    return status == 100 ? 0 : status;
}

int refuse(long userId, const std::string& userName, unsigned long rightsMessage, const std::string& names,
           std::string& errorText) {
    EvEvent event;
    const std::string rights = event.evPrintf(rightsMessage);
    const std::string object = event.evPrintf(Msg::GUIMSG_SECURITY_CLIENT);
    char caller[256] = {};
    if (userId == 0 || EvExternal(0).getUserName(static_cast<unsigned long>(userId), caller) != 1)
        evCopyText(userName, caller, sizeof caller);
    event << caller << rights.c_str() << object.c_str() << names.c_str();
    errorText = event.evPrintf(Msg::GUIMSG_SECURITY_USER_NO_CAPABILITIES_ON_OBJECT);
    raiseClientGroupSecurityAlert(userId, errorText);
    return Msg::GUIMSG_SECURITY_USER_NO_CAPABILITIES_ON_OBJECT;
}

}  // namespace

void raiseClientGroupSecurityAlert(long userId, const std::string& comment) {
    EvAlertEx alert;
    alert.setAlert(kSecurityAlert, nullptr);
    alert.setWhomId(userId, nullptr);
    alert.setCondition(kSecurityCondition);
    alert.setComment(comment);
    alert.sendAlert(0, 0, 0);
}

int checkClientGroupMemberRights(long userId, const std::string& userName, unsigned long groupId,
                                 unsigned long localeId, const std::string& requestXml,
                                 const std::list<unsigned long>& added, const std::list<unsigned long>& removed,
                                 DBtran* tran, std::string& errorText) {
    if (!added.empty()) {
        SprocWrapper<Sec_canAddClientToClientGroup, Sec_canAddClientToClientGroup_t> check(kTag, tran);
        check.getCursor()->setValues(static_cast<int>(userId), static_cast<int>(groupId), static_cast<int>(localeId),
                                     requestXml.c_str(), 1, 0, 0, "");
        if (long status = getOneRow(check.getCursor(), false, -1, 0); status != 0 && status != 1004) {
            EvDebug::Error(kTag, "DB Error[%ld]. Fail to do security Check", status);
            errorText = EvEvent().evPrintf(Msg::GUIMSG_DBERROR);
            return Msg::GUIMSG_DBERROR;
        }
        const Sec_canAddClientToClientGroup_t& row = *check.getCursor()->getDataPtr();
        if (row.errorCode != 0) {
            errorText = row.errorMessage ? row.errorMessage : "";
            return row.errorCode;
        }
        const bool stricter = row.isSecurityCheckNeeded != 0;
        std::string names;
        if (int status = clientsLacking(userId, stricter ? kStricterCapability : kAgentManagementCapability, added,
                                        tran, names)) {
            EvDebug::Error(kTag, "Sec_getClientListDontHaveCap failed with errorCode for adding new clients[%d]",
                           status);
            return status;
        }
        if (!names.empty()) {
            EvDebug::Error(kTag, "User does not have Agent Management/User Management rights on the added client[%s].",
                           names.c_str());
            return refuse(
                userId, userName,
                stricter ? Msg::GUIMSG_CAPABILITY_MANAGE_USER_NAME : Msg::GUIMSG_CAPABILITY_MANAGE_APPLICATION_NAME,
                names, errorText);
        }
    }
    if (!removed.empty()) {
        std::string names;
        if (int status = clientsLacking(userId, kAgentManagementCapability, removed, tran, names)) {
            EvDebug::Error(kTag, "Sec_getClientListDontHaveCap failed with errorCode for removed clients[%d]", status);
            return status;
        }
        if (!names.empty()) {
            EvDebug::Error(kTag, "User does not have Agent Management rights on the removed client[%s].",
                           names.c_str());
            return refuse(userId, userName, Msg::GUIMSG_CAPABILITY_MANAGE_APPLICATION_NAME, names, errorText);
        }
    }
    return 0;
}
