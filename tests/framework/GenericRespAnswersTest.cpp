// The generic-response answers of a failed step, and their plain forms.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "framework/GenericRespAnswers.h"
#include "msg/App.h"
#include "platform/msg/GenericResponse.h"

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

}  // namespace generic_resp_answers_test
