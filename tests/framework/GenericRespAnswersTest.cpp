// The generic-response answers of a failed step, and their plain forms.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "framework/GenericRespAnswers.h"
#include "msg/App.h"
#include "platform/msg/GenericResponse.h"
#include "tests/support/WellFormedXml.h"

#include <gtest/gtest.h>

#include <string>

namespace generic_resp_answers_test {

std::pair<long, std::string> read(const App::GenericResp& response) {
    std::string text;
    const long code = genericResponseCode(response, &text);
    return {code, text};
}

TEST(GenericRespAnswers, ComposedTextsAndPlainForms) {
    App::GenericResp unknown;
    SetGenericRespForCGGet(unknown, Msg::FirewallConfiguration, 0x7123, 0);
    EXPECT_EQ(read(unknown), (std::pair<long, std::string>{Msg::GUIMSG_GENERIC_FAILURE,
                                                           "Failed to get [the firewall configuration] for "
                                                           "[client group] with error [OPERATION FAILED: "
                                                           "Please check logs for more details.]."}));
    App::GenericResp known;
    SetGenericRespForCGSet(known, Msg::NetworkThrottle, Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION, 0);
    EXPECT_EQ(read(known), (std::pair<long, std::string>{Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION,
                                                         "Failed to set [the network throttle] for [client "
                                                         "group] with error [OPERATION FAILED: User does "
                                                         "not have permission.]."}));
    App::GenericResp codeOnly;
    SetGenericResp(codeOnly, 5, static_cast<const char*>(nullptr));
    EXPECT_TRUE(codeOnly.isSet(App::GenericRespFields::errorCode));
    EXPECT_FALSE(codeOnly.isSet(App::GenericRespFields::errorMessage));
}

TEST(GenericRespAnswers, TheClassNamedTextEscapesItsAttribute) {
    EXPECT_EQ(
        classNamedGenericResp("KZGui::GenericResp", 0, "a<b & \"c\">"),
        "<KZGui::GenericResp errorCode=\"0\" errorMessage=\"a&lt;b &amp; &quot;c&quot;&gt;\"></KZGui::GenericResp>");
}

// A text with what XML 1.0 cannot hold is written as the encoder writes an
// attribute: U+FFFD for a control character, U+FFFE and each start of a
// UTF-8 character that does not go on as one; quotes, tab and line ends by
// reference; the answer well-formed and read back as the encoder's.
TEST(GenericRespAnswers, TheClassNamedTextIsWrittenAsXmlHoldsIt) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    const struct {
        std::string text;
        std::string written;
    } cases[] = {
        {"no\x01pe\x1F", "no" + r + "pe" + r},
        {"caf\xE9 \xC3( \xED\xA0\x80 \xEF\xBF\xBE", "caf" + r + " " + r + "( " + r + r + r + " " + r},
        {"it's \"q\"\tx\r\n", "it&apos;s &quot;q&quot;&#9;x&#13;&#10;"},
        {"\xE4\xB8\xAD\xF0\x9F\x98\x80", "\xE4\xB8\xAD\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const std::string answer = classNamedGenericResp("App::GenericResp", 7, c.text);
        EXPECT_EQ(answer, "<App::GenericResp errorCode=\"7\" errorMessage=\"" + c.written + "\"></App::GenericResp>");
        EXPECT_EQ(xmlFault(answer), "") << answer;
        App::GenericResp encoded;
        SetGenericResp(encoded, 7, c.text);
        std::string byEncoder;
        ASSERT_EQ(encoded.serialize(byEncoder, true), 0);
        EXPECT_NE(byEncoder.find("errorMessage=\"" + c.written + "\""), std::string::npos) << byEncoder;
    }
}

}  // namespace generic_resp_answers_test
