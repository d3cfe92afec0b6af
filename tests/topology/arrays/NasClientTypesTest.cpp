// NAS client type changes through the set-client-properties request of the
// host's table, as XML and in binary form, on a seeded server database: the
// state table, the refusals, the vServer mappings, the control host's flags
// and a vServer joining a second cluster, asked of the cluster on loopback.

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/BinaryBuffer.h"
#include "tests/support/AdminAndOperatorFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/StorageArrayPeer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace nas_client_types_test {

// Clients: 30 a cluster (type 1) with vServer 31 (type 2, entry 60); 32 a
// file server of type 3 with vServer 33; 34 a file server of type 1; 35 a
// second cluster (type 1, entry 70).
class NasClientTypes : public AdminAndOperatorFixture {
protected:
    void SetUp() override {
        AdminAndOperatorFixture::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        sql("INSERT OR IGNORE INTO APP_Client (id, name, net_hostname) VALUES (1, 'first', ''), (2, 'halvorn', ''), "
            "(30, 'cluster1', ''), (31, 'svm1', 'svm1.lan'), (32, 'fs3', ''), (33, 'svm3', ''), (34, 'fs1', ''), "
            "(35, 'cluster2', '')");
        for (auto [client, type] : {std::pair{30, 1}, {31, 2}, {32, 3}, {33, 2}, {34, 1}, {35, 1}})
            ClientProperties(client).setNASClientType(type, nullptr);
        sql("INSERT INTO APP_VMToPMMap (VMClientId, PMClientId) VALUES (31, 30), (33, 32)");
        sql("INSERT INTO SMControlHost (ControlHostId, SnapVendorName, SMArrayId, SMHostUserName, SMHostPassword, "
            "SMHostFlags, ClientId) VALUES (60, 'NetApp', 'svm1', '', '3', 10, 31), "
            "(70, 'NetApp', 'cluster2', 'admin', '3', 0, 35)");
        sql("INSERT INTO SMMasterConfigs (Id, Name, Type, KeyName) VALUES (132, 'Use Tunneling', 4, "
            "'SMCONFIG_NAME_USE_TUNNELING')");
        sql("INSERT INTO SMConfigs (ConfigId, MasterConfigId, ArrayId, AssocId, AssocType, ValueStr) VALUES "
            "(9, 132, 60, 60, 3, 'true')");
        m_arrays.publish({"cluster2"}, tempDir().file("platform.ini"));
    }
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        ServerDbTest::TearDown();
    }

    static App::SetClientPropertiesRequest change(long long client, long long type, long long cluster) {
        App::SetClientPropertiesRequest request;
        FkMessageBase& info = *request.getObjectAccessor(true, App::SetClientPropertiesRequestFields::clientInfo);
        info.getObjectAccessor(true, App::ClientInfoFields::client)
            ->getObjectAccessor(true, App::ClientFields::clientEntity)
            ->setint64(KzEntities::ClientEntityFields::clientId, client);
        if (type == 0) return request;
        FkMessageBase& nas = *info.getObjectAccessor(true, App::ClientInfoFields::nasProperties)
                                  ->getObjectAccessor(true, App::Record161Fields::nasCluster);
        nas.setint64(App::NASClusterPropertiesFields::nasClientType, type);
        if (cluster)
            nas.getObjectAccessor(true, App::NASClusterPropertiesFields::cluster)
                ->setint64(App::IdNameFields::id, cluster);
        return request;
    }

    static XmlAnswer send(const App::SetClientPropertiesRequest& request, uint32_t user = 1) {
        Envelope envelope;
        envelope->userId = user;
        return callXml("onMsgSetClientProperties", request, envelope);
    }

    static std::pair<long long, std::string> answerOf(const std::string& xml) {
        App::GenericEntityResponse response;
        EXPECT_EQ(response.unserialize(xml), 0) << xml;
        return {response.getint64(App::GenericEntityResponseFields::errorCode),
                response.getstring(App::GenericEntityResponseFields::errorString)};
    }

    static int typeOf(unsigned long client) {
        int type = 0;
        ClientProperties(client).getNASClientType(type, nullptr);
        return type;
    }

    StorageArrayPeer m_arrays;
};

TEST_F(NasClientTypes, ChangesThatLeaveEverythingAsItWas) {
    struct Case {
        const char* what;
        App::SetClientPropertiesRequest request;
        uint32_t user;
        long result;
        long long code;
        std::string text;
    } cases[] = {
        {"no NAS properties", change(34, 0, 0), 1, 0, 0, ""},
        {"type 1 to 3", change(34, 3, 0), 1, 0, 0, ""},
        {"a file server that still has vServers", change(32, 2, 30), 1, 0, 1,
         "There are still virtual file servers associated with this client. Cannot change client type."},
        {"an unknown client", change(99, 1, 0), 1, 0, 1, "Client lookup failed for ClientId[99] with err["},
        {"a caller without Administrative Management", change(31, 1, 0), 7, -1, -1,
         "User [op] does not have the right to [Administrative Management]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RowSnapshot before = RowSnapshot::take();
        EvLogCapture log;
        XmlAnswer answer = send(c.request, c.user);
        EXPECT_EQ(answer.result, c.result);
        auto [code, text] = answerOf(answer.xml);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(text.rfind(c.text, 0), 0u) << text;
        // The worker logs a failed change, and only that.
        EXPECT_EQ(log.contains("Error in changing NAS Client type. Err[" + text + "]"), c.code > 0);
        const RowChanges changes = before.changesTo(RowSnapshot::take());
        for (const std::string& table : changes.tables()) EXPECT_TRUE(table.rfind("Ev", 0) == 0) << changes.describe();
    }
}

TEST_F(NasClientTypes, AVServerBecomesAFileServer) {
    XmlAnswer answer = send(change(31, 1, 0));
    ASSERT_EQ(answer.result, 0);
    EXPECT_EQ(answerOf(answer.xml), (std::pair<long long, std::string>{0, ""}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_VMToPMMap WHERE VMClientId = 31"), 0);
    EXPECT_EQ(number("SELECT SMHostFlags FROM SMControlHost WHERE ControlHostId = 60"), 6) << "(10 & 3) | 4";
    EXPECT_EQ(number("SELECT ClientId FROM SMControlHost WHERE ControlHostId = 60"), 31) << "still the client's";
    EXPECT_EQ(typeOf(31), 1);
    const auto values = rows("SELECT ValueStr FROM SMConfigs WHERE ConfigId = 9");
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0][0].asText(), "false");
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"54000177 user 1 entity 0:0", "  55000401 0 0 0x55000401 (svm1, cluster1)",
                                        "540002AB user 1 entity 0:0", "  550006A1 0 0 Array [svm1]"}));
}

TEST_F(NasClientTypes, AVServerOfTheSameCluster) {
    EvLogCapture log;
    XmlAnswer answer = send(change(31, 4, 30));
    ASSERT_EQ(answer.result, 0);
    EXPECT_EQ(answerOf(answer.xml).first, 0);
    EXPECT_EQ(number("SELECT SMHostFlags FROM SMControlHost WHERE ControlHostId = 60"), 34) << "(10 & 3) | 32";
    EXPECT_EQ(typeOf(31), 4);
    EXPECT_TRUE(log.contains("Cluster association for vServer is not modified. Exiting."));
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_VMToPMMap WHERE VMClientId = 31"), 1);
}

TEST_F(NasClientTypes, AVServerJoinsASecondClusterBesideTheFirst) {
    m_arrays.on("NetApp", "GetVserverForHost",
                {true, 0, "", {{"svm1", "svm1", "uuid-31", "3"}, {"2", "10.0.0.31", "svm1.lan"}}});
    sql("INSERT INTO SMArrayController (ControlHostId, ClientId, Options) VALUES (60, 34, 1)");
    XmlAnswer answer = send(change(31, 2, 35));
    ASSERT_EQ(answer.result, 0);
    EXPECT_EQ(answerOf(answer.xml), (std::pair<long long, std::string>{0, ""}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_VMToPMMap WHERE VMClientId = 31 AND PMClientId IN (30, 35)"), 2);
    std::string name;
    ClientProperties(31).getNASVServerName(name, nullptr);
    EXPECT_EQ(name, "svm1");
    EXPECT_EQ(number("SELECT COUNT(*) FROM SMArrayAlias WHERE ControlHostId = 60 AND AliasName = '10.0.0.31'"), 1);
    EXPECT_EQ(column("SELECT ClientId || ' ' || Options FROM SMArrayController WHERE ControlHostId = 60"),
              (std::vector<std::string>{"34 1"}))
        << "the entry's access node stays";
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"540002AB user 1 entity 0:0", "  550006A1 0 0 Array [svm1]",
                                        "54000176 user 1 entity 0:0", "  55000400 0 0 0x55000400 (svm1, cluster2)"}));
}

TEST_F(NasClientTypes, ABinaryRequestIsAnsweredInBinaryForm) {
    std::string xml;
    change(34, 3, 0).serialize(xml, true);
    BinaryBuffer request;
    setBinaryBufferXml(request, xml);
    Envelope envelope;
    envelope->userId = 1;
    for (const std::string& sent : {request.bytes(), std::string("FKB1\x00\x00\x00\x03"
                                                                 "abc",
                                                                 11)}) {
        XmlAnswer answer = callXmlText("onMsgSetClientProperties", sent, envelope);
        ASSERT_EQ(answer.xml.compare(0, 4, "FKB1"), 0) << answer.xml;
        std::string answered;
        ASSERT_EQ(binaryBufferXml(BinaryBuffer(answer.xml.data(), answer.xml.size()), answered), 0);
        const bool broken = sent.size() == 11;
        EXPECT_EQ(answerOf(answered).first, broken ? 0xB0002 : 0) << answered;
        EXPECT_EQ(answer.result, broken ? 0xB0002 : 0);
    }
}

}  // namespace nas_client_types_test
