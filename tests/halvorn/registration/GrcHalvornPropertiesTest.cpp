#include "halvorn/registration/HalvornRegistrationHandlers.h"
#include "tests/support/WholeApp.h"

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Halvorn.h"
#include "catalogue/messages/HalvornRegistration.h"
#include "msg/App.h"
#include "platform/db/DBtran.h"
#include "platform/password/KZPassword.h"
#include "platform/services/KZBaseRemoteFile.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace grc_halvorn_properties_test {

namespace Prop = App::GRCHalvornPropFields;

struct Property {
    int id;
    long long number = 0;
    std::string text{};
    std::string password{};  // a stored form
};

App::SetGRCHalvornPropsReq setRequest(int halvorn, const std::vector<Property>& properties) {
    App::SetGRCHalvornPropsReq request;
    request.setint64(App::SetGRCHalvornPropsReqFields::halvornId, halvorn);
    std::vector<App::GRCHalvornProp> list;
    for (const Property& p : properties) {
        App::GRCHalvornProp property;
        property.setint64(Prop::propId, p.id);
        if (p.number) property.setint64(Prop::longVal, p.number);
        if (!p.text.empty()) property.setstring(Prop::stringVal, p.text);
        property.setpstringobject(Prop::password, {p.password, 1});
        list.push_back(property);
    }
    request.setlistobject(App::SetGRCHalvornPropsReqFields::properties, list);
    return request;
}

// The users of RightsFixture (1 the administrator, 10 alice without the
// Halvorn's management) and registered Halvorn 3 (GUID G3); a cloud-storage
// service on loopback.
class GrcHalvornPropertiesTest : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        App::RegisterSubsystem();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        seedClient(10, "cs2").host("cs2.lan");
        seedHalvorn(3, "b").number(2).client(10).guid("G3").type(1);
        cloud = std::make_unique<ClientPeer>();
        cloud->publish(KZBaseRemoteFile::kServiceHost, tempDir().file("platform.ini"));
    }
    void TearDown() override {
        cloud.reset();
        KZPlatformInfo::setSettingsFile("");
        unsetenv("KZ_KEY_DIR");
        RightsFixture::TearDown();
    }
    static std::string sealed(const char* plain) {
        KZPassword password;
        char out[512];
        unsigned long size = sizeof out;
        EXPECT_NE(password.encrypt(plain, out, &size), 0);
        return out;
    }
    static PeerReply status(unsigned long request, uint32_t value) {
        return ClientPeer::single(static_cast<uint32_t>(request + 1), ClientPeer::be32(value) + std::string(1, '\0'));
    }
    // The stored rows as "id:type:long:text", in id order.
    static std::vector<std::string> stored() {
        std::vector<std::string> rows;
        for (const DbRow& row :
             rowsOf("SELECT propId, dataType, longVal, COALESCE(stringVal, '-') FROM GRC_HalvornProp WHERE halvornId "
                    "= 3 ORDER BY propId"))
            rows.push_back(row[0].asText() + ":" + row[1].asText() + ":" + row[2].asText() + ":" + row[3].asText());
        return rows;
    }
    static std::vector<DbRow> rowsOf(const std::string& query) {
        std::vector<DbRow> rows = ::rows(query);
        return rows;
    }

    Envelope envelope;
    std::unique_ptr<ClientPeer> cloud;
};

TEST_F(GrcHalvornPropertiesTest, PropertiesAreStoredByTheirClass) {
    const std::string secret = sealed("cloud-secret");
    struct Case {
        const char* name;
        std::vector<Property> properties;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {"registration flags only", {{21, 1}, {26, 1}, {27, 1}, {33, 1}}, {}},
        {"numbers and texts",
         {{1, 5}, {2, 0, "two"}, {15, 0, "0x1003"}, {19, 77}, {0, 9}, {39, 4}, {40, 0, "x"}},
         {"1:7:5:-", "2:1:0:two", "15:1:0:0x1003", "19:7:77:-"}},
        {"an empty password starts no check", {{36}}, {"36:1:0:"}},
        {"a replaced value", {{2, 0, "first"}, {2, 0, "second"}}, {"2:1:0:second"}},
        {"a whole cloud account",
         {{34, 3}, {35, 0, "acct"}, {36, 0, "", secret}, {37, 0, "/root"}},
         {"34:7:3:-", "35:1:0:acct", "36:1:0:" + secret, "37:1:0:/root"}},
    };
    cloud->on(KZBaseRemoteFile::kOpenStorage, {status(KZBaseRemoteFile::kOpenStorage, 0)});
    cloud->on(KZBaseRemoteFile::kConnect, {status(KZBaseRemoteFile::kConnect, 0)});
    for (const Case& c : cases) {
        sql("DELETE FROM GRC_HalvornProp");
        const XmlAnswer answer = callXml("onMsgSetGRCHalvornProps", setRequest(3, c.properties), envelope);
        EXPECT_EQ(answer.result, 0) << c.name;
        EXPECT_EQ(answer.failureAs<App::GenericResp>().first, 0) << c.name << answer.xml;
        EXPECT_EQ(stored(), c.rows) << c.name;
    }
    // The account's check: the storage opened, then the sign-in with the clear password.
    const auto received = cloud->received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].messageType, KZBaseRemoteFile::kOpenStorage);
    EXPECT_NE(received[1].payload.find(std::string("acct\0cloud-secret\0/root", 23)), std::string::npos);
}

TEST_F(GrcHalvornPropertiesTest, AFailureStoresNoPropertyOfTheRequest) {
    struct Case {
        const char* name;
        std::vector<Property> properties;
        uint32_t openStatus, connectStatus;
        long long code;
        // The cloud service's request that fails so in place of its status.
        unsigned long failing = 0;
        PeerFailure failure = PeerFailure::HangUp;
    };
    const std::string secret = sealed("cloud-secret");
    const std::vector<Property> account = {{1, 5}, {34, 3}, {35, 0, "acct"}, {36, 0, "", secret}, {37, 0, "/r"}};
    std::vector<Case> cases = {
        {"the account user alone", {{1, 5}, {35, 0, "acct"}}, 0, 0, Msg::CloudCredentialsMissing},
        {"a vendor without a root folder",
         {{34, 3}, {35, 0, "a"}, {36, 0, "", secret}},
         0,
         0,
         Msg::CloudCredentialsMissing},
        {"a password that does not decrypt",
         {{1, 5}, {36, 0, "", "1forged"}},
         0,
         0,
         Msg::GUIMSG_APPMGRSET_DECRYPT_PASSWD},
        {"the storage does not open", account, 5, 0, Msg::CloudStorageNotOpened},
        {"the sign-in is refused", account, 0, 9, Msg::CloudStorageNotReached},
    };
    // A silent cloud service is waited for a minute: not a case here.
    for (PeerFailure failure : {PeerFailure::HangUp, PeerFailure::Malformed}) {
        cases.push_back(
            {describe(failure), account, 0, 0, Msg::CloudStorageNotOpened, KZBaseRemoteFile::kOpenStorage, failure});
        cases.push_back(
            {describe(failure), account, 0, 0, Msg::CloudStorageNotReached, KZBaseRemoteFile::kConnect, failure});
    }
    const std::map<long long, std::string> texts = {
        {Msg::CloudStorageNotOpened,
         "The cloud storage could not be opened with the given vendor, account and root folder."},
        {Msg::CloudStorageNotReached, "The cloud storage could not be reached with the given credentials."}};
    for (const Case& c : cases) {
        cloud->on(KZBaseRemoteFile::kOpenStorage, {status(KZBaseRemoteFile::kOpenStorage, c.openStatus)});
        cloud->on(KZBaseRemoteFile::kConnect, {status(KZBaseRemoteFile::kConnect, c.connectStatus)});
        if (c.failing) cloud->fail(static_cast<uint32_t>(c.failing), c.failure);
        const XmlAnswer answer = callXml("onMsgSetGRCHalvornProps", setRequest(3, c.properties), envelope);
        EXPECT_EQ(answer.result, 1) << c.name;  // false
        const GenericFailure failure = answer.failureAs<App::GenericResp>();
        EXPECT_EQ(failure.first, c.code) << c.name;
        EXPECT_FALSE(failure.second.empty()) << c.name;
        if (texts.count(c.code)) {
            EXPECT_EQ(failure.second, texts.at(c.code)) << c.name;
        }
        EXPECT_EQ(failure.second.find("cloud-secret"), std::string::npos) << c.name;
        EXPECT_TRUE(stored().empty()) << c.name;
    }
}

TEST_F(GrcHalvornPropertiesTest, WithoutTheCloudServiceTheStorageDoesNotOpen) {
    cloud.reset();
    KZPlatformInfo::setSettingsFile("");
    const XmlAnswer answer =
        callXml("onMsgSetGRCHalvornProps",
                setRequest(3, {{34, 3}, {35, 0, "acct"}, {36, 0, "", sealed("pw")}, {37, 0, "/r"}}), envelope);
    EXPECT_EQ(answer.failureAs<App::GenericResp>().first, Msg::CloudStorageNotOpened);
    EXPECT_TRUE(stored().empty());
}

TEST_F(GrcHalvornPropertiesTest, TheHostsCallerMustManageTheHalvornAndTheRequestMustDecode) {
    envelope.console(10);
    XmlAnswer answer = callXml("onMsgSetGRCHalvornProps", setRequest(3, {{1, 5}}), envelope);
    EXPECT_EQ(answer.failureAs<App::GenericResp>().first, -1);
    EXPECT_NE(answer.failureAs<App::GenericResp>().second.find("alice"), std::string::npos) << answer.xml;
    envelope.console(1);
    answer = callXmlText("onMsgSetGRCHalvornProps", "<App_Other/>", envelope);
    EXPECT_EQ(answer.failureAs<App::GenericResp>().first, Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
    EXPECT_TRUE(stored().empty());
}

// A Halvorn id that can name no Halvorn does not decode, and one that names
// no registered Halvorn (0 as an absent id reads) lacks its entry: nothing is
// stored under either, from the console or from the library's own callers.
TEST_F(GrcHalvornPropertiesTest, AHalvornIdThatNamesNothingStoresNothing) {
    envelope.console(1);
    const struct {
        const char* halvorn;
        long long code;
    } cases[] = {{"-1", 0x23000452},
                 {"4294967295", 0x23000452},
                 {"2147483648", 0x23000452},
                 {"0", Msg::RequiredEntryMissing},
                 {"7", Msg::RequiredEntryMissing}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.halvorn);
        const std::string request = std::string("<App_SetGRCHalvornPropsReq halvornId=\"") + c.halvorn +
                                    "\"><properties propId=\"2\" stringVal=\"first\" /><properties propId=\"19\" "
                                    "longVal=\"4\" /></App_SetGRCHalvornPropsReq>";
        const XmlAnswer answer = callXmlText("onMsgSetGRCHalvornProps", request, envelope);
        const GenericFailure failure = answer.failureAs<App::GenericResp>();
        EXPECT_EQ(failure.first, c.code);
        EXPECT_FALSE(failure.second.empty());
        std::string own = request;
        EXPECT_FALSE(HalvornRegistrationHandlers::of(WholeApp().app()).storeGRCHalvornProps(own));
        EXPECT_EQ(number("SELECT COUNT(*) FROM GRC_HalvornProp"), 0);
    }
}

// Halvorns that cannot be read store nothing: the read's code and text answer.
TEST_F(GrcHalvornPropertiesTest, AHalvornThatCannotBeReadStoresNothing) {
    envelope.console(1);
    FailingRead broken("APP_Halvorn", FailingRead::kNoTable);
    const GenericFailure failure =
        callXml("onMsgSetGRCHalvornProps", setRequest(3, {{2, 0, "two"}}), envelope).failureAs<App::GenericResp>();
    EXPECT_NE(failure.first, 0);
    EXPECT_NE(failure.second.find("APP_Halvorn"), std::string::npos) << failure.second;
    EXPECT_TRUE(stored().empty());
}

TEST_F(GrcHalvornPropertiesTest, TheLibrarysOwnCallNestsInItsCallersTransaction) {
    WholeApp whole;
    HalvornRegistrationHandlers& manager = HalvornRegistrationHandlers::of(whole.app());
    for (const bool commit : {false, true}) {
        DBtran outer(true);
        std::string xml;
        ASSERT_EQ(setRequest(3, {{15, 0, "0x1001"}}).serialize(xml, true), 0);
        EXPECT_TRUE(manager.storeGRCHalvornProps(xml)) << xml;
        EXPECT_EQ(commit ? outer.commitTran() : outer.rollbackTran(), 0);
        EXPECT_EQ(stored(), commit ? std::vector<std::string>{"15:1:0:0x1001"} : std::vector<std::string>{});
    }
}

TEST_F(GrcHalvornPropertiesTest, TheGetRequestListsEveryStoredProperty) {
    sql("INSERT INTO GRC_HalvornProp (halvornId, propId, dataType, longVal, longlongVal, stringVal) VALUES "
        "(3, 2, 1, 0, 0, 'two'), (3, 16, 1, 0, 0, '<Questions><Media type=''tape''/></Questions>'), "
        "(3, 19, 7, 77, 0, NULL), (3, 22, 7, 0, 123456789012, NULL), (3, 36, 1, 0, 0, '1sealed'), "
        "(3, 35, 1, 0, 0, NULL), (4, 2, 1, 0, 0, 'other')");
    App::GetGRCHalvornPropsReq request;
    request.setint64(App::GetGRCHalvornPropsReqFields::halvornId, 3);
    const XmlAnswer answer = callXml("onMsgGetGRCHalvornProps", request, envelope);
    ASSERT_EQ(answer.result, 0);
    auto response = answer.decode<App::GetGRCHalvornPropsResp>();
    EXPECT_EQ(response.getint64(App::GetGRCHalvornPropsRespFields::halvornId), 3);
    std::vector<std::string> got;
    auto* list = response.getlistobject<App::GRCHalvornProp>(App::GetGRCHalvornPropsRespFields::properties, false);
    ASSERT_NE(list, nullptr);
    for (const App::GRCHalvornProp& p : *list)
        got.push_back(std::to_string(p.getint64(Prop::propId)) + ":" +
                      (p.isSet(Prop::stringVal) ? p.getstring(Prop::stringVal) : "-") + ":" +
                      (p.isSet(Prop::longVal) ? std::to_string(p.getint64(Prop::longVal)) : "-"));
    EXPECT_EQ(got,
              (std::vector<std::string>{"2:two:-",
                                        "16:<?xml version='1.0' encoding='utf-8' ?><HJMQuestions halvorn=\"G3\"><Media "
                                        "type=\"tape\"/></HJMQuestions>:-",
                                        "19:-:77", "22:-:123456789012", "35::-", "36:-:-"}));
}

TEST_F(GrcHalvornPropertiesTest, TheGetRequestAnswersNothingWhenItStops) {
    App::GetGRCHalvornPropsReq request;
    request.setint64(App::GetGRCHalvornPropsReqFields::halvornId, 3);
    XmlAnswer answer = callXml("onMsgGetGRCHalvornProps", request, envelope);
    EXPECT_EQ(answer.result, 0);
    auto* list = answer.decode<App::GetGRCHalvornPropsResp>().getlistobject<App::GRCHalvornProp>(
        App::GetGRCHalvornPropsRespFields::properties, false);
    EXPECT_TRUE(!list || list->empty());

    sql("INSERT INTO GRC_HalvornProp (halvornId, propId, dataType, stringVal) VALUES (3, 16, 1, '<not xml')");
    answer = callXml("onMsgGetGRCHalvornProps", request, envelope);
    EXPECT_EQ(answer.result, 1);
    EXPECT_TRUE(answer.xml.empty());
    answer = callXmlText("onMsgGetGRCHalvornProps", "<App_Other/>", envelope);
    EXPECT_NE(answer.result, 0);
    EXPECT_TRUE(answer.xml.empty());
}

}  // namespace grc_halvorn_properties_test
