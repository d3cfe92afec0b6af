// The invitation of a plan's users and user groups. The request's
// transaction is never begun: each procedure call and mail stands on its
// own. A failure of the members' procedure call is answered (the plan's
// call still runs), and the first failed mail is reported, not only one of
// the last address.

#include "security/UmdsPlanUserInvitation.h"
#include "Db/Proc/AppConfigureAdminTovraInvitedUser.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/GenericRespAnswers.h"
#include "framework/XmlErrors.h"
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtran.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/BinaryBuffer.h"
#include "platform/msg/XMLDecoder.h"
#include "platform/msg/XMLEncoder.h"
#include "security/EvAppUMDS.h"
#include "security/UmdsInvitationMail.h"
#include "security/UmdsLoggable.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "InviteUserAndUserGroup";
constexpr const char* kAdminTag = "InviteAdminTOVRAUser";
constexpr const char* kFailureText = "Error while processing user.";
constexpr int kDirectoryService = 2;
constexpr int kOrganisation = 5;

namespace Plan = Api::PlanUserFields;
namespace Info = App::UserInfoFields;

// The members handed to the invitation procedure, in the order collected,
// each with the invite flag of the entry it came from.
class Members {
public:
    void add(App::UserInfo member) { m_users.push_back(std::move(member)); }
    // One member per address with the invite flag, no provider unless given.
    void addAddresses(const std::vector<std::string>& addresses, long long providerId) {
        for (const std::string& address : addresses) {
            App::UserInfo member;
            member.setstring(Info::email, address);
            if (providerId > 0)
                member.getObjectAccessor<KzEntities::ProviderEntity>(true, Info::provider)
                    ->setint64(KzEntities::ProviderEntityFields::providerId, providerId);
            member.setint64(Info::inviteFlag, 1);
            add(std::move(member));
        }
    }
    bool empty() const { return m_users.empty(); }
    std::string text() const {
        App::UpdateUserPropertiesRequest request;
        request.setlistobject(App::UpdateUserPropertiesRequestFields::users, m_users);
        std::string xml;
        request.serialize(xml);
        return xml;
    }

private:
    std::vector<App::UserInfo> m_users;
};

long long providerOf(App::UserInfo& user, long long none) {
    auto* provider = user.getObjectAccessor<KzEntities::ProviderEntity>(false, Info::provider);
    return provider ? provider->getint64(KzEntities::ProviderEntityFields::providerId) : none;
}

std::string orEmpty(const char* text) { return text ? text : ""; }

// Writes `reply` into the buffer in binary form; a failure is logged.
void writeBinary(const FkMessageBase& reply, BinaryBuffer& buffer) {
    if (!XMLEncoder().SerializeBinary(reply, buffer)) EvDebug::Error(kTag, "Binary Serialization failed");
}

// Answers the failure, its code also as "exitval", in the request's form.
void answerFailure(long code, const std::string& text, std::string& xml, BinaryBuffer* buffer) {
    Api::GenericResp failure;
    SetGenericResp(failure, code, text);
    FkMessageBase* reply = &failure;
    setPIExitVal(static_cast<int>(code), &reply);
    if (buffer)
        writeBinary(failure, *buffer);
    else
        failure.serialize(xml);
}

}  // namespace

void setPIExitVal(int status, FkMessageBase** message) {
    if (!message || !*message) return;
    KzEntities::NameValue pair;
    pair.setstring(KzEntities::NameValueFields::name, "exitval");
    pair.setstring(KzEntities::NameValueFields::value, std::to_string(status));
    FkMessageBase* header = (*message)->getProcessinginstructioninfo(true);
    header->getlistobject<KzEntities::NameValue>(KzEntities::ProcessingInstructionInfoFields::properties, true)
        ->push_back(pair);
}

long EvAppUMDS::InviteAdminTOVRAUser(std::string& text, int invitationValue, int& mailStatus, std::string& mailText,
                                     DBtran* tran) {
    userId = 1;
    EvDebug::DebugLvl(kAdminTag, 1, "Input to AppConfigureAdminTOVRAInvitedUserProc [%s]", umdsLoggable(text).c_str());
    SprocWrapper<AppConfigureAdminTovraInvitedUser, AppConfigureAdminTovraInvitedUser_t> procedure(kAdminTag, tran);
    procedure.getCursor()->setValues(invitationValue, text.c_str());
    if (int rc = getOneRow(procedure.getCursor(), false, -1, 0)) {
        EvDebug::Error(kAdminTag,
                       "Error: Failed to execute AppConfigureAdminTOVRAInvitedUser, error code[%d], error[%s].", rc,
                       procedure.getCursor()->getErrorStr(rc).c_str());
        return rc;
    }
    const AppConfigureAdminTovraInvitedUser_t& row = *procedure.getDataPtr();
    if (row.errorCode != 0) {
        EvDebug::Error(kAdminTag,
                       "Error: Error in executing AppConfigureAdminTOVRAInvitedUserProc, error code[%d], error[%s].",
                       row.errorCode, orEmpty(row.errorString).c_str());
        return row.errorCode;
    }
    if (EvDebug::writes(1))
        EvDebug::DebugLvl(kAdminTag, 1,
                          "Output of AppConfigureAdminTOVRAInvitedUser, error code[%d], error[%s], "
                          "downloadPackageList[%s], registerAndDownloadPackageList[%s],updatePlanUsersResponse[%s], "
                          "registerAndDownloadSystemGeneratedPackageList[%s] .",
                          row.errorCode, orEmpty(row.errorString).c_str(),
                          umdsLoggable(orEmpty(row.downloadPackageList)).c_str(),
                          umdsLoggable(orEmpty(row.registerAndDownloadPackageList)).c_str(),
                          umdsLoggable(orEmpty(row.updatePlanUsersResponse)).c_str(),
                          umdsLoggable(orEmpty(row.registerAndDownloadSystemGeneratedPackageList)).c_str());
    inviteListedAddresses(row.downloadPackageList, true, false, invitationValue, inviteMailValue, mailStatus, mailText,
                          tran);
    inviteListedAddresses(row.registerAndDownloadPackageList, false, false, invitationValue, inviteMailValue,
                          mailStatus, mailText, tran);
    inviteListedAddresses(row.registerAndDownloadSystemGeneratedPackageList, false, true, invitationValue,
                          inviteMailValue, mailStatus, mailText, tran);
    text = orEmpty(row.updatePlanUsersResponse);
    return 0;
}

namespace {

// One entry of the plan resolved into `resolved` by the look-ups of
// `umds`, its members into `members`; false when it is dropped.
bool resolvePlanUser(EvAppUMDS& umds, Api::PlanUser& entry, Api::PlanUser& resolved, Members& members) {
    const long long inviteFlag = entry.getint64(Plan::inviteFlag);
    if (entry.isSet(Plan::user)) {
        namespace User = KzEntities::UserEntityFields;
        auto* user = entry.getObjectAccessor<KzEntities::UserEntity>(true, Plan::user);
        if (user->getint64(User::id) > 0) {
            EvDebug::DebugLvl(kTag, 10, "Request to process user by userId.");
            if (inviteFlag != 0) {
                std::string address;
                umds.GetRegisteredUserEMailAddressById(static_cast<int>(user->getint64(User::id)), address);
                EvDebug::DebugLvl(kTag, 10, "Got email [%s]", address.c_str());
            }
            resolved.getObjectAccessor<KzEntities::UserEntity>(true, Plan::user)
                ->setint64(User::id, user->getint64(User::id));
            resolved.setint64(Plan::inviteFlag, inviteFlag);
            return true;
        }
        const std::string name = user->getstring(User::name);
        if (name.empty()) return false;
        EvDebug::DebugLvl(kTag, 10, "Request to process user by userName");
        resolved.getObjectAccessor<KzEntities::UserEntity>(true, Plan::user)->setstring(User::name, name);
        resolved.setint64(Plan::inviteFlag, inviteFlag);
        App::UserInfo found;
        if (umds.GetADUserEMailAddress(name, found)) {
            found.setint64(Info::inviteFlag, inviteFlag);
            EvDebug::DebugLvl(kTag, 10, "Got email [%s] provider [%d]", found.getstring(Info::email).c_str(),
                              static_cast<int>(providerOf(found, -1)));
            resolved.setint64(Plan::inviteFlag, 0);
            if (auto* entity = found.getObjectAccessor(false, Info::user))
                resolved.setObjectAccessor(Plan::user, *entity);
            resolved.setstring(Plan::email, found.getstring(Info::email));
            if (auto* provider = found.getObjectAccessor(false, Info::provider))
                resolved.setObjectAccessor(Plan::provider, *provider);
            members.add(std::move(found));
            return true;
        }
        std::string address;
        if (!umds.GetLocalUserEMailAddress(name, address)) return false;
        EvDebug::DebugLvl(kTag, 10, "Got email [%s]", address.c_str());
        return true;
    }
    if (entry.isSet(Plan::email)) {
        EvDebug::DebugLvl(kTag, 10, "Request to process by email");
        resolved.setstring(Plan::email, entry.getstring(Plan::email));
        resolved.setint64(Plan::inviteFlag, inviteFlag);
        App::UserInfo found;
        if (!umds.GetExternalUserByEMail(entry.getstring(Plan::email), found)) return false;
        auto* user = found.getObjectAccessor<KzEntities::UserEntity>(true, Info::user);
        EvDebug::DebugLvl(kTag, 10, "Got user name [%s] provider [%d]",
                          user->getstring(KzEntities::UserEntityFields::name).c_str(),
                          static_cast<int>(providerOf(found, 0)));
        if (auto* provider = found.getObjectAccessor(false, Info::provider))
            resolved.setObjectAccessor(Plan::provider, *provider);
        resolved.setObjectAccessor(Plan::user, *user);
        return true;
    }
    if (entry.isSet(Plan::userGroup)) {
        namespace Group = KzEntities::UserGroupEntityFields;
        EvDebug::DebugLvl(kTag, 10, "Request to process user group");
        auto* group = entry.getObjectAccessor<KzEntities::UserGroupEntity>(true, Plan::userGroup);
        const long long given = group->isSet(Group::userGroupId) ? group->getint64(Group::userGroupId) : 0;
        const int number =
            given > 0 ? (umds.VerifyUserGroupExistence(static_cast<int>(given), nullptr) ? static_cast<int>(given) : 0)
                      : umds.GetUserGroupIdByName(group->getstring(Group::userGroupName), true, false, nullptr);
        EvDebug::DebugLvl(kTag, 10, "User Group id is [%d]", number);
        if (number <= 0) return false;
        group->setint64(Group::userGroupId, number);
        if (inviteFlag != 0) {
            std::vector<std::string> addresses;
            std::wstring error;
            umds.GetUserGroupUsersEmail(group, addresses, error);
            members.addAddresses(addresses, 0);
        }
        resolved.getObjectAccessor<KzEntities::UserGroupEntity>(true, Plan::userGroup)
            ->setint64(Group::userGroupId, number);
        resolved.setint64(Plan::inviteFlag, inviteFlag);
        return true;
    }
    if (!entry.isSet(Plan::externalGroup)) return false;
    namespace External = KzEntities::ExternalGroupEntityFields;
    EvDebug::DebugLvl(kTag, 10, "Request to process external user group");
    auto* group = entry.getObjectAccessor<KzEntities::ExternalGroupEntity>(true, Plan::externalGroup);
    int serviceType = 0;
    const int providerId = umds.GetProviderIdForExternalGroup(group, &serviceType);
    if (providerId <= 0) return false;
    EvDebug::DebugLvl(kTag, 10, "External user group service type is [%d]", serviceType);
    if (!group->isSet(External::providerId)) group->setint64(External::providerId, providerId);
    resolved.setObjectAccessor(Plan::externalGroup, *group);
    resolved.setint64(Plan::inviteFlag, inviteFlag);
    if (serviceType == kDirectoryService) {
        EvDebug::DebugLvl(kTag, 10, "Request to process AD user group");
        std::vector<App::UserInfo> found;
        std::wstring error;
        umds.GetADGroupUsersEmail(group, found, error);
        for (App::UserInfo& member : found) {
            member.setint64(Info::inviteFlag, inviteFlag != 0 ? 1 : 0);
            members.add(std::move(member));
        }
    } else if (serviceType == kOrganisation) {
        EvDebug::DebugLvl(kTag, 10, "Request to process organization user group");
        const long long given =
            group->isSet(External::externalGroupId) ? group->getint64(External::externalGroupId) : 0;
        const int number = given <= 0 ? 0
                                      : (umds.VerifyUserGroupExistence(static_cast<int>(given), nullptr)
                                             ? static_cast<int>(given)
                                             : umds.GetUserGroupIdByName(group->getstring(External::externalGroupName),
                                                                         true, false, nullptr));
        if (number >= 1 && inviteFlag != 0) {
            KzEntities::UserGroupEntity userGroup;
            userGroup.setint64(KzEntities::UserGroupEntityFields::userGroupId, number);
            std::vector<std::string> addresses;
            std::wstring error;
            umds.GetUserGroupUsersEmail(&userGroup, addresses, error);
            members.addAddresses(addresses, providerId);
        }
    }
    return true;
}

}  // namespace

long EvAppUMDS::InviteUserAndUserGroup(std::string& xml, int invitationValue, BinaryBuffer* buffer) {
    std::string refusal;
    if (!callerMayInviteUsers(refusal)) {
        answerFailure(kXmlRightsRefused, refusal, xml, buffer);
        return 0;
    }
    Api::UpdatePlanUsers request;
    if (buffer) {
        if (XMLDecoder().UnserializeBinary(request, *buffer) != 0) return 0;
    } else if (XMLDecoder().unSerialize(request, xml, nullptr) != 0) {
        EvDebug::Error(kTag, "Unserialize Failed.Input XML[%s]", umdsLoggable(xml).c_str());
        return 0;
    }
    std::vector<Api::PlanUser> resolvedUsers;
    Members members;
    if (auto* entries = request.getlistobject<Api::PlanUser>(Api::UpdatePlanUsersFields::users, false))
        for (Api::PlanUser& entry : *entries) {
            Api::PlanUser resolved;
            if (resolvePlanUser(*this, entry, resolved, members)) resolvedUsers.push_back(std::move(resolved));
        }

    // The invitations run without a transaction: each statement commits
    // alone, and a failure keeps what the steps before it stored.
    int mailStatus = 0;
    std::string mailText;
    long status = 0;
    if (!members.empty()) {
        std::string text = members.text();
        EvDebug::DebugLvl(kTag, 10, "Process external user group emails");
        status = InviteAdminTOVRAUser(text, invitationValue, mailStatus, mailText, nullptr);
    }
    Api::UpdatePlanUsers resolvedPlan;
    resolvedPlan.setlistobject(Api::UpdatePlanUsersFields::users, resolvedUsers);
    resolvedPlan.serialize(xml);
    std::string failureText = kFailureText;
    const long planStatus = InviteAdminTOVRAUser(xml, invitationValue, mailStatus, mailText, nullptr);
    if (status == 0) status = planStatus;
    if (mailStatus != 0 && status == 0) {
        status = mailStatus;
        failureText = mailText;
    }

    if (status != 0) {
        answerFailure(status, failureText, xml, buffer);
        return 0;
    }
    Api::UpdatePlanUsers reply;
    FkMessageBase* replyMessage = &reply;
    setPIExitVal(0, &replyMessage);
    if (buffer) {
        Api::UpdatePlanUsers answered;
        if (answered.unserialize(xml) == 0)
            if (auto* users = answered.getlistobject<Api::PlanUser>(Api::UpdatePlanUsersFields::users, false))
                reply.setlistobject(Api::UpdatePlanUsersFields::users, *users);
        writeBinary(reply, *buffer);
    }
    return 0;
}

int EvAppUMDS::InviteUser(Api::InviteUsersRequest request, std::vector<std::string>& names, std::wstring&) {
    EvDebug::DebugLvl("InviteUser", 5, "Processing InviteUser");
    if (const auto* users = request.getlistobject<KzEntities::UserEntity>(Api::InviteUsersRequestFields::users, false))
        for (const KzEntities::UserEntity& user : *users)
            names.push_back(user.getstring(KzEntities::UserEntityFields::name));
    return 0;
}
