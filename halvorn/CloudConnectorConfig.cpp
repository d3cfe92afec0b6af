// The Halvorn's cloud connector settings, two global parameters: whether the
// services are enabled and their default value. A change writes each value
// the request carries by itself: a write that succeeded stays when a later
// one fails. Every failure answers code 1 with the text of its event message.

#include "catalogue/messages/Common.h"
#include "framework/CentralServerRight.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "halvorn/HalvornHandlers.h"
#include "msg/App.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kEnabled = "bEnableCCServices";
constexpr const char* kDefaultServices = "bDefaultCCServices";
constexpr int kSettingsLogLevel = 6;

constexpr auto kGetCloudConnectorConfig =
    XmlFrame::console("int EvAppMgr::onMsgGetCloudConnectorConfig(MessageInfo*, std::string&)")
        .sets(App::RegisterSubsystem)
        .lines(kDefaultLines.withInitialize("Error [%d] returned from FkMessageBase::Initialize.")
                   .withEncode("Error [%d] returned from respMsg::serialize."));
constexpr auto kSetCloudConnectorConfig =
    XmlFrame::console("EvAppMgr::onMsgSetCloudConnectorConfig")
        .sets(App::RegisterSubsystem)
        .lines(kDefaultLines.withDecode("ErrorCode [%d] returned from unserialize")
                   .withEncode("ErrorCode [%d] returned from respMsg::serialize."));

}  // namespace

int HalvornHandlers::onMsgGetCloudConnectorConfig(MessageInfo* info, std::string& xml) {
    return static_cast<int>(runXmlFrame(kGetCloudConnectorConfig, info, xml, nullptr, [&](XmlCall& call) -> long {
        KZGlobalParam settings;
        int enabled = 0, defaultServices = 0;
        if (settings.get(kEnabled, enabled) != 0 || settings.get(kDefaultServices, defaultServices) != 0) {
            EvDebug::DebugLvl(call.frame.tag, kSettingsLogLevel, "Unable to get one of [%s] , [%s]", kEnabled,
                              kDefaultServices);
            return call.fail(Msg::GUIMSG_HJPROP_FAIL_SAVE);
        }
        App::CloudConnectorConfigOption option;
        option.setint64(App::CloudConnectorConfigOptionFields::enabled, enabled == 1 ? 1 : 0);
        option.setint64(App::CloudConnectorConfigOptionFields::defaultServices, defaultServices);
        App::GetCloudConnectorConfigResp response;
        response.setObjectAccessor(App::GetCloudConnectorConfigRespFields::option, option);
        xml.clear();
        return call.respond(response);
    }));
}

int HalvornHandlers::onMsgSetCloudConnectorConfig(MessageInfo* info, std::string& xml) {
    App::SetCloudConnectorConfigReq request;
    return static_cast<int>(runXmlFrame(kSetCloudConnectorConfig, info, xml, &request, [&](XmlCall& call) -> long {
        if (!mayManageCentralServer(call)) {
            for (auto log : {&EvDebug::Error, &EvDebug::Debug}) {
                log(call.frame.tag, "%s", call.security.getResponseString().c_str());
                log(call.frame.tag, "%s",
                    "User does not have admin capability to modify Cloud Connector Configuration");
            }
            return call.fail(Msg::GUIMSG_SECURITYERR);
        }
        FkMessageBase* option = request.getObjectAccessor(false, App::SetCloudConnectorConfigReqFields::option);
        if (!option) {
            EvDebug::Error(call.frame.tag, "%s", "Error in retrieving value for config options");
            return call.fail(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
        }
        namespace Option = App::CloudConnectorConfigOptionFields;
        KZGlobalParam settings;
        bool stored = true;
        if (option->isSet(Option::enabled))
            stored = settings.set(kEnabled, option->getint64(Option::enabled) != 0 ? 1 : 0) == 0;
        if (option->isSet(Option::defaultServices))
            stored = settings.set(kDefaultServices, option->getint64(Option::defaultServices)) == 0 && stored;
        if (!stored) {
            EvDebug::DebugLvl(call.frame.tag, kSettingsLogLevel, "Unable to set one of [%s] , [%s]", kEnabled,
                              kDefaultServices);
            return call.fail(Msg::GUIMSG_HJPROP_FAIL_SAVE);
        }
        App::GenericEntityResponse done;
        done.setint64(App::GenericEntityResponseFields::errorCode, 0);
        done.setstring(App::GenericEntityResponseFields::errorString, "");
        App::Record292 result;
        result.setlistobject(App::Record292Fields::responses, std::vector<App::GenericEntityResponse>{done});
        App::SetCloudConnectorConfigResp response;
        response.setObjectAccessor(App::SetCloudConnectorConfigRespFields::result, result);
        xml.clear();
        return call.respond(response);
    }));
}
