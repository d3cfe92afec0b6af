// The local Halvorn's identity helpers, run as the host runs them, and the
// central server's update text.

#include "framework/DirectEntries.h"
#include "framework/HostInterface.h"
#include "framework/IdNameItem.h"
#include "framework/PasswordWrapper.h"
#include "halvorn/HalvornHandlers.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/halvorn/PasswordKeyFixture.h"
#include "tests/support/WholeApp.h"

#include <fstream>
#include <string>
#include <vector>
#include "tests/support/Seeds.h"

namespace halvorn_identity_test {

struct Call {
    long result = 0;
    std::vector<std::string> out;
};

class HalvornIdentity : public PasswordKeyFixture {
protected:
    void SetUp() override {
        PasswordKeyFixture::SetUp();
        m_settings = tempDir().file("platform.ini");
        KZPlatformInfo::setSettingsFile(m_settings);
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        PasswordKeyFixture::TearDown();
    }
    static Call call(const std::string& name) {
        Call c;
        EXPECT_EQ(callDirectEntry(name, {}, c.out, c.result), CallStatus::Done) << name;
        return c;
    }
    static void halvorn(const char* number, const char* guid) {
        sql("INSERT INTO APP_Halvorn (id, number, aliasName, oqGUID) VALUES (2, ?1, 'Halvorn', ?2)", {number, guid});
    }
    void settings(const std::string& text) const { std::ofstream(m_settings) << "[Base]\n" << text; }
    static std::string appendUpdates(const std::string& name, size_t capacity) {
        std::vector<char> buffer(capacity + 1, '#');
        name.copy(buffer.data(), name.size());
        buffer[name.size()] = '\0';
        IdNameItem item{7, buffer.data(), capacity};
        HalvornHandlers::of(WholeApp().app()).getSarrowenUpdateInfo(&item);
        EXPECT_EQ(buffer[capacity], '#') << "written past the name's capacity";
        return buffer.data();
    }

    std::string m_settings;
};

TEST_F(HalvornIdentity, IdIsTheNumberInHexOrTheGuidsTail) {
    struct Case {
        const char* number;
        const char* guid;
        const char* id;
    };
    for (const Case& c :
         {Case{"42", "", "2A"}, Case{"-2", "", "FFFFFFFE"}, Case{"-1", "0123456789ABCDEF", "6789ABCDEF"},
          Case{"-1", "012345678", "FFFFF"}, Case{"0", "", "0"}}) {
        SCOPED_TRACE(c.number + std::string(" ") + c.guid);
        sql("DELETE FROM APP_Halvorn");
        halvorn(c.number, c.guid);
        const Call id = call("getHalvornID");
        EXPECT_EQ(id.out, std::vector<std::string>{c.id});
    }
    sql("DELETE FROM APP_Halvorn");
    EXPECT_EQ(call("getHalvornID").out, std::vector<std::string>{"FFFFF"});
}

TEST_F(HalvornIdentity, GuidIsCopiedWhenStored) {
    halvorn("1", "4F2C0D6A-90B1-4E7A-8C55-0123456789AB");
    Call guid = call("getHalvornGUID");
    EXPECT_EQ(guid.result, 1);
    EXPECT_EQ(guid.out, std::vector<std::string>{"4F2C0D6A-90B1-4E7A-8C55-0123456789AB"});

    sql("UPDATE APP_Halvorn SET oqGUID = ''");
    char buffer[81] = "untouched";
    EXPECT_FALSE(getHalvornGUID(buffer));
    EXPECT_STREQ(buffer, "untouched");
    EXPECT_FALSE(getHalvornGUID(nullptr));
    sql("DELETE FROM APP_Halvorn");
    EXPECT_EQ(call("getHalvornGUID").result, 0);
    getHalvornID(nullptr);  // nothing to write into
}

TEST_F(HalvornIdentity, LocalErIsAllowedOnTheHostTheKeyNames) {
    EXPECT_EQ(call("IsLocalERAllowed").result, 0) << "no key";
    PasswordWrapper sealed("server.example");
    const std::string key = sealed.encrypt();
    struct Case {
        std::string settings;
        long allowed;
    };
    for (const Case& c : {Case{"sHostName = server.example\nsInvalidERDestinationKey = " + key + "\n", 1},
                          Case{"sHostName = other.example\nsInvalidERDestinationKey = " + key + "\n", 0},
                          Case{"sHostName = server.example\nsInvalidERDestinationKey = not-a-stored-form\n", 0},
                          Case{"sHostName = server.example\n", 0}}) {
        SCOPED_TRACE(c.settings);
        settings(c.settings);
        EXPECT_EQ(call("IsLocalERAllowed").result, c.allowed);
    }
}

TEST_F(HalvornIdentity, UpdateTextIsAppendedWithinTheNamesCapacity) {
    seedClient(2, "server");
    EXPECT_EQ(appendUpdates("Server", 64), "Server,No Updates");
    EXPECT_EQ(appendUpdates("Server", 12), "Server,No U");

    sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive, AdditionalPatches) "
        "VALUES (2, 1, 1, 'U1 Ü2')");
    EXPECT_EQ(appendUpdates("Server", 64), "Server,U1 Ü2");
    EXPECT_EQ(appendUpdates("Server", 12), "Server,U1 ") << "cut before the two-byte character";
    EXPECT_EQ(appendUpdates("Server", 7), "Server");
}

}  // namespace halvorn_identity_test
