#include "entity/setting/NasLogin.h"
#include "tests/support/BrowseFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace nas_login_test {

class NasLogin : public BrowseFixture {};

// The login reaches every NDMP host of the named client; a failure leaves
// its reason, a success an empty text.
TEST_F(NasLogin, StoresTheLoginOfTheClientsNdmpHosts) {
    sql("INSERT INTO MMNDMPHostInfo (NDMPHostId, Login, Password, ClientId) VALUES (1, 'old', '3old', 5), "
        "(2, 'old', '3old', 5), (3, 'other', '3other', 6)");
    struct Case {
        const char* client;
        std::string error;
    };
    const Case cases[] = {
        {"alpha", ""},
        {"gamma", "No client is named gamma"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.client);
        char error[64] = "left over";
        updateNasLoginPassword(c.client, "root", "3stored", error, sizeof error);
        EXPECT_EQ(std::string(error), c.error);
        EXPECT_EQ(number("SELECT count(*) FROM MMNDMPHostInfo WHERE ClientId = 5 AND Login = 'root' AND "
                         "Password = '3stored'"),
                  2);
    }
    EXPECT_EQ(number("SELECT count(*) FROM MMNDMPHostInfo WHERE ClientId = 6 AND Login = 'other'"), 1);
    sql("DELETE FROM MMNDMPHostInfo WHERE ClientId = 6");
    char error[64] = "";
    updateNasLoginPassword("beta", "root", "3stored", error, sizeof error);
    EXPECT_EQ(std::string(error), "No NDMP host is configured for client beta");
}

}  // namespace nas_login_test
