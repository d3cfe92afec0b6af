// The cluster-group request configures nothing on this server: it reads the
// client setup and answers an empty one, also when the request does not
// decode.

#include "entity/setting/EntitySettingHandlers.h"
#include "framework/XmlFrame.h"
#include "msg/KZInstallManager.h"
#include "platform/log/EvDebug.h"
#include "platform/net/EvReturnData.h"
#include "platform/net/MessageInfo.h"

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgConfigureClusterGroup";

void answerEmptySetup(std::string& xml) {
    xml.clear();
    if (const int code = KZInstallManager::ClientSetup().serialize(xml, false)) {
        EvDebug::Error(kTag, "ErrorCode [%d] returned from ClientSetup::serialize.", code);
        xml.clear();
    }
}

int emptySetupFailure(const XmlFrame&, const XmlFailure&, std::string& xml) {
    answerEmptySetup(xml);
    return 0;
}

constexpr auto kClusterGroup = XmlFrame::answeredBy(kTag, emptySetupFailure);

}  // namespace

long EntitySettingHandlers::onMsgConfigureDeConfigureClusterGroup(MessageInfo* info, std::string& xml) {
    KZInstallManager::ClientSetup setup;
    runXmlFrame(kClusterGroup, info, xml, &setup, [&](XmlCall&) -> long {
        setup.setint64(
            KZInstallManager::ClientSetupFields::localeId,
            static_cast<int64_t>(EvReturnData::returnLocaleId(static_cast<long long>(info->requestValue()))));
        answerEmptySetup(xml);
        return 0;
    });
    return 0;
}
