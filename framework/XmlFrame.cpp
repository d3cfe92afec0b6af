#include "framework/XmlFrame.h"

#include "framework/XmlErrors.h"
#include "msg/KZGui.h"
#include "platform/db/TranWrapper.h"
#include "platform/event/EvEvent.h"
#include "platform/msg/KzXMLContextInfo.h"
#include "platform/msg/XMLDecoder.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"

#include <cstdint>

long runXmlFrame(const char* tag, MessageInfo* info, std::string& xml, FkMessageBase& request,
                 std::initializer_list<void (*)()> registerSets, const XmlRightsCheck& rights,
                 const XmlWorker& worker) {
    EvEvent event;
    std::string text;
    const unsigned long userId = info->userId;

    KZGui::GenericResp failure;
    XMLDecoder decoder;
    KzXMLContextInfo context;
    EvSecurityCheck security(static_cast<long long>(info->requestValue()));

    TranWrapper tran(nullptr, tag);
    if (long opened = tran.ensureTran(&text)) return opened;

    long result = 0;
    if (FkMessageBase::Initialize() != 0) {
        text = kInitializeFailedText;
        result = kXmlInitializeFailed;
    }
    context.addParam("MessageInfo", info);
    for (auto registerSet : registerSets) registerSet();
    if (decoder.unSerialize(request, xml, &context) != 0) {
        text = kUnserializeFailedText;
        result = kXmlUnserializeFailed;
    }
    if (rights && !rights(security, userId)) {
        text = security.getResponseString();
        event.Error(tag, "User [%lu] may not make this request: %s", userId, text.c_str());
        result = -1;
    }
    if (result == 0) {
        XmlCall call{event, tag, info, userId, xml, text, tran};
        result = worker(call);
    }

    if (result != 0) {
        event.DebugLvl(tag, 1, "Error [%ld] [%s]", result, text.c_str());
        std::string rollbackText;
        tran.rollbackIfOwnTran(&rollbackText);
    } else {
        result = tran.commitIfOwnTran(&text);
    }

    if (result != 0) {
        event.DebugLvl(tag, 7, "%s", text.c_str());
        failure.setint64(KZGui::GenericRespFields::errorCode, static_cast<int32_t>(result));
        failure.setstring(KZGui::GenericRespFields::errorMessage, text);
        failure.serializeUTF8(xml, false);
    }
    return result;
}
