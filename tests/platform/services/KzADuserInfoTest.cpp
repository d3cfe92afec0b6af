#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "platform/services/KzADuserInfo.h"

namespace kz_a_duser_info_test {

TEST(KzADuserInfo, NewLookupUsesThePlainPortAndDefaultFilters) {
    KzADuserInfo info;
    EXPECT_EQ(info.getPort(), 389u);
    EXPECT_FALSE(info.getisConnectionViaProxy());
    EXPECT_FALSE(info.isSecureConnection());
    EXPECT_EQ(info.getErrorStringW()[0], L'\0');
    EXPECT_EQ(info.provider().providerId, -1);
    EXPECT_EQ(info.provider().filters.size(), 2u);
    EXPECT_EQ(info.provider().filters.at("FilterUser"), "&(objectClass=*)(objectCategory=User)");
    EXPECT_EQ(info.provider().filters.at("FilterGroup"), "&(objectClass=group)(!CN=SystemMailbox*)");
}

TEST(KzADuserInfo, PortRules) {
    struct Step {
        enum { Port, Secure } kind;
        int value;
    };
    struct Case {
        std::vector<Step> steps;
        unsigned int port;
        bool secure;
    } cases[] = {
        {{}, 389, false},
        {{{Step::Port, 3268}}, 3268, false},
        {{{Step::Port, 3268}, {Step::Port, 0}}, 3268, false},
        {{{Step::Secure, 1}}, 636, true},
        {{{Step::Secure, 1}, {Step::Port, 389}}, 389, true},
        {{{Step::Secure, 2}}, 636, false},
        {{{Step::Secure, -1}}, 636, false},
        {{{Step::Port, 3269}, {Step::Secure, 0}}, 3269, false},
        {{{Step::Secure, 1}, {Step::Secure, 0}}, 636, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        KzADuserInfo info;
        for (const Step& step : cases[i].steps) {
            if (step.kind == Step::Port)
                info.setPort(static_cast<unsigned int>(step.value));
            else
                info.setSecureLap(step.value);
        }
        EXPECT_EQ(info.getPort(), cases[i].port) << "case " << i;
        EXPECT_EQ(info.isSecureConnection(), cases[i].secure) << "case " << i;
    }
}

TEST(KzADuserInfo, SettersStoreTheirValues) {
    KzADuserInfo info;
    info.setLoginName(L"admin");
    info.setDomainName(L"corp");
    info.setproxyClientSelectedFromGui("proxy1");
    info.setisRequestToEditOrCreateDomain(true);
    char fqdn[] = "corp.example.com";
    info.setFQDN(fqdn);
    info.setServerName(nullptr);
    EXPECT_EQ(info.getLoginName(), L"admin");
    EXPECT_EQ(info.getDomainName(), L"corp");
    EXPECT_EQ(info.getProxyClientSelectedFromGui(), "proxy1");
    EXPECT_TRUE(info.getisRequestToEditOrCreateDomain());
    EXPECT_EQ(info.getFQDN(), "corp.example.com");
    EXPECT_EQ(info.getServerName(), "");
}

}  // namespace kz_a_duser_info_test
