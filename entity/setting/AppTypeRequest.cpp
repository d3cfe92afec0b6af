/*
 * Decodes the current item's bytes within itemLength, records a flag change on the alert and the
 * audit alike, and writes a staged object back, keeping a failure in stagedNotWritten after the
 * pointer is dropped.
 */
#include "entity/setting/AppTypeRequest.h"

#include "framework/LegacyFrame.h"
#include "platform/net/MessageInfo.h"

#include <algorithm>
#include <cstring>

AppTypeRequest::AppTypeRequest(EntitySettingHandlers& manager, LegacyCall& call, EvSubClient& subclient)
    : manager(manager), call(call), subclient(subclient), event(call.event()), request(call.info()) {}

uint32_t AppTypeRequest::number() const {
    uint32_t number = 0;
    if (value) std::memcpy(&number, value, std::min<size_t>(itemLength, sizeof number));
    return number;
}

std::string AppTypeRequest::text() const { return value ? std::string(value, strnlen(value, itemLength)) : ""; }

void AppTypeRequest::recordFlag(uint32_t messageId, bool zeroOnAlert) {
    alert.SetComments(messageId);
    if (zeroOnAlert) alert << 0;
    auditContainer.SetMessageID(static_cast<int>(messageId), true);
    audit.addGUIAuditParam(auditContainer, 0, 0, nullptr, nullptr);
}

std::string AppTypeRequest::shortText(unsigned long messageId) {
    char text[100] = {};
    // The zeroed buffer makes the result an empty string when evPrintf writes nothing.
    event.evPrintf(messageId, text, sizeof text, 0);
    return text;
}

ItemEnd AppTypeRequest::answerAndEnd(unsigned long messageId) {
    sendLegacyFailure(request, event, messageId);
    return endRequest(AppTypeEnding::Answered);
}

bool AppTypeRequest::writeStaged() {
    if (!staged) return true;
    const int rc = staged->update(nullptr);
    // Cleared before rc is judged, so a failed object is not written a second time. A later call
    // then returns true, and stagedNotWritten is what still tells of the failure.
    staged = nullptr;
    if (rc == 0) return true;
    event.Error(kTag, "Unable to set [%d] [%s], error [%d]", static_cast<int>(itemId),
                getMessageName(static_cast<int>(itemId)), rc);
    stagedNotWritten = true;
    return false;
}
