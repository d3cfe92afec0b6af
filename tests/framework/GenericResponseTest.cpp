#include "framework/GenericResponse.h"
#include "framework/XmlErrors.h"

#include "msg/KZGui.h"
#include "platform/log/EvDebug.h"

#include <gtest/gtest.h>

namespace generic_response_test {

struct Decoded {
    int64_t code;
    std::string text;
};

Decoded decode(const std::string& xml) {
    KZGui::GenericResp response;
    EXPECT_EQ(response.unserialize(xml), 0) << xml;
    return {response.getint64(KZGui::GenericRespFields::errorCode),
            response.getstring(KZGui::GenericRespFields::errorMessage)};
}

TEST(GenericResponse, WritesCodeAndOneLineText) {
    struct Case {
        const char* name;
        long code;
        const char* text;
        int64_t wantCode;
        const char* wantText;
        int wantLogLevel;  // -1: no line
    } cases[] = {
        {"success logs at debug level, empty text", 0, "all fine", 0, "", EvDebug::kUnlevelled},
        {"CR LF become two blanks", 5, "line one\r\nline two", 5, "line one  line two", 1},
        {"empty text logs nothing", 9, "", 9, "", -1},
        {"null text counts as empty", 9, nullptr, 9, "", -1},
        {"only the low 32 bits count", 5 | (1L << 32), "x", 5, "x", 1},
        {"formats are logged as text", 3, "100%s done %n", 3, "100%s done %n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EvLogCapture capture;
        std::string out = "previous content";
        EXPECT_EQ(returnGenericResp("tag", out, c.code, c.text), 0);
        Decoded got = decode(out);
        EXPECT_EQ(got.code, c.wantCode);
        EXPECT_EQ(got.text, c.wantText);
        auto lines = capture.lines();
        if (c.wantLogLevel < 0) {
            EXPECT_TRUE(lines.empty());
        } else {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].level, c.wantLogLevel);
            EXPECT_EQ(lines[0].text, c.text);
        }
    }
}

TEST(GenericResponse, ReadsTheTextOfAGenericResponse) {
    std::string xml, text;
    returnGenericResp("tag", xml, 7, "seven");
    EXPECT_EQ(handle_GenericResp("tag", xml, text), 0) << "its own code is not the result";
    EXPECT_EQ(text, "seven");
}

TEST(GenericResponse, RefusesTextThatIsNotAGenericResponse) {
    for (std::string xml : {std::string("<EVGui_GetWebServerListReq/>"), std::string("not xml"), std::string()}) {
        EvLogCapture capture;
        std::string text;
        EXPECT_EQ(handle_GenericResp("tag", xml, text), kXmlUnserializeFailed);
        EXPECT_EQ(text, kUnserializeFailedText);
        EXPECT_TRUE(capture.contains("errorCode[720898]"));
    }
}

}  // namespace generic_response_test
