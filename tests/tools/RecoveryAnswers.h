#pragma once
// What the recovery requests' tests expect of a failure.

#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "tests/support/HandlerHarness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace recovery_answers {

// `failure` carries `code` and `text`; an empty `text` stands for the rights
// model's refusal of the recovery right.
inline void expectFailure(const GenericFailure& failure, long code, const std::string& text) {
    EXPECT_EQ(failure.first, code);
    if (!text.empty())
        EXPECT_EQ(failure.second, text);
    else
        EXPECT_NE(failure.second.find("Out-of-Place Full Recovery"), std::string::npos) << failure.second;
}

// A request whose answer cannot be encoded: the text is left empty after the
// line ending `line`; only the generic response's line names respErr.
struct UnencodedAnswer {
    const char* what;
    const char* name;
    std::string request;
    uint32_t user;
    long result;
    const char* line;
};

inline void expectUnencodedAnswer(const UnencodedAnswer& c, Envelope& envelope) {
    SCOPED_TRACE(c.what);
    envelope.console(c.user);
    EvLogCapture log;
    FkMessageTestHooks::failSerialize(true);
    const XmlAnswer answer = callXmlText(c.name, c.request, envelope);
    FkMessageTestHooks::failSerialize(false);
    EXPECT_EQ(answer.result, c.result);
    EXPECT_EQ(answer.xml, "");
    EXPECT_TRUE(log.contains(c.line));
    EXPECT_EQ(log.contains("respErr::serialize."), c.result != 0);
}

}  // namespace recovery_answers
