// One data-classification setting sent to a client's event manager: the
// 2,052-byte block of message 15518, its texts cut to their fields.

#include "entity/setting/EntitySettingHandlers.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace classification_notice_test {

const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.1", 1);

class ClassificationNotice : public ServerDbTest {
protected:
    void SetUp() override {
        (void)kFastTimeouts;
        ServerDbTest::SetUp();
        seedClient(5, "alpha").host("alpha.lan");
        seedClient(6, "beta").host("beta.lan");
        client.publish("alpha.lan", tempDir().file("platform.ini"));
    }
    ClientPeer client;
};

TEST_F(ClassificationNotice, TheBlockCarriesTheClientNameAndValue) {
    struct Case {
        const char* name;
        std::string property, value, sentValue;
    };
    const std::string longest(1023, 'v');
    const Case cases[] = {
        {"an empty value", "Data Class Enabled", "", ""},
        {"a value of 1,023 characters fills its field", "Data Class Meta Data Location", longest, longest},
        {"a longer one is cut", "Data Class Inactive Period", longest + "xyz", longest},
        {"the same setting again", "Data Class Enabled", "", ""},
    };
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(EntitySettingHandlers::of(WholeApp().app())
                        .sendDCRequestToEvMgrC(5, c.property.c_str(), c.value.c_str(), 0));
        const PeerMessage message = client.receivedAtLeast(++sent).back();
        EXPECT_EQ(message.messageType, 15518u);
        ASSERT_EQ(message.payload.size(), 2052u);
        uint32_t clientId = 0;
        std::memcpy(&clientId, message.payload.data(), 4);
        EXPECT_EQ(clientId, 5u);
        EXPECT_EQ(std::string(message.payload.data() + 4), c.property);
        EXPECT_EQ(std::string(message.payload.data() + 1028), c.sentValue);
        EXPECT_EQ(message.payload.find_first_not_of('\0', 1028 + c.sentValue.size()), std::string::npos);
        EXPECT_EQ(message.payload[1027], '\0');
    }
    EXPECT_FALSE(EntitySettingHandlers::of(WholeApp().app())
                     .sendDCRequestToEvMgrC(6, "Data Class Enabled", "1", 0));  // no machine for beta
}

}  // namespace classification_notice_test
