// The generic-response answers of a failed step, and their plain forms.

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
    SetGenericRespForCGGet(unknown, 0x022A0B19, 0x7123, 0);
    EXPECT_EQ(read(unknown), (std::pair<long, std::string>{0x23000507,
                                                           "Failed to get [the firewall configuration] for "
                                                           "[client group] with error [The database "
                                                           "lookup failed.]."}));
    App::GenericResp known;
    SetGenericRespForCGSet(known, 0x022A0B1A, 0x23000756, 0);
    EXPECT_EQ(read(known), (std::pair<long, std::string>{0x23000756,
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
