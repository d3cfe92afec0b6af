#include "entity/deletion/EntityDeletionHandlers.h"
#include "msg/FkSession.h"
#include "msg/KZInstallManager.h"
#include "msg/KzEntities.h"
#include "msg/MediaManager.h"
#include "msg/TMMsg.h"
#include "platform/entity/services/EvTask.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/services/XMLHandler.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Outcome.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace media_server_retirement_steps_test {

// Clients: 5 "bz-5" on Windows, 6 "bz-6" on Unix (instance from the test),
// 7 "bz-7" on an operating system of no known type. The media manager, the
// task manager and the clients' machines are one scripted peer.
class MediaServerRetirementSteps : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        sql("INSERT INTO SimOperatingSystem (id, name, type) VALUES (1, 'Windows Server', 'Windows'), (2, 'Linux', "
            "'Unix'), (9, 'Other', 'OpenVMS')");
        seedClient(2, "server").host("cs.example").os(1);
        seedClient(5, "bz-5").host("bz5.example").os(1);
        seedClient(6, "bz-6").host("bz6.example").os(2);
        seedClient(7, "bz-7").host("bz7.example").os(9);
        std::ofstream(tempDir().file("platform.ini"))
            << "[Base]\nsClientName = server\n[ClientMachines]\n"
            << XMLHandler::kServiceHost << " = 127.0.0.1:" << peer.port() << "\n"
            << EvTask::kServiceHost << " = 127.0.0.1:" << peer.port() << "\n"
            << "bz5.example = 127.0.0.1:" << peer.port() << "\nbz6.example = 127.0.0.1:" << peer.port() << "\n";
        KZPlatformInfo::setSettingsFile(tempDir().file("platform.ini"));
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        ServerDbTest::TearDown();
    }
    // A service's answer: its result, then the text.
    static PeerReply answer(unsigned long requestType, uint32_t result, const std::string& text) {
        return ClientPeer::single(static_cast<uint32_t>(requestType) + 1,
                                  ClientPeer::be32(result) + text + std::string(1, '\0'));
    }
    // The request text of a message received (after its 64-bit numbers).
    static std::string requestText(const PeerMessage& message, size_t numbers) {
        std::string text = message.payload.substr(8 * numbers);
        return text.substr(0, text.find('\0'));
    }
    std::vector<PeerMessage> received(uint32_t type) const {
        std::vector<PeerMessage> out;
        for (const PeerMessage& message : peer.received())
            if (message.messageType == type) out.push_back(message);
        return out;
    }

    ClientPeer peer;
};

std::vector<int64_t> packageIds(KZInstallManager::Components components) {
    std::vector<int64_t> ids;
    if (auto* list = components.getlistobject<KZInstallManager::PackageInformation>(
            KZInstallManager::ComponentsFields::packages, false))
        for (const auto& package : *list)
            ids.push_back(package.getint64(KZInstallManager::PackageInformationFields::packageId));
    return ids;
}

TEST_F(MediaServerRetirementSteps, PackagesByOperatingSystemType) {
    const struct {
        int osType;
        std::vector<int64_t> packages;
    } cases[] = {{1, {51, 54, 504}}, {2, {1301, 1305, 1402}}, {3, {2003}}, {0, {}}, {4, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(packageIds(EntityDeletionHandlers::of(WholeApp().app()).getComponentInfoForBZUninstall(c.osType)),
                  c.packages)
            << c.osType;
}

std::string createTaskReply(const std::vector<std::string>& jobIds) {
    TMMsg::CreateTaskResp reply;
    reply.setliststring(TMMsg::CreateTaskRespFields::jobIds, jobIds);
    std::string text;
    EXPECT_EQ(reply.serialize(text, true), 0);
    return text;
}

// The task names the client, the uninstall and the packages of its operating
// system; it counts as submitted only with a job id.
TEST_F(MediaServerRetirementSteps, UninstallTaskNeedsAJobId) {
    const struct {
        const char* name;
        int clientId;
        std::vector<PeerReply> answers;  // the task manager's (none: not asked)
        bool submitted;
    } cases[] = {
        {"job id", 5, {answer(EvTask::kCreateTask, 0, createTaskReply({"4711"}))}, true},
        {"no job id", 5, {answer(EvTask::kCreateTask, 0, createTaskReply({}))}, false},
        {"refused", 5, {answer(EvTask::kCreateTask, 7, "no licence")}, false},
        {"reply not a task reply", 5, {answer(EvTask::kCreateTask, 0, "<garbage")}, false},
        {"no packages for the OS type", 7, {answer(EvTask::kCreateTask, 0, createTaskReply({"4712"}))}, true},
        {"unknown client", 99, {}, false},
    };
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        peer.on(static_cast<uint32_t>(EvTask::kCreateTask), c.answers);
        EXPECT_EQ(EntityDeletionHandlers::of(WholeApp().app()).uninstallBZPackage(c.clientId, 11, "bob"), c.submitted);
        sent += c.answers.empty() ? 0 : 1;
        ASSERT_EQ(received(static_cast<uint32_t>(EvTask::kCreateTask)).size(), sent);
    }
    TMMsg::CreateTaskReq task;
    ASSERT_EQ(task.unserialize(requestText(received(static_cast<uint32_t>(EvTask::kCreateTask)).front(), 1)), 0);
    auto* info = task.getObjectAccessor<TMMsg::TaskInfo>(false, TMMsg::CreateTaskReqFields::taskInfo);
    ASSERT_TRUE(info);
    auto* record = info->getObjectAccessor<TMMsg::Record367>(false, TMMsg::TaskInfoFields::task);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->getint64(TMMsg::Record367Fields::ownerId), 11);
    EXPECT_EQ(record->getstring(TMMsg::Record367Fields::ownerName), "bob");
    auto* subTasks = info->getlistobject<TMMsg::SubTaskInfo>(TMMsg::TaskInfoFields::subTasks, false);
    ASSERT_TRUE(subTasks && subTasks->size() == 1);
    EXPECT_EQ(subTasks->front()
                  .getObjectAccessor<TMMsg::Record10>(false, TMMsg::SubTaskInfoFields::subTask)
                  ->getint64(TMMsg::Record10Fields::operationType),
              4027);
    auto* option = subTasks->front()
                       .getObjectAccessor<TMMsg::JobOption>(false, TMMsg::SubTaskInfoFields::options)
                       ->getObjectAccessor<TMMsg::Record375>(false, TMMsg::JobOptionFields::record);
    auto* install = option->getObjectAccessor<TMMsg::Record374>(false, TMMsg::Record375Fields::installOption);
    ASSERT_TRUE(install);
    EXPECT_EQ(install->getint64(TMMsg::Record374Fields::installType), 6);
    EXPECT_EQ(install->getint64(TMMsg::Record374Fields::field21), 1);
    auto* installed = install->getlistobject<KzEntities::GenericEntity>(TMMsg::Record374Fields::clients, false);
    ASSERT_TRUE(installed && installed->size() == 1);
    EXPECT_EQ(installed->front().getstring(KzEntities::GenericEntityFields::clientName), "bz-5");
    auto* setup = option->getObjectAccessor<TMMsg::Record161>(false, TMMsg::Record375Fields::clientSetupOption);
    ASSERT_TRUE(setup);
    auto* clients = setup->getlistobject<TMMsg::ClientInfo>(TMMsg::Record161Fields::clients, false);
    ASSERT_TRUE(clients && clients->size() == 1);
    EXPECT_EQ(clients->front()
                  .getObjectAccessor<KzEntities::GenericEntity>(false, TMMsg::ClientInfoFields::client)
                  ->getstring(KzEntities::GenericEntityFields::clientName),
              "bz-5");
    auto* compositions =
        setup->getObjectAccessor<KZInstallManager::ClientSetup>(false, TMMsg::Record161Fields::clientSetup)
            ->getlistobject<KZInstallManager::ClientsComposition>(KZInstallManager::ClientSetupFields::compositions,
                                                                  false);
    ASSERT_TRUE(compositions && compositions->size() == 1);
    EXPECT_EQ(packageIds(*compositions->front().getObjectAccessor<KZInstallManager::Components>(
                  false, KZInstallManager::ClientsCompositionFields::components)),
              (std::vector<int64_t>{51, 54, 504}));
    // The first task whole.
    EXPECT_EQ(withStableNames(xmlLines(requestText(received(static_cast<uint32_t>(EvTask::kCreateTask)).front(), 1))),
              R"(<TMMsg_CreateTaskReq>
  <taskInfo>
    <task field5="1" ownerId="11" taskType="3" field10="0" ownerName="bob">
      <taskFlags field1="0" />
    </task>
    <associations clientId="5" clientName="bz-5" />
    <subTasks>
      <subTask field3="1" operationType="4027" />
      <options>
        <record>
          <installOption installType="6" field21="1">
            <clients clientId="5" clientName="bz-5" />
          </installOption>
          <clientSetupOption field3="100" field4="0" field10="1">
            <clients>
              <client clientId="5" clientName="bz-5" />
            </clients>
            <clientSetup field1="0" field2="0" setupType="6">
              <user id="11" name="bob" />
              <compositions>
                <components>
                  <packages packageId="51" />
                  <packages packageId="54" />
                  <packages packageId="504" />
                </components>
              </compositions>
            </clientSetup>
          </clientSetupOption>
        </record>
      </options>
    </subTasks>
  </taskInfo>
</TMMsg_CreateTaskReq>
)");
}

MediaManager::CanDDBMoveRunReq moveOf(int64_t storeId, const std::string& sourcePath) {
    MediaManager::CanDDBMoveRunReq move;
    namespace F = MediaManager::CanDDBMoveRunReqFields;
    move.setint64(F::storeId, storeId);
    move.setint64(F::subStoreId, storeId * 10);
    move.setint64(F::sourceBrankelId, 5);
    move.setint64(F::destinationBrankelId, 6);
    move.setstring(F::sourcePath, sourcePath);
    move.setstring(F::targetPath, "/ddb/target");
    return move;
}

// Every move goes to the media manager in order, whatever became of the one before.
TEST_F(MediaServerRetirementSteps, PartitionMovesGoOnAfterAFailure) {
    std::vector<MediaManager::CanDDBMoveRunReq> none;
    EntityDeletionHandlers::of(WholeApp().app()).submitConfigOnlyMovePartionJob(none);
    EXPECT_TRUE(peer.received().empty());

    peer.onEach(static_cast<uint32_t>(XMLHandler::kRequest),
                {{answer(XMLHandler::kRequest, 3, "store offline")}, {answer(XMLHandler::kRequest, 0, "")}});
    std::vector<MediaManager::CanDDBMoveRunReq> moves{moveOf(1, "/ddb/one"), moveOf(2, "/ddb/two")};
    EntityDeletionHandlers::of(WholeApp().app()).submitConfigOnlyMovePartionJob(moves);
    const std::vector<PeerMessage> sent = received(static_cast<uint32_t>(XMLHandler::kRequest));
    ASSERT_EQ(sent.size(), 2u);
    for (size_t i = 0; i < sent.size(); ++i) {
        MediaManager::CanDDBMoveRunReq move;
        ASSERT_EQ(move.unserialize(requestText(sent[i], 2)), 0);
        EXPECT_EQ(move.getstring(MediaManager::CanDDBMoveRunReqFields::sourcePath), i ? "/ddb/two" : "/ddb/one");
    }
}

std::string moveReply(int64_t failed, bool withError, int64_t errorCode, const std::string& errorText) {
    MediaManager::CanDDBMoveRunResp reply;
    reply.setint64(MediaManager::CanDDBMoveRunRespFields::failed, failed);
    if (withError) {
        auto* error =
            reply.getObjectAccessor<MediaManager::Record113>(true, MediaManager::CanDDBMoveRunRespFields::error);
        error->setint64(MediaManager::Record113Fields::errorCode, errorCode);
        error->setstring(MediaManager::Record113Fields::errorText, errorText);
    }
    std::string text;
    EXPECT_EQ(reply.serialize(text, true), 0);
    return text;
}

// The media manager's reply decides the outcome the log tells: its error
// record's code first, else its failure indicator; a reply that does not
// decode counts as done.
TEST_F(MediaServerRetirementSteps, PartitionMoveOutcomeIsTheReplysErrorRecord) {
    const std::string failed = "Config Only Move Failed Reason[";
    const std::string done = "Successfully completed auto config only Move Partition Job for StoredId[1]";
    const struct {
        const char* name;
        std::string reply;
        std::string line;
    } cases[] = {
        {"an error code", moveReply(0, true, 5, "store busy"), failed + "store busy]"},
        {"an error code 0 and the indicator", moveReply(1, true, 0, "ignored"), failed + "ignored]"},
        {"the indicator alone", moveReply(1, false, 0, ""), failed + "]"},
        {"neither", moveReply(0, true, 0, ""), done},
        {"a reply that does not decode", "<garbage", done},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        peer.on(static_cast<uint32_t>(XMLHandler::kRequest), {answer(XMLHandler::kRequest, 0, c.reply)});
        std::vector<MediaManager::CanDDBMoveRunReq> moves{moveOf(1, "/ddb/one")};
        EvLogCapture capture;
        EntityDeletionHandlers::of(WholeApp().app()).submitConfigOnlyMovePartionJob(moves);
        std::vector<std::string> outcomes;
        for (const EvLogLine& line : capture.lines())
            if (line.text.rfind(failed, 0) == 0 || line.text.rfind(done, 0) == 0) outcomes.push_back(line.text);
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(outcomes[0].substr(0, c.line.size()), c.line);
    }
}

// What a restart sends to the client, and the clients that get none.
TEST_F(MediaServerRetirementSteps, ServiceRestart) {
    peer.on(static_cast<uint32_t>(CKzNetwork::kAttachType),
            {ClientPeer::single(static_cast<uint32_t>(CKzNetwork::kAttachReplyType), ClientPeer::be32(0))});
    const struct {
        const char* name;
        int clientId;
        const char* instance;  // bz-6's instance (null: none stored)
        int result;
        const char* program;  // what the client is asked to run (null: nothing sent)
        const char* arguments;
    } cases[] = {
        {"central server", 2, nullptr, 0, nullptr, nullptr},
        {"Windows", 5, nullptr, 1, "QzAdmin.exe", " -consoleMode -restartsvcgrp All"},
        {"Unix", 6, "Instance001", 1, "Ombrel", "-instance Instance001 restart"},
        {"Unix without instance", 6, nullptr, 0, nullptr, nullptr},
        {"Unix instance with shell characters", 6, "\" ; &", 0, nullptr, nullptr},
        {"unknown OS kind", 7, nullptr, 0, nullptr, nullptr},
    };
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_ClientProp");
        if (c.instance)
            sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (6, 'Ombrel "
                "Instance Name', ?1, 0)",
                {std::string(c.instance)});
        EXPECT_EQ(EntityDeletionHandlers::of(WholeApp().app()).submitServiceRestartRequestForAClient(c.clientId),
                  c.result);
        const std::vector<PeerMessage> attaches = received(static_cast<uint32_t>(CKzNetwork::kAttachType));
        if (!c.program) {
            EXPECT_EQ(attaches.size(), sent);
            continue;
        }
        ASSERT_EQ(attaches.size(), ++sent);
        const std::string& payload = attaches.back().payload;
        const size_t nameEnd = payload.find('\0');
        ASSERT_NE(nameEnd, std::string::npos);
        EXPECT_EQ(payload.substr(0, nameEnd), "server");
        FkSession::kzsExecuteRemoteCommandType command;
        ASSERT_EQ(command.unserialize(payload.substr(nameEnd + 1)), 0);
        EXPECT_EQ(command.getstring(FkSession::kzsExecuteRemoteCommandTypeFields::executable), c.program);
        EXPECT_EQ(command.getstring(FkSession::kzsExecuteRemoteCommandTypeFields::arguments), c.arguments);
        EXPECT_EQ(command.getint64(FkSession::kzsExecuteRemoteCommandTypeFields::option), 4);
    }
}

}  // namespace media_server_retirement_steps_test
