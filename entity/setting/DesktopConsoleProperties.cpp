// The desktop console's settings: an EVGui::DesktopGuiProperties block kept as
// its XML text in a client's properties (with the client's override flag) or
// in the Halvorn's global parameters.

#include "entity/setting/EntitySettingHandlers.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "platform/db/DBtran.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/KzXmlDiffManagedAudit.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZGlobalParam.h"

#include <cstring>
#include <string>

namespace {

namespace Get = EVGui::GetDesktopGuiPropertiesReqFields;
namespace Resp = EVGui::DesktopGuiPropertiesResponseFields;
namespace Set = EVGui::SetDesktopGuiPropertiesReqFields;
namespace Block = EVGui::DesktopGuiPropertiesFields;

constexpr long kSettingsAlert = 3020, kSettingsCondition = 7, kRefusalCondition = 12;
constexpr unsigned long kRefusalComment = 0x5300014E;
constexpr int kDesktopSettingsAudit = 0x54000202;
constexpr long kHalvorn = 2;

constexpr auto kGetProperties = XmlFrame::console("EvAppMgr::onMsgGetDesktopGuiProperties");
constexpr auto kSetProperties = XmlFrame::console("EvAppMgr::onMsgSetDesktopGuiProperties").owned();

// The stored block text of the client, or of the Halvorn for client 0; empty
// when none is stored.
std::string storedBlock(unsigned long clientId, DBtran* tran) {
    std::string text;
    if (clientId != 0)
        ClientProperties(clientId).getClientConfigurationForWBA(text, tran);
    else
        KZGlobalParam().getGlobalConfigurationForWBA(text, tran);
    return text;
}

// The refusal: logged, raised as the settings alert with the refusal text.
long refuse(XmlCall& call, EvAlertEx& alert) {
    const std::string text = call.security.getResponseString();
    const std::string userName(call.info->userName, strnlen(call.info->userName, sizeof call.info->userName));
    call.event.Error(call.frame.tag, "User [%s] does not have [Manager Application] permissions for Rarazize",
                     userName.c_str());
    alert.setCondition(kRefusalCondition);
    alert.SetComments(kRefusalComment);
    alert << text;
    alert.sendAlert(0, 0, 0);
    return call.fail(text);
}

}  // namespace

long EntitySettingHandlers::onMsgGetDesktopGuiProperties(MessageInfo* info, std::string& xml) {
    EVGui::GetDesktopGuiPropertiesReq request;
    return runXmlFrame(kGetProperties, info, xml, &request, [&](XmlCall& call) {
        const auto clientId = static_cast<unsigned long>(request.getint64(Get::clientId));
        EVGui::DesktopGuiPropertiesResponse response;
        int overrides = 0;
        if (clientId != 0) ClientProperties(clientId).getOverrideGlobalSettingsForWBA(overrides, nullptr);
        response.setint64(Resp::overrideGlobalSettings, overrides & 1);
        // A missing or unreadable block answers an empty one.
        EVGui::DesktopGuiProperties block;
        block.unserialize(storedBlock(clientId, nullptr));
        response.setObjectAccessor(Resp::properties, block);
        return call.respond(response);
    });
}

long EntitySettingHandlers::onMsgSetDesktopGuiProperties(MessageInfo* info, std::string& xml) {
    EvAlertEx alert;
    alert.setAlert(kSettingsAlert, nullptr);
    alert.setCondition(kSettingsCondition);
    alert.setWhomId(static_cast<long>(info->userId), nullptr);
    EVGui::SetDesktopGuiPropertiesReq request;
    return runXmlFrame(kSetProperties, info, xml, &request, [&](XmlCall& call) {
        const char* tag = call.frame.tag;
        const auto clientId = static_cast<unsigned long>(request.getint64(Set::clientId));
        if (call.security.canManageApplication(call.userId, kHalvorn, static_cast<long>(clientId), 0,
                                               static_cast<long>(KZ_DEFAULT_INSTANCE_ID), 0, 0) != 1)
            return refuse(call, alert);
        EVGui::DesktopGuiProperties block;
        if (auto* submitted = request.getObjectAccessor<EVGui::DesktopGuiProperties>(false, Set::properties))
            block = *submitted;
        // The block is encoded before anything is stored, so a block that
        // cannot be written changes nothing.
        std::string newText;
        if (int rc = block.serialize(newText, true)) {
            EvDebug::Error(tag, "Errorcode [%d] returned from serialize.", rc);
            return call.fail(std::string());
        }
        KZGlobalParam halvorn;
        int chaining = 0;
        halvorn.getFLRAllowChaining(chaining, call.tran);
        const int wanted = block.getint64(Block::allowChaining) != 0 ? 1 : 0;
        int stored = wanted == (chaining != 0 ? 1 : 0) ? 0 : halvorn.setFLRAllowChaining(wanted, call.tran);
        const std::string oldText = storedBlock(clientId, call.tran);
        if (stored == 0 && clientId != 0) {
            ClientProperties client(clientId);
            const int overrides = request.getint64(Set::overrideGlobalSettings) != 0 ? 1 : 0;
            stored = client.setOverrideGlobalSettingsForWBA(overrides, call.tran);
            if (stored == 0) stored = client.setClientConfigurationForWBA(newText, call.tran);
        } else if (stored == 0) {
            stored = halvorn.setGlobalConfigurationForWBA(newText, call.tran);
        }
        if (stored != 0) {
            EvDebug::Error(tag, "Errorcode [%d] returned while storing the desktop console settings.", stored);
            return call.fail(std::string("The desktop console settings could not be stored."));
        }
        EvGuiAudit record(call.tran);
        KzXmlDiffManagedAudit(kDesktopSettingsAudit, call.userId, oldText.c_str(), newText.c_str(), &record, 1, 0);
        return call.respondGeneric();
    });
}
