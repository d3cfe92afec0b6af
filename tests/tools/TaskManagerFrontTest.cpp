// The task-manager front: the session check, the run-as resolution before a
// task is handed over, the generic replies, the entity names of one reply,
// the log-monitor, folder and alert-manager entries, against scripted task
// and alert managers on loopback.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Tools.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/entity/services/EvTaskMgr.h"
#include "platform/services/EvAlertMgr.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"
#include "tools/EvAppTaskMgr.h"
#include "tools/TaskRunAs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace task_manager_front_test {

namespace Task = TMMsg::Record367Fields;
constexpr unsigned long kCreate = TaskMgrMessageType::kCreateTask;
constexpr unsigned long kModify = TaskMgrMessageType::kModifyTask;
constexpr uint32_t kOpenSession = 8, kClosedSession = 9;
constexpr long long kStandIn = 30;  // stands for user group 5
constexpr long kAnyFailure = -2;

// A service's answer: its status, the reply and the error text.
PeerReply serviceAnswer(unsigned long kind, uint32_t status, const std::string& reply, const std::string& error = "") {
    return ClientPeer::single(static_cast<uint32_t>(kind) + 1,
                              ClientPeer::be32(status) + reply + std::string(1, '\0') + error + std::string(1, '\0'));
}

// A task request whose task has run-as owner `owner` and, unless both are
// -1, the create-as user and user group given (0 set as 0).
template <class Request>
std::string taskRequest(long long owner, long long asUser, long long asGroup) {
    Request request;
    auto* task = request.template getObjectAccessor<TMMsg::TaskInfo>(true, 2, 2)
                     ->template getObjectAccessor<TMMsg::Record367>(true, TMMsg::TaskInfoFields::task);
    task->setint64(Task::runAsOwnerId, owner);
    task->setstring(Task::ownerName, "nightly");
    if (asUser >= 0) {
        auto* createAs = task->template getObjectAccessor<App::CreateAsAccountInfo>(true, Task::createAsAccount);
        createAs->template getObjectAccessor<KzEntities::Record72>(true, App::CreateAsAccountInfoFields::user)
            ->template getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::Record72Fields::user)
            ->setint64(KzEntities::UserEntityFields::id, asUser);
        createAs
            ->template getObjectAccessor<KzEntities::UserGroupEntity>(true, App::CreateAsAccountInfoFields::userGroup)
            ->setint64(KzEntities::UserGroupEntityFields::userGroupId, asGroup);
    }
    std::string text;
    EXPECT_EQ(request.serialize(text), 0);
    return text;
}

// The task record of a task request text.
template <class Request>
TMMsg::Record367 taskOf(const std::string& text) {
    Request request;
    EXPECT_EQ(request.unserialize(text), 0) << text;
    auto* info = request.template getObjectAccessor<TMMsg::TaskInfo>(true, 2, 2);
    return *info->template getObjectAccessor<TMMsg::Record367>(true, TMMsg::TaskInfoFields::task);
}

// Users of RightsFixture; user group 5 (operators: carol) has stand-in user
// 30. The task manager and the alert manager are one scripted peer.
class TaskManagerFront : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        seedUser(30, "operators runner", "runner");
        sql("INSERT INTO UMGroupStandInUsers (groupId, userId) VALUES (5, 30)");
        seedSession(8, 10);
        seedSession(9, 10).closed();
        seedClient(5, "alpha");
        publish("");
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        RightsFixture::TearDown();
    }
    void publish(const std::string& extra) {
        std::ofstream(tempDir().file("platform.ini"))
            << extra << "[ClientMachines]\n"
            << EvTaskMgr::kServiceHost << " = 127.0.0.1:" << peer.port() << "\n"
            << EvAlertMgr::kServiceHost << " = 127.0.0.1:" << peer.port() << "\n";
        KZPlatformInfo::setSettingsFile(tempDir().file("platform.ini"));
    }
    // The requests of `kind` the peer got, as their numbers and their text.
    struct Handed {
        std::vector<uint64_t> numbers;
        std::string text;
    };
    std::vector<Handed> handed(unsigned long kind, size_t numbers) const {
        std::vector<Handed> out;
        for (const PeerMessage& message : peer.received()) {
            if (message.messageType != kind) continue;
            Handed request;
            for (size_t k = 0; k < numbers; ++k) {
                uint64_t value = 0;
                for (size_t b = 0; b < 8; ++b)
                    value = value << 8 | static_cast<unsigned char>(message.payload[k * 8 + b]);
                request.numbers.push_back(value);
            }
            const std::string text = message.payload.substr(numbers * 8);
            request.text = text.substr(0, text.find('\0'));
            out.push_back(request);
        }
        return out;
    }
    XmlAnswer call(const std::string& entry, const std::string& text, unsigned long type, uint32_t user = 10,
                   uint32_t session = kOpenSession) {
        envelope.console(user, session);
        return callXmlText(entry, text, envelope, {type});
    }

    ClientPeer peer;
    Envelope envelope;
};

// The owner the task manager gets, or its refusal, by create-as account,
// caller and stored owner.
TEST_F(TaskManagerFront, RunAsOwnerBeforeTheHandOver) {
    const struct {
        const char* name;
        unsigned long type;
        uint32_t caller;
        long long owner, asUser, asGroup;  // asUser -1: no create-as information
        long result;                       // kAnyFailure: not 0
        long long handedOwner;             // -1: not handed over
        bool createAsKept;
    } cases[] = {
        {"the caller as itself", kCreate, 10, 0, 10, 0, 0, 10, true},
        {"another user, not allowed", kCreate, 10, 0, 13, 0, 1, -1, true},
        {"another user, by the administrator", kCreate, 1, 0, 13, 0, 0, 13, true},
        {"a group the caller is in", kCreate, 12, 0, 0, 5, 0, kStandIn, true},
        {"a group the caller is not in", kCreate, 10, 0, 0, 5, 1, -1, true},
        {"user 0 and group 0", kCreate, 10, 44, 0, 0, 0, 44, false},
        {"modify, owner unchanged: not validated", kModify, 10, 13, 13, 0, 0, 13, true},
        {"modify, group owner unchanged: not validated", kModify, 10, kStandIn, 0, 5, 0, kStandIn, true},
        {"modify, another owner: validated", kModify, 10, 13, 1, 0, 1, -1, true},
        {"modify of an unknown owner", kModify, 10, 99, 10, 0, kAnyFailure, -1, true},
    };
    size_t handedSoFar = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        peer.on(EvTaskMgr::kControlTaskManager, {serviceAnswer(EvTaskMgr::kControlTaskManager, 0, "<done/>")});
        const std::string request = c.type == kCreate ? taskRequest<TMMsg::CreateTaskReq>(c.owner, c.asUser, c.asGroup)
                                                      : taskRequest<TMMsg::ModifyTaskReq>(c.owner, c.asUser, c.asGroup);
        const XmlAnswer answer = call("HandleTaskMgrMsg", request, c.type, c.caller);
        if (c.result == kAnyFailure) {
            EXPECT_NE(answer.result, 0);
        } else {
            EXPECT_EQ(answer.result, c.result);
        }
        const std::vector<Handed> requests = handed(EvTaskMgr::kControlTaskManager, 6);
        if (c.handedOwner < 0) {
            EXPECT_EQ(requests.size(), handedSoFar);
            continue;
        }
        ASSERT_EQ(requests.size(), ++handedSoFar);
        EXPECT_EQ(answer.xml, "<done/>");
        const TMMsg::Record367 task = c.type == kCreate ? taskOf<TMMsg::CreateTaskReq>(requests.back().text)
                                                        : taskOf<TMMsg::ModifyTaskReq>(requests.back().text);
        EXPECT_EQ(task.getint64(Task::runAsOwnerId), c.handedOwner);
        EXPECT_EQ(task.isSet(Task::createAsAccount), c.createAsKept);
        EXPECT_EQ(task.getstring(Task::ownerName), "nightly");
        EXPECT_EQ(requests.back().numbers,
                  (std::vector<uint64_t>{2, 0, c.caller, envelope->requestValue(), c.type, 0}));
    }
}

TEST_F(TaskManagerFront, ATaskWithoutCreateAsGoesOverByteForByte) {
    peer.on(EvTaskMgr::kControlTaskManager, {serviceAnswer(EvTaskMgr::kControlTaskManager, 0, "<done/>")});
    const std::string request =
        "<TMMsg_CreateTaskReq><taskInfo><task ownerName=\"a  b\" /></taskInfo>"
        "</TMMsg_CreateTaskReq>";
    EXPECT_EQ(call("HandleTaskMgrMsg", request, kCreate).result, 0);
    ASSERT_EQ(handed(EvTaskMgr::kControlTaskManager, 6).size(), 1u);
    EXPECT_EQ(handed(EvTaskMgr::kControlTaskManager, 6)[0].text, request);
}

TEST_F(TaskManagerFront, RunAsResolutionOfOtherTypes) {
    std::string text = "<TMMsg_CreateTaskReq />";
    EXPECT_EQ(setUpdatedRunAsId(text, 5, 0, 10), 1);
    text = "<TMMsg_CreateTaskReq";
    EXPECT_NE(setUpdatedRunAsId(text, static_cast<int>(kCreate), 0, 10), 0);
    EXPECT_EQ(text, "<TMMsg_CreateTaskReq");
}

// The session: closed ones are refused with the request untouched, unless
// the message code says the request has none.
TEST_F(TaskManagerFront, SessionCheck) {
    peer.on(EvTaskMgr::kControlTaskManager, {serviceAnswer(EvTaskMgr::kControlTaskManager, 0, "<done/>")});
    peer.on(EvTaskMgr::kFolderOperation, {serviceAnswer(EvTaskMgr::kFolderOperation, 0, "<folder/>")});
    const std::string request = "<TMMsg_TaskOperationReq operation=\"1\" />";
    const struct {
        const char* entry;
        uint32_t session;
        uint32_t messageCode;
        long result;
        std::string xml;
    } cases[] = {
        {"HandleTaskMgrMsg", kOpenSession, 0, 0, "<done/>"},
        {"HandleTaskMgrMsg", kClosedSession, 0, -1, request},
        {"HandleTaskMgrMsg", kClosedSession, MessageInfo::kNoBrowserSessionType, 0, "<done/>"},
        {"handleFolderOperations", kOpenSession, 0, 0, "<folder/>"},
        {"handleFolderOperations", kClosedSession, 0, -1, request},
        {"handleFolderOperations", 0, MessageInfo::kNoBrowserSessionType, 0, "<folder/>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " " + std::to_string(c.session) + " " + std::to_string(c.messageCode));
        envelope.console(10, c.session);
        envelope->messageType = c.messageCode;
        const XmlAnswer answer = callXmlText(c.entry, request, envelope, {0x0CD9CBFC});
        EXPECT_EQ(answer.result, c.result);
        EXPECT_EQ(answer.xml, c.xml);
    }
}

// A hand-over that succeeds with no reply returns -1, the reply left empty.
TEST_F(TaskManagerFront, AnEmptyReplyReturnsMinusOne) {
    peer.on(EvTaskMgr::kControlTaskManager, {serviceAnswer(EvTaskMgr::kControlTaskManager, 0, "")});
    peer.on(EvTaskMgr::kFolderOperation, {serviceAnswer(EvTaskMgr::kFolderOperation, 0, "")});
    envelope.console(10, kOpenSession);
    for (const char* entry : {"HandleTaskMgrMsg", "handleFolderOperations"}) {
        SCOPED_TRACE(entry);
        const XmlAnswer answer =
            callXmlText(entry, "<TMMsg_TaskOperationReq operation=\"1\" />", envelope, {0x0CD9CBFC});
        EXPECT_EQ(answer.result, -1);
        EXPECT_EQ(answer.xml, "");
    }
}

// A failure keeps the task manager's own reply; without one the generic
// reply carries its code and text.
TEST_F(TaskManagerFront, FailuresOfTheHandOver) {
    const unsigned long other = 0x0C000001;
    const struct {
        const char* name;
        std::vector<PeerReply> answers;
        long result;
        std::string xml;
        GenericFailure failure;  // when `xml` is empty
        const char* entry = "HandleTaskMgrMsg";
        unsigned long service = EvTaskMgr::kControlTaskManager;
    } cases[] = {
        {"a reply with the failure",
         {serviceAnswer(EvTaskMgr::kControlTaskManager, 7, "<own/>", "no")},
         0,
         "<own/>",
         {}},
        {"no reply", {serviceAnswer(EvTaskMgr::kControlTaskManager, 7, "", "no licence")}, 0, "", {7, "no licence"}},
        {"silence",
         {ClientPeer::hangUp()},
         0,
         "",
         {Msg::GUIMSG_GENERIC_FAILURE, "TaskManager service was not reached"}},
        {"a folder operation with the failure's reply",
         {serviceAnswer(EvTaskMgr::kFolderOperation, 7, "<own/>", "no")},
         0,
         "<own/>",
         {},
         "handleFolderOperations",
         EvTaskMgr::kFolderOperation},
        {"a folder operation without a reply",
         {serviceAnswer(EvTaskMgr::kFolderOperation, 7, "", "no folder")},
         0,
         "",
         {7, "no folder"},
         "handleFolderOperations",
         EvTaskMgr::kFolderOperation},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        peer.on(c.service, c.answers);
        const XmlAnswer answer = call(c.entry, "<TMMsg_Other />", other);
        EXPECT_EQ(answer.result, c.result);
        if (!c.xml.empty()) {
            EXPECT_EQ(answer.xml, c.xml);
            continue;
        }
        const GenericFailure failure = answer.failureAs<TMMsg::GenericResp>();
        EXPECT_EQ(failure.first, c.failure.first);
        EXPECT_NE(failure.second.find(c.failure.second), std::string::npos) << failure.second;
    }
}

TEST_F(TaskManagerFront, UnconfiguredTaskManagerAnswersTheGenericReply) {
    KZPlatformInfo::setSettingsFile("");
    const XmlAnswer answer = call("HandleTaskMgrMsg", "<TMMsg_Other />", 0x0C000001);
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.failureAs<TMMsg::GenericResp>().first, Msg::GUIMSG_GENERIC_FAILURE);
}

// The reply of the entity-id type gains the entities' names, unless the
// machine's setting says to skip it.
TEST_F(TaskManagerFront, EntityNamesOfTheReply) {
    const struct {
        const char* settings;
        std::string xml;
    } cases[] = {
        {"", "<?xml version='1.0' encoding='utf-8' ?><r clientId=\"5\" clientName=\"alpha\"/>"},
        {"[EventManager]\nSKIPENTITYNAMEFIX = 0\n",
         "<?xml version='1.0' encoding='utf-8' ?><r clientId=\"5\" clientName=\"alpha\"/>"},
        {"[EventManager]\nSKIPENTITYNAMEFIX = 1\n", "<r clientId=\"5\"/>"},
        {"[EventManager]\nSKIPENTITYNAMEFIX = 7\n", "<r clientId=\"5\"/>"},
    };
    peer.on(EvTaskMgr::kControlTaskManager, {serviceAnswer(EvTaskMgr::kControlTaskManager, 0, "<r clientId=\"5\"/>")});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        publish(c.settings);
        const XmlAnswer answer = call("HandleTaskMgrMsg", "<TMMsg_Other />", TaskMgrMessageType::kEntityIdReply);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.xml, c.xml);
    }
    publish("");
    peer.on(EvTaskMgr::kControlTaskManager, {serviceAnswer(EvTaskMgr::kControlTaskManager, 0, "not <xml")});
    const XmlAnswer failed = call("HandleTaskMgrMsg", "<TMMsg_Other />", TaskMgrMessageType::kEntityIdReply);
    EXPECT_EQ(failed.result, Msg::EntityNamesNotConverted);
    EXPECT_EQ(failed.xml, "");
}

// Three log-monitoring types answer the generic reply whatever the result;
// the others keep the reply, unless the call failed.
TEST_F(TaskManagerFront, LogMonitorEntry) {
    const unsigned long other = 596748142;  // another log-monitoring request
    const struct {
        unsigned long type;
        PeerReply answer;
        long result;
        std::string xml;
        GenericFailure failure;
    } cases[] = {
        {TaskMgrMessageType::kLogMonitoringGeneric[0],
         serviceAnswer(EvTaskMgr::kControlLogMonitor, 0, "<lm/>"),
         0,
         "",
         {0, ""}},
        {TaskMgrMessageType::kLogMonitoringGeneric[1],
         serviceAnswer(EvTaskMgr::kControlLogMonitor, 4, "", "bad"),
         0,
         "",
         {4, "bad"}},
        {TaskMgrMessageType::kLogMonitoringGeneric[2],
         serviceAnswer(EvTaskMgr::kControlLogMonitor, 0, ""),
         0,
         "",
         {0, ""}},
        {other, serviceAnswer(EvTaskMgr::kControlLogMonitor, 0, "<lm/>"), 0, "<lm/>", {}},
        {other, serviceAnswer(EvTaskMgr::kControlLogMonitor, 0, ""), -1, "", {}},
        {other, serviceAnswer(EvTaskMgr::kControlLogMonitor, 5, "<partial/>", "half"), 0, "", {5, "half"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        peer.on(EvTaskMgr::kControlLogMonitor, {c.answer});
        envelope.console(10, kClosedSession);  // no session check
        const XmlAnswer answer = callXmlText("HandleLMMsg", "<LogMonitoring_Any />", envelope, {c.type});
        EXPECT_EQ(answer.result, c.result);
        if (!c.xml.empty() || c.result == -1)
            EXPECT_EQ(answer.xml, c.xml);
        else
            EXPECT_EQ(answer.failureAs<TMMsg::GenericResp>(), c.failure);
    }
}

// The SCOM request goes to the alert manager with the envelope's user and
// request value; any other type is left as it came.
TEST_F(TaskManagerFront, AlertManagerEntry) {
    peer.on(EvAlertMgr::kSCOMRequest, {serviceAnswer(EvAlertMgr::kSCOMRequest, 0, "<scom/>")});
    envelope.console(10, kOpenSession);
    std::string xml = "<App_Scom />";
    EXPECT_EQ(EvAppTaskMgr().handleAlertMgrMsg(&envelope.info(), TaskMgrMessageType::kScomRequest, xml), 0);
    EXPECT_EQ(xml, "<scom/>");
    const std::vector<Handed> requests = handed(EvAlertMgr::kSCOMRequest, 2);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].numbers, (std::vector<uint64_t>{10, envelope->requestValue()}));
    EXPECT_EQ(requests[0].text, "<App_Scom />");

    xml = "<App_Other />";
    EXPECT_EQ(EvAppTaskMgr().handleAlertMgrMsg(&envelope.info(), 0x1E000001, xml), 0);
    EXPECT_EQ(xml, "<App_Other />");
    EXPECT_EQ(callXmlText("handleAlertMgrMsg", "<App_Other />", envelope).xml, "<App_Other />");

    KZPlatformInfo::setSettingsFile("");
    xml = "<App_Scom />";
    EXPECT_EQ(EvAppTaskMgr().handleAlertMgrMsg(&envelope.info(), TaskMgrMessageType::kScomRequest, xml), 0);
    App::GenericResp failure;
    ASSERT_EQ(failure.unserialize(xml), 0) << xml;
    std::string text;
    EXPECT_EQ(genericResponseCode(failure, &text), Msg::GUIMSG_GENERIC_FAILURE);
    EXPECT_NE(text.find("AlertManager"), std::string::npos);
}

}  // namespace task_manager_front_test
