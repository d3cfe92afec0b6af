#pragma once
// Calls handlers by name through the host's handler table, the way the host
// does, so that a handler test holds no envelope code of its own.
//
//   XmlAnswer answer = callXml("onMsgGetWebServerList", EVGui::GetWebServerListReq(), envelope);
//   EXPECT_EQ(answer.failure(), (GenericFailure{1, "OPERATION FAILED: Please check logs for more details."}));
//
//   envelope.record(browse::MsgGetAppTypes{{}, 0, 2, 5, 0, 0});
//   LegacyAnswer reply = callLegacy("onMsgGetAppTypes", envelope);
//   EXPECT_EQ(reply.reply.item(itemId(Item::AgentEntry)).text(), ...);

#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageBase.h"
#include "platform/msg/GenericResponse.h"
#include "tests/support/Envelope.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The generic response of a failed request: its code and text.
using GenericFailure = std::pair<int64_t, std::string>;

struct XmlAnswer {
    long result = 0;
    std::string xml;

    // The answer as a generic response; fails the test when it is not one.
    GenericFailure failure() const;
    // The answer as a generic response of class `Response` (App::GenericResp,
    // or any response whose fields 1 and 2 are the code and the text).
    template <class Response>
    GenericFailure failureAs() const {
        Response response = decode<Response>();
        std::string text;
        const long code = genericResponseCode(response, &text);
        return {code, text};
    }
    // The answer as `Response`; fails the test when it does not decode.
    template <class Response>
    Response decode() const {
        Response response;
        EXPECT_EQ(response.unserialize(xml), 0) << xml;
        return response;
    }
};

// Runs XML handler `name` on `request` (encoded as the request text) or on a
// request text as it stands; a handler without an envelope that takes an
// operation takes it from `numbers`.
XmlAnswer callXml(const std::string& name, const FkMessageBase& request, Envelope& envelope,
                  const std::vector<unsigned long>& numbers = {});
XmlAnswer callXmlText(const std::string& name, const std::string& text, Envelope& envelope,
                      const std::vector<unsigned long>& numbers = {});

// The answer of a handler that streams its reply on the request's socket:
// the answer in `xml`, the reply's frames, and the messages it streamed (the
// XML of each, in order).
struct StreamedAnswer {
    XmlAnswer answer;
    Reply reply;
    std::vector<std::string> messages() const;
};
StreamedAnswer callStreamed(const std::string& name, const FkMessageBase& request, Envelope& envelope);

// The answer of XML handler `name` to a request text that does not decode, or,
// with `failInitialize`, to one its message layer cannot start for, and the
// lines it logged.
struct MessageLayerFailure {
    XmlAnswer answer;
    std::vector<EvLogLine> lines;
    // Whether a line starts with `start` and ends with `end`.
    bool logged(const std::string& start, const std::string& end) const;
};
MessageLayerFailure callWithMessageLayerFailure(const std::string& name, Envelope& envelope, bool failInitialize);

struct LegacyAnswer {
    long result = 0;
    Reply reply;
};

// Runs legacy handler `name` on the envelope's record and items; a lookup
// takes its further arguments from `numbers`.
LegacyAnswer callLegacy(const std::string& name, Envelope& envelope, const std::vector<unsigned long>& numbers = {});
// Runs legacy handler `name` on `items` from `user` on browser session
// `session`, with a request value of locale 0.
LegacyAnswer callLegacyItems(const std::string& name, const RequestItems& items, uint32_t user, uint32_t session);
// Runs legacy handler `name` on `items` as the console sends them
// (Envelope::console).
LegacyAnswer callConsoleItems(const std::string& name, const RequestItems& items, uint32_t user, uint32_t session,
                              CBaseSecureSocket* secure = nullptr);
