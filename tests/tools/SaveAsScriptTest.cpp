// Saving a task as a script: the checks and flags of the script's
// information, the request as the task manager gets it (command parameters
// enabled, entities named, hidden fields left out, the login protected),
// and the replies, against a scripted task manager on loopback.

#include "catalogue/ScriptRefusal.h"
#include "catalogue/messages/Common.h"
#include "msg/TMMsg.h"
#include "platform/entity/services/EvTaskMgr.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"
#include "tools/EvAppTaskMgr.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace save_as_script_test {

constexpr unsigned long kCreate = TaskMgrMessageType::kCreateTask;
constexpr unsigned long kOperation = TaskMgrMessageType::kTaskOperation;
constexpr unsigned long kRequestValue = 77;
constexpr long kNotHanded = -1;

// A create-task request for client 5 whose restore writes as "restorer".
const std::string kCreateTask =
    "<TMMsg_CreateTaskReq><taskInfo><task taskType=\"1\" ownerName=\"nightly\" />"
    "<associations clientId=\"5\" /><subTasks><options><restoreOptions><destination>"
    "<impersonation userName=\"restorer\" password=\"hunter2\" password_enc=\"1\" />"
    "</destination></restoreOptions></options></subTasks></taskInfo></TMMsg_CreateTaskReq>";
const std::string kOperationRequest =
    "<TMMsg_TaskOperationReq operation=\"4\"><taskIds>9</taskIds></TMMsg_TaskOperationReq>";

// The script information: the record's attributes and its login element.
std::string scriptInfo(const std::string& attributes, const std::string& login = "") {
    return "<Common_XMLFeature><scriptInfo " + attributes + ">" + login + "</scriptInfo></Common_XMLFeature>";
}

// What the task manager got: its numbers and texts.
struct Handed {
    std::vector<uint64_t> numbers;   // flags, third option, client, user, request value, login type
    std::vector<std::string> texts;  // path, text, login user, password, request
};

Handed handedOf(const PeerMessage& message) {
    Handed out;
    for (size_t k = 0; k < 6; ++k) {
        uint64_t value = 0;
        for (size_t b = 0; b < 8; ++b) value = value << 8 | static_cast<unsigned char>(message.payload[k * 8 + b]);
        out.numbers.push_back(value);
    }
    std::istringstream texts(message.payload.substr(48));
    for (std::string text; std::getline(texts, text, '\0');) out.texts.push_back(text);
    return out;
}

PeerReply taskManagerAnswer(uint32_t status, const std::string& error = "") {
    return ClientPeer::single(EvTaskMgr::kSaveAsScript + 1, ClientPeer::be32(status) + "<written/>" +
                                                                std::string(1, '\0') + error + std::string(1, '\0'));
}

// Users of RightsFixture (10 alice: Agent Management on client 5, which
// lets her see it but not browse it); 18 hank may browse client 5.
class SaveAsScript : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        seedClient(5, "alpha");
        seedUser(18, "Hank", "hank");
        sql("INSERT INTO UMRoles (id, name, disabled, capabilitiesBitMask, permissionsString) "
            "VALUES (7, 'Browser', 0, 0, '13')");
        sql("INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId, clientId, appTypeId, "
            "instanceId, backupsetId) VALUES (18, 0, 7, 2, 0, 5, 0, 0, 0)");
        peer.on(EvTaskMgr::kSaveAsScript, {taskManagerAnswer(0)});
        peer.publish(EvTaskMgr::kServiceHost, tempDir().file("platform.ini"));
    }
    void TearDown() override {
        FkMessageTestHooks::failInitialize(false);
        unsetenv("KZ_KEY_DIR");
        KZPlatformInfo::setSettingsFile("");
        RightsFixture::TearDown();
    }

    struct Saved {
        long result;
        std::string reply;
    };
    Saved save(std::string request, std::string info, unsigned long type = kCreate, unsigned long user = 1) {
        const long result = EvAppTaskMgr().saveAsScript(request, info, user, type, kRequestValue);
        return {result, request};
    }
    // The n-th hand-over to the task manager.
    Handed handed(size_t n = 0) const {
        const std::vector<PeerMessage> all = peer.received();
        EXPECT_LT(n, all.size());
        return n < all.size() ? handedOf(all[n]) : Handed{};
    }

    ClientPeer peer;
};

// The reply's code and text: a generic reply, or 0 for the created task.
std::pair<long, std::string> replyOf(const std::string& reply) {
    TMMsg::GenericResp failure;
    if (failure.unserialize(reply) == 0)
        return {failure.getint64(TMMsg::GenericRespFields::errorCode),
                failure.getstring(TMMsg::GenericRespFields::errorText)};
    TMMsg::CreateTaskResp created;
    EXPECT_EQ(created.unserialize(reply), 0) << reply;
    EXPECT_TRUE(created.isSet(TMMsg::CreateTaskRespFields::errorCode)) << reply;
    return {created.getint64(TMMsg::CreateTaskRespFields::errorCode), ""};
}

// The checks and flags of the script information, and whether the task
// manager is asked.
TEST_F(SaveAsScript, ChecksAndFlagsOfTheScriptInformation) {
    const std::string path = "scriptPath=\"/scripts/nightly.sh\"";
    const std::string sso = "<credentials userName=\"ann\" />";
    const struct {
        const char* name;
        std::string info;
        unsigned long user;
        long code;         // the reply's code
        const char* text;  // the reply's text (nullptr: not checked)
        long long flags;   // kNotHanded: the task manager is not asked
        long long client, thirdOption, loginType;
    } cases[] = {
        {"kind 2 on Unix", scriptInfo(path + " clientId=\"0\" scriptKind=\"2\" isUnix=\"1\""), 1, 0, "", 3, 0, 3, 0},
        {"kind 1 on Windows", scriptInfo(path + " clientId=\"0\" scriptKind=\"1\" isUnix=\"0\""), 1, 0, "", 0, 0, 3, 0},
        {"kind 2 on Windows", scriptInfo(path + " clientId=\"0\" scriptKind=\"2\""), 1, 0, "", 1, 0, 3, 0},
        {"another kind leaves the flags", scriptInfo(path + " clientId=\"0\" scriptKind=\"7\" isUnix=\"1\""), 1, 0, "",
         2, 0, 3, 0},
        {"no kind and no Unix flag: saved all the same", scriptInfo(path + " clientId=\"0\""), 1, 0, "", 0, 0, 3, 0},
        {"the third option as given", scriptInfo(path + " clientId=\"0\" thirdOption=\"9\""), 1, 0, "", 0, 0, 9, 0},
        {"client 0 asks no right", scriptInfo(path + " clientId=\"0\""), 16, 0, "", 0, 0, 3, 0},
        {"a user who may browse the client", scriptInfo(path + " clientId=\"5\""), 18, 0, "", 0, 5, 3, 0},
        {"a user who may only view the client", scriptInfo(path + " clientId=\"5\""), 10,
         ScriptRefusal::ViewOnlyOnClient, nullptr, kNotHanded, 0, 0, 0},
        {"single sign-on on Windows", scriptInfo(path + " clientId=\"0\" isUnix=\"0\" loginType=\"3\"", sso), 1, 0, "",
         0, 0, 3, 3},
        {"single sign-on on Unix", scriptInfo(path + " clientId=\"0\" isUnix=\"1\" loginType=\"3\"", sso), 1,
         ScriptRefusal::SingleSignOnOnUnix,
         "Could not generate save as script. Login using \"Single Sign on\" option is not valid for unix clients. "
         "Please save script on windows client to enable login using \"Single Sign on\" ",
         kNotHanded, 0, 0, 0},
        {"no record", "<Common_XMLFeature />", 1, 0x90001, "Missing task information", kNotHanded, 0, 0, 0},
        {"no path", scriptInfo("clientId=\"0\""), 1, 0x90001, "Error. Failed to get script path", kNotHanded, 0, 0, 0},
        {"no client", scriptInfo(path), 1, 0x90001, "Error. Failed to get script clientId for script. ", kNotHanded, 0,
         0, 0},
    };
    size_t asked = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Saved saved = save(kCreateTask, c.info, kCreate, c.user);
        EXPECT_EQ(saved.result, 0);
        const auto [code, text] = replyOf(saved.reply);
        EXPECT_EQ(code, c.code);
        if (c.text) {
            EXPECT_EQ(text, c.text);
        }
        if (c.flags == kNotHanded) {
            EXPECT_EQ(peer.received().size(), asked);
            if (!c.text) {
                EXPECT_NE(text.find("Browse"), std::string::npos) << text;
            }
            continue;
        }
        ASSERT_EQ(peer.received().size(), ++asked);
        const Handed h = handed(asked - 1);
        EXPECT_EQ(h.numbers,
                  (std::vector<uint64_t>{static_cast<uint64_t>(c.flags), static_cast<uint64_t>(c.thirdOption),
                                         static_cast<uint64_t>(c.client), c.user, kRequestValue,
                                         static_cast<uint64_t>(c.loginType)}));
        ASSERT_EQ(h.texts.size(), 5u);
        EXPECT_EQ(h.texts[0], "/scripts/nightly.sh");
        EXPECT_EQ(h.texts[1], "");
    }
}

// The request as the task manager gets it: a create task made a script's
// task (type 2), its entity named, the restore user's name written even
// when unset, its password left out.
TEST_F(SaveAsScript, TheRequestAsTheScriptHoldsIt) {
    const std::string info = scriptInfo("scriptPath=\"/s\" clientId=\"0\"");
    const std::string withoutUser =
        "<TMMsg_CreateTaskReq><taskInfo><task taskType=\"1\" /><subTasks><options><restoreOptions><destination>"
        "<impersonation password=\"x\" password_enc=\"1\" /></destination></restoreOptions></options></subTasks>"
        "</taskInfo></TMMsg_CreateTaskReq>";
    const struct {
        const char* name;
        std::string request;
        unsigned long type;
        std::vector<std::string> present, absent;
    } cases[] = {
        {"a create task",
         kCreateTask,
         kCreate,
         {"taskType=\"2\"", "clientName=\"alpha\"", "userName=\"restorer\"", "ownerName=\"nightly\""},
         {"hunter2", "password"}},
        {"an unset user name is written", withoutUser, kCreate, {"userName=\"\"", "taskType=\"2\""}, {"password"}},
        {"a task operation", kOperationRequest, kOperation, {"operation=\"4\"", "<taskIds>9</taskIds>"}, {}},
    };
    for (size_t k = 0; k < std::size(cases); ++k) {
        const auto& c = cases[k];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(replyOf(save(c.request, info, c.type).reply).first, 0);
        const std::string script = handed(k).texts.at(4);
        for (const std::string& text : c.present) EXPECT_NE(script.find(text), std::string::npos) << script;
        for (const std::string& text : c.absent) EXPECT_EQ(script.find(text), std::string::npos) << script;
    }
}

// Without script information the named request goes as it came: no
// re-encoding, the defaults handed over.
TEST_F(SaveAsScript, AnEmptyScriptInformationHandsOverTheDefaults) {
    EXPECT_EQ(replyOf(save(kCreateTask, "").reply).first, 0);
    const Handed h = handed();
    EXPECT_EQ(h.numbers, (std::vector<uint64_t>{0, 3, 0, 1, kRequestValue, 0}));
    EXPECT_EQ(std::vector<std::string>(h.texts.begin(), h.texts.begin() + 4),
              (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(h.texts[4].rfind("<?xml version='1.0' encoding='utf-8' ?>", 0), 0u) << h.texts[4];
    EXPECT_NE(h.texts[4].find("clientName=\"alpha\""), std::string::npos);
    EXPECT_NE(h.texts[4].find("taskType=\"1\""), std::string::npos);
}

// The login reaches the task manager protected: a plain password sealed, a
// stored form as it came; neither the password nor its stored form is
// logged, the request's own password neither.
TEST_F(SaveAsScript, TheLoginIsHandedOverProtectedAndNeverLogged) {
    const std::string stored = sealPassword("s3cret-stored");
    const std::string logFile = tempDir().file("script.log");
    const int level = EvDebug::level();
    EvDebug::configure(logFile, 10);
    const std::string attributes = "scriptPath=\"/s\" clientId=\"0\"";
    save(kCreateTask,
         scriptInfo(attributes, "<credentials userName=\"ann\" password=\"s3cret-plain\" password_enc=\"1\" />"));
    save(kCreateTask,
         scriptInfo(attributes, "<credentials userName=\"ann\" password=\"" + stored + "\" password_enc=\"5\" />"));
    EvDebug::flush();
    EvDebug::configure("log/EvAppMgr.log", level);

    const Handed plain = handed(0), kept = handed(1);
    EXPECT_EQ(plain.texts.at(2), "ann");
    EXPECT_TRUE(KZPassword::isStoredForm(plain.texts.at(3).c_str()));
    EXPECT_EQ(openPassword(plain.texts.at(3)), "s3cret-plain");
    EXPECT_EQ(kept.texts.at(3), stored);
    std::ifstream in(logFile);
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("Stored proc input : ["), std::string::npos);
    for (const std::string& secret : {std::string("s3cret-plain"), stored, std::string("hunter2")})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;

    // Without a key to seal it with, the plain password is not handed over.
    std::ofstream(tempDir().file("not-a-folder")) << "x";
    setenv("KZ_KEY_DIR", tempDir().file("not-a-folder").c_str(), 1);
    const auto [code, text] = replyOf(
        save(kCreateTask,
             scriptInfo(attributes, "<credentials userName=\"ann\" password=\"s3cret-plain\" password_enc=\"1\" />"))
            .reply);
    EXPECT_EQ(code, Msg::GUIMSG_GENERIC_FAILURE);
    EXPECT_EQ(text, "The login password could not be protected.");
    EXPECT_EQ(peer.received().size(), 2u);
}

// The failures that stop before the reply or answer in it.
TEST_F(SaveAsScript, Failures) {
    const std::string info = scriptInfo("scriptPath=\"/s\" clientId=\"0\"");
    const struct {
        const char* name;
        std::string request, info;
        unsigned long type;
        bool layerFails;
        long result;
        std::string reply;  // the whole reply, or a code's reply when empty
        long code;
    } cases[] = {
        {"no message layer", kCreateTask, info, kCreate, true, 0xB0001, "XML Message initilization failed", 0},
        {"script information that does not decode", kCreateTask, "<Common_XMLFeature", kCreate, false, 0xB0002,
         "XML Message unserilization failed", 0},
        {"a request that is not of its type", kOperationRequest, info, kCreate, false, 0xB0002,
         "XML Message unserilization failed", 0},
        {"a request that is no document", "not xml", info, kCreate, false, 0, "", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FkMessageTestHooks::failInitialize(c.layerFails);
        const Saved saved = save(c.request, c.info, c.type);
        FkMessageTestHooks::failInitialize(false);
        EXPECT_EQ(saved.result, c.result);
        if (c.reply.empty()) {
            const auto [code, text] = replyOf(saved.reply);
            EXPECT_EQ(code, c.code);
            EXPECT_FALSE(text.empty());
        } else {
            EXPECT_EQ(saved.reply, c.reply);
        }
    }
    EXPECT_TRUE(peer.received().empty());
}

// The task manager's failure is the reply; without a task manager the
// request fails with the reason, never as a success.
TEST_F(SaveAsScript, TheTaskManagersFailureIsTheReply) {
    peer.on(EvTaskMgr::kSaveAsScript, {taskManagerAnswer(42, "The script folder is full.")});
    const std::string info = scriptInfo("scriptPath=\"/s\" clientId=\"0\"");
    EXPECT_EQ(replyOf(save(kCreateTask, info).reply), (std::pair<long, std::string>{42, "The script folder is full."}));

    std::ofstream(tempDir().file("none.ini")) << "[ClientMachines]\n";
    KZPlatformInfo::setSettingsFile(tempDir().file("none.ini"));
    const auto [code, text] = replyOf(save(kCreateTask, info).reply);
    EXPECT_EQ(code, Msg::GUIMSG_GENERIC_FAILURE);
    EXPECT_NE(text.find(EvTaskMgr::kServiceHost), std::string::npos) << text;
}

}  // namespace save_as_script_test
