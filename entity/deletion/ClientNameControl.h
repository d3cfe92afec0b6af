#pragma once
// The answer of the client name control request: the outcome in its error
// information, error code 1 done and 0 failed.

#include <string>

namespace EVGui {
class ClientNameControlResp;
}
class EvEvent;

constexpr long kNameControlDone = 1, kNameControlFailed = 0;

void setNameControlOutcome(EVGui::ClientNameControlResp& response, long code, const std::string& text);
// The failure with the text of `messageId` in the event's locale.
void setNameControlFailure(EVGui::ClientNameControlResp& response, EvEvent& event, unsigned long messageId);
