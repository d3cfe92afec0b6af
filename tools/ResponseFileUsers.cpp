// The users of a Quendal recovery: the caller's login, the restore user
// "wba_gui__" with its password in strong-encrypted form, and whether a
// user may run the recovery of a backup set. The restore user's password
// goes only to a caller who may run a recovery.

#include "Db/Tbl/UMUsers.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Tools.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "msg/ResponseFile.h"
#include "platform/entity/AppIdInfo.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "tools/RecoveryCredentials.h"
#include "tools/ToolsHandlers.h"

#include <string>

namespace {

constexpr long kHalvorn = 2;
const char* const kRestoreUser = "wba_gui__";
// The password field's encryption type: strong-encrypted.
constexpr int kStrongEncryption = 6;

bool mayRecover(XmlCall& call) { return call.security.canQuendal(call.userId, kHalvorn, 0, 0, 0, 0); }

constexpr XmlFrame userFrame(const char* tag) {
    return XmlFrame::console(tag)
        .sets(KZGui::RegisterSubsystem, Common::RegisterSubsystem, ResponseFile::RegisterSubsystem)
        .lines(kErrorLines.withInitialize("Error [%d] returned from CNMessageBase::Initialize."));
}
constexpr XmlFrame kLoggedInUser = userFrame("EvAppMgr::onMsgGetLoggedInUserInfoReq");
constexpr XmlFrame kRestoreFileUser = userFrame("EvAppMgr::RestoreFileUserReq").rights(mayRecover);
constexpr XmlFrame kCheckCapabilities =
    XmlFrame::appGeneric("EvAppMgr::onMsgCheckQuendalUserCapabilities")
        .sets(App::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .onLayerFailure({kXmlStepCode, kXmlStepText})
        .lines(kDefaultLines.withInitialize("Error [%d] returned from CNMessageBase::Initialize")
                   .withDecode("Error [%d] returned from unserialize."));

}  // namespace

int ToolsHandlers::onMsgGetLoggedInUserInfoReq(MessageInfo* info, std::string& xml) {
    return static_cast<int>(runXmlFrame(kLoggedInUser, info, xml, nullptr, [&](XmlCall& call) {
        UMUsers user(nullptr);
        user.setWhere("id=%d", static_cast<int>(call.userId));
        if (readFirstUser(user) != 0) {
            EvDebug::Error(kLoggedInUser.tag, "Failed to fetch user[%d] information", static_cast<int>(call.userId));
            return call.fail(std::string("Failed to fetch loggedin user information"));
        }
        Common::UserPassword login;
        login.setstring(Common::UserPasswordFields::userName, user.getDataPtr()->login);
        KZGui::GetLoggedInUserInfoResp response;
        response.setObjectAccessor(KZGui::GetLoggedInUserInfoRespFields::user, login);
        return respondRecovery(call, response);
    }));
}

int ToolsHandlers::RestoreFileUserReq(MessageInfo* info, std::string& xml) {
    ResponseFile::RestoreFileUser request;
    const long result = runXmlFrame(kRestoreFileUser, info, xml, &request, [&](XmlCall& call) {
        const char* tag = kRestoreFileUser.tag;
        // Passwords the request carries stay out of the log.
        EvDebug::DebugLvl(tag, 3, "Request : [%s]", request.logXML().c_str());
        UMUsers user(nullptr);
        user.setWhere("name = '%s'", kRestoreUser);
        if (int rc = readFirstUser(user)) {
            EvDebug::Error(tag, "Failed to read user record from database, error [%d/%s/%lu].", rc,
                           user.getErrorStr(rc).c_str(), call.userId);
            return call.fail(Msg::GUIMSG_GENERIC_FAILURE);
        }
        std::string strong;
        if (!strongRecoveryPassword(tag, user.getDataPtr()->password, call.userId, strong))
            return call.fail(Msg::GUIMSG_GENERIC_FAILURE);
        Common::UserPassword restoreUser;
        restoreUser.setstring(Common::UserPasswordFields::userName, kRestoreUser);
        restoreUser.setpstringobject(Common::UserPasswordFields::password, FkProtectedText{strong, kStrongEncryption});
        request.setObjectAccessor(ResponseFile::RestoreFileUserFields::user, restoreUser);
        return respondRecovery(call, request);
    });
    // The answer as sent, a failure's too; the restore user's password left out.
    const std::string answered = result == 0 ? request.logXML() : xml;
    EvDebug::DebugLvl(kRestoreFileUser.tag, 3, "Response : [%s]", answered.c_str());
    return static_cast<int>(result);
}

int ToolsHandlers::onMsgCheckQuendalUserCapabilities(MessageInfo* info, std::string& xml) {
    App::CheckQuendalUserCapabilities request;
    return static_cast<int>(runXmlFrame(kCheckCapabilities, info, xml, &request, [&](XmlCall& call) {
        auto* entity = request.getObjectAccessor<KzEntities::GenericEntity>(
            false, App::CheckQuendalUserCapabilitiesFields::entity);
        namespace Field = KzEntities::GenericEntityFields;
        if (entity && call.security.canQuendal(entity->getstring(Field::userName), kHalvorn,
                                               static_cast<long>(entity->getint64(Field::clientId)),
                                               static_cast<long>(entity->getint64(Field::appTypeId)),
                                               static_cast<long>(KZ_DEFAULT_INSTANCE_ID),
                                               static_cast<long>(entity->getint64(Field::backupSetId))))
            return call.respondGeneric("User has rights for quendal");
        return call.answerFailure(Msg::QuendalRightsRefused, call.security.getResponseString());
    }));
}
