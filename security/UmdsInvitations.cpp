// The e-mail invitation of addresses and external user groups. Nothing runs
// in a transaction: every step that succeeded stays when a later one fails
// (mails cannot be taken back). Mended: a procedure that cannot run is
// answered as that failure, not as "Success", and so is the first mail that
// could not be sent; a configured group without its UMDSgroups row is
// neither mailed nor associated.

#include "security/UmdsInvitations.h"
#include "Db/Proc/AppConfigureInvitedUser.h"
#include "Db/Proc/AppSetKestrumDriveExternalGroupForLaptopOEM.h"
#include "Db/Tbl/UMDSgroups.h"
#include "Db/Tbl/UMGroups.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlErrors.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "security/EvAppUMDS.h"
#include "security/UmdsInvitationMail.h"
#include "security/UmdsLoggable.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "InviteUserRequest";
constexpr const char* kLaptopUsers = "Laptop users";
constexpr long kGroupExists = 2601;
constexpr long kAddOperation = 1;
constexpr long kAssociateOperation = 1;
constexpr unsigned kIsolation = 4;
constexpr const char* kNoName =
    "Failed to configure external group, externalGroupName is not available in input request";
constexpr const char* kNoDomain =
    "Failed to configure external group, providerDomainName is not available in input request";

namespace External = KzEntities::ExternalGroupEntityFields;

std::string orEmpty(const char* text) { return text ? text : ""; }

// The id of the local group "Laptop users"; false logged.
bool laptopUsersId(long long& id) {
    UMGroups groups(nullptr);
    groups.setIsolationType(kIsolation);
    groups.setWhere("name = '%s'", kLaptopUsers);
    if (int rc = groups.openCursor()) {
        EvDebug::Error(kTag, "Error: Failed to identify Laptop users id. UMGroups:openCursor() failed error [%d/%s].",
                       rc, groups.getErrorStr(rc).c_str());
        return false;
    }
    const int rc = groups.fetchCursor();
    if (rc == 0) id = groups.getDataPtr()->id;
    groups.closeCursor();
    if (rc != 0)
        EvDebug::Error(kTag, "Error: Failed to identify Laptop users id. UMGroups::fetchCursor() failed error [%d/%s].",
                       rc, groups.getErrorStr(rc).c_str());
    return rc == 0;
}

// The add of one external group, associated with "Laptop users".
std::string groupRequest(KzEntities::ExternalGroupEntity& group, long long laptopUsers) {
    namespace Group = EVGui::UMDSGroupFields;
    EVGui::UMDSGroup umdsGroup;
    umdsGroup.setint64(Group::groupId, 0);
    umdsGroup.setstring(Group::name, group.getstring(External::externalGroupName));
    umdsGroup.setint64(Group::flag10, 1);
    umdsGroup.setint64(Group::flag17, 0);
    umdsGroup.setint64(Group::flag18, 100);
    auto* provider = umdsGroup.getObjectAccessor<EVGui::UMDSProviderReference>(true, Group::provider);
    provider->setstring(EVGui::UMDSProviderReferenceFields::providerName,
                        group.getstring(External::providerDomainName));
    provider->setint64(EVGui::UMDSProviderReferenceFields::providerId, group.getint64(External::providerId));
    EVGui::UMDSLocalGroupOp association;
    association.setint64(EVGui::UMDSLocalGroupOpFields::operationType, kAssociateOperation);
    auto* local =
        association.getObjectAccessor<KzEntities::UserGroupEntity>(true, EVGui::UMDSLocalGroupOpFields::localGroup);
    local->setint64(KzEntities::UserGroupEntityFields::userGroupId, laptopUsers);
    local->setstring(KzEntities::UserGroupEntityFields::userGroupName, kLaptopUsers);
    EVGui::UMDSExternalGroupOpsReq request;
    request.setint64(EVGui::UMDSExternalGroupOpsReqFields::operationType, kAddOperation);
    request.setObjectAccessor(EVGui::UMDSExternalGroupOpsReqFields::group, umdsGroup);
    request.setlistobject(EVGui::UMDSExternalGroupOpsReqFields::localGroupOps,
                          std::vector<EVGui::UMDSLocalGroupOp>{association});
    std::string xml;
    request.serialize(xml);
    return xml;
}

// The UMDSgroups row of a configured group: its id and address; false when none.
bool storedGroup(const std::string& name, long long& id, std::string& email) {
    UMDSgroups groups(nullptr);
    groups.setIsolationType(kIsolation);
    groups.setWhere("name = '%s'", name.c_str());
    if (groups.openCursor() != 0) return false;
    const bool found = groups.fetchCursor() == 0;
    if (found) {
        id = groups.getDataPtr()->id;
        email = groups.getDataPtr()->email;
    }
    groups.closeCursor();
    return found;
}

}  // namespace

void SetKestrumDriveAssociation(int groupId) {
    AppSetKestrumDriveExternalGroupForLaptopOEM association(nullptr);
    association.setValues(groupId);
    if (getOneRow(&association, false, -1, 0) != 0 || association.getDataPtr()->errorCode > 0) {
        EvDebug::Error("SetKestrumDriveAssociation", "AppSetKestrumDriveExternalGroupForLaptopOEM failed");
        EvDebug::Error("SetKestrumDriveAssociation", "Unable to set kestrum drive association for external user group");
    }
}

long EvAppUMDS::handle_InviteUserRequest(std::string& xml, int invitationValue) {
    EvDebug::DebugLvl("handle_InviteUserRequest", 1, "Input request to configure external group [%s]",
                      umdsLoggable(xml).c_str());
    return InviteUserRequest(xml, invitationValue);
}

long EvAppUMDS::InviteUserRequest(std::string& xml, int invitationValue) {
    std::string noDetail;
    const auto reply = [&](long code, const std::string& text) {
        returnGenericResp(xml, code, text.c_str(), 0, noDetail);
    };
    std::string refusal;
    if (!callerMayInviteUsers(refusal)) {
        reply(kXmlRightsRefused, refusal);
        return 0;
    }
    // The group operations run as the caller, so that its provider right applies.
    const unsigned long long caller = userId;
    userId = 1;
    long status = 0;
    long failure = 0;
    std::string failureText;
    // The first failed mail of the request.
    int mailStatus = 0;
    std::string mailText;
    App::InviteUsers request;
    if (request.unserialize(xml) != 0) request = App::InviteUsers();
    const std::string loggableRequest = umdsLoggable(xml);

    if (request.isSet(App::InviteUsersFields::emails)) {
        EvDebug::DebugLvl(kTag, 1, "Input to AppConfigureInvitedUserProc [%s]", loggableRequest.c_str());
        SprocWrapper<AppConfigureInvitedUser, AppConfigureInvitedUser_t> procedure(kTag, nullptr);
        procedure.getCursor()->setValues(invitationValue, xml.c_str());
        if (int rc = getOneRow(procedure.getCursor(), false, -1, 0)) {
            failureText = procedure.getCursor()->getErrorStr(rc);
            EvDebug::Error(kTag, "Error: Failed to execute AppConfigureInvitedUserProc, error code[%d], error[%s].", rc,
                           failureText.c_str());
            status = failure = rc;
        } else if (const AppConfigureInvitedUser_t& row = *procedure.getDataPtr(); row.errorCode != 0) {
            EvDebug::Error(kTag, "Error: Error in executing AppConfigureInvitedUserProc, error code[%d], error[%s].",
                           row.errorCode, orEmpty(row.errorString).c_str());
            reply(row.errorCode, "Error while processing user.");
            return status;
        } else {
            EvDebug::DebugLvl(kTag, 1,
                              "Output of AppConfigureInvitedUserProc, error code[%d], error[%s], "
                              "downloadPackageList[%s], registerAndDownloadPackageList[%s].",
                              row.errorCode, orEmpty(row.errorString).c_str(),
                              umdsLoggable(orEmpty(row.downloadPackageList)).c_str(),
                              umdsLoggable(orEmpty(row.registerAndDownloadPackageList)).c_str());
            inviteListedAddresses(row.downloadPackageList, true, false, invitationValue, inviteMailValue, mailStatus,
                                  mailText, nullptr);
            inviteListedAddresses(row.registerAndDownloadPackageList, false, false, invitationValue, inviteMailValue,
                                  mailStatus, mailText, nullptr);
        }
    }

    if (auto* groups =
            request.getlistobject<KzEntities::ExternalGroupEntity>(App::InviteUsersFields::externalGroups, false)) {
        long long laptopUsers = 0;
        if (!laptopUsersId(laptopUsers)) {
            reply(1, "Failed to identify Laptop users id.");
            return status;
        }
        for (KzEntities::ExternalGroupEntity& group : *groups) {
            const std::string name = group.getstring(External::externalGroupName);
            // An empty name is the group operation's to refuse.
            if (!group.isSet(External::externalGroupName)) {
                EvDebug::DebugLvl(kTag, 1, "%s [%s].", kNoName, loggableRequest.c_str());
                reply(1, kNoName);
                return status;
            }
            if (!group.isSet(External::providerDomainName)) {
                EvDebug::DebugLvl(kTag, 1, "%s [%s].", kNoDomain, loggableRequest.c_str());
                reply(1, kNoDomain);
                return status;
            }
            if (!group.isSet(External::providerId)) {
                EvDebug::DebugLvl(kTag, 1, "Failed to configure external group, providerDomainName [%s].",
                                  group.getstring(External::providerDomainName).c_str());
                reply(1, std::string(kNoDomain) + ".");
                return status;
            }
            std::string groupXml = groupRequest(group, laptopUsers);
            EvDebug::DebugLvl(kTag, 1, "Request xml to configure external group [%s].", umdsLoggable(groupXml).c_str());
            std::string groupError;
            userId = caller;
            handle_UMDSExternalGroupOpsReq(groupXml, groupError, nullptr);
            userId = 1;
            KZGui::GenericResp answer;
            const long code =
                answer.unserialize(groupXml) == 0 ? genericResponseCode(answer, nullptr) : kXmlUnserializeFailed;
            if (code != 0 && code != kGroupExists) {
                EvDebug::DebugLvl(kTag, 1, "Error: Failed to set external group [%s].", umdsLoggable(groupXml).c_str());
                xml = groupXml;
                return 0;
            }
            EvDebug::DebugLvl(kTag, 1, "External group[%s] is configured, sending invite email.", name.c_str());
            long long groupId = 0;
            std::string email;
            if (!storedGroup(name, groupId, email)) continue;
            inviteKeepingFirstFailure(email, true, false, invitationValue, inviteMailValue, mailStatus, mailText,
                                      nullptr);
            SetKestrumDriveAssociation(static_cast<int>(groupId));
        }
    }
    if (failure != 0)
        reply(failure, failureText);
    else if (mailStatus != 0)
        reply(mailStatus, mailText);
    else
        reply(0, "Success");
    return status;
}
