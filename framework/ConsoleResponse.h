#pragma once
// The failure answer of the console requests (KZGui::GenericResp: code 1 and
// a localized text) and their common first steps.

#include "msg/KZGui.h"

#include <string>

class EvEvent;
class FkMessageBase;

namespace ConsoleText {
constexpr unsigned long kMessageLayerFailed = 0x23000451;
constexpr unsigned long kRequestNotDecoded = 0x23000452;
constexpr unsigned long kLookupFailed = 0x23000507;
}  // namespace ConsoleText

class ConsoleFailure {
public:
    explicit ConsoleFailure(EvEvent& event) : m_event(event) {}

    // Code 1 with the text of `messageId` in the event's locale.
    void set(unsigned long messageId);
    // Code 1 with `text`.
    void setText(const std::string& text);
    // The code alone, without a text.
    void setCode(long code) { m_response.setint64(code, 1, 1); }
    bool failed() const { return m_response.getint64(1, 1) != 0; }
    long code() const { return static_cast<long>(m_response.getint64(1, 1)); }
    const KZGui::GenericResp& response() const { return m_response; }

private:
    EvEvent& m_event;
    KZGui::GenericResp m_response;
};

// Initializes the message layer and decodes `xml` into `request`; on failure
// logs, sets the failure and answers false.
bool decodeConsoleRequest(const char* tag, FkMessageBase& request, const std::string& xml, ConsoleFailure& failure);
