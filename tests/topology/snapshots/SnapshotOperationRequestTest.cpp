// Snapshot operations through the workflow: the JSON input file the workflow
// peer is pointed at, the rights on volumes, copies and arrays, the
// data-privacy lock, the hypervisor credentials and the start's failures.
//
// World: users 1 (admin) and 7; clients 5 'db1' and 6 'web1'; subclients 50
// (client 5) and 51 (client 6); arrays 12 and 13; volumes 1 (subclient 50,
// snapshot 100 on array 12), 2 (job 901 of subclient 51, snapshot 100), 3 (no
// subclient, copy 31 of policy 4, snapshot 101 on array 13). User 7 manages
// the agents of client 5 and owns client 6.

#include "msg/App.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "msg/Workflow.h"
#include "platform/entity/ApplProperty.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"
#include "platform/services/WorkflowControler.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/ServerDb.h"
#include "topology/snapshots/TopologySnapshotsHandlers.h"

#include <gtest/gtest.h>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <cstdio>
#include <pugixml.hpp>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace snapshot_operation_request_test {

namespace fs = std::filesystem;
namespace pt = boost::property_tree;
namespace R = EVGui::SnapBackupOperationRequestFields;
namespace V = EVGui::VolSnapEntityFields;

constexpr uint32_t kStart = 0x0900E101;
constexpr const char* kPrivacyProperty =
    "6e2b8d04f9c3a71e5b0d8f2c6a94e17b3d05f8c2a6e9b41d7f03c5e8a2b6d90f4c1e7a35b9d2f06c";
constexpr const char* kPrivacyOn = "9c08e1f7a2d60b5e3c9a17f4d082b6e5c1a9f3d7e0b4c82a6f15d9e3b07c4a8e2d6f1b93c5a07e4d";
constexpr const char* kNoRights = "User does not have rights for this operation";

struct Volume {
    Volume(long long volumeId, long long client = 5, long long volumeFlags = 0, std::string given = "",
           std::string path = "D:\\mnt\\", std::string server = "proxy")
        : id(volumeId),
          clientId(client),
          flags(volumeFlags),
          password(std::move(given)),
          destPath(std::move(path)),
          serverName(std::move(server)) {}
    long long id, clientId, flags;
    std::string password, destPath, serverName;
};

EVGui::SnapBackupOperationRequest operationRequest(long long operation, const std::vector<Volume>& volumes,
                                                   const std::vector<long long>& snapshots = {}, long long appType = 81,
                                                   long long arrayId = 0) {
    EVGui::SnapBackupOperationRequest request;
    request.setint64(R::operation, operation);
    request.setint64(R::arrayId, arrayId);
    request.getObjectAccessor<EVGui::AppId>(true, R::appId)->setint64(EVGui::AppIdFields::appType, appType);
    std::vector<EVGui::VolSnapEntity> entries;
    for (const Volume& v : volumes) {
        EVGui::VolSnapEntity entry;
        entry.setint64(V::volumeId, v.id);
        entry.setint64(V::halvornId, 2);
        entry.setint64(V::clientId, v.clientId);
        entry.setint64(V::flags, v.flags);
        entry.setstring(V::destPath, v.destPath);
        entry.setstring(V::serverName, v.serverName);
        Common::UserPassword credentials;
        credentials.setstring(Common::UserPasswordFields::userName, "svc");
        if (!v.password.empty()) credentials.setpstringobject(Common::UserPasswordFields::password, {v.password, 1});
        entry.setObjectAccessor(V::credentials, credentials);
        entries.push_back(entry);
    }
    if (!entries.empty()) request.setlistobject(R::volumes, entries);
    if (!snapshots.empty()) *request.getlistint64(R::snapshots, true) = {snapshots.begin(), snapshots.end()};
    return request;
}

class SnapshotOperationRequest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        sql("INSERT INTO UMUsers (id, login, name, enabled) VALUES (1, 'admin', 'admin', 1), (7, 'op', 'op', 1)");
        sql("INSERT INTO UMUserandGroupEntityAssociation (entityType, objectId, userId, capabilities, ownerUserId) "
            "VALUES (2009, 5, 7, 4, 0), (2009, 6, 0, 0, 7)");
        sql("INSERT INTO APP_Client (id, name) VALUES (5, 'db1'), (6, 'web1')");
        sql("INSERT INTO APP_Application (id, clientId, appTypeId, subclientName) VALUES (50, 5, 81, 'logs'), "
            "(51, 6, 33, 'default')");
        sql("INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (901, 2, 51)");
        sql("INSERT INTO archGroupCopy (id, archGroupId, name) VALUES (31, 4, 'snap copy')");
        sql("INSERT INTO SMControlHost (ControlHostId, SMArrayId) VALUES (12, 'filer'), (13, 'other')");
        sql("INSERT INTO SMVolume (SMVolumeId, ControlHostId, ClientId, SubclientId, JobId, CopyId) VALUES "
            "(1, 12, 5, 50, 900, 0), (2, 12, 6, 0, 901, 0), (3, 13, 6, 0, 0, 31)");
        sql("INSERT INTO SMSnap (SMSnapId, ControlHostId) VALUES (100, 12), (101, 13)");
        sql("INSERT INTO SMVolSnapMap (SMVolumeId, SMSnapId) VALUES (1, 100), (2, 100), (3, 101)");
        fs::create_directories(tempDir().file("tmp"));
        std::ofstream(tempDir().file("platform.ini"))
            << "[Base]\ndOMBRELHOME = /opt/evappmgr\nsTempDirectory = " << tempDir().file("tmp")
            << "\n[ClientMachines]\nWorkflowEngine = 127.0.0.1:" << workflow.port() << "\n";
        KZPlatformInfo::setSettingsFile(tempDir().file("platform.ini"));
        started(4711);
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        ServerDbTest::TearDown();
    }

    // The engine starts every workflow as job `job`.
    void started(long long job) {
        Workflow::WorkflowCompletionResponse completion;
        completion.setint64(Workflow::WorkflowCompletionResponseFields::jobId, job);
        std::string text;
        completion.serialize(text, true);
        workflow.on(kStart, {ClientPeer::single(kStart + 1, ClientPeer::be32(0) + text + std::string(1, '\0'))});
    }
    void refusedByEngine(uint32_t code, const std::string& reason) {
        workflow.on(kStart, {ClientPeer::single(kStart + 1, ClientPeer::be32(code) + reason + std::string(1, '\0'))});
    }

    static XmlAnswer run(const FkMessageBase& request, uint32_t user = 1) {
        Envelope envelope;
        envelope->userId = user;
        std::snprintf(envelope->userName, sizeof envelope->userName, "%s", user == 1 ? "admin" : "op");
        return callXml("onMsgSnapBackupOperationRequest", request, envelope);
    }

    // The start requests the engine received.
    std::vector<Workflow::StartWorkflow> starts() const {
        std::vector<Workflow::StartWorkflow> out;
        for (const PeerMessage& message : workflow.received()) {
            if (message.messageType != kStart) continue;
            Workflow::StartWorkflow request;
            EXPECT_EQ(request.unserialize(message.payload.substr(0, message.payload.find('\0'))), 0);
            out.push_back(request);
        }
        return out;
    }
    // The input file the last start names.
    std::string inputFile() const {
        const std::string inputs = starts().back().getstring(Workflow::StartWorkflowFields::inputs);
        const size_t from = inputs.find("<jsoninput>") + 11;
        return inputs.substr(from, inputs.find("</jsoninput>") - from);
    }
    pt::ptree document() const {
        std::ifstream in(inputFile());
        pt::ptree tree;
        pt::read_json(in, tree);
        return tree;
    }
    size_t inputFiles() const {
        size_t count = 0;
        for (const auto& entry : fs::directory_iterator(tempDir().file("tmp"))) count += entry.is_regular_file();
        return count;
    }

    ClientPeer workflow;
};

long long jobOf(const XmlAnswer& answer) {
    return answer.decode<EVGui::SnapBackupOperationResponse>().getint64(
        EVGui::SnapBackupOperationResponseFields::jobId);
}

GenericFailure failureOf(const XmlAnswer& answer) {
    auto response = answer.decode<EVGui::SnapBackupOperationResponse>();
    EVGui::GenericResp* generic =
        response.getObjectAccessor<EVGui::GenericResp>(false, EVGui::SnapBackupOperationResponseFields::response);
    if (!generic) return {0, ""};
    std::string text;
    const long code = genericResponseCode(*generic, &text);
    return {code, text};
}

std::vector<std::string> volumeKeys(const pt::ptree& element) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : element) keys.push_back(key);
    return keys;
}

TEST_F(SnapshotOperationRequest, TheDocumentOfEachOperation) {
    struct Case {
        const char* what;
        EVGui::SnapBackupOperationRequest request;
        std::string expected;  // the document, as JSON
    } cases[] = {
        {"a mount of three volumes", operationRequest(0, {{1}, {1}, {2, 6}}, {100, 101}),
         R"({"userid":1,"operation":0,"scsiserver":0,"remountop":0,"reservefield":0,"volumes":[)"
         R"({"destpath":"D:\\mnt","servertype":0,"destclientid":0,"dovssprotection":0,"flags":0,"servername":"proxy",)"
         R"("usercredentials":{"ispasswordset":0,"username":"svc","password":""},"volumeid":1,"halvornid":2},)"
         R"({"volumeid":1,"halvornid":2},{"volumeid":2,"halvornid":2}],"snapshotlist":[100,101]})"},
        {"an empty snapshot list, a password of another agent type left out",
         operationRequest(2, {{1, 5, 0, "stored-secret"}}),
         R"({"userid":1,"operation":2,"scsiserver":0,"remountop":0,"reservefield":0,"volumes":[)"
         R"({"destpath":"D:\\mnt","servertype":0,"destclientid":0,"dovssprotection":0,"flags":0,"servername":"proxy",)"
         R"("usercredentials":{"ispasswordset":1,"username":"svc","password":""},"volumeid":1,"halvornid":2}],)"
         R"("snapshotlist":[]})"},
        {"a backslash, a quote and a line break", operationRequest(5, {{1, 5, 1, "", "E:\\a\"b\n", "x\\y\"z\r\n"}}),
         R"({"userid":1,"operation":5,"scsiserver":0,"remountop":0,"reservefield":0,"volumes":[)"
         R"({"destpath":"E:\\a\"b","servertype":0,"destclientid":0,"dovssprotection":0,"flags":1,)"
         R"("servername":"x\\y\"z","usercredentials":{"ispasswordset":0,"username":"svc","password":""},)"
         R"("volumeid":1,"halvornid":2}],"snapshotlist":[]})"},
        {"a virtual-server request whose volume carries its password",
         operationRequest(3, {{1, 5, 0, "pass\"word"}}, {}, 106),
         R"({"userid":1,"operation":3,"scsiserver":0,"remountop":0,"reservefield":0,"volumes":[)"
         R"({"destpath":"D:\\mnt","servertype":0,"destclientid":0,"dovssprotection":0,"flags":0,"servername":"proxy",)"
         R"("usercredentials":{"ispasswordset":1,"username":"svc","password":"pass\"word"},"volumeid":1,)"
         R"("halvornid":2}],"snapshotlist":[]})"},
        {"an array-wide operation without volumes or array", operationRequest(7, {}),
         R"({"userid":1,"operation":7,"scsiserver":0,"remountop":0,"controlhostid":0})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const XmlAnswer answer = run(c.request);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(jobOf(answer), 4711) << answer.xml;
        EXPECT_EQ(failureOf(answer), (GenericFailure{0, ""}));
        const std::string file = inputFile();
        struct stat status {};
        ASSERT_EQ(stat(file.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u);
        std::istringstream expected(c.expected);
        pt::ptree wanted;
        pt::read_json(expected, wanted);
        EXPECT_EQ(document(), wanted);
        const std::string inputs = starts().back().getstring(Workflow::StartWorkflowFields::inputs);
        const std::string head =
            "<inputs>\n<basefol>/opt/evappmgr</basefol><jsoninput>" + tempDir().file("tmp") + "/SNP";
        EXPECT_EQ(inputs.rfind(head, 0), 0u) << inputs;
    }
}

TEST_F(SnapshotOperationRequest, AVirtualServerPasswordComesFromTheInstance) {
    setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
    sql("INSERT INTO APP_InstanceName (id, name) VALUES (9, 'vcenter')");
    InstanceTypeVirtualServer instance(9);
    ASSERT_EQ(instance.setInstanceType(101), 0);
    ASSERT_EQ(instance.setVirtualServerPassword("vc-secret"), 0);
    std::string stored;
    ASSERT_EQ(InstanceTypeVirtualServer(9).getVirtualServerPassword(stored, true), 0);
    auto request = operationRequest(3, {{1}});
    request.getObjectAccessor<EVGui::AppId>(true, R::appId)->setint64(EVGui::AppIdFields::appType, 106);
    request.getObjectAccessor<EVGui::AppId>(true, R::appId)->setint64(EVGui::AppIdFields::instanceId, 9);
    EvLogCapture log;
    EXPECT_EQ(jobOf(run(request)), 4711);
    const pt::ptree credentials = document().get_child("volumes").front().second.get_child("usercredentials");
    EXPECT_EQ(credentials.get<std::string>("password"), stored);
    EXPECT_EQ(credentials.get<int>("ispasswordset"), 1);
    for (const EvLogLine& line : log.lines()) EXPECT_EQ(line.text.find(stored), std::string::npos) << line.text;
    unsetenv("KZ_KEY_DIR");
}

// An ESX instance gives the password of the first server of its list; a
// list that cannot be read refuses the operation, none gives no password.
TEST_F(SnapshotOperationRequest, AnEsxPasswordComesFromTheFirstServerOfItsInstance) {
    sql("INSERT INTO APP_InstanceName (id, name) VALUES (9, 'esx')");
    ASSERT_EQ(InstanceTypeVirtualServer(9).setInstanceType(100), 0);
    const auto serverList = [](const std::vector<std::string>& passwords) {
        EVGui::ESXServerDBList list;
        std::vector<EVGui::ESXServerDB> servers;
        for (const std::string& password : passwords) {
            EVGui::ESXServerDB& server = servers.emplace_back();
            server.setstring(EVGui::ESXServerDBFields::serverName, "esx-" + password);
            server.setpstringobject(EVGui::ESXServerDBFields::password, FkProtectedText{password, 5});
        }
        list.setlistobject(EVGui::ESXServerDBListFields::servers, servers);
        std::string text;
        EXPECT_EQ(list.serialize(text), 0);
        return std::wstring(text.begin(), text.end());
    };
    const struct {
        const char* what;
        std::wstring blob;
        std::string answer;
        std::optional<std::string> password;  // what the input document holds, when the operation starts
    } cases[] = {
        {"two servers: the first one's", serverList({"first-sealed", "second-sealed"}), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_SnapBackupOperationResponse jobId="4711" />
rows: none
records: none
)",
         "first-sealed"},
        {"no list: no password", L"", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_SnapBackupOperationResponse jobId="4711" />
rows: none
records: none
)",
         ""},
        {"a list that cannot be read",
         L"<not a list",
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_SnapBackupOperationResponse>
  <response errorCode="1" errorMessage="Failed to get ESX credentials.&#10;" />
</EVGui_SnapBackupOperationResponse>
rows: none
records: none
log:
error onMsgSnapBackupOperationRequest: Error [32514] returned from getESXserverBlob.
)",
         {}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(InstanceTypeVirtualServer(9).setESXserverBlob(c.blob), 0);
        auto request = operationRequest(3, {{1}});
        request.getObjectAccessor<EVGui::AppId>(true, R::appId)->setint64(EVGui::AppIdFields::appType, 106);
        request.getObjectAccessor<EVGui::AppId>(true, R::appId)->setint64(EVGui::AppIdFields::instanceId, 9);
        const size_t started = starts().size();
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = run(request);
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.answer)
            << c.what;
        EXPECT_EQ(starts().size(), started + (c.password ? 1 : 0)) << c.what;
        if (c.password) {
            const pt::ptree credentials = document().get_child("volumes").front().second.get_child("usercredentials");
            EXPECT_EQ(credentials.get<std::string>("password"), *c.password) << c.what;
            EXPECT_EQ(credentials.get<int>("ispasswordset"), c.password->empty() ? 0 : 1) << c.what;
        }
    }
}

TEST_F(SnapshotOperationRequest, RightsOnVolumesCopiesAndArrays) {
    // User 7 may act on the snapshot copy's policy when given permission 4 on copy 31.
    struct Case {
        const char* what;
        std::vector<Volume> volumes;
        long long operation;
        std::string grant;    // a further association of user 7
        std::string refusal;  // empty: started
        bool bare = false;    // answered by a bare EVGui::GenericResp
    } cases[] = {
        {"the subclient's own client is managed", {{1}, {1}}, 3, "", ""},
        {"the subclient of another client", {{2, 6}}, 3, "", kNoRights},
        {"the array of a volume without a subclient",
         {{3, 6}},
         3,
         "",
         "User does not have rights permission for this operation",
         true},
        {"the copy's policy", {{3, 6}}, 3, "(18, 31, 7, 16, 0)", ""},
        {"array administration where it suffices", {{3, 6}}, 3, "(153, 13, 7, 2, 0)", ""},
        {"array administration where it does not",
         {{3, 6}},
         0,
         "(153, 13, 7, 2, 0)",
         "User does not have rights permission for this operation",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM UMUserandGroupEntityAssociation WHERE entityType IN (18, 153)");
        forgetRecords();
        if (!c.grant.empty())
            sql("INSERT INTO UMUserandGroupEntityAssociation (entityType, objectId, userId, capabilities, "
                "ownerUserId) VALUES " +
                c.grant);
        const size_t before = starts().size();
        const XmlAnswer answer = run(operationRequest(c.operation, c.volumes, {}, 81), 7);
        if (c.refusal.empty()) {
            EXPECT_EQ(jobOf(answer), 4711) << answer.xml;
            EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
            continue;
        }
        EXPECT_EQ(c.bare ? answer.failureAs<EVGui::GenericResp>() : failureOf(answer), (GenericFailure{1, c.refusal}));
        EXPECT_EQ(starts().size(), before);
        EXPECT_EQ(recordedAlerts(),
                  std::vector<std::string>{"alert 0 condition 12 user 7 comment [" + std::string(kNoRights) + "]"});
        EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    }
}

// The rights of user 7 on a subclient's volume and a copy's
// volume, with each of the request's reads denied in turn: the volume's
// reads fail the request, a right that cannot be read or a copy that
// cannot be read refuses it, with its alert where the rights refuse.
TEST_F(SnapshotOperationRequest, TheRightsWithEachReadDenied) {
    sql("INSERT INTO UMUserandGroupEntityAssociation (entityType, objectId, userId, capabilities, ownerUserId) "
        "VALUES (18, 31, 7, 16, 0)");
    const auto answer = [&] {
        const size_t before = starts().size();
        const XmlAnswer a = run(operationRequest(3, {{1}, {3, 6}}), 7);
        return xmlAnswerText(a.result, a.xml) + "starts " + std::to_string(starts().size() - before) + "\n";
    };
    const std::map<int, std::string> expected = byRead({
        {{0, 5, 6, 13}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_SnapBackupOperationResponse jobId="4711" />
starts 1
rows: none
records: none
)"},
        {{1, 2, 3}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="The snapshots of volume [1] could not be read." />
starts 0
rows: none
records: none
)"},
        {{4, 7, 8}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="User does not have rights permission for this operation" />
starts 0
rows: none
records:
alert condition=12 whomId=7 comment=User does not have rights for this operation
)"},
        {{9, 10, 11, 12}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_SnapBackupOperationResponse>
  <response errorCode="1" errorMessage="User does not have rights for this operation" />
</EVGui_SnapBackupOperationResponse>
starts 0
rows: none
records:
alert condition=12 whomId=7 comment=User does not have rights for this operation
)"},
        {{14}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_SnapBackupOperationResponse>
  <response errorCode="1" errorMessage="Internal error." />
</EVGui_SnapBackupOperationResponse>
starts 0
rows: none
records: none
)"},
    });
    const SavedRows saved;
    EXPECT_EQ(runWithReadDenied(0, answer).reads, 14);
    for (const auto& [nth, outcome] : expected) {
        saved.restore();
        EXPECT_EQ(runWithReadDenied(nth, answer).outcome, outcome) << "read " << nth << " denied";
    }
}

TEST_F(SnapshotOperationRequest, AnApplicationMetTwiceIsCheckedOnce) {
    EvLogCapture log;
    EXPECT_EQ(jobOf(run(operationRequest(3, {{1}, {1}, {1}}), 7)), 4711);
    size_t passed = 0;
    for (const EvLogLine& line : log.lines()) passed += line.text == "User [op] has rights.";
    EXPECT_EQ(passed, 1u);
}

TEST_F(SnapshotOperationRequest, AnArrayMetTwiceIsCheckedOnce) {
    sql("INSERT INTO UMUserandGroupEntityAssociation (entityType, objectId, userId, capabilities, ownerUserId) "
        "VALUES (153, 13, 7, 2, 0)");
    EvLogCapture log;
    EXPECT_EQ(jobOf(run(operationRequest(3, {{3, 6}, {3, 6}}), 7)), 4711);
    size_t passed = 0;
    for (const EvLogLine& line : log.lines()) passed += line.text == "User [op] has permissions for Array [13]";
    EXPECT_EQ(passed, 1u);
}

TEST_F(SnapshotOperationRequest, TheDataPrivacyLockRefusesAMountFromAClientNotOwned) {
    for (unsigned long client : {5ul, 6ul})
        ASSERT_EQ(
            ClientProperties(client).setProperty(ApplProperty(kPrivacyProperty, ApplProperty::kText, kPrivacyOn, 0)),
            0);
    const std::string text =
        "Client [db1] has data privacy enabled and user [op] is not the owner. Hence mounting "
        "the snapshot from that client is not allowed";
    EXPECT_EQ(failureOf(run(operationRequest(0, {{2, 6}, {1, 5}}), 7)), (GenericFailure{1, text}));
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{"alert 0 condition 12 user 7 comment [" + text + "]"});
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_TRUE(starts().empty());
    // Another operation does not look at the lock.
    EXPECT_EQ(jobOf(run(operationRequest(3, {{1, 5}}), 7)), 4711);
}

TEST_F(SnapshotOperationRequest, RefusalsBeforeTheStart) {
    struct Case {
        const char* what;
        EVGui::SnapBackupOperationRequest request;
        uint32_t user;
        GenericFailure failure;
        bool bare = false;
        long result = 0;
    } cases[] = {
        {"no volumes", operationRequest(3, {}), 1, {1, "Error: Volume list is empty.\n"}},
        // Numbers the document carries as 32-bit ones: a wider one would be
        // checked as one operation or volume and acted on as another.
        {"an operation past 32 bits",
         operationRequest(4294967296LL, {{1}}),
         1,
         {1, "XML Message unserialization failed."},
         false,
         1},
        {"a volume past 32 bits",
         operationRequest(3, {{4294967297LL}}),
         1,
         {1, "XML Message unserialization failed."},
         false,
         1},
        {"a volume not recorded",
         operationRequest(3, {{44}}),
         1,
         {1, "The snapshots of volume [44] could not be read."},
         true},
        {"an array-wide operation without the array's administration",
         operationRequest(7, {}, {}, 81, 12),
         7,
         {1,
          "User does not have [Array Administration] or [Array Management] permission on this Array for this "
          "operation."}},
        {"the first array's too",
         operationRequest(7, {}, {}, 81, 1),
         7,
         {1,
          "User does not have [Array Administration] or [Array Management] permission on this Array for this "
          "operation."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const XmlAnswer answer = run(c.request, c.user);
        EXPECT_EQ(answer.result, c.result);
        EXPECT_EQ(c.bare ? answer.failureAs<EVGui::GenericResp>() : failureOf(answer), c.failure);
    }
    EXPECT_TRUE(starts().empty());
    EXPECT_EQ(inputFiles(), 0u);
}

TEST_F(SnapshotOperationRequest, AStartThatFailsRemovesTheInputFile) {
    refusedByEngine(5, "The workflow engine is busy");
    EXPECT_EQ(failureOf(run(operationRequest(3, {{1}}))), (GenericFailure{1, "The workflow engine is busy"}));
    EXPECT_EQ(starts().size(), 1u);
    EXPECT_EQ(inputFiles(), 0u);

    // A refusal that gives no reason is a failure all the same.
    refusedByEngine(5, "");
    const XmlAnswer silent = run(operationRequest(3, {{1}}));
    EXPECT_EQ(failureOf(silent), (GenericFailure{1, ""})) << silent.xml;
    EXPECT_EQ(inputFiles(), 0u);

    // Without an engine in the client directory.
    std::ofstream(tempDir().file("platform.ini"))
        << "[Base]\ndOMBRELHOME = /opt/evappmgr\nsTempDirectory = " << tempDir().file("tmp") << "\n";
    KZPlatformInfo::setSettingsFile(tempDir().file("platform.ini"));
    const GenericFailure failure = failureOf(run(operationRequest(3, {{1}})));
    EXPECT_EQ(failure.first, 1);
    EXPECT_NE(failure.second.find(WorkflowControler::kServiceHost), std::string::npos) << failure.second;
    EXPECT_EQ(inputFiles(), 0u);
}

// An engine that takes the start but answers a failure in its document
// fails the operation with that document's text; the input file goes.
TEST_F(SnapshotOperationRequest, AStartAnsweredWithAFailureDocumentFails) {
    refusedByEngine(0, "<App_GenericResp errorCode=\"3\" errorMessage=\"No such workflow\" />");
    const RowSnapshot before = RowSnapshot::take();
    const XmlAnswer answer = run(operationRequest(3, {{1}}));
    EXPECT_EQ(failureOf(answer), (GenericFailure{1, "No such workflow"})) << answer.xml;
    EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
              R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_SnapBackupOperationResponse>
  <response errorCode="1" errorMessage="No such workflow" />
</EVGui_SnapBackupOperationResponse>
rows: none
records: none
log:
error long int EvAppMgr::onMsgSnapBackupOperationRequest(MessageInfo*, std::string&): No such workflow
)");
    EXPECT_EQ(starts().size(), 1u);
    EXPECT_EQ(inputFiles(), 0u);
}

// An engine that closes the connection or answers no frame in place of the
// start is a failure with the exchange's text; the input file goes.
TEST_F(SnapshotOperationRequest, AnEngineThatFailsInPlaceOfTheStartRemovesTheInputFile) {
    for (PeerFailure failure : {PeerFailure::HangUp, PeerFailure::Malformed}) {
        SCOPED_TRACE(describe(failure));
        workflow.fail(kStart, failure);
        const GenericFailure answered = failureOf(run(operationRequest(3, {{1}})));
        EXPECT_EQ(answered.first, 1);
        EXPECT_FALSE(answered.second.empty());
        EXPECT_EQ(inputFiles(), 0u);
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    }
    EXPECT_EQ(starts().size(), 2u);
}

TEST_F(SnapshotOperationRequest, AStartThatWorksLeavesTheFileForTheWorkflow) {
    EXPECT_EQ(jobOf(run(operationRequest(3, {{1}}))), 4711);
    EXPECT_EQ(inputFiles(), 1u);
    EXPECT_EQ(starts()
                  .front()
                  .getObjectAccessor(false, Workflow::StartWorkflowFields::user)
                  ->getint64(KzEntities::UserEntityFields::id),
              1);
}

// The workflow's inputs are XML: a folder name with markup characters stays
// text, and the named input file is the one written.
TEST_F(SnapshotOperationRequest, TheInputsEscapeTheirValues) {
    const std::string temp = tempDir().file("a&b<c>");
    fs::create_directories(temp);
    std::ofstream(tempDir().file("platform.ini"))
        << "[Base]\ndOMBRELHOME = /opt/<home>&co\nsTempDirectory = " << temp
        << "\n[ClientMachines]\nWorkflowEngine = 127.0.0.1:" << workflow.port() << "\n";
    KZPlatformInfo::setSettingsFile(tempDir().file("platform.ini"));
    EXPECT_EQ(jobOf(run(operationRequest(3, {{1}}))), 4711);
    const std::string inputs = starts().back().getstring(Workflow::StartWorkflowFields::inputs);
    const std::string head = "<inputs>\n<basefol>/opt/&lt;home&gt;&amp;co</basefol><jsoninput>" +
                             tempDir().file("a&amp;b&lt;c&gt;") + "/SNP";
    EXPECT_EQ(inputs.rfind(head, 0), 0u) << inputs;
    pugi::xml_document parsed;
    ASSERT_TRUE(parsed.load_string(inputs.c_str()));
    const std::string file = parsed.child("inputs").child("jsoninput").text().get();
    EXPECT_EQ(fs::path(file).parent_path(), fs::path(temp));
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(inputs.substr(inputs.size() - 10), "</inputs>\n");
}

TEST(SnapMountPath, ThePasswordIsNeverLogged) {
    EvLogCapture log;
    TopologySnapshotsHandlers::of(WholeApp().app())
        .PrintSnapMountPath("{vcname:vc1,esxname:esx2,username:root,password:hunter2}");
    EXPECT_TRUE(log.contains("MountPath VC:[vc1] ESX:[esx2] User:[root][7]"));
    EXPECT_FALSE(log.contains("hunter2"));
}

}  // namespace snapshot_operation_request_test
